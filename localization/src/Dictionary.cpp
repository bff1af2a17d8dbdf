/*
 * Reads one XLIFF file into a map from key to translation and answers lookups from that map. The
 * folder has to be known first: FindDictionaryFolderPath derives it from the Resources singleton,
 * or SetDictionaryFolder sets it. LoadLanguage then builds the file path and goes through
 * FillDictionary, which turns exceptions into a false result, to FillFromFile, which walks xliff,
 * file, body and trans-unit. A file without units is only a warning and still counts as loaded.
 */
#include "localization/src/Dictionary.h"

#include "basictools/log/CLog.h"
#include "basictools/system/Resources.h"
#include "basictools/xml/xml_tools.h"

#include <exception>
#include <filesystem>
#include <string_view>

namespace Velmara {

namespace {

constexpr const char* kCategory = "internal";
constexpr const char* kFileSuffix = "-generated.xliff";

bool IsFolder(const std::string& path)
{
    // The error_code overload gives false for a missing path instead of throwing.
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// The root of the program data tree that holds the resources folder: the resources folder up to
// its last "resources" (a source tree), else the program data folder (an installed tree, whose
// root has another name). Empty while no resources folder is set.
std::string DataRootOf(const std::string& resourcesFolder, const std::string& programDataFolder)
{
    constexpr std::string_view kResources = "resources";
    if (resourcesFolder.empty())
        return {};
    // The last match counts: "/resources/app/resources/gui/" gives "/resources/app/resources".
    const auto found = resourcesFolder.rfind(kResources);
    if (found != std::string::npos)
        return resourcesFolder.substr(0, found + kResources.size());
    return programDataFolder;
}

}  // namespace

void Dictionary::SetDictionaryFolder(const std::string& folder)
{
    mDictionaryFolder = folder;
    // LoadLanguage appends the file name directly, so the folder has to end in a slash. An empty
    // folder stays empty, which LoadLanguage takes as not set.
    if (!mDictionaryFolder.empty() && mDictionaryFolder.back() != '/')
        mDictionaryFolder += '/';
}

void Dictionary::FindDictionaryFolderPath()
{
    try {
        Resources* resources = Resources::GetInstance();
        const std::string root =
            DataRootOf(resources->GetResourcesFolder(), resources->GetProgramDataFolder());
        if (root.empty()) {
            LOG_LOCATED(ELogLevel::error, kCategory, "Resources path not found.");
            return;
        }
        if (!IsFolder(root)) {
            LOG_LOCATED(ELogLevel::error, kCategory, root, " not found.");
            return;
        }
        SetDictionaryFolder(root + "/localization");
    } catch (const std::exception&) {
        LOG_LOCATED(ELogLevel::error, kCategory, "Exception caught.");
    }
}

bool Dictionary::LoadLanguage(const std::string& language)
{
    if (language.empty() || mDictionaryFolder.empty())
        return false;
    // FillDictionary only adds and keeps existing keys, so entries of the old language would win
    // if they stayed. After a failed load the map is empty while mLanguage still names the old
    // language.
    mEntries.clear();
    if (!FillDictionary(mDictionaryFolder + language + kFileSuffix))
        return false;
    mLanguage = language;
    return true;
}

std::string_view Dictionary::Find(const std::string& key) const
{
    // The view points into the stored string, so it must not be kept across a LoadLanguage, which
    // clears the entries.
    const auto found = mEntries.find(key);
    return found == mEntries.end() ? std::string_view() : std::string_view(found->second);
}

bool Dictionary::FillDictionary(const std::string& path)
{
    try {
        return FillFromFile(path);
    } catch (const std::exception& error) {
        LOG_LOCATED(ELogLevel::error, kCategory, " Error on opening XML document ", path, ": ", error.what());
        return false;
    }
}

bool Dictionary::FillFromFile(const std::string& path)
{
    rapidxml::xml_document<> document;
    std::string content;
    if (!xml_tools::LoadDocument(path, document, content)) {
        LOG_LOCATED(ELogLevel::error, kCategory, " Error on opening XML document ", path);
        return false;
    }
    const auto* xliff = document.first_node("xliff");
    if (xliff == nullptr) {
        LOG_LOCATED(ELogLevel::error, kCategory, " Error on opening XML document ", path);
        return false;
    }
    const auto* file = xliff->first_node("file");
    if (file == nullptr) {
        LOG_LOCATED(ELogLevel::error, kCategory, "Missing node 'file'");
        return false;
    }
    const auto* body = file->first_node("body");
    if (body == nullptr) {
        LOG_LOCATED(ELogLevel::error, kCategory, "Missing node 'body'");
        return false;
    }
    if (body->first_node("trans-unit") == nullptr) {
        LOG_LOCATED(ELogLevel::warning, kCategory, "No translation key found.");
        return true;
    }
    // A missing node or attribute gives an empty string, so a unit without a target takes the same
    // fallback as one with an empty target.
    auto textOf = [](const rapidxml::xml_base<>* item) {
        return item != nullptr ? std::string(xml_tools::ValueOf(*item)) : std::string();
    };
    for (const auto* unit = body->first_node("trans-unit"); unit != nullptr;
         unit = unit->next_sibling("trans-unit")) {
        std::string key = textOf(unit->first_attribute("id"));
        std::string translation = textOf(unit->first_node("target"));
        if (translation.empty()) {
            LOG_LOCATED(ELogLevel::warning, kCategory,
                        "Target translation is empty, using source translation instead.");
            translation = textOf(unit->first_node("source"));
        }
        // With the key as the last resort, an empty translation can be stored only under an empty
        // key. For other keys an empty result of Find therefore means that there is no entry.
        if (translation.empty()) {
            LOG_LOCATED(ELogLevel::warning, kCategory,
                        "Source translation is also empty, using key instead.");
            translation = key;
        }
        // try_emplace leaves an existing entry alone, so the first of two units with the same id
        // wins.
        if (!mEntries.try_emplace(key, std::move(translation)).second)
            LOG_LOCATED(ELogLevel::warning, kCategory, "Inserting ", key, " in dictionary failed.");
    }
    return true;
}

}  // namespace Velmara
