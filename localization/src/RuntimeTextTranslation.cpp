/*
 * Looks texts up in the current dictionary and falls back to the key itself. Translate strips the
 * wrapper and hands the bare key to TranslateKey, which numbers the dynamic fields, finds the
 * numbered key and puts the fields into the translation.
 */
#include "localization/src/RuntimeTextTranslation.h"

#include "localization/src/DynamicFields.h"

#include <string_view>
#include <vector>

namespace Velmara {

namespace {

constexpr std::string_view kKeyPrefix = "Tr{";
constexpr char kKeySuffix = '}';

}  // namespace

RuntimeTextTranslation::RuntimeTextTranslation()
{
    mDictionary.FindDictionaryFolderPath();
    // When this fails there are no entries, and keys come back untranslated.
    mDictionary.LoadLanguage("en");
}

RuntimeTextTranslation::~RuntimeTextTranslation() = default;

bool RuntimeTextTranslation::IsTranslationKey(const std::string& text)
{
    return text.size() > kKeyPrefix.size() && text.compare(0, kKeyPrefix.size(), kKeyPrefix) == 0 &&
           text.back() == kKeySuffix;
}

std::string RuntimeTextTranslation::Translate(const std::string& text) const
{
    if (!IsTranslationKey(text))
        return text;
    // "Tr{hello}" has 9 characters, so 9 - 3 - 1 = 5 are taken from position 3: "hello".
    return TranslateKey(text.substr(kKeyPrefix.size(), text.size() - kKeyPrefix.size() - 1));
}

std::string RuntimeTextTranslation::TranslateKey(const std::string& key) const
{
    std::vector<std::string_view> fields;
    const std::string numberedKey = DynamicFields::Extract(key, fields);
    const std::string_view translation = mDictionary.Find(numberedKey);
    if (translation.empty())
        return key;
    if (fields.empty())
        return std::string(translation);
    return DynamicFields::Replace(fields, translation);
}

std::string TranslateText(const std::string& key)
{
    return RuntimeTextTranslation::GetInstance()->TranslateKey(key);
}

}  // namespace Velmara
