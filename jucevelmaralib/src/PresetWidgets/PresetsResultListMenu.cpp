/*
 * Turns a right click into a menu over a set of rows, runs the chosen entry, and supplies the data
 * of a drag. ShowContextMenu first settles which rows are meant, collects their tags and paths,
 * presents the menu and passes the chosen id with those same rows and paths to RunMenuChoice.
 * Deleting goes through a popup whose Ok button acts later, on the browser's selection. The drag
 * methods all work from the list's drag selection, which has to be set before StartDrag is called.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetsResultList.h"

#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/UserPresets/IPlaylistController.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"

#include <algorithm>

// The context menu, the delete confirmation and the drags of the preset result list.
namespace Velmara::JuceVelmaraLib {

namespace PresetsResultListMenu {

constexpr float kTagSwatchSize = 10.0f;

// Calls itself for submenus. Ids are copied unchanged at every depth, so a choice inside a submenu
// comes back in the same number range as one at the top.
juce::PopupMenu ToPopupMenu(const std::vector<PresetMenuItem>& items)
{
    juce::PopupMenu menu;
    for (const PresetMenuItem& item : items) {
        const juce::String text = juce::String::fromUTF8(item.text.c_str());
        switch (item.kind) {
            case PresetMenuItem::Kind::separator:
                menu.addSeparator();
                break;
            case PresetMenuItem::Kind::title:
                // Added as disabled, so a heading shows its text but cannot be chosen.
                menu.addItem(item.id, text, false);
                break;
            case PresetMenuItem::Kind::submenu:
                menu.addSubMenu(text, ToPopupMenu(item.submenu));
                break;
            case PresetMenuItem::Kind::tag: {
                auto swatch = std::make_unique<juce::DrawableRectangle>();
                swatch->setRectangle(
                    juce::Parallelogram<float>({0.0f, 0.0f, kTagSwatchSize, kTagSwatchSize}));
                swatch->setFill(AColour::ParseHexColour(item.colour));
                menu.addItem(juce::PopupMenu::Item(text)
                                 .setID(item.id)
                                 .setTicked(item.ticked)
                                 .setImage(std::move(swatch)));
                break;
            }
            case PresetMenuItem::Kind::action:
                menu.addItem(item.id, text);
                break;
        }
    }
    return menu;
}

// Either mark is enough: a non-zero field, or a "PlaylistPreset" key value that is neither empty
// nor "0". A value of "1" counts, while a missing key does not.
bool IsPlaylistPreset(const PresetDataId& id)
{
    const auto value = id.keyValues.find("PlaylistPreset");
    return id.playlistPreset != 0 ||
           (value != id.keyValues.end() && value->second != "0" && !value->second.empty());
}

}  // namespace PresetsResultListMenu

// Decides which rows the menu acts on. A named row outside the selection is selected first and the
// new selection returned; a click inside a selection of several rows keeps them all. With {0, 1}
// selected, a click on row 1 gives {0, 1} and a click on row 2 selects row 2.
std::vector<int> PresetsResultList::MenuRows(const juce::MouseEvent& e)
{
    const std::vector<int> selection = GetSelection();
    // A click below the last row counts as one on the last row: with 5 rows, 7 becomes 4. An empty
    // list gives a negative row.
    const int under = std::min(GetRowAtY(e.y), GetRowCount() - 1);
    if (FindRow(under) != nullptr && !GetCellText(under, 0).empty() &&
        std::find(selection.begin(), selection.end(), under) == selection.end()) {
        // A locked selection would keep the click from selecting the row, so the lock is lifted
        // for this one call and then put back as it was. The qualified call runs the base class's
        // handling without virtual dispatch.
        const bool locked = IsSelectionLocked();
        SetSelectionLocked(false);
        ResultList::mouseUp(e);
        SetSelectionLocked(locked);
        return GetSelection();
    }
    if (selection.size() <= 1)
        return {under};
    return selection;
}

// One row is enough to refuse the whole set: a row without a path, or a factory preset that is not
// a playlist preset. The rows are not examined when the manager permits deleting factory presets.
bool PresetsResultList::IsDeletable(const std::vector<int>& rows)
{
    if (!IsDeleteEnabled())
        return false;
    if (mController->GetManager().CanDeleteFactoryPresets())
        return true;
    return std::all_of(rows.begin(), rows.end(), [this](int row) {
        const std::string* path = ResultPath(row);
        if (path == nullptr)
            return false;
        const PresetDataId id = mController->GetBrowser().ReadPresetIdByPath(*path);
        return !id.isFactory || PresetsResultListMenu::IsPlaylistPreset(id);
    });
}

void PresetsResultList::ShowContextMenu(const juce::MouseEvent& e)
{
    const std::vector<int> rows = MenuRows(e);
    const auto [carried, paths] = GetSelectionTags(rows);
    if (paths.empty())
        return;
    PresetBrowserModel& model = mController->GetModel();
    PresetMenuInputs inputs;
    inputs.deletable = IsDeletable(rows);
    inputs.playlistsEnabled = mPlaylistsEnabled;
    // The order of this list matters: RunMenuChoice asks for the tags again and uses the chosen
    // id's distance from kFirstTag as an index.
    for (const PresetBrowserModel::TagRow& tag : model.GetTags(false))
        inputs.tags.push_back({tag.displayName, tag.color, carried.count(tag.name) > 0});
    if (mPlaylistsEnabled)
        inputs.playlists = model.GetPlaylistNames(mController->GetBrowser().GetCurrentInstrument());
    juce::PopupMenu menu = PresetsResultListMenu::ToPopupMenu(BuildPresetMenu(inputs));
    const int choice = PresentMenu(menu, juce::PopupMenu::Options().withTargetComponent(this));
    RunMenuChoice(choice, rows, paths);
}

// Single ids are compared first, then the open-ended ranges from the higher start down. Were the
// tag range tested before the playlist range, a playlist's id would also satisfy it and toggle a
// tag.
void PresetsResultList::RunMenuChoice(int choice, const std::vector<int>& rows,
                                      const std::vector<std::string>& paths)
{
    PresetBrowserModel& model = mController->GetModel();
    if (choice == PresetMenuIds::kDelete) {
        ConfirmDelete(paths.size());
    } else if (choice == PresetMenuIds::kNewPlaylist) {
        mCreateNewPlaylist();
    } else if (choice >= PresetMenuIds::kFirstPlaylist) {
        const auto names = model.GetPlaylistNames(mController->GetBrowser().GetCurrentInstrument());
        const auto index = static_cast<std::size_t>(choice - PresetMenuIds::kFirstPlaylist);
        IPlaylistController* playlists = mController->GetBrowser().GetPlaylistController();
        // The names were read again after the menu closed, so the index is checked against the
        // present list. An id of kFirstPlaylist + 2 means names[2].
        if (index < names.size() && playlists != nullptr)
            playlists->AddPresetsToPlaylist(paths, names[index]);
    } else if (choice >= PresetMenuIds::kFirstTag) {
        const auto tags = model.GetTags(false);
        const auto index = static_cast<std::size_t>(choice - PresetMenuIds::kFirstTag);
        if (index < tags.size())
            ToggleTag(tags[index].name, rows);
    }
}

// The count only decides whether to ask and how the question is worded. Show() does not wait for
// the answer; the Ok action runs on a later click and deletes what the browser has selected at
// that moment.
void PresetsResultList::ConfirmDelete(std::size_t count)
{
    MessagePopup* popup = GetMessagePopup();
    if (popup == nullptr || count == 0)
        return;
    const int n = static_cast<int>(count);
    popup->SetPopupType(IMessagePopup::Delete);
    popup->SetTitle(DeletePresetsTitle(n));
    popup->SetMessage(DeletePresetsQuestion(n));
    popup->SetButton(
        0, "Ok",
        [this] {
            mController->GetBrowser().DeleteSelectedPresets();
            return true;
        },
        true, true);
    popup->SetButton(
        1, "Cancel", [] { return true; }, true, true);
    popup->Show();
}

// ---- Drags.

void PresetsResultList::StartDrag(juce::DragAndDropContainer& container, const juce::Image& image,
                                  juce::Point<int> offset)
{
    const std::vector<int>& rows = GetDragSelection();
    if (rows.empty() || FindRow(rows.front()) == nullptr || GetCellText(rows.front(), 0).empty())
        return;
    // Done before the drag begins, so that presets read for an earlier drag are not handed to this
    // one's targets.
    ClearDraggedPresetCache();
    container.startDragging(juce::String(GetDragDescription()), this, juce::ScaledImage(image), false,
                            &offset);
    mStartDraggingPresetList(static_cast<int>(rows.size()));
    // The list signal goes out for any number of rows, the other two only for a single one: two
    // rows send just the count 2, one row sends the count 1 and both preset signals.
    if (rows.size() == 1) {
        mStartDraggingPreset();
        mStartDraggingPresetRestricted();
    }
}

std::string PresetsResultList::GetFirstPresetPath() const
{
    const std::vector<int>& rows = GetDragSelection();
    const std::string* path = rows.empty() ? nullptr : ResultPath(rows.front());
    return path != nullptr ? *path : std::string();
}

// The result can be shorter than the drag selection: rows without a path, name or bank are skipped
// silently, and unreadable files are skipped with a log entry. An index into it is therefore not
// an index into the selected rows.
std::vector<DraggedPreset> PresetsResultList::ReadDraggedPresets() const
{
    std::vector<DraggedPreset> presets;
    for (const int row : GetDragSelection()) {
        const PresetDataId id = GetPresetIdentity(row);
        const std::string* path = ResultPath(row);
        if (path == nullptr || id.name.empty() || id.bank.empty())
            continue;
        PresetData data;
        if (!PresetData::ReadPresetFile(std::filesystem::u8path(*path), data, 0)) {
            LOG_ERROR("internal", "Preset ", *path, " could not be read");
            continue;
        }
        presets.emplace_back(std::move(data), *path);
    }
    return presets;
}

}  // namespace Velmara::JuceVelmaraLib
