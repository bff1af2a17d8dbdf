/*
 * Edits a preset's stored information and steps through the result list. An edit finds the
 * preset's file by its key, merges the changed fields into the identity read from it, and derives
 * the new path from bank and name. The database row and the file are then written under one
 * transaction, and the old file is removed only once that is committed. The other methods
 * translate list rows into preset keys and load the result after the current one.
 */
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"

#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/Preset/ImportNames.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

constexpr const char* kInfoLogCategory = "preset";

// The identity with the edited fields: those whose mixed bit is clear; never an empty name.
PresetDataId WithEditedFields(PresetDataId id, const PresetInfo& edited)
{
    using F = PresetInfo::Field;
    const auto apply = [&edited](F field, const std::string& value, std::string& target) {
        if (!edited.IsMixed(field))
            target = value;
    };
    // An empty name or bank keeps the old one, as both become parts of the file path. The
    // designer, artist and comment below can be cleared: an empty value with a clear mixed bit
    // replaces the old text.
    if (!edited.name.empty())
        apply(F::Name, edited.name, id.name);
    if (!edited.bankName.empty())
        apply(F::BankName, edited.bankName, id.bank);
    // Type and subtype change only if the type key is not mixed, and each also needs its own bit
    // clear.
    if (!edited.IsMixed(F::TypeKey)) {
        apply(F::TypeName, edited.typeName, id.type);
        apply(F::SubtypeName, edited.subtypeName, id.subtype);
    }
    apply(F::SoundDesigner, edited.soundDesigner, id.soundDesigner);
    apply(F::Artist, edited.artist, id.artist);
    apply(F::Comment, edited.comment, id.comment);
    return id;
}

// "<bank>/<name>" beside the preset's bank folder; empty for names that cannot be file names.
fs::path EditedPresetPath(const fs::path& path, const PresetDataId& id)
{
    if (!ImportNames::IsUsableAsFileName(id.name) || !ImportNames::IsUsableAsFileName(id.bank))
        return {};
    // Two levels up is the folder that holds the banks: "Banks/Old/Lead 1" with bank "New" and
    // name "Lead 2" becomes "Banks/New/Lead 2".
    return path.parent_path().parent_path() / id.bank / id.name;
}

// Gives 0 for a name that has no key.
int KeyOf(const std::map<std::string, int>& keys, const std::string& name)
{
    const auto found = keys.find(name);
    return found != keys.end() ? found->second : 0;
}

std::int64_t NowInSeconds()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::vector<int> PresetBrowserController::GetSelectedPresetKeys() const
{
    std::vector<int> keys;
    if (mListView == nullptr)
        return keys;
    const auto& results = mModel.Results();
    // Rows that do not fit the current results are skipped: with two results, the rows -1, 1 and 2
    // give only the key of row 1.
    for (const int row : mListView->GetSelectedRows())
        if (row >= 0 && static_cast<std::size_t>(row) < results.size())
            keys.push_back(results[static_cast<std::size_t>(row)].key);
    return keys;
}

// Returns the preset's path after the edit, which differs from the old one if name or bank
// changed, or nullopt if the edit was refused or failed.
std::optional<std::string> PresetBrowserController::ApplyPresetInfo(const PresetInfo& edited, int presetKey)
{
    std::vector<std::string> paths;
    mModel.GetDatabase().Query(
        Sql("SELECT file_path FROM Preset_Id WHERE key_id = ?", {std::int64_t{presetKey}}), &paths);
    PresetData original;
    if (paths.empty() || !PresetData::ReadPresetFile(paths.front(), original, 0)) {
        LOG_LOCATED(::ELogLevel::error, kInfoLogCategory, "could not read the preset to edit, key ",
                    presetKey);
        return std::nullopt;
    }
    const fs::path path = paths.front();
    // The original is kept unchanged, to be written back if the commit fails.
    PresetData data = original;
    data.id = WithEditedFields(original.id, edited);
    const fs::path target = EditedPresetPath(path, data.id);
    std::error_code error;
    // An existing file at the target blocks the edit unless it is the preset's own, as in an edit
    // that changes neither name nor bank.
    if (target.empty() || (target != path && fs::exists(target, error))) {
        LOG_LOCATED(::ELogLevel::error, kInfoLogCategory, "can not move the preset to ", target);
        return std::nullopt;
    }
    ScopedTransaction transaction(mModel.GetDatabase());
    // The row is written first, so if that fails the file is not touched.
    if (!WriteInfoRow(presetKey, data.id, target.generic_string()) ||
        !PresetData::WritePresetFile(target, data))
        return std::nullopt;
    // After a move the old file is still in place, so deleting the new one is enough. An edit in
    // place has overwritten the file, so its original content is written again.
    if (!transaction.Commit()) {
        // The row stays as it was: so does the file.
        if (target != path)
            fs::remove(target, error);
        else
            PresetData::WritePresetFile(path, original);
        return std::nullopt;
    }
    // The edit is committed by now, so a failed removal is only logged and the new path is still
    // returned.
    if (target != path && !fs::remove(path, error))
        LOG_LOCATED(::ELogLevel::error, kInfoLogCategory, "could not remove the moved preset ", path);
    return target.generic_string();
}

bool PresetBrowserController::LoadNextResult(const std::string& currentPath)
{
    const std::vector<int> rows = mListView != nullptr ? mListView->GetSelectedRows() : std::vector<int>{};
    const auto& results = mModel.Results();
    const auto current = std::find_if(results.begin(), results.end(), [&currentPath](const auto& entry) {
        return entry.filePath == currentPath;
    });
    // The starting point is the lowest selected row in the list, else the row of currentPath, else
    // the model's index. With rows 1 and 4 selected, row 5 is next; a start of -1 gives row 0.
    int last = mModel.SelectedIndex();
    if (!rows.empty())
        last = *std::max_element(rows.begin(), rows.end());
    else if (!currentPath.empty() && current != results.end())
        last = static_cast<int>(current - results.begin());
    const int next = last + 1;
    // There is no wrap at the end of the list: the selection stays and the caller gets false.
    if (next < 0 || static_cast<std::size_t>(next) >= results.size())
        return false;
    if (mListView != nullptr)
        mListView->SelectRow(next, false);
    // The index is set before the callback, so a handler that asks the model sees the new row.
    mModel.SetSelectedIndex(next);
    if (onLoadPreset)
        onLoadPreset(next);
    return true;
}

// Runs inside the transaction of ApplyPresetInfo, so the names registered here are committed
// together with the row.
bool PresetBrowserController::WriteInfoRow(int presetKey, const PresetDataId& id, const std::string& path)
{
    // The names are registered as a scan of the file would register them.
    mModel.InsertTypesV2({id.type});
    mModel.InsertSoundDesigners({id.soundDesigner});
    mModel.InsertArtists({id.artist});
    const int pack = mModel.GetOrInsertPack(id.bank, id.isFactory);
    // The type's key is needed before the subtype row can be inserted, hence this separate lookup.
    const int type = KeyOf(mModel.LoadLookupTables().typesV2, id.type);
    // The empty subtype too has its row under the type: the preset queries join it.
    mModel.GetDatabase().Execute(Sql("INSERT OR IGNORE INTO Subtypes_V2 (name, type_key) VALUES (?, ?)",
                                     {id.subtype, std::int64_t{type}}));
    // Loaded again after the insert above, so that a new subtype is found. Its key is looked up by
    // name and type together, since one subtype name may be under several types.
    const PresetBrowserModel::LookupTables lookups = mModel.LoadLookupTables();
    const auto subtype = lookups.subtypes.find({id.subtype, type});
    // The values are bound by position and must stay in the order of the question marks.
    const Sql update("UPDATE Preset_Id SET name = ?, file_path = ?, pack = ?, type_v2 = ?, subtype_v2 = ?, "
                     "sound_designer = ?, artist = ?, comment = ?, time_last_save = ? WHERE key_id = ?",
                     {id.name, path, std::int64_t{pack}, std::int64_t{type},
                      std::int64_t{subtype != lookups.subtypes.end() ? subtype->second : 0},
                      std::int64_t{KeyOf(lookups.soundDesigners, id.soundDesigner)},
                      std::int64_t{KeyOf(lookups.artists, id.artist)}, id.comment, NowInSeconds(),
                      std::int64_t{presetKey}});
    // Without a pack the update is not run at all; Execute returns 0 on success.
    return pack != 0 && mModel.GetDatabase().Execute(update) == 0;
}

}  // namespace Velmara::JuceVelmaraLib
