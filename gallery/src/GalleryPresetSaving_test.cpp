// The preset saving page driven through the window: a preset picked from the loader's menu, then
// the save popup opened for it with its styles selected, its name changed, a second style clicked
// and saved as a user preset of its bank; only the popup with editable characteristics offers a
// new value in each set.
#include "gallery/src/GalleryPresetLibrary.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/EditableButton.h"
#include "jucevelmaralib/src/PresetWidgets/PresetLoaderComponent.h"
#include "jucevelmaralib/src/PresetWidgets/PresetMultiLoaderComponent.h"
#include "jucevelmaralib/src/PresetWidgets/PresetSavePopup.h"
#include "jucevelmaralib/src/PresetWidgets/SavePopupListener.h"
#include "jucevelmaralib/src/PresetWidgets/SmartFilledComponent.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"

#include <map>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::Testing::DeliverPostedCalls;

// Keeps every preset the popup reports as saved, in order, so a test can tell a single report from
// none or several. The popup is given a plain pointer to it, so it has to live until the popup is
// done.
struct SavedPresets : JuceVelmaraLib::SavePopupListener {
    void PopupSaveOk(const JuceVelmaraLib::PresetDataId& id, bool) override { saved.push_back(id); }
    std::vector<JuceVelmaraLib::PresetDataId> saved;
};

// Drives the loaders by the texts of their menus, which keeps the tests independent of item
// numbers.
class GalleryPresetSavingTest : public GalleryTest {
protected:
    JuceVelmaraLib::PresetLoaderComponent& OpenPage()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Preset saving");
        return dynamic_cast<JuceVelmaraLib::PresetLoaderComponent&>(PageComponent("Gallery Loader"));
    }
    // The component's menu, opened by a click, answers the item of that text.
    void Pick(juce::Component& component, const std::string& name)
    {
        // The presenter answers menus only while it is in scope, so the click that opens the menu
        // has to come before the end of this function.
        JuceVelmaraLib::Testing::ScopedMenuPresenter presenter(
            [&](juce::PopupMenu& shown, const juce::PopupMenu::Options&) {
                // Submenus are searched too, and the first item whose text matches exactly wins.
                for (juce::PopupMenu::MenuItemIterator it(shown, true); it.next();)
                    if (it.getItem().text.toStdString() == name)
                        return it.getItem().itemID;
                // Zero means nothing chosen: a name missing from the menu picks nothing, and the
                // check of the shown name in the calling test then fails.
                return 0;
            });
        Click(component);
    }
    std::string TextOf(const std::string& title)
    {
        return dynamic_cast<JuceVelmaraLib::DeclarativeUI::SmartComponent&>(PageComponent(title)).GetText();
    }
    // The names come in voice order, so index 0 is voice 1 and index 2 is voice 3.
    std::vector<std::string> VoiceNames()
    {
        std::vector<std::string> names;
        for (const char* n : {"1", "2", "3"})
            names.push_back(TextOf(std::string("PresetMultiLoader_Preset_Single") + n));
        return names;
    }
};

TEST_F(GalleryPresetSavingTest, APresetPickedFromTheLoaderIsSavedUnderANewName)
{
    JuceVelmaraLib::PresetLoaderComponent& loader = OpenPage();
    Pick(loader, "Warm Analog Pad");
    ASSERT_EQ(loader.GetText(), "Warm Analog Pad");

    auto& popup = dynamic_cast<JuceVelmaraLib::PresetSavePopup&>(PageComponent("Save"));
    SavedPresets listener;
    // The picked preset's whole identity, characteristics with it, as the toolbar would hand it.
    auto& browser = dynamic_cast<JuceVelmaraLib::PresetBrowserController&>(
        *mView->GetPage()->GetBuilder().GetPresetManager()->GetPresetBrowserController());
    // The menu's selection leads only to a file path; reading the preset back by that path gives
    // the identity with its bank and characteristics, which the checks after saving rely on.
    const JuceVelmaraLib::PresetDataId picked =
        browser.ReadPresetIdByPath(browser.GetPresetFilePath(loader.GetMenu().GetSelection().preset));
    ASSERT_EQ(picked.name, "Warm Analog Pad");
    // The popup gets its preset and listener first and is opened after that, so the fields looked
    // up below already belong to the picked preset.
    popup.OpenForPreset(picked, &listener, 0);
    popup.Open();
    auto& name = dynamic_cast<JuceVelmaraLib::TextBox&>(PageComponent("Save Save Preset Name Editor"));
    name.SetText("Warm Analog Pad 2");
    auto& styles = dynamic_cast<JuceVelmaraLib::SmartFilledComponent&>(
        PageComponent("Save Save Viewer Characteristics Styles"));
    // Ambient is the picked preset's own style, so this shows that the characteristics reached the
    // popup before anything is clicked.
    EXPECT_EQ(styles.GetSelectedNames(), std::vector<std::string>{"Ambient"});
    JuceVelmaraLib::EditableButton& cinematic = styles.GetItem(1);
    // Guards the fixed index: if the order of the styles changed, the test would stop here and not
    // click another style.
    ASSERT_EQ(cinematic.GetText(), "Cinematic");
    Click(cinematic);
    SaveWhenAsked("Preset saving as");
    Click(PageComponent("Save Save Buttons Ok"));
    // The message loop runs for a moment and the posted calls are delivered, so that a result
    // posted by the Ok click has arrived before the listener is checked.
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    DeliverPostedCalls();
    // An assertion, because the lines below read element 0; exactly one report is expected for one
    // Ok.
    ASSERT_EQ(listener.saved.size(), 1u);
    EXPECT_EQ(listener.saved[0].name, "Warm Analog Pad 2");
    EXPECT_EQ(listener.saved[0].bank, "Pads");
    // The click added Cinematic to the selection and left Ambient in place.
    EXPECT_EQ(listener.saved[0].characteristics["Styles"],
              (std::vector<std::string>{"Ambient", "Cinematic"}));
    // This set was never touched in the popup, so its value must come through the save unchanged.
    EXPECT_EQ(listener.saved[0].characteristics["Characteristics"], std::vector<std::string>{"Warm"});
    EXPECT_FALSE(popup.isVisible());
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

// The sets offer the library's values, with the " + " item for a new one only where editable.
TEST_F(GalleryPresetSavingTest, OnlyTheEditablePopupOffersANewValueInEachSet)
{
    JuceVelmaraLib::PresetLoaderComponent& loader = OpenPage();
    Pick(loader, "Warm Analog Pad");
    auto& browser = dynamic_cast<JuceVelmaraLib::PresetBrowserController&>(
        *mView->GetPage()->GetBuilder().GetPresetManager()->GetPresetBrowserController());
    const JuceVelmaraLib::PresetDataId picked =
        browser.ReadPresetIdByPath(browser.GetPresetFilePath(loader.GetMenu().GetSelection().preset));
    // Per popup, per set: the texts of its items, the popup closed again by its Cancel.
    std::map<std::string, std::map<std::string, std::vector<std::string>>> offered;
    // The popup's name is the prefix of its parts' names, so Fixed Save leads to Fixed Save Save
    // Viewer Characteristics Styles.
    for (const std::string name : {"Save", "Fixed Save"}) {
        auto& popup = dynamic_cast<JuceVelmaraLib::PresetSavePopup&>(PageComponent(name));
        // Made anew for each popup and alive until Cancel has closed it at the end of the round.
        SavedPresets listener;
        popup.OpenForPreset(picked, &listener, 0);
        popup.Open();
        for (const char* set : {"Styles", "Genres", "Characteristics"}) {
            auto& grid = dynamic_cast<JuceVelmaraLib::SmartFilledComponent&>(
                PageComponent(name + " Save Viewer Characteristics " + set));
            // Items are gathered in the order the grid shows them, as the comparisons below check
            // order as well as content.
            for (int i = 0; i < grid.GetItemCount(); ++i)
                offered[name][set].push_back(grid.GetItem(i).GetText());
        }
        Click(PageComponent(name + " Save Buttons Cancel"));
        EXPECT_FALSE(popup.isVisible()) << name;
    }
    // One set is spelled out in full, so the comparison between the two popups cannot pass on
    // lists that are both empty.
    EXPECT_EQ(offered["Fixed Save"]["Styles"],
              (std::vector<std::string>{"Ambient", "Cinematic", "Drum and Bass", "Pop", "Techno", "Trance"}));
    for (const char* set : {"Styles", "Genres", "Characteristics"}) {
        // The fixed popup's list serves as the expected one: for Styles its six values, then the
        // extra item as the seventh and last in the editable popup.
        std::vector<std::string> editable = offered["Fixed Save"][set];
        editable.push_back(" + ");
        EXPECT_EQ(offered["Save"][set], editable) << set;
    }
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(GalleryPresetSavingTest, TheMultiLoadersVoicesOfOnePresetLoadAPresetPickedOnOneOfThem)
{
    OpenPage();
    // Voices 1 and 3 start with the same preset and share group 1, while voice 2 is alone in group
    // 2.
    EXPECT_EQ(VoiceNames(), (std::vector<std::string>{"Warm Analog Pad", "Saw Stack", "Warm Analog Pad"}));
    EXPECT_EQ(TextOf("PresetMultiLoader_SC_Group3"), "1");
    EXPECT_EQ(TextOf("PresetMultiLoader_SC_Group2"), "2");
    EXPECT_EQ(TextOf("Multi Group Id"), "1");
    EXPECT_EQ(TextOf("Multi Group Preset"), "Warm Analog Pad");

    // Picked on voice 3 only, yet voice 1 must change with it, and voice 2, in the other group,
    // must keep Saw Stack.
    Pick(PageComponent("PresetMultiLoader_Preset_Single3"), "Glass Choir");
    EXPECT_EQ(VoiceNames(), (std::vector<std::string>{"Glass Choir", "Saw Stack", "Glass Choir"}));
    EXPECT_EQ(TextOf("Multi Group Id"), "1");
    // After the pick the group's text carries a star behind the name, which it did not have
    // before.
    EXPECT_EQ(TextOf("Multi Group Preset"), "Glass Choir*");
    SaveWhenAsked("Preset multi loader");

    // This menu item names a group together with its preset; choosing it moves voice 2 into group
    // 1, and the voice takes over that group's preset.
    Pick(PageComponent("PresetMultiLoader_SC_Group2"), "G1: Glass Choir");
    EXPECT_EQ(VoiceNames()[1], "Glass Choir") << "voice 2 joined group 1";
    EXPECT_EQ(TextOf("PresetMultiLoader_SC_Group2"), "1");
    Click(PageComponent("PresetMultiLoader_Button_next1"));
    const std::vector<std::string> stepped = VoiceNames();
    // The next preset's name is left open; it only has to differ from the one before.
    EXPECT_NE(stepped[0], "Glass Choir");
    // Builds three copies of voice 1's name, so the comparison holds only if all three voices
    // moved to the same preset.
    EXPECT_EQ(stepped, (std::vector<std::string>(3, stepped[0]))) << "the whole group steps";
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
