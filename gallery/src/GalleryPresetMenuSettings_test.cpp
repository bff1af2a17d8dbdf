// The preset menu settings page under the X server's pointer, over the gallery's fixture library:
// the toolbar's preset menu, opened by a click on the preset's name, as its "popup-*" attributes
// shape it.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryRealMenus.h"

#include "jucevelmaralib/src/PresetWidgets/BrowserToolbarPreset.h"
#include "jucevelmaralib/src/PresetWidgets/testing/MenuTestSupport.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryPresetMenuTest : public GalleryPointerTest {
protected:
    explicit GalleryPresetMenuTest(std::string page) : GalleryPointerTest(std::move(page)) {}

    // The top entries of the toolbar's preset menu, opened with the pointer and dismissed.
    std::vector<std::string> PresetMenuOf(const std::string& toolbar)
    {
        auto& bar = PageWidget<JuceVelmaraLib::BrowserToolbarPreset>(toolbar);
        juce::Component* name = bar.FindOwnedChild("Toolbar_Preset_Preset");
        EXPECT_NE(name, nullptr) << toolbar;
        const int shown = mMenus.menusShown;
        mMenus.Choose({});
        if (name != nullptr)
            EXPECT_TRUE(PointerClick(*name)) << PointerState();
        EXPECT_EQ(mMenus.menusShown, shown + 1) << toolbar;
        return JuceVelmaraLib::Testing::MenuTexts(mMenus.shown);
    }

    GalleryRealMenus mMenus{Pointer()};
};

class GalleryPresetMenuSettingsTest : public GalleryPresetMenuTest {
protected:
    GalleryPresetMenuSettingsTest() : GalleryPresetMenuTest("Preset menu settings") {}
};

// The tutorials page's toolbar has "popup-show-subtype".
class GalleryPresetMenuSubtypesTest : public GalleryPresetMenuTest {
protected:
    GalleryPresetMenuSubtypesTest() : GalleryPresetMenuTest("Tutorials") {}
    // The page again once welcomed, without the welcome popup over it.
    void SetUp() override
    {
        GalleryPresetMenuTest::SetUp();
        HaveBeenWelcomed(*mView);
        ShowPageTitled(*mView, "Preset browser");
        ShowPageTitled(*mView, "Tutorials");
    }
};

// The preset browser page's toolbar has "popup-shown-characs" Warm;Bright.
class GalleryPresetMenuCharacteristicsTest : public GalleryPresetMenuTest {
protected:
    GalleryPresetMenuCharacteristicsTest() : GalleryPresetMenuTest("Preset browser") {}
};

TEST_F(GalleryPresetMenuSettingsTest, ThePresetMenuSplitsTheTypesNamedAndSortsItsEntries)
{
    // Bass split into its subtypes, every entry sorted by its label after the fixed two.
    EXPECT_EQ(PresetMenuOf("Split Toolbar"),
              (std::vector<std::string>{"All Presets", "Filter", "Keys", "Lead", "Pad", "Plucked Bass",
                                        "Sub Bass"}));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryPresetMenuCharacteristicsTest, ThePresetMenuOffersTheCharacteristicsNamedInPlaceOfTheTypes)
{
    EXPECT_EQ(PresetMenuOf("Preset Toolbar"),
              (std::vector<std::string>{"All Presets", "Filter", "Warm", "Bright"}));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryPresetMenuSubtypesTest, ThePresetMenuOffersEverySubtypeInPlaceOfTheTypes)
{
    // The fixture's taxonomy gives subtypes to Bass only.
    EXPECT_EQ(PresetMenuOf("ToolbarPreset"),
              (std::vector<std::string>{"All Presets", "Filter", "Plucked Bass", "Sub Bass"}));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
