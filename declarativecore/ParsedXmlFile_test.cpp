/*
 * Checks how XML text becomes a ParsedXmlFile, from strings and from files on disk, and what is
 * reported when it cannot. Error texts are taken with ErrorOf and compared by prefix, so the
 * wording that follows the checked part stays free. The file tests write their inputs into a
 * temporary folder and go through LoadParsedXmlFile.
 */
#include "declarativecore/ParsedXmlFile.h"

#include "basictools/testing/TestEnvironment.h"
#include "declarativecore/testing/XmlTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test {
namespace {

using ::testing::StartsWith;

TEST(ParsedXmlFile, RootSkipsTheDeclaration)
{
    const ParsedXmlFile plain(ParsedXmlFile::kDefaultNodes, "a", "<rootnode/>");
    EXPECT_STREQ(plain.GetRoot()->name(), "rootnode");
    const ParsedXmlFile declared(ParsedXmlFile::kAllNodes, "b", R"(<?xml version="1.0"?><rootnode/>)");
    EXPECT_STREQ(declared.GetRoot()->name(), "rootnode");
    // With kAllNodes comments are kept as nodes, and the root is the first node that is not the
    // declaration, so here it is the comment and not the element.
    const ParsedXmlFile comment(ParsedXmlFile::kAllNodes, "c", "<!-- c --><rootnode/>");
    EXPECT_EQ(comment.GetRoot()->type(), rapidxml::node_comment);
}

TEST(ParsedXmlFile, RefusesEmptyAndMalformedTexts)
{
    EXPECT_THROW(ParsedXmlFile(ParsedXmlFile::kDefaultNodes, "e", ""), std::out_of_range);
    EXPECT_THAT(ErrorOf([] { ParsedXmlFile(ParsedXmlFile::kDefaultNodes, "gui/x.xml", "<a><b></a"); }),
                StartsWith("Failed to parse file: gui/x.xml\n"));
    std::unique_ptr<ParsedXmlFile> parsed;
    // ParseString gets no file name, so its errors carry <string> in that place.
    EXPECT_THAT(ErrorOf([&] { xml_tools::ParseString("<a", parsed, false); }),
                StartsWith("Failed to parse file: <string>\n"));
    xml_tools::ParseString("<a/>", parsed, false);
    EXPECT_STREQ(parsed->GetRoot()->name(), "a");
    // Bytes that are no UTF-8, which JUCE's strings cannot take.
    EXPECT_THAT(
        ErrorOf([] { ParsedXmlFile(ParsedXmlFile::kDefaultNodes, "gui/y.xml", "<a t=\"R\xFF\xFFo\"/>"); }),
        StartsWith("Failed to parse file: gui/y.xml\nwith message: \"not UTF-8 text at byte 7\""));
    xml_tools::ParseString("<a t=\"\xC3\xA9t\xC3\xA9\"/>", parsed, false);
    EXPECT_STREQ(parsed->GetRoot()->first_attribute()->value(), "\xC3\xA9t\xC3\xA9");
}

// The check skips ASCII a word at a time: bad bytes before, at and after a word's end, behind
// valid multi-byte characters, are found at their offset.
TEST(ParsedXmlFile, FindsTheFirstBadByteWhereverItIs)
{
    struct Case {
        std::string text;
        std::size_t badByte;
    };
    const std::string head = "<a t=\"";  // 6 bytes
    // The offset counts bytes from 0 over the whole text. The head fills 0 to 5, so ten digits put
    // the bad byte at 16, and five two-byte characters do the same. In the last case 6 + 10 + 2 +
    // 3 = 21 is a lead byte with no continuation byte after it; the lead byte is reported, not the
    // quote that follows.
    const std::vector<Case> cases = {
        {head + "\xFF\"/>", 6},
        {head + "ab\xFF\"/>", 8},
        {head + "abc\xFF\"/>", 9},
        {head + "0123456789\xFF\"/>", 16},
        {head + "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xFF\"/>", 16},
        {head + "0123456789\xC3\xA9xyz\xC3\"/>", 21},
    };
    for (const Case& c : cases)
        EXPECT_THAT(ErrorOf([&] { ParsedXmlFile(ParsedXmlFile::kDefaultNodes, "x", c.text); }),
                    StartsWith("Failed to parse file: x\nwith message: \"not UTF-8 text at byte " +
                               std::to_string(c.badByte) + "\""))
            << c.badByte;
}

TEST(LoadParsedXmlFile, ReadsFilesAndNamesThemWithForwardSlashes)
{
    const Testing::TempFolder folder;
    EXPECT_EQ(LoadParsedXmlFile(folder / "missing.xml"), nullptr);
    // A missing and an empty file both give null, while an empty text handed to the constructor
    // throws.
    EXPECT_EQ(LoadParsedXmlFile(folder.WriteFile("empty.xml", "")), nullptr);
    const auto loaded =
        LoadParsedXmlFile(folder.WriteFile("sub/ok.xml", R"(<?xml version="1.0"?><rootnode a="1"/>)"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_STREQ(loaded->GetRoot()->name(), "rootnode");
    EXPECT_EQ(loaded->GetName(), folder / "sub/ok.xml");
    // The element is never closed, so this file does throw, and the message carries the path that
    // was passed in.
    const std::string bad = folder.WriteFile("bad.xml", "<rootnode>");
    EXPECT_THAT(ErrorOf([&] { LoadParsedXmlFile(bad); }), StartsWith("Failed to parse file: " + bad));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test
