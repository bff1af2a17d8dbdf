#pragma once

#include "UpdateManager/src/ProductDescription.h"
#include "UpdateManager/src/scanner/VersionFinders.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::UpdateManager {

// Tells which products are installed and in which version, from a scanner definition file (JSON):
// "version", "self", "macros" (templates of entry members) and "scanner" (the product entries
// with their uninstallers, preferences folders and version rules "file", "json" and "regkey").
// Folder macros: "<pf86>", "<pf64>" the programs folder, "<data>" the user data folder, "<user>"
// the home folder; entry placeholders: "<name>", "<sku>", "<product_id>", "<type>" and the entry's
// own properties.
class Scanner {
public:
    explicit Scanner(std::string platform);
    ~Scanner();
    Scanner(const Scanner&) = delete;
    Scanner& operator=(const Scanner&) = delete;

    // Reads a definition, replacing what was loaded. False (logged) when the file is missing or not
    // JSON; an entry that cannot be read is left out with a warning; an unknown macro throws
    // Velmara::CException.
    bool Load(const std::string& path);
    // The current local information of one product; "not_installed" for a key not in the file.
    LocalProductInfo ScanProduct(const ProductKey& key);
    bool Knows(const ProductKey& key) const;

    const std::vector<LocalProductInfo>& Entries() const { return mEntries; }
    const ProductKey& SelfKey() const { return mSelfKey; }
    const std::string& DefinitionVersion() const { return mDefinitionVersion; }
    std::size_t FinderCount(const ProductKey& key) const;

    // Placeholders of paths (exposed for tests).
    static std::string ExpandPathMacros(const std::string& text);
    static std::string ExpandEntryPlaceholders(const std::string& text, const LocalProductInfo& record);

private:
    using Json = nlohmann::ordered_json;

    void ParseEntry(const Json& entry);
    std::string ReadTextField(const char* member, const Json& entry, const Json& macro,
                              const LocalProductInfo& record) const;
    void AddRule(VersionFinderSet& set, const Json& rule, const LocalProductInfo& record);

    std::string mPlatform;
    std::vector<LocalProductInfo> mEntries;
    std::map<ProductKey, std::unique_ptr<VersionFinderSet>> mFinders;
    ProductKey mSelfKey;
    std::string mDefinitionVersion;
    std::map<std::string, std::unique_ptr<Json>> mMacros;
};

}  // namespace Velmara::UpdateManager
