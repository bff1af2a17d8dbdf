/*
 * Runs PlaylistFile and the controller's scan against preset files and a database supplied by the
 * fixture. Most tests write presets into slot folders of the form playlist/song/uuid/name, scan
 * them, open the playlist and compare the record, the files and the rows. The scan comes before
 * the playlist is saved by hand, because a preset without a database row would be dropped from it.
 */
#include "jucevelmaralib/src/PresetDatabase/PlaylistFile.h"

#include "jucevelmaralib/src/PresetDatabase/testing/UserPresetsFixture.h"

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

struct PlaylistFileTest : Testing::UserPresetsFixture {
    fs::path PlaylistFolder(const std::string& name) const { return SynthFolder() / "Playlists" / name; }

    // A preset in a slot folder of a playlist's song.
    std::string WriteSlotPreset(const std::string& playlist, const std::string& song, const std::string& uuid,
                                const std::string& name)
    {
        return WritePresetAt(PlaylistFolder(playlist) / song / uuid / name, "User").generic_string();
    }

    std::vector<std::string> PlaylistRows()
    {
        // Each preset gives six texts in the order selected: playlist, song, preset, idx, uuid and
        // the hidden flag. The inner joins leave out a row whose playlist, song or preset is
        // missing, so a broken link shows as missing texts.
        return Rows(
            "SELECT p.name, s.name, pi.name, pp.idx, pp.uuid, pi.hide_in_browser FROM Playlist_Presets pp "
            "INNER JOIN Playlists_V2 p ON p.key_id = pp.playlist_key INNER JOIN Playlist_Songs s ON "
            "s.key_id = pp.song_key INNER JOIN Preset_Id pi ON pi.key_id = pp.preset_key ORDER BY s.idx, "
            "pp.idx");
    }

    PlaylistFile Open(const std::string& name, bool keepIndexes = false)
    {
        // Conversion is switched on for every test here, so a listed preset must also have its
        // file.
        return PlaylistFile(name, Testing::kUserPresetsSynth, controller, true, keepIndexes);
    }
};

TEST_F(PlaylistFileTest, TheScanReadsThePlaylistsFolder)
{
    // Songs, slots and a slot's one preset are taken by name, whatever order the folders list.
    WriteSlotPreset("Live", "Intro", "aaaa-0001", "Bass 1");
    WriteSlotPreset("Live", "Intro", "aaaa-0002", "Lead 1");
    WriteSlotPreset("Live", "Intro", "aaaa-0002", "Lead 2");  // a slot holds one preset
    WriteSlotPreset("Live", "Outro", "aaaa-0003", "Pad 1");
    WriteText(SynthFolder() / "Playlists" / "stray.txt", "x");
    // The scan starts at the product's folder, whose name tells it which product the playlists
    // belong to.
    ASSERT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));

    EXPECT_FALSE(fs::exists(SynthFolder() / "Playlists" / "stray.txt"));
    const std::vector<std::string> rows = PlaylistRows();
    // Three presets of six texts each: four files were written, but Lead 2 shares a slot with Lead
    // 1 and is left out.
    ASSERT_EQ(rows.size(), 18u);
    PlaylistFile file = Open("Live");
    ASSERT_EQ(file.GetRecord().songs.size(), 2u);
    EXPECT_EQ(file.GetRecord().songs[0].name, "Intro");
    ASSERT_EQ(file.FindSong("Intro")->presets.size(), 2u);
    EXPECT_EQ(file.FindSong("Intro")->presets[0].uuid, "aaaa-0001");
    EXPECT_EQ(file.FindSong("Intro")->presets[1].path, "/Synth/Playlists/Live/Intro/aaaa-0002/Lead 1");
    for (std::size_t i = 0; i < rows.size(); i += 6) {
        EXPECT_EQ(rows[i], "Live");
        EXPECT_EQ(rows[i + 5], "1") << "playlist presets are hidden from the browser";
    }
    const JsonData::Song* outro = file.FindSong("Outro");
    ASSERT_NE(outro, nullptr);
    ASSERT_EQ(outro->presets.size(), 1u);
    EXPECT_EQ(outro->presets[0].uuid, "aaaa-0003");
    EXPECT_EQ(outro->presets[0].path, "/Synth/Playlists/Live/Outro/aaaa-0003/Pad 1");
    PresetData converted;
    // The preset is read back from disk to show that the scan converted the file itself and not
    // just the entry.
    ASSERT_TRUE(
        PresetData::ReadPresetFile(root / "Synth/Playlists/Live/Outro/aaaa-0003/Pad 1", converted, 0));
    EXPECT_EQ(converted.id.playlistPreset, 1);
    EXPECT_EQ(converted.id.bank, "User");
}

TEST_F(PlaylistFileTest, ANewPlaylistIsNumberedAfterTheProductsOthersAndAVersionTwoFileKeepsItsIdx)
{
    // Opening is enough to register a playlist, so the returned objects can be dropped. These two
    // take idx 0 and 1.
    Open("First");
    Open("Second");
    const std::string body = R"("instrument":"Synth","songs":[])";
    // Both files say idx 7 and differ only in name and version. The version 1 file must lose it
    // for the next free number, and the version 2 file must keep it.
    WriteText(PlaylistFolder("Old") / "Old.json", R"({"idx":7,"name":"Old",)" + body + R"(,"version":1})");
    WriteText(PlaylistFolder("Kept") / "Kept.json", R"({"idx":7,"name":"Kept",)" + body + R"(,"version":2})");
    // Old is opened first, while two playlists are registered, which is why it gets 2.
    EXPECT_EQ(Open("Old").GetRecord().idx, 2);
    EXPECT_EQ(Open("Kept").GetRecord().idx, 7);
    EXPECT_EQ(Rows("SELECT name, idx FROM Playlists_V2 ORDER BY key_id"),
              (std::vector<std::string>{"First", "0", "Second", "1", "Old", "2", "Kept", "7"}));
}

TEST_F(PlaylistFileTest, APathInTwoSongsStaysInTheFirst)
{
    const std::string bass = WriteSlotPreset("Live", "Intro", "u1", "Bass 1");
    ASSERT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));
    PlaylistFile file = Open("Live");
    // The path is already listed in Intro, so the song Outro is made but gets no entry, although
    // the uuid is a new one.
    file.AddPresetsToSong("Outro", {{"u2", bass}});
    EXPECT_TRUE(file.FindSong("Outro")->presets.empty());
    // A file that lists it twice (edited by hand) keeps the first and still writes its rows.
    file.FindSong("Outro")->presets.push_back({"Bass 1", "u2", "/Synth/Playlists/Live/Intro/u1/Bass 1", 0});
    ASSERT_TRUE(file.Save(true));
    EXPECT_TRUE(file.FindSong("Outro")->presets.empty());
    EXPECT_EQ(PlaylistRows(), (std::vector<std::string>{"Live", "Intro", "Bass 1", "0", "u1", "1"}));
}

TEST_F(PlaylistFileTest, ARemovedPresetRenumbersTheSongUnlessIndexesAreKept)
{
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        // Both rounds use the same folder and database, so each needs a playlist name of its own.
        const std::string name = keep ? "Kept" : "Renumbered";
        std::vector<std::string> paths;
        for (const char* preset : {"A", "B", "C"})
            paths.push_back(WriteSlotPreset(name, "Song", std::string("u") + preset, preset));
        ASSERT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));
        PlaylistFile file = Open(name, keep);
        // The reference outlives the write below because that removes presets from the song but no
        // songs from the record.
        JsonData::Song& song = *file.FindSong("Song");
        // Sorting and numbering by hand gives A, B and C the indexes 0, 1 and 2, so that the
        // expected numbers do not depend on the scan.
        std::sort(song.presets.begin(), song.presets.end(),
                  [](const auto& a, const auto& b) { return a.name < b.name; });
        for (std::size_t i = 0; i < song.presets.size(); ++i)
            song.presets[i].idx = static_cast<std::int32_t>(i);
        // B loses its file. C then moves from 2 to 1, or keeps 2 when indexes are kept.
        fs::remove(paths[1]);
        ASSERT_TRUE(file.WriteToDatabase());
        ASSERT_EQ(song.presets.size(), 2u);
        EXPECT_EQ(song.presets[0].idx, 0);
        EXPECT_EQ(song.presets[1].idx, keep ? 2 : 1);
        EXPECT_EQ(Rows(Sql("SELECT COUNT(*) FROM Preset_Id WHERE file_path = ?", {paths[1]})),
                  std::vector<std::string>{"0"})
            << "the vanished preset left the library";
    }
}

TEST_F(PlaylistFileTest, UpdateUuidMovesTheFolderTheEntryAndTheRow)
{
    const std::string bass = WriteSlotPreset("Live", "Intro", "old-uuid", "Bass 1");
    ASSERT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));
    PlaylistFile file = Open("Live");
    // One call has an unknown song, the next an unknown uuid. Both must be refused before the
    // folder is renamed.
    EXPECT_FALSE(file.UpdateUUID("Nope", "old-uuid", "new-uuid"));
    EXPECT_FALSE(file.UpdateUUID("Intro", "missing", "new-uuid"));
    EXPECT_TRUE(fs::exists(bass)) << "nothing renamed";
    ASSERT_TRUE(file.UpdateUUID("Intro", "old-uuid", "new-uuid"));
    const std::string moved = (PlaylistFolder("Live") / "Intro" / "new-uuid" / "Bass 1").generic_string();
    EXPECT_TRUE(fs::exists(moved));
    EXPECT_EQ(file.FindPresetByUuid("new-uuid")->path, "/Synth/Playlists/Live/Intro/new-uuid/Bass 1");
    // A single row with the new path shows that the old row was changed and no second one added.
    EXPECT_EQ(Rows("SELECT file_path FROM Preset_Id"), std::vector<std::string>{moved});
}

TEST_F(PlaylistFileTest, ADamagedFileKeepsItsRowsAndItsBytes)
{
    WriteSlotPreset("Live", "Intro", "u1", "Bass 1");
    ASSERT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));
    const std::vector<std::string> rows = PlaylistRows();
    ASSERT_FALSE(rows.empty());
    // The text parses as JSON, but the instrument is a number and other keys are missing, so it
    // does not make a playlist record.
    const std::string damaged = R"({"idx":0,"instrument":5})";
    WriteText(PlaylistFolder("Live") / "Live.json", damaged);
    WriteSlotPreset("Live", "Intro", "u2", "Lead 1");
    // The result tells that preset files were queued, which says nothing about the damaged
    // playlist, whose rows and bytes are checked next.
    EXPECT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));
    EXPECT_EQ(PlaylistRows(), rows);
    EXPECT_EQ(ReadText(PlaylistFolder("Live") / "Live.json"), damaged);
    EXPECT_EQ(log.LinesWith("[INVALID JSON] The json file is not valid").size(), 1u);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
