// The multi-column browsers page driven through the window: clicks and the arrow keys move through
// the file browser's columns over the gallery's "Samples" tree and the dispatcher passes the chosen
// file on, and its Previous, Next and Random step through the files; Save As writes the file the browser
// asks for and selects it; a typed folder joins the first column; the dispatcher switches to the
// toolbar preset browser; the pack popup hands back its default name. Under the X server's pointer,
// a button takes an added folder out of the list.
#include "gallery/src/testing/ColumnTexts.h"
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/Browser/MCBTreeNode.h"
#include "jucevelmaralib/src/PresetWidgets/BrowserComboboxMessagePopup.h"
#include "jucevelmaralib/src/PresetWidgets/MCBToolbarBrowser.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/IMCBBrowserItem.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBBrowserListContainer.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBDispatcher.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBFileBrowser.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextInputPopup.h"

#include "basictools/testing/TestEnvironment.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

// The text put into the entry as typed.
void Type(JuceVelmaraLib::TextBox& entry, const std::string& text)
{
    entry.GetEditor().setText(text, false);
    entry.textEditorTextChanged(entry.GetEditor());
}

class GalleryMultiColumnBrowsersTest : public GalleryTest {
protected:
    JuceVelmaraLib::MCBFileBrowser& OpenPage()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Multi-column browsers");
        return Files();
    }
    JuceVelmaraLib::MCBFileBrowser& Files()
    {
        return dynamic_cast<JuceVelmaraLib::MCBFileBrowser&>(PageComponent("Sample Browser"));
    }
    JuceVelmaraLib::IMCBBrowser& Presets()
    {
        return dynamic_cast<JuceVelmaraLib::IMCBBrowser&>(PageComponent("Preset Browser"));
    }
    // A click on the row, and the selection it posts to the message loop.
    void ClickRow(JuceVelmaraLib::IMCBBrowser& browser, std::size_t column, const std::string& text)
    {
        Click(ColumnRow(browser, column, text));
        JuceVelmaraLib::DeclarativeUI::Testing::DeliverPostedCalls();
    }
    void Press(int key) { Files().getPeer()->handleKeyPress(juce::KeyPress(key)); }
    std::string TextOf(const std::string& title)
    {
        return dynamic_cast<SmartComponent&>(PageComponent(title)).GetText();
    }
    std::string Sample(const std::string& relative) const
    {
        return (mView->GetFileFolder().GetPath() / "Samples" / relative).generic_string();
    }

    Velmara::Testing::IsolatedHome home;
};

TEST_F(GalleryMultiColumnBrowsersTest, ClicksAndArrowKeysMoveThroughTheColumnsAndTheDispatcherPassesTheFileOn)
{
    JuceVelmaraLib::MCBFileBrowser& files = OpenPage();
    ASSERT_FALSE(Columns(files).empty());
    EXPECT_EQ(Columns(files).front(), "[Drums] Bass My Loops")
        << "Factory and User merged, sorted by their prefixes, cut";

    const SmartComponent* deleteIcon = ColumnRow(files, 0, "My Loops").GetDeleteIcon();
    ASSERT_NE(deleteIcon, nullptr) << "a user folder may be removed";
    EXPECT_FALSE(deleteIcon->isVisible()) << "shown only while the pointer is on the row";
    EXPECT_EQ(ColumnRow(files, 0, "Drums").GetDeleteIcon(), nullptr) << "factory content";

    ClickRow(files, 0, "Drums");
    ClickRow(files, 1, "Kick 10.wav");
    EXPECT_EQ(Columns(files),
              (std::vector<std::string>{"[Drums] Bass My Loops", "Kick 2.wav [Kick 10.wav] Snare.WAV"}));
    EXPECT_EQ(TextOf("Item Path"), Sample("Factory/01 - Drums/Kick 10.wav"));
    EXPECT_EQ(TextOf("Item Name"), "Kick 10");

    Press(juce::KeyPress::downKey);
    Press(juce::KeyPress::returnKey);
    EXPECT_EQ(TextOf("Item Name"), "Snare");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The dispatcher's Previous and Next step its active browser through the leaves; switching the
// active browser tells its index (the label shows while it is the preset browser's, 1).
TEST_F(GalleryMultiColumnBrowsersTest, PreviousAndNextStepTheActiveBrowserAndTheSwitchTellsItsIndex)
{
    JuceVelmaraLib::MCBFileBrowser& files = OpenPage();
    ASSERT_FALSE(Columns(files).empty());
    ClickRow(files, 0, "Drums");
    ClickRow(files, 1, "Kick 10.wav");

    Click(PageComponent("Next Item"));
    EXPECT_EQ(TextOf("Item Path"), Sample("Factory/01 - Drums/Snare.WAV"));
    EXPECT_EQ(TextOf("Item Name"), "Snare");
    Click(PageComponent("Previous Item"));
    Click(PageComponent("Previous Item"));
    EXPECT_EQ(TextOf("Item Name"), "Kick 2");
    EXPECT_EQ(Columns(files),
              (std::vector<std::string>{"[Drums] Bass My Loops", "[Kick 2.wav] Kick 10.wav Snare.WAV"}));

    const juce::Component& presetsActive = PageComponent("Presets Active");
    EXPECT_FALSE(presetsActive.isVisible());
    Click(PageComponent("Show Presets"));
    EXPECT_TRUE(presetsActive.isShowing());
    Click(PageComponent("Show Files"));
    EXPECT_FALSE(presetsActive.isVisible());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// From a folder, Random selects one of the file browser's files, whichever; the labels follow it.
TEST_F(GalleryMultiColumnBrowsersTest, RandomSelectsOneOfTheFiles)
{
    JuceVelmaraLib::MCBFileBrowser& files = OpenPage();
    ASSERT_FALSE(Columns(files).empty());
    ClickRow(files, 0, "Drums");
    ASSERT_EQ(TextOf("Item Path"), "-") << "a folder is no file";
    const std::vector<std::string> listed = {
        Sample("Factory/01 - Drums/Kick 2.wav"), Sample("Factory/01 - Drums/Kick 10.wav"),
        Sample("Factory/01 - Drums/Snare.WAV"),  Sample("Factory/02 - Bass/Sub.wav"),
        Sample("Factory/02 - Bass/Growl.aif"),   Sample("User/My Loops/Loop 1.wav")};
    for (int pick = 0; pick < 5; ++pick) {
        Click(PageComponent("Random Item"));
        EXPECT_THAT(listed, ::testing::Contains(TextOf("Item Path")));
        EXPECT_EQ(TextOf("Item Name"), std::filesystem::path(TextOf("Item Path")).stem().string());
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryMultiColumnBrowsersTest, SaveAsWritesTheFileTheBrowserAsksForAndSelectsIt)
{
    JuceVelmaraLib::MCBFileBrowser& files = OpenPage();
    ASSERT_FALSE(Columns(files).empty());
    ClickRow(files, 0, "Drums");
    ClickRow(files, 1, "Snare.WAV");

    Click(PageComponent("Save As"));
    auto& input = dynamic_cast<JuceVelmaraLib::TextInputPopup&>(PageComponent("TextInputPopup"));
    ASSERT_TRUE(input.isShowing());
    Type(*input.GetEntry(), "My Snare");
    Click(*input.GetButton(0));

    const std::string written = Sample("User/User/My Snare.wav");
    EXPECT_TRUE(std::filesystem::exists(written));
    EXPECT_EQ(TextOf("Saved File"), written);
    EXPECT_EQ(TextOf("Item Name"), "My Snare");
    EXPECT_EQ(Columns(files).front(), "[Drums] Bass My Loops User")
        << "the user directory now holds a file; nothing bound names it, so the first leaf is selected";
    SaveWhenAsked("Multi-column browsers");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryMultiColumnBrowsersTest, AFolderTypedIntoTheEntryJoinsTheFirstColumn)
{
    JuceVelmaraLib::MCBFileBrowser& files = OpenPage();
    ASSERT_FALSE(Columns(files).empty());
    auto& entry = dynamic_cast<JuceVelmaraLib::TextBox&>(PageComponent("Folder Entry"));
    Type(entry, (mView->GetFileFolder().GetPath() / "More Samples").string());
    entry.textEditorReturnKeyPressed(entry.GetEditor());

    EXPECT_EQ(Columns(files).front(), "[Drums] Bass More Samples My Loops");
    ClickRow(files, 0, "More Samples");
    ClickRow(files, 1, "Hits");
    EXPECT_EQ(Columns(files).back(), "Clap.wav");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryMultiColumnBrowsersTest, TheDispatcherShowsThePresetBrowserAndThePackPopupAnswersItsDefault)
{
    OpenPage();
    Click(PageComponent("Show Presets"));
    auto& dispatcher = dynamic_cast<JuceVelmaraLib::MCBDispatcher&>(PageComponent("Browsers"));
    EXPECT_EQ(dispatcher.GetActiveBrowser(), &Presets());
    EXPECT_FALSE(Files().isVisible());
    ASSERT_FALSE(Columns(Presets()).empty());
    EXPECT_EQ(Columns(Presets()).front(), "[All] Plucked Bass Sub Bass Keys Lead Pad");

    Click(PageComponent("Open Pack Popup"));
    auto& popup = dynamic_cast<JuceVelmaraLib::BrowserComboboxMessagePopup&>(
        PageComponent("BrowserComboboxMessagePopup"));
    ASSERT_TRUE(popup.isShowing());
    Click(*popup.GetButton(0));
    EXPECT_EQ(TextOf("Chosen Pack"), "My Pack");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

class GalleryRemoveUserFolderTest : public GalleryPointerTest {
protected:
    GalleryRemoveUserFolderTest() : GalleryPointerTest("Multi-column browsers") {}

    Velmara::Testing::IsolatedHome home;
};

// The gallery's "More Samples" added through the entry, then removed from the first column by the
// button under the pointer; the folder stays on the disk.
TEST_F(GalleryRemoveUserFolderTest, TheButtonTakesTheAddedFolderOutOfTheFirstColumn)
{
    auto& files = dynamic_cast<JuceVelmaraLib::MCBFileBrowser&>(PageComponent("Sample Browser"));
    auto& entry = dynamic_cast<JuceVelmaraLib::TextBox&>(PageComponent("Folder Entry"));
    const std::filesystem::path added = mView->GetFileFolder().GetPath() / "More Samples";
    Type(entry, added.string());
    entry.textEditorReturnKeyPressed(entry.GetEditor());
    ASSERT_EQ(Columns(files).front(), "[Drums] Bass More Samples My Loops");

    EXPECT_TRUE(PointerClick(PageComponent("Remove More Samples"))) << PointerState();
    EXPECT_EQ(Columns(files).front(), "[Drums] Bass My Loops");
    EXPECT_TRUE(std::filesystem::is_directory(added));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

class GalleryPresetSubtypeFoldersTest : public GalleryPointerTest {
protected:
    GalleryPresetSubtypeFoldersTest() : GalleryPointerTest("Multi-column browsers") {}

    JuceVelmaraLib::IMCBBrowser& Presets()
    {
        return dynamic_cast<JuceVelmaraLib::IMCBBrowser&>(PageComponent("Preset Browser"));
    }
    // The folder of the first column clicked with the pointer, until the second column lists the
    // presets.
    bool ClickFolder(const std::string& folder, const std::string& presets)
    {
        if (!PointerClick(ColumnRow(Presets(), 0, folder)))
            return false;
        return RunUntil([&] {
            JuceVelmaraLib::DeclarativeUI::Testing::DeliverPostedCalls();
            const std::vector<std::string> columns = Columns(Presets());
            return columns.size() == 2 && columns[1] == presets;
        });
    }
    // Whether every row of the column shows inside the page's window.
    bool RowsShow(std::size_t column)
    {
        const JuceVelmaraLib::MCBBrowserListContainer& list = *Presets().GetLists().at(column);
        for (int row = 0; row < list.GetRowCount(); ++row) {
            const juce::Component* item = list.GetRow(row);
            if (item == nullptr || !item->isShowing() ||
                !mView->getScreenBounds().contains(item->getScreenBounds()))
                return false;
        }
        return list.GetRowCount() > 0;
    }

    Velmara::Testing::IsolatedHome home;
};

// "show-subtypes-for-types" names Bass: its subtypes with presets stand first in its place, and
// each lists exactly its own presets; a bass of another subtype is in "All" only.
TEST_F(GalleryPresetSubtypeFoldersTest, TheSubtypesOfBassAreFoldersOfTheirOwnPresets)
{
    ASSERT_TRUE(PointerClick(PageComponent("Show Presets"))) << PointerState();
    const std::string folders = "Plucked Bass Sub Bass Keys Lead Pad";
    ASSERT_TRUE(RunUntil([&] { return !Columns(Presets()).empty(); }));
    ASSERT_EQ(Columns(Presets()).front(), "[All] " + folders);
    EXPECT_THAT(Columns(Presets()).at(1), ::testing::HasSubstr("Reese Growl"));

    EXPECT_TRUE(ClickFolder("Sub Bass", "Sub Drone")) << ::testing::PrintToString(Columns(Presets()));
    EXPECT_TRUE(ClickFolder("Plucked Bass", "Pluck Bass Round Finger Bass"))
        << ::testing::PrintToString(Columns(Presets()));
    EXPECT_EQ(Columns(Presets()).front(), "[All] " + folders) << "the folders stay";
    EXPECT_TRUE(RowsShow(0));
    EXPECT_TRUE(RowsShow(1));
    SaveWhenAsked("MultiColumnBrowsersSubtypes");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
