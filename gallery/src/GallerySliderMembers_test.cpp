// The gallery's pages hold every slider the library's factory makes: each view with each type of the
// library's tag table (and with none), built from a page's GUI XML and shown on it.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/Sliders.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::ISlider;

class GallerySliderMembersTest : public GalleryTest {};

TEST_F(GallerySliderMembersTest, EveryViewWithEveryTypeIsShownOnAPage)
{
    GalleryView& view = OpenShipped();
    // "view/type" of every slider shown, with the page that shows it.
    std::map<std::string, std::string> shown;
    for (int index = 0; index < view.GetPageCount(); ++index) {
        view.ShowPage(index);
        ASSERT_NE(view.GetPage(), nullptr);
        const std::string page = view.GetPages()[static_cast<std::size_t>(index)].description.title;
        EXPECT_TRUE(view.GetPage()->IsBuilt()) << page << ": " << view.GetPage()->GetError();
        for (const auto& [name, entry] : view.GetPage()->GetBuilder().GetShared().components) {
            const auto* slider = dynamic_cast<const ISlider*>(entry.component);
            if (slider != nullptr && slider->isShowing())
                shown.emplace(
                    std::string(slider->GetViewType()) + "/" + std::string(slider->GetFeatureType()), page);
        }
    }
    std::vector<std::string> types{""};
    for (const auto& row : JuceVelmaraLib::LibrarySliderTagSet().rows)
        types.emplace_back(row.type);
    ASSERT_EQ(types.size(), 46U) << "the untyped slider and the 45 types";
    std::set<std::string> missing;
    for (const std::string_view sliderView : JuceVelmaraLib::SliderViewNames())
        for (const std::string& type : types)
            if (!shown.contains(std::string(sliderView) + "/" + type))
                missing.insert(std::string(sliderView) + "/" + type);
    EXPECT_EQ(missing, std::set<std::string>{});
    EXPECT_EQ(shown.at("softknob/ghostfader"), "Soft knob types");
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
