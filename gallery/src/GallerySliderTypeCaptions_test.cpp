// The slider types page in the gallery window: the caption over each type's bar lays out the
// type's whole name in its width.
#include "gallery/src/testing/GalleryTestSupport.h"
#include "gallery/src/testing/PlacedText.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

class GallerySliderTypeCaptionsTest : public GalleryTest {};

TEST_F(GallerySliderTypeCaptionsTest, EveryTypesCaptionShowsItsWholeName)
{
    ShowPageTitled(OpenShipped(), "Slider types");
    int captions = 0;
    for (const auto& [name, entry] : mView->GetPage()->GetBuilder().GetShared().components) {
        const auto* caption = dynamic_cast<const SmartComponent*>(entry.component);
        if (caption == nullptr || !name.ends_with(" Caption"))
            continue;
        EXPECT_TRUE(ShowsWholeText(*caption)) << name;
        EXPECT_TRUE(caption->isShowing()) << name;
        ++captions;
    }
    EXPECT_EQ(captions, 46) << "one caption to each type";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
