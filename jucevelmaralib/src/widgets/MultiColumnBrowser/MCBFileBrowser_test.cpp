// The multi-column file browser built from GUI XML over a folder tree of the test: what the columns
// show, a selection told once, the selection parameter, Save As, the user folders and removal.

#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBFileBrowser.h"

#include "jucevelmaralib/src/widgets/MultiColumnBrowser/IMCBBrowserItem.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBBrowserListContainer.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MultiColumnBrowserComponents.h"

#include "jucevelmaralib/src/Browser/MCBTreeNode.h"
#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"
#include "jucevelmaralib/src/DeclarativeUI/testing/ParameterStateTestSupport.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/dialogs/DialogComponents.h"
#include "jucevelmaralib/src/dialogs/IMessagePopup.h"
#include "jucevelmaralib/src/dialogs/testing/PopupTestSupport.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBoxComponents.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextInputPopup.h"
#include "jucevelmaralib/src/widgets/lists/ListsComponents.h"
#include "jucevelmaralib/src/windows/WindowComponents.h"

#include "basictools/system/Resources.h"
#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;
using DeclarativeUI::SmartComponent;
using DeclarativeUI::Test::ParameterState;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Velmara::Testing::ReadFile;

// A text parameter that logs each write as "<id>=<text>" and, like the program's parameters, tells
// the view bound to it, the writer included.
class TextParameter : public DeclarativeUI::Test::StateController {
public:
    // The view may be null, in which case writes are logged but told to nobody. State and log are
    // held by reference and belong to the fixture, so they must outlive the controller.
    TextParameter(ParameterState& state, int id, DeclarativeUI::IParameterView* view,
                  std::vector<std::string>& writes)
        : StateController(state), mId(id), mView(view), mWrites(writes)
    {}
    // Stores first, logs second and tells the view last. The logged text is therefore read back
    // from the stored value, and a write the view makes in response lands in the log after the
    // write that caused it. Storing "Snare" in parameter 2 gives the line "2=Snare".
    void SetRawValue(const void* bytes, std::uint32_t size, bool notify) override
    {
        StateController::SetRawValue(bytes, size, notify);
        mWrites.push_back(std::to_string(mId) + "=" + GetValueAsString());
        // The browser is itself the bound view, so its own write comes back to it as
        // UpdateViewFromModel before SetRawValue returns. Tests that expect a selection to be told
        // once depend on this echo: without it a browser that answers its own write with a second
        // round of signals would go unnoticed.
        if (notify && mView != nullptr)
            mView->UpdateViewFromModel(static_cast<std::uint32_t>(mId));
    }

private:
    int mId;
    DeclarativeUI::IParameterView* mView;
    std::vector<std::string>& mWrites;
};

// Hands every bound parameter of the GUI a logging controller over the fixture's states, so a test
// can preset a parameter's size or bytes and read what the browser wrote.
class TextParameterBuilder : public DeclarativeUI::Testing::TestBuilder {
public:
    TextParameterBuilder(SmartComponent* root, std::map<int, ParameterState>& states,
                         std::vector<std::string>& writes)
        : TestBuilder(root), mStates(states), mWrites(writes)
    {}
    IParameterController* CreateParameterController(std::uint32_t paramId, SmartComponent*,
                                                    DeclarativeUI::IParameterView* view) override
    {
        const int id = static_cast<int>(paramId);
        // Indexing creates a default state for an id the test never set up. The controller can
        // keep the reference because inserting further ids into a std::map does not move existing
        // entries.
        return new TextParameter(mStates[id], id, view, mWrites);
    }

private:
    std::map<int, ParameterState>& mStates;
    std::vector<std::string>& mWrites;
};

// Below the resources folder: "Samples/Factory" and "Samples/User", whose "User" folder is the one
// Save As writes into. Parameter 1 is "selected-item", 2 "selected-item-name".
class MCBFileBrowserTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    // Remembers the process-wide resources folder before the body replaces it. The member is
    // declared last, so the read happens after the isolated home is set up.
    MCBFileBrowserTest() : mPreviousResources(Resources::GetInstance()->GetResourcesFolder())
    {
        // The trailing slash is part of the folder text; the test with the missing root folder
        // expects it again, unchanged, inside the error message.
        Resources::GetInstance()->SetResourcesFolder(folder.Path().string() + "/");
        // The names are picked for the rules under test: "Hat.WAV" and "Kick 2.aif" differ in case
        // from the listed ".wav" and ".AIF", "Loop.mp3" has an unlisted extension, "Kick 2" and
        // "Kick 10" tell natural from alphabetical order, and "01 - Drums" carries an order
        // prefix.
        for (const char* file :
             {"Samples/Factory/Factory/Pad.wav", "Samples/Factory/01 - Drums/Snare.wav",
              "Samples/Factory/01 - Drums/Hat.WAV", "Samples/Factory/Kick 10.wav",
              "Samples/Factory/Kick 2.aif", "Samples/Factory/Loop.mp3", "Samples/User/User/Kick.wav"})
            folder.WriteFile(file, "x");
        // The size in bytes a parameter can hold. The absolute paths of the test folder must fit,
        // since a longer path is not written at all.
        parameters[1].dataSize = 256;
        parameters[2].dataSize = 256;
    }
    // The root leaves the desktop and the components are destroyed while the fixture's states,
    // logs and resources folder are still in place, because the controllers refer to them. The
    // shared resources folder is put back last so the next test does not inherit this one's. The
    // root is null when no build succeeded.
    ~MCBFileBrowserTest() override
    {
        if (root != nullptr)
            root->removeFromDesktop();
        DestroyComponents();
        Resources::GetInstance()->SetResourcesFolder(mPreviousResources);
    }

    // False means the GUI did not build; the reason is then in the builder's last error. It may be
    // called repeatedly in one test: each call replaces the builder, while the parameter states
    // carry over.
    bool BuildBrowser()
    {
        // Each element type used in the XML below has to be registered with the new builder's
        // factory before Build runs.
        ReplaceBuilder([this](SmartComponent* newRoot) {
            auto fresh = std::make_unique<TextParameterBuilder>(newRoot, parameters, writes);
            DeclarativeUI::ComponentFactory& factory = fresh->GetFactory();
            RegisterMultiColumnBrowserComponents(factory);
            RegisterListsComponents(factory);
            RegisterWindowComponents(factory);
            RegisterDialogsComponents(factory);
            RegisterTextBoxComponents(factory);
            Testing::RegisterPlainButton(factory);
            return fresh;
        });
        // "root-folder" is relative to the resources folder, and "uses-factory-user-path" is left
        // out. The templates and the list container are referred to by the titles of the child
        // elements, so renaming "Row", "Column" or "Lists" means changing both places.
        const std::string browser =
            R"(<MCBFileBrowser title="Files" x="0" y="0" w="400" h="200" root-folder="Samples"
                 extensions=".wav;.AIF" remove-order-prefix="1" create-user-directory="1"
                 user-folders-file="folders.json" animation-duration-ms="0" item-template="Row"
                 list-template="Column" list-container="Lists">
               <multiple_params title="selected-item" param="1"/>
               <multiple_params title="selected-item-name" param="2"/>
               <MCBBrowsertextitem title="Row" x="0" y="0" w="100" h="20">
                 <smartcomponent title="Row_DeleteIcon" x="80" y="2" w="16" h="16"/></MCBBrowsertextitem>
               <MCBBrowserlistcontainer title="Column" x="0" y="0" w="100" h="200"/>
               <smartcomponent title="Lists" x="0" y="0" w="400" h="200"/></MCBFileBrowser>)";
        // The browser needs both shared popups under exactly these names, so they are built from
        // the same GUI text.
        const std::string popups =
            Testing::PopupElement("message-popup", kMessagePopupName) +
            Testing::PopupElement(
                "text-input-popup", "TextInputPopup",
                R"(<textbox title="TextInputPopup Text Entry" editable="1" x="0" y="140" w="300" h="20"/>)");
        if (!Build(DeclarativeUI::Testing::GuiFile("<components>" + popups + browser + "</components>")))
            return false;
        root->addToDesktop(0);
        root->setVisible(true);
        // Listening needs the built browser, so it comes after Build. Both logs are emptied after
        // Show, which leaves a test with just the signals and writes its own actions cause.
        Listen();
        Browser().Show();
        sent.clear();
        writes.clear();
        return true;
    }

    MCBFileBrowser& Browser() { return Built<MCBFileBrowser>("Files"); }
    IMessagePopup& Message() { return Built<IMessagePopup>(kMessagePopupName); }
    TextInputPopup& NameInput() { return Built<TextInputPopup>("TextInputPopup"); }
    std::string Path(const std::string& relative) const { return (folder.Path() / relative).string(); }
    // Finds a node by its full path, or null when the tree has none. Rebuilding the tree replaces
    // its nodes, so tests look the node up again after a save, a refresh or a removal instead of
    // keeping a pointer.
    MCBTreeNode* NodeAt(const std::string& path)
    {
        return Browser().GetRoot()->FindFirstIf(
            [&path](const MCBTreeNode& node) { return node.GetPath(false) == path; });
    }
    // Uses at(), so asking for a column that does not exist throws instead of reading past the
    // end.
    MCBBrowserListContainer& Column(std::size_t position) { return *Browser().GetLists().at(position); }
    // Reads the texts from the rows themselves, so it checks what a column displays and not just
    // what the tree holds.
    std::vector<std::string> Texts(std::size_t position)
    {
        std::vector<std::string> texts;
        for (int row = 0; row < Column(position).GetRowCount(); ++row)
            texts.push_back(Column(position).GetRow(row)->GetText());
        return texts;
    }
    // Every browser signal appends "<signal>=<text>"; "SaveFile" also writes the file when asked.
    void Listen()
    {
        for (const char* name : {"ParentItemNameChanged", "FirstColumnItemNameChanged", "ItemNameChanged",
                                 "ItemPathChanged", "SaveFile"}) {
            DeclarativeUI::SignalSlotEntry entry;
            // The assertion ends Listen at the first unknown signal name, but not the test that
            // called it. The cast below needs the exact signal type and throws on any other.
            ASSERT_TRUE(Browser().GetSignal(entry, name)) << name;
            boost::any_cast<boost::signals2::signal<void(const std::string&)>*>(entry.value)
                ->connect([this, name](const std::string& text) {
                    // Logged before the file is written, so "SaveFile" comes ahead of whatever the
                    // browser emits after the save.
                    sent.push_back(std::string(name) + "=" + text);
                    // The temporary stream is closed at the end of its statement, so the file is
                    // on disk before the signal returns. That matters because the browser rebuilds
                    // its tree from disk right after emitting.
                    if (writesSavedFiles && std::string(name) == "SaveFile")
                        std::ofstream(text) << "saved";
                });
        }
    }
    // The presence of a text picks the slot's signature: given one, even an empty one, the slot is
    // called as a function taking a string, otherwise as one taking nothing. A slot of the other
    // kind makes the cast throw.
    void Call(const std::string& slot, const std::optional<std::string>& text = {})
    {
        DeclarativeUI::SignalSlotEntry entry;
        ASSERT_TRUE(Browser().GetSlot(entry, slot)) << slot;
        if (text)
            boost::any_cast<std::function<void(const std::string&)>>(entry.value)(*text);
        else
            boost::any_cast<std::function<void()>>(entry.value)();
    }
    // Goes the whole way a user would: slot, popup, entry field, first button. Whether the popup
    // is still visible afterwards tells if the name was accepted.
    void TypeSaveAsName(const std::string& name)
    {
        Call("SaveAs");
        ASSERT_TRUE(NameInput().isVisible());
        NameInput().GetEntry()->GetEditor().setText(juce::String::fromUTF8(name.c_str()), false);
        Testing::Click(*NameInput().GetButton(0));
    }
    // Button 0 is the message popup's "Ok". The handler is called directly, without a simulated
    // click.
    void AnswerOk() { Message().OnButtonClicked(Message().GetButton(0)); }
    std::string MessageText() { return Message().GetMessageComponent()->GetText(); }
    // Reads the list back from disk, so it checks what was saved and not the list in memory.
    std::string ListFileText() { return ReadFile(Browser().GetUserFolders().File()); }

    Velmara::Testing::IsolatedHome home;
    // Keyed by parameter id and shared with the controllers by reference; entries survive a
    // rebuild of the browser within one test.
    std::map<int, ParameterState> parameters;
    std::vector<std::string> writes;
    std::vector<std::string> sent;
    // While false, "SaveFile" is logged but nothing reaches the disk, so a save can select only a
    // file that was there already.
    bool writesSavedFiles = false;

private:
    std::string mPreviousResources;
};

// The first column merges what lies inside "Samples/Factory" and "Samples/User", not those two
// folders themselves. "01 - Drums" shows as "Drums", "Loop.mp3" is missing for its extension, and
// 2 sorts before 10.
TEST_F(MCBFileBrowserTest, TheColumnsListFactoryFirstFoldersBeforeFilesInNaturalOrderAndUserLast)
{
    ASSERT_TRUE(BuildBrowser()) << builder->GetLastError();
    EXPECT_THAT(Texts(0), ElementsAre("Factory", "Drums", "Kick 2.aif", "Kick 10.wav", "User"));
    Browser().ItemClicked(0, 1);
    EXPECT_THAT(Texts(1), ElementsAre("Hat.WAV", "Snare.wav"));
}

TEST_F(MCBFileBrowserTest, AClickThroughTheColumnsSelectsALeafAndTellsItsPathAndNameOnce)
{
    ASSERT_TRUE(BuildBrowser()) << builder->GetLastError();
    Browser().ItemClicked(0, 1);
    // Row 1 of the second column is "Snare.wav", after "Hat.WAV". The exact lists below also show
    // that opening the folder told nothing and that neither parameter write was echoed into a
    // second round.
    Browser().ItemClicked(1, 1);

    const std::string snare = Path("Samples/Factory/01 - Drums/Snare.wav");
    EXPECT_THAT(sent, ElementsAre("ParentItemNameChanged=Drums", "FirstColumnItemNameChanged=Drums",
                                  "ItemNameChanged=Snare", "ItemPathChanged=" + snare));
    EXPECT_THAT(writes, ElementsAre("1=" + snare, "2=Snare"));
    EXPECT_EQ(Browser().GetSelection().GetCurrentNode(), NodeAt(snare));
}

TEST_F(MCBFileBrowserTest, TheSelectedItemParameterSelectsItsFileOrTheFirstLeafInItsStead)
{
    struct Case {
        const char* what;
        std::string path;
        std::string selected;
        bool standIn;
        std::vector<std::string> signals;
    };
    const std::string kick = Path("Samples/Factory/Kick 10.wav");
    const std::string pad = Path("Samples/Factory/Factory/Pad.wav");
    // A file directly in the first column has no parent name and is its own first-column name. For
    // a path with no file, the first leaf "Pad.wav" becomes current, yet the signals speak of the
    // missing file: an empty path and the name "Gone", taken from the parameter.
    const Case cases[] = {{.what = "a listed file",
                           .path = kick,
                           .selected = kick,
                           .standIn = false,
                           .signals = {"ItemPathChanged=" + kick, "ItemNameChanged=Kick 10",
                                       "ParentItemNameChanged=", "FirstColumnItemNameChanged=Kick 10"}},
                          {.what = "no such file",
                           .path = Path("Samples/Gone.wav"),
                           .selected = pad,
                           .standIn = true,
                           .signals = {"ItemPathChanged=", "ItemNameChanged=Gone",
                                       "ParentItemNameChanged=", "FirstColumnItemNameChanged="}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(BuildBrowser()) << builder->GetLastError();
        // The bytes go straight into the state, past SetRawValue, so nobody is told and nothing is
        // logged; the browser has to be notified by hand on the next line.
        parameters[1].bytes.assign(c.path.begin(), c.path.end());
        Browser().UpdateViewFromModel(1);

        EXPECT_EQ(Browser().GetSelection().GetCurrentNode(), NodeAt(c.selected));
        EXPECT_EQ(Browser().IsShowingDefaultItem(), c.standIn);
        EXPECT_EQ(sent, c.signals);
    }
}

TEST_F(MCBFileBrowserTest, SaveAsOverAnExistingFileAsksAndOkSavesAndSelectsIt)
{
    ASSERT_TRUE(BuildBrowser()) << builder->GetLastError();
    // Typed without an extension, "Kick" resolves to the "Kick.wav" already in the user folder,
    // which leads to the question instead of a save.
    TypeSaveAsName("Kick");
    EXPECT_FALSE(NameInput().isVisible());
    EXPECT_EQ(MessageText(), "File 'Kick' already exists. Do you want to replace it?");
    EXPECT_THAT(sent, IsEmpty()) << "nothing is saved before the answer";

    AnswerOk();
    const std::string kick = Path("Samples/User/User/Kick.wav");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), "SaveFile=" + kick);
    // The save both writes the path parameter, which calls back into the browser, and selects the
    // file; the path must still be told just once.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "ItemPathChanged=" + kick), 1);
    EXPECT_EQ(Browser().GetSelection().GetCurrentNode(), NodeAt(kick));
    EXPECT_EQ(Browser().GetSelection().GetPreSelectedNode(), NodeAt(kick));
    // Parameter 2 gets no write here: with "selected-item" bound, the path goes there and the name
    // parameter is left alone.
    EXPECT_THAT(writes, ElementsAre("1=" + kick));
}

TEST_F(MCBFileBrowserTest, SaveAsUnderANewNameSavesThroughTheSignalAndSelectsTheNewFile)
{
    ASSERT_TRUE(BuildBrowser()) << builder->GetLastError();
    // The new file must exist when the tree is rebuilt, otherwise there would be no node to
    // select.
    writesSavedFiles = true;
    TypeSaveAsName("Snare");

    const std::string snare = Path("Samples/User/User/Snare.wav");
    EXPECT_FALSE(NameInput().isVisible());
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), "SaveFile=" + snare);
    EXPECT_EQ(sent.back(), "ItemNameChanged=Snare");
    // Checked first because two null pointers would satisfy the comparison below.
    ASSERT_NE(NodeAt(snare), nullptr);
    EXPECT_EQ(Browser().GetSelection().GetCurrentNode(), NodeAt(snare));
}

TEST_F(MCBFileBrowserTest, ASavedPathLongerThanItsParameterHoldsIsNotWrittenCut)
{
    Velmara::Testing::LogCapture gui({"gui"});
    // The part "Samples/User/User/Kick.wav" alone is 26 characters, so the absolute path cannot
    // fit into 16 bytes.
    parameters[1].dataSize = 16;
    ASSERT_TRUE(BuildBrowser()) << builder->GetLastError();
    const std::string kick = Path("Samples/User/User/Kick.wav");
    // Called directly, so neither the name popup nor the question about replacing comes in
    // between. The save signal still goes out, but with the path unwritten no selection signal
    // follows.
    Browser().SaveImpl(kick);

    EXPECT_THAT(sent, ElementsAre("SaveFile=" + kick));
    EXPECT_THAT(writes, IsEmpty());
    EXPECT_EQ(gui.LinesWith("bytes its parameter holds; it is not written").size(), 1u);
}

TEST_F(MCBFileBrowserTest, SaveAsRefusesNamesThatAreNoFileNamesAndThePopupStays)
{
    ASSERT_TRUE(BuildBrowser()) << builder->GetLastError();
    // An empty name, one with a separator, the parent folder and a reserved Windows device name,
    // each refused whatever platform the test runs on.
    for (const char* name : {"", "a/b", "..", "CON"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Browser().AcceptSaveAsName(name));
    }
    TypeSaveAsName("CON");
    EXPECT_TRUE(NameInput().isVisible());
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_FALSE(fs::exists(Path("Samples/User/User/CON.wav")));
}

TEST_F(MCBFileBrowserTest, AUserFolderJoinsOnceAndLeavesThroughThePopupWithoutBeingDeleted)
{
    folder.WriteFile("Mine/Loop.wav", "x");
    // The canonical path needs an existing folder, hence the file written first. It is the form
    // expected in the tree and in the list file, even if the test folder is reached through a
    // symbolic link.
    const std::string mine = fs::canonical(Path("Mine")).string();
    ASSERT_TRUE(BuildBrowser()) << builder->GetLastError();
    Call("AddUserFolder", mine);
    // The same folder in another spelling, with a trailing slash; it must not join a second time.
    Call("AddUserFolder", Path("Mine") + "/");

    EXPECT_THAT(Texts(0), ElementsAre("Factory", "Drums", "Mine", "Kick 2.aif", "Kick 10.wav", "User"));
    const std::string listed = ListFileText();
    // Equal first and last positions mean at most one entry. They would also be equal if the path
    // were absent, which the next check rules out.
    EXPECT_EQ(listed.find(mine), listed.rfind(mine)) << listed;
    EXPECT_NE(listed.find(mine), std::string::npos) << listed;

    Browser().RequestRemoveItem(NodeAt(mine));
    Browser().RefreshData();  // the answer finds the folder again in whatever tree is there
    EXPECT_EQ(MessageText(),
              "Are you sure you want to remove this folder (it will not be deleted from the disk) ?");
    AnswerOk();
    EXPECT_THAT(Texts(0), ElementsAre("Factory", "Drums", "Kick 2.aif", "Kick 10.wav", "User"));
    EXPECT_EQ(ListFileText().find(mine), std::string::npos);
    EXPECT_TRUE(fs::exists(Path("Mine/Loop.wav")));
}

TEST_F(MCBFileBrowserTest, AFolderNameTooLongForTheDiskShowsTheUserFolderErrorAndTheListStays)
{
    ASSERT_TRUE(BuildBrowser()) << builder->GetLastError();
    // A single name of 2000 characters exceeds what common file systems allow, so looking it up
    // can fail with an error instead of a plain "does not exist". Both must end in the popup.
    Call("AddUserFolder", Path(std::string(2000, 'a')));
    EXPECT_TRUE(Message().GetComponent()->isVisible());
    EXPECT_EQ(Message().GetTitleComponent()->GetText(), "User Folder Error");
    EXPECT_EQ(
        MessageText(),
        "Hard drives cannot be added as a user folder.\nOnly folders containing audio files can be added.");
    // A refused folder does not even cause the list file to be created.
    EXPECT_FALSE(fs::exists(Browser().GetUserFolders().File()));
    EXPECT_TRUE(Browser().GetUserFolders().Folders().empty());
}

TEST_F(MCBFileBrowserTest, AUserFolderGoneFromDiskIsLeftOutOfTheTreeButStaysListed)
{
    const std::string gone = fs::canonical(folder.MakeFolder("Gone")).string();
    folder.WriteFile("Gone/Loop.wav", "x");
    ASSERT_TRUE(BuildBrowser()) << builder->GetLastError();
    Call("AddUserFolder", gone);
    // Deleted after joining, since a folder has to exist to be added. The log capture starts later
    // still, so it counts just the message of the one refresh.
    fs::remove_all(gone);
    Velmara::Testing::LogCapture disk({"filesystem"});
    Browser().RefreshData();

    EXPECT_THAT(Texts(0), ElementsAre("Factory", "Drums", "Kick 2.aif", "Kick 10.wav", "User"));
    EXPECT_NE(ListFileText().find(gone), std::string::npos);
    EXPECT_EQ(disk.LinesWith("Did not add it to the data-tree.").size(), 1u);
}

TEST_F(MCBFileBrowserTest, FactoryRowsAreRemovableOnlyInSoundDesignMode)
{
    ASSERT_TRUE(BuildBrowser()) << builder->GetLastError();
    // Below a folder named Factory, or directly in a root sub-folder (which lies in one too).
    struct Row {
        int row;
        const char* name;
        bool removable;
    };
    // Row 3, "Kick 10.wav", is left out; it lies in the same folder as row 2.
    const Row rows[] = {
        {0, "Factory", false}, {1, "Drums", false}, {2, "Kick 2.aif", false}, {4, "User", true}};
    const auto check = [&](bool soundDesignMode) {
        // Setting the count again makes the column refresh its rows, so their delete icons follow
        // the current mode. Five is the number of entries in the first column.
        Column(0).SetItemCount(5);
        for (const Row& r : rows) {
            SCOPED_TRACE(r.name);
            const bool expected = soundDesignMode || r.removable;
            EXPECT_EQ(Browser().GetItemInfo(0, r.row).isRemovable, expected);
            EXPECT_EQ(Column(0).GetRow(r.row)->GetDeleteIcon() != nullptr, expected);
        }
    };
    check(false);
    // Written while the browser is running and without a rebuild: the second check passes because
    // the mode is read on each call.
    home.root.WriteFile("home/.local/share/Velmara/TessaroCenter/sounddesignmode.txt", "1");
    check(true);
}

TEST_F(MCBFileBrowserTest, DeletingAFileAlreadyGoneFromDiskStillDropsItsRow)
{
    ASSERT_TRUE(BuildBrowser()) << builder->GetLastError();
    const std::string kick = Path("Samples/User/User/Kick.wav");
    Browser().ItemClicked(0, 4);
    ASSERT_THAT(Texts(1), ElementsAre("Kick.wav"));
    // The file disappears behind the browser's back, so its node and row are still there when
    // removal is requested.
    fs::remove(kick);

    Browser().RequestRemoveItem(NodeAt(kick));
    EXPECT_EQ(MessageText(), "Are you sure you want to remove this file ?");
    AnswerOk();
    EXPECT_EQ(NodeAt(kick), nullptr);
    EXPECT_THAT(Texts(1), IsEmpty());
}

TEST_F(MCBFileBrowserTest, ARootFolderGoneLeavesTheBrowserEmpty)
{
    ASSERT_TRUE(BuildBrowser()) << builder->GetLastError();
    Velmara::Testing::LogCapture disk({"filesystem"});
    fs::remove_all(folder.Path());
    Browser().RefreshData();

    // The root node itself remains, without children, so callers can still go through GetRoot.
    EXPECT_TRUE(Browser().GetRoot()->children.empty());
    EXPECT_EQ(Browser().GetSelection().GetCurrentNode(), nullptr);
    EXPECT_THAT(Texts(0), IsEmpty());
    const std::vector<std::string> errors = disk.ErrorLines();
    // Stops the test before errors[0] is read from an empty list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Root folder \"" + folder.Path().string() +
                             "/\"not found on disk. Cannot create data tree"),
              std::string::npos)
        << errors[0];
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
