/*
 * Reads and edits the characteristics of presets, which are names grouped into sets and kept both
 * in database rows and in the preset files. An edit first works out the new characteristics of
 * every given preset, then writes rows and files preset by preset inside one transaction. The old
 * content of each file is collected on the way. If any step or the commit fails, the rows roll
 * back and the files are written back from that collection.
 */
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"

#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/PresetDatabase/PresetSchema.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr const char* kCharacteristicsLogCategory = "preset";

std::vector<std::vector<std::string>> ReadCharacteristicRows(Database& database, const Sql& sql)
{
    std::vector<std::vector<std::string>> rows;
    database.Execute(sql, Database::CollectTable, &rows);
    return rows;
}

// The preset's characteristics once the sets are replaced and the changes applied; sets left
// empty are dropped.
Characteristics EditCharacteristics(Characteristics characteristics, const Characteristics& sets,
                                    const CharacteristicsEdit& changes)
{
    // Replacement comes first, so a change to a name in a replaced set has the last word. Sets not
    // named in either argument stay as they are.
    for (const auto& [set, names] : sets)
        characteristics[set] = names;
    for (const auto& [set, entries] : changes)
        for (const auto& [name, on] : entries) {
            // Removing the name before adding it keeps it from appearing twice. {"Rock"} with
            // "Pop" off and "Funk" on becomes {"Rock", "Funk"}. Switching a name off may create an
            // empty set here, which is dropped below.
            std::vector<std::string>& names = characteristics[set];
            std::erase(names, name);
            if (on)
                names.push_back(name);
        }
    std::erase_if(characteristics, [](const auto& set) { return set.second.empty(); });
    return characteristics;
}

// The names the write may link that the library may not know yet.
Characteristics NamesToRegister(const Characteristics& sets, const CharacteristicsEdit& changes)
{
    // Names that are switched off are left out, as taking one away needs no entry in the library.
    Characteristics names = sets;
    for (const auto& [set, entries] : changes)
        for (const auto& [name, on] : entries)
            if (on)
                names[set].push_back(name);
    return names;
}

}  // namespace

Characteristics PresetBrowserController::ReadCharacteristicSets()
{
    Characteristics sets;
    for (const auto& row : ReadCharacteristicRows(
             mModel.GetDatabase(),
             Sql("SELECT ct.name, c.name FROM Characteristics c INNER JOIN "
                 "Characteristics_Types ct ON ct.key_id = c.type_key ORDER BY ct.name, c.name")))
        if (row.size() == 2)
            sets[row[0]].push_back(row[1]);
    return sets;
}

bool PresetBrowserController::WriteCharacteristics(const std::vector<int>& presetKeys,
                                                   const Characteristics& sets,
                                                   const CharacteristicsEdit& changes)
{
    // All presets are read before the first write, so every result rests on the state before the
    // edit.
    std::vector<std::pair<int, Characteristics>> edited;
    for (const int key : presetKeys)
        edited.emplace_back(key, EditCharacteristics(ReadPresetCharacteristics(key), sets, changes));
    // Opened before the names are registered, so a failed edit leaves no new names in the library.
    ScopedTransaction transaction(mModel.GetDatabase());
    mModel.InsertCharacteristics(NamesToRegister(sets, changes));
    // Loaded after the registration, since the links need the keys of the names just added.
    const PresetBrowserModel::LookupTables lookups = mModel.LoadLookupTables();
    std::vector<std::pair<std::string, PresetData>> before;
    // Stops at the first preset that fails. Those before it already have new rows and files, which
    // is what the restoring below is for.
    const bool written = std::all_of(edited.begin(), edited.end(), [&](const auto& preset) {
        return mModel.LinkPresetToCharacteristics(preset.first, preset.second, lookups) &&
               WritePresetFileCharacteristics(preset.first, preset.second, before);
    });
    if (written && transaction.Commit())
        return true;
    // The rows roll back with the transaction: the files go back too.
    for (const auto& [path, data] : before)
        if (!PresetData::WritePresetFile(path, data))
            LOG_LOCATED(::ELogLevel::error, kCharacteristicsLogCategory, "could not restore the preset ",
                        path);
    return false;
}

Characteristics PresetBrowserController::ReadPresetCharacteristics(int presetKey)
{
    Characteristics characteristics;
    // The select is completed by a bracketed list, here of a single key. Its rows hold the name
    // first and the set second, the reverse of ReadCharacteristicSets.
    const Sql sql = Sql(SqlSelectPresetCharacteristics) + "(" + Bound(std::int64_t{presetKey}) + ")" +
                    SqlOrderPresetCharacteristics;
    for (const auto& row : ReadCharacteristicRows(mModel.GetDatabase(), sql))
        if (row.size() == 2)
            characteristics[row[1]].push_back(row[0]);
    return characteristics;
}

bool PresetBrowserController::WritePresetFileCharacteristics(
    int presetKey, const Characteristics& characteristics,
    std::vector<std::pair<std::string, PresetData>>& before)
{
    std::vector<std::string> paths;
    mModel.GetDatabase().Query(
        Sql("SELECT file_path FROM Preset_Id WHERE key_id = ?", {std::int64_t{presetKey}}), &paths);
    PresetData data;
    // No path means that no row has this key. It is treated like an unreadable file, and the whole
    // edit fails.
    if (paths.empty() || !PresetData::ReadPresetFile(paths.front(), data, 0)) {
        LOG_LOCATED(::ELogLevel::error, kCharacteristicsLogCategory, "could not read the preset of key ",
                    presetKey);
        return false;
    }
    // Kept before the file is written, so a write that fails halfway can be undone as well.
    before.emplace_back(paths.front(), data);
    data.id.characteristics = characteristics;
    return PresetData::WritePresetFile(paths.front(), data);
}

}  // namespace Velmara::JuceVelmaraLib
