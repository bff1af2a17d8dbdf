/*
 * Drives a playlists menu, built from its XML element, and checks what clicks, drags, drops and
 * the row menu do to the playlists. The tests call the menu's handlers directly with made-up mouse
 * and drag events, and move the spring-open delay on by advancing the fixture's clock. Outcomes
 * are read back from the playlist controller, the rows' toggle states, the popups and the recorded
 * signals. BuildMenu comes before any of these events, as it makes both the playlists and the
 * menu.
 */
#include "jucevelmaralib/src/PresetWidgets/PlaylistsMenu.h"

#include "jucevelmaralib/src/PresetWidgets/PlaylistDetailComponent.h"
#include "jucevelmaralib/src/PresetWidgets/testing/DropPresetTestSupport.h"
#include "jucevelmaralib/src/PresetWidgets/testing/PlaylistWidgetsTestSupport.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"
#include "jucevelmaralib/src/widgets/smallwidgets/testing/FakeFileChooser.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The recorded lists only grow during a test: menuTexts gets the texts of each row menu shown, so
// a test compares it after its first menu.
class PlaylistsMenuTest : public Testing::PlaylistWidgetsTest {
protected:
    // Playlists A, B and C, then the menu over them: rows 20 high in a list 200 wide.
    PlaylistsMenu& BuildMenu()
    {
        // The playlists exist before the menu is built, so it starts with their rows. A playlist
        // made later gets its row after Refresh(), as "D" does in the first test.
        for (const char* name : {"A", "B", "C"})
            MakePlaylist(name);
        // EXPECT and not ASSERT: a failing ASSERT returns without a value, which does not compile
        // in a function that returns a reference.
        EXPECT_TRUE(BuildElements(R"(<playlistsmenu title="Menu" x="0" y="0" w="200" h="60" item-h="20"/>)"))
            << builder->GetLastError();
        auto& menu = Built<PlaylistsMenu>("Menu");
        // Each signal writes its own name into the journal when it fires, so an empty journal
        // proves that neither fired.
        for (const char* name : {"OpenPlaylistsView", "OpenAllSoundsView"})
            DeclarativeUI::Testing::RecordSignal<void()>(menu, name, journal);
        return menu;
    }
    PlaylistDetailComponent& Row(PlaylistsMenu& menu, int index)
    {
        // The row is looked up at each call, so no reference outlives a rebuild of the rows. The
        // cast to a reference throws std::bad_cast when the item is of another type; the index
        // itself is not checked.
        return dynamic_cast<PlaylistDetailComponent&>(*menu.GetItems()[static_cast<std::size_t>(index)]);
    }
    std::vector<bool> Highlights(PlaylistsMenu& menu)
    {
        std::vector<bool> states;
        for (const auto& item : menu.GetItems())
            states.push_back(item->GetToggleState());
        return states;
    }
    // Right-clicks the row; the row menu answers `choice`.
    void ChooseFromRowMenu(PlaylistsMenu& menu, int row, int choice)
    {
        // Stands in for the user: the value returned is the ID of the chosen entry. The tests use
        // 1 for Rename, 3 for Delete, 4 for Export and 5 for the controller's first entry.
        Testing::ScopedMenuPresenter presenter([&](juce::PopupMenu& shown, const juce::PopupMenu::Options&) {
            for (juce::PopupMenu::MenuItemIterator it(shown); it.next();)
                menuTexts.push_back(it.getItem().text.toStdString());
            return choice;
        });
        // Press and current position are the same point, so the event carries no movement that
        // could pass for a drag.
        const juce::MouseEvent click = Testing::DragEvent(Row(menu, row), {5.0f, 5.0f}, {5.0f, 5.0f},
                                                          juce::ModifierKeys::rightButtonModifier);
        menu.ComponentClicked(&Row(menu, row), click);
    }
    void LeftClick(PlaylistsMenu& menu, int row)
    {
        menu.ComponentClicked(&Row(menu, row),
                              Testing::DragEvent(Row(menu, row), {5.0f, 5.0f}, {5.0f, 5.0f}));
    }
    using SourceDetails = juce::DragAndDropTarget::SourceDetails;
    // The position is in the menu's coordinates. With rows 20 high, y = 5 is in the first row, 25
    // in the second and 70 below all three.
    SourceDetails PresetsAt(int y, const char* description = "ROW_PRESET_DRAG")
    {
        return {juce::var(description), &presetList, {100, y}};
    }
    // Two preset files of the product's bank "Bank", dragged from a preset list.
    void DragTwoPresets()
    {
        for (const char* name : {"Bass", "Lead"}) {
            const std::filesystem::path path = presetsRoot / "Synth" / "User" / "Bank" / name;
            std::filesystem::create_directories(path.parent_path());
            const PresetData data = Testing::UserPresetsFixture::MakePreset("Bank", name);
            // A failing ASSERT leaves only this helper, not the test that called it.
            ASSERT_TRUE(PresetData::WritePresetFile(path, data));
            presetList.presets.emplace_back(data, path.generic_string());
        }
        // The count is a field of its own beside the vector, so it is set to match the two entries
        // added above.
        presetList.count = 2;
    }
    std::size_t PresetsIn(const std::string& playlist)
    {
        std::vector<PlaylistSong> songs;
        playlists->GetSongs({playlist, -1}, songs);
        std::size_t count = 0;
        // Summed over the songs, so the result does not depend on how a drop groups its presets:
        // one song with two presets and two songs with one each both give 2.
        for (const PlaylistSong& song : songs)
            count += song.presets.size();
        return count;
    }

    std::vector<std::string> journal;
    std::vector<std::string> menuTexts;
    // Drag details refer to this component as their source, so it is a member and outlives every
    // event a test makes from it.
    Testing::PresetListComponent presetList;
};

TEST_F(PlaylistsMenuTest, RowsShowThePlaylistsAndAClickOpensAndHighlightsOne)
{
    PlaylistsMenu& menu = BuildMenu();
    ASSERT_EQ(menu.GetItems().size(), 3u);
    EXPECT_EQ(Row(menu, 2).getName(), "Menu_Item_2");
    EXPECT_EQ(Row(menu, 2).GetText(), "C");
    // Third row: 2 rows above it * 20 = 40.
    EXPECT_EQ(Row(menu, 2).getY(), 40);
    EXPECT_THAT(Highlights(menu), ElementsAre(false, false, false));
    LeftClick(menu, 1);
    EXPECT_EQ(playlists->GetCurrentPlaylist(), "B");
    EXPECT_THAT(Highlights(menu), ElementsAre(false, true, false));
    DeclarativeUI::Testing::CallSlot<void()>(menu, "ExitPlaylists");
    // Runs the message loop for 20 ms, so that work posted to it is done before the highlights are
    // read.
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    EXPECT_THAT(Highlights(menu), ElementsAre(false, false, false));
    MakePlaylist("D");
    playlists->Refresh();
    EXPECT_EQ(menu.GetItems().size(), 4u);
    // The menu grows with its rows: 4 * 20 = 80, beyond the height of 60 it was built with.
    EXPECT_EQ(menu.getHeight(), 80);
}

TEST_F(PlaylistsMenuTest, AClickHeldLongWithoutMovingOpensThePlaylistToo)
{
    PlaylistsMenu& menu = BuildMenu();
    // JUCE also reports a drag when the button is held long enough without moving, so
    // mouseWasDraggedSinceMouseDown() alone can't tell a click from a drag.
    const juce::MouseEvent held = Testing::HeldClickEvent(Row(menu, 2));
    ASSERT_TRUE(held.mouseWasDraggedSinceMouseDown()) << "JUCE's long press";
    menu.ComponentClicked(&Row(menu, 2), held);
    EXPECT_EQ(playlists->GetCurrentPlaylist(), "C");
}

TEST_F(PlaylistsMenuTest, AMovedPlaylistLandsAfterTheRowItIsDroppedOn)
{
    struct Case {
        const char* what;
        int y;
        std::vector<std::string> order;
    };
    // C, the last row, is dragged in each case. At y = 15 it lands behind the first row, which
    // gives A, C, B; at y = 70 it lands behind the last row, where it already is.
    const Case cases[] = {
        {"above the first row: no position (-2), nothing moves", -1, {"A", "B", "C"}},
        {"upper half of the first row: before it (-1)", 5, {"C", "A", "B"}},
        {"lower half of the first row: after it", 15, {"A", "C", "B"}},
        {"below the rows: after the last", 70, {"A", "B", "C"}},
    };
    PlaylistsMenu& menu = BuildMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one menu, so the move of the case before is undone first. C is then at
        // index 0 (C, A, B) or 1 (A, C, B), and going to 2 restores A, B, C.
        if (PlaylistNames() != std::vector<std::string>{"A", "B", "C"})
            playlists->MovePlaylist(PlaylistNames()[0] == "C" ? 0 : 1, 2);
        ASSERT_THAT(PlaylistNames(), ElementsAre("A", "B", "C"));
        // The drag has to start on the row: the details below name only the menu as the source, so
        // the dragged row is known from the menu's own focus index.
        menu.MouseDragged(&Row(menu, 2), Testing::DragEvent(Row(menu, 2), {5.0f, 5.0f}, {5.0f, 15.0f}));
        ASSERT_EQ(menu.GetFocusIndex(), 2);
        const SourceDetails details{juce::var(PlaylistsMenu::kMoveDescription), &menu, {100, c.y}};
        ASSERT_TRUE(menu.isInterestedInDragSource(details));
        menu.itemDragMove(details);
        // The line shows even at y = -1, where a drop moves nothing.
        EXPECT_TRUE(menu.GetDraggingLine().isVisible());
        menu.itemDropped(details);
        EXPECT_FALSE(menu.GetDraggingLine().isVisible());
        EXPECT_EQ(PlaylistNames(), c.order);
    }
}

TEST_F(PlaylistsMenuTest, ARowHoveredFourHundredMillisecondsByPresetsOpens)
{
    PlaylistsMenu& menu = BuildMenu();
    ASSERT_TRUE(menu.isInterestedInDragSource(PresetsAt(5)));
    menu.itemDragEnter(PresetsAt(5));
    menu.itemDragMove(PresetsAt(5));
    EXPECT_THAT(Highlights(menu), ElementsAre(true, false, false));
    clock.Advance(399);
    // Changing rows starts the delay anew: 399 ms on A and 399 ms on B make 798 ms in all, yet
    // nothing opens until B has had its own 400.
    menu.itemDragMove(PresetsAt(25));
    EXPECT_THAT(Highlights(menu), ElementsAre(false, true, false));
    clock.Advance(399);
    EXPECT_EQ(playlists->GetCurrentPlaylist(), "") << "less than 400 ms on each row";
    clock.Advance(1);
    EXPECT_EQ(playlists->GetCurrentPlaylist(), "B");
    menu.itemDragExit(PresetsAt(25));
    EXPECT_EQ(menu.GetHoveredRow(), -1);
}

TEST_F(PlaylistsMenuTest, PresetsDroppedOnARowGoIntoItsPlaylistAndNowhereElse)
{
    PlaylistsMenu& menu = BuildMenu();
    DragTwoPresets();
    juce::Component other;
    // The same description from another component is refused: the source has to be a preset list.
    EXPECT_FALSE(menu.isInterestedInDragSource({juce::var("ROW_PRESET_DRAG"), &other, {100, 5}}));
    struct Case {
        const char* what;
        int y;
        const char* description;
        std::vector<std::size_t> counts;  // presets in A, B, C
    };
    const Case cases[] = {
        {"on no row", 70, "ROW_PRESET_DRAG", {0, 0, 0}},
        {"of an unknown kind", 25, "SOMETHING_ELSE", {0, 0, 0}},
        {"on the second row", 25, "ROW_PRESET_DRAG", {0, 2, 0}},
    };
    // The playlists are not emptied between cases, so the drop that lands comes last. Placed
    // earlier, its two presets would show up in the counts of the cases after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        menu.itemDragEnter(PresetsAt(c.y, c.description));
        menu.itemDragMove(PresetsAt(c.y, c.description));
        menu.itemDropped(PresetsAt(c.y, c.description));
        EXPECT_EQ((std::vector<std::size_t>{PresetsIn("A"), PresetsIn("B"), PresetsIn("C")}), c.counts);
        EXPECT_EQ(menu.GetHoveredRow(), -1);
    }
    EXPECT_THAT(manager.usageEvents, ElementsAre("Preset/DropInPlaylist:Bass", "Preset/DropInPlaylist:Lead"))
        << "one report for each preset of the drop that landed";
}

TEST_F(PlaylistsMenuTest, TheControllersEntriesFollowTheRowMenuForTheRowsPlaylist)
{
    std::vector<std::string> ran;
    playlists->extraItems = {{"Share", [&ran] { ran.push_back("Share"); }}};
    PlaylistsMenu& menu = BuildMenu();
    // The menu's own entries take the IDs 1 to 4, so the controller's first entry is 5.
    ChooseFromRowMenu(menu, 1, 5);
    EXPECT_THAT(menuTexts, ElementsAre("Rename", "Duplicate", "Delete", "Export", "Share"));
    EXPECT_THAT(playlists->menuPlaylists, ElementsAre("B"));
    EXPECT_THAT(ran, ElementsAre("Share"));
    EXPECT_FALSE(NameInput().isVisible()) << "only the controller's entry ran";
}

TEST_F(PlaylistsMenuTest, TheRowMenuRenamesAndARefusedNameShowsItsReason)
{
    PlaylistsMenu& menu = BuildMenu();
    ChooseFromRowMenu(menu, 0, 1);
    EXPECT_THAT(menuTexts, ElementsAre("Rename", "Duplicate", "Delete", "Export"));
    ASSERT_TRUE(NameInput().isVisible());
    EXPECT_EQ(NameInput().GetTitleComponent()->GetText(), "Rename Playlist");
    EXPECT_EQ(NameInput().GetEntry()->GetCommittedText(), "A");
    // B belongs to another playlist, so the rename is refused and the list stays as it was.
    ConfirmName("B");
    EXPECT_TRUE(Message().isVisible());
    EXPECT_EQ(MessageText(), "This playlist already exists");
    EXPECT_THAT(PlaylistNames(), ElementsAre("A", "B", "C"));
    ChooseFromRowMenu(menu, 0, 1);
    ConfirmName("Z");
    EXPECT_FALSE(NameInput().isVisible());
    EXPECT_THAT(PlaylistNames(), ElementsAre("Z", "B", "C"));
    EXPECT_EQ(Row(menu, 0).GetText(), "Z");
}

TEST_F(PlaylistsMenuTest, DeletingTheOpenPlaylistAfterTheConfirmationShowsAllSounds)
{
    PlaylistsMenu& menu = BuildMenu();
    // Opens A, which makes it the only playlist whose deletion fires "OpenAllSoundsView".
    LeftClick(menu, 0);
    ChooseFromRowMenu(menu, 1, 3);
    EXPECT_EQ(MessageText(), "Are you sure you want to delete B ?");
    // Button 1 of the question cancels and button 0 confirms.
    Testing::Click(*Message().GetButton(1));
    EXPECT_THAT(PlaylistNames(), ElementsAre("A", "B", "C")) << "cancelled";
    ChooseFromRowMenu(menu, 1, 3);
    Testing::Click(*Message().GetButton(0));
    EXPECT_THAT(PlaylistNames(), ElementsAre("A", "C"));
    EXPECT_THAT(journal, IsEmpty()) << "B was not open";
    // A is still row 0 after B has gone, and it is the open playlist.
    ChooseFromRowMenu(menu, 0, 3);
    Testing::Click(*Message().GetButton(0));
    EXPECT_THAT(journal, ElementsAre("OpenAllSoundsView"));
}

TEST_F(PlaylistsMenuTest, ExportWritesTheChosenBundleOrSaysItFailed)
{
    PlaylistsMenu& menu = BuildMenu();
    Testing::FakeFileChooser chooser;
    menu.SetChooserPresenter(&chooser);
    const std::filesystem::path target = folder.Path() / "A.tsplaylist";
    // The fake answers with this path at once, so the export has finished when ChooseFromRowMenu
    // returns.
    chooser.answer = std::vector<std::string>{target.string()};
    ChooseFromRowMenu(menu, 0, 4);
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].mode, FileChooserRequest::Mode::save);
    EXPECT_EQ(chooser.requests[0].title, "Export Playlist A");
    EXPECT_EQ(chooser.requests[0].wildcard, "*.tsplaylist");
    EXPECT_TRUE(std::filesystem::exists(target));
    EXPECT_FALSE(Message().isVisible());

    // The folder "missing" is never created, so the bundle can't be written there and the export
    // fails.
    chooser.answer = std::vector<std::string>{(folder.Path() / "missing" / "B.tsplaylist").string()};
    ChooseFromRowMenu(menu, 1, 4);
    EXPECT_TRUE(Message().isVisible());
    EXPECT_EQ(MessageText(), "An error occurred while exporting the bank.");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
