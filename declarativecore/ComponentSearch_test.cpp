/*
 * Tests the title search in two stages: the helpers on XML held in memory, then the file search on
 * small files written to a temporary folder. The fixture's files form an include chain from
 * main.xml through a.xml to deep.xml, with b.xml as a direct neighbour and loop.xml including
 * itself. Each search parses into the fixture's one holder, so a found node must be checked before
 * the next search replaces its document.
 */
#include "declarativecore/ComponentSearch.h"

#include "basictools/testing/TestEnvironment.h"
#include "declarativecore/testing/XmlTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::ErrorOf;
using DeclarativeUI::Test::XmlFixture;
using ::testing::ElementsAre;

// Gives the title as written, with constants unresolved, so a test can tell which element matched.
// A node passed here must have a title; a null node becomes a text that shows up in the failure
// message.
std::string TitleOf(const XmlNode* node)
{
    return node ? std::string(ValueOf(*Attribute(*node, "title"))) : std::string("<none>");
}

TEST(FindNodeByTitle, MatchesTheResolvedTitleBeforeItsColon)
{
    // The last title names an unknown constant on purpose: a search that passes over the whole
    // tree must not throw on it.
    XmlFixture fixture(
        R"(<root title="Root"><a title="Knob:3"/><b><c title="${N}"/></b><d title="${unknown}"/></root>)");
    fixture.shared.stringConstants["N"] = "Fader";
    EXPECT_EQ(TitleOf(FindNodeByTitle(&fixture.Root(), "Knob", fixture.shared)), "Knob:3");
    EXPECT_EQ(TitleOf(FindNodeByTitle(&fixture.Root(), "Fader", fixture.shared)), "${N}");
    EXPECT_EQ(TitleOf(FindNodeByTitle(&fixture.Root(), "Root", fixture.shared)), "Root");
    // Only the part before the colon is compared, so the full text of the title finds nothing.
    EXPECT_EQ(FindNodeByTitle(&fixture.Root(), "Knob:3", fixture.shared), nullptr);
    EXPECT_EQ(FindNodeByTitle(nullptr, "Knob", fixture.shared), nullptr);
}

TEST(CollectNodesByName, DocumentOrderItselfFirst)
{
    // Loop 3 is nested in loop 2 and so must come before loop 4, the sibling of loop 2.
    XmlFixture fixture(R"(<for n="1"><a/><for n="2"><for n="3"/></for><for n="4"/></for>)");
    std::vector<std::string> found;
    for (XmlNode* node : CollectNodesByName(&fixture.Root(), "for"))
        found.emplace_back(ValueOf(*Attribute(*node, "n")));
    EXPECT_THAT(found, ElementsAre("1", "2", "3", "4"));
    EXPECT_TRUE(CollectNodesByName(nullptr, "for").empty());
}

class ComponentSearchTest : public ::testing::Test {
protected:
    // The result is a copy, but its node still points into the document that holder owns.
    ComponentNodeSearchResult Find(const std::string& file, const std::string& title,
                                   bool followIncludes = true)
    {
        ComponentNodeSearchResult result;
        FindComponentNodeInFiles(result, folder.Path().string() + "/", file, title, "components", holder,
                                 shared, false, followIncludes);
        return result;
    }

    Testing::TempFolder folder;
    std::unique_ptr<DeclarativeUI::ParsedXmlFile> holder;
    DeclarativeUI::SShared shared;

    void SetUp() override
    {
        // "${i}" in the titles below is a reference only from syntax version 2 on.
        shared.SetSyntaxVersion(2);
        folder.WriteFile("main.xml", R"(<?xml version="1.0"?>
<rootnode><components>
  <panel title="Main"/>
  <for src="i" from="1" to="3"><knob title="Knob${i}"/></for>
  <xmlfile_component filename="a.xml"/><xmlfile_component filename="b.xml"/>
</components></rootnode>)");
        folder.WriteFile(
            "a.xml",
            R"(<rootnode><components><xmlfile_component filename="deep.xml"/></components></rootnode>)");
        folder.WriteFile("b.xml", R"(<rootnode><components><slider title="Level"/></components></rootnode>)");
        folder.WriteFile("deep.xml",
                         R"(<rootnode><components><button title="Deep"/></components></rootnode>)");
        folder.WriteFile(
            "loop.xml",
            R"(<rootnode><components><xmlfile_component filename="loop.xml"/></components></rootnode>)");
        folder.WriteFile("empty.xml", "");
    }
};

TEST_F(ComponentSearchTest, DirectAndInsideLoops)
{
    ComponentNodeSearchResult direct = Find("main.xml", "Main");
    EXPECT_EQ(TitleOf(direct.node), "Main");
    EXPECT_EQ(direct.fileName, "main.xml");
    EXPECT_TRUE(direct.loopValues.empty());

    // The plain search sees "Knob${i}" and fails; the loop then tries Knob1 and matches at i = 2.
    ComponentNodeSearchResult looped = Find("main.xml", "Knob2");
    EXPECT_EQ(TitleOf(looped.node), "Knob${i}");
    EXPECT_EQ(looped.loopValues, (std::map<std::string, std::string>{{"i", "2"}}));
    // The loop stopped halfway, yet its variable must be gone from both constant tables.
    EXPECT_EQ(shared.stringConstants.count("i"), 0u);
    EXPECT_FALSE(shared.numericConstants.Contains("i"));
}

TEST_F(ComponentSearchTest, IncludesFirstOneLevelThenDeeper)
{
    // The first pass finds this in b.xml, after a direct look at a.xml.
    ComponentNodeSearchResult level = Find("main.xml", "Level");
    EXPECT_EQ(TitleOf(level.node), "Level");
    EXPECT_EQ(level.fileName, "b.xml");
    // Needs the second pass, which follows the include inside a.xml; fileName is that of the
    // innermost file.
    ComponentNodeSearchResult deep = Find("main.xml", "Deep");
    EXPECT_EQ(TitleOf(deep.node), "Deep");
    EXPECT_EQ(deep.fileName, "deep.xml");
    EXPECT_EQ(Find("main.xml", "Deep", false).node, nullptr);
}

TEST_F(ComponentSearchTest, MissingFilesSelfIncludesAndParseErrors)
{
    EXPECT_EQ(Find("none.xml", "Main").node, nullptr);
    // Nothing was loaded in this test so far, so the holder is still null.
    EXPECT_EQ(holder, nullptr);
    EXPECT_EQ(Find("empty.xml", "Main").node, nullptr);
    // Depths 0 to 15 each search the include twice, once directly and once following it, so the
    // search ends after 1 + 2 * 16 = 33 calls.
    EXPECT_EQ(Find("loop.xml", "Nowhere").node, nullptr);
    folder.WriteFile("broken.xml", "<rootnode><a></rootnode>");
    // A malformed file is reported as an error and not taken for a missing component.
    EXPECT_THAT(ErrorOf([&] { Find("broken.xml", "Main"); }),
                ::testing::StartsWith("Failed to parse file: "));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
