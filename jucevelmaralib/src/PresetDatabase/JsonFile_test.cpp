/*
 * Checks how tag and playlist records are read from and written to JSON text, and that a save
 * killed midway still leaves a complete file. The read tests alter a valid text in one place, pass
 * it to ReadJsonRecord and look at the result, the record and the error together. Writing is
 * checked by comparing WriteJsonRecord's output with the text that was read, so key order and
 * spacing count as well. The last test saves real files in a temporary folder through
 * SerializeJsonFile.
 */
#include "jucevelmaralib/src/PresetDatabase/JsonFile.h"

#include "basictools/testing/KilledSaves.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Velmara::JuceVelmaraLib {
namespace {

// The keys stand in byte order with no spaces between them, because the write-back test compares
// this text byte for byte with the writer's output.
constexpr const char* kTagText =
    R"({"color":"0087CC","display_name":"Blue","idx":4,"name":"Blue","presets":[{"date_added":1700000000,)"
    R"("name":"Bass 1","path":"/Synth/User/My Bank/Bass 1"}],"show_in_menu":true,"version":1})";

// The tag text with one value replaced by another text.
std::string TagWith(const std::string& from, const std::string& to)
{
    // Only the first occurrence is replaced. If the text to replace is absent, find gives npos and
    // replace throws, so a mistyped case fails loudly instead of testing the unchanged text.
    std::string text = kTagText;
    text.replace(text.find(from), from.size(), to);
    return text;
}

struct TagCase {
    const char* what;
    std::string text;
    bool reads;
    // The defaults are the values in kTagText, so a case names them only when it changes them.
    // They are compared only when the text is expected to read.
    std::int32_t idx = 4;
    std::uint64_t dateAdded = 1700000000;
};

TEST(JsonFileRecord, TagFieldsTakeTheirTypesOnly)
{
    // Both 32-bit limits are tried from either side: 2147483647 reads and 2147483648 fails. The
    // value 4294967297 is 2^32 + 1, which would turn into a plausible 1 if it were cut to 32 bits,
    // so those cases catch a silent wrap. For -3.7 the expected -3 tells truncation from rounding
    // down, which would give -4.
    const TagCase cases[] = {
        {"as written", kTagText, true},
        {"a fractional date is truncated", TagWith("1700000000", "12.9"), true, 4, 12},
        {"a boolean date fails", TagWith("1700000000", "true"), false},
        {"a negative date fails", TagWith("1700000000", "-1"), false},
        {"a boolean idx is a number", TagWith("\"idx\":4", "\"idx\":true"), true, 1},
        {"a fractional idx is truncated toward zero", TagWith("\"idx\":4", "\"idx\":-3.7"), true, -3},
        {"the largest idx reads", TagWith("\"idx\":4", "\"idx\":2147483647"), true, 2147483647},
        {"the smallest idx reads", TagWith("\"idx\":4", "\"idx\":-2147483648"), true, -2147483648},
        {"an idx past 32 bits fails", TagWith("\"idx\":4", "\"idx\":2147483648"), false},
        {"an idx below 32 bits fails", TagWith("\"idx\":4", "\"idx\":-2147483649"), false},
        {"a wide idx fails", TagWith("\"idx\":4", "\"idx\":4294967297"), false},
        {"a wide negative idx fails", TagWith("\"idx\":4", "\"idx\":-99999999999"), false},
        {"a wide version fails", TagWith("\"version\":1", "\"version\":4294967297"), false},
        {"a float idx beyond 32 bits fails", TagWith("\"idx\":4", "\"idx\":1e12"), false},
        {"a text idx fails", TagWith("\"idx\":4", "\"idx\":\"3\""), false},
        {"a numeric show_in_menu fails", TagWith("\"show_in_menu\":true", "\"show_in_menu\":1"), false},
        {"a missing key fails", TagWith(",\"show_in_menu\":true", ""), false},
        {"an extra key is ignored", TagWith("\"idx\":4", "\"comment\":\"x\",\"idx\":4"), true},
        {"trailing content fails", std::string(kTagText) + "{}", false},
        {"a comment fails", std::string("/* c */") + kTagText, false},
        {"too deep fails", TagWith("\"Bass 1\"", std::string(40, '[') + std::string(40, ']')), false},
    };
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.what);
        JsonData::Tag record;
        // The marker name shows that a refused text leaves the record as it was and not half
        // filled.
        record.name = "unchanged";
        nlohmann::json document;
        std::string error;
        EXPECT_EQ(ReadJsonRecord(c.text, document, record, error), c.reads) << error;
        if (!c.reads) {
            EXPECT_EQ(record.name, "unchanged");
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(record.idx, c.idx);
        ASSERT_EQ(record.presets.size(), 1u);
        EXPECT_EQ(record.presets[0].dateAdded, c.dateAdded);
        EXPECT_EQ(record.presets[0].path, "/Synth/User/My Bank/Bass 1");
    }
}

TEST(JsonFileRecord, ATagWritesBackByteForByteWithVersionOne)
{
    JsonData::Tag record;
    nlohmann::json document;
    std::string error;
    // The version is read as 7, yet the written text must equal kTagText, which says 1. The writer
    // therefore puts its own version there and does not carry over the one in the record.
    ASSERT_TRUE(ReadJsonRecord(TagWith("\"version\":1", "\"version\":7"), document, record, error));
    EXPECT_EQ(record.version, 7);
    EXPECT_EQ(WriteJsonRecord(record), kTagText);
}

TEST(JsonFileRecord, APlaylistReadsIdxFromVersionTwoOn)
{
    const std::string songs = R"("songs":[{"idx":0,"name":"Intro","presets":[{"idx":0,"name":"Bass 1",)"
                              R"("path":"/Synth/Playlists/Live/Intro/a/Bass 1","uuid":"a"}]}])";
    // The first two texts are version 1: an idx of 3 in the file is ignored and stays 0. From
    // version 2 on the same idx is taken as 3, and leaving it out makes the read fail.
    struct Case {
        std::string text;
        bool reads;
        std::int32_t idx;
    } cases[] = {
        {R"({"instrument":"Synth","name":"Live",)" + songs + R"(,"version":1})", true, 0},
        {R"({"idx":3,"instrument":"Synth","name":"Live",)" + songs + R"(,"version":1})", true, 0},
        {R"({"idx":3,"instrument":"Synth","name":"Live",)" + songs + R"(,"version":2})", true, 3},
        {R"({"instrument":"Synth","name":"Live",)" + songs + R"(,"version":2})", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        JsonData::Playlist record;
        nlohmann::json document;
        std::string error;
        ASSERT_EQ(ReadJsonRecord(c.text, document, record, error), c.reads) << error;
        // The fourth case is well-formed JSON that lacks a needed key, so the document is filled
        // while the record keeps idx 0 and no songs.
        EXPECT_FALSE(document.is_null()) << "a text that parses stays in the document";
        EXPECT_EQ(record.idx, c.idx);
        EXPECT_EQ(record.songs.size(), c.reads ? 1u : 0u);
    }
    JsonData::Playlist record;
    nlohmann::json document;
    std::string error;
    // The third text already has an idx and version 2, so it can be compared whole with what the
    // writer produces.
    ASSERT_TRUE(ReadJsonRecord(cases[2].text, document, record, error));
    EXPECT_EQ(WriteJsonRecord(record), cases[2].text)
        << "keys in byte order: idx, instrument, name, songs, version";
}

TEST(JsonFileRecord, APlaylistNumberBeyond32BitsIsRefusedAsOutOfRange)
{
    const std::string song = R"({"idx":0,"name":"Intro","presets":[{"idx":0,"name":"Bass 1",)"
                             R"("path":"/Synth/Playlists/Live/Intro/a/Bass 1","uuid":"a"}]})";
    // The idx is pasted in as raw text, so a case can use a form such as 3e9, which JSON parses as
    // a floating-point number.
    const auto playlist = [&](const std::string& idx, const std::string& songs) {
        return R"({"idx":)" + idx + R"(,"instrument":"Synth","name":"Live","songs":[)" + songs +
               R"(],"version":2})";
    };
    // Each call starts from a fresh copy of the song, so the cases do not build on one another. A
    // search text starting with a bracket reaches the preset's idx, since the song's own idx comes
    // first.
    const auto withSong = [&](const std::string& from, const std::string& to) {
        std::string text = song;
        return text.replace(text.find(from), from.size(), to);
    };
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"the playlist's idx", playlist("-99999999999", song)},
        {"the playlist's idx as a wide fraction", playlist("3e9", song)},
        {"a song's idx", playlist("0", withSong(R"({"idx":0)", R"({"idx":99999999999)"))},
        {"a preset's idx", playlist("0", withSong(R"([{"idx":0)", R"([{"idx":-99999999999)"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        JsonData::Playlist record;
        nlohmann::json document;
        std::string error;
        EXPECT_FALSE(ReadJsonRecord(c.text, document, record, error));
        // The error text is checked too, so that a refusal for another reason, such as a wrong
        // type, does not pass as a range error.
        EXPECT_NE(error.find("out of range"), std::string::npos) << error;
    }
}

TEST(JsonFileRecord, TextsAreWrittenAsTheyAreAndInvalidUtf8IsRefused)
{
    JsonData::Tag tag;
    tag.name = "Grün";
    EXPECT_NE(WriteJsonRecord(tag).find("\"name\":\"Grün\""), std::string::npos);
    // The byte 0xff cannot occur in UTF-8, so writing has to throw and cannot return a broken
    // text.
    tag.name = "\xff";
    EXPECT_ANY_THROW(WriteJsonRecord(tag));
}

TEST(JsonFileRecord, APlaylistSaveKilledAnywhereLeavesAWholeFileAndTheNextSaveClearsWhatItLeft)
{
    Velmara::Testing::TempFolder folder;
    const std::filesystem::path path = folder.Path() / "Live.json";
    JsonData::Playlist record;
    record.name = "Live";
    record.instrument = "Synth";
    // The reference points into the songs vector and stays valid because no further song is added.
    JsonData::Song& song = record.songs.emplace_back();
    song.name = "Intro";
    for (int i = 0; i < 300; ++i)  // about 30 KB, as a long playlist
        song.presets.push_back({"Bass " + std::to_string(i), "uuid-" + std::to_string(i),
                                "/Synth/Playlists/Live/Intro/uuid-" + std::to_string(i) + "/Bass", i});
    // The idx changes with n, so successive saves write different texts and an old file can be
    // told from a new one.
    const auto save = [&](std::size_t n) {
        record.idx = static_cast<std::int32_t>(n % 1000);
        return JsonFile<JsonData::Playlist>::SerializeJsonFile(path.string(), record);
    };
    // A complete file is in place before the kills start, so a kill that comes before the file is
    // replaced still leaves a text that parses.
    ASSERT_TRUE(save(0));
    Velmara::Testing::KillSavesAtRandomPoints(
        path, 100, save, [](const std::string&, const std::string& after) {
            JsonData::Playlist read;
            nlohmann::json document;
            std::string error;
            EXPECT_TRUE(ReadJsonRecord(after, document, read, error)) << error;
            EXPECT_EQ(read.songs.size(), 1u);
        });
    EXPECT_LE(Velmara::Testing::TemporariesBeside(path), 1u) << "only the last kill's";

    // This leftover carries the playlist's file name with a temporary ending. The next completed
    // save has to clear it along with whatever the kills left, hence the count of 0.
    folder.WriteFile("Live.json.tmpQ7x2Lm", "what a crash left");
    ASSERT_TRUE(save(1));
    EXPECT_EQ(Velmara::Testing::TemporariesBeside(path), 0u);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
