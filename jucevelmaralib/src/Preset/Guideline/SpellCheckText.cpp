/*
 * Cuts a text into words and collects those that the spell checker rejects, each with its
 * suggestions. SpellCheckText reads tokens up to whitespace, line breaks included, and passes each
 * through SplitSpellingToken before asking the checker.
 */
#include "jucevelmaralib/src/Preset/Guideline/SpellCheckText.h"

#include "basictools/system/SpellChecker.h"

#include <array>
#include <utility>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr std::string_view kTrailingPunctuation = "?,;:!+&-.";
constexpr std::array<std::pair<char, char>, 4> kEnclosingPairs{
    {{'(', ')'}, {'[', ']'}, {'"', '"'}, {'\'', '\''}}};

// The text must not be empty, because front and back are read. The caller passes at least two
// characters, so a lone quote is not taken for a pair.
std::string_view StripEnclosingPair(std::string_view text)
{
    for (const auto& [open, close] : kEnclosingPairs)
        if (text.front() == open && text.back() == close)
            return text.substr(1, text.size() - 2);
    return text;
}

std::string DescribeMisspelling(const SpellChecker& checker, const std::string& word)
{
    const std::vector<std::string> suggestions = checker.Suggest(word);
    if (suggestions.empty())
        return word;
    std::string text = word + " -> (" + suggestions.front();
    for (std::size_t i = 1; i < suggestions.size(); ++i)
        text += ", " + suggestions[i];
    return text + ")";
}

}  // namespace

void SplitSpellingToken(std::vector<std::string>& words, std::string_view token)
{
    words.clear();
    // Punctuation has to go before the pair: "(pad)." loses the dot first, and only then does the
    // closing bracket come last.
    if (!token.empty() && kTrailingPunctuation.find(token.back()) != std::string_view::npos)
        token.remove_suffix(1);
    if (token.size() > 1)
        token = StripEnclosingPair(token);
    const auto slash = token.find('/');
    // The size test comes first and protects back() from an empty token.
    if (token.size() > 1 && slash != std::string_view::npos && slash != 0 && token.back() != '/') {
        words.emplace_back(token.substr(0, slash));
        words.emplace_back(token.substr(slash + 1));
        return;
    }
    words.emplace_back(token);
}

bool SpellCheckText(std::istream& in, const SpellChecker& checker, std::vector<std::string>& misspelled)
{
    // The list may already hold entries from the caller, so its size cannot tell whether this call
    // added one.
    bool found = false;
    std::vector<std::string> words;
    for (std::string token; in >> token;) {
        SplitSpellingToken(words, token);
        for (const std::string& word : words)
            // An empty word (a lone punctuation mark) is no misspelling.
            if (!word.empty() && !checker.IsCorrect(word)) {
                found = true;
                misspelled.push_back(DescribeMisspelling(checker, word));
            }
    }
    return found;
}

}  // namespace Velmara::JuceVelmaraLib
