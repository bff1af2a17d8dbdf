/*
 * Runs a real PlaylistController on the fixture's preset files, database and log, and checks its
 * answers together with what it leaves on disk and in the tables. The tests of rows and views
 * start from a playlist written straight through PlaylistFile, while those of edits make theirs
 * through the controller. Songs and presets share one row list, so the row numbers in the
 * expectations count song rows too. The preset loader is a stub that records file names, which
 * lets a test tell a row that was selected from one that was also loaded.
 */
#include "jucevelmaralib/src/UserPresets/PlaylistController.h"

#include "jucevelmaralib/src/PresetDatabase/PlaylistFile.h"
#include "jucevelmaralib/src/PresetDatabase/testing/UserPresetsFixture.h"

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

// Keeps the last row of each call, with -1 for a call that has not come, and counts the rebuilds.
struct CountingView : IPlaylistController::IView {
    void Rebuild() override { ++rebuilds; }
    void SetCurrentRow(int row) override { currentRow = row; }
    void ShowRow(int row) override { shownRow = row; }
    void SetSelectedRow(int) override {}
    int rebuilds = 0;
    int currentRow = -1;
    int shownRow = -1;
};

struct PlaylistControllerTest : Testing::UserPresetsFixture {
    // "Live": song A with Bass 1 and Lead 1, song B empty, song C with Pad 1.
    void MakeLive()
    {
        // The rows that result are 0 song A, 1 Bass 1, 2 Lead 1, 3 song B, 4 song C and 5 Pad 1.
        // The tests that call MakeLive rely on this numbering.
        const std::string bass = AddPreset("My Bank", "Bass 1");
        const std::string lead = AddPreset("My Bank", "Lead 1");
        const std::string pad = AddPreset("My Bank", "Pad 1");
        PlaylistFile file("Live", Testing::kUserPresetsSynth, controller, true, false);
        for (const char* song : {"A", "B", "C"})
            file.AddSong(song, -1);
        file.AddPresetsToSong("A", {{"u1", bass}, {"u2", lead}});
        file.AddPresetsToSong("C", {{"u3", pad}});
        ASSERT_TRUE(file.Save(true));
        // The playlist was written without the controller, so its list is refreshed before the
        // playlist is opened by name.
        playlists.Refresh();
        playlists.OpenPlaylist("Live");
        ASSERT_EQ(playlists.GetRows().size(), 6u);
    }

    // Declared before the controller because the loader writes into it: members are destroyed in
    // reverse order, so the vector outlives the loader that refers to it.
    std::vector<std::string> loaded;
    // The poster drops what it is given, so posted calls do not run in these tests.
    PlaylistController playlists{controller, Testing::kUserPresetsSynth, [](std::function<void()>) {},
                                 [this](const std::string& path) {
                                     loaded.push_back(fs::path(path).filename().string());
                                     return true;
                                 }};
};

TEST_F(PlaylistControllerTest, SteppingPassesSongRowsAndLoadsTheFirstPresetReached)
{
    MakeLive();
    // The row selected first, the direction, the expected answer and the row that must then be
    // current. From row 2 forwards the step passes song rows 3 and 4 and lands on 5; from row 0
    // backwards there is no preset, so the answer is false and row 0 stays current.
    struct Case {
        const char* what;
        int from;
        bool forward;
        bool selects;
        int current;
    } cases[] = {
        {"from no row", -1, true, true, 1},
        {"over two song rows", 2, true, true, 5},
        {"at the end", 5, true, false, 5},
        {"back over two song rows", 5, false, true, 2},
        {"back from a song row after the first", 3, false, true, 2},
        {"back at row 0", 0, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.from >= 0)  // the first case starts where MakeLive left it
            playlists.SelectRow(c.from, false);
        // Cleared after the starting row is selected, since that selection can load a preset
        // itself; the count below then covers the step alone.
        loaded.clear();
        EXPECT_EQ(c.forward ? playlists.SelectNextPreset() : playlists.SelectPreviousPreset(), c.selects);
        EXPECT_EQ(playlists.GetCurrentRow(), c.current);
        EXPECT_EQ(loaded.size(), c.selects ? 1u : 0u);
    }
}

TEST_F(PlaylistControllerTest, RowsAnswerForTheirSongsAndPresets)
{
    MakeLive();
    // Both arguments count from 0: song 2 is C and its preset 0 is Pad 1, on row 5. Song A has
    // presets 0 and 1, and the last song is 2, so (0, 2) and (3, 0) are each one past the end.
    EXPECT_TRUE(playlists.SelectPresetOfSong(2, 0));
    EXPECT_EQ(playlists.GetCurrentRow(), 5);
    EXPECT_EQ(loaded.back(), "Pad 1");
    EXPECT_FALSE(playlists.SelectPresetOfSong(1, 0)) << "song B has no preset";
    EXPECT_FALSE(playlists.SelectPresetOfSong(0, 2));
    EXPECT_FALSE(playlists.SelectPresetOfSong(3, 0));

    playlists.SelectRow(3, false);
    EXPECT_EQ(playlists.GetCurrentSongAndPresetNames(),
              (std::pair<std::string, std::string>{"B", "No preset"}));
    playlists.SelectRow(2, false);
    EXPECT_EQ(playlists.GetCurrentSongAndPresetNames(), (std::pair<std::string, std::string>{"A", "Lead 1"}));
    // Row 2 is a preset and answers with the song above it, row 4 is a song row and answers with
    // itself, and row 6 is past the last row, which gives index -1.
    EXPECT_EQ(playlists.GetSongAtOrBefore(2).name, "A");
    EXPECT_EQ(playlists.GetSongAtOrBefore(4).name, "C");
    EXPECT_EQ(playlists.GetSongAtOrBefore(6).index, -1);

    // Rows 0 and 3 are song rows, so nothing is copied, yet the source playlist is still recorded.
    playlists.CopySelectionToClipboard({0, 3});
    EXPECT_TRUE(playlists.GetClipboard().empty());
    EXPECT_EQ(playlists.GetClipboardPlaylist(), "Live");
    // Of these, 1 and 5 are preset rows; 3 is a song row and 9 lies outside the list, so two
    // entries remain, in row order.
    playlists.CopySelectionToClipboard({1, 3, 5, 9});
    ASSERT_EQ(playlists.GetClipboard().size(), 2u);
    EXPECT_EQ(playlists.GetClipboard()[1].preset.name, "Pad 1");
    EXPECT_EQ(playlists.MakeUniqueSongName(), "Song 1");
}

TEST_F(PlaylistControllerTest, ABadIndexGivesTheEmptyEntryAndOneErrorLine)
{
    MakeLive();
    // With one playlist the valid index is 0, so these are the nearest indexes on either side of
    // it.
    for (int index : {-1, 1}) {
        const PlaylistListEntry entry = playlists.GetPlaylist(index);
        EXPECT_EQ(entry.name, "");
        EXPECT_EQ(entry.key, -1);
    }
    // The text searched for names argument 1, so the line logged for -1 does not count here.
    EXPECT_EQ(log.LinesWith(
                     "[PlaylistController] Error : GetPlaylist() called with argument 1 when there is only 1 "
                     "playlists.")
                  .size(),
              1u);
}

TEST_F(PlaylistControllerTest, AViewIsToldOnceHoweverOftenItRegisters)
{
    MakeLive();
    CountingView view;
    playlists.AddView(&view);
    // A second registration must not add a second call, and the single RemoveView below must be
    // enough to end the calls.
    playlists.AddView(&view);
    playlists.Refresh();
    EXPECT_EQ(view.rebuilds, 1);
    playlists.RevealRow(4);
    EXPECT_EQ(view.shownRow, 4);
    // Row 6 is one past the last row, so the view is not told and keeps 4.
    playlists.RevealRow(6);
    EXPECT_EQ(view.shownRow, 4);
    playlists.RemoveView(&view);
    playlists.Refresh();
    EXPECT_EQ(view.rebuilds, 1);
}

TEST_F(PlaylistControllerTest, CreateAddAndDeleteAPlaylist)
{
    std::string error;
    ASSERT_TRUE(playlists.CreatePlaylist("Gig", error)) << error;
    EXPECT_FALSE(playlists.CreatePlaylist("Gig", error));
    EXPECT_EQ(error, "This playlist already exists");
    // The expected text comes from ValidateName itself, so this checks that the controller passes
    // the reason on unchanged.
    EXPECT_FALSE(playlists.CreatePlaylist("Gi..g", error));
    EXPECT_EQ(error, PresetBrowserModel::ValidateName("Playlist", 6));

    const std::string bass = AddPreset("My Bank", "Bass 1");
    ASSERT_TRUE(playlists.AddPresetsToPlaylist({bass}, "Gig"));
    playlists.OpenPlaylist("Gig");
    // The playlist was created without presets; its one song was made by AddPresetsToPlaylist.
    ASSERT_EQ(playlists.GetSongs().size(), 1u);
    const PlaylistPresetEntry& copy = playlists.GetSongs()[0].presets.at(0);
    EXPECT_EQ(copy.filePath,
              (SynthFolder() / "Playlists/Gig/Song 1" / copy.uuid / "Bass 1").generic_string());
    EXPECT_TRUE(copy.available);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Playlist_Presets"), std::vector<std::string>{"1"});
    EXPECT_TRUE(fs::exists(bass)) << "the bank's preset stays";

    ASSERT_TRUE(playlists.DeletePlaylist("Gig"));
    EXPECT_FALSE(fs::exists(SynthFolder() / "Playlists/Gig"));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Playlists_V2"), std::vector<std::string>{"0"});
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Playlist_Presets"), std::vector<std::string>{"0"});
    // Both the bank's preset and its copy are named Bass 1, so a single row shows that the copy's
    // row went and the bank's stayed.
    EXPECT_EQ(Rows("SELECT name FROM Preset_Id"), std::vector<std::string>{"Bass 1"});
    EXPECT_TRUE(playlists.GetPlaylists().empty());
}

struct PlaylistEditsTest : PlaylistControllerTest {
    // "Gig" with Bass 1 copied into its song "Song 1".
    void MakeGig()
    {
        std::string error;
        ASSERT_TRUE(playlists.CreatePlaylist("Gig", error)) << error;
        ASSERT_TRUE(playlists.AddPresetsToPlaylist({AddPreset("My Bank", "Bass 1")}, "Gig"));
    }

    std::vector<std::string> PlaylistPresetPaths()
    {
        // Inner joins drop a preset whose playlist, song or library row is missing, so an
        // incomplete link shows up as absent strings. Each preset gives three strings in a row:
        // playlist name, song name and file path.
        return Rows(
            "SELECT p.name, s.name, pi.file_path FROM Playlist_Presets pp INNER JOIN Playlists_V2 p ON "
            "p.key_id = pp.playlist_key INNER JOIN Playlist_Songs s ON s.key_id = pp.song_key INNER JOIN "
            "Preset_Id pi ON pi.key_id = pp.preset_key ORDER BY s.idx");
    }
};

TEST_F(PlaylistEditsTest, RenamingMovesTheFolderTheFileTheRowsAndThePaths)
{
    MakeGig();
    playlists.OpenPlaylist("Gig");
    // Read before the rename: the uuid must survive it, as the expected path below is built from
    // the old one.
    const std::string uuid = playlists.GetSongs().at(0).presets.at(0).uuid;
    std::string error;
    ASSERT_TRUE(playlists.RenamePlaylist("Gig", "Show", error)) << error;
    const std::string moved = (SynthFolder() / "Playlists/Show/Song 1" / uuid / "Bass 1").generic_string();
    EXPECT_TRUE(fs::exists(moved));
    EXPECT_TRUE(fs::exists(SynthFolder() / "Playlists/Show/Show.json"));
    EXPECT_FALSE(fs::exists(SynthFolder() / "Playlists/Gig"));
    EXPECT_EQ(PlaylistPresetPaths(), (std::vector<std::string>{"Show", "Song 1", moved}));
    EXPECT_EQ(playlists.GetCurrentPlaylist(), "Show");
    EXPECT_EQ(playlists.GetSongs().at(0).presets.at(0).filePath, moved);
    // A rescan finds the same rows.
    controller.ProcessPresetsFiles(SynthFolder(), "", false);
    EXPECT_EQ(PlaylistPresetPaths(), (std::vector<std::string>{"Show", "Song 1", moved}));

    // Renaming "Show" to itself is refused like any other taken name.
    struct Case {
        const char* from;
        const char* to;
        const char* error;
    } refusals[] = {
        {"Nope", "Other", "This playlist does not exist"},
        {"Show", "Show", "This playlist already exists"},
        {"Show", "a/b", "This Playlist name is not allowed."},
    };
    // Pins the literal that the last case expects, so a changed wording fails here first.
    ASSERT_EQ(PresetBrowserModel::ValidateName("Playlist", 6), "This Playlist name is not allowed.");
    for (const Case& c : refusals) {
        EXPECT_FALSE(playlists.RenamePlaylist(c.from, c.to, error)) << c.to;
        EXPECT_EQ(error, c.error) << c.to;
    }
}

TEST_F(PlaylistEditsTest, SongsAreAddedAndDeletedWithTheirFoldersRowsAndPresets)
{
    MakeGig();
    std::string error;
    ASSERT_TRUE(playlists.AddSong("Gig", "Verse", error)) << error;
    EXPECT_FALSE(playlists.AddSong("Gig", "Verse", error));
    EXPECT_EQ(error, "This song already exists");
    EXPECT_TRUE(fs::is_directory(SynthFolder() / "Playlists/Gig/Verse"));
    // "Song 1" had index 0 and "Verse" 1; after the deletion "Verse" must move up to 0, in the
    // table and in the file.
    ASSERT_TRUE(playlists.DeleteSongs("Gig", {"Song 1"}));
    EXPECT_FALSE(fs::exists(SynthFolder() / "Playlists/Gig/Song 1"));
    EXPECT_TRUE(PlaylistPresetPaths().empty());
    EXPECT_EQ(Rows("SELECT name, idx FROM Playlist_Songs"), (std::vector<std::string>{"Verse", "0"}));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Preset_Id"), std::vector<std::string>{"1"})
        << "the copy left the library";
    // A newly opened PlaylistFile shows what was saved, independent of the songs the controller
    // holds.
    PlaylistFile file("Gig", Testing::kUserPresetsSynth, controller, true, false);
    ASSERT_EQ(file.GetRecord().songs.size(), 1u);
    EXPECT_EQ(file.GetRecord().songs[0].idx, 0);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
