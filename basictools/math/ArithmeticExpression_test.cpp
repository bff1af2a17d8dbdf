/*
 * Checks the evaluator with tables of expressions and expected results, then its exact error
 * texts, the nesting bound, name resolution and the feature set. The Evaluate helper resolves
 * names from the constant table kNames, so these cases go through the Lookup overload; a later
 * test covers the overload with a context pointer. The tables double as a reference for the
 * grammar, whose precedence differs from C++ in places.
 */
#include "basictools/math/ArithmeticExpression.h"

#include "basictools/core/CException.h"
#include "basictools/testing/ChildProcess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;
using Velmara::ArithmeticExpression;

// Some names probe edge cases: "nothing" begins with the operator "not", "a{b c}d" holds a blank
// inside braces, and the empty one is reached by "${}".
const std::map<std::string, double, std::less<>> kNames = {{"PW", 300},    {"w", 10},      {"x", 4}, {"y", 9},
                                                           {"a{b c}d", 7}, {"nothing", 5}, {"", 11}};

std::optional<double> FromTable(std::string_view name)
{
    const auto it = kNames.find(name);
    return it == kNames.end() ? std::nullopt : std::optional<double>(it->second);
}

double Evaluate(std::string_view text)
{
    // The function pointer becomes a temporary Lookup, which lives until the call has returned.
    return ArithmeticExpression(text).Evaluate(&FromTable);
}

TEST(ArithmeticExpressionTest, PrecedenceAssociativityAndOperators)
{
    // Cases worth tracing after a change: "1 < 2 == 1" compares the 1 from the tighter "<" with 1,
    // "1 + + 2" takes the second plus as a sign, and "2 M 5" and "2 m 5" pick the larger and the
    // smaller operand. "feature(x)" needs the name x never to be enabled in this process.
    const std::pair<const char*, double> cases[] = {
        {"1 + 2 * 3", 7},    {"( 1 + 2 ) * 3", 9}, {"10 - 4 - 3", 3}, {"8 / 4 / 2", 1}, {"7 \\ 2", 3},
        {"- 7 \\ 2", -4},    {"7 % 3", 1},         {"- 7 % 3", -1},   {"2 M 5", 5},     {"2 m 5", 2},
        {"2 ^ 10", 1024},    {"2 * 3 ^ 2", 36},    {"2 ^ 3 ^ 2", 64}, {"- 2 ^ 2", 4},   {"1 < 2 == 1", 1},
        {"3 > 2 > 1", 0},    {"1 + 1 < 3", 1},     {"2 <= 1", 0},     {"2 > = 2", 1},   {"1 lt 2", 1},
        {"2 le 2", 1},       {"3 gt 4", 0},        {"3 ge 3", 1},     {"2 eq 2", 1},    {"2 ne 2", 0},
        {"1 != 2", 1},       {"2 and 3", 1},       {"2 and 0", 0},    {"0 or 0", 0},    {"1 && 0 || 1", 1},
        {"1 | | 0", 1},      {"0 || 1 && 0", 0},   {"1 + + 2", 3},    {"- - 3", 3},     {"not 0", 1},
        {"! 0", 1},          {"! 2", 0},           {"not(0)", 1},     {"1 000", 1000},  {".5", 0.5},
        {"1.25", 1.25},      {"1 . 5", 1.5},       {"PW/2", 150},     {"${w} / 2", 5},  {"x M y", 9},
        {"a{b c}d * 2", 14}, {"nothing", 5},       {"${}", 11},       {"count()", 0},   {"count(a)", 1},
        {"count(a,b,c)", 3}, {"count( )", 1},      {"feature(x)", 0}, {"(((2)))", 2},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_DOUBLE_EQ(Evaluate(text), expected) << text;
    EXPECT_TRUE(std::isinf(Evaluate("1 / 0")));
    // NaN is unequal to itself, so it cannot be a row in the table.
    EXPECT_TRUE(std::isnan(Evaluate("0 / 0")));
}

TEST(ArithmeticExpressionTest, Ternaries)
{
    // In "1 ? 0 ? 5 : 6 : 7" the middle branch is itself a conditional, 0 ? 5 : 6, which gives 6.
    // In "1 - 1 ? 8 : 9" the subtraction comes first, so the condition is 0 and the result 9.
    const std::pair<const char*, double> cases[] = {
        {"0 ? 1 : 2", 2},         {"1 ? 2 : 0 ? 3 : 4", 2}, {"0 ? 2 : 0 ? 3 : 4", 4},
        {"0 ? 2 : 1 ? 3 : 4", 3}, {"1 ? 0 ? 5 : 6 : 7", 6}, {"w > 5 ? w * 2 : w", 20},
        {"1 - 1 ? 8 : 9", 9},     {"( 1 ? 2 : 3 ) + 1", 3},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_DOUBLE_EQ(Evaluate(text), expected) << text;
}

TEST(ArithmeticExpressionTest, ErrorTextsShowTheExpressionAndACaret)
{
    // The number of blanks before the caret is the cursor position. In "1 ||| 2" the first two
    // bars form the operator and the caret stands at index 4, where an operand should begin. An
    // unknown name has its caret just behind it, and faults inside "$" names show only the text
    // from the "$" on.
    const std::pair<const char*, std::string> cases[] = {
        {"", "Unexpected end in expression:\n\n^\n"},
        {"1 +", "Unexpected end in expression:\n1 +\n   ^\n"},
        {"( 1", "Mismatched parentheses in expression:\n( 1\n   ^\n"},
        {"1 )", "Unknown character or missing operator in expression:\n1 )\n  ^\n"},
        {"1 x", "Unknown character or missing operator in expression:\n1 x\n  ^\n"},
        {"1 ||| 2", "Missing operand in expression:\n1 ||| 2\n    ^\n"},
        {"1 = 2", "Unknown binary operator '=', did you mean '==' ? in expression:\n1 = 2\n  ^\n"},
        {"1 =! 2", "Unknown binary operator '=!', did you mean '==' ? in expression:\n1 =! 2\n  ^\n"},
        {"1 & 2", "Unknown binary operator '&', did you mean '&&' ? in expression:\n1 & 2\n  ^\n"},
        {"1 an 2", "Unknown binary operator 'an', did you mean 'and' ? in expression:\n1 an 2\n  ^\n"},
        {"1 e 2", "Unknown binary operator 'e', did you mean 'eq' ? in expression:\n1 e 2\n  ^\n"},
        {"2 lx 3", "Unknown operator 'lx', did you mean 'lt' or 'le' ? in expression:\n2 lx 3\n  ^\n"},
        {"2 gz 3", "Unknown operator 'gz', did you mean 'gt' or 'ge' ? in expression:\n2 gz 3\n  ^\n"},
        {"1 ? 2", "Bad ternary syntax in expression:\n1 ? 2\n     ^\n"},
        {"count(a", "Mismatched parentheses for count(). in expression:\ncount(a\n       ^\n"},
        {"q + 1", "Unknown constant: q in expression:\nq + 1\n ^\n"},
        {"2 * $w", "Missing start delimiter '{' after $ in expression:\n$w\n ^\n"},
        {"1 + ${w", "Missing end delimiter '}' in expression:\n${w\n ^\n"},
    };
    for (const auto& [text, expected] : cases) {
        try {
            Evaluate(text);
            ADD_FAILURE() << "no exception for '" << text << "'";
        } catch (const Velmara::CException& e) {
            // Only the start is compared, because the location continues with a source line number
            // that changes with edits.
            EXPECT_THAT(e.what(), StartsWith(expected + "(basictools/math/ArithmeticExpression:"));
        }
    }
}

std::string Repeated(std::string_view part, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += part;
    return text;
}

TEST(ArithmeticExpressionTest, NestingWithinTheBoundEvaluates)
{
    // Each parenthesis takes two levels and the innermost operand two more, so 256 / 2 - 1 = 127
    // pairs use 254 + 2 = 256, exactly the bound.
    const int levels = ArithmeticExpression::kMaxNesting / 2 - 1;
    EXPECT_DOUBLE_EQ(Evaluate(Repeated("(", levels) + "2" + Repeated(")", levels)), 2);
    // One level goes to the conditional and one to the number, which leaves 254 for the signs.
    // That count is even, so the signs cancel out and 3 remains.
    EXPECT_DOUBLE_EQ(Evaluate(Repeated("- ", ArithmeticExpression::kMaxNesting - 2) + "3"), 3);
}

// Each of these recursed once per level until the stack overflowed.
TEST(ArithmeticExpressionTest, DeepNestingIsRefusedWithACaretError)
{
    // Each text nests by a different route: parentheses, signs, the word operator and the middle
    // branch of a conditional. A recursion path without a guard would show up here.
    const std::string cases[] = {
        Repeated("(", 10000) + "1" + Repeated(")", 10000),
        Repeated("-", 100000) + "1",
        Repeated("not ", 50000) + "1",
        Repeated("1 ? ", 50000) + "1" + Repeated(" : 0", 50000),
    };
    for (const std::string& text : cases) {
        Velmara::Testing::CheckInChildProcess([&] {
            try {
                Evaluate(text);
                ADD_FAILURE() << "no exception for " << text.substr(0, 20);
            } catch (const Velmara::CException& e) {
                const std::string message = e.what();
                // The message repeats the whole expression, however long it is.
                EXPECT_THAT(message,
                            StartsWith("Expression nested too deeply in expression:\n" + text + "\n"));
                EXPECT_THAT(message, ::testing::HasSubstr(" ^\n"));
            }
        });
    }
}

TEST(ArithmeticExpressionTest, EveryNameIsResolvedWithoutShortCircuit)
{
    std::vector<std::string> asked;
    const ArithmeticExpression::Lookup recorder = [&](std::string_view name) {
        asked.emplace_back(name);
        // With every name at 0, "0 and a" is decided before a is read and c is the branch not
        // taken, yet both must be asked for, in text order.
        return std::optional<double>(0.0);
    };
    ArithmeticExpression expression("0 and a || b ? c : d");
    EXPECT_DOUBLE_EQ(expression.Evaluate(recorder), 0.0);
    EXPECT_THAT(asked, ElementsAre("a", "b", "c", "d"));
}

TEST(ArithmeticExpressionTest, ContextResolverAndRepeatedEvaluation)
{
    double base = 2;
    const ArithmeticExpression::ConstantResolver resolver =
        [](void* context, std::string_view name) -> std::optional<double> {
        if (name != "base")
            return std::nullopt;
        // The value is read through the context at each evaluation, so changing base alters the
        // next result: 2 * 3 = 6, then 5 * 3 = 15. The second call also shows that the cursor
        // starts again at 0.
        return *static_cast<double*>(context);
    };
    ArithmeticExpression expression("base * 3");
    EXPECT_DOUBLE_EQ(expression.Evaluate(&base, resolver), 6);
    base = 5;
    EXPECT_DOUBLE_EQ(expression.Evaluate(&base, resolver), 15);
}

TEST(ArithmeticExpressionTest, EnabledFeaturesAreSeenByFeature)
{
    // Needs a process in which the name has not been enabled yet, because the set is shared and
    // keeps its entries.
    EXPECT_DOUBLE_EQ(Evaluate("feature(spectrum view)"), 0);
    Velmara::EnabledFeatures::Enable("spectrum view");
    EXPECT_DOUBLE_EQ(Evaluate("feature(spectrum view)"), 1);
    // The leading blank belongs to the argument, so this asks for a different name.
    EXPECT_DOUBLE_EQ(Evaluate("feature( spectrum view)"), 0);
}

}  // namespace
