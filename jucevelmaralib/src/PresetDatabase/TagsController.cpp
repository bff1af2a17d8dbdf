#include "jucevelmaralib/src/PresetDatabase/TagsController.h"

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetDatabase/TagFile.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

void TagsController::Reload()
{
    mTags.clear();
    std::vector<std::string> rows;
    mController.GetModel().GetDatabase().Query(
        std::string("SELECT DISTINCT t.name, t.display_name, t.color, t.show_in_menu FROM Tags_V2 t ") +
            (mEditMode ? "" : "WHERE t.show_in_menu = 1 ") + "ORDER BY t.idx",
        &rows, 4);
    for (std::size_t i = 0; i + 3 < rows.size(); i += 4)
        mTags.push_back({rows[i], rows[i + 1], rows[i + 2], rows[i + 3] != "0"});
}

void TagsController::RefreshAndNotify()
{
    Reload();
    if (mView)
        mView->TagsChanged();
    mController.RebuildFavouritesMenu();
    if (onTagsChanged)
        onTagsChanged();
}

std::optional<std::size_t> TagsController::FindTag(const std::string& name) const
{
    const auto found =
        std::find_if(mTags.begin(), mTags.end(), [&](const TagEntry& entry) { return entry.name == name; });
    if (found == mTags.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - mTags.begin());
}

std::string TagsController::GetSelectedDisplayName() const
{
    if (mSelection == "Liked")
        return mSelection;
    const auto index = FindTag(mSelection);
    return mSelection.empty() || !index ? std::string() : mTags[*index].displayName;
}

bool TagsController::AddPresetsToTag(const std::vector<std::string>& paths, const std::string& tag)
{
    return ChangeTag(paths, tag, true);
}

bool TagsController::RemovePresetsFromTag(const std::vector<std::string>& paths, const std::string& tag)
{
    return ChangeTag(paths, tag, false);
}

bool TagsController::ChangeTag(const std::vector<std::string>& paths, const std::string& tag, bool add)
{
    TagFile file(tag, mController);
    const bool wasShown = file.GetRecord().showInMenu;
    for (const std::string& path : paths)
        add ? file.AddPreset(path) : file.RemovePreset(path);
    const bool saved = file.Save(true);
    if (add && !wasShown && file.GetRecord().showInMenu)
        RefreshAndNotify();
    if (IsBrowsingATag())
        mController.UpdateBrowser(true, true);
    return saved;
}

bool TagsController::RenameTag(const std::string& tag, const std::string& current, const std::string& renamed,
                               std::string& error)
{
    if (renamed == current)
        return true;
    PresetBrowserModel& model = mController.GetModel();
    if (!model.TagDisplayNameExists(current)) {
        error = "This tag does not exist";
        return false;
    }
    if (model.TagDisplayNameExists(renamed)) {
        error = "This tag already exists";
        return false;
    }
    if (const int code = PresetBrowserModel::CheckName(renamed); code != 0) {
        error = PresetBrowserModel::ValidateName("Tag", code);
        return false;
    }
    TagFile file(tag, mController);
    const TagWrite written = WriteTagChange(file, "display_name", renamed,
                                            [&](JsonData::Tag& record) { record.displayName = renamed; });
    if (written != TagWrite::Written) {
        error = written == TagWrite::FileRefused ? "This tag could not be saved"
                                                 : "This tag could not be renamed";
        return false;
    }
    RefreshAndNotify();
    return true;
}

bool TagsController::ToggleShownInMenu(const std::string& tag)
{
    TagFile file(tag, mController);
    const bool shown = !file.GetRecord().showInMenu;
    if (WriteTagChange(file, "show_in_menu", std::int64_t{shown ? 1 : 0},
                       [shown](JsonData::Tag& record) { record.showInMenu = shown; }) != TagWrite::Written)
        return false;
    if (const auto index = FindTag(tag))
        mTags[*index].showInMenu = shown;
    return true;
}

TagsController::TagWrite TagsController::WriteTagChange(TagFile& file, const std::string& column,
                                                        const SqlValue& value,
                                                        const std::function<void(JsonData::Tag&)>& change)
{
    Database& database = mController.GetModel().GetDatabase();
    // The row's change is committed only with the file written.
    ScopedTransaction transaction(database);
    if (file.IsDamaged() || file.GetTagKey().empty() ||
        database.Execute(Sql("UPDATE Tags_V2 SET " + column + " = ? WHERE key_id = ?",
                             {value, std::stoll(file.GetTagKey())})) != 0)
        return TagWrite::RowRefused;
    change(file.GetRecord());
    if (!TagFile::SerializeJsonFile(file.GetPath(), file.GetRecord()))
        return TagWrite::FileRefused;
    return !transaction.IsBegun() || transaction.Commit() ? TagWrite::Written : TagWrite::RowRefused;
}

}  // namespace Velmara::JuceVelmaraLib
