/*
 * Holds the preset database's table definitions and the fixed parts of the statements that read
 * presets from it. CreateMissingTables compares the definitions with the tables in a database and
 * creates the absent ones in one transaction. The statement parts come in two families, one for
 * the preset list and one for a preset's details, plus a complete head for fetching presets by id.
 * Each text is built on first use and kept, and the column and join parts of a family share their
 * aliases, so an alias has to change in both together.
 */
#include "jucevelmaralib/src/PresetDatabase/PresetSchema.h"

#include <array>
#include <set>

namespace Velmara::JuceVelmaraLib {

namespace {

// Each row pairs a table's name with the statement that creates it. The two spellings must agree,
// because the name alone decides whether the statement runs. A referenced table stands before the
// tables that refer to it, as Types_V2 does before Subtypes_V2. Changing a definition here does
// not alter a table that already exists. The array size counts the rows: a row beyond it does not
// compile, while a larger size leaves an empty entry at the end. The Booleans text holds two
// statements, and its rows 0 and 1 are inserted only when the table is created.
constexpr std::array<SchemaTable, 38> kTables{{
    {"Instruments", "CREATE TABLE IF NOT EXISTS Instruments (key_id INTEGER PRIMARY KEY, name TEXT NOT NULL, "
                    "display_name TEXT NOT "
                    "NULL DEFAULT '', version TEXT NOT NULL, category_id INTEGER)"},
    {"Packs", "CREATE TABLE IF NOT EXISTS Packs (key_id INTEGER PRIMARY KEY, name TEXT NOT NULL, factory "
              "INTEGER DEFAULT 0, "
              "CONSTRAINT uc_Pack UNIQUE (name, factory))"},
    {"Variations",
     "CREATE TABLE IF NOT EXISTS Variations (key_id INTEGER PRIMARY KEY, name TEXT NOT NULL DEFAULT '', "
     "display_name "
     "TEXT NOT NULL DEFAULT '', variation_idx INTEGER DEFAULT 0, instrument_id INTEGER DEFAULT 0, FOREIGN "
     "KEY "
     "(instrument_id) REFERENCES Instruments(key_id), CONSTRAINT uc_Variation UNIQUE (variation_idx, name, "
     "instrument_id))"},
    {"Types_V2",
     "CREATE TABLE IF NOT EXISTS Types_V2 (key_id INTEGER PRIMARY KEY, name TEXT UNIQUE NOT NULL)"},
    {"Subtypes_V2", "CREATE TABLE IF NOT EXISTS Subtypes_V2 (key_id INTEGER NOT NULL PRIMARY KEY, name TEXT "
                    "NOT NULL DEFAULT '', "
                    "type_key INTEGER NOT NULL, FOREIGN KEY (type_key) REFERENCES Types_V2(key_id), "
                    "CONSTRAINT uc_Subtypes UNIQUE "
                    "(name, type_key))"},
    {"Types", "CREATE TABLE IF NOT EXISTS Types (key_id INTEGER PRIMARY KEY, name TEXT UNIQUE NOT NULL)"},
    {"Sound_Designers",
     "CREATE TABLE IF NOT EXISTS Sound_Designers (key_id INTEGER PRIMARY KEY, name TEXT UNIQUE NOT NULL)"},
    {"Artists", "CREATE TABLE IF NOT EXISTS Artists (key_id INTEGER PRIMARY KEY, name TEXT UNIQUE NOT NULL)"},
    {"Preset_Id",
     "CREATE TABLE IF NOT EXISTS Preset_Id (key_id INTEGER PRIMARY KEY, name TEXT NOT NULL, type INTEGER NOT "
     "NULL "
     "DEFAULT 0, type_v2 INTEGER NOT NULL DEFAULT 0, subtype_v2 INTEGER NOT NULL DEFAULT 0, instrument_key "
     "INTEGER NOT "
     "NULL, sound_designer INTEGER NOT NULL, rating REAL NOT NULL DEFAULT 0.0, pack INTEGER NOT NULL, "
     "comment TEXT NOT "
     "NULL DEFAULT '', file_path TEXT UNIQUE NOT NULL, time_last_save TEXT NOT NULL, time_last_open TEXT NOT "
     "NULL "
     "DEFAULT 0, favorite INTEGER DEFAULT 0, instrument_variation_key_id INTEGER DEFAULT 1, featured_idx "
     "INTEGER "
     "DEFAULT 10000, mode INTEGER DEFAULT 0, instrument_key_part1 INTEGER DEFAULT 0, instrument_key_part2 "
     "INTEGER "
     "DEFAULT 0, instrument_variation_part1_key_id INTEGER DEFAULT 1, instrument_variation_part2_key_id "
     "INTEGER "
     "DEFAULT 1, instrument_version TEXT NOT NULL DEFAULT '', instrument_version_part1 TEXT NOT NULL DEFAULT "
     "'', "
     "instrument_version_part2 TEXT NOT NULL DEFAULT '', hide_in_browser INTEGER DEFAULT 0, "
     "instrument_renamed "
     "INTEGER DEFAULT 0, soundbay_factory INTEGER DEFAULT 0, sample_duration INTEGER DEFAULT 0, artist "
     "INTEGER "
     "DEFAULT 0, FOREIGN KEY (instrument_key) REFERENCES Instruments(key_id), FOREIGN KEY (pack) REFERENCES "
     "Packs(key_id), FOREIGN KEY (type_v2) REFERENCES Types_V2(key_id), FOREIGN KEY (subtype_v2) REFERENCES "
     "Subtypes_V2(key_id), FOREIGN KEY (sound_designer) REFERENCES Sound_Designers(key_id), FOREIGN KEY "
     "(artist) "
     "REFERENCES Artists(key_id))"},
    {"Characteristics_Types", "CREATE TABLE IF NOT EXISTS Characteristics_Types (key_id INTEGER PRIMARY KEY, "
                              "name TEXT UNIQUE NOT NULL)"},
    {"Characteristics", "CREATE TABLE IF NOT EXISTS Characteristics (key_id INTEGER PRIMARY KEY, name TEXT "
                        "UNIQUE NOT NULL, type_key "
                        "INTEGER, FOREIGN KEY (type_key) REFERENCES Characteristics_Types(key_id))"},
    {"Preset_Characteristics",
     "CREATE TABLE IF NOT EXISTS Preset_Characteristics (key_id INTEGER NOT NULL PRIMARY KEY, preset_key "
     "INTEGER, "
     "characteristic_key INTEGER, FOREIGN KEY (preset_key) REFERENCES Preset_Id(key_id), FOREIGN KEY "
     "(characteristic_key) REFERENCES Characteristics(key_id), CONSTRAINT uc_Preset_Char UNIQUE (preset_key, "
     "characteristic_key))"},
    {"Preset_Metadata", "CREATE TABLE IF NOT EXISTS Preset_Metadata (key_id INTEGER NOT NULL PRIMARY KEY, "
                        "preset_key INTEGER NOT NULL, "
                        "name TEXT NOT NULL, value TEXT NOT NULL, FOREIGN KEY (preset_key) REFERENCES "
                        "Preset_Id(key_id), CONSTRAINT "
                        "uc_Metadata UNIQUE (preset_key, name))"},
    {"Preset_ProductIds",
     "CREATE TABLE IF NOT EXISTS Preset_ProductIds (key_id INTEGER NOT NULL PRIMARY KEY, preset_key INTEGER "
     "NOT NULL, "
     "product_id INTEGER NOT NULL, FOREIGN KEY (preset_key) REFERENCES Preset_Id(key_id), CONSTRAINT "
     "uc_Preset_ProductId UNIQUE (preset_key, product_id))"},
    {"Featured",
     "CREATE TABLE IF NOT EXISTS Featured (key_id INTEGER NOT NULL PRIMARY KEY, featured_idx INTEGER NOT "
     "NULL, "
     "instrument_key INTEGER NOT NULL, preset_key INTEGER NOT NULL, FOREIGN KEY (instrument_key) REFERENCES "
     "Instruments(key_id), FOREIGN KEY (preset_key) REFERENCES Preset_Id(key_id), CONSTRAINT uc_Featured "
     "UNIQUE "
     "(preset_key, instrument_key, featured_idx))"},
    {"Tags_V2", "CREATE TABLE IF NOT EXISTS Tags_V2 (key_id INTEGER NOT NULL PRIMARY KEY, idx INTEGER NOT "
                "NULL DEFAULT 0, name "
                "TEXT UNIQUE NOT NULL DEFAULT '', display_name TEXT UNIQUE NOT NULL DEFAULT '', show_in_menu "
                "INTEGER NOT NULL "
                "DEFAULT 1, color TEXT NOT NULL DEFAULT 'FFFFFF')"},
    {"Preset_Tags_V2", "CREATE TABLE IF NOT EXISTS Preset_Tags_V2 (preset_key INTEGER NOT NULL, tag_key "
                       "INTEGER NOT NULL, date_added "
                       "TEXT NOT NULL, PRIMARY KEY (preset_key, tag_key), FOREIGN KEY (preset_key) "
                       "REFERENCES Preset_Id(key_id), "
                       "FOREIGN KEY (tag_key) REFERENCES Tags_V2(key_id))"},
    {"Playlists_V2",
     "CREATE TABLE IF NOT EXISTS Playlists_V2 (key_id INTEGER PRIMARY KEY, name TEXT NOT NULL DEFAULT '', "
     "instrument_key INTEGER NOT NULL, idx INTEGER DEFAULT 0, last_change TEXT NOT NULL, UNIQUE (name, "
     "instrument_key), FOREIGN KEY (instrument_key) REFERENCES Instruments(key_id))"},
    {"Playlist_Songs",
     "CREATE TABLE IF NOT EXISTS Playlist_Songs (key_id INTEGER PRIMARY KEY, playlist_key INTEGER NOT NULL, "
     "name TEXT "
     "NOT NULL, idx INTEGER DEFAULT 0, UNIQUE (playlist_key, name), FOREIGN KEY (playlist_key) REFERENCES "
     "Playlists_V2(key_id))"},
    {"Playlist_Presets",
     "CREATE TABLE IF NOT EXISTS Playlist_Presets (preset_key INTEGER NOT NULL PRIMARY KEY, playlist_key "
     "INTEGER NOT "
     "NULL, song_key INTEGER NOT NULL, idx INTEGER DEFAULT 0, uuid TEXT NOT NULL, FOREIGN KEY (preset_key) "
     "REFERENCES "
     "Preset_Id(key_id), FOREIGN KEY (playlist_key) REFERENCES Playlists_V2(key_id), FOREIGN KEY (song_key) "
     "REFERENCES Playlist_Songs(key_id))"},
    {"Tags", "CREATE TABLE IF NOT EXISTS Tags (key_id INTEGER PRIMARY KEY, name TEXT UNIQUE NOT NULL)"},
    {"Preset_Tags",
     "CREATE TABLE Preset_Tags (key_id INTEGER NOT NULL PRIMARY KEY, preset_key INTEGER, tag_key INTEGER, "
     "FOREIGN KEY "
     "(preset_key) REFERENCES Preset_Id(key_id), FOREIGN KEY (tag_key) REFERENCES Tags(key_id), CONSTRAINT "
     "uc_Preset_tags UNIQUE (preset_key, tag_key))"},
    {"Playlists", "CREATE TABLE IF NOT EXISTS Playlists (key_id INTEGER PRIMARY KEY, name TEXT NOT NULL "
                  "DEFAULT '', idx INTEGER "
                  "DEFAULT 0, instrument_id INTEGER DEFAULT 0, factory INTEGER DEFAULT 0, notes TEXT NOT "
                  "NULL DEFAULT '')"},
    {"Preset_Playlists", "CREATE TABLE IF NOT EXISTS Preset_Playlists (key_id INTEGER NOT NULL PRIMARY KEY, "
                         "preset_key INTEGER DEFAULT "
                         "-1, playlist_key INTEGER, idx INTEGER DEFAULT 0, FOREIGN KEY (preset_key) "
                         "REFERENCES Preset_Id(key_id), FOREIGN "
                         "KEY (playlist_key) REFERENCES Playlists(key_id))"},
    {"Purchasable_Packs",
     "CREATE TABLE Purchasable_Packs (product_id INTEGER NOT NULL, instrument_id INTEGER DEFAULT 0, name "
     "TEXT NOT "
     "NULL, buy_url TEXT NOT NULL DEFAULT '', baseline TEXT NOT NULL, description TEXT NOT NULL, issued_on "
     "TEXT NOT "
     "NULL DEFAULT 'not-a-date-time', price TEXT, is_free INTEGER DEFAULT 0, preset_count INTEGER DEFAULT 0, "
     "icons_folder TEXT NOT NULL DEFAULT '', parents TEXT NOT NULL DEFAULT '', title_color TEXT NOT NULL "
     "DEFAULT '', "
     "bg_color TEXT NOT NULL DEFAULT '', base_price TEXT DEFAULT '', is_currently_free INTEGER DEFAULT 0, "
     "offer_label "
     "TEXT NOT NULL DEFAULT '', discount TEXT NOT NULL DEFAULT '', owned INTEGER NOT NULL DEFAULT 0, in_cart "
     "INTEGER "
     "NOT NULL DEFAULT 0, is_new INTEGER NOT NULL DEFAULT 1, sound_designer TEXT NOT NULL DEFAULT '', hash "
     "INTEGER NOT "
     "NULL DEFAULT 0, PRIMARY KEY (product_id, instrument_id), FOREIGN KEY (instrument_id) REFERENCES "
     "Instruments(key_id))"},
    {"Purchasable_Packs_Preview", "CREATE TABLE Purchasable_Packs_Preview (key_id INTEGER NOT NULL PRIMARY "
                                  "KEY, product_id INTEGER NOT NULL, "
                                  "instrument_id INTEGER DEFAULT 0, name TEXT NOT NULL, FOREIGN KEY "
                                  "(product_id, instrument_id) REFERENCES "
                                  "Purchasable_Packs(product_id, instrument_id), CONSTRAINT uc_Pack_Preview "
                                  "UNIQUE (product_id, instrument_id, "
                                  "name))"},
    {"Purchasable_Packs_Presets", "CREATE TABLE Purchasable_Packs_Presets (key_id INTEGER NOT NULL PRIMARY "
                                  "KEY, product_id INTEGER NOT NULL, name "
                                  "TEXT NOT NULL, FOREIGN KEY (product_id) REFERENCES "
                                  "Purchasable_Packs(product_id), CONSTRAINT uc_Pack_Presets "
                                  "UNIQUE (product_id, name))"},
    {"Genres", "CREATE TABLE Genres (key_id INTEGER NOT NULL PRIMARY KEY, name TEXT UNIQUE NOT NULL)"},
    {"SubGenres", "CREATE TABLE SubGenres (key_id INTEGER NOT NULL PRIMARY KEY, genre_id INTEGER NOT NULL, "
                  "name TEXT UNIQUE NOT "
                  "NULL, FOREIGN KEY (genre_id) REFERENCES Genres(key_id))"},
    {"Purchasable_Packs_SubGenres", "CREATE TABLE Purchasable_Packs_SubGenres (product_id INTEGER NOT NULL, "
                                    "subgenre_id INTEGER NOT NULL, PRIMARY KEY "
                                    "(product_id, subgenre_id), FOREIGN KEY (product_id) REFERENCES "
                                    "Purchasable_Packs(product_id), FOREIGN KEY "
                                    "(subgenre_id) REFERENCES SubGenres(key_id))"},
    {"Demo_Songs", "CREATE TABLE Demo_Songs (key_id INTEGER NOT NULL PRIMARY KEY, title TEXT NOT NULL, file "
                   "TEXT NOT NULL DEFAULT "
                   "'', description TEXT NOT NULL DEFAULT '', url TEXT UNIQUE NOT NULL DEFAULT '')"},
    {"Purchasable_Packs_DemoSongs", "CREATE TABLE Purchasable_Packs_DemoSongs (product_id INTEGER NOT NULL, "
                                    "song_id INTEGER NOT NULL, PRIMARY KEY "
                                    "(product_id, song_id), FOREIGN KEY (product_id) REFERENCES "
                                    "Purchasable_Packs(product_id), FOREIGN KEY (song_id) "
                                    "REFERENCES Demo_Songs(key_id))"},
    {"Status", "CREATE TABLE IF NOT EXISTS Status (name TEXT NOT NULL PRIMARY KEY, value TEXT NOT NULL, "
               "timestamp TEXT NOT "
               "NULL)"},
    {"Booleans", "CREATE TABLE IF NOT EXISTS Booleans (value INTEGER NOT NULL PRIMARY KEY); INSERT OR IGNORE "
                 "INTO Booleans (value) "
                 "VALUES (0), (1)"},
    {"Descriptions",
     "CREATE TABLE IF NOT EXISTS Descriptions (key_id INTEGER NOT NULL PRIMARY KEY, table_display_name TEXT "
     "NOT NULL, "
     "name TEXT NOT NULL, description TEXT, CONSTRAINT uc_Descriptions UNIQUE (table_display_name, name))"},
    {"Preset_Recommendation_Names", "CREATE TABLE IF NOT EXISTS Preset_Recommendation_Names (key_id INTEGER "
                                    "PRIMARY KEY, file_path TEXT UNIQUE NOT "
                                    "NULL)"},
    {"Preset_Recommendation_Coords", "CREATE TABLE IF NOT EXISTS Preset_Recommendation_Coords (key_id "
                                     "INTEGER PRIMARY KEY, note_value INTEGER NOT "
                                     "NULL, coordinates BLOB NOT NULL, file_path TEXT UNIQUE NOT NULL)"},
    {"Preset_Classification_Classes", "CREATE TABLE IF NOT EXISTS Preset_Classification_Classes (file_path "
                                      "TEXT PRIMARY KEY, bank_name TEXT, class_id "
                                      "INTEGER, version INTEGER)"},
}};

// Joins the parts with the separator between them and none at the ends: "a" and "b" with ", " give
// "a, b". No parts give an empty string.
std::string Joined(std::initializer_list<const char*> parts, const char* separator)
{
    std::string text;
    for (const char* part : parts) {
        // Tests the text built so far, not the position, so empty parts at the start bring no
        // separator.
        if (!text.empty())
            text += separator;
        text += part;
    }
    return text;
}

}  // namespace

// The span views a constant array with static storage, so it stays valid for the whole run and
// nobody has to free it.
std::span<const SchemaTable> PresetSchemaTables()
{
    return kTables;
}

// Returns 0 on success, the database's own nonzero result when the query or a CREATE fails, and 1
// when the commit fails. Running it again on a complete database creates nothing. It looks at
// table names only, so a table with older columns counts as present and is left as it is.
int CreateMissingTables(Database& database)
{
    std::vector<std::string> present;
    // sqlite_master is SQLite's own catalogue. The type filter keeps out indexes, views and
    // triggers, whose names must not pass for tables. This runs before the transaction opens, so a
    // failed read has nothing to undo.
    if (const int result = database.Query("SELECT name FROM sqlite_master WHERE type = 'table'", &present);
        result != 0)
        return result;
    // A set gives a quick lookup per definition. Names are compared exactly, including case,
    // although SQLite itself ignores case in table names.
    const std::set<std::string> existing(present.begin(), present.end());
    // SQLite treats CREATE TABLE as part of a transaction, so the new tables become permanent
    // together at the commit.
    ScopedTransaction transaction(database);
    for (const SchemaTable& table : kTables)
        if (!existing.contains(table.name))
            if (const int result = database.Execute(table.create); result != 0)
                return result;
    // Reached only when each missing table was created; a failed CREATE returns above without
    // committing.
    return transaction.Commit() ? 0 : 1;
}

// The columns of one row in the preset list, with a leading space and no trailing comma, so the
// text can directly follow the start of a select list. Code that reads rows by position depends on
// this order, so a new column belongs at the end, and even there it moves the search rank that
// BuildListSelect appends after it.
const std::string& SqlPresetListColumns()
{
    // The 26 columns repeat some values under several aliases: p.name is both pkName and packName,
    // and pi.key_id is both pKey and pID. variation_idx comes three times without an alias, for v,
    // v1 and v2, so only the position tells them apart. is_allowed is not among the joins in
    // SqlPresetListJoins, so the statement has to bring a source under that alias itself.
    static const std::string text = " " + Joined({"pi.name AS pName",
                                                  "t.name AS typeName",
                                                  "p.name AS pkName",
                                                  "pi.key_id AS pKey",
                                                  "pi.file_path AS pPath",
                                                  "sd.name AS sdName",
                                                  "p.name AS packName",
                                                  "st.name AS subtypeName",
                                                  "i.name AS iName",
                                                  "pi.key_id AS pID",
                                                  "pi.instrument_key",
                                                  "pi.favorite",
                                                  "p.factory",
                                                  "pi.mode",
                                                  "f.featured_idx",
                                                  "is_allowed.value",
                                                  "v.variation_idx",
                                                  "pi.instrument_key_part1",
                                                  "pi.instrument_key_part2",
                                                  "v1.variation_idx",
                                                  "v2.variation_idx",
                                                  "pi.instrument_version",
                                                  "pi.instrument_version_part1",
                                                  "pi.instrument_version_part2",
                                                  "pi.soundbay_factory",
                                                  "a.name AS artistName"},
                                                 ", ");
    return text;
}

// Puts the preset's key in front of the list columns, which shifts them by one: the key is column
// 0, pName column 1 and artistName column 26. With a search text the rank follows as column 27.
const std::string& SqlSelectDistinctPresetList()
{
    // DISTINCT applies to the whole row despite the parentheses, which merely enclose the first
    // column. A preset with two Featured rows for the instrument, say with indexes 3 and 7,
    // therefore gives two rows.
    static const std::string text = "SELECT DISTINCT(pi.key_id)," + SqlPresetListColumns();
    return text;
}

// Ends in an open comparison, so the caller must append the instrument key before anything else,
// such as a WHERE clause. That key belongs to the join condition on purpose: there it just decides
// which Featured row is attached, while in a WHERE clause it would drop the presets that have
// none.
const std::string& SqlPresetListJoins()
{
    // The inner joins drop a preset whose type, instrument, pack, main variation or sound designer
    // has no row. The outer joins keep it and give NULL instead, which suits the optional parts:
    // the subtype, the variations of the two parts, the artist and the featured index. Instruments
    // is joined once, on the main key, so the part names used for sorting come from v1 and v2.
    static const std::string text =
        "INNER JOIN Types_V2 t ON t.key_id = pi.type_v2 "
        "LEFT OUTER JOIN Subtypes_V2 st ON st.key_id = pi.subtype_v2 "
        "INNER JOIN Instruments i ON i.key_id = pi.instrument_key "
        "INNER JOIN Packs p ON p.key_id = pi.pack "
        "INNER JOIN Variations v ON v.key_id = pi.instrument_variation_key_id LEFT OUTER JOIN Variations v1 "
        "ON v1.key_id "
        "= pi.instrument_variation_part1_key_id LEFT OUTER JOIN Variations v2 ON v2.key_id = "
        "pi.instrument_variation_part2_key_id "
        "LEFT JOIN Artists a ON a.key_id = pi.artist "
        "INNER JOIN Sound_Designers sd ON sd.key_id = pi.sound_designer "
        "LEFT OUTER JOIN Featured f ON f.preset_key = pi.key_id AND f.instrument_key = ";
    return text;
}

// Begins with SELECT, unlike SqlPresetListColumns, and stops right after the last column without a
// space, so the text that follows must start with its own separator.
const std::string& SqlPresetDetailColumns()
{
    // COALESCE turns the NULL of a preset without an artist row into an empty string, so
    // artistName can be read as text. subtypeName needs no such care, because the detail joins
    // require a subtype row.
    static const std::string text = "SELECT pi.key_id, pi.name AS presetName, i.key_id AS instruID, "
                                    "pi.instrument_version AS instruVers, sd.name AS "
                                    "sdName, t.name AS typeName, p.name AS pkName, pi.favorite AS pFav, "
                                    "p.factory as pkFactory, pi.comment, pi.mode, "
                                    "pi.time_last_save, pi.instrument_variation_key_id,pi.hide_in_browser, "
                                    "st.name AS subtypeName, COALESCE(a.name, "
                                    "'') AS artistName,pi.instrument_key_part1, pi.instrument_key_part2";
    return text;
}

// Unlike in the list, the subtype is an inner join here, so a preset whose subtype_v2 matches no
// row appears in the list but yields no details. Only the artist may be absent. The variations and
// the Featured table are not joined; the detail columns read the variation key straight from the
// preset.
const std::string& SqlPresetDetailJoins()
{
    // The trailing space lets a WHERE clause be appended directly.
    static const std::string text =
        "INNER JOIN Instruments i ON i.key_id = pi.instrument_key INNER JOIN Types_V2 t ON t.key_id = "
        "pi.type_v2 INNER "
        "JOIN Subtypes_V2 st ON st.key_id = pi.subtype_v2 INNER JOIN Sound_Designers sd ON sd.key_id = "
        "pi.sound_designer "
        "INNER JOIN Packs p ON p.key_id = pi.pack LEFT JOIN Artists a ON a.key_id = pi.artist ";
    return text;
}

// The complete detail statement apart from its condition: as it stands it would return every
// preset that passes the joins, so the caller adds the WHERE clause.
const std::string& SqlSelectPresetDetails()
{
    // The order is fixed by SQL: columns, the FROM that introduces pi, then the joins that refer
    // to pi. The two functions called here build their own texts first if nothing has used them
    // yet.
    static const std::string text = SqlPresetDetailColumns() + SqlFromPresetsDetail + SqlPresetDetailJoins();
    return text;
}

// Fetches several presets in one statement. The text ends inside an open parenthesis, so the
// caller appends the ids, separated by commas, and the closing one: ids 4 and 9 complete it as "4,
// 9)". The rows come in no promised order, so match them to the ids by pID, and expect no row for
// an id that is unknown or fails an inner join.
const std::string& SqlSelectPresetsForIds()
{
    // The aliases differ from those of the other statements: iName is the instrument's key id here
    // but its name in the list, and the artist is called artist, not artistName. Type, subtype and
    // pack are given both as key and as name. The unqualified pack is clear because only Preset_Id
    // has a column of that name among the joined tables.
    static const std::string text =
        "SELECT pi.key_id AS pID, pi.comment, pi.name AS pName, pack AS pack_id, i.key_id AS iName, sd.name "
        "AS sdName, "
        "COALESCE(a.name, '') AS artist, pi.type_v2 AS type_id, t.name AS typeName, p.name AS pkName, "
        "pi.favorite AS "
        "pFav, pi.file_path AS pPath, pi.subtype_v2 AS subtype_id, st.name AS subtype_name, p.factory FROM "
        "Preset_Id pi "
        "INNER JOIN Types_V2 t ON t.key_id = pi.type_v2 INNER JOIN Subtypes_V2 st ON st.key_id = "
        "pi.subtype_v2 INNER "
        "JOIN Instruments i ON i.key_id = pi.instrument_key INNER JOIN Sound_Designers sd ON sd.key_id = "
        "pi.sound_designer LEFT JOIN Artists a ON a.key_id = pi.artist INNER JOIN Packs p ON p.key_id = "
        "pi.pack WHERE "
        "pi.key_id IN (";
    // The shared text is constant, so a caller has to append its ids to a copy.
    return text;
}

}  // namespace Velmara::JuceVelmaraLib
