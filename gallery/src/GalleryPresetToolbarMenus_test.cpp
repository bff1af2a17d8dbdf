// The preset toolbars' menus driven through the window, over the gallery's fixture library: the
// settings button's menu offers saving and transfers only with "enable-save", exports a bank and
// rebuilds the page in the theme chosen, the preset button's menu loads a preset once the delay
// passed, and the reduced toolbar's menu filters the browser by a bank.
#include "gallery/src/GalleryPageView.h"
#include "gallery/src/GalleryPresetLibrary.h"
#include "gallery/src/testing/GalleryPresetResults.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/BrowserToolbarPreset.h"
#include "jucevelmaralib/src/PresetWidgets/PresetTransfer.h"
#include "jucevelmaralib/src/PresetWidgets/testing/MenuTestSupport.h"
#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/graphics/testing/ImagePixels.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "jucevelmaralib/src/widgets/smallwidgets/testing/FakeFileChooser.h"

#include "basictools/testing/TestEnvironment.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;
namespace Menus = JuceVelmaraLib::Testing;

class GalleryPresetToolbarMenusTest : public GalleryTest {
protected:
    // The page's timers go before the clock they were made on.
    ~GalleryPresetToolbarMenusTest() override { mView.reset(); }

    // Most pages here hold a BrowserToolbarPreset; the reduced page names its own toolbar type, as
    // a cast to the wrong one throws std::bad_cast. A test may call this again to move to another
    // page.
    template <typename Toolbar = JuceVelmaraLib::BrowserToolbarPreset>
    Toolbar& OpenPage(const std::string& page, const std::string& toolbar)
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, page);
        return dynamic_cast<Toolbar&>(PageComponent(toolbar));
    }
    JuceVelmaraLib::IPresetManager& Manager() { return mView->GetPresetLibrary().GetPresetManager(); }
    JuceVelmaraLib::PresetBrowserController& Browser() { return mView->GetPresetLibrary().GetBrowser(); }
    std::vector<std::string> ResultNames() { return Testing::ResultNames(Browser()); }
    // One entry for each result, duplicates kept, so that a test can compare the number of entries
    // of one bank with the number of results.
    std::vector<std::string> ResultBanks()
    {
        std::vector<std::string> banks;
        for (const auto& result : Browser().GetModel().Results())
            banks.push_back(result.preset.bank);
        return banks;
    }

    // Time stands still between calls of Advance, which lets a test look at the state before a
    // delay has passed as well as after it.
    JuceVelmaraLib::DeclarativeUI::Testing::ManualWidgetClock mClock;
    // Choose sets the path to pick in the next menu; menusShown and shown tell how many menus
    // opened and what the last one held.
    Menus::MenuChooser mMenus;
};

// The preset browser page's toolbar has "enable-save" off: its settings menu keeps the rest but
// offers no saving, opening preset, import or export, which the preset toolbar page's offers.
TEST_F(GalleryPresetToolbarMenusTest, WithoutEnableSaveTheSettingsMenuOffersNoSavingImportOrExport)
{
    // The same texts are first found on the page that allows saving. Without that, a renamed entry
    // would make the absence check below pass for the wrong reason.
    const std::vector<std::string> saving{"Save Preset", "Save Preset As...", "Save as Opening Preset",
                                          "Import...", "Export"};
    OpenPage("Preset toolbar", "Preset Toolbar");
    Click(PageComponent("Toolbar_Settings_Button"));
    ASSERT_EQ(mMenus.menusShown, 1);
    EXPECT_THAT(Menus::MenuTexts(mMenus.shown), IsSupersetOf(saving));

    OpenPage("Preset browser", "Preset Toolbar");
    Click(PageComponent("Toolbar_Settings_Button"));
    // The count runs on over both pages, so 2 shows that the entries read next come from the
    // second menu and are not left from the first.
    ASSERT_EQ(mMenus.menusShown, 2);
    const std::vector<std::string> shown = Menus::MenuTexts(mMenus.shown);
    for (const std::string& entry : saving)
        EXPECT_THAT(shown, Not(Contains(entry)));
    // Proves that the menu was filled at all, as an empty one would pass the loop above.
    EXPECT_THAT(shown, Contains("Help"));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryPresetToolbarMenusTest, TheSettingsButtonsMenuExportsTheBankChosen)
{
    auto& toolbar = OpenPage("Preset toolbar", "Preset Toolbar");
    Velmara::Testing::TempFolder documents;
    const std::filesystem::path bundle = documents.Path() / "Leads bank";
    JuceVelmaraLib::Testing::FakeFileChooser chooser;
    chooser.answer = {bundle.string()};
    toolbar.GetTransfer().SetChooserPresenter(&chooser);

    mMenus.Choose({"Export", "Export Bank", "Leads"});
    Click(PageComponent("Toolbar_Settings_Button"));
    // MenuLines indents by two spaces for each submenu level, so the bank Leads, two levels down,
    // has four.
    EXPECT_THAT(Menus::MenuLines(mMenus.shown),
                IsSupersetOf({"Export", "  Export Bank", "    Leads", "    Pads"}));
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_THAT(chooser.requests[0].title, HasSubstr("Leads"));
    EXPECT_TRUE(std::filesystem::exists(bundle)) << "the bank's bundle is written";
    EXPECT_FALSE(
        dynamic_cast<JuceVelmaraLib::ButtonBase&>(PageComponent("Toolbar_Settings_Button")).GetToggleState())
        << "the button is released once the menu closed";
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(GalleryPresetToolbarMenusTest, AThemeChosenInTheSettingsMenuRebuildsThePageInItOnceTheMenuReturned)
{
    OpenPage("Preset toolbar", "Preset Toolbar");
    // A corner of the page that only its background fills.
    const auto background = [this] {
        // The root is fetched at each call, since the rebuild replaces the page: a reference kept
        // from before would not show the new theme.
        juce::Component& root = mView->GetPage()->GetRoot();
        const juce::Image picture = root.createComponentSnapshot(root.getLocalBounds());
        // One pixel in from the last column and row: a picture 800 by 600 is read at 798, 598.
        return JuceVelmaraLib::Testing::ImagePixels(picture).At(picture.getWidth() - 2,
                                                                picture.getHeight() - 2);
    };
    EXPECT_EQ(background(), juce::Colour(0xFF17171Cu)) << "the default skin's background";

    mMenus.Choose({"Theme", "Light"});
    Click(PageComponent("Toolbar_Settings_Button"));
    // These are the lines from when the menu opened, so the tick is still on Default although
    // Light was chosen.
    EXPECT_THAT(Menus::MenuLines(mMenus.shown), IsSupersetOf({"Theme", "  [x] Default", "  Light"}));
    EXPECT_EQ(mView->GetPage()->GetBuilder().GetShared().currentSkin, "Default")
        << "the page is not rebuilt under the menu's callback";

    // Advancing by the view's own constant keeps the test right when the delay is changed.
    mClock.Advance(GalleryPageView::kRebuildDelayMs);
    EXPECT_EQ(mView->GetPage()->GetBuilder().GetShared().currentSkin, "Light");
    EXPECT_EQ(background(), juce::Colour(0xFFF2F2F5u)) << "the light skin's background";
    EXPECT_EQ(mView->GetLookBar().GetSkinText(), "Light") << "the look bar follows";
    SaveWhenAsked("Preset toolbar, light theme chosen");

    // An empty path chooses nothing: the menu is opened only to read where the tick is now. The
    // button is looked up again because the rebuilt page has a new one.
    mMenus.Choose({});
    Click(PageComponent("Toolbar_Settings_Button"));
    EXPECT_THAT(Menus::MenuLines(mMenus.shown), IsSupersetOf({"Theme", "  Default", "  [x] Light"}));
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(GalleryPresetToolbarMenusTest, APresetChosenInThePresetMenuLoadsOnceTheDelayPassed)
{
    OpenPage("Preset toolbar", "Preset Toolbar");
    const std::vector<std::string> all = ResultNames();
    ASSERT_FALSE(all.empty());
    // Taken from the end of the results, so as to differ from the preset current at the start; the
    // check before the delay relies on that.
    const std::string chosen = all.back();
    mMenus.Choose({"All Presets", chosen});
    Click(PageComponent("Toolbar_Preset_Preset"));
    EXPECT_EQ(mMenus.menusShown, 1);
    EXPECT_NE(Manager().GetCurrentPreset().id.name, chosen) << "nothing loads before the delay";

    // The manager and the button's text are both checked after the delay: the name shown must be
    // that of the preset really loaded.
    mClock.Advance(20);
    EXPECT_EQ(Manager().GetCurrentPreset().id.name, chosen);
    EXPECT_EQ(dynamic_cast<SmartComponent&>(PageComponent("Toolbar_Preset_Preset")).GetText(), chosen);
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(GalleryPresetToolbarMenusTest, TheReducedToolbarsMenuFiltersTheBrowserByTheBankChosen)
{
    auto& toolbar =
        OpenPage<JuceVelmaraLib::SimpleBrowserToolbarPreset>("Reduced preset toolbar", "Reduced Toolbar");
    mMenus.Choose({"Banks", "Keys"});
    Click(PageComponent("Toolbar_Preset_Preset"));
    EXPECT_THAT(Menus::MenuTexts(mMenus.shown), Contains("Delete current"));
    EXPECT_EQ(toolbar.GetFilterMode(), 1);
    const std::vector<std::string> banks = ResultBanks();
    // With no results, the count of Keys and the size would both be 0 and the comparison below
    // would pass.
    ASSERT_FALSE(banks.empty());
    // Equal numbers mean that each result is of the bank Keys. The cast matches the signed type
    // that std::count returns.
    EXPECT_EQ(std::count(banks.begin(), banks.end(), "Keys"), static_cast<long>(banks.size()));

    // Opened again without a choice, to see that the menu ticks the bank now filtered by.
    mMenus.Choose({});
    Click(PageComponent("Toolbar_Preset_Preset"));
    EXPECT_THAT(Menus::MenuLines(mMenus.shown), Contains("  [x] Keys"));
    // The step goes through the filtered results and loads after the delay, hence the advance
    // before the bank is read.
    Click(PageComponent("Toolbar_Preset_Next"));
    mClock.Advance(20);
    EXPECT_EQ(Manager().GetCurrentPreset().id.bank, "Keys") << "a step stays in the bank";
    SaveWhenAsked("Reduced preset toolbar");
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
