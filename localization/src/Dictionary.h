#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace Velmara {

// The translations of one language, read from the XLIFF file "<language>-generated.xliff" in
// the "localization" folder of the program data.
class Dictionary {
public:
    // Empties the entries and loads the language's file; on success the language becomes the
    // current one. False when no dictionary folder is known or the file cannot be read.
    bool LoadLanguage(const std::string& language);

    // Finds the dictionary folder from the resources folder; it stays empty when there is none.
    void FindDictionaryFolderPath();

    // Adds the translation units of one XLIFF file to the entries; false when the file cannot be
    // read or is not a dictionary.
    bool FillDictionary(const std::string& path);

    // The translation of the key; an empty view when the key is not present.
    std::string_view Find(const std::string& key) const;

    const std::string& GetLanguage() const { return mLanguage; }
    const std::string& GetDictionaryFolder() const { return mDictionaryFolder; }
    void SetDictionaryFolder(const std::string& folder);

private:
    bool FillFromFile(const std::string& path);

    std::string mLanguage;
    std::string mDictionaryFolder;
    std::unordered_map<std::string, std::string> mEntries;
};

}  // namespace Velmara
