#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Velmara::Tessaro::SlotCheck {

enum class TokenKind { identifier, literal, character, number, punctuation };

// One token of a C++ source: its text points into the source. A string literal keeps its quotes
// (and a raw literal its prefix and delimiters).
struct Token {
    TokenKind kind = TokenKind::punctuation;
    std::string_view text;
    std::size_t offset = 0;

    // Compared by hand: the reader compares millions of tokens, mostly of one character.
    bool Is(std::string_view word) const
    {
        if (text.size() != word.size())
            return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (text[i] != word[i])
                return false;
        return true;
    }
    bool IsIdentifier() const { return kind == TokenKind::identifier; }
    bool IsLiteral() const { return kind == TokenKind::literal; }
};

// The tokens of a source, with the index of the bracket that closes each "(", "[" and "{" (and
// opens each closing one). Comments and preprocessor lines are left out; "::", "->", "==", "!=",
// "&&" and "||" are single tokens, every other punctuation character one of its own. An unbalanced
// bracket matches the end.
class TokenList {
public:
    explicit TokenList(std::string_view source);

    std::size_t Size() const { return mTokens.size(); }
    const Token& operator[](std::size_t index) const { return mTokens[index]; }
    // The index of the bracket matching the one at `index`, or Size() when none does.
    std::size_t Match(std::size_t index) const { return mMatches[index]; }
    // The source text from the first token to the last one of [begin, end).
    std::string_view Text(std::size_t begin, std::size_t end) const;
    // The index of the token that starts at the offset, or Size() when none does.
    std::size_t IndexAt(std::size_t offset) const;
    // The line (1 for the first) of the token.
    int LineOf(std::size_t index) const;
    // The index just past the balanced "<...>" that starts at `index`, or `index` when it starts
    // none (a "<" that meets ";", "{" or "}" before closing is a comparison).
    std::size_t SkipAngles(std::size_t index) const;

private:
    std::string_view mSource;
    std::vector<Token> mTokens;
    std::vector<std::size_t> mMatches;
};

// Whether the token is one of the words.
bool IsOneOf(const Token& token, std::initializer_list<std::string_view> words);

// The characters of a string literal ("a\"b" gives a"b, R"x(...)x" gives its body); empty for
// any other token.
std::string LiteralValue(const Token& token);

}  // namespace Velmara::Tessaro::SlotCheck
