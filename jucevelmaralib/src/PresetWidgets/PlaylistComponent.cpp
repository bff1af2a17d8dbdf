/*
 * Shows the open playlist as a column of song and preset rows and turns clicks, keys and menus
 * into calls on the playlist controller. The controller owns the data: it calls back through its
 * view interface, and RebuildRows then makes one item per controller row, so that an item's index
 * is also its row index. The selection lives in mSelection and is copied to the base class on each
 * refresh. Edits that follow a dialog or a posted call carry copies of names, ids or row numbers,
 * because rows may be rebuilt in between.
 */
#include "jucevelmaralib/src/PresetWidgets/PlaylistComponent.h"

#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistMenuItems.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistPopups.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistRowComponents.h"
#include "jucevelmaralib/src/PresetWidgets/PresetBrowserAccess.h"
#include "jucevelmaralib/src/PresetWidgets/PresetDragSources.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"

#include "declarativecore/XMLUtils.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

// Ids start at 1 because JUCE's popup menus return 0 when they are dismissed without a choice.
enum PlaylistRowMenuItem { kRowCopy = 1, kRowRename, kRowPaste, kRowDelete, kRowDuplicate };
enum PlaylistViewMenuItem {
    kPlaylistRename = 1,
    kPlaylistSaveAs,
    kPlaylistExport,
    kPlaylistDelete,
    // The controller's own entries are numbered from here on (5), so they cannot collide with the
    // four above. It has to stay last.
    kFirstPlaylistItemOfController
};
constexpr const char* kSongTooltip = "Drag & Drop presets from the presets list";

}  // namespace

// Signals and slots are registered even without a controller, so they can still be connected by
// name; the slots' handlers then do nothing. Only with a controller does the view sign up for
// updates and take keyboard focus.
PlaylistComponent::PlaylistComponent(const std::string& title, const PlaylistAccess& access,
                                     bool showInstrument)
    : UserPresetsViewBase(title),
      mPlaylists(access.playlists),
      mBrowser(access.browser),
      mShowInstrument(showInstrument)
{
    RegisterSignal("ItemDropped", &mItemDropped);
    RegisterSignal("ItemDraggedRestricted", &mItemDraggedRestricted);
    RegisterSignal("RenamePresetDone", &mRenamePresetDone);
    RegisterSignal("RenamePlaylist", &mRenamePlaylist);
    RegisterSignal("DeletePlaylist", &mDeletePlaylist);
    RegisterSignal("ExportPlaylist", &mExportPlaylist);
    RegisterSignal("NewTooltipMessage", &mNewTooltipMessage);
    RegisterSlot<void()>("DeleteSelectedPresets", [this] { DeleteLoadedPreset(); });
    RegisterSlot<void()>("CreateNewSong", [this] { AskForNewSong(); });
    RegisterSlot<void()>("PlaylistMenuClicked", [this] { ShowPlaylistMenu(); });
    if (mPlaylists == nullptr)
        return;
    mPlaylists->AddView(this);
    setWantsKeyboardFocus(true);
}

// Undoes the AddView of the constructor, so the controller keeps no pointer to a dead view. The
// controller must therefore outlive this view.
PlaylistComponent::~PlaylistComponent()
{
    if (mPlaylists != nullptr)
        mPlaylists->RemoveView(this);
}

// The style node is looked up first because "show-instrument" may come from the element or from
// its predefined style; it is false when neither gives it. The flag is fixed at construction,
// before the rest of the node is read.
std::unique_ptr<DeclarativeUI::SmartComponent> PlaylistComponent::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    const bool showInstrument = GetStyledBoolAttribute(&creation.node, style, "show-instrument", false,
                                                       creation.shared.numericConstants);
    auto view = std::make_unique<PlaylistComponent>(creation.title, RequirePlaylists(creation.builder),
                                                    showInstrument);
    view->InitFromNode(creation.node, creation.shared);
    return view;
}

// The zoomable view and the labels are separate components found by name, so they can be looked up
// only once the whole interface exists. The zoomable view is required, while either label may be
// absent. The first rows are built last, when the labels can be filled too.
void PlaylistComponent::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    UserPresetsViewBase::InitAfterAllGUILoaded(shared);
    setVisible(true);
    mZoomable =
        shared.GetRequiredComponentAs<ZoomableComponent>(GetName() + " Zoomable", "playlistcomponent");
    mNameLabel = shared.FindComponent(GetName() + " Current Playlist Name");
    mInfoLabel = shared.FindComponent(GetName() + " Current Playlist Info");
    if (mPlaylists != nullptr)
        RebuildRows();
}

// Rows, labels and layout.

void PlaylistComponent::RebuildRows()
{
    // Old items go before new ones are added, since AddRows names them by the current item count.
    // Selected indices and the anchor refer to the old rows, so they are dropped as well.
    ClearItems();
    // The kind stays: a drag of presets from the rows goes on while the view shows another playlist.
    mSelection.rows.clear();
    mSelection.anchor = -1;
    if (mPlaylists == nullptr)
        return;
    UpdateLabels();
    AddRows();
    // Comes after AddRows, because it toggles the items that now exist.
    SetCurrentRow(mPlaylists->GetCurrentRow());
    RefreshItemStates();
    LayoutOwnedChildren();
}

// Does nothing for a label that was not found, so it also works before InitAfterAllGUILoaded has
// run.
void PlaylistComponent::UpdateLabels()
{
    const auto setText = [](DeclarativeUI::SmartComponent* label, const std::string& text) {
        if (label == nullptr)
            return;
        label->SetText(text);
        label->repaint();
    };
    setText(mNameLabel, mPlaylists->GetCurrentPlaylist());
    setText(mInfoLabel, mPlaylists->GetCurrentPlaylistTitle());
}

// Adds exactly one item per controller row, in the same order. RowAt, SetCurrentRow and the
// selection rely on that match, so a row must not be skipped here. In a view named "List" the
// third row becomes "List_Item_2".
void PlaylistComponent::AddRows()
{
    for (const PlaylistRow& row : mPlaylists->GetRows()) {
        const std::string name = GetName() + "_Item_" + std::to_string(GetItems().size());
        if (row.isSong)
            AddItem(std::make_unique<SongDetailComponent>(name, row.song));
        else
            AddItem(std::make_unique<PresetsDetailComponent>(name, row.preset, GetTextColourGrey(),
                                                             mShowInstrument));
    }
}

// Fonts are set before the items are stacked. Song rows get 1.3 times the view's font height, so a
// 10 point font gives 13 for songs and 10 for presets.
void PlaylistComponent::LayoutOwnedChildren()
{
    UserPresetsViewBase::LayoutOwnedChildren();
    const juce::Font font = Text().GetFont();
    for (const auto& item : GetItems()) {
        const bool song = dynamic_cast<const SongDetailComponent*>(item.get()) != nullptr;
        item->Text().SetFontBase(song ? font.withHeight(font.getHeight() * 1.3f) : font);
    }
    const juce::Component* minimum = GetMinimumHeightComponent();
    // A short playlist still takes the height of the minimum component: rows that stack to 240
    // under a minimum of 300 give 300. Without such a component the floor is 10 pixels.
    const int height = std::max(LayOutItemsVertically(), minimum != nullptr ? minimum->getHeight() : 10);
    if (height != getHeight())
        setSize(getWidth(), height);
}

// What the controller tells the view.

void PlaylistComponent::SetCurrentRow(int row)
{
    for (std::size_t i = 0; i < GetItems().size(); ++i)
        GetItems()[i]->SetToggleState(static_cast<int>(i) == row);
    repaint();
}

// Scrolls only when the row is not completely visible, and never while a drop is being handled, so
// the list does not jump under the user.
void PlaylistComponent::ShowRow(int row)
{
    if (mDropInProgress || mZoomable == nullptr || RowAt(row) == nullptr)
        return;
    const Button& item = *GetItems()[static_cast<std::size_t>(row)];
    const juce::Rectangle<int> area = mZoomable->GetViewport().getViewArea();
    if (item.getY() >= area.getY() && item.getBottom() <= area.getBottom())
        return;
    // Centres the row in the view: a row at y 500 with height 20 in a view 200 high gives 500 + 10
    // - 100 = 410.
    mZoomable->GetViewport().setViewPosition(0,
                                             item.getY() + item.getHeight() / 2 - mZoomable->getHeight() / 2);
}

// Selection asked for by the controller. Unlike a click it loads nothing and opens no menu.
void PlaylistComponent::SetSelectedRow(int row)
{
    mSelection.Select(RowKinds(), row);
    RefreshItemStates();
}

void PlaylistComponent::RefreshItemStates()
{
    // mSelection is the master and the base class's set is overwritten here, so it must be copied
    // before the base refreshes the items. A change made only to the base's set would be lost.
    Selection() = mSelection.rows;
    UserPresetsViewBase::RefreshItemStates();
}

// A song under a drag is lit in the same way as a selected row. The initial -1 of mHighlightedSong
// matches no item.
bool PlaylistComponent::IsItemHighlighted(int index) const
{
    return index == mHighlightedSong || mSelection.rows.contains(index);
}

// Rows and their kinds.

const PlaylistRow* PlaylistComponent::RowAt(int row) const
{
    if (mPlaylists == nullptr || row < 0 || static_cast<std::size_t>(row) >= mPlaylists->GetRows().size() ||
        static_cast<std::size_t>(row) >= GetItems().size())
        return nullptr;
    return &mPlaylists->GetRows()[static_cast<std::size_t>(row)];
}

PlaylistRowKind PlaylistComponent::KindOf(int row) const
{
    const PlaylistRow* found = RowAt(row);
    if (found == nullptr)
        return PlaylistRowKind::none;
    return found->isSong ? PlaylistRowKind::song : PlaylistRowKind::preset;
}

// Has one entry per item, so positions stay equal to row indices; an item without a controller row
// is reported as none instead of being skipped.
std::vector<PlaylistRowKind> PlaylistComponent::RowKinds() const
{
    std::vector<PlaylistRowKind> kinds;
    for (std::size_t i = 0; i < GetItems().size(); ++i)
        kinds.push_back(KindOf(static_cast<int>(i)));
    return kinds;
}

std::vector<ListRowBox> PlaylistComponent::RowBoxes() const
{
    return VisibleRowBoxes(GetItems());
}

std::vector<PlaylistRowPlace> PlaylistComponent::RowPlaces() const
{
    std::vector<PlaylistRowPlace> places;
    for (std::size_t i = 0; i < GetItems().size(); ++i) {
        const PlaylistRow* row = RowAt(static_cast<int>(i));
        // A song row gives its own index and a preset row that of the song it belongs to; -1 marks
        // an item without a row.
        const int song = row == nullptr ? -1 : row->isSong ? row->song.index : row->preset.songIndex;
        places.push_back({row != nullptr && row->isSong, song, GetItems()[i]->getY()});
    }
    return places;
}

// Finds the heading row of the song that contains the given row. With rows Song 1, Bass, Lead,
// Song 2, row 2 belongs to Song 1 and gives 0. Returns -1 when that song has no row here. The
// caller must have made sure there is a controller.
int PlaylistComponent::FirstSongRowOf(int row) const
{
    const int song = mPlaylists->GetSongAtOrBefore(row).index;
    const std::vector<PlaylistRowPlace> places = RowPlaces();
    for (std::size_t i = 0; i < places.size(); ++i)
        if (places[i].isSong && places[i].songIndex == song)
            return static_cast<int>(i);
    return -1;
}

// Clicks, keys and menus.

void PlaylistComponent::ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e)
{
    const int index = IndexOfItem(component);
    // While a drag hovers over the view, a click must not change the selection that is being
    // dragged.
    if (mDragHover || index < 0 || mPlaylists == nullptr)
        return;
    const PlaylistRow* row = RowAt(index);
    const PlaylistClick click{e.mods.isShiftDown(), e.mods.isCommandDown(), e.mods.isRightButtonDown()};
    const auto outcome =
        mSelection.Click(RowKinds(), index, click, row == nullptr || row->isSong || row->preset.available);
    // The selection is updated and shown before anything acts on it, so the row menu opened by a
    // right click already works on the new selection.
    RefreshItemStates();
    if (click.right)
        ShowItemMenu(*component);
    // Not JUCE's drag tests: they count a press held 300 ms, or moved 4 pixels, as a drag.
    else if (outcome == PlaylistSelection::Outcome::load && !IsDragMove(e))
        ActivateItem(index);
    else if (outcome == PlaylistSelection::Outcome::unavailable && mBrowser != nullptr)
        mBrowser->OnUnavailablePlaylistPreset();
}

void PlaylistComponent::ActivateItem(int index)
{
    if (mPlaylists != nullptr)
        mPlaylists->SelectRow(index, false);
}

void PlaylistComponent::ComponentDoubleClicked(DeclarativeUI::SmartComponent* component,
                                               const juce::MouseEvent&)
{
    const int index = IndexOfItem(component);
    // Posted, so the rename dialog opens after this mouse event has been handled. A component that
    // is not an item gives -1, which AskToRename rejects.
    Post([this, index] { AskToRename(index); });
}

void PlaylistComponent::MouseEntered(DeclarativeUI::SmartComponent* component, const juce::MouseEvent&)
{
    if (dynamic_cast<SongDetailComponent*>(component) != nullptr)
        mNewTooltipMessage(kSongTooltip);
}

void PlaylistComponent::MouseExited(DeclarativeUI::SmartComponent* component, const juce::MouseEvent&)
{
    if (dynamic_cast<SongDetailComponent*>(component) != nullptr)
        mNewTooltipMessage("");
}

// Returning false leaves the key unhandled, so JUCE can offer it to other components. That happens
// without a controller, for arrows when no row is current, and for the editing keys when nothing
// is selected.
bool PlaylistComponent::keyPressed(const juce::KeyPress& key)
{
    if (mPlaylists == nullptr)
        return false;
    if (key.isKeyCode(juce::KeyPress::downKey) || key.isKeyCode(juce::KeyPress::upKey)) {
        if (mPlaylists->GetCurrentRow() < 0)
            return false;
        key.isKeyCode(juce::KeyPress::downKey) ? mPlaylists->SelectNextPreset()
                                               : mPlaylists->SelectPreviousPreset();
        return true;
    }
    if (mSelection.rows.empty())
        return false;
    const juce::ModifierKeys mods = key.getModifiers();
    // Only the bare key deletes; with shift, command or alt held it is not taken as a delete.
    if (key.isKeyCode(juce::KeyPress::deleteKey) && !mods.isShiftDown() && !mods.isCommandDown() &&
        !mods.isAltDown()) {
        ConfirmDelete();
        return true;
    }
    if (!mods.isCommandDown())
        return false;
    // With the command key held the text character may not be the plain letter, so the key code is
    // compared as well. Both are lowered, which makes caps lock irrelevant.
    const juce::juce_wchar letter = juce::CharacterFunctions::toLowerCase(key.getTextCharacter());
    const int code = juce::CharacterFunctions::toLowerCase(static_cast<juce::juce_wchar>(key.getKeyCode()));
    const auto is = [&](char c) { return letter == c || code == c; };
    if (is('c'))
        CopySelection();
    else if (is('d'))
        Duplicate();
    else if (is('v'))
        PasteAt(*mSelection.rows.rbegin());
    else
        return false;
    return true;
}

void PlaylistComponent::ShowItemMenu(DeclarativeUI::SmartComponent& row)
{
    const int index = IndexOfItem(&row);
    if (index < 0 || mPlaylists == nullptr)
        return;
    const bool presets = mSelection.kind == PlaylistRowKind::preset;
    const bool selected = !mSelection.rows.empty();
    // The probe point is the last pixel line inside the row, since getBottom() is already the
    // first line below it: a row at y 40 with height 20 is probed at 59. Songs are placed by song
    // boundaries. An empty clipboard gives no position, which also disables the entry.
    const int pastePosition = mPlaylists->GetClipboard().empty()
                                  ? kNoDropPosition
                                  : PlaylistRowIndexAt(RowBoxes(), row.getX(), row.getBottom() - 1,
                                                       getHeight(), mSelection.kind == PlaylistRowKind::song);
    juce::PopupMenu menu;
    if (IsRenamable(index))
        menu.addItem(kRowRename, "Rename", mSelection.anchor >= 0 && RowAt(mSelection.anchor) != nullptr);
    if (presets)
        menu.addItem(kRowCopy, "Copy", selected);
    menu.addItem(kRowPaste, "Paste", !mPlaylists->GetClipboard().empty() && pastePosition >= kBeforeFirstRow);
    menu.addItem(kRowDelete, "Delete", selected);
    // With fixed preset slots there is no room to insert a copy, so the entry is left out rather
    // than greyed.
    if (presets && !mPlaylists->HasFixedPresetSlots())
        menu.addItem(kRowDuplicate, "Duplicate", selected);
    switch (PresentMenu(menu, juce::PopupMenu::Options().withTargetComponent(&row))) {
        case kRowCopy:
            CopySelection();
            break;
        case kRowRename:
            AskToRename(index);
            break;
        case kRowPaste:
            PasteAt(pastePosition);
            break;
        case kRowDelete:
            ConfirmDelete();
            break;
        case kRowDuplicate:
            Duplicate();
            break;
        default:
            // The menu was closed without a choice; the rows are redrawn from the unchanged
            // selection.
            RefreshItemStates();
            break;
    }
}

// Needs an open playlist, since every entry acts on it. Renaming, exporting and deleting are only
// signalled to whoever is connected; saving under another name is done here.
void PlaylistComponent::ShowPlaylistMenu()
{
    if (mPlaylists == nullptr || mPlaylists->GetCurrentPlaylist().empty())
        return;
    const std::string word = mPlaylists->GetPlaylistWord(false);
    juce::PopupMenu menu;
    menu.addItem(kPlaylistRename, "Rename " + word);
    menu.addItem(kPlaylistSaveAs, "Save " + word + " As");
    menu.addItem(kPlaylistExport, "Export " + word);
    menu.addItem(kPlaylistDelete, "Delete " + word);
    const ControllerPlaylistItems controllerItems(*mPlaylists, *this, mPlaylists->GetCurrentPlaylist(),
                                                  kFirstPlaylistItemOfController);
    controllerItems.AddTo(menu);
    const int chosen = PresentMenu(menu, juce::PopupMenu::Options().withTargetComponent(this));
    // The controller's entries get the first look at the chosen id; the switch handles only this
    // view's own four.
    if (controllerItems.Run(chosen))
        return;
    switch (chosen) {
        case kPlaylistRename:
            mRenamePlaylist();
            break;
        case kPlaylistSaveAs:
            AskToSaveAs();
            break;
        case kPlaylistExport:
            mExportPlaylist();
            break;
        case kPlaylistDelete:
            mDeletePlaylist();
            break;
        default:
            break;
    }
}

// Runs the call later on the message thread, and only if the view still exists by then. This is
// what lets the posted lambdas capture a plain this.
void PlaylistComponent::Post(std::function<void()> call)
{
    juce::MessageManager::callAsync([view = juce::Component::SafePointer<PlaylistComponent>(this), call] {
        if (view != nullptr)
            call();
    });
}

// Copy, paste, duplicate and delete.

void PlaylistComponent::CopySelection()
{
    mPlaylists->CopySelectionToClipboard(mSelection.ActedOn());
}

// Rows are inserted after afterIndex, and -1 means before the first row. The list is reloaded only
// if the paste succeeded.
void PlaylistComponent::PasteAt(int afterIndex)
{
    if (afterIndex < kBeforeFirstRow || mPlaylists == nullptr)
        return;
    Post([this, afterIndex] {
        if (mPlaylists->PasteClipboard(afterIndex, ""))
            mPlaylists->ReloadCurrentPlaylist();
    });
}

void PlaylistComponent::Duplicate()
{
    if (mSelection.rows.empty())
        return;
    // Taken by value, because the selection may change before the posted call runs.
    const std::set<int> rows = mSelection.rows;
    Post([this, rows] {
        // Works through the clipboard, so duplicating replaces whatever was copied before. The
        // copies land after the last selected row, not after each original.
        mPlaylists->CopySelectionToClipboard(rows);
        if (mPlaylists->PasteClipboard(*rows.rbegin(), mPlaylists->GetCurrentPlaylist()))
            mPlaylists->ReloadCurrentPlaylist();
    });
}

// Nothing is deleted until Ok is pressed, and without a message popup nothing can be deleted at
// all.
void PlaylistComponent::ConfirmDelete()
{
    MessagePopup* popup = GetMessagePopup();
    if (mSelection.rows.empty() || popup == nullptr)
        return;
    // The whole selection counts only if the anchor is part of it. Rows 2, 3 and 4 with anchor 3
    // ask about "3 Presets"; with the anchor outside the selection the question is about one.
    const int count = mSelection.AnchorIsSelected() ? static_cast<int>(mSelection.rows.size()) : 1;
    const std::string word = mSelection.kind == PlaylistRowKind::preset ? (count > 1 ? "Presets" : "Preset")
                                                                        : mPlaylists->GetSongWord(count > 1);
    popup->SetPopupType(IMessagePopup::Delete);
    popup->SetMessage("Are you sure you want to delete " + std::to_string(count) + " " + word + " ?\n");
    popup->SetButton(
        1, "Cancel", [] { return true; }, true, true);
    popup->SetButton(
        0, "Ok",
        [this, count] {
            DeleteSelectedRows(count);
            return true;
        },
        true, true);
    popup->Show();
}

// The count from the confirmation decides between the whole selection and the rows ActedOn gives,
// matching what the user was asked.
void PlaylistComponent::DeleteSelectedRows(int count)
{
    const std::set<int> rows = count > 1 ? mSelection.rows : mSelection.ActedOn();
    if (mSelection.kind == PlaylistRowKind::preset) {
        mPlaylists->DeletePresets(rows);
    } else {
        // Songs are deleted by name, so the selected rows are translated to names before the first
        // deletion can shift them.
        std::vector<std::string> names;
        for (const PlaylistSong& song : mPlaylists->GetSelectedSongs(rows))
            names.push_back(song.name);
        mPlaylists->DeleteSongs(mPlaylists->GetCurrentPlaylist(), names);
        if (mBrowser != nullptr)
            mBrowser->GetModel().DeleteAllOrphans(true);
    }
    mPlaylists->ReloadCurrentPlaylist();
}

// Acts on the row the controller has loaded, whatever is selected, and only if it is a preset. It
// is found again by uuid, as names may repeat. Since it becomes the selection before the question
// is shown, it stays selected after a cancel.
void PlaylistComponent::DeleteLoadedPreset()
{
    const PlaylistRow* loaded = mPlaylists != nullptr ? RowAt(mPlaylists->GetCurrentRow()) : nullptr;
    if (loaded == nullptr || loaded->isSong)
        return;
    const auto& rows = mPlaylists->GetRows();
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].isSong || rows[i].preset.uuid != loaded->preset.uuid)
            continue;
        // The loaded row is the anchor too: the confirmation deletes it, not the row clicked last.
        mSelection.Select(RowKinds(), static_cast<int>(i));
        RefreshItemStates();
        ConfirmDelete();
        return;
    }
}

// Names.

bool PlaylistComponent::IsRenamable(int index) const
{
    const PlaylistRow* row = RowAt(index);
    return row != nullptr && (row->isSong || !row->preset.nameLocked);
}

// The dialog answers later, when the row pointer may no longer be valid, so the playlist, the old
// name and the preset entry are copied into the callbacks. A refused name returns false and leaves
// the reason in error.
void PlaylistComponent::AskToRename(int index)
{
    const PlaylistRow* row = RowAt(index);
    if (row == nullptr || !IsRenamable(index))
        return;
    const std::string playlist = mPlaylists->GetCurrentPlaylist();
    if (row->isSong) {
        const std::string old = row->song.name;
        PlaylistPopups::AskForName(*this, "Rename " + mPlaylists->GetSongWord(false), old,
                                   PlaylistPopups::kRenameGlyph,
                                   [this, playlist, old](const std::string& name, std::string& error) {
                                       return mPlaylists->RenameSong(playlist, old, name, error);
                                   });
        return;
    }
    const PlaylistPresetEntry preset = row->preset;
    PlaylistPopups::AskForName(
        *this, "Rename Preset", preset.name, PlaylistPopups::kRenameGlyph,
        [this, playlist, preset](const std::string& name, std::string& error) {
            if (!mPlaylists->RenamePreset(playlist, preset.name, preset.uuid, name, error))
                return false;
            // Looked up again after the rename, by uuid, because the name has just changed. The
            // signal is sent only if the renamed preset is the loaded one.
            const PlaylistRow* current = RowAt(mPlaylists->GetCurrentRow());
            if (current != nullptr && !current->isSong && current->preset.uuid == preset.uuid)
                mRenamePresetDone(name);
            return true;
        });
}

void PlaylistComponent::AskForNewSong()
{
    if (mPlaylists == nullptr || mPlaylists->GetCurrentPlaylist().empty())
        return;
    // The playlist's name is captured, so the song goes to the playlist that was open when the
    // dialog appeared, even if another one is opened meanwhile.
    const std::string playlist = mPlaylists->GetCurrentPlaylist();
    PlaylistPopups::AskForName(*this, "New " + mPlaylists->GetSongWord(false),
                               mPlaylists->MakeUniqueSongName(), PlaylistPopups::kNewGlyph,
                               [this, playlist](const std::string& name, std::string& error) {
                                   return mPlaylists->AddSong(playlist, name, error);
                               });
}

// Called from the playlist menu, which has already checked the controller and the open playlist.
// The current name is proposed as a starting point, and the controller decides whether the entered
// one is accepted.
void PlaylistComponent::AskToSaveAs()
{
    const std::string playlist = mPlaylists->GetCurrentPlaylist();
    PlaylistPopups::AskForName(*this, "Save " + mPlaylists->GetPlaylistWord(false) + " As", playlist,
                               PlaylistPopups::kNewGlyph,
                               [this, playlist](const std::string& name, std::string& error) {
                                   return mPlaylists->DuplicatePlaylist(playlist, name, error);
                               });
}

}  // namespace Velmara::JuceVelmaraLib
