/*
 * Finds statements, comparison operands and braced lists by walking token indexes, with no syntax
 * tree. The helpers jump from a bracket to its match, so a separator inside a nested call or list
 * does not end the piece around it. Results are half-open index ranges, which have a meaning only
 * together with the token list they were taken from.
 */
#include "tscc/src/gui/slotcheck/CppStatements.h"

#include <algorithm>

namespace Velmara::Tessaro::SlotCheck {
namespace {

// The token after the statement that begins at `start`.
std::size_t StatementEnd(const TokenList& tokens, std::size_t start, std::size_t limit)
{
    for (std::size_t i = start; i < limit; ++i) {
        const Token& token = tokens[i];
        if (token.Is(";"))
            return i + 1;
        if (token.Is("(") || token.Is("[")) {
            i = std::min(tokens.Match(i), limit);
        } else if (token.Is("{")) {
            i = std::min(tokens.Match(i), limit);
            // `i` now stands on the closing brace, so its match is the opening one, and the token
            // before that tells a block from a list: in "x = {1};" it is "=", and the walk goes on
            // to the ";".
            const bool block = i == start || IsOneOf(tokens[tokens.Match(i) - 1], {")", "else", "do"});
            // In "if (a) { b; } else { c; }" the first block is passed over because of the "else",
            // and the second ends the statement.
            if (block && !(i + 1 < limit && tokens[i + 1].Is("else")))
                return i + 1;
        }
    }
    return limit;
}

// The end of the operand that begins at `start`: the first top-level token that ends it.
std::size_t OperandEnd(const TokenList& tokens, std::size_t start, std::size_t limit)
{
    for (std::size_t i = start; i < limit; ++i) {
        const Token& token = tokens[i];
        if (IsOneOf(token, {")", ";", "&&", "||", ",", "?", ":", "]", "}", "{"}))
            return i;
        if (token.Is("(") || token.Is("["))
            i = std::min(tokens.Match(i), limit);
    }
    return limit;
}

// The start of the operand that ends before `end`.
std::size_t OperandStart(const TokenList& tokens, std::size_t end, std::size_t limit)
{
    std::size_t i = end;
    while (i > limit) {
        const Token& token = tokens[i - 1];
        if (IsOneOf(token, {"(", ";", "&&", "||", ",", "?", "{", "}", "!", "["}))
            break;
        // Landing on the opening bracket lets the next step take what stands before it: for "f(x)
        // == name" the walk goes from ")" to "(", then to "f".
        i = token.Is(")") || token.Is("]") ? tokens.Match(i - 1) : i - 1;
    }
    return i;
}

bool IsComparison(const Token& token)
{
    return token.Is("==") || token.Is("!=");
}

}  // namespace

std::vector<RangeFor> RangeForsAround(const TokenList& tokens, TokenRange scope, std::size_t at)
{
    std::vector<RangeFor> loops;
    // Walking backwards meets the nearest loop first, which gives the innermost-first order.
    for (std::size_t loop = at; loop-- > scope.begin;) {
        if (!tokens[loop].Is("for") || !tokens[loop + 1].Is("("))
            continue;
        const std::size_t close = std::min(tokens.Match(loop + 1), scope.end);
        const std::size_t colon = FindTopLevel(tokens, {loop + 2, close}, {":"});
        // A token in the loop's own header is not held by the loop, hence close < at.
        if (colon < close && close < at && at < StatementEnd(tokens, close + 1, scope.end))
            loops.push_back({{loop + 2, colon}, {colon + 1, close}});
    }
    return loops;
}

std::vector<Comparison> ComparisonsOf(const TokenList& tokens, TokenRange scope, std::string_view name)
{
    std::vector<Comparison> comparisons;
    // Both neighbours of the name are read, so the first and last tokens of the scope are not
    // tried.
    for (std::size_t i = scope.begin + 1; i + 1 < scope.end; ++i) {
        if (!tokens[i].Is(name) || IsOneOf(tokens[i - 1], {".", "->", "::"}))
            continue;
        if (IsComparison(tokens[i + 1]))
            comparisons.push_back({{i + 2, OperandEnd(tokens, i + 2, scope.end)}});
        else if (IsComparison(tokens[i - 1]))
            comparisons.push_back({{OperandStart(tokens, i - 1, scope.begin), i - 1}});
        else if (tokens[i + 1].Is(".") && tokens[i + 2].Is("starts_with") && tokens[i + 3].Is("("))
            if (const std::vector<TokenRange> arguments = ElementsOf(tokens, i + 3); arguments.size() == 1)
                comparisons.push_back({arguments[0], true});
    }
    return comparisons;
}

std::optional<std::vector<TokenRange>> BracedElements(const TokenList& tokens, TokenRange range)
{
    const auto braced = [&](TokenRange element) {
        // The match must be the last token: "{a}, {b}" also starts with a brace, but is no single
        // list.
        return !element.Empty() && tokens[element.begin].Is("{") &&
               tokens.Match(element.begin) == element.end - 1;
    };
    if (!braced(range))
        return std::nullopt;
    std::vector<TokenRange> elements = ElementsOf(tokens, range.begin);
    if (elements.size() == 1 && braced(elements[0])) {
        std::vector<TokenRange> inner = ElementsOf(tokens, elements[0].begin);
        // A single row is kept as a row: "{{a, b}}" has one braced element, but that one starts
        // with "a", so the outer list is returned.
        if (!inner.empty() && tokens[inner[0].begin].Is("{"))
            return inner;
    }
    return elements;
}

}  // namespace Velmara::Tessaro::SlotCheck
