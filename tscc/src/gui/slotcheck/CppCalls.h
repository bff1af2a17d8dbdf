#pragma once

#include "tscc/src/gui/slotcheck/CppTokens.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace Velmara::Tessaro::SlotCheck {

// Tokens [begin, end) of a list.
struct TokenRange {
    std::size_t begin = 0;
    std::size_t end = 0;

    bool Empty() const { return begin >= end; }
    std::size_t Size() const { return Empty() ? 0 : end - begin; }
};

// A call: the token of the called name, its brackets and its arguments.
struct Call {
    std::size_t name = 0;
    std::size_t open = 0;
    std::size_t close = 0;
    std::vector<TokenRange> arguments{};
};

// The call made by the name at `token` (its template arguments skipped); none when no "(" follows
// or when a type stands before the name (qualifiers skipped): a declaration or definition.
std::optional<Call> CallAt(const TokenList& tokens, std::size_t token);

// The elements of the list whose bracket ("(", "{" or "[") is at `open`, split at its top-level
// commas; an empty list has none.
std::vector<TokenRange> ElementsOf(const TokenList& tokens, std::size_t open);

// The first token of [begin, end) at the top level of brackets that is one of the words; end
// when none is.
std::size_t FindTopLevel(const TokenList& tokens, TokenRange range,
                         std::initializer_list<std::string_view> words);

// The range without brackets that wrap it whole ("(x)" gives x).
TokenRange Unwrapped(const TokenList& tokens, TokenRange range);

// The object a member call is made on: the tokens before the "." or "->" that precedes the
// called name, back to the start of that expression; empty for a call without object.
TokenRange ObjectOf(const TokenList& tokens, std::size_t name);

// Whether the name at `token` is declared there: a type ends before it.
bool IsDeclaredAt(const TokenList& tokens, std::size_t token);

// The initialiser of the last definition of `name` in [begin, at): "T name = x" gives x,
// "T name{...}" and "T name[] = {...}" their braces (a lambda stored gives its "[...]...").
std::optional<TokenRange> LocalInitialiser(const TokenList& tokens, std::string_view name, std::size_t begin,
                                           std::size_t at);

}  // namespace Velmara::Tessaro::SlotCheck
