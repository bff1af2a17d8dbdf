/*
 * Checks the text stage of the preview and the collecting of style chains, without creating a
 * component. The preview tests compare whole output strings, so spacing and attribute order count
 * as well as content. The chain test runs a table of cases through CollectStyleChain, with an
 * in-memory lookup in place of files, and flattens each result to strings for comparison.
 */
#include "jucevelmaralib/src/debug/WidgetPreviewXml.h"

#include "jucevelmaralib/src/debug/StyleChain.h"

#include <gtest/gtest.h>

#include <map>

namespace Velmara::JuceVelmaraLib::Debug {
namespace {

std::string Wrapped(const std::string& body)
{
    return std::string(kPreviewOpening) + body + std::string(kPreviewClosing);
}

TEST(WidgetPreviewXmlTest, TheComponentCarriesCheckBoundsInItsOpeningTag)
{
    EXPECT_EQ(BuildPreviewXml(R"(<button title="b"/>)", {}),
              Wrapped(R"(<button title="b" check-bounds="0"/>)"));
    EXPECT_EQ(BuildPreviewXml(R"(<group title="g"><button title="b"/></group>)", {}),
              Wrapped(R"(<group title="g" check-bounds="0"><button title="b"/></group>)"));
    // Empty text has no ">" to mark, so it is still empty at the end and the empty-state message
    // is wrapped instead.
    EXPECT_EQ(BuildPreviewXml("", {}), Wrapped(std::string(kPreviewEmptyState)));
}

TEST(WidgetPreviewXmlTest, AStyleAndItsBaseStandInlineForTheReference)
{
    const std::vector<std::string> styles = {R"(<predefined-style title="big:base" size="2"/>)",
                                             R"(<predefined-style title="base" color="FF0000"/>)"};
    EXPECT_EQ(ExpandStyle("big", styles), R"( size="2" color="FF0000")");
    // The two spaces before size are expected: one stood before the reference in the tag, the
    // other is left at the front of the style's attributes once its title is removed.
    EXPECT_EQ(BuildPreviewXml(R"(<button title="b" predefined-style="big"/>)", styles),
              Wrapped(R"(<button title="b"  size="2" color="FF0000" check-bounds="0"/>)"));
    // Only names from the style list are searched for, so a reference to an unlisted style stays
    // as it was.
    EXPECT_EQ(BuildPreviewXml(R"(<button predefined-style="elsewhere"/>)", styles),
              Wrapped(R"(<button predefined-style="elsewhere" check-bounds="0"/>)"));
}

TEST(WidgetPreviewXmlTest, AStyleNamingItselfAsBaseIsExpandedOnce)
{
    // The base is the style's own name, already in the visited set when the recursion asks for it,
    // so size appears once.
    const std::vector<std::string> styles = {R"(<predefined-style title="loop:loop" size="1"/>)"};
    EXPECT_EQ(ExpandStyle("loop", styles), R"( size="1")");
}

TEST(WidgetPreviewXmlTest, TheResolverSeesTheExpandedText)
{
    const std::string built = BuildPreviewXml(R"(<button w="${W}"/>)", {}, [](const std::string& text) {
        std::string resolved = text;
        // The reference is four characters long. If it did not reach the resolver, find would
        // return npos and replace would throw.
        resolved.replace(resolved.find("${W}"), 4, "40");
        return resolved;
    });
    EXPECT_EQ(built, Wrapped(R"(<button w="40" check-bounds="0"/>)"));
}

// Styles by title, as a GUI file's "predefined-styles" section holds them.
StyleLookup LookupIn(const std::map<std::string, std::string>& titles)
{
    // The map is captured by copy, so the returned lookup does not depend on the argument's
    // lifetime. A title matches by the part before its colon: "A:B" answers to "A".
    return [titles](const std::string& name) -> std::optional<FoundStyle> {
        for (const auto& [title, file] : titles)
            if (title.substr(0, title.find(':')) == name)
                return FoundStyle{"<predefined-style title=\"" + title + "\"/>", file, title};
        return std::nullopt;
    };
}

std::vector<std::string> References(const std::vector<FoundStyle>& styles)
{
    std::vector<std::string> references;
    for (const FoundStyle& style : styles)
        references.push_back(style.reference + "@" + style.file);
    return references;
}

struct ChainCase {
    const char* what;
    std::map<std::string, std::string> styles;
    std::string reference;
    std::vector<std::string> expected;
};

TEST(StyleChainTest, AChainFollowsTheBasesAndStopsAtTheFirstRepeat)
{
    // With the reference "A:B" and no style A, the base named in the reference itself is still
    // found. In the two-step loop A leads to B, whose base A is a repeat, so the chain has two
    // entries.
    const ChainCase cases[] = {
        {"base after style",
         {{"A:B", "gui_base.xml"}, {"B", "inc.xml"}},
         "A",
         {"A:B@gui_base.xml", "B@inc.xml"}},
        {"missing style, base found", {{"B", "f"}}, "A:B", {"B@f"}},
        {"nothing", {}, "A", {}},
        {"no reference", {{"A", "f"}}, "", {}},
        {"names itself", {{"A:A", "f"}}, "A", {"A:A@f"}},
        {"two-step loop", {{"A:B", "f"}, {"B:A", "f"}}, "A", {"A:B@f", "B:A@f"}},
    };
    for (const ChainCase& c : cases)
        EXPECT_EQ(References(CollectStyleChain(c.reference, LookupIn(c.styles))), c.expected) << c.what;
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::Debug
