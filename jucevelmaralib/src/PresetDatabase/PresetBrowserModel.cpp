/*
 * Stores preset names, packs, types and links in the database and keeps in memory the result rows
 * and the current preset. Names are turned into integer keys by insert-or-ignore followed by a
 * read, and 0 stands for "no key" throughout. A bulk import fills the name tables first, then
 * takes a snapshot with LoadLookupTables and links presets through it, so parents must be inserted
 * before the rows that point to them. ReadListRow appends query rows to mResults, and the
 * index-based getters address that vector, so its order is the row order of the query.
 */
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserModel.h"

#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetTaxonomy.h"
#include "jucevelmaralib/src/Preset/SaveValidation.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace Velmara::JuceVelmaraLib {

namespace {

// Rows per bulk statement, well inside the engine's limit of bound values.
constexpr std::size_t kRowsPerStatement = 200;

// from_chars leaves the number untouched when it cannot parse, so null, empty, non-numeric and
// out-of-range text all give 0. Parsing stops at the first foreign character: "12ab" gives 12,
// while " 12" gives 0 because leading blanks are not skipped.
template <typename Number>
Number ToNumber(const char* text)
{
    Number number = 0;
    if (text != nullptr)
        std::from_chars(text, text + std::char_traits<char>::length(text), number);
    return number;
}

// A NULL column arrives as a null pointer, from which a std::string must not be built; it becomes
// empty text here.
std::string ToText(const char* text)
{
    return text != nullptr ? text : "";
}

// Only the exact text "1" counts as set; null, "01" and "true" are all false.
bool IsOne(const char* text)
{
    return text != nullptr && std::string_view(text) == "1";
}

// One clean-up: rows of table whose key column no row of the referencing table names.
struct OrphanRule {
    const char* table;
    // Selected from referencingTable to form the set of keys still in use.
    const char* referencingColumn;
    const char* referencingTable;
    // Extra restriction joined with AND; empty text, not null, means there is none.
    const char* condition;
    // The column of the cleaned table that is compared. For name tables it is their own key_id,
    // for link tables the column that points at the owner, such as preset_key.
    const char* keyColumn;
};

// The order matters: Characteristics is cleaned before Characteristics_Types, so a type that loses
// its last characteristic goes in the same pass. The condition on Packs keeps factory packs even
// when no preset uses them.
constexpr OrphanRule kOrphanRules[] = {
    {"Packs", "pack", "Preset_Id", "factory = 0", "key_id"},
    {"Types", "type", "Preset_Id", "", "key_id"},
    {"Types_V2", "type_v2", "Preset_Id", "", "key_id"},
    {"Subtypes_V2", "subtype_v2", "Preset_Id", "", "key_id"},
    {"Sound_Designers", "sound_designer", "Preset_Id", "", "key_id"},
    {"Artists", "artist", "Preset_Id", "", "key_id"},
    {"Characteristics", "characteristic_key", "Preset_Characteristics", "", "key_id"},
    {"Characteristics_Types", "type_key", "Characteristics", "", "key_id"},
    {"Preset_Tags_V2", "key_id", "Tags_V2", "", "tag_key"},
    {"Preset_Metadata", "key_id", "Preset_Id", "", "preset_key"},
    {"Preset_Characteristics", "key_id", "Preset_Id", "", "preset_key"},
    {"Preset_ProductIds", "key_id", "Preset_Id", "", "preset_key"},
};

// The first rule yields DELETE FROM Packs WHERE key_id NOT IN (SELECT DISTINCT pack FROM
// Preset_Id) AND factory = 0. The parts are pasted in as SQL text, not bound, so they have to come
// from the constant table above.
std::string OrphanStatement(const OrphanRule& rule)
{
    std::string sql = std::string("DELETE FROM ") + rule.table + " WHERE " + rule.keyColumn +
                      " NOT IN (SELECT DISTINCT " + rule.referencingColumn + " FROM " +
                      rule.referencingTable + ")";
    if (*rule.condition != '\0')
        sql += std::string(" AND ") + rule.condition;
    return sql;
}

}  // namespace

// The first selected value is collected as text and converted. If nothing is collected the text
// stays empty and the result is 0, which callers take as "no such row".
int PresetBrowserModel::ReadKey(const Sql& sql)
{
    std::string key;
    mDatabase.Execute(sql, Database::CollectText, &key);
    return ToNumber<int>(key.c_str());
}

// The factory flag is part of a pack's identity, so a factory pack and a user pack may share a
// name and still have different keys. An empty name gives 0 and writes nothing.
int PresetBrowserModel::GetOrInsertPack(const std::string& name, bool factory)
{
    if (name.empty())
        return 0;
    // An existing pack makes the insert do nothing, so the key is read back afterwards instead of
    // being taken from the insert.
    mDatabase.Execute(Sql("INSERT OR IGNORE INTO Packs (name, factory) VALUES (?, ?)",
                          {name, std::int64_t{factory ? 1 : 0}}));
    return GetPackKey(name, factory);
}

int PresetBrowserModel::GetOrInsertTypeV2(const std::string& name)
{
    if (name.empty())
        return 0;
    mDatabase.Execute(Sql("INSERT OR IGNORE INTO Types_V2 (name) VALUES (?)", {name}));
    return GetTypeKey(name);
}

// The type is only looked up, not created: with an unknown or empty type nothing is inserted and
// the result is 0. Call GetOrInsertTypeV2 first when the type may be new.
int PresetBrowserModel::GetOrInsertSubtypeV2(const std::string& subtype, const std::string& type)
{
    const int typeKey = GetTypeKey(type);
    if (typeKey == 0)
        return 0;
    mDatabase.Execute(Sql("INSERT OR IGNORE INTO Subtypes_V2 (name, type_key) VALUES (?, ?)",
                          {subtype, std::int64_t{typeKey}}));
    return GetSubtypeKey(subtype, type);
}

int PresetBrowserModel::GetPackKey(const std::string& name, bool factory)
{
    if (name.empty())
        return 0;
    return ReadKey(Sql("SELECT key_id FROM Packs WHERE name = ? AND factory = ?",
                       {name, std::int64_t{factory ? 1 : 0}}));
}

int PresetBrowserModel::GetTypeKey(const std::string& type)
{
    if (type.empty())
        return 0;
    return ReadKey(Sql("SELECT key_id FROM Types_V2 WHERE name = ?", {type}));
}

// A subtype is identified by its name together with its type's key, so the same name under two
// types has two keys.
int PresetBrowserModel::GetSubtypeKey(const std::string& subtype, const std::string& type)
{
    const int typeKey = GetTypeKey(type);
    if (subtype.empty() || typeKey == 0)
        return 0;
    return ReadKey(Sql("SELECT key_id FROM Subtypes_V2 WHERE name = ? AND type_key = ?",
                       {subtype, std::int64_t{typeKey}}));
}

// The path is compared as exact text, so it has to be spelled the way it was stored in file_path.
int PresetBrowserModel::GetPresetKeyFromPath(const std::string& path)
{
    return ReadKey(Sql("SELECT key_id FROM Preset_Id WHERE file_path = ?", {path}));
}

int PresetBrowserModel::GetCharacteristicTypeKey(const std::string& name)
{
    if (name.empty())
        return 0;
    return ReadKey(Sql("SELECT key_id FROM Characteristics_Types WHERE name = ?", {name}));
}

std::vector<std::string> PresetBrowserModel::FindPacksByNameCaseInsensitive(const std::string& name)
{
    std::vector<std::string> names;
    mDatabase.Query(Sql("SELECT name FROM Packs WHERE LOWER(name) = LOWER(?)", {name}), &names);
    return names;
}

// With "Pads" stored and "pads" entered, ask receives "Pads", "pads" and done, and it is then up
// to ask to call done. When there is no match, or the first match is spelled identically, done
// runs at once, before this method returns.
void PresetBrowserModel::ConfirmPackName(const std::string& name, const AskUseExistingBank& ask,
                                         const std::function<void(bool, const std::string&)>& done)
{
    const std::vector<std::string> existing = FindPacksByNameCaseInsensitive(name);
    if (!existing.empty() && existing.front() != name)
        ask(existing.front(), name, done);
    else
        done(true, name);
}

// Reads the name tables once so that a bulk import can find keys in memory rather than query for
// each preset. The maps are a snapshot: rows inserted later are not in them, so load them after
// the Insert methods have run.
PresetBrowserModel::LookupTables PresetBrowserModel::LoadLookupTables()
{
    LookupTables tables;
    for (const auto& row : ReadTable("SELECT name, factory, key_id FROM Packs"))
        tables.packs[{row[0], row[1] == "1"}] = ToNumber<int>(row[2].c_str());
    const std::pair<const char*, std::map<std::string, int>*> named[] = {
        {"SELECT name, key_id FROM Sound_Designers", &tables.soundDesigners},
        {"SELECT name, key_id FROM Artists", &tables.artists},
        {"SELECT name, key_id FROM Types_V2", &tables.typesV2},
        {"SELECT name, key_id FROM Types", &tables.types}};
    for (const auto& [statement, map] : named)
        for (const auto& row : ReadTable(statement))
            (*map)[row[0]] = ToNumber<int>(row[1].c_str());
    // Subtypes are filed under the type's key, whereas the characteristics below are filed under
    // the type's name, which is why only that query needs a join.
    for (const auto& row : ReadTable("SELECT name, type_key, key_id FROM Subtypes_V2"))
        tables.subtypes[{row[0], ToNumber<int>(row[1].c_str())}] = ToNumber<int>(row[2].c_str());
    for (const auto& row : ReadTable("SELECT c.name, ct.name, c.key_id FROM Characteristics c INNER JOIN "
                                     "Characteristics_Types ct ON ct.key_id = c.type_key"))
        tables.characteristics[{row[0], row[1]}] = ToNumber<int>(row[2].c_str());
    return tables;
}

// Every cell comes back as text, keys and flags included; callers convert what they need.
std::vector<std::vector<std::string>> PresetBrowserModel::ReadTable(const Sql& sql)
{
    std::vector<std::vector<std::string>> rows;
    mDatabase.Execute(sql, Database::CollectTable, &rows);
    return rows;
}

// The prefix must end with "VALUES ", since the row groups are appended directly to it. An empty
// list runs no statement and counts as success. On the first failing statement the method stops
// and returns false, and earlier batches are not undone here.
bool PresetBrowserModel::InsertRows(const std::string& prefix, const std::vector<std::vector<SqlValue>>& rows)
{
    // 450 rows go out as batches of 200, 200 and 50. The limit counts rows, so the number of bound
    // values grows with the columns: three columns make up to 600 in one statement, five make
    // 1000.
    for (std::size_t first = 0; first < rows.size(); first += kRowsPerStatement) {
        Sql statement(prefix);
        const std::size_t end = std::min(rows.size(), first + kRowsPerStatement);
        for (std::size_t row = first; row < end; ++row) {
            // Separators go before each group and each value except the first, so two rows of two
            // columns become "(a, b), (c, d)".
            statement += row == first ? "(" : ", (";
            for (std::size_t column = 0; column < rows[row].size(); ++column)
                statement += (column == 0 ? Sql() : Sql(", ")) + Bound(rows[row][column]);
            statement += ")";
        }
        if (mDatabase.Execute(statement) != 0)
            return false;
    }
    return true;
}

// A table name cannot be a bound value, so it is pasted into the SQL and must be a constant from
// the code; the names themselves are bound.
void PresetBrowserModel::InsertNames(const char* table, const std::set<std::string>& names)
{
    std::vector<std::vector<SqlValue>> rows;
    for (const std::string& name : names)
        rows.push_back({name});
    InsertRows(std::string("INSERT OR IGNORE INTO ") + table + " (name) VALUES ", rows);
}

void PresetBrowserModel::InsertPacks(const std::set<std::pair<std::string, bool>>& packs)
{
    std::vector<std::vector<SqlValue>> rows;
    for (const auto& [name, factory] : packs)
        rows.push_back({name, std::int64_t{factory ? 1 : 0}});
    InsertRows("INSERT OR IGNORE INTO Packs (name,factory) VALUES ", rows);
}

void PresetBrowserModel::InsertSoundDesigners(const std::set<std::string>& names)
{
    InsertNames("Sound_Designers", names);
}

// The empty name is taken out, so a preset without an artist gets no row in Artists. The sound
// designer and type tables receive their sets unchanged, an empty name included.
void PresetBrowserModel::InsertArtists(const std::set<std::string>& names)
{
    std::set<std::string> named = names;
    named.erase("");
    InsertNames("Artists", named);
}

void PresetBrowserModel::InsertTypesV2(const std::set<std::string>& names)
{
    InsertNames("Types_V2", names);
}

void PresetBrowserModel::InsertTypes(const std::set<std::string>& names)
{
    InsertNames("Types", names);
}

// The types must already be in Types_V2, because each pair is resolved to its type's key first.
void PresetBrowserModel::InsertSubtypesV2(const std::set<std::pair<std::string, std::string>>& subtypes)
{
    std::vector<std::vector<SqlValue>> rows;
    for (const auto& [subtype, type] : subtypes) {
        const int typeKey = GetTypeKey(type);
        // One unknown or empty type costs only its own subtypes; the remaining pairs are still
        // inserted.
        if (typeKey == 0) {
            LOG_ERROR(kDatabaseLogCategory, "InsertSubtypesV2: the type \"", type,
                      "\" has no key, subtype \"", subtype, "\" left out");
            continue;
        }
        rows.push_back({subtype, std::int64_t{typeKey}});
    }
    InsertRows("INSERT OR IGNORE INTO Subtypes_V2 (name,type_key) VALUES ", rows);
}

// Takes lists of characteristic names by type name. A type with an empty list still gets its own
// row in Characteristics_Types.
void PresetBrowserModel::InsertCharacteristics(
    const std::map<std::string, std::vector<std::string>>& characteristics)
{
    std::vector<std::vector<SqlValue>> types;
    std::vector<std::vector<SqlValue>> names;
    for (const auto& [type, list] : characteristics) {
        types.push_back({type});
        for (const std::string& name : list)
            names.push_back({name, type});
    }
    // The types go in first, because the nested SELECT below finds each type's key by name.
    InsertRows("INSERT OR IGNORE INTO Characteristics_Types (name) VALUES ", types);
    // InsertRows can only bind plain values, and here the second column is a subquery, so the
    // batching is repeated. Each group reads (name, (SELECT key_id ... WHERE name = type)) and
    // binds two values.
    for (std::size_t first = 0; first < names.size(); first += kRowsPerStatement) {
        Sql statement("INSERT OR IGNORE INTO Characteristics (name, type_key) VALUES ");
        const std::size_t end = std::min(names.size(), first + kRowsPerStatement);
        for (std::size_t row = first; row < end; ++row)
            statement += Sql(row == first ? "(" : ", (") + Bound(names[row][0]) +
                         ", (SELECT key_id FROM Characteristics_Types WHERE name = " + Bound(names[row][1]) +
                         "))";
        mDatabase.Execute(statement);
    }
}

// Adds an Instruments row for each product and then brings its variations up to date. Products
// already listed keep their old row, since the insert ignores conflicts; only variation names are
// refreshed.
void PresetBrowserModel::SyncInstruments(const std::set<std::int32_t>& products)
{
    std::vector<std::vector<SqlValue>> rows;
    for (std::int32_t product : products)
        rows.push_back({std::int64_t{product}, InstrumentRegistry::GetInstrumentNameOrEmpty(product),
                        InstrumentRegistry::GetDatabaseDisplayName(product).value_or(""),
                        std::int64_t{InstrumentRegistry::GetMajorVersion(product)},
                        std::int64_t{InstrumentRegistry::GetCategory(product)}});
    InsertRows("INSERT OR IGNORE INTO Instruments (key_id, name, display_name, version, category_id) VALUES ",
               rows);
    for (std::int32_t product : products) {
        const std::optional<InstrumentVariations> variations = InstrumentRegistry::GetVariations(product);
        if (!variations) {
            LOG_ERROR(kDatabaseLogCategory, "Instrument info not found for instrument id ", product, ".");
            continue;
        }
        // A product without named variations still gets one, at index 0; one with three names gets
        // indices 0, 1 and 2.
        const int count = std::max<int>(1, static_cast<int>(variations->names.size()));
        for (int index = 0; index < count; ++index)
            SyncVariations(index, product, true);
    }
}

// Returns the key of a product's variation, first creating or renaming its row when write is true.
// The result is 1 for product 0, an unknown product or an index out of range, and 0 when no row is
// found.
int PresetBrowserModel::SyncVariations(int index, std::int32_t product, bool write)
{
    if (product == 0)
        return 1;
    const std::optional<InstrumentVariations> variations = InstrumentRegistry::GetVariations(product);
    if (!variations)
        return 1;
    std::string name = InstrumentRegistry::GetInstrumentNameOrEmpty(product);
    std::string displayName = InstrumentRegistry::GetDatabaseDisplayName(product).value_or("");
    // Without named variations the product's own names are used, and whatever index was passed is
    // replaced by 0.
    if (variations->names.empty()) {
        index = 0;
    } else {
        if (index < 0 || static_cast<std::size_t>(index) >= variations->names.size())
            return 1;
        name = displayName = variations->names[static_cast<std::size_t>(index)];
    }
    const Sql lookup("SELECT key_id,name FROM Variations WHERE variation_idx = ? AND instrument_id = ?",
                     {std::int64_t{index}, std::int64_t{product}});
    std::vector<std::string> found;
    mDatabase.Query(lookup, &found);
    // The lookup's cells arrive in one flat list, key then name, so fewer than two cells means
    // there is no row yet. A row whose name already matches is left alone.
    if (write && (found.size() < 2 || found[1] != name)) {
        if (found.empty())
            mDatabase.Execute(
                Sql("INSERT OR IGNORE INTO Variations (name, display_name, variation_idx, instrument_id) "
                    "VALUES (?, ?, ?, ?)",
                    {name, displayName, std::int64_t{index}, std::int64_t{product}}));
        else
            mDatabase.Execute(Sql("UPDATE Variations SET name=?, display_name=? WHERE key_id=?",
                                  {name, displayName, std::int64_t{ToNumber<int>(found[0].c_str())}}));
        // The row is read again because an insert has only now given it a key.
        found.clear();
        mDatabase.Query(lookup, &found);
    }
    const int key = found.empty() ? 0 : ToNumber<int>(found[0].c_str());
    // Key 1 is the answer for "no variation" in the early returns, so a real row must not keep it.
    // This move is made even when write is false.
    if (key != 1)
        return key;
    // The row moves to one past the highest key: with a maximum of 7 it becomes 8, and as the only
    // row it becomes 2. The lower bound of 2 also covers a failed read, where 0 + 1 would give 1
    // again.
    const int moved = std::max(ReadKey("SELECT MAX(key_id) FROM Variations") + 1, 2);
    mDatabase.Execute(Sql("UPDATE Variations SET key_id=? WHERE key_id=1", {std::int64_t{moved}}));
    return moved;
}

// Builds one UPDATE from the fields that are present. The save time and the hidden flag are
// written each time, so the caller must fill in both.
void PresetBrowserModel::UpdatePresetRow(const PresetRowUpdate& u)
{
    // The save time comes first because it is always there; every later assignment can then start
    // with a comma.
    Sql sql = Sql("UPDATE Preset_Id SET time_last_save=") + Bound(std::to_string(u.timeLastSave));
    const auto set = [&sql](const char* column, const SqlValue& value) {
        sql += Sql(", ") + column + "=" + Bound(value);
    };
    // An absent value leaves the column as it is, while a present 0 is written. The same holds for
    // text below, where a present empty string clears the column.
    const auto setKey = [&set](const char* column, const std::optional<int>& key) {
        if (key)
            set(column, std::int64_t{*key});
    };
    const auto setText = [&set](const char* column, const std::optional<std::string>& text) {
        if (text)
            set(column, *text);
    };
    setKey("sound_designer", u.soundDesigner);
    setKey("artist", u.artist);
    if (u.favorite)
        set("favorite", std::int64_t{*u.favorite ? 1 : 0});
    setText("comment", u.comment);
    setKey("type_v2", u.typeV2);
    setKey("subtype_v2", u.subtypeV2);
    setKey("pack", u.pack);
    setKey("instrument_variation_key_id", u.variation);
    setText("name", u.name);
    setText("file_path", u.filePath);
    setKey("mode", u.mode);
    setKey("instrument_key", u.instrument);
    setKey("instrument_key_part1", u.instrumentPart1);
    setKey("instrument_key_part2", u.instrumentPart2);
    setKey("instrument_variation_part1_key_id", u.variationPart1);
    setKey("instrument_variation_part2_key_id", u.variationPart2);
    set("hide_in_browser", std::int64_t{u.hideInBrowser ? 1 : 0});
    setText("instrument_version", u.instrumentVersion);
    setText("instrument_version_part1", u.instrumentVersionPart1);
    setText("instrument_version_part2", u.instrumentVersionPart2);
    mDatabase.Execute(sql + " WHERE key_id = " + Bound(std::int64_t{u.presetKey}));
    // Present metadata replaces the whole stored set, so an empty map removes it, whereas absent
    // metadata leaves it alone.
    if (u.metadata)
        SetPresetMetadata(u.presetKey, *u.metadata);
}

// Replaces all of a preset's characteristic links. On false the old links may already be gone and
// some new ones written, since nothing is rolled back here.
bool PresetBrowserModel::LinkPresetToCharacteristics(
    int presetKey, const std::map<std::string, std::vector<std::string>>& characteristics,
    const LookupTables& lookups)
{
    if (mDatabase.Execute(
            Sql("DELETE FROM Preset_Characteristics WHERE preset_key = ?", {std::int64_t{presetKey}})) != 0)
        return false;
    for (const auto& [kind, names] : characteristics) {
        std::vector<std::vector<SqlValue>> rows;
        for (const std::string& name : names) {
            // The key order is name, then type name, as LoadLookupTables builds it. The snapshot
            // must be newer than the insertion of these characteristics, or the search fails and
            // linking stops.
            const auto found = lookups.characteristics.find({name, kind});
            if (found == lookups.characteristics.end() || found->second == 0) {
                LOG_ERROR(kDatabaseLogCategory, "Some characteristics are missing in the database");
                return false;
            }
            rows.push_back({std::int64_t{presetKey}, std::int64_t{found->second}});
        }
        if (!InsertRows(
                "INSERT OR IGNORE INTO Preset_Characteristics (preset_key, characteristic_key) VALUES ",
                rows))
            return false;
    }
    return true;
}

// Only the path changes; the row keeps its key, so everything linked by preset_key stays attached.
void PresetBrowserModel::RenamePresetPath(const std::string& oldPath, const std::string& newPath)
{
    mDatabase.Execute(Sql("UPDATE Preset_Id SET file_path = ? WHERE file_path = ?", {newPath, oldPath}));
}

void PresetBrowserModel::RenamePack(const std::string& oldName, const std::string& newName)
{
    mDatabase.Execute(Sql("UPDATE Packs SET name=? WHERE name=?", {newName, oldName}));
}

// Changes all given presets with one statement; with no keys there is nothing to change and none
// is sent.
void PresetBrowserModel::SetFavorite(const std::vector<int>& keys, bool favorite)
{
    if (keys.empty())
        return;
    mDatabase.Execute(Sql("UPDATE Preset_Id SET favorite = ") + Bound(std::int64_t{favorite ? 1 : 0}) +
                      " WHERE key_id IN ( " + BoundList({keys.begin(), keys.end()}) + " )");
}

// Deleting first makes the map the complete new state: a name missing from it disappears, and an
// empty map leaves the preset without metadata.
void PresetBrowserModel::SetPresetMetadata(int presetKey, const std::map<std::string, std::string>& metadata)
{
    mDatabase.Execute(Sql("DELETE FROM Preset_Metadata WHERE preset_key = ?", {std::int64_t{presetKey}}));
    std::vector<std::vector<SqlValue>> rows;
    for (const auto& [name, value] : metadata)
        rows.push_back({std::int64_t{presetKey}, name, value});
    InsertRows("INSERT OR REPLACE INTO Preset_Metadata (preset_key, name, value) VALUES ", rows);
}

// Replaces the whole set in the same way as the metadata; a product id repeated in the list is
// ignored by the insert.
void PresetBrowserModel::SetPresetProductIds(int presetKey, const std::vector<int>& productIds)
{
    mDatabase.Execute(Sql("DELETE FROM Preset_ProductIds WHERE preset_key = ?", {std::int64_t{presetKey}}));
    std::vector<std::vector<SqlValue>> rows;
    for (int product : productIds)
        rows.push_back({std::int64_t{presetKey}, std::int64_t{product}});
    InsertRows("INSERT OR IGNORE INTO Preset_ProductIds (preset_key, product_id) VALUES ", rows);
}

// With true the method opens and commits a transaction of its own. Pass false when the caller
// already has one open or wants none.
void PresetBrowserModel::DeleteAllOrphans(bool inTransaction)
{
    // Held in an optional declared outside the if, so that the transaction spans the whole loop.
    std::optional<ScopedTransaction> transaction;
    if (inTransaction)
        transaction.emplace(mDatabase);
    for (const OrphanRule& rule : kOrphanRules)
        mDatabase.Execute(OrphanStatement(rule));
    if (transaction)
        transaction->Commit();
}

// Finds a preset by name, instrument and bank rather than by key. Hidden presets give an empty
// path, whether the flag is set on the argument or on the stored row. The inner join also leaves
// out presets whose pack key has no row in Packs.
std::string PresetBrowserModel::FindPresetFilePath(const PresetDataId& preset, bool withFactory)
{
    if (preset.hideInBrowser != 0)
        return {};
    Sql sql(
        "SELECT file_path FROM Preset_Id pi INNER JOIN Packs p ON p.key_id = pi.pack WHERE pi.name = ? AND "
        "pi.instrument_key = ? AND p.name = ? AND pi.hide_in_browser = 0",
        {preset.name, std::int64_t{preset.instrument}, preset.bank});
    // Since a factory and a user pack can share a name, this flag decides between them; without it
    // either may supply the path.
    if (withFactory)
        sql += Sql(" AND p.factory = ?", {std::int64_t{preset.isFactory ? 1 : 0}});
    std::string path;
    mDatabase.Execute(sql, Database::CollectText, &path);
    return path;
}

// Joins two sources: named subtypes that at least one stored preset uses, whatever its product,
// and those the taxonomy lists for this product.
std::vector<std::string> PresetBrowserModel::GetSubtypesOfType(const std::string& type, std::int32_t product)
{
    std::vector<std::string> names;
    mDatabase.Query(
        Sql("SELECT DISTINCT(st.name) FROM Subtypes_V2 st INNER JOIN Preset_Id pi ON pi.subtype_v2 = "
            "st.key_id INNER JOIN Types_V2 t ON t.key_id = st.type_key WHERE t.key_id = ? AND st.name != ''",
            {std::int64_t{GetTypeKey(type)}}),
        &names);
    const PresetTaxonomy::NameLists& table = PresetTaxonomy::GetTypeTable(product);
    // Each taxonomy name is added only if the database did not supply it, so the list has no
    // duplicates. A type unknown to the taxonomy adds nothing.
    if (const auto found = table.find(type); found != table.end())
        for (const std::string& subtype : found->second)
            if (std::find(names.begin(), names.end(), subtype) == names.end())
                names.push_back(subtype);
    // The order compares character values, so "Zap" comes before "arp".
    std::stable_sort(names.begin(), names.end());
    return names;
}

// Only the product's taxonomy is searched, not the database. If several types list the subtype,
// the first in the table's order is returned.
std::optional<std::string> PresetBrowserModel::FindTypeOfSubtype(std::int32_t product,
                                                                 const std::string& subtype)
{
    for (const auto& [type, subtypes] : PresetTaxonomy::GetTypeTable(product))
        if (std::find(subtypes.begin(), subtypes.end(), subtype) != subtypes.end())
            return type;
    return std::nullopt;
}

// For type "Bass", subtype "Sub" gives "Sub", subtype "Other" gives "Other Bass", and an empty
// subtype gives "Bass".
std::string PresetBrowserModel::GetTypeLabel(const PresetDataId& preset) const
{
    std::string label = preset.subtype.empty() ? preset.type : preset.subtype;
    // This tests the browser's current product, not the preset's instrument. For an effect the
    // plain label is final, and neither rule below applies.
    if (InstrumentRegistry::IsEffect(CurrentProductId()))
        return label;
    if (preset.subtype == "Other")
        label = "Other " + preset.type;
    // Comes last so that it overrides the "Other" wording: in this mode the label is "Bass >
    // Other".
    if (mTypeLabelMode == 2)
        label = preset.type + " > " + preset.subtype;
    return label;
}

// Every failure ends in nullopt: no source, a source that reports false, a missing key, or a value
// that is not text or is empty.
std::optional<std::string> PresetBrowserModel::GetProductUrl(std::int32_t product, const std::string& key,
                                                             const ProductInfoSource& info)
{
    nlohmann::json values;
    // The order of the tests counts: calling an empty std::function throws, so its presence is
    // checked first.
    if (!info || !info(product, values) || !values.is_object())
        return std::nullopt;
    const auto link = values.find(key);
    // is_string has to precede get_ref, which throws when the value is of another type.
    if (link == values.end() || !link->is_string() || link->get_ref<const std::string&>().empty())
        return std::nullopt;
    return link->get<std::string>();
}

// Writing a name again replaces its row and renews the timestamp, even if the value is the same.
// Returns the result of Execute, where 0 is success.
int PresetBrowserModel::SetStatus(const std::string& name, const std::string& value)
{
    return mDatabase.Execute(Sql("INSERT OR REPLACE INTO Status (name, value, timestamp) VALUES (?, ?, ?)",
                                 {name, value, mDatabase.GetTimestampString()}));
}

// The outputs are reset before the query, so a name that is not stored leaves an empty value and
// timestamp 0.
int PresetBrowserModel::GetStatus(const std::string& name, std::string& value, std::uint64_t& timestamp)
{
    struct Target {
        std::string& value;
        std::uint64_t& timestamp;
    } target{value, timestamp};
    value.clear();
    timestamp = 0;
    // The lambda captures nothing and reaches the caller's variables through the argument pointer,
    // which is why both references are bundled in Target.
    const RowCallback read = [](void* argument, int columns, char** values, char**) {
        auto& out = *static_cast<Target*>(argument);
        if (columns == 2) {
            out.value = ToText(values[0]);
            out.timestamp = std::stoull(ToText(values[1]));
        }
        return 0;
    };
    return mDatabase.Execute(Sql("SELECT value,timestamp FROM Status WHERE name = ?", {name}), read, &target);
}

// Row callback whose argument must point to a vector of PresetDataId. Fields are read by position,
// so the SELECT and these indices have to change together; column 0 is not used. A row with fewer
// than 18 columns is skipped without an error.
int PresetBrowserModel::ReadPresetRow(void* argument, int columns, char** values, char**)
{
    constexpr int kColumns = 18;
    if (columns < kColumns)
        return 0;
    PresetDataId& id = static_cast<std::vector<PresetDataId>*>(argument)->emplace_back();
    id.name = ToText(values[1]);
    id.instrument = ToNumber<int>(values[2]);
    id.instrumentVersion = ToText(values[3]);
    id.soundDesigner = ToText(values[4]);
    id.type = ToText(values[5]);
    id.bank = ToText(values[6]);
    id.isFavorite = IsOne(values[7]);
    id.isFactory = IsOne(values[8]);
    id.comment = ToText(values[9]);
    id.mode = ToNumber<int>(values[10]);
    id.timestamp = ToNumber<std::uint64_t>(values[11]);
    id.variationIndex = ToNumber<int>(values[12]);
    id.hideInBrowser = ToNumber<int>(values[13]);
    id.subtype = ToText(values[14]);
    id.artist = ToText(values[15]);
    id.instrumentPart1 = ToNumber<std::int32_t>(values[16]);
    id.instrumentPart2 = ToNumber<std::int32_t>(values[17]);
    return 0;
}

// Row callback whose argument must be the model itself. The column layout differs from
// ReadPresetRow: the type is column 2 here and column 5 there. Columns 0, 7, 9 and 10 and those
// from 26 on are accepted but not read, and rows outside 26 to 29 columns are dropped.
int PresetBrowserModel::ReadListRow(void* argument, int columns, char** values, char**)
{
    if (columns < 26 || columns > 29)
        return 0;
    // Filled in place: an entry is large to move.
    ResultEntry& entry = static_cast<PresetBrowserModel*>(argument)->mResults.emplace_back();
    PresetDataId& id = entry.preset;
    id.name = ToText(values[1]);
    id.type = ToText(values[2]);
    id.bank = ToText(values[3]);
    entry.key = ToNumber<int>(values[4]);
    entry.filePath = ToText(values[5]);
    id.soundDesigner = ToText(values[6]);
    id.subtype = ToText(values[8]);
    id.instrument = ToNumber<int>(values[11]);
    id.isFavorite = IsOne(values[12]);
    id.isFactory = IsOne(values[13]);
    id.mode = ToNumber<int>(values[14]);
    // Any value that is not NULL marks the entry as featured, even the text "0".
    entry.featured = values[15] != nullptr;
    id.variationIndex = ToNumber<int>(values[16]);
    id.instrumentPart1 = ToNumber<std::int32_t>(values[17]);
    id.instrumentPart2 = ToNumber<std::int32_t>(values[18]);
    id.instrumentPart1VariationIdx = ToNumber<int>(values[19]);
    id.instrumentPart2VariationIdx = ToNumber<int>(values[20]);
    id.instrumentVersion = ToText(values[21]);
    id.instVersionPart1 = ToText(values[22]);
    id.instVersionPart2 = ToText(values[23]);
    entry.soundbayFactory = IsOne(values[24]);
    id.artist = ToText(values[25]);
    return 0;
}

// An empty path clears the current preset, and this is tested first, so it holds for instrument 0
// as well. Instrument 0 with a path is ignored and the previous preset stays current.
void PresetBrowserModel::SetCurrentPreset(const PresetDataId& preset, const std::string& path, int index)
{
    if (path.empty()) {
        ClearCurrentPreset();
        return;
    }
    if (preset.instrument == 0)
        return;
    mCurrentPreset = preset;
    mCurrentPresetPath = path;
    mCurrentIndex = index;
}

void PresetBrowserModel::ClearCurrentPreset()
{
    mCurrentPreset = PresetDataId();
    mCurrentPresetPath.clear();
    // -1 stands for no row, as in FindResultIndex.
    mCurrentIndex = -1;
}

// Gives paths one spelling so that they can be compared as text. canonical needs the path to
// exist, while weakly_canonical also accepts one whose last parts do not. If resolving fails, the
// path as given goes through the same slash and drive letter steps.
std::string PresetBrowserModel::NormalizePath(const std::filesystem::path& path, bool againstCurrentFolder)
{
    std::error_code error;
    std::filesystem::path normal =
        againstCurrentFolder ? std::filesystem::canonical(std::filesystem::absolute(path, error), error)
                             : std::filesystem::weakly_canonical(path, error);
    std::string text = error ? path.string() : normal.string();
    std::replace(text.begin(), text.end(), '\\', '/');
    // Drive letters may come in either case, so "c:\Presets" becomes "C:/Presets". The size test
    // guards the three characters that are read.
    if (text.size() >= 3 && text[1] == ':' && text[2] == '/')
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

// Cuts off as many characters as the normalized root has. With root "C:/Presets", 10 characters,
// "C:/Presets/Bass/a" gives "/Bass/a", so the leading slash stays.
std::string PresetBrowserModel::GetRelativePresetPath(const std::filesystem::path& path) const
{
    const std::string text = NormalizePath(path, false);
    // substr throws when the start lies beyond the end; the minimum turns a path shorter than the
    // root into empty text.
    return text.substr(std::min(text.size(), NormalizePath(mPresetsRoot, true).size()));
}

// Returns a copy, so it stays valid after the results change; an index out of range gives a
// default PresetDataId.
PresetDataId PresetBrowserModel::GetEntry(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= mResults.size())
        return {};
    return mResults[static_cast<std::size_t>(index)].preset;
}

void PresetBrowserModel::ClearResults()
{
    mResults.clear();
    // The selected index refers to a position in mResults and means nothing once that is empty.
    // The current preset is not touched.
    mSelectedIndex = -1;
}

int PresetBrowserModel::FindResultIndex(const std::string& path) const
{
    const auto found = std::find_if(mResults.begin(), mResults.end(),
                                    [&](const ResultEntry& entry) { return entry.filePath == path; });
    return found == mResults.end() ? -1 : static_cast<int>(found - mResults.begin());
}

// Indices out of range are skipped, so the result can be shorter than the input and positions need
// not correspond.
std::vector<std::string> PresetBrowserModel::GetEntryPaths(const std::vector<int>& indices) const
{
    std::vector<std::string> paths;
    for (int index : indices)
        if (index >= 0 && static_cast<std::size_t>(index) < mResults.size())
            paths.push_back(mResults[static_cast<std::size_t>(index)].filePath);
    return paths;
}

int PresetBrowserModel::CheckName(const std::string& name)
{
    return IsReservedSystemName(name);
}

std::string PresetBrowserModel::ValidateName(const std::string& kind, int code)
{
    // The qualifier is needed: without it the name would resolve to this member, which would call
    // itself forever.
    return JuceVelmaraLib::ValidateName(kind, code);
}

}  // namespace Velmara::JuceVelmaraLib
