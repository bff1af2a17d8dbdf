/*
 * Turns C++ text into a flat list of tokens and pairs up its brackets. The lexer runs once, in the
 * constructor of the token list, and a second pass over its result matches brackets with a stack.
 * Tokens are views into the source, so the text must outlive the list and whatever is read from
 * it. Malformed input raises no error: an unfinished comment or raw string runs to the end of the
 * source, and a bracket without a partner matches the size of the list.
 */
#include "tscc/src/gui/slotcheck/CppTokens.h"

#include <algorithm>
#include <cctype>

namespace Velmara::Tessaro::SlotCheck {
namespace {

bool IsWordStart(char c)
{
    // The cast is needed because std::isalpha is undefined for negative values, which a plain char
    // can hold for bytes above 127.
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool IsWordPart(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Whether two characters make one token: "::", "->", "==", "!=", "&&", "||".
bool IsPair(char first, char second)
{
    return (first == ':' && second == ':') || (first == '-' && second == '>') ||
           (first == '=' && second == '=') || (first == '!' && second == '=') ||
           (first == '&' && second == '&') || (first == '|' && second == '|');
}

// Reads one source into tokens; comments and preprocessor lines are skipped.
class Lexer {
public:
    explicit Lexer(std::string_view source) : mSource(source) {}

    std::vector<Token> Read()
    {
        std::vector<Token> tokens;
        bool lineStart = true;
        while (mAt < mSource.size()) {
            const char c = mSource[mAt];
            if (c == '\n' || std::isspace(static_cast<unsigned char>(c))) {
                // Blanks keep the flag as it is, so an indented "#" still begins a directive,
                // while one after a token on the same line is ordinary punctuation.
                lineStart = lineStart || c == '\n';
                ++mAt;
            } else if (c == '/' && Next() == '/') {
                SkipLine();
            } else if (c == '/' && Next() == '*') {
                const std::size_t end = mSource.find("*/", mAt + 2);
                mAt = end == std::string_view::npos ? mSource.size() : end + 2;
            } else if (c == '#' && lineStart) {
                SkipDirective();
            } else {
                lineStart = false;
                tokens.push_back(ReadToken());
            }
        }
        return tokens;
    }

private:
    char Next() const { return mAt + 1 < mSource.size() ? mSource[mAt + 1] : '\0'; }

    void SkipLine()
    {
        const std::size_t end = mSource.find('\n', mAt);
        // Stops on the newline itself, so that Read sees it and sets lineStart again.
        mAt = end == std::string_view::npos ? mSource.size() : end;
    }

    // A directive runs to the end of its line, continued by a final backslash.
    void SkipDirective()
    {
        for (;;) {
            SkipLine();
            std::size_t last = mAt;
            // Looks back over trailing blanks and the "\r" of a CRLF line ending, which would
            // otherwise hide the continuing backslash.
            while (last > 0 &&
                   (mSource[last - 1] == ' ' || mSource[last - 1] == '\t' || mSource[last - 1] == '\r'))
                --last;
            if (mAt == mSource.size() || last == 0 || mSource[last - 1] != '\\')
                return;
            // Steps over the newline, so that the next SkipLine takes the continuation line and
            // does not stop here again.
            ++mAt;
        }
    }

    Token ReadToken()
    {
        const std::size_t start = mAt;
        const char c = mSource[mAt];
        TokenKind kind = TokenKind::punctuation;
        if (IsWordStart(c)) {
            while (mAt < mSource.size() && IsWordPart(mSource[mAt]))
                ++mAt;
            kind = TokenKind::identifier;
            // A quote directly after a word makes the word an encoding or raw prefix; mAt is on
            // that quote, as the two Skip functions expect.
            if (mAt < mSource.size() && mSource[mAt] == '"') {
                const std::string_view prefix = mSource.substr(start, mAt - start);
                // The longest raw prefix is "u8R", hence the limit of three. Raw strings are tried
                // first because backslashes and quotes in their body end or escape nothing.
                if (prefix.ends_with('R') && prefix.size() <= 3)
                    return Make(TokenKind::literal, start, SkipRawString());
                if (prefix == "u8" || prefix == "L" || prefix == "u" || prefix == "U")
                    return Make(TokenKind::literal, start, SkipQuoted('"'));
            }
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            SkipNumber();
            kind = TokenKind::number;
        } else if (c == '"') {
            return Make(TokenKind::literal, start, SkipQuoted('"'));
        } else if (c == '\'') {
            return Make(TokenKind::character, start, SkipQuoted('\''));
        } else {
            mAt += IsPair(c, Next()) ? 2 : 1;
        }
        return Make(kind, start, mAt);
    }

    Token Make(TokenKind kind, std::size_t start, std::size_t end)
    {
        // SkipQuoted and SkipRawString are const and just compute an end; the reader moves past
        // the literal here.
        mAt = end;
        return Token{kind, mSource.substr(start, end - start), start};
    }

    void SkipNumber()
    {
        while (mAt < mSource.size()) {
            const char c = mSource[mAt];
            const char before = mSource[mAt - 1];
            // A sign belongs to the number just after an exponent letter: "1e-5" is one token,
            // "1-5" is three. The quote is the digit separator of "1'000".
            if (IsWordPart(c) || c == '.' || c == '\'' ||
                ((c == '+' || c == '-') &&
                 (before == 'e' || before == 'E' || before == 'p' || before == 'P')))
                ++mAt;
            else
                return;
        }
    }

    // The end of the literal whose opening quote is at mAt.
    std::size_t SkipQuoted(char quote) const
    {
        std::size_t at = mAt + 1;
        // A backslash takes the next character with it, so the inner quote of "a\"b" does not end
        // the literal. A newline does end it, which keeps a stray quote from swallowing the
        // following lines.
        while (at < mSource.size() && mSource[at] != quote && mSource[at] != '\n')
            at += mSource[at] == '\\' ? 2 : 1;
        // An escape at the very end of the source can carry `at` beyond it, hence the clamp.
        return std::min(at + 1, mSource.size());
    }

    std::size_t SkipRawString() const
    {
        const std::size_t open = mSource.find('(', mAt);
        if (open == std::string_view::npos)
            return mSource.size();
        // The delimiter stands between the quote and the "(": for R"x(...)x" the text looked for
        // is )x", so a plain )" in the body does not end the literal.
        const std::string closing = ")" + std::string(mSource.substr(mAt + 1, open - mAt - 1)) + "\"";
        const std::size_t end = mSource.find(closing, open);
        return end == std::string_view::npos ? mSource.size() : end + closing.size();
    }

    std::string_view mSource;
    std::size_t mAt = 0;
};

char ClosingOf(std::string_view open)
{
    return open == "(" ? ')' : open == "[" ? ']' : '}';
}

}  // namespace

TokenList::TokenList(std::string_view source) : mSource(source), mTokens(Lexer(source).Read())
{
    // Each entry starts as "no match"; the size is no valid index, so callers clamp it before they
    // use it as a position.
    mMatches.assign(mTokens.size(), mTokens.size());
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < mTokens.size(); ++i) {
        const std::string_view text = mTokens[i].text;
        if (mTokens[i].kind != TokenKind::punctuation)
            continue;
        if (text == "(" || text == "[" || text == "{") {
            open.push_back(i);
        } else if (text == ")" || text == "]" || text == "}") {
            // A closing bracket that does not fit the innermost open one is ignored and stays
            // unmatched: in "( ] )" the round pair still matches.
            if (open.empty() || ClosingOf(mTokens[open.back()].text) != text[0])
                continue;
            // Both directions are stored: in "f(a[1])" tokens 3 and 5 point at each other, and so
            // do 1 and 6.
            mMatches[i] = open.back();
            mMatches[open.back()] = i;
            open.pop_back();
        }
    }
}

std::string_view TokenList::Text(std::size_t begin, std::size_t end) const
{
    if (begin >= end || end > mTokens.size())
        return {};
    const std::size_t first = mTokens[begin].offset;
    const Token& last = mTokens[end - 1];
    // Cut from the source and not joined from tokens, so blanks and comments between the tokens
    // are included.
    return mSource.substr(first, last.offset + last.text.size() - first);
}

std::size_t TokenList::IndexAt(std::size_t offset) const
{
    // The search relies on tokens being stored in order of offset. An offset inside a token finds
    // the next one, which the equality test then turns down.
    const auto found = std::lower_bound(mTokens.begin(), mTokens.end(), offset,
                                        [](const Token& token, std::size_t at) { return token.offset < at; });
    return found != mTokens.end() && found->offset == offset
               ? static_cast<std::size_t>(found - mTokens.begin())
               : mTokens.size();
}

int TokenList::LineOf(std::size_t index) const
{
    // An index past the last token counts all newlines and so gives the source's last line.
    const std::size_t offset = index < mTokens.size() ? mTokens[index].offset : mSource.size();
    return 1 +
           static_cast<int>(std::count(mSource.begin(), mSource.begin() + static_cast<long>(offset), '\n'));
}

std::size_t TokenList::SkipAngles(std::size_t index) const
{
    if (index >= mTokens.size() || !mTokens[index].Is("<"))
        return index;
    int depth = 0;
    // ">>" is two tokens here, so in "A<B<C>>" the depth goes 1, 2, 1, 0 and the index after the
    // second ">" is returned. Round and square brackets are jumped over, so a ">" inside them does
    // not count.
    for (std::size_t i = index; i < mTokens.size(); ++i) {
        const Token& token = mTokens[i];
        if (token.Is("<"))
            ++depth;
        else if (token.Is(">") && --depth == 0)
            return i + 1;
        else if (token.Is("(") || token.Is("["))
            i = std::min(mMatches[i], mTokens.size() - 1);
        else if (token.Is(";") || token.Is("{") || token.Is("}") || token.Is(")"))
            return index;
    }
    return index;
}

bool IsOneOf(const Token& token, std::initializer_list<std::string_view> words)
{
    return std::any_of(words.begin(), words.end(), [&](std::string_view word) { return token.Is(word); });
}

std::string LiteralValue(const Token& token)
{
    if (token.kind != TokenKind::literal)
        return {};
    const std::string_view text = token.text;
    const std::size_t quote = text.find('"');
    if (quote > 0 && text[quote - 1] == 'R') {
        const std::size_t open = text.find('(', quote);
        // The last ")" closes the body, so one inside it is kept: R"x(a)b)x" gives a)b.
        const std::size_t close = text.rfind(')');
        return open == std::string_view::npos || close < open
                   ? std::string()
                   : std::string(text.substr(open + 1, close - open - 1));
    }
    std::string value;
    // The bound leaves out the closing quote, and the loop starts behind any prefix such as u8.
    for (std::size_t i = quote + 1; i + 1 < text.size(); ++i) {
        if (text[i] == '\\' && i + 2 < text.size()) {
            ++i;
            // Newline and tab are translated; any other escape gives the character after the
            // backslash.
            value += text[i] == 'n' ? '\n' : text[i] == 't' ? '\t' : text[i];
        } else {
            value += text[i];
        }
    }
    return value;
}

}  // namespace Velmara::Tessaro::SlotCheck
