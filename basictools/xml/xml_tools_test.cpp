/*
 * Tests the XML helpers from parsing to saving, mostly through tables of input and expected
 * output. Parsing tests keep the text and its document together in one fixture, because the
 * document points into the text. Error tests turn the exception into a string and compare its
 * beginning, which leaves out the source line that ends it. Tests that touch files work in a
 * temporary folder and read the result back to compare it byte for byte.
 */
#include "basictools/xml/xml_tools.h"

#include "basictools/core/CException.h"
#include "basictools/testing/ChildProcess.h"
#include "basictools/testing/TestEnvironment.h"
#include "basictools/xml/ElementDepth.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <utf8.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>

namespace {

using ::testing::StartsWith;
using Velmara::Testing::TempFolder;

// A parsed document together with the text it points into.
struct Parsed {
    // The parse runs in the constructor body, when both members exist, and works on the member
    // rather than the argument, since the nodes keep pointing into it.
    explicit Parsed(std::string xml, bool keepAll = false) : text(std::move(xml))
    {
        xml_tools::ParseContent(document, text, "<string>", keepAll);
    }
    // The first top-level node, which is the root element only if nothing kept stands before it:
    // with keepAll it can be the declaration.
    xml_tools::Node* Root() { return document.first_node(); }

    std::string text;
    xml_tools::Document document;
};

// Catches only CException. Other exception types pass through and fail the test, and an action
// that does not throw gives a text that none of the expected messages match.
std::string ThrownText(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Velmara::CException& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

// The location in the message must be the one handed in, not a place inside the helper. With a
// context, the message starts with it and a colon.
TEST(XmlRequireNodeTest, MissingNodeThrowsWithTheCallersLocation)
{
    Parsed parsed("<rootnode/>");
    EXPECT_NO_THROW(xml_tools::RequireNode(parsed.Root(), "Caller.cpp", 3, "rootnode"));
    EXPECT_EQ(ThrownText([] { xml_tools::RequireNode(nullptr, "Caller.cpp", 12, "components"); }),
              "Node (components) required not defined (Caller.cpp:12)");
    EXPECT_EQ(
        ThrownText([] { xml_tools::RequireNode(nullptr, "Caller.cpp", 40, "rootnode", "gui_base.xml"); }),
        "gui_base.xml: Node (rootnode) required not defined (Caller.cpp:40)");
}

TEST(XmlBoolTest, ParsesExactlyTheFourSpellings)
{
    EXPECT_FALSE(xml_tools::ParseBool("0", "n", "a"));
    EXPECT_FALSE(xml_tools::ParseBool("false", "n", "a"));
    EXPECT_TRUE(xml_tools::ParseBool("1", "n", "a"));
    EXPECT_TRUE(xml_tools::ParseBool("true", "n", "a"));
    // Near misses: another case, another word, nothing, and a leading blank. They show that the
    // value is neither trimmed nor folded to lower case, and that the message repeats it
    // unchanged.
    for (const char* value : {"True", "yes", "", " 1"})
        EXPECT_THAT(ThrownText([&] { xml_tools::ParseBool(value, "slider", "visible"); }),
                    StartsWith(std::string("Invalid argument for attribute visible in node slider: "
                                           "required one of 0, false, 1, true instead of : ") +
                               value + "(basictools/xml/xml_tools:"));
}

TEST(XmlBoolTest, AttributeReadersNameTheNode)
{
    Parsed parsed(R"(<button enabled="true" hidden="maybe"/>)");
    const xml_tools::Node* node = parsed.Root();
    EXPECT_TRUE(xml_tools::GetAttributeBool("button", node->first_attribute("enabled")));
    // The button has no attribute "x", so first_attribute gives null, which is the usual way a
    // null reaches these readers.
    EXPECT_THAT(ThrownText([&] { xml_tools::GetAttributeBool("button", node->first_attribute("x")); }),
                StartsWith("Attribute empty for node button("));
    EXPECT_THAT(ThrownText([&] { xml_tools::GetAttributeBool("button", node->first_attribute("hidden")); }),
                StartsWith("Invalid argument for attribute hidden in node button: required one of "
                           "0, false, 1, true instead of : maybe("));
    EXPECT_THAT(ThrownText([&] { xml_tools::GetBoolAttribute("button", nullptr, {}); }),
                StartsWith("Attribute empty for node button("));
}

TEST(XmlBoolTest, ConstantsAreRoundedToWholeNumbersFirst)
{
    // Rounding makes these 1, 3, 0 and -1; NaN and 1e10 become 0. The entry named "1" holds 0 to
    // show that a constant wins over the literal spelling.
    const std::map<std::string, double, std::less<>> table = {
        {"on", 0.6},           {"two", 2.5},   {"off", 0.4}, {"minus", -0.5},
        {"nan", std::nan("")}, {"huge", 1e10}, {"1", 0.0}};
    const xml_tools::NumericConstants constants = [&](std::string_view name) -> std::optional<double> {
        // The transparent comparator std::less<> lets the map be searched with a string_view
        // directly.
        const auto it = table.find(name);
        return it == table.end() ? std::nullopt : std::optional<double>(it->second);
    };
    struct Case {
        const char* value;
        bool expected;
        const char* thrownValue;  // null when the value parses
    };
    // "${two}" and "${minus}" fail with their rounded numbers in the message, as 3 and -1 are not
    // booleans. "true" is no constant and is parsed as it stands, and an unknown name is reported
    // with its "${" and "}".
    const Case cases[] = {
        {"${on}", true, nullptr},    {"off", false, nullptr},   {"${nan}", false, nullptr},
        {"${huge}", false, nullptr}, {"true", true, nullptr},   {"1", false, nullptr},
        {"${two}", false, "3"},      {"${minus}", false, "-1"}, {"${unknown}", false, "${unknown}"},
    };
    for (const Case& c : cases) {
        if (c.thrownValue) {
            EXPECT_THAT(
                ThrownText([&] { xml_tools::ParseBoolWithConstants(constants, c.value, "node", "attr"); }),
                StartsWith(std::string("Invalid argument for attribute attr in node node: "
                                       "required one of 0, false, 1, true instead of : ") +
                           c.thrownValue + "("))
                << c.value;
        } else {
            EXPECT_EQ(xml_tools::ParseBoolWithConstants(constants, c.value, "node", "attr"), c.expected)
                << c.value;
        }
    }
    Parsed parsed(R"(<n flag="${on}"/>)");
    EXPECT_TRUE(xml_tools::GetBoolAttribute("n", parsed.Root()->first_attribute("flag"), constants));
}

TEST(XmlLoadTest, MissingOrEmptyFileIsFalseAndAValidFileParses)
{
    TempFolder folder;
    xml_tools::Document document;
    std::string content;
    // A file that does not exist and one without content give the same result, so callers can't
    // tell them apart by it.
    EXPECT_FALSE(xml_tools::LoadDocument((folder / "missing.xml"), document, content));
    EXPECT_FALSE(xml_tools::LoadDocument(folder.WriteFile("empty.xml", ""), document, content));
    EXPECT_FALSE(xml_tools::LoadDocument((folder / ""), document, content));

    // Starts with a UTF-8 byte order mark, a declaration and a comment. The default flags drop all
    // three, so the root element is the first node and has no sibling.
    const std::string path =
        folder.WriteFile("ok.xml", "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- c --><rootnode a=\"1\"/>");
    ASSERT_TRUE(xml_tools::LoadDocument(path, document, content));
    ASSERT_NE(document.first_node(), nullptr);
    EXPECT_STREQ(document.first_node()->name(), "rootnode");
    EXPECT_EQ(document.first_node()->next_sibling(), nullptr);
    // Widening character by character works because the path is plain ASCII. The sizes agree
    // because parsing in place changes characters of the string but not its length.
    EXPECT_EQ(xml_tools::ReadFileContent(std::wstring(path.begin(), path.end())).size(), content.size());
}

TEST(XmlLoadTest, ParseErrorsShowTheMessageAndASnippet)
{
    struct Case {
        std::string xml;
        std::string message;
        std::string snippet;
    };
    const std::string longTail(150, 'y');
    // The snippet starts where rapidxml gave up. In the first case that is the '>' found instead
    // of '=', in the second it ends at the line feed, and in the third 150 characters are cut to
    // 100. In "<a><b></a" the closing name is not compared, so the error is the '>' lacking at the
    // end of the text, where no snippet is left.
    const Case cases[] = {
        {"<a b=\"1\" c>", "expected =", ">"},
        {"<a b=x yy\nzz>", "expected ' or \"", "x yy"},
        {"<a b=" + longTail, "expected ' or \"", std::string(100, 'y')},
        {"<a><b></a", "expected >", ""},
        {"<a>text", "unexpected end of data", ""},
        {"<r>\n  <a b=x c=\"2\"> more", "expected ' or \"", "x c=\"2\">"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        const std::string path = folder.WriteFile("bad.xml", c.xml);
        // A new document and string for each case, so nothing of a failed parse carries over.
        xml_tools::Document document;
        std::string content;
        EXPECT_THAT(ThrownText([&] { xml_tools::LoadDocument(path, document, content); }),
                    StartsWith("Failed to parse file: " + path + "\nwith message: \"" + c.message +
                               "\"\nat location: " + c.snippet + "(basictools/xml/xml_tools:"))
            << c.xml;
    }
}

// Repeats open depth times, then puts inner, then as many "</e>". Depth 2 with inner "x" gives
// <e><e>x</e></e>. So open may hold more markup but must leave exactly one element open.
std::string Nested(std::size_t depth, const std::string& open = "<e>", const std::string& inner = "")
{
    std::string xml;
    for (std::size_t i = 0; i < depth; ++i)
        xml += open;
    xml += inner;
    for (std::size_t i = 0; i < depth; ++i)
        xml += "</e>";
    return xml;
}

// rapidxml recursed once per level until the stack overflowed.
TEST(XmlLoadTest, DeeplyNestedElementsAreAParseErrorNamingTheFile)
{
    TempFolder folder;
    const std::string path = folder.WriteFile("deep.xml", Nested(50000));
    // A stack overflow ends the process instead of failing a check, so the parse runs in a child
    // process. The snippet is "<e>" because it starts at the first element that is too deep and
    // stops at its '>'.
    Velmara::Testing::CheckInChildProcess([&] {
        xml_tools::Document document;
        std::string content;
        EXPECT_THAT(ThrownText([&] { xml_tools::LoadDocument(path, document, content); }),
                    StartsWith("Failed to parse file: " + path +
                               "\nwith message: \"elements nested too deeply\"\nat location: <e>"));
    });
}

// The depth is counted as rapidxml reads the text: markup that only looks like tags changes nothing.
TEST(XmlLoadTest, ElementDepthIsBoundedAsTheParserSeesIt)
{
    const std::size_t limit = xml_tools::kMaxElementDepth;
    // Four places where "</e>" is not a closing tag: a comment, CDATA, a processing instruction
    // and a doctype with a bracketed part. A count that fell for one of them would be too low and
    // let limit + 1 levels pass.
    const std::string fakeCloses =
        "<!-- </e> --><![CDATA[</e>]]><?pi </e>?><!DOCTYPE x [<!ENTITY y \"</e>\">]>";
    // The opposite: "<e>" where it opens nothing, which must not raise the count. An unknown "<!x"
    // ends at its first '>', so the second one is text. <b/> is a real element, but being empty it
    // leaves the depth as it was.
    const std::string fakeOpens = "<!-- <e> --><![CDATA[<e>]]><?pi <e>?><!x <e>>text &amp; <b/>";
    // True means accepted. Quoted values hold "/>" and "</e>" to show that tags don't end inside
    // quotes. Empty elements count as a level of their own: with 256 open elements, <e/> inside
    // the innermost is number 257 and refused, while siblings at level 256 pass because each one
    // closes before the next opens.
    const std::pair<std::string, bool> cases[] = {
        {Nested(limit), true},
        {Nested(limit + 1), false},
        {Nested(limit, "<e a='/>'>"), true},
        {Nested(limit + 1, "<e a=\"</e>\" b = '>'>"), false},
        {Nested(limit + 1, "<e>" + fakeCloses), false},
        {Nested(limit - 1, "<e>" + fakeOpens, "<e/>"), true},
        {"<?xml version=\"1.0\"?>" + Nested(limit + 1), false},
        {"\xEF\xBB\xBF" + Nested(limit + 1), false},
        {Nested(limit - 1, "<e>", "<e/><e></e ><e></e>"), true},
        {Nested(limit, "<e>", "<e/>"), false},
        {Nested(limit, "<e>", "text<e a='1' />"), false},
    };
    // Both flag sets are tried because rapidxml reads declarations, comments and the like by
    // different code when it keeps them.
    for (const bool keepAll : {false, true}) {
        for (const auto& [xml, accepted] : cases) {
            // The extra capture is needed because a C++17 lambda can't capture a structured
            // binding by its name alone.
            const std::string thrown = ThrownText([&, &xml = xml] { Parsed parsed(xml, keepAll); });
            if (accepted)
                EXPECT_EQ(thrown, "(nothing thrown)") << xml.substr(0, 200);
            else
                EXPECT_THAT(thrown,
                            StartsWith("Failed to parse file: <string>\nwith message: \"elements nested too "
                                       "deeply\"\nat location: <e"))
                    << xml.substr(0, 200);
        }
    }
    // Only a kept declaration is read attribute by attribute, so only there does "?>" in a value
    // not end it.
    const std::string declaration = "<?xml version=\"1.0\" x=\"?>\"?>" + Nested(limit + 1);
    EXPECT_THAT(ThrownText([&] { Parsed parsed(declaration, true); }),
                ::testing::HasSubstr("nested too deeply"));
    // Here the declaration ends at the "?>" inside the value, so the leftover quote stands where a
    // tag must start. The depth search stops there without a find, and rapidxml's own error is
    // reported.
    EXPECT_THAT(ThrownText([&] { Parsed parsed(declaration, false); }), ::testing::HasSubstr("expected <"));
}

// Found by fuzzing: an empty element one level too deep, behind markup rapidxml skips.
TEST(XmlLoadTest, EmptyElementTooDeepIsFoundBehindSkippedMarkup)
{
    // The broken declaration is skipped up to its "?>", and "<!DO" is no doctype, so it is skipped
    // up to the next '>', the one that ends the second declaration.
    const std::string head = "\xEF\xBB\xBF<?xml versio4\"?>\n<!-- c --><!DO\xEF\xBB\xBF<?xml version=\"1.0\" "
                             "encoding=\"utf-8\"?>\n<!-- c --><!DOCTYPE r [<!ENTITY e \"x\">]>\n";
    // Used twice. The first time opens rootnode at depth 1 and c at 2, and the "</c>" that follows
    // goes back to 1. The second time opens rootnode at 2 and c at 3, so the <d/> behind it is at
    // depth 4, one more than the 3 allowed.
    const std::string root = "<rootnode a=\"1\" b='\"'><?pi data?><c>text &amp; &#x41;";
    const std::string tooDeep = "<d/></rootnode>\n" + std::string(55, '\xC2') + "aw>]]></c><d/></rootnode>\n";
    const std::string xml = head + root + " <![CDATA[<raw>]]></c> \"x\">]>\n" + root + tooDeep;
    // Compares addresses: the result must point to the '<' of that very element in the caller's
    // text.
    EXPECT_EQ(xml_tools::FindElementDeeperThan(xml.c_str(), 3, false), xml.c_str() + xml.find(tooDeep));
    // A kept declaration is read attribute by attribute, and "versio4" has no value.
    EXPECT_EQ(xml_tools::FindElementDeeperThan(xml.c_str(), 3, true), nullptr);
}

TEST(XmlLoadTest, KeepAllNodesKeepsTheDeclarationAndComments)
{
    // The same text is parsed with both flag sets; the fixture takes its own copy, so the first
    // parse does not alter the text for the second.
    const std::string xml = "<?xml version=\"1.0\"?><!--c--><rootnode/>";
    Parsed plain(xml);
    EXPECT_EQ(plain.Root()->type(), rapidxml::node_element);
    Parsed kept(xml, true);
    EXPECT_EQ(kept.Root()->type(), rapidxml::node_declaration);
    EXPECT_EQ(kept.Root()->next_sibling()->type(), rapidxml::node_comment);
    // An error in a text without a file is reported under the name that the fixture passes.
    EXPECT_THAT(ThrownText([] { Parsed bad("<a"); }),
                StartsWith("Failed to parse file: <string>\nwith message: \"expected >\"\n"));
}

TEST(XmlPrintTest, EscapesAndLaysOutAsExpected)
{
    struct Case {
        std::string xml;
        std::string printed;
    };
    // Covers the choice of the quote, non-ASCII characters as hexadecimal references and the three
    // layouts: an empty element closes itself, text alone stays on the line of its tags, and with
    // other children each one gets a line, one tab deeper. Text next to an element is then a line
    // of its own.
    const Case cases[] = {
        {R"(<n a="&lt;b&gt;"/>)", "<n a=\"&lt;b&gt;\"/>\n"},
        {R"(<n a='say "hi" it&apos;s'/>)", "<n a='say \"hi\" it&apos;s'/>\n"},
        {R"(<n a="it's"/>)", "<n a=\"it's\"/>\n"},
        {"<n a=\"caf\xC3\xA9 \xE2\x82\xAC\"/>", "<n a=\"caf&#xe9; &#x20ac;\"/>\n"},
        {"<n a=\"1&#10;2\"/>", "<n a=\"1&#10;2\"/>\n"},
        {R"(<n>a &amp; "b"</n>)", "<n>a &amp; &quot;b&quot;</n>\n"},
        {R"(<r><c x="1"/><d>t</d><e><f/></e></r>)",
         "<r>\n\t<c x=\"1\"/>\n\t<d>t</d>\n\t<e>\n\t\t<f/>\n\t</e>\n</r>\n"},
        {R"(<r>text<c/></r>)", "<r>\n\ttext\n\t<c/>\n</r>\n"},
    };
    for (const Case& c : cases) {
        Parsed parsed(c.xml);
        EXPECT_EQ(xml_tools::NodeToString(parsed.Root()), c.printed) << c.xml;
        // Text that is already in the string must stay in front of the printed node.
        std::string appended = "x";
        xml_tools::PrintNode(appended, *parsed.Root());
        EXPECT_EQ(appended, "x" + c.printed);
    }
    EXPECT_EQ(xml_tools::NodeToString(nullptr), "");
}

// The nodes are built by hand, with bytes that are not valid UTF-8. C3 announces a second byte
// that is not there, while FF can't start a sequence at all, so utfcpp throws two different types.
TEST(XmlPrintTest, InvalidUtf8Throws)
{
    xml_tools::Document document;
    xml_tools::Node* node = xml_tools::AppendNode(document, &document, "n");
    xml_tools::AppendAttribute(document, node, "a", "\xC3");
    EXPECT_THROW(xml_tools::NodeToString(node), utf8::not_enough_room);
    xml_tools::Node* other = xml_tools::AppendNode(document, &document, "m");
    xml_tools::AppendAttribute(document, other, "a", "\xFF");
    EXPECT_THROW(xml_tools::NodeToString(other), utf8::invalid_utf8);
}

TEST(XmlWriterTest, WritesTheDeclarationAndTheRootNode)
{
    TempFolder folder;
    xml_tools::Document document;
    xml_tools::XmlWriter writer(&document);
    xml_tools::Node* root = writer.Init();
    ASSERT_NE(root, nullptr);
    {
        const std::string name = "entry";  // gone before the document is printed
        xml_tools::Node* entry = xml_tools::AppendNode(document, root, name);
        // Both strings are temporaries that end with this statement, so the later print proves
        // that the names and values were copied.
        xml_tools::AppendAttribute(document, entry, std::string("name"), std::string("gain & pad"));
    }
    // The old content is there to show that a save replaces the whole file and leaves no rest of
    // it behind.
    const std::string path = folder.WriteFile("prefs.xml", "old content that is longer than the new");
    const std::string crashed = folder.WriteFile("prefs.xml.tmpQ7x2Lm", "what a crash left");
    ASSERT_TRUE(writer.SaveToFile(path));
    EXPECT_FALSE(std::filesystem::exists(crashed)) << "a save clears what an interrupted one left";
    // The empty line at the end comes from the document node, which adds its own line feed after
    // that of the root element.
    EXPECT_EQ(xml_tools::ReadFileContent(path), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                                "<rootnode>\n"
                                                "\t<entry name=\"gain &amp; pad\"/>\n"
                                                "</rootnode>\n"
                                                "\n");
    std::ostringstream stream;
    xml_tools::PrintToStream(stream, document);
    EXPECT_EQ(stream.str(), xml_tools::ReadFileContent(path));

    // A folder that does not exist makes the save return false instead of throwing.
    EXPECT_FALSE(writer.SaveToFile((folder / "no/such/folder/prefs.xml")));
    // Without a document both calls must give up before they use the pointer.
    xml_tools::XmlWriter empty(nullptr);
    EXPECT_EQ(empty.Init(), nullptr);
    EXPECT_FALSE(empty.SaveToFile((folder / "x.xml")));
}

// An exception during printing must come before the file is touched, so the earlier content
// survives a document that can't be printed.
TEST(XmlWriterTest, FailedPrintLeavesTheFileAsItWas)
{
    TempFolder folder;
    const std::string path = folder.WriteFile("prefs.xml", "saved");
    xml_tools::Document document;
    xml_tools::XmlWriter writer(&document);
    // Init returns the root element, so the bad attribute sits on "rootnode" and is reached after
    // the declaration has been printed into memory.
    xml_tools::AppendAttribute(document, writer.Init(), "bad", "\xFF");
    EXPECT_THROW(writer.SaveToFile(path), utf8::exception);
    EXPECT_EQ(xml_tools::ReadFileContent(path), "saved");
}

// The copy goes into another document and under a new name. The word "text" is absent from the
// expected output because only attributes and child elements are copied, and <b/> shows that this
// holds for deeper levels.
TEST(XmlBuildTest, CopyNodeCopiesAttributesAndChildElements)
{
    Parsed source(R"(<template w="10" h="20">text<a x="1"><b/></a><c/></template>)");
    xml_tools::Document document;
    xml_tools::Node* root = xml_tools::AppendNode(document, &document, "rootnode");
    xml_tools::Node* copy = xml_tools::CopyNode(document, root, "instance", *source.Root());
    // The returned node is already attached, so the caller must not append it again.
    EXPECT_EQ(copy->parent(), root);
    EXPECT_EQ(xml_tools::NodeToString(root), "<rootnode>\n"
                                             "\t<instance w=\"10\" h=\"20\">\n"
                                             "\t\t<a x=\"1\">\n"
                                             "\t\t\t<b/>\n"
                                             "\t\t</a>\n"
                                             "\t\t<c/>\n"
                                             "\t</instance>\n"
                                             "</rootnode>\n");
}

TEST(XmlTextTest, StyleNameAndColonSplit)
{
    // The definition gives its title, the label gives the style it refers to, and the element
    // without either attribute gives an empty name.
    Parsed styles(R"(<r><predefined-style title="big"/><label predefined-style="small"/><x/></r>)");
    const xml_tools::Node* style = styles.Root()->first_node();
    EXPECT_EQ(xml_tools::GetStyleName(style), "big");
    EXPECT_EQ(xml_tools::GetStyleName(style->next_sibling()), "small");
    EXPECT_EQ(xml_tools::GetStyleName(style->next_sibling()->next_sibling()), "");
    EXPECT_EQ(xml_tools::GetStyleName(nullptr), "");

    // Filled beforehand to show that old content does not survive, least of all in the split
    // without a colon.
    std::string before = "stale";
    std::string after = "stale";
    // Only the first colon splits; later ones stay in the second part.
    xml_tools::SplitAtColon("name:sub:more", before, after);
    EXPECT_EQ(before, "name");
    EXPECT_EQ(after, "sub:more");
    xml_tools::SplitAtColon("plain", before, after);
    EXPECT_EQ(before, "");
    EXPECT_EQ(after, "");
}

TEST(XmlTextTest, AttributesInText)
{
    // The spelling without blanks is tried first, so the later position wins.
    const std::string spaced = R"(<a x = "1" x="2"/>)";
    EXPECT_EQ(xml_tools::FindAttributeInText(spaced, "x"), spaced.find("x=\""));
    EXPECT_EQ(xml_tools::FindAttributeInText(R"(<a px="3"/>)", "x"), 4u);  // plain substring match
    EXPECT_EQ(xml_tools::FindAttributeInText("<a y=\"1\"/>", "x"), std::nullopt);

    struct Case {
        std::string text;
        bool stopAtColon;
        std::string expected;
    };
    // With stopAtColon the value ends at the colon, otherwise it is whole. The third case has
    // blanks around '=' and no closing quote, so the value is the rest of the text.
    const Case cases[] = {
        {R"(<a title="name:sub"/>)", false, "name:sub"},
        {R"(<a title="name:sub"/>)", true, "name"},
        {R"(<a title = "open)", false, "open"},
        {R"(<a other="1"/>)", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(xml_tools::GetAttributeFromText(c.text, "title", c.stopAtColon), c.expected) << c.text;
    // An empty name is refused up front; otherwise the search would match the bare =" and return
    // "1".
    EXPECT_EQ(xml_tools::GetAttributeFromText(R"(<a ="1"/>)", "", false), "");

    // Pairs of text and result after removing "c". The blanks on both sides stay, which leaves two
    // in a row in the second case. Without a closing quote everything from the attribute on goes,
    // and a text without "c" is unchanged.
    const std::pair<std::string, std::string> removals[] = {
        {R"(<a b="1" c="2"/>)", R"(<a b="1" />)"},
        {R"(<a c="2" b="1"/>)", R"(<a  b="1"/>)"},
        {R"(<a c="open)", "<a "},
        {R"(<a b="1"/>)", R"(<a b="1"/>)"},
    };
    for (const auto& [text, expected] : removals) {
        std::string edited = text;
        xml_tools::RemoveAttributeFromText(edited, "c");
        EXPECT_EQ(edited, expected);
    }
}

TEST(XmlTextTest, ReplaceNodeInFileRewritesOnlyThatElement)
{
    // The element "b" has a child, so its end must be found through that child; "a" and "c" close
    // themselves. "c" is not edited and shows that the neighbours stay as they were.
    const std::string original = "<rootnode>\n"
                                 "\t<predefined-style title=\"a\" size=\"1\"/>\n"
                                 "\t<predefined-style title=\"b\">\n"
                                 "\t\t<font title=\"b-font\" name=\"x\"/>\n"
                                 "\t</predefined-style>\n"
                                 "\t<predefined-style title=\"c\" size=\"3\"/>\n"
                                 "</rootnode>\n";
    TempFolder folder;
    const std::string path = folder.WriteFile("styles.xml", original);
    const std::string crashed = folder.WriteFile("styles.xml.tmpQ7x2Lm", "what a crash left");

    // A separate document whose elements are tied to those in the file by their titles alone. The
    // root names differ, which does not matter here, and "zz" has no counterpart in the file.
    Parsed edited(R"(<r><predefined-style title="a" size="9"/>)"
                  R"(<predefined-style title="b"><font title="b-font" name="y"/></predefined-style>)"
                  R"(<predefined-style title="zz"/></r>)");
    const xml_tools::Node* a = edited.Root()->first_node();
    const xml_tools::Node* b = a->next_sibling();
    ASSERT_TRUE(xml_tools::ReplaceNodeInFile(path, *a));
    // Works on the file as the call before left it, with the range searched anew. The font's "/>"
    // ends the child, and the next '>' ends </predefined-style>.
    ASSERT_TRUE(xml_tools::ReplaceNodeInFile(path, *b));
    EXPECT_FALSE(std::filesystem::exists(crashed));
    // The replaced element is printed as if it stood at the left margin: its first line keeps the
    // tab from the file, the font gets one tab and the closing tag none.
    EXPECT_EQ(xml_tools::ReadFileContent(path), "<rootnode>\n"
                                                "\t<predefined-style title=\"a\" size=\"9\"/>\n"
                                                "\t<predefined-style title=\"b\">\n"
                                                "\t<font title=\"b-font\" name=\"y\"/>\n"
                                                "</predefined-style>\n"
                                                "\t<predefined-style title=\"c\" size=\"3\"/>\n"
                                                "</rootnode>\n");

    // Read again after the two edits, so the last check shows that the refused replacements did
    // not write to this file.
    const std::string before = xml_tools::ReadFileContent(path);
    EXPECT_FALSE(xml_tools::ReplaceNodeInFile(path, *b->next_sibling()));
    EXPECT_FALSE(xml_tools::ReplaceNodeInFile(folder.WriteFile("empty.xml", ""), *a));
    EXPECT_EQ(xml_tools::ReadFileContent(path), before);
}

}  // namespace
