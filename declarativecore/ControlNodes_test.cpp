/*
 * Runs small XML documents through ProcessChildNodes and compares the children visited, or the
 * error text, with what is expected. The Walk helpers turn each callback into a string while its
 * constants are in force, and WalkError returns the message of a walk that must fail. Most tests
 * are tables of attributes or child elements with their expected result. Where constants, hooks or
 * the budget matter, a test builds its own XmlFixture, sets up its shared state before the walk
 * and often checks it again afterwards.
 */
#include "declarativecore/ControlNodes.h"

#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/testing/XmlTestSupport.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/LogTestSupport.h"
#include "basictools/xml/xml_tools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Walks the root's children and records each ordinary child as "<name>:<title resolved>", plus
// "=<value>" of its "w" attribute evaluated with the numeric constants when it has one.
std::vector<std::string> Walk(XmlFixture& fixture, ControlNodeFlags flags = kNoControlNodeFlags,
                              std::string_view filter = {})
{
    std::vector<std::string> visited;
    ProcessChildNodes(
        fixture.Root(), fixture.shared, filter,
        [&](XmlNode* child) {
            // The entry has to be built inside the callback, because loop and <with> constants are
            // gone once the walk returns. A child without a title gives just its name and a colon,
            // such as "a:".
            std::string entry = std::string(child->name()) + ":";
            if (const XmlAttribute* title = child->first_attribute("title"))
                entry += fixture.shared.ResolveConstants(title->value());
            if (const XmlAttribute* w = child->first_attribute("w"))
                entry += "=" +
                         std::to_string(EvaluateExpression(&fixture.shared.numericConstants, w->value()));
            visited.push_back(entry);
        },
        flags);
    return visited;
}

// For tests that need no setup. The fixture ends with this call, which is fine because the entries
// are strings of their own.
std::vector<std::string> Walk(const std::string& xml, ControlNodeFlags flags = kNoControlNodeFlags)
{
    XmlFixture fixture(xml);
    return Walk(fixture, flags);
}

std::string WalkError(const std::string& xml, ControlNodeFlags flags = kNoControlNodeFlags)
{
    XmlFixture fixture(xml);
    return ErrorOf([&] { Walk(fixture, flags); });
}

struct LoopCase {
    std::string forAttributes;
    std::vector<std::string> titles;
};

// The bounds give the direction: from 10 to 1 with inc 3 counts down 10, 7, 4, 1. An exclusive end
// drops a value only when the steps land on it, so 0 to 10 by 3 keeps its 9 either way, while 3 to
// 3 leaves nothing. Letters take the case of "from", and empty items of a list are skipped.
TEST(ForNode, RunsItsBodyOncePerValue)
{
    const std::vector<LoopCase> cases = {
        {R"(src="i" from="1" to="3")", {"1", "2", "3"}},
        {R"(src="i" from="1" to="3" inclusive="false")", {"1", "2"}},
        {R"(src="i" from="10" to="1" inc="3")", {"10", "7", "4", "1"}},
        {R"(src="i" from="0" to="10" inc="3")", {"0", "3", "6", "9"}},
        {R"(src="i" from="0" to="10" inc="3" inclusive="false")", {"0", "3", "6", "9"}},
        {R"(src="i" from="3" to="3" inclusive="false")", {}},
        {R"(src="i" from="1+1" to="2*2")", {"2", "3", "4"}},
        {R"(src="i" from="a" to="D")", {"a", "b", "c", "d"}},
        {R"(src="i" from="C" to="a")", {"C", "B", "A"}},
        {R"(src="i" in="x,,y")", {"x", "y"}},
        {R"(src="i" in="")", {}},
        {R"(src="i" from="1" to="2" src2="j" in2="p,q")", {"1p", "2q"}},
        {R"(src="i" from="1" to="4" src2="j" from2="a" to2="d" index="k")", {"1a1", "2b2", "3c3", "4d4"}},
    };
    for (const LoopCase& c : cases) {
        // The body must name just the variables that the row defines: ${j} needs src2, and ${k}
        // needs index. The index counts from 1, so the last row's first title is "1a1".
        const std::string body = c.forAttributes.find("src2") == std::string::npos ? R"(<item title="${i}"/>)"
                                 : c.forAttributes.find("index") == std::string::npos
                                     ? R"(<item title="${i}${j}"/>)"
                                     : R"(<item title="${i}${j}${k}"/>)";
        std::vector<std::string> expected;
        for (const std::string& title : c.titles)
            expected.push_back("item:" + title);
        // Streaming the attributes tells which row failed, since all rows share this one check.
        EXPECT_EQ(Walk("<root><for " + c.forAttributes + ">" + body + "</for></root>"), expected)
            << c.forAttributes;
    }
}

// The title text of a loop variable works without the flag, but an expression such as w="i*10"
// needs the numeric constant that only the flag adds.
TEST(ForNode, VariablesAreNumericConstantsOnlyWithTheFlag)
{
    XmlFixture fixture(R"(<root><for src="i" from="1" to="2"><item w="i*10"/></for></root>)");
    EXPECT_THAT(Walk(fixture, NumericLoopVariables), ElementsAre("item:=10.000000", "item:=20.000000"));
    // Both kinds of constant must be gone after the loop, or a later loop over the same name would
    // be refused.
    EXPECT_FALSE(fixture.shared.numericConstants.Contains("i"));
    EXPECT_EQ(fixture.shared.stringConstants.count("i"), 0u);

    XmlFixture plain(R"(<root><for src="i" from="1" to="2"><item w="i*10"/></for></root>)");
    EXPECT_THAT(ErrorOf([&] { Walk(plain); }), HasSubstr("Unknown constant: i"));
}

TEST(ForNode, RefusesMalformedLoops)
{
    // Each row breaks one rule. Ranges count both ends, so 0 to 1000000 has 1000001 values, and
    // variables of unequal length are refused instead of stopping at the shorter one. Errors name
    // the variable by its src value, and use numbered attributes such as 'from2' for the second.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"(title="t")", "<for>: requires at least one src."},
        {R"(src="i" in="a,b" from="1")", "<for>: i can't have both 'in' and 'from'/'to' for the same src."},
        {R"(src="i" from="1")", "<for>: i needs 'from' and 'to', or 'in'."},
        {R"(src="i" from="1" to="2" src2="j" to2="3")", "<for>: j needs 'from2' and 'to2', or 'in2'."},
        {R"(src="i" from="1" to="2" src2="j" from2="1" to2="3")",
         "<for>: All src must have the same number of values (3 values for j conflicts with 2 for previous "
         "srcs."},
        {R"(src="i" from="1" to="5" inc="0")", "<for>: i needs a step of at least 1, not inc = 0"},
        {R"(src="i" from="1" to="5" inc="-2")", "<for>: i needs a step of at least 1, not inc = -2"},
        {R"(src="i" from="0" to="1000000")", "<for>: i runs over 1000001 values, more than 100000"},
        {R"(src="i" from="0" to="9999999999")", "<for>: i: value of to out of range"},
        {R"(src="i" from="1" to="3" inc="3000000000")", "attribute inc too big: 3000000000 (max 2147483647)"},
    };
    for (const auto& [attributes, message] : cases)
        EXPECT_EQ(WalkError("<root><for " + attributes + "><item/></for></root>"), message) << attributes;
}

TEST(ForNode, MendedErrorsNameTheFile)
{
    XmlFixture fixture(R"(<root><for src="i" from="1" to="5" inc="0"><item/></for></root>)");
    // The file name is added only when it is set. The table above leaves it empty and so expects
    // the bare messages.
    fixture.shared.currentFile = "gui/main.xml";
    EXPECT_EQ(ErrorOf([&] { Walk(fixture); }),
              "<for>: i needs a step of at least 1, not inc = 0 in file gui/main.xml");
}

TEST(ForNode, NestedLoopsOfOneNameAndOverlongExpansionsAreRefused)
{
    // The inner loop doesn't hide the outer variable: its i is added while the outer i still
    // exists, and that is an error.
    EXPECT_EQ(
        WalkError(
            R"(<root><for src="i" from="1" to="2"><for src="i" from="1" to="2"><item/></for></for></root>)"),
        "String constant i already exists !");

    XmlFixture fixture(
        R"(<root><for src="i" from="1" to="10"><for src="j" from="1" to="10"><item/></for></for></root>)");
    // Inner and outer rounds draw on one budget. Each outer round costs 1 plus 10 inner rounds, so
    // four of them use 44, and the limit strikes during the fifth.
    fixture.shared.expansionsLeft = 50;
    EXPECT_THAT(ErrorOf([&] { Walk(fixture); }), HasSubstr("Array and loop expansion exceeds its limit"));
}

TEST(WithNode, DefinesScopedConstants)
{
    // N shows both forms of a number: the title gets the truncated "2" while w evaluates to 2.7. S
    // is resolved through X to "sx", which makes the title "2sx".
    XmlFixture fixture(R"(<root>
        <with src="N" double="2.7" src2="S" string2="s${X}"><item title="${N}${S}" w="N"/></with>
        <item title="after"/>
    </root>)");
    fixture.shared.stringConstants["X"] = "x";
    EXPECT_THAT(Walk(fixture), ElementsAre("item:2sx=2.700000", "item:after"));
    // The constants belong to the <with> body alone. The sum in the next check is zero only if
    // neither name is left.
    EXPECT_FALSE(fixture.shared.numericConstants.Contains("N"));
    EXPECT_EQ(fixture.shared.stringConstants.count("N") + fixture.shared.stringConstants.count("S"), 0u);
}

TEST(WithNode, ColoursGoThroughTheColourParser)
{
    XmlFixture fixture(R"(<root><with src="C" color="red"><item/></with></root>)");
    std::uint32_t seen = 0;
    fixture.shared.colourParser = [&](BasicShared& shared, std::string_view text) {
        // Records whether C was already defined when the parser ran. The value 1 would mean that
        // the constant was added before its colour was known.
        seen = shared.colourConstants.count("C") ? 1 : 0xFFFF0000;
        return text == "red" ? 0xFFFF0000u : 0u;
    };
    std::uint32_t inside = 0;
    // The colour is read during the callback, the only time at which C exists. If it were missing,
    // at() would throw.
    ForEachChildNode(fixture.Root(), fixture.shared, kNoControlNodeFlags,
                     [&](XmlNode*) { inside = fixture.shared.colourConstants.at("C"); });
    EXPECT_EQ(inside, 0xFFFF0000u);
    EXPECT_EQ(seen, 0xFFFF0000u);
    EXPECT_EQ(fixture.shared.colourConstants.count("C"), 0u);
}

TEST(WithNode, RefusesMalformedSources)
{
    // Messages use the attribute names, with the number from the second source on, and not the
    // value of src. The last row is well formed and fails only because this fixture has no colour
    // parser.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"(src="A")", "<with>: src needs string or double or color."},
        {R"(src="A" string="a" double="1")", "<with>: src can't have both string and double."},
        {R"(src="A" double="1" color="red")", "<with>: src can't have both double and color."},
        {R"(src="A" string="1" src2="B" string2="b" color2="c")",
         "<with>: src2 can't have both string2 and color2."},
        {R"(src="A" color="red")", "<with>: src needs the colour parser of the look and feel."},
    };
    for (const auto& [attributes, message] : cases)
        EXPECT_EQ(WalkError("<root><with " + attributes + "><item/></with></root>"), message) << attributes;
}

struct ConditionCase {
    std::string children;
    std::vector<std::string> visited;
};

TEST(IfNode, TakesTheFirstBranchWhoseConditionHolds)
{
    const std::vector<ConditionCase> cases = {
        {R"(<if constant="1"><a/></if><else><b/></else>)", {"a:"}},
        {R"(<if constant="2"><a/></if><else><b/></else>)", {"b:"}},
        {R"(<if constant="2" positive_or_negative="true"><a/></if>)", {"a:"}},
        {R"(<if constant="-1" positive_or_negative="1"><a/></if>)", {}},
        {R"(<if constant="0.9" positive_or_negative="true"><a/></if>)", {}},
        {R"(<if constant="1.5"><a/></if>)", {"a:"}},
        {R"(<if constant="ONE == 1"><a/></if>)", {"a:"}},
        {R"(<if constant="${ONE_TEXT}"><a/></if>)", {"a:"}},
        {R"(<if constant="0"><a/></if><elseif constant="1"><b/></elseif><else><c/></else>)", {"b:"}},
        {R"(<if constant="1"><a/></if><elseif constant="UNKNOWN"><b/></elseif><else><c/></else>)", {"a:"}},
        {R"(<if constant="0"><a/></if><attribute/><else><c/></else>)", {"c:"}},
        {R"(<if constant="0"><a/></if><if constant="0"><b/></if><else><c/></else>)", {"c:"}},
    };
    for (const ConditionCase& c : cases) {
        XmlFixture fixture("<root>" + c.children + "</root>");
        // ONE is reachable from expressions and ONE_TEXT through ${} substitution, so the table
        // covers both ways a condition can get its value.
        fixture.shared.numericConstants.Set("ONE", 1.0);
        fixture.shared.stringConstants["ONE_TEXT"] = "1";
        EXPECT_EQ(Walk(fixture), c.visited) << c.children;
    }
}

TEST(IfNode, RefusesBrokenChains)
{
    // A chain is broken by whichever element stands between, be it a <for> or an ordinary child.
    // The last two rows fail on the attributes of the <if> itself.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"(<for src="i" from="1" to="1"><a/></for><else><b/></else>)",
         "<else> node is only accepted after a <if> or <elseif>."},
        {R"(<a/><elseif constant="1"><b/></elseif>)",
         "<elseif> node is only accepted after a <if> or <elseif>."},
        {R"(<if><a/></if>)", "if: Attribute (constant) required not defined"},
        {R"(<if constant="1" positive_or_negative="yes"><a/></if>)",
         "Invalid argument for attribute positive_or_negative in node if: required one of 0, false, 1, true "
         "instead of : yes"},
    };
    for (const auto& [children, message] : cases)
        EXPECT_EQ(WalkError("<root>" + children + "</root>"), message) << children;
}

TEST(ChildWalk, TemplateInstancesGoToTheTemplateSeam)
{
    // Nothing follows the colon, so this is an ordinary child. Its name ends in a colon and the
    // recorder adds another, hence "template::plain".
    EXPECT_THAT(Walk(R"(<root><template: title="plain"/></root>)"), ElementsAre("template::plain"));
    EXPECT_EQ(WalkError(R"(<root><template:knob/></root>)"),
              "Template instance knob needs the component templates of the UI builder.");

    XmlFixture fixture(R"(<root><template:knob/></root>)");
    std::string expanded;
    // The hook receives the id without the "template:" prefix. It copies the id into a string and
    // visits nothing, so the walk yields no entries of its own.
    fixture.shared.templateExpander = [&](XmlNode&, std::string_view id, std::string_view,
                                          const ChildNodeCallback&, ControlNodeFlags) { expanded = id; };
    Walk(fixture);
    EXPECT_EQ(expanded, "knob");
}

// The <for> isn't named "append" but is still expanded, so its matching children are found. The
// <other> children are dropped at both levels.
TEST(ChildWalk, FilterAppliesToOrdinaryChildrenOnly)
{
    XmlFixture fixture(
        R"(<root><append title="1"/><other/><for src="i" from="1" to="2"><append title="${i}"/><other/></for></root>)");
    EXPECT_THAT(Walk(fixture, kNoControlNodeFlags, "append"),
                ElementsAre("append:1", "append:1", "append:2"));
}

// What a child's creator raises besides CException leaves the walk as the build's error.
TEST(ChildWalk, OtherExceptionsBecomeBuildErrors)
{
    // The exception comes from the callback inside a loop, so it has to cross the nested walks,
    // and its text must arrive unchanged.
    XmlFixture fixture(R"(<root><for src="i" from="1" to="2"><a/></for></root>)");
    const auto walk = [&] {
        ProcessChildNodes(
            fixture.Root(), fixture.shared, {},
            [](XmlNode*) { throw std::out_of_range("Attribute value '5' doesn't fit in an int."); },
            kNoControlNodeFlags);
    };
    EXPECT_EQ(ErrorOf(walk), "Attribute value '5' doesn't fit in an int.");
}

TEST(ChildWalk, NestingIsBounded)
{
    // Deeper than the walk allows, within what the XML reader accepts.
    const int depth = 250;
    // The root and the innermost <a> add two levels to the 250. If the reader refused the document
    // first, the test would fail on another message and say nothing about the walk.
    static_assert(depth + 2 <= xml_tools::kMaxElementDepth);
    std::string xml = "<root>";
    for (int i = 0; i < depth; ++i)
        xml += R"(<if constant="1">)";
    xml += "<a/>";
    for (int i = 0; i < depth; ++i)
        xml += "</if>";
    xml += "</root>";
    EXPECT_THAT(WalkError(xml), HasSubstr("Elements nested deeper than 200 levels"));
}

TEST(ReplaceNode, RepeatsTheContainersChildrenPerValue)
{
    XmlFixture fixture(
        R"(<root><replace src="i" from="1" to="3"/><a title="${i}"/><b title="${i}"/></root>)");
    // The alias already exists with another value, so the titles show that each pass overwrites
    // it. Unlike a <for> variable it isn't removed at the end but keeps the last value, "3".
    fixture.shared.stringConstants["i"] = "0";
    EXPECT_THAT(Walk(fixture), ElementsAre("a:1", "b:1", "a:2", "b:2", "a:3", "b:3"));
    EXPECT_EQ(fixture.shared.stringConstants.at("i"), "3");
}

TEST(ReplaceNode, ArraysAndAliasesWithNumericConstants)
{
    // Inside an <array> only that element's own children are repeated, so the two arrays expand
    // one after the other. The second alias has a start but no end and follows the first one's
    // count and direction: C, B, A pairs with x, w, v.
    XmlFixture fixture(
        R"(<root><array><replace src="L" from="C" to="A" src2="x" from2="x"/><k title="${L}${x}"/></array>
        <array><replace src="n" from="1" to="2"/><k w="n*2"/></array></root>)");
    for (const char* alias : {"L", "x", "n"})
        fixture.shared.stringConstants[alias] = "";
    EXPECT_THAT(Walk(fixture, NumericLoopVariables),
                ElementsAre("k:Cx", "k:Bw", "k:Av", "k:=2.000000", "k:=4.000000"));
}

TEST(ReplaceNode, RefusedWhereTheCallerAsks)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"(<replace src="i" from="1" to="2"/><a/>)",
         "<array> and <replace> nodes are not supported in this context. Use <for> instead."},
        {R"(<array><a/></array>)",
         "<array> and <replace> nodes are not supported in this context. Use <for> instead."},
    };
    for (const auto& [children, message] : cases)
        EXPECT_EQ(WalkError("<root>" + children + "</root>", RejectArrayAndReplace), message);
    // No flag is passed here, so the refusal above doesn't apply and the check for mixing is
    // reached.
    EXPECT_EQ(WalkError(R"(<root><replace src="i" from="1" to="2"/><for src="j" from="1" to="2"/></root>)"),
              "Can't mix <for> and <replace> inside the same node");
}

// Adds nothing to the log fixture; it gives the message tests a suite name of their own.
class MessageNode : public Testing::LogFixture {};

TEST_F(MessageNode, LogsItsResolvedTextWhenGuiNoticeIsOn)
{
    XmlFixture fixture(R"(<root><message title="m" text="${A}+1" eval="1"/><a/></root>)");
    fixture.shared.stringConstants["A"] = "2";
    // Must exist before the walk, because the message is built only while the "gui" channel takes
    // notices.
    Testing::LogCapture log({"gui"}, "notice");
    EXPECT_THAT(Walk(fixture), ElementsAre("a:"));
    // An assertion that stops the test, since the next line reads the first entry and there may be
    // none.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0], HasSubstr("[XML][DEBUG] Message node m: 2+1. Evaluated to: 3"));
}

TEST_F(MessageNode, IsIgnoredWhenGuiNoticeIsOff)
{
    // Not evaluated at all: the text would not even parse.
    EXPECT_THAT(Walk(R"(<root><message title="m" text="(" eval="1"/></root>)"), IsEmpty());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test
