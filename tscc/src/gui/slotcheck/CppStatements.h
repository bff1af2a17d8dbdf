#pragma once

#include "tscc/src/gui/slotcheck/CppCalls.h"
#include "tscc/src/gui/slotcheck/CppTokens.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace Velmara::Tessaro::SlotCheck {

// A range-for: the declaration of its variable (before the ":") and its range (after it).
struct RangeFor {
    TokenRange declaration{};
    TokenRange range{};
};

// The range-fors in `scope` whose statement holds the token, innermost first. A statement is a
// block, or runs to its ";" (an if's block with its else).
std::vector<RangeFor> RangeForsAround(const TokenList& tokens, TokenRange scope, std::size_t at);

// A comparison of a name with another operand: name == x, x != name, name.starts_with(x) (a
// prefix).
struct Comparison {
    TokenRange operand{};
    bool prefix = false;
};

// The comparisons of the name (not a member of something else) in `scope`.
std::vector<Comparison> ComparisonsOf(const TokenList& tokens, TokenRange scope, std::string_view name);

// The elements of the braced list that is the whole range, an std::array's inner braces taken for
// the list ("{{{a, b}, {c, d}}}" gives the two rows); none for any other range.
std::optional<std::vector<TokenRange>> BracedElements(const TokenList& tokens, TokenRange range);

}  // namespace Velmara::Tessaro::SlotCheck
