/*
 * Reads calls, argument lists, objects and initialisers straight from tokens, without knowledge of
 * types. Positions are token indexes and ranges are half-open; a Match result at or beyond the
 * list's size is handled as a bracket without a partner. CallAt collects its arguments through
 * ElementsOf, which splits them with FindTopLevel, and IsDeclaredAt shares with CallAt the test of
 * the token before a name.
 */
#include "tscc/src/gui/slotcheck/CppCalls.h"

#include <algorithm>

namespace Velmara::Tessaro::SlotCheck {
namespace {

// Whether the token before a called name ends a type, so that the name is declared there.
bool EndsAType(const Token& token)
{
    // Keywords count as identifiers here, so without this list "return GetSlot(...)" would pass
    // for a declaration of GetSlot.
    if (token.IsIdentifier())
        return !IsOneOf(token, {"return", "else", "do", "case", "throw", "co_return", "new", "delete"});
    return token.Is(">") || token.Is("&") || token.Is("*") || token.Is("&&");
}

}  // namespace

std::optional<Call> CallAt(const TokenList& tokens, std::size_t token)
{
    const std::size_t open = tokens.SkipAngles(token + 1);
    if (open >= tokens.Size() || !tokens[open].Is("("))
        return std::nullopt;
    std::size_t before = token;
    // In "void View::Wire(" this goes back over "View::" to "void", which marks a definition and
    // not a call.
    while (before >= 2 && tokens[before - 1].Is("::") && tokens[before - 2].IsIdentifier())
        before -= 2;
    if (before > 0 && EndsAType(tokens[before - 1]))
        return std::nullopt;
    Call call{.name = token, .open = open, .close = std::min(tokens.Match(open), tokens.Size())};
    call.arguments = ElementsOf(tokens, open);
    return call;
}

std::vector<TokenRange> ElementsOf(const TokenList& tokens, std::size_t open)
{
    const std::size_t close = std::min(tokens.Match(open), tokens.Size());
    std::vector<TokenRange> elements;
    if (close <= open + 1)
        return elements;
    // For "(a, b)" at tokens 0 to 4, `comma` is 2 and then 4, which gives {1, 2} and {3, 4};
    // `start` becomes 5 and the loop ends. The empty piece after a trailing comma is not added.
    for (std::size_t start = open + 1; start <= close;) {
        const std::size_t comma = FindTopLevel(tokens, {start, close}, {","});
        if (comma > start)
            elements.push_back({start, comma});
        start = comma + 1;
    }
    return elements;
}

std::size_t FindTopLevel(const TokenList& tokens, TokenRange range,
                         std::initializer_list<std::string_view> words)
{
    for (std::size_t i = range.begin; i < range.end; ++i) {
        const Token& token = tokens[i];
        if (IsOneOf(token, words))
            return i;
        // `i` lands on the closing bracket and the loop steps past it. For "<", max keeps `i` from
        // moving back when SkipAngles returns its own start, which would repeat the same token
        // forever.
        if (token.Is("(") || token.Is("[") || token.Is("{"))
            i = std::min(tokens.Match(i), range.end);
        else if (token.Is("<") && i > range.begin && tokens[i - 1].IsIdentifier())
            i = std::max(i, tokens.SkipAngles(i) - 1);
    }
    return range.end;
}

TokenRange Unwrapped(const TokenList& tokens, TokenRange range)
{
    // "(a)(b)" keeps its brackets, because the first one closes before the end of the range.
    while (range.Size() >= 2 && tokens[range.begin].Is("(") && tokens.Match(range.begin) == range.end - 1)
        range = {range.begin + 1, range.end - 1};
    return range;
}

TokenRange ObjectOf(const TokenList& tokens, std::size_t name)
{
    std::size_t end = name;
    while (end >= 2 && tokens[end - 1].Is("::") && tokens[end - 2].IsIdentifier())
        end -= 2;
    if (end == 0 || !(tokens[end - 1].Is(".") || tokens[end - 1].Is("->")))
        return {};
    --end;
    std::size_t begin = end;
    // Walks back over names, member accesses and whole bracket pairs. For "a->b(x).Connect" at
    // tokens 0 to 7, `end` is 6; the ")" at 5 jumps to 3, then "b", "->" and "a" lead to 0, so the
    // object is {0, 6}.
    while (begin > 0) {
        const Token& before = tokens[begin - 1];
        if (before.Is(")") || before.Is("]")) {
            begin = tokens.Match(begin - 1);
            if (begin >= tokens.Size())
                return {};
        } else if (before.IsIdentifier() || before.Is(".") || before.Is("->") || before.Is("::") ||
                   before.Is("*")) {
            --begin;
        } else {
            break;
        }
    }
    return {begin, end};
}

bool IsDeclaredAt(const TokenList& tokens, std::size_t token)
{
    return token > 0 && EndsAType(tokens[token - 1]);
}

std::optional<TokenRange> LocalInitialiser(const TokenList& tokens, std::string_view name, std::size_t begin,
                                           std::size_t at)
{
    // Runs backwards, so a later definition hides an earlier one. A declaration followed by
    // neither "=" nor "{" is passed over and the search goes on.
    for (std::size_t i = at; i-- > begin;) {
        if (!tokens[i].Is(name) || !IsDeclaredAt(tokens, i) || i + 1 >= tokens.Size())
            continue;
        std::size_t after = i + 1;
        if (tokens[after].Is("[") && tokens.Match(after) < tokens.Size())
            after = tokens.Match(after) + 1;
        if (after >= tokens.Size())
            continue;
        if (tokens[after].Is("{"))
            return TokenRange{after, std::min(tokens.Match(after) + 1, tokens.Size())};
        // FindTopLevel skips brackets on its way to the ";", so the semicolons inside a stored
        // lambda's body do not end the initialiser.
        if (tokens[after].Is("="))
            return TokenRange{after + 1, FindTopLevel(tokens, {after + 1, tokens.Size()}, {";"})};
    }
    return std::nullopt;
}

}  // namespace Velmara::Tessaro::SlotCheck
