/*
 * Checks the exact text of the pack, artists and comments lines, and that the reader recovers
 * paths and comments from it. No files are involved: identities and strings go in, and strings or
 * records come out.
 */
#include "jucevelmaralib/src/sounddesign/PackTextFiles.h"

#include "jucevelmaralib/src/Preset/PresetData.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {
namespace {

PresetDataId Identity(const std::string& name, const std::string& comment)
{
    // The arguments are bank, name, type and sound designer, an order unlike that of the CSV
    // columns.
    PresetDataId id("Bank", name, "Lead", "Ann");
    id.subtype = "Mono";
    id.artist = "Zed";
    id.comment = comment;
    return id;
}

TEST(PackTextFiles, TheHeaderHasNineFieldsTheLastEmpty)
{
    EXPECT_EQ(PackCsvHeader(), "Preset;Designer;Bank;Instrument;Type;Subtype;Artist;Comment;");
}

TEST(PackTextFiles, ACommentsSemicolonBecomesAFullStopAndLineBreaksAreQuoted)
{
    EXPECT_EQ(PackCsvLine(Identity("Pad", "a;b"), "Synth"), "Pad;Ann;Bank;Synth;Lead;Mono;Zed;a.b");
    // The inner quotes are doubled and the whole field is quoted because of the line break. The
    // empty instrument name leaves an empty fourth field.
    EXPECT_EQ(PackCsvLine(Identity("Pad", "say \"hi\"\nnow"), ""),
              "Pad;Ann;Bank;;Lead;Mono;Zed;\"say \"\"hi\"\"\nnow\"");
    EXPECT_EQ(PackCsvLine(Identity("P;1", ""), ""), "\"P;1\";Ann;Bank;;Lead;Mono;Zed;");
    EXPECT_EQ(ArtistsLine(Identity("Pad", "")), "Pad;Zed");
}

TEST(PackTextFiles, TheRelativePathStartsAtTheFactoryBankFolder)
{
    PresetDataId id = Identity("Pad", "");
    EXPECT_EQ(RelativePresetPath(id, "Synth"), "Synth/User/Bank/Pad");
    id.isFactory = true;
    // With an empty factory bank name the path starts at "Factory", with no leading slash.
    EXPECT_EQ(RelativePresetPath(id, ""), "Factory/Bank/Pad");
}

TEST(PackTextFiles, CommentsLinesReadBackWhole)
{
    const std::pair<const char*, const char*> cases[] = {
        {"S/User/B/Pad", "warm"}, {"S/User/B/Pad, 2", "two\nlines"}, {"S/User/B/P;d", "\"quoted\""},
        {"S/User/B/Pad", ""},     {"S/User/B/Pad", "a, b and c"},
    };
    // The five records hold six line breaks, since "two\nlines" has one inside its quotes. Ending
    // a record there would give the wrong count.
    std::string text;
    for (const auto& [path, comment] : cases)
        text += CommentsLine(path, comment) + "\n";
    const auto entries = ReadCommentEntries(text);
    // Fatal on a mismatch, because the loop uses the entry index to read the cases.
    ASSERT_EQ(entries.size(), std::size(cases));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].path, cases[i].first) << i;
        EXPECT_EQ(entries[i].comment, cases[i].second) << i;
    }
    EXPECT_EQ(CommentsLine("S/User/B/Pad", "a;b"), "S/User/B/Pad;a.b");
}

TEST(PackTextFiles, CommentsLinesSplitAtTheFirstCommaOrSemicolon)
{
    // The first separator of either kind splits the line, and quotes around the comment are
    // removed. The last case ends in "\r\n", which must not become part of the comment.
    const struct {
        const char* line;
        const char* path;
        const char* comment;
    } cases[] = {{"A/B,\"quoted, text\"", "A/B", "quoted, text"},
                 {"A/B;one, two", "A/B", "one, two"},
                 {"A/B,x;y", "A/B", "x;y"},
                 {"A/B;\"\"", "A/B", ""},
                 {"A/B;x\r\n", "A/B", "x"}};
    for (const auto& c : cases) {
        const auto entries = ReadCommentEntries(c.line);
        ASSERT_EQ(entries.size(), 1u) << c.line;
        EXPECT_EQ(entries[0].path, c.path) << c.line;
        EXPECT_EQ(entries[0].comment, c.comment) << c.line;
    }
}

TEST(PackTextFiles, ReadingStopsAtALineWithoutSeparator)
{
    const auto entries = ReadCommentEntries("A/B;ok\r\nno separator here\nC/D;late\n");
    // The record without a separator is counted, but "C/D;late" after it is not read.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, "A/B;ok");
    EXPECT_FALSE(entries[1].path);
    EXPECT_EQ(entries[1].text, "no separator here");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
