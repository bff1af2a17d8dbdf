// The gallery's preset library is made for the first page whose widgets browse presets, not with
// the window: a page without preset widgets registers no product, and the preset browser page
// shown afterwards lists the library's presets.
#include "gallery/src/testing/GalleryClockedTest.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetWidgets/PresetsResultList.h"

namespace Velmara::Gallery::Testing {
namespace {

class GalleryPresetOnDemandTest : public GalleryClockedTest {};

TEST_F(GalleryPresetOnDemandTest, TheFirstPageMakesNoLibraryAndAPresetPageFindsItsPresets)
{
    GalleryView& view = OpenShipped();
    ShowPageTitled(view, "Slider types");
    EXPECT_EQ(view.FindPresetLibrary(), nullptr);
    EXPECT_FALSE(JuceVelmaraLib::InstrumentRegistry::Contains(GalleryPresetLibrary::kProduct));
    EXPECT_NE(JuceVelmaraLib::CurrentProductId(), GalleryPresetLibrary::kProduct);

    ShowPageTitled(view, "Preset browser page");
    GalleryPresetLibrary* library = view.FindPresetLibrary();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(JuceVelmaraLib::CurrentProductId(), GalleryPresetLibrary::kProduct);
    EXPECT_EQ(dynamic_cast<JuceVelmaraLib::PresetsResultList&>(PageComponent("PRL Body")).GetRowCount(), 16);

    ShowPageTitled(view, "Slider types");
    EXPECT_EQ(view.FindPresetLibrary(), library) << "the library outlives the page that made it";
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
