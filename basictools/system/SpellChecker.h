#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

class Hunspell;

namespace Velmara {

// An English spelling checker over Hunspell: one affix file and dictionary, plus extra word lists.
class SpellChecker {
public:
    // The checker of the resource folders' "dictionary/en_US.aff" and "dictionary/en_US.dic", with
    // "dictionary/en_US_velmara.dic" added when found; null when either of the first two is missing.
    static std::unique_ptr<SpellChecker> FromResources();
    // Null when either file does not exist.
    static std::unique_ptr<SpellChecker> Open(const std::string& affixPath,
                                              const std::string& dictionaryPath);

    ~SpellChecker();
    SpellChecker(const SpellChecker&) = delete;
    SpellChecker& operator=(const SpellChecker&) = delete;

    // Adds the words of another dictionary file; false when it does not exist. Forgets the
    // suggestions remembered so far.
    bool AddDictionary(const std::string& path);
    bool IsCorrect(const std::string& word) const;
    // Hunspell's suggestions, remembered per word: they take tens of milliseconds each, and the
    // same unknown words come back in comment after comment.
    std::vector<std::string> Suggest(const std::string& word) const;

private:
    explicit SpellChecker(std::unique_ptr<Hunspell> hunspell);

    std::unique_ptr<Hunspell> mHunspell;
    mutable std::mutex mSuggestionsMutex;  // guards mSuggestions
    mutable std::unordered_map<std::string, std::vector<std::string>> mSuggestions;
};

}  // namespace Velmara
