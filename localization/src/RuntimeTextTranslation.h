#pragma once

#include "basictools/core/CSingleton.h"
#include "localization/src/Dictionary.h"

#include <string>

namespace Velmara {

// The process's translation of texts shown to the user. A text written "Tr{key}" is replaced by
// the key's translation in the current language (English at start).
class RuntimeTextTranslation : public CSingleton<RuntimeTextTranslation> {
public:
    RuntimeTextTranslation();
    ~RuntimeTextTranslation() override;

    // True for "Tr{" ... "}" (longer than 3 characters, nothing around it).
    static bool IsTranslationKey(const std::string& text);

    // The translation of a "Tr{key}" text; any other text comes back unchanged.
    std::string Translate(const std::string& text) const;
    // The translation of a bare key, its dynamic fields carried over; the key itself when the
    // dictionary has no translation.
    std::string TranslateKey(const std::string& key) const;

    // Loads another language; the entries are replaced while no translation runs (GUI thread).
    bool LoadLanguage(const std::string& language) { return mDictionary.LoadLanguage(language); }
    const std::string& GetLanguage() const { return mDictionary.GetLanguage(); }
    Dictionary& GetDictionary() { return mDictionary; }

private:
    Dictionary mDictionary;
};

// TranslateKey of the process's translation, for texts built in code.
std::string TranslateText(const std::string& key);

}  // namespace Velmara
