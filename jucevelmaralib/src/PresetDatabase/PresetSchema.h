#pragma once

#include "jucevelmaralib/src/PresetDatabase/Database.h"

#include <span>
#include <string>

namespace Velmara::JuceVelmaraLib {

// One table of the preset library database and the statement that creates it.
struct SchemaTable {
    const char* name;
    const char* create;
};

// The 38 tables, in creation order. Nine (the store's eight and Preset_Tags) are created without
// "IF NOT EXISTS"; the creation of Booleans also inserts its two rows 0 and 1.
std::span<const SchemaTable> PresetSchemaTables();

// Creates the tables missing from the database in one transaction: all of them on an empty file.
// Returns 0 or the first failing statement's result.
int CreateMissingTables(Database& database);

// Texts spliced into the browser's statements; the composed ones are built at their first use, so
// that code running before main may use them too.
inline constexpr const char* SqlCountTables = "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'";
const std::string& SqlPresetListColumns();
const std::string& SqlSelectDistinctPresetList();
inline constexpr const char* SqlFromPresets = " FROM Preset_Id pi ";
// Ends with the open featured join: the caller appends the instrument key.
const std::string& SqlPresetListJoins();
inline constexpr const char* SqlSelectPresetInstrumentKeys =
    "SELECT v.instrument_id, pi.instrument_key_part1, pi.instrument_key_part2";
inline constexpr const char* SqlJoinPresetTags = " LEFT JOIN Preset_Tags_V2 pt ON pt.preset_key = pi.key_id "
                                                 "LEFT JOIN Tags_V2 tags ON tags.key_id = pt.tag_key ";
inline constexpr const char* SqlJoinAllowed = " LEFT OUTER JOIN Booleans is_allowed ON is_allowed.value = 1 ";
inline constexpr const char* SqlJoinPresetMetadata =
    " LEFT OUTER JOIN Preset_Metadata metadata ON metadata.preset_key = pi.key_id ";
inline constexpr const char* SqlJoinPresetCharacteristics =
    " JOIN Preset_Characteristics pc ON pi.key_id = pc.preset_key JOIN Characteristics c ON "
    "pc.characteristic_key = "
    "c.key_id ";
const std::string& SqlPresetDetailColumns();
inline constexpr const char* SqlFromPresetsDetail = " FROM Preset_Id pi ";
const std::string& SqlPresetDetailJoins();
const std::string& SqlSelectPresetDetails();
// Followed by the preset keys in parentheses and SqlOrderPresetCharacteristics.
inline constexpr const char* SqlSelectPresetCharacteristics =
    "SELECT DISTINCT c.name, ct.name FROM Characteristics c INNER JOIN Characteristics_Types ct ON ct.key_id "
    "= "
    "c.type_key INNER JOIN Preset_Characteristics pc ON pc.characteristic_key = c.key_id WHERE pc.preset_key "
    "IN ";
inline constexpr const char* SqlOrderPresetCharacteristics = " ORDER BY c.name ASC";
// Followed by the preset keys and ")".
const std::string& SqlSelectPresetsForIds();
inline constexpr const char* SqlCountPurchasablePacks =
    "SELECT COUNT(DISTINCT pp.product_id) FROM Purchasable_Packs pp";
inline constexpr const char* SqlCountNewPurchasablePacks =
    "SELECT COUNT(DISTINCT pp.product_id) FROM Purchasable_Packs pp WHERE pp.is_new=1";

}  // namespace Velmara::JuceVelmaraLib
