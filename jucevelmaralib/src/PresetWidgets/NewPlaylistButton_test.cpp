/*
 * Drives the button that makes new playlists through its three ways in: a click, a drop of
 * presets, and the slot "NewPlaylistFromToolbar". Each way opens the name dialog, and the playlist
 * is made only once the name is confirmed, so the tests answer the dialog before they look at the
 * result. The fixture writes real preset files under a presets root, and results are read back
 * from the playlist controller and, for a refused name, from the disk.
 */
#include "jucevelmaralib/src/PresetWidgets/NewPlaylistButton.h"

#include "jucevelmaralib/src/PresetWidgets/testing/DropPresetTestSupport.h"
#include "jucevelmaralib/src/PresetWidgets/testing/PlaylistWidgetsTestSupport.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::CallSlot;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class NewPlaylistButtonTest : public Testing::PlaylistWidgetsTest {
protected:
    // A failed build reports the builder's error text with the expectation. The active text colour
    // is given explicitly so that the drag tests can tell the hover state from the normal one.
    NewPlaylistButton& BuildButton()
    {
        EXPECT_TRUE(BuildElements(
            R"(<newplaylistbutton title="New" x="0" y="0" w="80" h="20" text="New" text-color-active="FF00FF00"/>)"))
            << builder->GetLastError();
        return Built<NewPlaylistButton>("New");
    }

    using SourceDetails = juce::DragAndDropTarget::SourceDetails;
    // Presets of two files of the bank "Bank", dragged from a preset list.
    Testing::PresetListComponent& PresetList()
    {
        // Each call appends both presets to the member list, so a test calls this once.
        for (const char* name : {"Bass", "Lead"})
            list.presets.emplace_back(Testing::UserPresetsFixture::MakePreset("Bank", name),
                                      WritePreset(name).generic_string());
        list.count = 2;
        return list;
    }
    std::filesystem::path WritePreset(const std::string& name)
    {
        // The bank folder is made before the file, so a test can start from an empty root.
        const std::filesystem::path path = presetsRoot / "Synth" / "User" / "Bank" / name;
        std::filesystem::create_directories(path.parent_path());
        EXPECT_TRUE(PresetData::WritePresetFile(path, Testing::UserPresetsFixture::MakePreset("Bank", name)));
        return path;
    }
    // Flattens the open playlist to one string per row, with presets indented by two spaces: a
    // song holding Bass gives "Song 1", "  Bass". One comparison then covers order, kind and name.
    std::vector<std::string> OpenRows() const
    {
        std::vector<std::string> rows;
        for (const PlaylistRow& row : playlists->GetRows())
            rows.push_back(row.isSong ? row.song.name : "  " + row.preset.name);
        return rows;
    }

    // A member rather than a local, because the drag details refer to it as their source component
    // until the test ends.
    Testing::PresetListComponent list;
};

// Numbers 1 and 3 are taken, so the gap 2 is proposed rather than 4. The new playlist is listed
// after the existing ones, not sorted between them.
TEST_F(NewPlaylistButtonTest, AClickProposesTheFirstFreeNumberAndMakesAnOpenPlaylistWithASong)
{
    MakePlaylist("Playlist 1");
    MakePlaylist("Playlist 3");
    NewPlaylistButton& button = BuildButton();
    Testing::Click(button);
    ASSERT_TRUE(NameInput().isVisible());
    EXPECT_EQ(NameInput().GetTitleComponent()->GetText(), "New Playlist");
    EXPECT_EQ(NameInput().GetEntry()->GetCommittedText(), "Playlist 2");
    Testing::Click(*NameInput().GetButton(0));
    EXPECT_FALSE(NameInput().isVisible());
    EXPECT_THAT(PlaylistNames(), ElementsAre("Playlist 1", "Playlist 3", "Playlist 2"));
    EXPECT_EQ(playlists->GetCurrentPlaylist(), "Playlist 2");
    EXPECT_THAT(OpenRows(), ElementsAre("Song 1"));
}

TEST_F(NewPlaylistButtonTest, ARefusedNameShowsItsReasonKeepsTheDialogAndWritesNothing)
{
    BuildButton();
    Testing::Click(Component("New"));
    ConfirmName(".Lead");
    EXPECT_TRUE(NameInput().isVisible());
    EXPECT_TRUE(Message().isVisible());
    EXPECT_EQ(Message().GetTitleComponent()->GetText(), "Error");
    // The expected text comes from the model's own validation, so a change of wording there does
    // not break this test.
    EXPECT_EQ(MessageText(),
              PresetBrowserModel::ValidateName("Playlist", PresetBrowserModel::CheckName(".Lead")));
    EXPECT_TRUE(PlaylistNames().empty());
    // The disk is checked besides the list of names, so a file left behind by the refused name
    // would be noticed.
    EXPECT_FALSE(std::filesystem::exists(presetsRoot / "Synth" / "Playlists" / ".Lead"));
}

// Calls the drag callbacks in the order JUCE does: interest, enter, move, drop.
TEST_F(NewPlaylistButtonTest, PresetsDroppedOnTheButtonMakeAPlaylistOfThem)
{
    NewPlaylistButton& button = BuildButton();
    const SourceDetails details{juce::var("ROW_PRESET_DRAG"), &PresetList(), {}};
    ASSERT_TRUE(button.isInterestedInDragSource(details));
    button.itemDragEnter(details);
    button.itemDragMove(details);
    EXPECT_TRUE(button.IsDragOver());
    EXPECT_EQ(button.Text().GetTextColour(), juce::Colour(0xFF00FF00));
    button.itemDropped(details);
    // The hover state ends with the drop itself, while the name dialog is still unanswered.
    EXPECT_FALSE(button.IsDragOver());
    EXPECT_NE(button.Text().GetTextColour(), juce::Colour(0xFF00FF00));
    ConfirmName("Gig");
    EXPECT_THAT(PlaylistNames(), ElementsAre("Gig"));
    EXPECT_THAT(OpenRows(), ElementsAre("Song 1", "  Bass", "  Lead"));
}

// Covers a foreign source, a drag that left before the drop, and a drag that ended elsewhere
// without an exit call.
TEST_F(NewPlaylistButtonTest, ADragFromAnotherSourceOrOneThatLeftMakesNothing)
{
    NewPlaylistButton& button = BuildButton();
    juce::Component other;
    EXPECT_FALSE(button.isInterestedInDragSource({juce::var(), &other, {}}));

    const SourceDetails details{juce::var("ROW_PRESET_DRAG"), &PresetList(), {}};
    button.itemDragEnter(details);
    button.itemDragExit(details);
    button.itemDropped(details);
    EXPECT_FALSE(NameInput().isVisible());
    button.itemDragEnter(details);
    // The slot stands for the end of a drag that never sent itemDragExit; it has to clear the
    // hover state and the colour by itself.
    CallSlot<void()>(button, "DragEnded");
    EXPECT_FALSE(button.IsDragOver());
    EXPECT_NE(button.Text().GetTextColour(), juce::Colour(0xFF00FF00));
}

// A result list whose selected rows the test sets.
struct SelectedRows : IPresetListView {
    // The one answer these tests depend on; the other overrides exist only to satisfy the
    // interface.
    std::vector<int> GetSelectedRows() const override { return rows; }
    void SelectRow(int, bool) override {}
    int GetLikedSoundsValue() const override { return 0; }
    void OnMultipleSelectionRefreshed() override {}
    void TakeKeyboardFocus() override {}
    std::vector<int> rows;
};

TEST_F(NewPlaylistButtonTest, FromTheToolbarTwoSelectedResultsMakeAPlaylistOfThoseWhoseFilesRead)
{
    for (const char* name : {"Bass", "Keys", "Lead"})
        WritePreset(name);
    ASSERT_TRUE(browser->ProcessPresetsFiles(presetsRoot / "Synth", "", false));
    browser->UpdateBrowser(true, false);
    ASSERT_EQ(browser->GetModel().Results().size(), 3u);
    SelectedRows selection;
    selection.rows = {0, 1, 2};
    browser->SetListView(&selection);
    // The file goes after the browser has listed it, so the result is still selected but can no
    // longer be read. Of rows 0, 1 and 2 only the first and the last reach the playlist.
    std::filesystem::remove(browser->GetModel().Results()[1].filePath);

    CallSlot<void()>(BuildButton(), "NewPlaylistFromToolbar");
    ConfirmName("Gig");
    EXPECT_THAT(OpenRows(), ElementsAre("Song 1", "  Bass", "  Lead")) << "an unreadable file is left out";
    // Detaches the list view before the local it points to is destroyed.
    browser->SetListView(nullptr);
}

TEST_F(NewPlaylistButtonTest, FromTheToolbarOneSelectedResultMakesAPlaylistOfTheCurrentPreset)
{
    const std::filesystem::path path = WritePreset("Keys");
    ASSERT_TRUE(browser->ProcessPresetsFiles(presetsRoot / "Synth", "", false));
    browser->UpdateBrowser(true, false);
    // With a single selected row the playlist is made from the current preset, so one is set here
    // together with its file path.
    manager.SetCurrentPreset(Testing::UserPresetsFixture::MakePreset("Bank", "Keys"), path.generic_string(),
                             0);
    SelectedRows selection;
    selection.rows = {0};
    browser->SetListView(&selection);

    CallSlot<void()>(BuildButton(), "NewPlaylistFromToolbar");
    ConfirmName("Gig");
    EXPECT_THAT(OpenRows(), ElementsAre("Song 1", "  Keys"));
    browser->SetListView(nullptr);
}

TEST_F(NewPlaylistButtonTest, WithoutABrowserControllerTheBuildFails)
{
    manager.SetPresetBrowserController(nullptr);
    // The fixture's own pointer is cleared with the manager's, so nothing reaches the controller
    // through it afterwards.
    browser = nullptr;
    EXPECT_FALSE(BuildElements(R"(<newplaylistbutton title="New" x="0" y="0" w="80" h="20"/>)"));
    EXPECT_THAT(builder->GetLastError(), HasSubstr(kNoPresetBrowserController));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
