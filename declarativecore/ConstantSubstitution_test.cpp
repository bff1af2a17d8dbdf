/*
 * Pins down how string constants are replaced in a text, under both syntaxes. Tests on the
 * DollarSubstitution fixture share one small constant table with syntax version 2, while the
 * bare-name tests build their own context and leave its version at the default. The case tables
 * hold full results or full error messages, so rewording an error breaks them too; the two limit
 * tests look only for a phrase.
 */
#include "declarativecore/ConstantSubstitution.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test {
namespace {

struct SubstitutionCase {
    std::string text;
    std::string expected;  // the result, or the error message
};

class DollarSubstitution : public ::testing::Test {
protected:
    DollarSubstitution()
    {
        shared.SetSyntaxVersion(2);
        shared.stringConstants = {{"A", "x"},    {"B", "y"},         {"IDX", "2"},
                                  {"W_2", "40"}, {"NESTED", "${A}"}, {"EMPTY", ""}};
    }
    SShared shared;
};

TEST_F(DollarSubstitution, ReplacesReferences)
{
    // In "${W_${IDX}}" the inner reference gives 2, which completes the name W_2 and so the value
    // 40. A lone "$" or "{" opens nothing and stays as text.
    const std::vector<SubstitutionCase> cases = {
        {"${A}${B}", "xy"},
        {"pre ${A} post", "pre x post"},
        {"${W_${IDX}}", "40"},
        {"${NESTED}", "${A}"},  // an inserted value is not scanned again
        {"no reference", "no reference"},
        {"lone $ and { stay", "lone $ and { stay"},
        {"$A {B}", "$A {B}"},
        {"[${EMPTY}]", "[]"},
    };
    for (const SubstitutionCase& c : cases)
        EXPECT_EQ(ResolveConstantsInString(shared, c.text), c.expected) << c.text;
}

TEST_F(DollarSubstitution, RefusesUnknownNamesAndOpenBrackets)
{
    // In the second case the one "}" closes the inner reference and leaves the outer open. In the
    // last, the inner value x builds the name W_x, while the message still quotes the text as it
    // was written.
    const std::vector<SubstitutionCase> cases = {
        {"a ${A", "Brackets mismatch in string: a ${A"},
        {"${W_${IDX}", "Brackets mismatch in string: ${W_${IDX}"},
        {"x${MISSING}y", "In string \"x${MISSING}y\", constant not found: MISSING"},
        {"${W_${A}}", "In string \"${W_${A}}\", constant not found: W_x"},
    };
    for (const SubstitutionCase& c : cases)
        EXPECT_EQ(ErrorOf([&] { ResolveConstantsInString(shared, c.text); }), c.expected) << c.text;
}

TEST_F(DollarSubstitution, TranslatesAResultThatIsATranslationKey)
{
    // A key without a translation in the dictionary comes back as the bare key.
    EXPECT_EQ(ResolveConstantsInString(shared, "Tr{zz untranslated ${A}}"), "zz untranslated x");
    // Text after the closing brace means the whole result is no translation key, so only the
    // constant is replaced.
    EXPECT_EQ(ResolveConstantsInString(shared, "Tr{${A}} more"), "Tr{x} more");
}

TEST_F(DollarSubstitution, TranslateKeepsUnknownReferences)
{
    EXPECT_EQ(shared.Translate("${A}-${MISSING}-${W_${IDX}}"), "x-${MISSING}-40");
    EXPECT_EQ(ErrorOf([&] { shared.Translate("${A"); }), "Brackets mismatch in string: ${A");
}

TEST_F(DollarSubstitution, RefusesReferencesNestedBeyondTheBound)
{
    // No reference is closed here, yet the depth error is expected rather than the bracket
    // mismatch, so the bound must take effect first.
    std::string deep;
    for (int i = 0; i < 1000; ++i)
        deep += "${";
    EXPECT_NE(ErrorOf([&] { ResolveConstantsInString(shared, deep); }).find("nested too deeply"),
              std::string::npos);
}

TEST(BareNameSubstitution, ReplacesNamesWhereverTheyOccur)
{
    SShared shared;
    shared.stringConstants = {{"A", "1"}, {"B", "A"}};
    const std::vector<SubstitutionCase> cases = {
        {"A+A", "1+1"}, {"B", "A"},  // a whole-text match is not substituted further
        {"xB", "xA"},                // B gives A, then A gives 1: constants apply in name order
        {"C", "C"},     {"${A}", "${1}"},
    };
    for (const SubstitutionCase& c : cases)
        EXPECT_EQ(ResolveConstantsInString(shared, c.text), c.expected) << c.text;
}

TEST(BareNameSubstitution, AWholeResultNamingAConstantTakesItsValue)
{
    SShared shared;
    // LEFT comes first in name order and turns the text into NAME_L, itself a constant.
    shared.stringConstants = {{"LEFT", "L"}, {"NAME_L", "left side"}};
    EXPECT_EQ(ResolveConstantsInString(shared, "NAME_LEFT"), "left side");
}

TEST(BareNameSubstitution, RefusesRunawayGrowth)
{
    SShared shared;
    // In name order, each constant doubles the text once more.
    const auto name = [](int i) { return std::string("k") + char('0' + i / 10) + char('0' + i % 10); };
    // Thirty doublings of a three-character name would need about 3.2 billion characters (3 *
    // 2^30). The two-digit numbers keep name order equal to number order, so k02 comes before k10.
    for (int i = 0; i < 30; ++i)
        shared.stringConstants[name(i)] = name(i + 1) + name(i + 1);
    EXPECT_NE(ErrorOf([&] { ResolveConstantsInString(shared, "[k00]"); }).find("grows too long"),
              std::string::npos);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test
