/*
 * Runs whole imports against a temporary presets root: bundles are zipped in a staging folder,
 * imported through StartImport and WaitForImport, and judged by database rows, the files on disk
 * and the log. The controller's calls for the message thread are collected in a queue which the
 * tests run themselves, so the state before and after the refresh can be told apart. The failure
 * tests compare files, and in part rows, with what was there before. Two tests at the end call the
 * legacy importer's parser and name search directly.
 */
#include "jucevelmaralib/src/PresetDatabase/PlaylistFile.h"
#include "jucevelmaralib/src/PresetDatabase/testing/UserPresetsFixture.h"
#include "jucevelmaralib/src/UserPresets/PlaylistController.h"
#include "jucevelmaralib/src/UserPresets/PlaylistLegacyImporter.h"
#include "ziptool/src/ZipFile.h"

#include <fstream>
#include <functional>
#include <sstream>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

struct PlaylistImportTest : Testing::UserPresetsFixture {
    // The product folder exists from the start, so it belongs to the tree that the refusal tests
    // expect.
    PlaylistImportTest() { fs::create_directories(SynthFolder()); }

    // Lies beside the presets root, so bundles and staged presets do not show up in Tree().
    fs::path Staging() const { return folder.Path() / "staging"; }
    fs::path PlaylistsFolder() const { return SynthFolder() / "Playlists"; }

    // A preset file outside the presets root, for bundles.
    std::string StagedPreset(const fs::path& relative)
    {
        // The last path component doubles as the preset's name: "a/Bass 1" writes a preset called
        // "Bass 1". The file's content is returned, ready to be used as a zip entry.
        const fs::path path = Staging() / relative;
        fs::create_directories(path.parent_path());
        EXPECT_TRUE(PresetData::WritePresetFile(path, MakePreset("User", path.filename().string())));
        return ReadText(path);
    }

    // The bundle "<name>.zip" of a playlist "Live" of the song "Intro" holding "Bass 1" in "u-1".
    std::string LiveBundle(const std::string& name = "Live", const std::string& instrument = R"("Synth")")
    {
        // Only the zip's file name follows the name argument; the folder and the JSON inside stay
        // "Live". The instrument is pasted in as raw JSON, so a string needs its own quotes, while
        // a plain 5 gives a number.
        std::map<std::string, std::string> entries;
        entries["Live/Intro/u-1/Bass 1"] = StagedPreset("Bass 1");
        entries["Live/Live.json"] = R"({"idx":0,"instrument":)" + instrument +
                                    R"(,"name":"Live","songs":[{"idx":0,"name":"Intro","presets":[{"idx":0,)"
                                    R"("name":"Bass 1","path":"/Synth/Playlists/Live/Intro/u-1/Bass 1",)"
                                    R"("uuid":"u-1"}]}],"version":2})";
        return WriteZip(name + ".zip", entries);
    }

    std::string WriteZip(const std::string& name, const std::map<std::string, std::string>& entries)
    {
        zip::ZipFile zip;
        for (const auto& [entry, data] : entries) {
            std::istringstream in(data);
            EXPECT_TRUE(zip.AddFile(entry, in)) << entry;
        }
        // The import derives the playlist name from the file name, so several bundles must all be
        // called "Live.zip". The counter keeps them apart, as in staging/1/Live.zip and
        // staging/2/Live.zip.
        const fs::path path = Staging() / std::to_string(++zips) / name;
        fs::create_directories(path.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete when its path is returned.
        std::ofstream(path, std::ios::binary) << zip;
        return path.string();
    }

    // The rows come back as one flat list with three strings per preset: song name, uuid, file
    // path. One preset gives size 3, and the second preset's song name is at index 3.
    std::vector<std::string> PresetRows(const std::string& playlist)
    {
        return Rows(
            Sql("SELECT s.name, pp.uuid, pi.file_path FROM Playlist_Presets pp INNER JOIN Playlists_V2 p ON "
                "p.key_id = pp.playlist_key INNER JOIN Playlist_Songs s ON s.key_id = pp.song_key INNER JOIN "
                "Preset_Id pi ON pi.key_id = pp.preset_key WHERE p.name = ? ORDER BY s.idx, pp.idx",
                {playlist}));
    }

    // Everything below the presets root, for "files as they were".
    std::vector<std::string> Tree() const
    {
        std::vector<std::string> paths;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
            paths.push_back(entry.path().lexically_relative(root).generic_string());
        // Directory iteration has no fixed order; sorting makes two listings comparable.
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    int zips = 0;  // each bundle in a folder of its own
    // Stands in for the message thread's queue. It is declared before the controller whose
    // callback fills it, so it is built earlier and destroyed later. It has no lock, and the tests
    // read it after WaitForImport has returned.
    std::vector<std::function<void()>> posted;
    PlaylistController playlists{controller, Testing::kUserPresetsSynth,
                                 [this](std::function<void()> call) { posted.push_back(std::move(call)); }};

    bool Import(const std::string& bundle)
    {
        EXPECT_TRUE(playlists.StartImport(bundle));
        const bool imported = playlists.WaitForImport();
        // The queue is swapped for an empty one first, so a call that posts again does not grow
        // the vector being iterated.
        for (auto& call : std::exchange(posted, {}))
            call();
        return imported;
    }
};

TEST_F(PlaylistImportTest, ABundleImportedTwiceGetsAFreeNameAndFreshUuids)
{
    const std::string bundle = LiveBundle();
    // The steps of Import() are written out here, because the state between the end of the import
    // and the posted refresh is checked as well.
    ASSERT_TRUE(playlists.StartImport(bundle));
    ASSERT_TRUE(playlists.WaitForImport());
    EXPECT_TRUE(playlists.GetPlaylists().empty()) << "Refresh waits for the message thread";
    ASSERT_EQ(posted.size(), 1u);
    posted.front()();
    posted.clear();
    EXPECT_EQ(playlists.GetPlaylists().size(), 1u);
    const std::string first = (PlaylistsFolder() / "Live/Intro/u-1/Bass 1").generic_string();
    // A first import keeps the name and the uuid "u-1" from the bundle.
    EXPECT_EQ(PresetRows("Live"), (std::vector<std::string>{"Intro", "u-1", first}));

    ASSERT_TRUE(Import(bundle));
    const std::vector<std::string> second = PresetRows("Live (1)");
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[0], "Intro");
    // The bundle's uuid has 3 characters and a generated one 19, so the length shows that the new
    // value came from MakeUuid.
    EXPECT_NE(second[1], "u-1");
    EXPECT_EQ(second[1].size(), 19u) << second[1];
    EXPECT_EQ(second[2], (PlaylistsFolder() / "Live (1)/Intro" / second[1] / "Bass 1").generic_string());
    EXPECT_TRUE(fs::exists(second[2]));
    EXPECT_TRUE(fs::exists(PlaylistsFolder() / "Live (1)/Live (1).json"));
    // The import's own folder was the only one in tmp, so tmp itself goes as well.
    EXPECT_FALSE(fs::exists(root / "tmp"));
    ASSERT_EQ(playlists.GetPlaylists().size(), 2u) << "Refresh ran on the message thread";
    EXPECT_EQ(playlists.GetPlaylists()[1].name, "Live (1)");
}

TEST_F(PlaylistImportTest, AnExportedPlaylistImportsAsACopy)
{
    ASSERT_TRUE(Import(LiveBundle()));
    const fs::path bundle = Staging() / "exported" / "Live.zip";
    fs::create_directories(bundle.parent_path());
    // "Live" is still present when its export comes back, which makes the import a copy with a new
    // name and new uuids.
    ASSERT_TRUE(playlists.ExportPlaylist("Live", bundle));
    ASSERT_TRUE(Import(bundle.string()));
    const std::vector<std::string> copy = PresetRows("Live (1)");
    ASSERT_EQ(copy.size(), 3u);
    EXPECT_NE(copy[1], "u-1");
    EXPECT_TRUE(fs::exists(copy[2]));
    EXPECT_FALSE(playlists.ExportPlaylist("Nope", bundle));
}

TEST_F(PlaylistImportTest, BadBundlesFailWithTheirTextAndLeaveEverythingAsItWas)
{
    // A good import first, so that there are files and rows which a failing one could damage. It
    // also takes the name "Live": the later bundles with a Live.json are moved to "Live (1)"
    // before their JSON is read, and the tree comparison covers the removal of that folder too.
    ASSERT_TRUE(Import(LiveBundle()));
    std::ofstream(Staging() / "plain.zip", std::ios::binary) << "not a zip at all";
    const std::vector<std::string> tree = Tree();
    const std::vector<std::string> rows = Rows("SELECT * FROM Playlist_Presets");
    const std::vector<std::string> names = Rows("SELECT name FROM Playlists_V2");
    // Forty nested arrays are valid JSON, but not an object. Without the bound check the text
    // would parse and end as "Invalid Json file", so the expected "Failed to load : " shows that
    // the check caught it.
    const std::string deep = std::string(40, '[') + std::string(40, ']');
    // The text is the part of the log line that tells which step refused the bundle. 1E504 is
    // well-formed, but a double ends near 1.8E308, so the parser throws and the failure counts as
    // one of loading.
    struct Case {
        const char* what;
        std::string bundle;
        std::string text;
    } cases[] = {
        {"not a zip", (Staging() / "plain.zip").string(), "Couldn't unzip : "},
        {"no JSON", WriteZip("Live.zip", {{"Live/Intro/u-1/Bass 1", "x"}}),
         "The playlist doesn't contain any JSON file"},
        {"damaged JSON", WriteZip("Live.zip", {{"Live/Live.json", "{\"idx\":"}}), "Failed to load : "},
        {"too deep JSON", WriteZip("Live.zip", {{"Live/Live.json", deep}}), "Failed to load : "},
        {"a number beyond a double", WriteZip("Live.zip", {{"Live/Live.json", "{\"idx\": 1E504}"}}),
         "Failed to load : "},
        {"a number as instrument", LiveBundle("Live", "5"), "Invalid Json file : "},
        {"another product's bundle", LiveBundle("Live", R"("Other")"), "Wrong instrument : Other | Synth"},
        {"an entry outside the folder", WriteZip("Live.zip", {{"../Live/Live.json", "{}"}}),
         "Couldn't unzip : "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log grows over the whole test and several cases share a text, so the difference is
        // checked and not the total.
        const std::size_t before = log.LinesWith(c.text).size();
        EXPECT_FALSE(Import(c.bundle));
        EXPECT_EQ(log.LinesWith(c.text).size(), before + 1);
        EXPECT_EQ(Tree(), tree);
        EXPECT_EQ(Rows("SELECT * FROM Playlist_Presets"), rows);
        EXPECT_EQ(Rows("SELECT name FROM Playlists_V2"), names);
    }
}

TEST_F(PlaylistImportTest, AnImportNeverReplacesAPlaylistFolder)
{
    // A product without a folder name keeps its playlists in <root>/Playlists, where the search for
    // a free name does not look: the move must not replace the folder there.
    PlaylistController unnamed{controller, 9999, [](std::function<void()>) {}};
    // An empty folder is what a plain rename could replace on POSIX systems.
    fs::create_directories(root / "Playlists" / "Live");
    const std::string bundle = LiveBundle();
    ASSERT_TRUE(unnamed.StartImport(bundle));
    EXPECT_FALSE(unnamed.WaitForImport());
    EXPECT_TRUE(fs::is_directory(root / "Playlists" / "Live"));
    // A folder would be there after a replacement too, so this line is what proves the refusal.
    EXPECT_EQ(log.LinesWith("[PlaylistController::Import] Failed to rename  : ").size(), 1u);
    EXPECT_FALSE(fs::exists(root / "tmp"));
}

TEST_F(PlaylistImportTest, EachImportUnpacksIntoAFreshFolder)
{
    // The name equals the playlist's, so unpacking straight into tmp would mix the stale file into
    // the import.
    WriteText(root / "tmp" / "Live" / "Stale.txt", "left by an earlier run");
    ASSERT_TRUE(Import(LiveBundle()));
    EXPECT_FALSE(fs::exists(PlaylistsFolder() / "Live" / "Stale.txt"));
    // tmp is not empty after the import, so removing it fails quietly and the older content stays.
    EXPECT_EQ(ReadText(root / "tmp" / "Live" / "Stale.txt"), "left by an earlier run");
    EXPECT_EQ(fs::directory_iterator(root / "tmp")->path().filename(), "Live")
        << "nothing of the import is left";
}

TEST_F(PlaylistImportTest, AnUnexpectedFailureIsCaughtAndAnsweredFalse)
{
    // With a file in this place create_directories throws before a temporary folder exists, which
    // takes the import through its outer catch with nothing to clear.
    WriteText(root / "tmp", "a file where the temporary folders go");
    EXPECT_FALSE(Import(LiveBundle()));
    EXPECT_EQ(log.LinesWith("[PlaylistController::Import] Failed to import : ").size(), 1u);
    // Holds because the final removal of tmp is tried only for a folder.
    EXPECT_TRUE(fs::is_regular_file(root / "tmp"));
    EXPECT_FALSE(fs::exists(PlaylistsFolder() / "Live"));
}

TEST_F(PlaylistImportTest, ALegacyBundleBecomesOnePlaylistWithASongPerLegacyPlaylist)
{
    std::map<std::string, std::string> entries;
    const std::string base = "Show.tsplaylist/Playlist/";
    // Covers three variants: a path with a backslash and no name, a preset "Gone" that has no file
    // in the bundle, and a complete one. The backslash path has to find the zip entry Set
    // A/Sub/Bass 1.
    entries[base + "plugin.concert.xml"] =
        "<rootnode><playlist name=\"Set A\"><preset path=\"Sub\\Bass 1\"/><preset path=\"Gone\" "
        "name=\"Gone\"/>"
        "</playlist><playlist name=\"Set B\" notes=\"n\"><preset path=\"Lead 1\" name=\"Lead 1\"/></playlist>"
        "</rootnode>";
    entries[base + "Set A/Sub/Bass 1"] = StagedPreset("a/Bass 1");
    entries[base + "Set B/Lead 1"] = StagedPreset("b/Lead 1");
    ASSERT_TRUE(Import(WriteZip("Show.zip", entries)));

    ASSERT_EQ(playlists.GetPlaylists().size(), 1u);
    EXPECT_EQ(playlists.GetPlaylists()[0].name, "Show");
    const std::vector<std::string> rows = PresetRows("Show");
    // Two presets with three columns each; the unreadable "Gone" is left out without failing the
    // import.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], "Set A");
    // The "Sub" folder is dropped: a preset ends up directly in the folder of its uuid.
    EXPECT_EQ(rows[2], (PlaylistsFolder() / "Show/Set A" / rows[1] / "Bass 1").generic_string());
    EXPECT_EQ(rows[3], "Set B");
    EXPECT_EQ(log.LinesWith("[ImportLegacySBV::UpdatePathPresetToMove] Preset Gone could not be read").size(),
              1u);
    EXPECT_FALSE(fs::exists(root / "tmp"));
    playlists.OpenPlaylist("Show");
    ASSERT_EQ(playlists.GetSongs().size(), 2u);
    EXPECT_EQ(playlists.GetSongs()[1].name, "Set B");
    // The same content in a bundle the user renamed: a second playlist.
    ASSERT_TRUE(Import(WriteZip("Renamed.zip", entries)));
    EXPECT_EQ(log.LinesWith("Playlist filename has been changed from Show.tsplaylist to Renamed").size(), 1u);
    // The new name comes from the folder in the archive and not from the zip, so it is "Show (1)"
    // and not "Renamed".
    EXPECT_EQ(PresetRows("Show (1)").size(), 6u);
}

TEST_F(PlaylistImportTest, LegacyNamesThatCannotBeFoldersAreRefused)
{
    const std::string preset = StagedPreset("x/Bass 1");
    // Each case puts one bad name into the XML. "&#9;" is a character reference that the XML
    // parser turns into a tab.
    struct Case {
        const char* what;
        std::string playlist;
        std::string path;
    } cases[] = {
        {"a playlist name with a slash", "A/B", "Bass 1"},
        {"a playlist name going up", "..", "Bass 1"},
        {"a playlist name with a backslash", "A\\B", "Bass 1"},
        {"a playlist name with a control", "A&#9;B", "Bass 1"},
        {"a preset path going up", "Set", "..\\..\\Bass 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<std::string, std::string> entries;
        entries["Show.tsplaylist/Playlist/plugin.concert.xml"] = "<rootnode><playlist name=\"" + c.playlist +
                                                                 "\"><preset path=\"" + c.path +
                                                                 "\"/></playlist></rootnode>";
        entries["Show.tsplaylist/Playlist/Set/Bass 1"] = preset;
        // This is where "..\..\Bass 1" leads from Playlist/Set. As the file exists, the refusal
        // cannot be put down to a missing preset.
        entries["Show.tsplaylist/Bass 1"] = preset;
        EXPECT_FALSE(Import(WriteZip("Show.zip", entries)));
        // The import creates Synth/Playlists before it looks at the bundle, so that folder
        // remains; nothing else may.
        EXPECT_EQ(Tree(), (std::vector<std::string>{"Synth", "Synth/Playlists"}));
    }
}

// The parser's answer is tied to its list: true with at least one playlist, false with an empty
// list. A single incomplete element, such as a preset without a path, discards the playlist around
// it too.
TEST(PlaylistLegacyImporter, ParseFromFileTakesWholeFilesOnly)
{
    Velmara::Testing::TempFolder folder;
    struct Case {
        const char* what;
        std::string xml;
        std::size_t playlists;
    } cases[] = {
        {"no playlist", "<rootnode/>", 0},
        {"no rootnode", "<other><playlist name=\"A\"/></other>", 0},
        {"a playlist without name", "<rootnode><playlist/></rootnode>", 0},
        {"a preset without path", "<rootnode><playlist name=\"A\"><preset/></playlist></rootnode>", 0},
        {"damaged", "<rootnode><playlist", 0},
        {"two", "<rootnode><playlist name=\"A\"/><playlist name=\"B\"/></rootnode>", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared inside the loop, so each case starts with an empty list and the count is its
        // own.
        std::vector<PlaylistLegacyImporter::LegacyPlaylist> playlists;
        const std::string path = folder.WriteFile("plugin.concert.xml", c.xml);
        EXPECT_EQ(PlaylistLegacyImporter::ParseFromFile(playlists, path), c.playlists > 0);
        EXPECT_EQ(playlists.size(), c.playlists);
    }
}

TEST(PlaylistLegacyImporter, AUniqueNameCountsOnAcrossProducts)
{
    Velmara::Testing::TempFolder folder;
    // The name is taken in one product's folder, yet it is taken for the whole root, since the
    // search gets only the root and no product.
    folder.MakeFolder("One/Playlists/Live");
    EXPECT_EQ(PlaylistLegacyImporter::MakeUniquePlaylistName(folder.Path(), "Free"), "Free");
    EXPECT_EQ(PlaylistLegacyImporter::MakeUniquePlaylistName(folder.Path(), "Live"), "Live (1)");
    folder.MakeFolder("Two/Playlists/Live (1)");
    // The suffix is added to the last name tried, and the number counts on: "Live" is taken, "Live
    // (1)" is taken too, so the next is "Live (1) (2)" and not "Live (2)".
    EXPECT_EQ(PlaylistLegacyImporter::MakeUniquePlaylistName(folder.Path(), "Live"), "Live (1) (2)");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
