#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace Velmara {
class SpellChecker;
}

namespace Velmara::JuceVelmaraLib {

// Spell-checks the whitespace-separated words of the text in `in`, each cut by
// SplitSpellingToken; appends each rejected word, followed by " -> (<suggestions, comma
// separated>)" when the checker has any. True when a word was rejected.
bool SpellCheckText(std::istream& in, const SpellChecker& checker, std::vector<std::string>& misspelled);

// The words of one token (`words` is cleared first): without one trailing "?,;:!+&-." character,
// then without one enclosing pair of "()", "[]", '""' or "''"; "a/b" gives "a" and "b" (split at
// the first slash) unless a slash comes first or last. An empty word stands for a token that
// was only punctuation.
void SplitSpellingToken(std::vector<std::string>& words, std::string_view token);

}  // namespace Velmara::JuceVelmaraLib
