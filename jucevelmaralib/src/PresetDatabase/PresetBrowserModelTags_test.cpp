/*
 * Tests the tag and playlist methods against a real database file in a temporary folder. The
 * fixture stores three tags, two presets and their links, and the tests then call the model and
 * compare its answers, the captured error lines or the table contents. Names with an apostrophe
 * run through the tests, so a value pasted into the SQL text unescaped would break them.
 */
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserModel.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/PresetDatabase/PresetDatabaseFile.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Velmara::JuceVelmaraLib {
namespace {

struct PresetTagsTest : ::testing::Test {
    // The tags get keys 1, 2 and 3 in the order of insertion, and the links below use those
    // numbers: preset 1 carries Red and Bob's, preset 2 carries Bob's. The idx values 1, 0, 2
    // differ from that order on purpose of the ordering test.
    PresetTagsTest()
    {
        model.AddTag("Red", "Red", 1, true, "E41D1D");
        model.AddTag("Bob's", "Bob's tag", 0, false, "888888");
        model.AddTag("Blue", "Blue", 2, true, "0087CC");
        EXPECT_EQ(
            model.GetDatabase().Execute(
                "INSERT INTO Preset_Id (key_id, name, instrument_key, sound_designer, pack, file_path, "
                "time_last_save) VALUES (1, 'Lead', 1, 1, 1, '/p/a', '0'), (2, 'Pad', 1, 1, 1, '/p/b', '0');"
                "INSERT INTO Preset_Tags_V2 VALUES (1, 1, '0'), (1, 2, '0'), (2, 2, '0')"),
            0);
    }

    // Members are destroyed in reverse order, so the model lets go of its database before the log
    // capture and the folder go away.
    Velmara::Testing::TempFolder folder;
    Velmara::Testing::LogCapture log = Velmara::Testing::LogCapture({"database"}, "notice");
    PresetBrowserModel model{OpenPresetDatabase(folder.Path())};
};

TEST_F(PresetTagsTest, TagsComeInMenuOrder)
{
    using Rows = std::vector<PresetBrowserModel::TagRow>;
    // Sorted by idx 0, 1, 2, not by key; the menu list below drops Bob's, which was added as not
    // shown.
    EXPECT_EQ(model.GetTags(false),
              (Rows{{"Bob's", "Bob's tag", "888888"}, {"Red", "Red", "E41D1D"}, {"Blue", "Blue", "0087CC"}}));
    EXPECT_EQ(model.GetTags(true), (Rows{{"Red", "Red", "E41D1D"}, {"Blue", "Blue", "0087CC"}}));

    model.SetTagShownInMenu(model.GetTagKey("Bob's"), true);
    EXPECT_EQ(model.GetTags(true).size(), 3U);
}

TEST_F(PresetTagsTest, ATagIsFoundByItsNameOrDisplayName)
{
    EXPECT_EQ(model.GetTagKey("Bob's"), 2);
    EXPECT_EQ(model.GetTagKey(""), 0);
    EXPECT_EQ(model.GetTagNameByDisplayName("Bob's tag"), "Bob's");
    EXPECT_FALSE(model.TagDisplayNameExists("Green"));

    // The display name Red is taken, so the insert fails as a whole: one error line, and no key
    // for Other.
    model.AddTag("Other", "Red", 5, true, "FFFFFF");
    EXPECT_EQ(log.ErrorLines().size(), 1U);
    EXPECT_EQ(model.GetTagKey("Other"), 0);

    // Key 1 is Red. Renamed and taken out of the menu, it leaves Blue as the one tag shown, since
    // Bob's was never shown here.
    model.UpdateTag(1, "Green", "Green", 1, false, "2C8F06");
    EXPECT_EQ(model.GetTags(true), (std::vector<PresetBrowserModel::TagRow>{{"Blue", "Blue", "0087CC"}}));
}

TEST_F(PresetTagsTest, ThePresetsTagsAreReadByFilePath)
{
    // GetPresetTags promises no order, hence the sort before comparing.
    std::vector<std::string> tags = model.GetPresetTags("/p/a");
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(tags, (std::vector<std::string>{"Bob's", "Red"}));
    EXPECT_EQ(model.GetTagsOfPresets({"/p/a", "/p/b"}), (std::set<std::string>{"Bob's", "Red"}));
    EXPECT_TRUE(model.GetTagsOfPresets({}).empty());
}

TEST_F(PresetTagsTest, PlaylistsAndSongsBelongToOneInstrument)
{
    model.AddPlaylist("Live", 7, 1);
    model.AddPlaylist("Bob's set", 7, 0);
    // The same name under another instrument is a separate playlist, not a duplicate.
    model.AddPlaylist("Live", 8, 0);
    const int live = model.GetPlaylistKey("Live", 7);
    model.AddPlaylistSong(live, "Bob's song", 0);
    model.AddPlaylistSong(live, "Bob's song", 1);

    EXPECT_EQ(model.GetPlaylistNames(7), (std::vector<std::string>{"Bob's set", "Live"}));
    EXPECT_TRUE(model.PlaylistExists("Live", 8));
    EXPECT_FALSE(model.PlaylistExists("Live", 9));
    EXPECT_GT(model.GetSongKey(live, "Bob's song"), 0);
    EXPECT_EQ(model.GetSongKey(live, ""), 0);
    EXPECT_TRUE(model.PlaylistSongExists("Live", 7, "Bob's song"));
    EXPECT_FALSE(model.PlaylistSongExists("Live", 8, "Bob's song"));
    std::vector<std::string> songs;
    EXPECT_EQ(model.GetDatabase().Query("SELECT idx FROM Playlist_Songs", &songs), 0);
    // A single row with idx 0 shows that the second insert, with idx 1, was ignored.
    EXPECT_EQ(songs, std::vector<std::string>{"0"});
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
