/*
 * Pins down which copies a "replace" array yields, in what order, and how they reach the
 * constants. Most cases go through Copies, which renders each copy as a short text so that whole
 * lists can be compared at once. The ExpandReplaceNode test instead looks at the constants from
 * inside the callback, since they change from copy to copy.
 */
#include "declarativecore/ReplaceNodes.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test {
namespace {

using ::testing::ElementsAre;

// Each copy as "<element name>{alias=value,...}".
std::vector<std::string> Copies(const std::string& xml)
{
    // Must outlive the loop: the source pointers in the list refer to nodes of this fixture's
    // document.
    XmlFixture fixture(xml);
    std::vector<std::string> copies;
    for (const auto& [aliases, source] : ReplaceNodeGetListOfAliasMap(fixture.Root(), fixture.shared)) {
        std::string text = std::string(source->name()) + "{";
        // Aliases come out sorted by name because AliasMap is a std::map, so expected texts list a
        // before i whatever the order in the XML.
        for (const auto& [name, value] : aliases)
            text += name + "=" + value + ",";
        copies.push_back(text + "}");
    }
    return copies;
}

std::string CopiesError(const std::string& xml)
{
    return ErrorOf([&] { Copies(xml); });
}

// The children placed inside a root element, and the rendered copies expected from them.
struct CopyCase {
    std::string replace;
    std::vector<std::string> copies;
};

TEST(ReplaceNodeGetListOfAliasMap, CountersAndItems)
{
    // In the item case each value gives two copies. For i=0 the first item sets a to x0; the
    // second resolves "${a}y" to x0y and its copy still holds a. For i=1 the map starts afresh, so
    // b is absent again in the third copy. The last case has no "replace" at all and gives a
    // single copy without aliases.
    const std::vector<CopyCase> cases = {
        {R"(<replace src="i" from="1" to="3"/>)", {"root{i=1,}", "root{i=2,}", "root{i=3,}"}},
        {R"(<replace src="i" from="3" to="1"/>)", {"root{i=3,}", "root{i=2,}", "root{i=1,}"}},
        {R"(<replace src="i" from="2" to="2"/>)", {"root{i=2,}"}},
        {R"(<replace src="i" to="1"/>)", {"root{i=0,}", "root{i=1,}"}},
        {R"(<replace src="c" from="a" to="c"/>)", {"root{c=a,}", "root{c=b,}", "root{c=c,}"}},
        {R"(<replace src="c" from="A" to="C"/>)", {"root{c=A,}", "root{c=B,}", "root{c=C,}"}},
        {R"(<replace src="i" from="1" to="3" src2="j" from2="10"/>)",
         {"root{i=1,j=10,}", "root{i=2,j=11,}", "root{i=3,j=12,}"}},
        {R"(<replace src="i" from="3" to="1" src2="j" from2="10"/>)",
         {"root{i=3,j=10,}", "root{i=2,j=9,}", "root{i=1,j=8,}"}},
        {R"(<replace src="i" from="0" to="1"><item src="a" dest="x${i}"/><item src="b" dest="${a}y" src2="c" dest2="z"/></replace>)",
         {"root{a=x0,i=0,}", "root{a=x0,b=x0y,c=z,i=0,}", "root{a=x1,i=1,}", "root{a=x1,b=x1y,c=z,i=1,}"}},
        {R"(<other/>)", {"root{}"}},
    };
    for (const CopyCase& c : cases)
        EXPECT_EQ(Copies("<root>" + c.replace + "</root>"), c.copies) << c.replace;
}

TEST(ReplaceNodeGetListOfAliasMap, GroupsFollowTheContainer)
{
    // The plain child is allowed because it stands before the first group. The root has no
    // "replace" and gives one copy, then come the two of the first group and the one of the empty
    // group.
    EXPECT_THAT(Copies(R"(<root><a/><group><replace src="i" from="1" to="2"/></group><group/></root>)"),
                ElementsAre("root{}", "group{i=1,}", "group{i=2,}", "group{}"));
}

TEST(ReplaceNodeGetListOfAliasMap, RefusesMalformedArrays)
{
    // The two letter cases leave the alphabet at opposite ends: x is position 23 and 23 + 5 = 28,
    // b is position 1 and 1 - 5 = -4. A bound pair of a letter and a digit is evaluated as
    // expressions, hence the unknown constant. The range 0 to 999999 includes both ends and so
    // counts 1000000 values.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"(<group/><a/>)", "Group failed in root: as soon as there is a group, we cant have different "
                            "children - move it to a group wihtout replace"},
        {R"(<replace src="i" from="0" to="5" src2="c" from2="x"/>)",
         "Can't use letters in array node because it would go after Z."},
        {R"(<replace src="i" from="5" to="0" src2="c" from2="b"/>)",
         "Can't use letters in array node because it would go after Z."},
        {R"(<replace src="i" from="a" to="3"/>)", "Unknown constant: a"},
        {R"(<replace src="i" from="0" to="1"><item src="a"/></replace>)",
         "item: Attribute (dest) required not defined"},
        {R"(<replace src="i" from="0" to="1"><item src="a" dest="1" src2="b"/></replace>)",
         "item: Attribute (dest2) required not defined"},
        {R"(<replace src="i" from="0" to="999999"/>)",
         "<replace>: i runs over 1000000 values, more than 100000"},
    };
    for (const auto& [children, message] : cases)
        EXPECT_THAT(CopiesError("<root>" + children + "</root>"), ::testing::StartsWith(message)) << children;
}

TEST(ExpandReplaceNode, WritesAliasesIntoDeclaredConstants)
{
    // Two values with two items each make four copies, and the one child that is not a "replace"
    // makes one callback per copy.
    XmlFixture fixture(
        R"(<root><replace src="v" from="1" to="2"><item src="t" dest="2.5"/><item src="t" dest="2.5px"/></replace><a/></root>)");
    // Aliases can only be written to string constants that exist beforehand, so both names are
    // declared here with empty texts.
    fixture.shared.stringConstants = {{"v", ""}, {"t", ""}};
    std::vector<std::string> seen;
    ExpandReplaceNode(
        fixture.shared, fixture.Root(), {},
        [&](XmlNode*) {
            // Looked up inside the callback, because the next copy overwrites it. A "-" in the
            // result would mean that no numeric constant had been set yet.
            const auto t = fixture.shared.numericConstants.Find("t");
            seen.push_back(fixture.shared.stringConstants.at("t") + "/" +
                           (t == fixture.shared.numericConstants.end() ? "-" : std::to_string(t->second)));
        },
        true);
    // 2.5px leaves the numeric constant of the earlier copy.
    EXPECT_THAT(seen, ElementsAre("2.5/2.500000", "2.5px/2.500000", "2.5/2.500000", "2.5px/2.500000"));

    // The same kind of array without declared constants: the first override throws before any
    // child is visited.
    XmlFixture undeclared(R"(<root><replace src="v" from="1" to="2"/><a/></root>)");
    EXPECT_EQ(ErrorOf([&] {
                  ExpandReplaceNode(
                      undeclared.shared, undeclared.Root(), {}, [](XmlNode*) {}, false);
              }),
              "Constant v has not been defined in string constants");
}

TEST(FormatArrayIndex, WritesDecimalsOrLetters)
{
    // Decimal mode accepts negative values, which a descending counter can reach.
    EXPECT_EQ(FormatArrayIndex(12, 0), "12");
    EXPECT_EQ(FormatArrayIndex(-3, 0), "-3");
    EXPECT_EQ(FormatArrayIndex(0, 1), "a");
    // 25 is the highest position that still gives a letter.
    EXPECT_EQ(FormatArrayIndex(25, 2), "Z");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test
