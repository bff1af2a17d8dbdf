/*
 * Shows the list of playlists as rows and turns clicks, menu choices and drags on them into calls
 * on the playlist controller. The rows are copies of the controller's entries, matched to them by
 * index, so RebuildItems has to run with recreate set when the list changes. Rename, duplicate and
 * delete go through popups whose callbacks do the work later, on a name they hold themselves. Two
 * kinds of drag arrive here: the menu's own rows, which are reordered, and presets, which open the
 * playlist they rest on or are added to it when dropped. Hover state, timer and drag source belong
 * to one drag and are reset together by ClearDragState.
 */
#include "jucevelmaralib/src/PresetWidgets/PlaylistsMenu.h"

#include "jucevelmaralib/src/Preset/IPresetDragSource.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistDetailComponent.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistDragImage.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistMenuItems.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistPopups.h"
#include "jucevelmaralib/src/PresetWidgets/PresetBrowserAccess.h"
#include "jucevelmaralib/src/PresetWidgets/PresetDragSources.h"
#include "jucevelmaralib/src/PresetWidgets/PresetUsage.h"
#include "jucevelmaralib/src/UserPresets/IPlaylistController.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"
#include "jucevelmaralib/src/widgets/smallwidgets/FileChooserPresenter.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

// The two descriptions by which DropPresets tells what is dropped; the comparison is exact, so
// drags must be started with these very strings.
constexpr const char* kPresetRowsDescription = "ROW_PRESET_DRAG";
constexpr const char* kPlaylistRowsDescription = "DRAG_PRESETS_FROM_PLAYLISTS";
// Ids start at 1 because JUCE reports 0 for a menu closed without a choice. The last name must
// stay last: it is 5 here, and the controller's entries count up from it.
enum PlaylistsMenuItem { kMenuRename = 1, kMenuDuplicate, kMenuDelete, kMenuExport, kFirstControllerItem };

// Empty when the folder does not exist, in which case Export suggests no start folder.
std::string UserDocumentsFolder()
{
    const juce::File folder = juce::File::getSpecialLocation(juce::File::userDocumentsDirectory);
    return folder.isDirectory() ? folder.getFullPathName().toStdString() : std::string();
}

}  // namespace

// The signals and slots are registered before the test for a controller, so their names exist even
// when there is none.
PlaylistsMenu::PlaylistsMenu(const std::string& title, const PlaylistAccess& access)
    : UserPresetsViewBase(title),
      mManager(access.manager),
      mPlaylists(access.playlists),
      mSpringTimer(DeclarativeUI::MakeWidgetTimer([this] { SpringOpenDue(); }))
{
    RegisterSignal("OpenPlaylistsView", &mOpenPlaylistsView);
    RegisterSignal("OpenAllSoundsView", &mOpenAllSoundsView);
    RegisterSlot<void()>("ExitPlaylists", [this] { ExitPlaylists(); });
    RegisterSlot<void()>("RenameCurrentPlaylist", [this] { AskToRename(CurrentPlaylist()); });
    RegisterSlot<void()>("DeleteCurrentPlaylist", [this] { ConfirmDelete(CurrentPlaylist()); });
    RegisterSlot<void()>("ExportCurrentPlaylist", [this] { Export(CurrentPlaylist()); });
    RegisterSlot<void()>("DragEnded", [this] { ClearDragState(); });
    if (mPlaylists == nullptr)
        return;
    mPlaylists->SetPlaylistsMenu(this);
    if (!mPlaylists->GetCurrentPlaylist().empty()) {
        mOpenPlaylistsView();
        // Makes InitAfterAllGUILoaded emit the signal again, when the receivers in the rest of the
        // GUI have been loaded too.
        mPlaylistsViewOpen = true;
    }
    mPlaylists->Refresh();
}

PlaylistsMenu::~PlaylistsMenu()
{
    // Another menu may have registered itself in the meantime; its registration must survive this
    // destructor.
    if (mPlaylists != nullptr && mPlaylists->GetPlaylistsMenu() == this)
        mPlaylists->SetPlaylistsMenu(nullptr);
}

std::unique_ptr<DeclarativeUI::SmartComponent> PlaylistsMenu::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    auto menu = std::make_unique<PlaylistsMenu>(creation.title, RequirePlaylists(creation.builder));
    menu->InitFromNode(creation.node, creation.shared);
    // Only stored here; RebuildItems puts the icon on the rows it creates.
    menu->mItemIcon = Button::GetIconAttribute(creation.node, creation.shared);
    return menu;
}

// An empty name stands for no playlist; the rename, delete and export slots pass it on, and their
// methods return on it.
std::string PlaylistsMenu::CurrentPlaylist() const
{
    return mPlaylists != nullptr ? mPlaylists->GetCurrentPlaylist() : std::string();
}

void PlaylistsMenu::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    UserPresetsViewBase::InitAfterAllGUILoaded(shared);
    setVisible(true);
    if (mPlaylists == nullptr)
        return;
    RebuildItems(true);
    if (mPlaylistsViewOpen)
        mOpenPlaylistsView();
}

// Without recreate the existing rows stay, and only their layout and states are renewed.
void PlaylistsMenu::RebuildItems(bool recreate)
{
    if (recreate && mPlaylists != nullptr) {
        ClearItems();
        // The old index would highlight whichever new row happened to land on it.
        mSelectedIndex = -1;
        for (const PlaylistListEntry& entry : mPlaylists->GetPlaylists()) {
            // The number of rows so far makes the names distinct: _Item_0, _Item_1 and so on.
            const std::string name = GetName() + "_Item_" + std::to_string(GetItems().size());
            auto row = std::make_unique<PlaylistDetailComponent>(name, entry);
            if (!mItemIcon.text.empty())
                row->SetIconAttributes(mItemIcon);
            AddItem(std::move(row));
        }
    }
    LayoutOwnedChildren();
}

void PlaylistsMenu::LayoutOwnedChildren()
{
    UserPresetsViewBase::LayoutOwnedChildren();
    // The rows take the menu's font before they are laid out.
    for (const auto& item : GetItems())
        item->Text().SetFontBase(Text().GetFont());
    // Keeps the menu at least one item high, even with an empty list.
    const int height = std::max(LayOutItemsVertically(), GetScaledItemHeight());
    if (height > 0 && height != getHeight())
        setSize(getWidth(), height);
    RefreshItemStates();
}

void PlaylistsMenu::SetSelectedIndex(int index)
{
    if (index == mSelectedIndex)
        return;
    mSelectedIndex = index;
    RefreshItemStates();
}

void PlaylistsMenu::OpenPlaylistsView()
{
    mOpenPlaylistsView();
}

// The first rule that applies decides alone: an index set by SetSelectedIndex, then the row under
// a preset drag, then the current playlist while its view is open. During a drag over row 3, the
// current playlist on row 1 is therefore not highlighted.
bool PlaylistsMenu::IsItemHighlighted(int index) const
{
    if (mSelectedIndex >= 0)
        return index == mSelectedIndex;
    if (mSpring.IsHovering())
        return index == mSpring.row;
    // The test for an empty current name keeps a nameless entry from matching when no playlist is
    // open.
    return mPlaylists != nullptr && mPlaylistsViewOpen && !CurrentPlaylist().empty() &&
           mPlaylists->GetPlaylist(index).name == CurrentPlaylist();
}

void PlaylistsMenu::ActivateItem(int index)
{
    if (mPlaylists == nullptr)
        return;
    const std::string name = mPlaylists->GetPlaylist(index).name;
    if (name.empty())
        return;
    // Set before the playlist is opened, so a highlight worked out during that call already counts
    // the view as open.
    mPlaylistsViewOpen = true;
    mPlaylists->OpenPlaylist(name);
    LayoutOwnedChildren();
}

void PlaylistsMenu::ExitPlaylists()
{
    if (mPlaylists == nullptr)
        return;
    mPlaylistsViewOpen = false;
    // Runs on a later turn of the message loop, when this menu may be gone: the safe pointer is
    // then null. The rebuild goes to whichever menu the controller holds by that time.
    juce::MessageManager::callAsync([menu = juce::Component::SafePointer<PlaylistsMenu>(this)] {
        if (menu != nullptr && menu->mPlaylists != nullptr && menu->mPlaylists->GetPlaylistsMenu() != nullptr)
            menu->mPlaylists->GetPlaylistsMenu()->RebuildItems(false);
    });
}

void PlaylistsMenu::ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e)
{
    const int index = IndexOfItem(component);
    if (index < 0 || mPlaylists == nullptr)
        return;
    // Drops the explicit selection, so the highlight follows the current playlist again.
    mSelectedIndex = -1;
    if (e.mods.isRightButtonDown()) {
        ShowItemMenu(*component);
        component->mouseExit(e);
    } else if (!IsDragMove(e)) {
        // Not JUCE's drag tests: they count a press held 300 ms, or moved 4 pixels, as a drag.
        ActivateItem(index);
    }
    RefreshItemStates();
    mPlaylists->OnPlaylistsMenuClicked();
}

void PlaylistsMenu::ShowItemMenu(DeclarativeUI::SmartComponent& item)
{
    auto* row = dynamic_cast<PlaylistDetailComponent*>(&item);
    if (row == nullptr || mPlaylists == nullptr)
        return;
    juce::PopupMenu menu;
    menu.addItem(kMenuRename, "Rename");
    menu.addItem(kMenuDuplicate, "Duplicate");
    menu.addItem(kMenuDelete, "Delete");
    if (IsExportEnabled())
        menu.addItem(kMenuExport, "Export");
    // A copy, because a chosen entry may change the playlists and so have this row destroyed.
    const std::string name = row->GetPlaylist().name;
    const ControllerPlaylistItems controllerItems(*mPlaylists, *this, name, kFirstControllerItem);
    controllerItems.AddTo(menu);
    const int chosen = PresentMenu(menu, juce::PopupMenu::Options().withTargetComponent(&item));
    // Ids 1 to 4 lie below the controller's range, so Run refuses them and the switch handles
    // them; 0, from a dismissed menu, ends in the default case.
    if (controllerItems.Run(chosen))
        return;
    switch (chosen) {
        case kMenuRename:
            AskToRename(name);
            break;
        case kMenuDuplicate:
            AskToDuplicate(name);
            break;
        case kMenuDelete:
            ConfirmDelete(name);
            break;
        case kMenuExport:
            Export(name);
            break;
        default:
            RefreshItemStates();
            break;
    }
}

void PlaylistsMenu::AskToRename(const std::string& name)
{
    if (mPlaylists == nullptr || name.empty())
        return;
    // The name is captured by value, since the callback may run after the caller's string is gone.
    // A refused name shows the error and lets the popup close, as keepOpenOnFailure is left false.
    PlaylistPopups::AskForName(*this, "Rename " + mPlaylists->GetPlaylistWord(false), name,
                               PlaylistPopups::kRenameGlyph,
                               [this, name](const std::string& newName, std::string& error) {
                                   return RenameNamedPlaylist(name, newName, error);
                               });
}

// Makes no test for a controller; AskToRename has done so before opening the popup.
bool PlaylistsMenu::RenameNamedPlaylist(const std::string& oldName, const std::string& newName,
                                        std::string& error)
{
    return mPlaylists->RenamePlaylist(oldName, newName, error);
}

// Needs a controller to be present, which ShowItemMenu has checked before calling.
void PlaylistsMenu::AskToDuplicate(const std::string& name)
{
    PlaylistPopups::AskForName(*this, "Duplicate " + mPlaylists->GetPlaylistWord(false), name,
                               PlaylistPopups::kRenameGlyph,
                               [this, name](const std::string& newName, std::string& error) {
                                   return mPlaylists->DuplicatePlaylist(name, newName, error);
                               });
}

void PlaylistsMenu::ConfirmDelete(const std::string& name)
{
    MessagePopup* popup = GetMessagePopup();
    // Without a popup to confirm in, nothing is deleted.
    if (mPlaylists == nullptr || name.empty() || popup == nullptr)
        return;
    popup->SetPopupType(IMessagePopup::Delete);
    popup->SetMessage("Are you sure you want to delete " + name + " ?");
    popup->SetButton(
        1, "Cancel", [] { return true; }, true, true);
    popup->SetButton(
        0, "Ok",
        [this, name] {
            DeleteNamedPlaylist(name);
            return true;
        },
        true, true);
    popup->Show();
}

void PlaylistsMenu::DeleteNamedPlaylist(const std::string& name)
{
    // Read before the deletion, which may change what the controller calls current. Only when the
    // open playlist goes does the view switch to all sounds.
    const std::string current = CurrentPlaylist();
    mPlaylists->DeletePlaylist(name);
    if (name == current)
        mOpenAllSoundsView();
}

// Shows a waiting message, asks for the target file and leaves the rest to FinishExport. The popup
// is optional here: without it the export still runs, but silently.
void PlaylistsMenu::Export(const std::string& name)
{
    MessagePopup* popup = GetMessagePopup();
    if (mPlaylists == nullptr || name.empty())
        return;
    const std::string title = "Export " + mPlaylists->GetPlaylistWord(false);
    if (popup != nullptr) {
        popup->SetPopupType(IMessagePopup::Info);
        popup->SetTitle(title);
        popup->SetMessage("Exporting, please wait . . .");
        popup->SetButton(
            0, "Please wait", [] { return true; }, false, true);
        popup->Show();
    }
    const std::string folder = UserDocumentsFolder();
    FileChooserRequest request;
    request.mode = FileChooserRequest::Mode::save;
    request.title = title + " " + name;
    // The playlist's name is joined to the folder as the suggested file; the extension is given
    // only by the wildcard.
    request.startFolder = folder.empty() ? std::string() : (std::filesystem::path(folder) / name).string();
    request.wildcard = "*" + mPlaylists->GetPlaylistFileExtension();
    // A local object, so that the reference chosen below stays valid during Choose when no other
    // presenter is set.
    JuceFileChooserPresenter native;
    const auto chosen = (mChooser != nullptr ? *mChooser : native).Choose(request);
    // A chooser that returns nothing becomes an empty list, which FinishExport treats as a
    // cancelled export.
    FinishExport(name, chosen.value_or(std::vector<std::string>()));
}

void PlaylistsMenu::FinishExport(const std::string& name, const std::vector<std::string>& chosen)
{
    MessagePopup* popup = GetMessagePopup();
    // The empty test comes first because front() needs an element. Cancelling and success both
    // just hide the waiting message; only a failed export turns it into an error.
    const bool exported = !chosen.empty() &&
                          mPlaylists->ExportPlaylist(name, std::filesystem::path(chosen.front()));
    if (popup == nullptr)
        return;
    if (chosen.empty() || exported) {
        popup->Hide();
        return;
    }
    popup->SetPopupType(IMessagePopup::Error);
    popup->SetMessage("An error occurred while exporting the bank.");
    popup->Show();
}

void PlaylistsMenu::MouseDragged(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e)
{
    const int index = IndexOfItem(component);
    auto* container = juce::DragAndDropContainer::findParentDragContainerFor(this);
    // Drag events keep coming while the mouse moves, so one that finds a drag already active must
    // not start another.
    if (!IsDragMove(e) || index < 0 || container == nullptr || container->isDragAndDropActive())
        return;
    Selection() = {index};
    // itemDropped reads the focus index back as the row to move.
    SetFocusIndex(index);
    RefreshItemStates();
    // Places the image above the cursor. Grabbed at x 30, y 8 in a row 24 high, the offset is
    // (-30, -32), so an image of the row's height ends 8 pixels above the mouse and leaves the
    // rows beneath it visible.
    const juce::Point<int> offset(-e.x, -(component->getHeight() + e.y));
    // Passing this as the source is how the drop methods recognise a reordering.
    container->startDragging(kMoveDescription, this, juce::ScaledImage(MakeDragImage({component})), false,
                             &offset);
}

std::vector<ListRowBox> PlaylistsMenu::RowBoxes() const
{
    return VisibleRowBoxes(GetItems());
}

// Points between or below the rows, and items that are not playlist rows, give -1.
int PlaylistsMenu::RowAt(juce::Point<int> point) const
{
    for (std::size_t i = 0; i < GetItems().size(); ++i)
        if (dynamic_cast<const PlaylistDetailComponent*>(GetItems()[i].get()) != nullptr &&
            GetItems()[i]->getBounds().contains(point))
            return static_cast<int>(i);
    return -1;
}

// A negative position means before the first row; any other is the row after which the drop goes.
int PlaylistsMenu::DropPositionOf(const SourceDetails& details) const
{
    return DropPositionAt(RowBoxes(), details.localPosition.x, details.localPosition.y, getHeight(), true);
}

bool PlaylistsMenu::isInterestedInDragSource(const SourceDetails& details)
{
    // Presets are accepted only from a source that drags at least one; the menu's own rows need no
    // such source.
    const IPresetDragSource* source = PresetDragSourceOf(details);
    return details.sourceComponent.get() == this || (source != nullptr && source->CountDraggedPresets() > 0);
}

void PlaylistsMenu::itemDragEnter(const SourceDetails&)
{
    mSpring.Clear();
    RefreshItemStates();
}

void PlaylistsMenu::itemDragMove(const SourceDetails& details)
{
    if (details.sourceComponent.get() != this) {
        HoverPresets(details);
        return;
    }
    const int position = DropPositionOf(details);
    // Position 1 draws the line under the second row, a negative one at the top edge.
    ShowDraggingLine(position < 0 ? 0 : GetItems()[static_cast<std::size_t>(position)]->getBottom());
}

// Follows presets dragged over the list, so that resting on a row opens its playlist.
void PlaylistsMenu::HoverPresets(const SourceDetails& details)
{
    const int row = RowAt(details.localPosition);
    if (row < 0) {
        mSpringTimer->Stop();
        mSpring.Clear();
        RefreshItemStates();
        return;
    }
    // When Hover reports nothing new the running timer is left alone; restarting it on each mouse
    // move would keep putting off the opening.
    if (!mSpring.Hover(row, DeclarativeUI::WidgetNowMs()))
        return;
    RefreshItemStates();
    // Kept because the timer's callback receives no drag details.
    mDragSource = PresetDragSourceOf(details);
    mSpringTimer->Start(static_cast<int>(SpringOpen::kSpringOpenMs));
}

void PlaylistsMenu::SpringOpenDue()
{
    // Stopped first, so the timer acts once for each start. The row is opened only if the hover is
    // due and the drag has not been cleared.
    mSpringTimer->Stop();
    if (const auto row = mSpring.Due(DeclarativeUI::WidgetNowMs()); row && mDragSource != nullptr)
        ActivateItem(*row);
}

void PlaylistsMenu::itemDragExit(const SourceDetails&)
{
    ClearDragState();
}

// Serves a drag that leaves, one that drops and the DragEnded slot alike, so it must be harmless
// to run twice.
void PlaylistsMenu::ClearDragState()
{
    mSpringTimer->Stop();
    HideDraggingLine();
    mSpring.Clear();
    mDragSource = nullptr;
    RefreshItemStates();
}

void PlaylistsMenu::itemDropped(const SourceDetails& details)
{
    // Keeps a pending opening from firing while the drop is handled.
    mSpringTimer->Stop();
    if (mPlaylists != nullptr && details.sourceComponent.get() == this) {
        HideDraggingLine();
        mPlaylists->MovePlaylist(GetFocusIndex(), DropPositionOf(details));
    } else if (mPlaylists != nullptr && mSpring.IsHovering() && mDragSource != nullptr) {
        DropPresets(details);
    }
    // Must follow DropPresets, which still needs the hovered row and the drag source.
    ClearDragState();
}

void PlaylistsMenu::DropPresets(const SourceDetails& details)
{
    // The entry is copied, so its name stays usable while the calls below change the playlists.
    const PlaylistListEntry target = mPlaylists->GetPlaylist(mSpring.row);
    const juce::String description = details.description.toString();
    // With fixed preset slots, dropped playlist rows match neither branch and are ignored.
    if (description == kPlaylistRowsDescription && !mPlaylists->HasFixedPresetSlots())
        AppendPlaylistRows(target.name);
    else if (description == kPresetRowsDescription)
        AddDroppedPresets(target.name);
}

void PlaylistsMenu::AddDroppedPresets(const std::string& playlist)
{
    // Taken from the source once and kept, as both the usage reports and the addition need the
    // list.
    const std::vector<DraggedPreset> presets = mDragSource->TakeDraggedPresets();
    for (const DraggedPreset& preset : presets)
        mManager.ReportUsageEvent("Preset", "DropInPlaylist",
                                  PresetUsage(preset.data.id, preset.GetPath().generic_string()), true);
    mPlaylists->AddPresets(presets, playlist, kNoDropPosition);
}

// Appends the contents of the controller's clipboard, not anything carried by the drag itself, so
// the dragged rows must already be there.
void PlaylistsMenu::AppendPlaylistRows(const std::string& playlist)
{
    std::vector<PlaylistSong> songs;
    mPlaylists->GetSongs({playlist, -1}, songs);
    std::string error;
    // A playlist without songs first gets one with a unique name, to give the pasted rows a place.
    if (songs.empty() && !mPlaylists->AddSong(playlist, mPlaylists->MakeUniqueSongName(), error))
        ShowInfoMessage("Error", error);
    // Reloads only after a successful paste into the playlist being shown; a change to another one
    // is not visible.
    if (mPlaylists->PasteClipboard(kNoDropPosition, playlist) && playlist == CurrentPlaylist())
        mPlaylists->ReloadPlaylist(playlist);
}

}  // namespace Velmara::JuceVelmaraLib
