/*
 * Drives the playlist view with made-up clicks, keys, drags and menu choices, then checks the rows
 * it shows and the state of the controller behind it. Each test builds the same playlist, backed
 * by real preset files, and calls the view's handlers directly, so no live drag session is needed.
 * Rows are 20 high, so a y of 55 is in row 2 and 85 in row 4, and the half of the row that is hit
 * decides the drop place. Controller settings such as fixed slots or locked names are made before
 * the view is built.
 */
#include "jucevelmaralib/src/PresetWidgets/PlaylistComponent.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/PresetDatabase/PlaylistFile.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistRowComponents.h"
#include "jucevelmaralib/src/PresetWidgets/testing/DropPresetTestSupport.h"
#include "jucevelmaralib/src/PresetWidgets/testing/PlaylistWidgetsTestSupport.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Adds only helpers and holds no state of its own; the controller, browser, log and builder used
// here come from the base fixture.
class PlaylistComponentTest : public Testing::PlaylistWidgetsTest {
protected:
    // "Gig": "Song 1" with Bass and Lead, "Song 2" with Pad; open; then the view over it, rows 20
    // high and 300 wide.
    PlaylistComponent& BuildView(const std::string& viewAttributes = {})
    {
        std::string error;
        // These checks are EXPECT rather than ASSERT because googletest's fatal assertions need a
        // function returning void, and this one returns the view.
        EXPECT_TRUE(playlists->CreatePlaylist("Gig", error, true, {Dragged("Bass"), Dragged("Lead")}))
            << error;
        EXPECT_TRUE(playlists->AddSong("Gig", "Song 2", error)) << error;
        // Added without a position once Song 2 exists, so Pad ends up in that song. Adding it
        // before the song would change the row order the tests count on.
        EXPECT_TRUE(playlists->AddPresets({Dragged("Pad")}, "Gig", kNoDropPosition));
        playlists->OpenPlaylist("Gig");
        // The attributes passed in are pasted inside the playlistcomponent tag, so they must be
        // written as XML attributes. The playlist is already open when the view is built, so its
        // rows are there from the start.
        EXPECT_TRUE(BuildElements(R"(
            <smartcomponent title="View Current Playlist Name" x="0" y="0" w="300" h="20"/>
            <zoomablecomponent title="View Zoomable" x="0" y="20" w="300" h="200" attached_comp="View">
              <playlistcomponent title="View" x="0" y="0" w="300" h="100" item-h="20" )" +
                                  viewAttributes + R"(/>
            </zoomablecomponent>)"))
            << builder->GetLastError();
        return Built<PlaylistComponent>("View");
    }
    // Writes a real file, because rows are checked against the disk: a preset whose file is gone
    // becomes unavailable. Calling it again with the same name writes the same path.
    DraggedPreset Dragged(const std::string& name)
    {
        const std::filesystem::path path = presetsRoot / "Synth" / "User" / "Bank" / name;
        std::filesystem::create_directories(path.parent_path());
        const PresetData data = Testing::UserPresetsFixture::MakePreset("Bank", name);
        EXPECT_TRUE(PresetData::WritePresetFile(path, data));
        return DraggedPreset(data, path.generic_string());
    }
    // The rows shown: a song's name, or two spaces and a preset's name.
    std::vector<std::string> Shown(PlaylistComponent& view)
    {
        std::vector<std::string> rows;
        // An item of neither row type is skipped, so a result shorter than expected can mean an
        // unknown kind of row. The two spaces keep a preset apart from a song of the same name.
        for (const auto& item : view.GetItems()) {
            if (auto* song = dynamic_cast<SongDetailComponent*>(item.get()))
                rows.push_back(song->GetSong().name);
            else if (auto* preset = dynamic_cast<PresetsDetailComponent*>(item.get()))
                rows.push_back("  " + preset->GetPreset().name);
        }
        return rows;
    }
    void ClickRow(PlaylistComponent& view, int row,
                  juce::ModifierKeys keys = juce::ModifierKeys::leftButtonModifier)
    {
        auto& item = *view.GetItems()[static_cast<std::size_t>(row)];
        // The two points are equal, which makes this a press and release without movement.
        view.ComponentClicked(&item, Testing::DragEvent(item, {5.0f, 5.0f}, {5.0f, 5.0f}, keys));
    }
    PresetsDetailComponent& PresetRow(PlaylistComponent& view, int row)
    {
        // The cast is to a reference, so asking for a song row throws std::bad_cast and fails the
        // test instead of returning null.
        return dynamic_cast<PresetsDetailComponent&>(*view.GetItems()[static_cast<std::size_t>(row)]);
    }
    // The menu texts of the row menu (or, for row -1, the playlist menu), choosing the item given.
    std::vector<std::string> MenuTexts(PlaylistComponent& view, int row, const std::string& choice = {})
    {
        // Filled by the presenter while the menu is being shown, so it must outlive the call
        // below.
        std::vector<std::string> texts;
        Testing::ScopedMenuPresenter presenter([&](juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
            // Zero is JUCE's result for a menu dismissed without a choice, so a text that matches
            // no item only lists the menu.
            int chosen = 0;
            for (juce::PopupMenu::MenuItemIterator it(menu); it.next();) {
                texts.push_back(it.getItem().text.toStdString());
                if (texts.back() == choice)
                    chosen = it.getItem().itemID;
            }
            return chosen;
        });
        if (row < 0)
            DeclarativeUI::Testing::CallSlot<void()>(view, "PlaylistMenuClicked");
        else
            view.ShowItemMenu(*view.GetItems()[static_cast<std::size_t>(row)]);
        return texts;
    }
    // The slot marks of the rows: '#' for a marked row, '.' for another.
    static std::string SlotMarks(const PlaylistComponent& view)
    {
        std::string marks;
        // Casts to a reference as well: a row that cannot carry a mark throws rather than passing
        // for an unmarked one.
        for (const auto& item : view.GetItems())
            marks += dynamic_cast<const PlaylistRowButton&>(*item).GetSlotMark() ? '#' : '.';
        return marks;
    }
    using SourceDetails = juce::DragAndDropTarget::SourceDetails;
};

// The pixels of the row that differ from its top left corner, in a column of a third of the width
// after the number column.
int InkInColumn(PresetsDetailComponent& row, int column)
{
    // Drawn at scale 1, so image pixels and the row's own coordinates agree.
    const juce::Image image = row.createComponentSnapshot(row.getLocalBounds(), false, 1.0f);
    // With a row 300 wide and a number column of 30, each column is 90 wide and they start at 30,
    // 120 and 210. The integer division can leave up to two pixels at the right edge uncounted.
    const int width = (row.getWidth() - row.GetNumberColumnWidth()) / 3;
    const int left = row.GetNumberColumnWidth() + column * width;
    // Relies on the corner pixel being plain background; a border or text there would make every
    // ordinary pixel count as ink.
    const juce::Colour background = image.getPixelAt(0, 0);
    int ink = 0;
    for (int x = left; x < left + width; ++x)
        for (int y = 0; y < image.getHeight(); ++y)
            ink += image.getPixelAt(x, y) != background ? 1 : 0;
    return ink;
}

TEST_F(PlaylistComponentTest, APresetRowShowsItsTypeAndWithShowInstrumentItsInstrument)
{
    const std::string synthName = InstrumentRegistry::GetDisplayNameOrEmpty(Testing::kUserPresetsSynth);
    // With an empty name, the comparison with the instrument text further down could pass without
    // any instrument shown.
    ASSERT_FALSE(synthName.empty());
    // The colours are set explicitly so that both text colours differ from the background and can
    // be counted as ink.
    PlaylistComponent& view = BuildView(
        R"(show-instrument="1" text-color="FFFFFFFF" text-color-grey="FF888888" bg-color="FF000000")");
    PresetsDetailComponent& bass = PresetRow(view, 1);
    EXPECT_EQ(bass.GetPreset().secondColumn, "Bass") << "the preset's type";
    EXPECT_EQ(bass.GetInstrumentText(), synthName);
    EXPECT_GT(InkInColumn(bass, 0), 0) << "the name";
    EXPECT_GT(InkInColumn(bass, 1), 0) << "the type";
    EXPECT_GT(InkInColumn(bass, 2), 0) << "the instrument";

    // Built from the same preset with the last argument false, so the empty text comes from that
    // switch and not from missing data.
    const PresetsDetailComponent withoutInstrument("Row", bass.GetPreset(), juce::Colours::grey, false);
    EXPECT_EQ(withoutInstrument.GetInstrumentText(), "");
}

TEST_F(PlaylistComponentTest, AClickOnAPresetWhoseFileIsGoneLoadsNothingAndTellsTheBrowser)
{
    PlaylistComponent& view = BuildView();
    std::filesystem::remove(playlists->GetRows().at(2).preset.filePath);
    // Opened again after the file is removed, so that the row's availability is worked out anew.
    // The row stays in the list.
    playlists->OpenPlaylist("Gig");
    ASSERT_FALSE(PresetRow(view, 2).GetPreset().available);
    ClickRow(view, 2);
    EXPECT_EQ(browser->unavailableClicks, 1);
    EXPECT_EQ(playlists->GetCurrentRow(), -1);
    EXPECT_TRUE(view.GetRowSelection().rows.empty());
    // The counterpart: a click on a present file loads it and leaves the count of unavailable
    // clicks at one.
    ClickRow(view, 1);
    EXPECT_EQ(browser->unavailableClicks, 1) << "an available preset loads";
    EXPECT_EQ(playlists->GetCurrentRow(), 1);
}

TEST_F(PlaylistComponentTest, APresetWhoseNameIsLockedCannotBeRenamed)
{
    playlists->lockedNames = {"Lead"};
    PlaylistComponent& view = BuildView();
    ClickRow(view, 2);
    EXPECT_THAT(MenuTexts(view, 2), ElementsAre("Copy", "Paste", "Delete", "Duplicate"));
    // Double-clicking is the other way to rename, so it must be blocked too. The message loop then
    // runs for 20 ms, giving a name input opened later the chance to appear before the check.
    view.ComponentDoubleClicked(view.GetItems()[2].get(),
                                Testing::DragEvent(*view.GetItems()[2], {5, 5}, {5, 5}));
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    EXPECT_FALSE(NameInput().isVisible());
    // Bass is not locked, and its menu differs only by the Rename entry.
    ClickRow(view, 1);
    EXPECT_THAT(MenuTexts(view, 1), ElementsAre("Rename", "Copy", "Paste", "Delete", "Duplicate"));
}

TEST_F(PlaylistComponentTest, TheControllersEntriesFollowThePlaylistMenusAndRunWhenChosen)
{
    std::vector<std::string> ran;
    playlists->extraItems = {{"Send To Stage", [&ran] { ran.push_back("Send To Stage"); }},
                             {"Print", [&ran] { ran.push_back("Print"); }, false}};
    PlaylistComponent& view = BuildView();
    std::vector<std::string> journal;
    // Records the signal of the last built-in entry, just before the added ones, to show that
    // choosing an added entry does not also fire it.
    DeclarativeUI::Testing::RecordSignal<void()>(view, "DeletePlaylist", journal);
    EXPECT_THAT(MenuTexts(view, -1, "Send To Stage"),
                ElementsAre("Rename Playlist", "Save Playlist As", "Export Playlist", "Delete Playlist",
                            "Send To Stage", "Print"));
    EXPECT_THAT(ran, ElementsAre("Send To Stage"));
    EXPECT_TRUE(journal.empty()) << "the controller's entry runs alone";
    EXPECT_THAT(playlists->menuPlaylists, ElementsAre("Gig"));
}

TEST_F(PlaylistComponentTest, WithFixedSlotsTheRowsTheDraggedPresetsWouldFillAreMarked)
{
    playlists->slotsPerSong = 3;
    PlaylistComponent& view = BuildView();  // rows: Song 1, Bass, Lead, Song 2, Pad
    Testing::PresetListComponent list;
    struct Case {
        const char* what;
        int presets;
        int y;
        const char* marks;
    };
    // At 20 per row, y 55 is the lower half of row 2, y 95 that of row 4 and y 75 that of row 3,
    // which is a song.
    const Case cases[] = {
        {"two presets on the second slot of song 1 fill it and the third", 2, 55, "..##."},
        {"three presets there do not fit", 3, 55, "....."},
        {"three presets on the first slot of song 2 mark the row there is", 3, 95, "....#"},
        {"on the lower half of a song row nothing", 1, 75, "....."},
    };
    // The cases share one view, so the second also shows that the marks left by the first are
    // removed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list.presets.assign(static_cast<std::size_t>(c.presets), Dragged("Keys"));
        // The hover asks the source only for a count, so this number has to match the presets
        // assigned.
        list.count = c.presets;
        view.itemDragMove({juce::var("ROW_PRESET_DRAG"), &list, {50, c.y}});
        EXPECT_EQ(SlotMarks(view), c.marks);
        EXPECT_FALSE(view.GetDraggingLine().isVisible()) << "slots show no line";
    }
    view.itemDragExit({juce::var("ROW_PRESET_DRAG"), &list, {50, 25}});
    EXPECT_EQ(SlotMarks(view), ".....");
}

TEST_F(PlaylistComponentTest, RowsShowTheOpenPlaylistsSongsAndPresets)
{
    PlaylistComponent& view = BuildView();
    EXPECT_THAT(Shown(view), ElementsAre("Song 1", "  Bass", "  Lead", "Song 2", "  Pad"));
    EXPECT_EQ(view.GetItems()[3]->getName(), "View_Item_3");
    // Row 3 starts at 3 times 20, and five rows of 20 give the height of 100 checked next.
    EXPECT_EQ(view.GetItems()[3]->getY(), 60);
    EXPECT_EQ(view.getHeight(), 100);
    EXPECT_EQ(Component("View Current Playlist Name").GetText(), "Gig");
}

TEST_F(PlaylistComponentTest, AClickLoadsAPresetAndTheArrowsStepOverTheSongs)
{
    PlaylistComponent& view = BuildView();
    ClickRow(view, 1);
    EXPECT_EQ(playlists->GetCurrentRow(), 1);
    EXPECT_EQ(view.GetRowSelection().rows, (std::set<int>{1}));
    EXPECT_TRUE(view.keyPressed(juce::KeyPress(juce::KeyPress::downKey)));
    EXPECT_EQ(playlists->GetCurrentRow(), 2);
    // From row 2 the next index is 3, the heading of Song 2, so the step goes on to 4.
    view.keyPressed(juce::KeyPress(juce::KeyPress::downKey));
    EXPECT_EQ(playlists->GetCurrentRow(), 4) << "the song row is passed";
    ClickRow(view, 3);
    EXPECT_EQ(playlists->GetCurrentRow(), 4) << "a song row loads nothing";
}

TEST_F(PlaylistComponentTest, AClickHeldLongWithoutMovingLoadsThePresetToo)
{
    PlaylistComponent& view = BuildView();
    auto& item = *view.GetItems()[1];
    const juce::MouseEvent held = Testing::HeldClickEvent(item);
    // JUCE also reports a press held long enough as dragged, even with no movement. The assertion
    // makes sure the event is such a press; otherwise the test would repeat a plain click.
    ASSERT_TRUE(held.mouseWasDraggedSinceMouseDown()) << "JUCE's long press";
    view.ComponentClicked(&item, held);
    EXPECT_EQ(playlists->GetCurrentRow(), 1);
}

TEST_F(PlaylistComponentTest, DeleteSelectedPresetsDeletesThePresetLoadedLast)
{
    PlaylistComponent& view = BuildView();
    ClickRow(view, 1);
    // Loads row 2, so the deletion must take Lead and not Bass, the row that was clicked.
    view.keyPressed(juce::KeyPress(juce::KeyPress::downKey));
    DeclarativeUI::Testing::CallSlot<void()>(view, "DeleteSelectedPresets");
    ASSERT_TRUE(Message().isVisible());
    EXPECT_EQ(MessageText(), "Are you sure you want to delete 1 Preset ?\n");
    // Button 0 confirms the deletion; the next test uses button 1 to cancel.
    Testing::Click(*Message().GetButton(0));
    EXPECT_THAT(Shown(view), ElementsAre("Song 1", "  Bass", "Song 2", "  Pad"));
}

TEST_F(PlaylistComponentTest, TheDeleteMessageCountsTheSelectionOnlyWithTheAnchorInIt)
{
    PlaylistComponent& view = BuildView();
    ClickRow(view, 1);
    ClickRow(view, 4,
             juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::shiftModifier));
    // The range from 1 to 4 leaves out row 3, a song, so three presets are counted and not four
    // rows.
    ASSERT_EQ(view.GetRowSelection().rows, (std::set<int>{1, 2, 4}));
    view.keyPressed(juce::KeyPress(juce::KeyPress::deleteKey));
    EXPECT_EQ(MessageText(), "Are you sure you want to delete 3 Presets ?\n");
    Testing::Click(*Message().GetButton(1));
    EXPECT_THAT(Shown(view), ElementsAre("Song 1", "  Bass", "  Lead", "Song 2", "  Pad")) << "cancelled";
}

TEST_F(PlaylistComponentTest, PresetsDroppedFromAListLandAfterTheRowUnderThem)
{
    PlaylistComponent& view = BuildView();
    Testing::PresetListComponent list;
    list.presets = {Dragged("Keys")};
    struct Case {
        const char* what;
        juce::Point<int> at;
        std::vector<std::string> shown;
    };
    // The cases run in order on one playlist. The first changes nothing, so the second still
    // starts from the original rows; a new case would start from the result of the one before.
    const Case cases[] = {
        {"beside the rows: no position", {400, 30}, {"Song 1", "  Bass", "  Lead", "Song 2", "  Pad"}},
        {"on the upper half of the first row: into its song",
         {50, 5},
         {"Song 1", "  Keys", "  Bass", "  Lead", "Song 2", "  Pad"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SourceDetails details{juce::var("ROW_PRESET_DRAG"), &list, c.at};
        ASSERT_TRUE(view.isInterestedInDragSource(details));
        // Hovering comes before the drop, as in a real drag, so the checks after it show that the
        // drop removes the line and the highlight.
        view.itemDragMove(details);
        view.itemDropped(details);
        EXPECT_EQ(Shown(view), c.shown);
        EXPECT_FALSE(view.GetDraggingLine().isVisible());
        EXPECT_EQ(view.GetHighlightedSong(), -1);
    }
    // A plain component offers no presets, so it is refused even with the right description. The
    // list after it is a proper source, refused for its description alone.
    juce::Component other;
    EXPECT_FALSE(view.isInterestedInDragSource({juce::var("ROW_PRESET_DRAG"), &other, {50, 5}}));
    EXPECT_FALSE(
        view.isInterestedInDragSource({juce::var(PlaylistComponent::kRowsDescription), &list, {50, 5}}))
        << "rows of another playlist view";
}

TEST_F(PlaylistComponentTest, PresetsHoveringASongHighlightItAndShowWhereTheyLand)
{
    PlaylistComponent& view = BuildView();
    // Left without presets, since outside fixed slots the hover depends only on the position.
    Testing::PresetListComponent list;
    // Row 4 spans 80 to 100, so y 85 is in its upper half and the drop goes after row 3. The line
    // belongs at the top of row 4, at 80, and is drawn one pixel higher.
    const SourceDetails details{juce::var("ROW_PRESET_DRAG"), &list, {50, 85}};
    view.itemDragMove(details);
    EXPECT_EQ(view.GetHighlightedSong(), 3);
    EXPECT_TRUE(view.GetItems()[3]->GetToggleState());
    EXPECT_TRUE(view.GetDraggingLine().isVisible());
    EXPECT_EQ(view.GetDraggingLine().getY(), 79) << "the upper half of the last row: above it";
    const SourceDetails low{juce::var("ROW_PRESET_DRAG"), &list, {50, 95}};
    view.itemDragMove(low);
    EXPECT_EQ(view.GetDraggingLine().getY(), 97) << "the bottom of the last row, kept inside the list";
    view.itemDragExit(details);
    EXPECT_EQ(view.GetHighlightedSong(), -1);
    EXPECT_FALSE(view.GetDraggingLine().isVisible());
}

TEST_F(PlaylistComponentTest, RowsDraggedWithinTheViewMoveAfterTheRowTheyAreDroppedOn)
{
    PlaylistComponent& view = BuildView();
    auto& lead = *view.GetItems()[2];
    // Nothing is selected beforehand, so the drag itself selects Lead. The move of 10 pixels
    // downwards is enough to count as a drag.
    view.MouseDragged(&lead, Testing::DragEvent(lead, {5.0f, 5.0f}, {5.0f, 15.0f}));
    EXPECT_EQ(view.GetDraggedPresetCount(), 1);
    EXPECT_THAT(view.GetFirstPresetPath(), HasSubstr("Lead"));
    // Naming the view as the source is what leads to a move of its own rows. Y 25 is the upper
    // half of row 1, so the drop goes after row 0, whose bottom edge is at 20.
    const SourceDetails details{juce::var(PlaylistComponent::kRowsDescription), &view, {50, 25}};
    ASSERT_TRUE(view.isInterestedInDragSource(details));
    view.itemDragMove(details);
    EXPECT_EQ(view.GetDraggingLine().getY(), 19) << "after the song row";
    view.itemDropped(details);
    EXPECT_THAT(Shown(view), ElementsAre("Song 1", "  Lead", "  Bass", "Song 2", "  Pad"));
}

TEST_F(PlaylistComponentTest, ThePlaylistMenuAsksThePlaylistsMenuOrSavesACopy)
{
    PlaylistComponent& view = BuildView();
    std::vector<std::string> journal;
    for (const char* name : {"RenamePlaylist", "ExportPlaylist", "DeletePlaylist"})
        DeclarativeUI::Testing::RecordSignal<void()>(view, name, journal);
    std::vector<std::string> texts;
    int choice = 0;
    // Reads choice by reference, so one presenter serves all the menus below. The texts are
    // cleared each time, leaving those of the latest menu.
    Testing::ScopedMenuPresenter presenter([&](juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
        texts.clear();
        for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
            texts.push_back(it.getItem().text.toStdString());
        return choice;
    });
    // The item IDs follow the order of the entries. The second entry is left for later, as it
    // opens a name input instead of sending a signal.
    for (const int item : {1, 3, 4}) {
        choice = item;
        DeclarativeUI::Testing::CallSlot<void()>(view, "PlaylistMenuClicked");
    }
    EXPECT_THAT(texts,
                ElementsAre("Rename Playlist", "Save Playlist As", "Export Playlist", "Delete Playlist"));
    EXPECT_THAT(journal, ElementsAre("RenamePlaylist", "ExportPlaylist", "DeletePlaylist"));
    choice = 2;
    DeclarativeUI::Testing::CallSlot<void()>(view, "PlaylistMenuClicked");
    EXPECT_EQ(NameInput().GetTitleComponent()->GetText(), "Save Playlist As");
    ConfirmName("Gig copy");
    EXPECT_THAT(PlaylistNames(), ElementsAre("Gig", "Gig copy"));
}

TEST_F(PlaylistComponentTest, ANewSongTakesTheFirstFreeNumberAndACopiedPresetPastesAfterTheClickedRow)
{
    PlaylistComponent& view = BuildView();
    DeclarativeUI::Testing::CallSlot<void()>(view, "CreateNewSong");
    EXPECT_EQ(NameInput().GetTitleComponent()->GetText(), "New Song");
    // Song 1 and Song 2 are taken, so the name offered is Song 3.
    EXPECT_EQ(NameInput().GetEntry()->GetCommittedText(), "Song 3");
    ConfirmName("Song 3");
    EXPECT_THAT(Shown(view), ElementsAre("Song 1", "  Bass", "  Lead", "Song 2", "  Pad", "Song 3"));

    ClickRow(view, 4);
    EXPECT_TRUE(view.keyPressed(juce::KeyPress('c', juce::ModifierKeys::commandModifier, 'c')));
    ASSERT_EQ(playlists->GetClipboard().size(), 1u);
    // Always answers with item 3, the paste entry of the row menu.
    Testing::ScopedMenuPresenter paste([](juce::PopupMenu&, const juce::PopupMenu::Options&) { return 3; });
    // The menu belongs to row 0 while row 4 is the one clicked, so Pad appearing under Song 1
    // shows that pasting follows the menu's row and not the selection.
    view.ShowItemMenu(*view.GetItems()[0]);
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    EXPECT_THAT(Shown(view), ElementsAre("Song 1", "  Pad", "  Bass", "  Lead", "Song 2", "  Pad", "Song 3"));
}

TEST_F(PlaylistComponentTest, AnUnreadablePlaylistFileShowsAnEmptyViewAndOneLogLine)
{
    PlaylistComponent& view = BuildView();
    // The stream is a temporary, destroyed at the end of this statement, so the broken text is on
    // disk before the playlist is opened again.
    std::ofstream(PlaylistFile::FilePath(presetsRoot, Testing::kUserPresetsSynth, "Gig"), std::ios::trunc)
        << "{ not json";
    // Counted after the view is built, so that lines logged during the setup do not matter.
    const std::size_t before = log.Lines().size();
    playlists->OpenPlaylist("Gig");
    EXPECT_TRUE(view.GetItems().empty());
    EXPECT_EQ(log.Lines().size(), before + 1);
    EXPECT_THAT(log.Lines().back(), HasSubstr("not valid"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
