/*
 * Deletes, selects, loads and shows presets for the browser, and reads a preset's identity back
 * from the database. Rows are found by file path in the model's current results, so a deletion
 * refreshes the results before it picks the next row. The model is updated before the list view,
 * and the list view and the load and show callbacks are optional.
 */
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"

#include "jucevelmaralib/src/PresetDatabase/PresetSchema.h"

namespace Velmara::JuceVelmaraLib {
namespace {

// ReadPresetRow's identity with the row's key.
struct KeyedPresetRows {
    // The two vectors run in step: keys[i] belongs to ids[i].
    std::vector<PresetDataId> ids;
    std::vector<std::string> keys;
};

int ReadKeyedPresetRow(void* argument, int columns, char** values, char** names)
{
    auto& rows = *static_cast<KeyedPresetRows*>(argument);
    // ReadPresetRow() may add no identity for a row. The key is stored only when the list has
    // grown, otherwise the keys would shift against the identities.
    const std::size_t before = rows.ids.size();
    PresetBrowserModel::ReadPresetRow(&rows.ids, columns, values, names);
    if (rows.ids.size() > before)
        rows.keys.emplace_back(values[0] != nullptr ? values[0] : "");
    return 0;
}

}  // namespace

// The current index is read before anything is deleted, as it marks the place to fill afterwards.
// With no list view the path list is empty and nothing happens.
void PresetBrowserController::DeleteSelectedPresets()
{
    DeletePresetFiles(
        mModel.GetEntryPaths(mListView != nullptr ? mListView->GetSelectedRows() : std::vector<int>()),
        mModel.CurrentIndex());
}

void PresetBrowserController::DeletePresetFiles(const std::vector<std::string>& paths, int place)
{
    if (paths.empty())
        return;
    for (const std::string& path : paths)
        DeletePreset(mModel.GetPresetKeyFromPath(path), path);
    UpdateBrowser(true, true);
    const int count = static_cast<int>(mModel.Results().size());
    // With three results and the last one deleted, place 2 equals the new count 2 and becomes 1.
    // If two are deleted, place 2 lies past the count 1 and nothing is loaded. An emptied list
    // gives -1, which also stops here.
    const int index = place == count ? place - 1 : place;
    if (index < 0 || index >= count)
        return;
    if (mListView != nullptr)
        mListView->SelectRow(index, false);
    if (onLoadPreset)
        onLoadPreset(index);
}

bool PresetBrowserController::SelectPresetByPath(const std::string& path)
{
    if (const int index = mModel.FindResultIndex(path); index >= 0) {
        SelectPreset(mModel.GetEntry(index), path);
        return true;
    }
    // A path outside the results drops the current preset too, so the model does not keep an old
    // one while the list shows no selection.
    mModel.ClearCurrentPreset();
    if (mListView != nullptr)
        mListView->SelectRow(-1, false);
    return false;
}

void PresetBrowserController::SelectPreset(const PresetDataId& id, const std::string& path)
{
    const int index = mModel.FindResultIndex(path);
    mModel.SetCurrentPreset(id, path, index);
    // Clearing the selected index makes GetSelectedPresetPath() and GetSelectedRecord() answer
    // with the current preset just set.
    if (!path.empty())
        mModel.SetSelectedIndex(-1);
    if (mListView != nullptr)
        mListView->SelectRow(index, false);
}

void PresetBrowserController::LoadFirstResult()
{
    if (mModel.Results().empty())
        return;
    // The flag is up only during the callback, which can ask IsLoadingFirstResult() to tell this
    // load from others.
    mLoadingFirstResult = true;
    mModel.SetSelectedIndex(0);
    if (onLoadPreset)
        onLoadPreset(0);
    mLoadingFirstResult = false;
}

void PresetBrowserController::ShowCurrentPreset(int arg)
{
    // CurrentPresetOrFirstPart() uses mHost without a check of its own.
    if (mHost == nullptr)
        return;
    const std::string path = mModel.FindPresetFilePath(CurrentPresetOrFirstPart(), true);
    if (!path.empty() && onShowPreset)
        onShowPreset(mModel.GetPresetKeyFromPath(path), arg);
}

PresetDataId PresetBrowserController::ReadPresetIdByPath(const std::string& path)
{
    return ReadPresetIdFromDatabase(
        Sql("pi.file_path = ?", {PresetBrowserModel::NormalizePath(path, false)}));
}

// Takes the first row that matches; an empty condition leaves out the WHERE clause. No match gives
// a default identity.
PresetDataId PresetBrowserController::ReadPresetIdFromDatabase(const Sql& condition)
{
    Database& database = mModel.GetDatabase();
    KeyedPresetRows rows;
    database.Execute(
        Sql(SqlSelectPresetDetails()) + (condition.text.empty() ? Sql() : Sql(" WHERE ") + condition),
        ReadKeyedPresetRow, &rows);
    if (rows.ids.empty())
        return {};
    PresetDataId id = rows.ids.front();
    const std::int64_t key = std::stoll(rows.keys.front());
    std::vector<std::string> index;
    // Up to here variationIndex holds a key into Variations; it is replaced by the index stored
    // there, or -1 when that row is missing.
    database.Query(
        Sql("SELECT variation_idx FROM Variations WHERE key_id = ?", {std::int64_t{id.variationIndex}}),
        &index);
    id.variationIndex = index.empty() ? -1 : std::stoi(index.front());
    std::vector<std::vector<std::string>> rowsRead;
    database.Execute(Sql(SqlSelectPresetCharacteristics) + Sql("(?)", {key}) + SqlOrderPresetCharacteristics,
                     Database::CollectTable, &rowsRead);
    // Each row is a value followed by its category, so the second column becomes the map key.
    for (const auto& row : rowsRead)
        if (row.size() == 2)
            id.characteristics[row[1]].push_back(row[0]);
    rowsRead.clear();
    database.Execute(Sql("SELECT name, value FROM Preset_Metadata WHERE preset_key = ?", {key}),
                     Database::CollectTable, &rowsRead);
    id.keyValues.clear();
    for (const auto& row : rowsRead)
        if (row.size() == 2)
            id.keyValues.emplace(row[0], row[1]);
    return id;
}

}  // namespace Velmara::JuceVelmaraLib
