/*
 * Exercises playlist editing on real files and a real database: adding, moving, pasting, deleting,
 * renaming, duplicating and importing. Most tests build the playlist "Gig" with MakeGig, make one
 * change and compare two views of the result. OpenLayout reads the controller's rows and checks
 * the files behind them, while DatabaseLayout reads the tables, so a change that reaches only one
 * side shows up. Both give the same form, a song as "A" and a preset as "A/Bass 1". Refused calls
 * are followed by a check that nothing changed.
 */
#include "jucevelmaralib/src/UserPresets/PlaylistController.h"

#include "jucevelmaralib/src/PresetDatabase/PlaylistFile.h"
#include "jucevelmaralib/src/PresetDatabase/testing/UserPresetsFixture.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

using Layout = std::vector<std::string>;

// Starts with a bank of three presets that are already scanned. The tests name them by their index
// in bank: 0 is Bass 1, 1 is Lead 1 and 2 is Pad 1.
struct PlaylistMovesTest : Testing::UserPresetsFixture {
    PlaylistMovesTest()
    {
        for (const char* name : {"Bass 1", "Lead 1", "Pad 1"})
            bank.push_back(WritePreset("My Bank", name).generic_string());
        EXPECT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));
    }

    // Builds what a drag from the bank would deliver, in the order of the given indices. The path
    // is the bank's own file, so adding the result has to copy it.
    std::vector<DraggedPreset> Dragged(std::initializer_list<int> presets)
    {
        std::vector<DraggedPreset> dragged;
        for (int preset : presets)
            dragged.emplace_back(MakePreset("My Bank", fs::path(bank[preset]).filename()), bank[preset]);
        return dragged;
    }

    // "Gig", open: rows 0 "A", 1 "A/Bass 1", 2 "A/Lead 1", 3 "B", 4 "B/Pad 1", each preset a copy in
    // a folder of its song.
    void MakeGig(const std::string& name = "Gig")
    {
        std::string error;
        ASSERT_TRUE(playlists.CreatePlaylist(name, error)) << error;
        ASSERT_TRUE(playlists.AddSong(name, "A", error)) << error;
        ASSERT_TRUE(playlists.AddSong(name, "B", error)) << error;
        // Opened before presets are added, because row numbers count only for the open playlist.
        playlists.OpenPlaylist(name);
        // Row 0 is the song A, so both presets go to its start in the order given.
        ASSERT_TRUE(playlists.AddPresets(Dragged({0, 1}), name, 0));
        // Row -2 does not exist, which means the end of the last song, here B.
        ASSERT_TRUE(playlists.AddPresets(Dragged({2}), name, -2));
        ASSERT_EQ(OpenLayout(), (Layout{"A", "A/Bass 1", "A/Lead 1", "B", "B/Pad 1"}));
    }

    // The open playlist's rows; each preset row's file is checked to lie in a uuid folder of its song.
    Layout OpenLayout()
    {
        Layout layout;
        std::string song;
        for (const PlaylistRow& row : playlists.GetRows()) {
            if (row.isSong) {
                // Adds the song's row and remembers its name for the preset rows that follow.
                layout.push_back(song = row.song.name);
                continue;
            }
            layout.push_back(song + "/" + row.preset.name);
            const fs::path expected = SynthFolder() / "Playlists" / playlists.GetCurrentPlaylist() / song /
                                      row.preset.uuid / row.preset.name;
            // The path has to hold the song the row stands under, so a preset that changed songs
            // without its folder fails here.
            EXPECT_EQ(row.preset.filePath, expected.generic_string());
            EXPECT_TRUE(fs::exists(expected)) << expected;
        }
        return layout;
    }

    // The playlist's songs and presets as the database orders them, each preset's row at its file.
    Layout DatabaseLayout(const std::string& playlist)
    {
        Layout layout;
        const std::vector<std::string> songs = Rows(Sql("SELECT s.name FROM Playlist_Songs s INNER JOIN "
                                                        "Playlists_V2 p ON p.key_id = s.playlist_key WHERE "
                                                        "p.name = ? ORDER BY s.idx",
                                                        {playlist}));
        for (const std::string& song : songs) {
            layout.push_back(song);
            const std::vector<std::string> presets = Rows(Sql(
                "SELECT pi.name, pi.file_path FROM Playlist_Presets pp INNER JOIN Playlist_Songs s ON "
                "s.key_id = pp.song_key INNER JOIN Playlists_V2 p ON p.key_id = pp.playlist_key INNER JOIN "
                "Preset_Id pi ON pi.key_id = pp.preset_key WHERE p.name = ? AND s.name = ? ORDER BY pp.idx",
                {playlist, song}));
            // The query result is flat, two texts for each preset: the name at i and the file path
            // at i + 1.
            for (std::size_t i = 0; i + 1 < presets.size(); i += 2) {
                layout.push_back(song + "/" + presets[i]);
                EXPECT_TRUE(presets[i + 1].find("/Playlists/" + playlist + "/" + song + "/") !=
                            std::string::npos)
                    << presets[i + 1];
            }
        }
        return layout;
    }

    // Returns a copy, which keeps the old uuid and path after the controller has reloaded its
    // rows. A row that does not exist throws.
    PlaylistPresetEntry Entry(int row) const
    {
        return playlists.GetRows().at(static_cast<std::size_t>(row)).preset;
    }

    std::vector<std::string> bank;
    // The callback does nothing with the functions it is handed, so no test may rely on one of
    // them being run.
    PlaylistController playlists{controller, Testing::kUserPresetsSynth, [](std::function<void()>) {}};
};

// Covers the insertion point inside a song, the copying itself and two refusals.
TEST_F(PlaylistMovesTest, DroppedPresetsAreCopiedWhereTheyLand)
{
    MakeGig();
    EXPECT_EQ(DatabaseLayout("Gig"), (Layout{"A", "A/Bass 1", "A/Lead 1", "B", "B/Pad 1"}));
    // Row 1 is A/Bass 1 at index 0, so Pad 1 goes to position 1 and pushes Lead 1 down.
    ASSERT_TRUE(playlists.AddPresets(Dragged({2}), "Gig", 1));
    EXPECT_EQ(OpenLayout(), (Layout{"A", "A/Bass 1", "A/Pad 1", "A/Lead 1", "B", "B/Pad 1"}));
    // Rows 2 and 5 both come from the same bank file, yet each copy has its own uuid and thus its
    // own folder.
    EXPECT_NE(Entry(2).uuid, Entry(5).uuid);
    EXPECT_EQ(DatabaseLayout("Gig"), OpenLayout());
    EXPECT_TRUE(fs::exists(bank[2])) << "the dragged file stays";

    // The source file does not exist, so no copy succeeds and the playlist must stay as it was.
    EXPECT_FALSE(
        playlists.AddPresets({DraggedPreset(PresetData(), (root / "gone").generic_string())}, "Gig", -2));
    EXPECT_FALSE(playlists.AddPresets(Dragged({0}), "Nope", -2));
    EXPECT_EQ(OpenLayout(), (Layout{"A", "A/Bass 1", "A/Pad 1", "A/Lead 1", "B", "B/Pad 1"}));
}

// Each case gives the rows to move, the row to drop them after and the expected layout. OpenLayout
// also proves that a preset which changed songs now lies in the new song's folder.
TEST_F(PlaylistMovesTest, MovedPresetsLandAfterTheRowAndTakeTheirFoldersAlong)
{
    struct Case {
        const char* what;
        std::vector<int> moved;
        int afterRow;
        Layout expected;
    } cases[] = {
        {"down in its song", {1}, 2, {"A", "A/Lead 1", "A/Bass 1", "B", "B/Pad 1"}},
        {"to the start of another song", {1}, 3, {"A", "A/Lead 1", "B", "B/Bass 1", "B/Pad 1"}},
        {"to the end", {1}, 4, {"A", "A/Lead 1", "B", "B/Pad 1", "B/Bass 1"}},
        {"never before the first song", {4}, -1, {"A", "A/Pad 1", "A/Bass 1", "A/Lead 1", "B"}},
        {"after a moved row: the nearest row that stays",
         {2, 4},
         4,
         {"A", "A/Bass 1", "B", "B/Lead 1", "B/Pad 1"}},
        {"a row past the end: the end", {1}, 40, {"A", "A/Lead 1", "B", "B/Pad 1", "B/Bass 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case and deleted at its end, so the row numbers of the table hold
        // every time.
        MakeGig();
        std::vector<PlaylistPresetEntry> entries;
        // All entries are taken before the move, as row numbers shift with it.
        for (int row : c.moved)
            entries.push_back(Entry(row));
        // For the case of rows 2 and 4 after row 4, the anchor steps back to row 3, the song B.
        // Lead 1 and Pad 1 then follow B in their old order.
        ASSERT_TRUE(playlists.MovePresets("Gig", entries, c.afterRow));
        EXPECT_EQ(OpenLayout(), c.expected);
        EXPECT_EQ(DatabaseLayout("Gig"), c.expected);
        ASSERT_TRUE(playlists.DeletePlaylist("Gig"));
    }
}

// Songs are moved by index: A is 0 and B is 1. The preset rows and their folders have to stay with
// their song.
TEST_F(PlaylistMovesTest, MovedSongsKeepTheirPresets)
{
    struct Case {
        const char* what;
        int moved;
        int targetSong;
        Layout expected;
    } cases[] = {
        {"to the start", 1, -1, {"B", "B/Pad 1", "A", "A/Bass 1", "A/Lead 1"}},
        {"after the last", 0, 1, {"B", "B/Pad 1", "A", "A/Bass 1", "A/Lead 1"}},
        {"after itself: after the song before it", 1, 1, {"A", "A/Bass 1", "A/Lead 1", "B", "B/Pad 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeGig();
        // In the last case the target is the moved song itself, so it steps back from 1 to 0. B
        // then goes after A, and the layout is unchanged.
        ASSERT_TRUE(playlists.MoveSongs("Gig", {playlists.GetSongs().at(static_cast<std::size_t>(c.moved))},
                                        c.targetSong));
        EXPECT_EQ(OpenLayout(), c.expected);
        EXPECT_EQ(DatabaseLayout("Gig"), c.expected);
        ASSERT_TRUE(playlists.DeletePlaylist("Gig"));
    }
}

TEST_F(PlaylistMovesTest, MovesOfAnotherPlaylistThanTheOpenOneAreRefused)
{
    MakeGig();
    MakeGig("Show");
    // MakeGig has just opened "Show", so this entry belongs to it and not to "Gig".
    const PlaylistPresetEntry bass = Entry(1);
    playlists.OpenPlaylist("Gig");
    // Entry and playlist fit together, but "Gig" is the open one; the row numbers would be those
    // of the wrong playlist.
    EXPECT_FALSE(playlists.MovePresets("Show", {bass}, 4));
    EXPECT_FALSE(playlists.MoveSongs("Show", {playlists.GetSongs().at(0)}, 1));
    EXPECT_EQ(DatabaseLayout("Show"), (Layout{"A", "A/Bass 1", "A/Lead 1", "B", "B/Pad 1"}));
}

// Pasting makes new copies after a row of the open playlist, or at the end when another playlist
// is named.
TEST_F(PlaylistMovesTest, PastedRowsAreCopiesAfterTheRowOrAtTheEndOfAnotherPlaylist)
{
    MakeGig();
    EXPECT_FALSE(playlists.PasteClipboard(2, "")) << "an empty clipboard";
    // Row 0 is the song A; only the presets of rows 1 and 4 turn up when pasted.
    playlists.CopySelectionToClipboard({0, 1, 4});
    ASSERT_TRUE(playlists.PasteClipboard(2, ""));
    const Layout pasted{"A", "A/Bass 1", "A/Lead 1", "A/Bass 1", "A/Pad 1", "B", "B/Pad 1"};
    EXPECT_EQ(OpenLayout(), pasted);
    EXPECT_EQ(DatabaseLayout("Gig"), pasted);
    // The original and its pasted copy share the name Bass 1 but not the uuid.
    EXPECT_NE(Entry(1).uuid, Entry(3).uuid);

    std::string error;
    ASSERT_TRUE(playlists.CreatePlaylist("Empty", error)) << error;
    ASSERT_TRUE(playlists.PasteClipboard(2, "Empty")) << "a row of another playlist is its end";
    // The new playlist has no song yet, so the presets go into one made for them, with the first
    // free number.
    EXPECT_EQ(DatabaseLayout("Empty"), (Layout{"Song 1", "Song 1/Bass 1", "Song 1/Pad 1"}));
    EXPECT_EQ(DatabaseLayout("Gig"), pasted);
}

TEST_F(PlaylistMovesTest, DeletedPresetsLeaveWithTheirFoldersAndRows)
{
    MakeGig();
    // The paths are noted now, since both entries are gone from the rows after the deletion.
    const fs::path lead = Entry(2).filePath, pad = Entry(4).filePath;
    EXPECT_FALSE(playlists.DeletePresets({0, 3})) << "song rows only";
    // Row 0 is a song and row 9 does not exist. Both are passed over, and only rows 2 and 4 are
    // deleted.
    ASSERT_TRUE(playlists.DeletePresets({0, 2, 4, 9}));
    // B stays as an empty song after its only preset has gone.
    EXPECT_EQ(OpenLayout(), (Layout{"A", "A/Bass 1", "B"}));
    EXPECT_EQ(DatabaseLayout("Gig"), (Layout{"A", "A/Bass 1", "B"}));
    EXPECT_FALSE(fs::exists(lead.parent_path()));
    EXPECT_FALSE(fs::exists(pad.parent_path()));
    // The presets themselves must have left the database, not just their places in the playlist.
    EXPECT_EQ(Rows(Sql("SELECT COUNT(*) FROM Preset_Id WHERE file_path IN (?, ?)",
                       {lead.generic_string(), pad.generic_string()})),
              std::vector<std::string>{"0"});
    EXPECT_TRUE(fs::exists(bank[1]) && fs::exists(bank[2])) << "the bank's presets stay";
}

// The order is stored twice, as idx in each playlist file and as idx in the table, and both are
// checked.
TEST_F(PlaylistMovesTest, MovingAPlaylistRenumbersTheFilesAndRows)
{
    for (const char* name : {"One", "Two", "Three"}) {
        std::string error;
        ASSERT_TRUE(playlists.CreatePlaylist(name, error)) << error;
    }
    // Taking out One leaves Two, Three, and One then goes in at index 2.
    ASSERT_TRUE(playlists.MovePlaylist(0, 2));
    std::vector<std::string> names;
    for (const PlaylistListEntry& entry : playlists.GetPlaylists())
        names.push_back(entry.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Two", "Three", "One"}));
    EXPECT_EQ(Rows("SELECT name, idx FROM Playlists_V2 ORDER BY idx"),
              (std::vector<std::string>{"Two", "0", "Three", "1", "One", "2"}));
    // Opens the playlist file afresh, so the number comes from the saved file and not from the
    // controller.
    EXPECT_EQ(PlaylistFile("One", Testing::kUserPresetsSynth, controller, true, false).GetRecord().idx, 2);
    // Three playlists have the rows 0 to 2, so 3 is past the end, and -1 is no playlist to move.
    EXPECT_FALSE(playlists.MovePlaylist(0, 3));
    EXPECT_FALSE(playlists.MovePlaylist(-1, 0));
}

// `after` is a row of the list as it stands before the move, with -1 for the front.
TEST_F(PlaylistMovesTest, APlaylistMovesAfterTheRowItIsDroppedOn)
{
    struct Case {
        int from;
        int after;
        std::vector<std::string> order;
    };
    // For 2 after 0, the target lies above the moved entry, so Three goes in at index 1. For 1
    // after 1 the entry returns to its place.
    const Case cases[] = {
        {2, -1, {"Three", "One", "Two"}},
        {2, 0, {"One", "Three", "Two"}},
        {0, 1, {"Two", "One", "Three"}},
        {1, 1, {"One", "Two", "Three"}},
    };
    for (const char* name : {"One", "Two", "Three"}) {
        std::string error;
        ASSERT_TRUE(playlists.CreatePlaylist(name, error)) << error;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " after " + std::to_string(c.after));
        const std::string moved = playlists.GetPlaylist(c.from).name;
        ASSERT_TRUE(playlists.MovePlaylist(c.from, c.after));
        std::vector<std::string> names;
        for (const PlaylistListEntry& entry : playlists.GetPlaylists())
            names.push_back(entry.name);
        EXPECT_EQ(names, c.order);
        // Back to One, Two, Three for the next case.
        const int now = static_cast<int>(std::find(names.begin(), names.end(), moved) - names.begin());
        // Undoes the move under the same "after this row" rule. Three moved to 0 goes after row 2
        // and is last again; One moved to 1 goes after row -1 and is first again.
        ASSERT_TRUE(playlists.MovePlaylist(now, now < c.from ? c.from : c.from - 1));
    }
    EXPECT_FALSE(playlists.MovePlaylist(0, -2)) << "no position";
}

// One call that must fail, with the exact message it has to leave in its string.
struct Refusal {
    const char* what;
    std::function<bool(std::string&)> call;
    std::string error;
};

void ExpectRefusals(const std::vector<Refusal>& refusals)
{
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        // A fresh string for each call, so no message of an earlier refusal can pass for this one.
        std::string error;
        EXPECT_FALSE(refusal.call(error));
        EXPECT_EQ(error, refusal.error);
    }
}

// A preset's name shows up in its file name, inside the file, in the rows and in the database; all
// of them have to follow.
TEST_F(PlaylistMovesTest, ARenamedPresetTakesItsFileStoredNameAndRowAlong)
{
    MakeGig();
    // Holds the path from before the rename, which must no longer exist afterwards.
    const PlaylistPresetEntry bass = Entry(1);
    std::string error;
    ASSERT_TRUE(playlists.RenamePreset("Gig", "Bass 1", bass.uuid, "Sub 1", error)) << error;
    EXPECT_EQ(OpenLayout(), (Layout{"A", "A/Sub 1", "A/Lead 1", "B", "B/Pad 1"}));
    EXPECT_EQ(DatabaseLayout("Gig"), OpenLayout());
    EXPECT_FALSE(fs::exists(bass.filePath));
    PresetDataId stored;
    // Reads the name stored in the preset file itself, which renaming the file alone would leave
    // at "Bass 1".
    ASSERT_TRUE(PresetData::ReadPresetId(Entry(1).filePath, stored, 0));
    EXPECT_EQ(stored.name, "Sub 1");
    // The uuid names the folder, so it has to survive the rename.
    EXPECT_EQ(Entry(1).uuid, bass.uuid);

    // Name and uuid must both fit the preset: the old name with the right uuid fails just like the
    // new name with a wrong uuid.
    ExpectRefusals({
        {"another playlist",
         [&](std::string& e) { return playlists.RenamePreset("Nope", "Sub 1", bass.uuid, "X", e); },
         "This playlist does not exist"},
        {"the old name",
         [&](std::string& e) { return playlists.RenamePreset("Gig", "Bass 1", bass.uuid, "X", e); },
         "This preset does not exist"},
        {"an unknown uuid",
         [&](std::string& e) { return playlists.RenamePreset("Gig", "Sub 1", "u9", "X", e); },
         "This preset does not exist"},
        {"a path",
         [&](std::string& e) { return playlists.RenamePreset("Gig", "Sub 1", bass.uuid, "x/y", e); },
         PresetBrowserModel::ValidateName("Preset", 6)},
    });
    EXPECT_EQ(OpenLayout(), (Layout{"A", "A/Sub 1", "A/Lead 1", "B", "B/Pad 1"}));
}

// The song's name is part of every path below it, so its folder and the paths of its presets
// change together.
TEST_F(PlaylistMovesTest, ARenamedSongMovesItsFolderAndPresetPaths)
{
    MakeGig();
    std::string error;
    ASSERT_TRUE(playlists.RenameSong("Gig", "A", "Intro", error)) << error;
    EXPECT_EQ(OpenLayout(), (Layout{"Intro", "Intro/Bass 1", "Intro/Lead 1", "B", "B/Pad 1"}));
    EXPECT_EQ(DatabaseLayout("Gig"), OpenLayout());
    EXPECT_FALSE(fs::exists(SynthFolder() / "Playlists/Gig/A"));
    // A rescan that met outdated paths would lose rows or add some; the layout has to be the same
    // as before.
    ASSERT_TRUE(playlists.ProcessPresetsFromImport());
    EXPECT_EQ(DatabaseLayout("Gig"), OpenLayout()) << "a rescan finds the same rows";

    ExpectRefusals({
        {"a taken name", [&](std::string& e) { return playlists.RenameSong("Gig", "Intro", "B", e); },
         "This song already exists"},
        {"an unknown song", [&](std::string& e) { return playlists.RenameSong("Gig", "A", "C", e); },
         "This song does not exist"},
        {"a path", [&](std::string& e) { return playlists.RenameSong("Gig", "B", "x/y", e); },
         PresetBrowserModel::ValidateName("Song", 6)},
        {"another playlist", [&](std::string& e) { return playlists.RenameSong("Nope", "B", "C", e); },
         "This playlist does not exist"},
    });
}

// A duplicate must share nothing with its source, so that either can be deleted without harm to
// the other.
TEST_F(PlaylistMovesTest, ADuplicateHasItsOwnFoldersUuidsAndRows)
{
    MakeGig();
    std::string error;
    ASSERT_TRUE(playlists.DuplicatePlaylist("Gig", "Gig Copy", error)) << error;
    const Layout gig{"A", "A/Bass 1", "A/Lead 1", "B", "B/Pad 1"};
    EXPECT_EQ(DatabaseLayout("Gig Copy"), gig);
    EXPECT_EQ(DatabaseLayout("Gig"), gig);
    // The playlist file carries the name of its playlist, so the copy's folder must hold the new
    // file name and not the old one.
    EXPECT_TRUE(fs::exists(SynthFolder() / "Playlists/Gig Copy/Gig Copy.json"));
    EXPECT_FALSE(fs::exists(SynthFolder() / "Playlists/Gig Copy/Gig.json"));
    EXPECT_EQ(Rows("SELECT name, idx FROM Playlists_V2 ORDER BY idx"),
              (std::vector<std::string>{"Gig", "0", "Gig Copy", "1"}));
    const std::vector<std::string> uuids = Rows("SELECT uuid FROM Playlist_Presets");
    // Two playlists with three presets each; a set of 6 means that no uuid occurs twice.
    EXPECT_EQ(std::set<std::string>(uuids.begin(), uuids.end()).size(), 6u) << "fresh uuids";

    playlists.OpenPlaylist("Gig Copy");
    EXPECT_EQ(OpenLayout(), gig);
    // Deleting the source proves that no row or path of the copy points into the source's folder.
    ASSERT_TRUE(playlists.DeletePlaylist("Gig"));
    EXPECT_EQ(OpenLayout(), gig) << "the copy keeps its files";

    ExpectRefusals({
        {"a taken name",
         [&](std::string& e) { return playlists.DuplicatePlaylist("Gig Copy", "Gig Copy", e); },
         "This playlist already exists"},
        {"an unknown source", [&](std::string& e) { return playlists.DuplicatePlaylist("Gig", "Other", e); },
         "This playlist does not exist"},
        {"a path", [&](std::string& e) { return playlists.DuplicatePlaylist("Gig Copy", "x\\y", e); },
         PresetBrowserModel::ValidateName("Playlist", 6)},
    });
}

// Ends the owners of a playlist controller while its import may still be running, and expects the
// import to be complete afterwards.
TEST_F(PlaylistMovesTest, TheBrowserControllerEndsItsPlaylistControllerBeforeItsModel)
{
    MakeGig();
    const fs::path bundle = folder.Path() / "Gig.tsplaylist";
    ASSERT_TRUE(playlists.ExportPlaylist("Gig", bundle));
    // Has a database of its own but the same root folder, so what it imports appears next to "Gig"
    // on disk.
    auto browser =
        std::make_unique<PresetBrowserController>(OpenPresetDatabase(folder.Path() / "second"), root);
    browser->SetCurrentInstrument(Testing::kUserPresetsSynth);
    auto held = std::make_shared<PlaylistController>(*browser, Testing::kUserPresetsSynth,
                                                     [](std::function<void()>) {});
    browser->SetPlaylistController(held);
    EXPECT_EQ(browser->GetPlaylistController(), held.get());
    ASSERT_TRUE(held->StartImport(bundle.generic_string()));
    // Gives up the test's share, so that the browser controller holds the last one it knows of.
    held.reset();
    browser.reset();  // the import still runs over the model
    // "Gig" is already taken in the shared folder, so the import goes by the name "Gig (1)".
    EXPECT_TRUE(fs::exists(SynthFolder() / "Playlists/Gig (1)/Gig (1).json"));
}

TEST_F(PlaylistMovesTest, ADuplicateThatCannotBeCopiedLeavesNothing)
{
    std::string error;
    ASSERT_TRUE(playlists.CreatePlaylist("Gig", error)) << error;
    // Removes the folder behind the controller's back. The database still lists the playlist, so
    // the call gets past the check for an unknown source and fails while copying.
    fs::remove_all(SynthFolder() / "Playlists/Gig");
    EXPECT_FALSE(playlists.DuplicatePlaylist("Gig", "Gig Copy", error));
    EXPECT_EQ(error, "The playlist could not be duplicated");
    // Neither a folder nor a database row of the failed copy may remain.
    EXPECT_FALSE(fs::exists(SynthFolder() / "Playlists/Gig Copy"));
    EXPECT_EQ(Rows("SELECT name FROM Playlists_V2"), std::vector<std::string>{"Gig"});
}

TEST_F(PlaylistMovesTest, ASongNamedLikeAPathReceivesNoFile)
{
    MakeGig();
    {
        // Writes the song straight into the playlist file, past the controller. The block ends
        // this object before the playlist is opened again.
        PlaylistFile file("Gig", Testing::kUserPresetsSynth, controller, true, false);
        file.AddSong("../Out", -1);
        ASSERT_TRUE(file.Save(true));
    }
    playlists.OpenPlaylist("Gig");
    ASSERT_EQ(playlists.GetRows().at(5).song.name, "../Out");
    // Where "Playlists/Gig/../Out" leads, which is outside the playlist's own folder.
    const fs::path outside = SynthFolder() / "Playlists/Out";
    // The song's name cannot be a folder name, so CopyPresetsIntoSong refuses before it copies a
    // file.
    EXPECT_FALSE(playlists.AddPresets(Dragged({0}), "Gig", 5));
    // The move succeeds in the list only: ApplyRows puts the preset under "../Out" but leaves its
    // folder in A.
    EXPECT_TRUE(playlists.MovePresets("Gig", {Entry(1)}, 5));
    // is_empty throws when the path is missing, so this also requires the folder to exist.
    EXPECT_TRUE(fs::is_empty(outside));
    const PlaylistPresetEntry moved = playlists.GetRows().back().preset;
    EXPECT_EQ(moved.name, "Bass 1");
    EXPECT_NE(moved.filePath.find("/Playlists/Gig/A/"), std::string::npos) << "its folder stays";
    EXPECT_TRUE(fs::exists(moved.filePath));
}

// Stands in for the menu and notes the argument of each rebuild, in order; the other calls are
// ignored.
struct RecordingMenu : IPlaylistsMenu {
    void RebuildItems(bool recreate) override { rebuilds.push_back(recreate); }
    void SetSelectedIndex(int) override {}
    void OpenPlaylistsView() override {}
    std::vector<bool> rebuilds;
};

TEST_F(PlaylistMovesTest, ANewPlaylistTakesTheDroppedPresetsAndOpensWhenAsked)
{
    RecordingMenu menu;
    playlists.SetPlaylistsMenu(&menu);
    std::string error;
    ASSERT_TRUE(playlists.CreatePlaylist("Set", error, false, {}));
    // A playlist that is created but not opened causes a single rebuild, with true.
    EXPECT_EQ(menu.rebuilds, std::vector<bool>{true});
    EXPECT_EQ(playlists.GetCurrentPlaylistTitle(), "");

    // The presets are dragged in the order 2, 0, so Pad 1 has to come before Bass 1 in the new
    // song.
    ASSERT_TRUE(playlists.CreatePlaylist("Gig", error, true, Dragged({2, 0}))) << error;
    EXPECT_EQ(playlists.GetCurrentPlaylistTitle(), "Gig");
    EXPECT_EQ(menu.rebuilds.back(), false) << "the menu's rows are refreshed once it is open";
    EXPECT_EQ(OpenLayout(), (Layout{"Song 1", "Song 1/Pad 1", "Song 1/Bass 1"}));
    EXPECT_EQ(DatabaseLayout("Gig"), OpenLayout());
    // A refused name must neither add the dragged preset to the existing playlist nor change what
    // is open.
    EXPECT_FALSE(playlists.CreatePlaylist("Gig", error, true, Dragged({1})));
    EXPECT_EQ(error, "This playlist already exists");
    EXPECT_EQ(OpenLayout(), (Layout{"Song 1", "Song 1/Pad 1", "Song 1/Bass 1"}));
    // The menu is a local and ends before the fixture's controller, which must not keep a pointer
    // to it.
    playlists.SetPlaylistsMenu(nullptr);
}

// Songs and presets of any playlist can be asked for while another one stays open.
TEST_F(PlaylistMovesTest, TheSongsOfAPlaylistAreReadWithoutOpeningIt)
{
    MakeGig();
    std::string error;
    ASSERT_TRUE(playlists.CreatePlaylist("Other", error, true, {}));
    std::vector<PlaylistSong> songs;
    // "Gig" was created first and is entry 0, while the empty "Other" is open.
    playlists.GetSongs(playlists.GetPlaylist(0), songs);
    ASSERT_EQ(songs.size(), 2u);
    EXPECT_EQ(songs[1].name, "B");
    ASSERT_EQ(songs[0].presets.size(), 2u);
    EXPECT_EQ(songs[0].presets[1].name, "Lead 1");
    EXPECT_TRUE(songs[0].presets[1].available);
    EXPECT_EQ(playlists.GetCurrentPlaylistTitle(), "Other");

    // The list still holds the songs of "Gig" here, so an empty result also proves that old
    // content is cleared.
    playlists.GetSongs({"Nope", -1}, songs);
    EXPECT_TRUE(songs.empty());
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Playlists_V2 WHERE name = 'Nope'"), std::vector<std::string>{"0"})
        << "asking registers no playlist";
}

TEST_F(PlaylistMovesTest, AnImportTellsThePlaylistsNameBeforeItsPresetsAreScanned)
{
    // Overrides the hook in order to look at the database at the very moment the import reports
    // the name.
    struct Told : PlaylistController {
        using PlaylistController::PlaylistController;
        void OnPlaylistImported(const std::string& name) override
        {
            std::vector<std::string> count;
            // Counts the presets registered for the playlist so far; the hook has to come before
            // the scan that adds them.
            mModel.GetDatabase().Query(
                Sql("SELECT COUNT(*) FROM Playlist_Presets pp INNER JOIN Playlists_V2 p ON "
                    "p.key_id = pp.playlist_key WHERE p.name = ?",
                    {name}),
                &count);
            told.push_back(name + " with " + count.at(0));
        }
        std::vector<std::string> told;
    } importing{controller, Testing::kUserPresetsSynth, [](std::function<void()>) {}};
    MakeGig();
    const fs::path bundle = folder.Path() / "Gig.tsplaylist";
    ASSERT_TRUE(playlists.ExportPlaylist("Gig", bundle));
    // Called directly instead of through StartImport, so the results can be checked as soon as it
    // returns.
    ASSERT_TRUE(importing.ImportInNewThread(bundle.generic_string()));
    // One report, made while the table held no preset of the playlist. The layout checked next
    // shows that they were all there at the end.
    EXPECT_EQ(importing.told, std::vector<std::string>{"Gig (1) with 0"});
    EXPECT_EQ(DatabaseLayout("Gig (1)"), (Layout{"A", "A/Bass 1", "A/Lead 1", "B", "B/Pad 1"}));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
