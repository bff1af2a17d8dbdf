#include "UpdateManager/src/scanner/Scanner.h"

#include "UpdateManager/src/LogCategories.h"
#include "UpdateManager/src/UpdateManager.h"
#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "basictools/platform/KnownFolders.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace Velmara::UpdateManager {

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::ordered_json;

// The member of the node, else of the macro; null when neither has it.
const Json* Member(const Json& node, const Json& macro, const char* name)
{
    if (node.is_object() && node.contains(name))
        return &node.at(name);
    if (macro.is_object() && macro.contains(name))
        return &macro.at(name);
    return nullptr;
}

bool BoolMember(const Json& node, const Json& macro, const char* name, bool fallback)
{
    const Json* value = Member(node, macro, name);
    if (value == nullptr)
        return fallback;
    if (!value->is_boolean())
        throw std::invalid_argument(std::string("conversion of data to type \"b\" failed (") + name + ")");
    return value->get<bool>();
}

std::string TextMember(const Json& node, const Json& macro, const char* name, const std::string& fallback)
{
    const Json* value = Member(node, macro, name);
    return value != nullptr && value->is_string() ? value->get<std::string>() : fallback;
}

ProductKey ParseProductKey(const Json& node, const Json& macro)
{
    const Json* id = Member(node, macro, "product_id");
    const Json* sku = Member(node, macro, "sku");
    const bool hasId = id != nullptr && id->is_number_integer();
    const bool hasSku = sku != nullptr && sku->is_string();
    if (hasId == hasSku)
        throw std::invalid_argument("product requires product_id (int) OR sku (string).");
    return {hasId ? std::to_string(id->get<long long>()) : sku->get<std::string>(),
            TextMember(node, macro, "type", "soft"), TextMember(node, macro, "revision", "0")};
}

std::optional<std::string> FolderMacro(const std::string& token)
{
    using Platform::Folder;
    std::optional<std::string> folder;
    if (token == "<pf86>" || token == "<pf64>")
        folder = Platform::FindFolder(Folder::Programs);
    else if (token == "<data>")
        folder = Platform::FindFolder(Folder::UserData);
    else if (token == "<user>")
        folder = Platform::FindFolder(Folder::Profile);
    return folder;
}

// Replaces each "<token>" that has a replacement, once, left to right.
template <typename Replace>
std::string ExpandTokens(const std::string& text, Replace replace)
{
    std::string result = text;
    std::size_t from = 0;
    while (true) {
        const std::size_t open = result.find('<', from);
        if (open == std::string::npos)
            break;
        const std::size_t close = result.find('>', open);
        if (close == std::string::npos)
            break;
        const std::optional<std::string> replacement = replace(result.substr(open, close - open + 1));
        if (!replacement) {
            from = close + 1;
            continue;
        }
        result.replace(open, close - open + 1, *replacement);
        from = open + replacement->size();
    }
    return result;
}

}  // namespace

Scanner::Scanner(std::string platform) : mPlatform(std::move(platform)) {}

Scanner::~Scanner() = default;

std::string Scanner::ExpandPathMacros(const std::string& text)
{
    return ExpandTokens(text, FolderMacro);
}

std::string Scanner::ExpandEntryPlaceholders(const std::string& text, const LocalProductInfo& record)
{
    return ExpandTokens(text, [&](const std::string& token) -> std::optional<std::string> {
        const std::string name = token.substr(1, token.size() - 2);
        if (name == "name")
            return record.name;
        if (name == "sku" || name == "product_id")
            return record.key.sku;
        if (name == "type")
            return record.key.type;
        if (record.properties.count(name) == 1)
            return record.properties.get<std::string>(name);
        return std::nullopt;
    });
}

bool Scanner::Load(const std::string& path)
{
    std::error_code error;
    if (!path.empty() && !fs::exists(path, error)) {
        if (!error)
            LOG_WARNING(kUpdateManagerCategory, "Could not find scanner definition file: ", path);
        return false;
    }
    mEntries.clear();
    mFinders.clear();
    mMacros.clear();
    mSelfKey = {};
    mDefinitionVersion.clear();
    Json document;
    try {
        std::ifstream file(path);
        document = Json::parse(file);
    } catch (const Json::exception& parseError) {
        LOG_ERROR(kUpdateManagerCategory, " Caught exception while parsing json file ", path, ": ",
                  parseError.what());
        return false;
    }
    mDefinitionVersion = TextMember(document, Json(), "version", "");
    if (document.contains("self"))
        mSelfKey = ParseProductKey(document.at("self"), Json());
    if (document.contains("macros") && document.at("macros").is_object())
        for (const auto& [name, macro] : document.at("macros").items())
            mMacros[name] = std::make_unique<Json>(macro);
    if (!document.contains("scanner")) {
        LOG_ERROR(kUpdateManagerCategory, "'scanner' node not found in scanner definition file: ", path);
    } else {
        for (const auto& [unused, entry] : document.at("scanner").items()) {
            try {
                ParseEntry(entry);
            } catch (const std::invalid_argument& entryError) {
                LOG_WARNING(kUpdateManagerCategory, "Bad scanner definition for product '",
                            TextMember(entry, Json(), "name", ""), "': ", entryError.what());
            }
        }
    }
    std::sort(mEntries.begin(), mEntries.end(),
              [](const LocalProductInfo& a, const LocalProductInfo& b) { return a.key < b.key; });
    const auto duplicate = std::adjacent_find(mEntries.begin(), mEntries.end(),
                                              [](const auto& a, const auto& b) { return a.key == b.key; });
    if (duplicate != mEntries.end())
        LOG_ERROR(kUpdateManagerCategory, "Duplicate product in scanner file! ", "sku: ", duplicate->key.sku,
                  " type: ", duplicate->key.type);
    return true;
}

std::string Scanner::ReadTextField(const char* member, const Json& entry, const Json& macro,
                                   const LocalProductInfo& record) const
{
    const Json* node = Member(entry, macro, member);
    if (node == nullptr)
        return {};
    std::string text;
    if (node->is_object() && node->contains(mPlatform) && node->at(mPlatform).is_string())
        text = node->at(mPlatform).get<std::string>();
    else if (node->is_string())
        text = node->get<std::string>();
    return ExpandEntryPlaceholders(ExpandPathMacros(text), record);
}

void Scanner::ParseEntry(const Json& entry)
{
    const std::string macroName = TextMember(entry, Json(), "macro", "");
    const Json* macro = nullptr;
    if (!macroName.empty()) {
        const auto found = mMacros.find(macroName);
        if (found == mMacros.end()) {
            LOG_ERROR(kUpdateManagerCategory, "Scanner definition file: Unknown macro ", macroName);
            throw CException("Scanner definition file: Unknown macro " + macroName,
                             "UpdateManager/src/scanner/Scanner", __LINE__);
        }
        macro = found->second.get();
    }
    const Json none;
    const Json& templ = macro != nullptr ? *macro : none;
    LocalProductInfo record;
    record.key = ParseProductKey(entry, templ);
    const Json* name = Member(entry, templ, "name");
    if (name == nullptr || !name->is_string())
        throw std::invalid_argument("No such node (name)");
    record.name = name->get<std::string>();
    record.getResources = BoolMember(entry, templ, "get_resources", true);
    record.localVersion = NotInstalled;
    record.patchNeeded = BoolMember(entry, templ, "macARM_patch_needed", false);
    for (const Json* source :
         {templ.is_object() && templ.contains("properties") ? &templ.at("properties") : nullptr,
          entry.contains("properties") ? &entry.at("properties") : nullptr})
        if (source != nullptr && source->is_object())
            for (const auto& [key, value] : source->items())
                record.properties.put(key, value.is_string() ? value.get<std::string>() : value.dump());
    const std::string uninstallers = ReadTextField("uninstaller", entry, templ, record);
    for (std::size_t start = 0; start <= uninstallers.size();) {
        const std::size_t end = std::min(uninstallers.find(';', start), uninstallers.size());
        if (end > start)
            record.uninstallerPaths.push_back(uninstallers.substr(start, end - start));
        start = end + 1;
    }
    record.uninstallerMinVersion = ReadTextField("uninstaller_min_version", entry, templ, record);
    record.prefsPath = ReadTextField("prefs_path", entry, templ, record);
    LocateUninstaller(record);
    mEntries.push_back(record);

    std::unique_ptr<VersionFinderSet>& set = mFinders[record.key];
    if (!set)
        set = std::make_unique<VersionFinderSet>();
    std::vector<std::string> lists;
    if (!mPlatform.empty())
        lists.push_back("rules_" + mPlatform);
    lists.emplace_back("rules");
    for (const std::string& list : lists)
        if (const Json* rules = Member(entry, templ, list.c_str()); rules != nullptr && rules->is_array())
            for (const Json& rule : *rules)
                AddRule(*set, rule, record);
    LOG_INFO(kUpdateManagerCategory, set->Size(), " scan rules to find (", record.key.sku, ",",
             record.key.type, ")");
}

void Scanner::AddRule(VersionFinderSet& set, const Json& rule, const LocalProductInfo& record)
{
    if (!rule.is_object() || rule.empty())
        return;
    const auto first = rule.items().begin();
    const std::string type = first.key();
    const Json& value = first.value();
    if ((type == "file" || type == "json") && value.is_string()) {
        const fs::path path = ExpandPathMacros(ExpandEntryPlaceholders(value.get<std::string>(), record));
        if (type == "file")
            set.Add(std::make_unique<FileVersionFinder>(path));
        else
            set.Add(std::make_unique<JsonVersionFinder>(path));
    } else if (type == "regkey") {
        if (!value.is_array() || value.size() < 2 || value.size() > 3 ||
            std::any_of(value.begin(), value.end(), [](const Json& text) { return !text.is_string(); })) {
            LOG_WARNING(kUpdateManagerCategory,
                        "Missing a string in RegkeyVersionFinder definition in json '", type, "'");
            return;
        }
        set.Add(std::make_unique<RegKeyVersionFinder>(value[0].get<std::string>(),
                                                      value[1].get<std::string>(),
                                                      value.size() == 3 ? value[2].get<std::string>() : ""));
    } else {
        LOG_WARNING(kUpdateManagerCategory, "Could not add Unknown Rule '", type, "'");
    }
}

bool Scanner::Knows(const ProductKey& key) const
{
    const auto entry =
        std::lower_bound(mEntries.begin(), mEntries.end(), key,
                         [](const LocalProductInfo& a, const ProductKey& b) { return a.key < b; });
    return entry != mEntries.end() && entry->key == key;
}

std::size_t Scanner::FinderCount(const ProductKey& key) const
{
    const auto found = mFinders.find(key);
    return found == mFinders.end() ? 0 : found->second->Size();
}

LocalProductInfo Scanner::ScanProduct(const ProductKey& key)
{
    LOG_INFO(kUpdateManagerCategory, "Searching for (", key.sku, ", ", key.type, ")");
    const auto entry =
        std::lower_bound(mEntries.begin(), mEntries.end(), key,
                         [](const LocalProductInfo& a, const ProductKey& b) { return a.key < b; });
    if (entry == mEntries.end() || entry->key != key) {
        LocalProductInfo fresh;
        fresh.key = key;
        return fresh;
    }
    entry->localVersion = NotInstalled;
    if (const auto set = mFinders.find(key); set != mFinders.end()) {
        bool found = false;
        set->second->FindVersion(entry->localVersion, found);
        LOG_INFO(kUpdateManagerCategory, "Searching for ", key.sku, ", Found ", entry->name, "/",
                 entry->localVersion);
    }
    LocateUninstaller(*entry);
    return *entry;
}

}  // namespace Velmara::UpdateManager
