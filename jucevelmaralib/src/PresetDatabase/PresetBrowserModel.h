#pragma once

#include "jucevelmaralib/src/Preset/PresetData.h"
#include "jucevelmaralib/src/PresetDatabase/Database.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The SQL side of the preset browser: name-to-key lookups, the bulk inserts of a folder scan,
// variations from the instrument registry, favourites, links, orphan clean-up, the status table
// and the result list. Every value travels bound; keys are integers, 0 meaning none. Statement
// failures are logged by the database and read as 0 or empty.
class PresetBrowserModel {
public:
    struct ResultEntry {
        PresetDataId preset;
        int key = 0;
        std::string filePath;
        bool featured = false;
        bool soundbayFactory = false;
    };

    explicit PresetBrowserModel(Database database) : mDatabase(std::move(database)) {}

    Database& GetDatabase() { return mDatabase; }

    // 0 for an empty name (no statement).
    int GetOrInsertPack(const std::string& name, bool factory);
    int GetOrInsertTypeV2(const std::string& name);
    // 0 for an empty or unknown type: insert the type first.
    int GetOrInsertSubtypeV2(const std::string& subtype, const std::string& type);
    int GetPackKey(const std::string& name, bool factory);
    int GetTypeKey(const std::string& type);
    int GetSubtypeKey(const std::string& subtype, const std::string& type);
    int GetPresetKeyFromPath(const std::string& path);

    // Bulk inserts that keep existing rows; nothing for an empty set.
    void InsertPacks(const std::set<std::pair<std::string, bool>>& packs);
    void InsertSoundDesigners(const std::set<std::string>& names);
    // The empty name is left out.
    void InsertArtists(const std::set<std::string>& names);
    void InsertTypesV2(const std::set<std::string>& names);
    void InsertTypes(const std::set<std::string>& names);
    // (subtype, type) pairs; a pair whose type has no key is skipped and logged.
    void InsertSubtypesV2(const std::set<std::pair<std::string, std::string>>& subtypes);
    // Characteristic kinds and the names under each.
    void InsertCharacteristics(const std::map<std::string, std::vector<std::string>>& characteristics);

    // The key of the product's variation row, made or renamed from the registry when write is set;
    // 1 without a product, a variation list or with an index outside it. Key 1 is reserved: a row
    // holding it moves to max(MAX(key_id) + 1, 2).
    int SyncVariations(int index, std::int32_t product, bool write);

    void SetFavorite(const std::vector<int>& keys, bool favorite);
    void SetPresetMetadata(int presetKey, const std::map<std::string, std::string>& metadata);
    void SetPresetProductIds(int presetKey, const std::vector<int>& productIds);
    // Rows nothing refers to any more; factory packs stay. In its own transaction when asked.
    void DeleteAllOrphans(bool inTransaction);

    // Status rows: value and the time of the write.
    int SetStatus(const std::string& name, const std::string& value);
    int GetStatus(const std::string& name, std::string& value, std::uint64_t& timestamp);

    // Row readers for Execute. ReadPresetRow: argument std::vector<PresetDataId>*, rows of
    // SqlSelectPresetDetails. ReadListRow: argument PresetBrowserModel*, rows of the preset list.
    static int ReadPresetRow(void* argument, int columns, char** values, char** names);
    static int ReadListRow(void* argument, int columns, char** values, char** names);

    const std::vector<ResultEntry>& Results() const { return mResults; }
    void ClearResults();
    // The file paths of the entries, in the order of the indices; others are skipped.
    std::vector<std::string> GetEntryPaths(const std::vector<int>& indices) const;
    int SelectedIndex() const { return mSelectedIndex; }

    // 0 acceptable, 1 empty, 2 space first or last, 3 dot first or last, 4 reserved by the
    // system, 6 a path character.
    static int CheckName(const std::string& name);
    // The user's message for a kind ("preset", "bank") and a code of CheckName.
    static std::string ValidateName(const std::string& kind, int code);

private:
    int ReadKey(const Sql& sql);
    // One statement per chunk of rows: prefix, then "(?, ...)" tuples joined by ", ".
    void InsertRows(const std::string& prefix, const std::vector<std::vector<SqlValue>>& rows);
    void InsertNames(const char* table, const std::set<std::string>& names);

    Database mDatabase;
    std::vector<ResultEntry> mResults;
    int mSelectedIndex = -1;
};

}  // namespace Velmara::JuceVelmaraLib
