#pragma once

#include "jucevelmaralib/src/Preset/PresetData.h"
#include "jucevelmaralib/src/PresetDatabase/Database.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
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

    // Name-to-key maps of a folder scan, taken once after its bulk inserts.
    struct LookupTables {
        std::map<std::pair<std::string, bool>, int> packs;  // (name, factory)
        std::map<std::string, int> soundDesigners;
        std::map<std::string, int> artists;
        std::map<std::string, int> typesV2;
        std::map<std::string, int> types;
        std::map<std::pair<std::string, int>, int> subtypes;                 // (name, type key)
        std::map<std::pair<std::string, std::string>, int> characteristics;  // (name, kind)
    };

    // One rewrite of a preset row: unset members leave their columns as they are.
    struct PresetRowUpdate {
        int presetKey = 0;
        std::uint64_t timeLastSave = 0;
        std::optional<int> soundDesigner, artist, typeV2, subtypeV2, pack, variation;
        std::optional<bool> favorite;
        std::optional<std::string> comment, name, filePath;
        std::optional<int> mode;
        int instrument = 0, instrumentPart1 = 0, instrumentPart2 = 0;
        int variationPart1 = 1, variationPart2 = 1;
        bool hideInBrowser = false;
        std::optional<std::string> instrumentVersion, instrumentVersionPart1, instrumentVersionPart2;
        std::optional<std::map<std::string, std::string>> metadata;
    };

    // Asks whether to use the existing bank in place of the requested name; calls done with the
    // answer and the existing name.
    using AskUseExistingBank = std::function<void(const std::string& existing, const std::string& requested,
                                                  std::function<void(bool, const std::string&)> done)>;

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
    int GetCharacteristicTypeKey(const std::string& name);
    // The pack names equal to the name but for letter case.
    std::vector<std::string> FindPacksByNameCaseInsensitive(const std::string& name);
    // Done at once with (true, name) unless a pack of that name in other letters exists: then the
    // user is asked whether to use it.
    void ConfirmPackName(const std::string& name, const AskUseExistingBank& ask,
                         const std::function<void(bool, const std::string&)>& done);
    LookupTables LoadLookupTables();

    // One statement per chunk of rows: prefix, then "(?, ...)" tuples joined by ", ". False at the
    // first failing chunk (the ones before it stay written).
    bool InsertRows(const std::string& prefix, const std::vector<std::vector<SqlValue>>& rows);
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

    // An Instruments row per product from the registry (empty names, version and category 0 when
    // unknown), then the variations of each; a product without a variation list is logged.
    void SyncInstruments(const std::set<std::int32_t>& products);
    // The key of the product's variation row, made or renamed from the registry when write is set;
    // 1 without a product, a variation list or with an index outside it. Key 1 is reserved: a row
    // holding it moves to max(MAX(key_id) + 1, 2).
    int SyncVariations(int index, std::int32_t product, bool write);

    void UpdatePresetRow(const PresetRowUpdate& update);
    // Replaces the preset's characteristic links; stops at the first kind holding a name without a
    // key (logged), keeping the kinds linked before it. False when it stopped or a statement failed.
    bool LinkPresetToCharacteristics(int presetKey,
                                     const std::map<std::string, std::vector<std::string>>& characteristics,
                                     const LookupTables& lookups);
    void RenamePresetPath(const std::string& oldPath, const std::string& newPath);
    // Renames the user and the factory pack of that name.
    void RenamePack(const std::string& oldName, const std::string& newName);
    void SetFavorite(const std::vector<int>& keys, bool favorite);
    void SetPresetMetadata(int presetKey, const std::map<std::string, std::string>& metadata);
    void SetPresetProductIds(int presetKey, const std::vector<int>& productIds);
    // Rows nothing refers to any more; factory packs stay. In its own transaction when asked.
    void DeleteAllOrphans(bool inTransaction);

    // Tags (PresetBrowserModelTags.cpp). Keys are 0 when not found or for an empty name.
    struct TagRow {
        std::string name;
        std::string displayName;
        std::string color;
        bool operator==(const TagRow&) const = default;
    };
    std::vector<TagRow> GetTags(bool shownInMenuOnly);
    std::vector<std::string> GetPresetTags(const std::string& filePath);
    std::set<std::string> GetTagsOfPresets(const std::vector<std::string>& filePaths);
    int GetTagKey(const std::string& name);
    std::string GetTagNameByDisplayName(const std::string& displayName);
    bool TagDisplayNameExists(const std::string& displayName);
    // A plain insert: a name or display name that exists fails and changes nothing.
    void AddTag(const std::string& name, const std::string& displayName, int idx, bool shownInMenu,
                const std::string& color);
    void UpdateTag(int key, const std::string& name, const std::string& displayName, int idx,
                   bool shownInMenu, const std::string& color);
    void SetTagShownInMenu(int key, bool shown);

    // Playlists and their songs, per instrument.
    std::vector<std::string> GetPlaylistNames(std::int32_t instrument);
    void AddPlaylist(const std::string& name, std::int32_t instrument, int idx);
    int GetPlaylistKey(const std::string& name, std::int32_t instrument);
    bool PlaylistExists(const std::string& name, std::int32_t instrument);
    void DeletePlaylistPresets(int playlistKey);
    void AddPlaylistSong(int playlistKey, const std::string& song, int idx);
    int GetSongKey(int playlistKey, const std::string& song);
    bool PlaylistSongExists(const std::string& playlist, std::int32_t instrument, const std::string& song);

    // The file of the listed preset of that name, instrument and bank (of its factory flag too when
    // withFactory is set), the last one found; empty for a hidden preset (no statement) or none.
    std::string FindPresetFilePath(const PresetDataId& preset, bool withFactory);
    // The subtype names of the presets of that type and those of the product's taxonomy, sorted.
    std::vector<std::string> GetSubtypesOfType(const std::string& type, std::int32_t product);
    // The first type of the product's taxonomy that lists the subtype.
    static std::optional<std::string> FindTypeOfSubtype(std::int32_t product, const std::string& subtype);
    // The subtype, else the type; outside an effect "Other <type>" for the subtype "Other", and
    // "<type> > <subtype>" in mode 2.
    std::string GetTypeLabel(const PresetDataId& preset) const;
    void SetTypeLabelMode(int mode) { mTypeLabelMode = mode; }

    // Fills a product's information (a JSON object of named links) and answers whether it did; a
    // preset manager's GetProductInfo.
    using ProductInfoSource = std::function<bool(std::int32_t product, nlohmann::json& info)>;
    // The text under the key ("ResourcesUrl", "FAQUrl") of the product's information, for the
    // caller to open; none without information, without the key or for a value that is not a
    // non-empty text.
    static std::optional<std::string> GetProductUrl(std::int32_t product, const std::string& key,
                                                    const ProductInfoSource& info);

    // Status rows: value and the time of the write.
    int SetStatus(const std::string& name, const std::string& value);
    int GetStatus(const std::string& name, std::string& value, std::uint64_t& timestamp);

    // Row readers for Execute. ReadPresetRow: argument std::vector<PresetDataId>*, rows of
    // SqlSelectPresetDetails. ReadListRow: argument PresetBrowserModel*, rows of the preset list.
    static int ReadPresetRow(void* argument, int columns, char** values, char** names);
    static int ReadListRow(void* argument, int columns, char** values, char** names);

    // An empty path clears the current preset; a preset without an instrument changes nothing.
    void SetCurrentPreset(const PresetDataId& preset, const std::string& path, int index);
    void ClearCurrentPreset();
    const PresetDataId& CurrentPreset() const { return mCurrentPreset; }
    const std::string& CurrentPresetPath() const { return mCurrentPresetPath; }
    int CurrentIndex() const { return mCurrentIndex; }

    // The path with '/' separators, canonical (resolved against the current folder) when asked,
    // else weakly canonical; its plain text when the file system fails. A drive letter is
    // upper-cased.
    static std::string NormalizePath(const std::filesystem::path& path, bool againstCurrentFolder);
    // The path without as many leading characters as the presets root folder has.
    std::string GetRelativePresetPath(const std::filesystem::path& path) const;
    void SetPresetsRootFolder(std::filesystem::path root) { mPresetsRoot = std::move(root); }

    const std::vector<ResultEntry>& Results() const { return mResults; }
    // The entries, to reorder in place.
    std::vector<ResultEntry>& Results() { return mResults; }
    // The entry's preset, or an empty one outside the list.
    PresetDataId GetEntry(int index) const;
    void ClearResults();
    // The file paths of the entries, in the order of the indices; others are skipped.
    std::vector<std::string> GetEntryPaths(const std::vector<int>& indices) const;
    // The index of the first entry of that file, -1 when none.
    int FindResultIndex(const std::string& path) const;
    int SelectedIndex() const { return mSelectedIndex; }
    void SetSelectedIndex(int index) { mSelectedIndex = index; }

    // 0 acceptable, 1 empty, 2 space first or last, 3 dot first or last, 4 reserved by the
    // system, 6 a path character.
    static int CheckName(const std::string& name);
    // The user's message for a kind ("preset", "bank") and a code of CheckName.
    static std::string ValidateName(const std::string& kind, int code);

private:
    int ReadKey(const Sql& sql);
    // Every row, NULL read as empty text.
    std::vector<std::vector<std::string>> ReadTable(const Sql& sql);
    void InsertNames(const char* table, const std::set<std::string>& names);

    Database mDatabase;
    PresetDataId mCurrentPreset;
    std::string mCurrentPresetPath;
    int mCurrentIndex = -1;
    std::vector<ResultEntry> mResults;
    int mSelectedIndex = -1;
    std::filesystem::path mPresetsRoot;
    int mTypeLabelMode = 0;
};

}  // namespace Velmara::JuceVelmaraLib
