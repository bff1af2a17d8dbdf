/*
 * Gathers presets from a click, a toolbar slot or a drop, and leads each of them to
 * CreateNewPlaylist, which asks for a name. The dialog then calls MakePlaylist, which creates the
 * playlist and reports whether the name was accepted. The drag handlers share mDragOver through
 * ShowDragOver, and itemDropped accepts a drop only while that flag is set.
 */
#include "jucevelmaralib/src/PresetWidgets/NewPlaylistButton.h"

#include "jucevelmaralib/src/Preset/IPresetDragSource.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserHost.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistDropRules.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistPopups.h"
#include "jucevelmaralib/src/PresetWidgets/PresetBrowserAccess.h"
#include "jucevelmaralib/src/PresetWidgets/PresetDragSources.h"
#include "jucevelmaralib/src/UserPresets/IPlaylistController.h"

#include <filesystem>
#include <stdexcept>
#include <utility>

namespace Velmara::JuceVelmaraLib {

NewPlaylistButton::NewPlaylistButton(const std::string& title, const PlaylistAccess& access)
    : Button(title, false),
      ISmartComponentListener(title + "_Listener"),
      mManager(access.manager),
      mBrowser(access.browser),
      mPlaylists(access.playlists)
{
    // The button listens to itself, so its own clicks arrive in ComponentClicked; the destructor
    // takes the listener off again.
    AddListener(this);
    // Gives the end of a drag a way to clear the highlight even when no itemDragExit reaches the
    // button.
    RegisterSlot<void()>("DragEnded", [this] { ShowDragOver(false); });
    RegisterSlot<void()>("NewPlaylistFromToolbar", [this] { NewPlaylistFromToolbar(); });
}

NewPlaylistButton::~NewPlaylistButton()
{
    RemoveListener(this);
}

std::unique_ptr<DeclarativeUI::SmartComponent> NewPlaylistButton::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    const ButtonToggleAttributes attributes = GetToggleAttribute(creation.node, creation.shared);
    auto button = std::make_unique<NewPlaylistButton>(creation.title, RequirePlaylists(creation.builder));
    button->SetToggleAttributes(attributes);
    button->ReadIconAttributes(creation.node, creation.shared, false);
    return button;
}

void NewPlaylistButton::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    Button::InitAfterAllGUILoaded(shared);
    PopupsHelper::Init(shared);
    setVisible(true);
}

std::string NewPlaylistButton::ProposeName() const
{
    // Names are checked within the controller's product. If numbers 1 and 2 are taken there, the
    // name with 3 is proposed.
    return FirstFreeNumberedName(mPlaylists->GetPlaylistWord(false), [this](const std::string& name) {
        return mBrowser->GetModel().PlaylistExists(name, mPlaylists->GetProduct());
    });
}

void NewPlaylistButton::CreateNewPlaylist(const std::vector<DraggedPreset>& presets)
{
    if (mPlaylists == nullptr)
        return;
    // The presets are captured by value, so the dialog's answer does not depend on the caller's
    // vector still being there.
    PlaylistPopups::AskForName(
        *this, "New " + mPlaylists->GetPlaylistWord(false), ProposeName(), PlaylistPopups::kNewGlyph,
        [this, presets](const std::string& name, std::string& error) {
            return MakePlaylist(name, presets, error);
        },
        true);
}

bool NewPlaylistButton::MakePlaylist(const std::string& name, const std::vector<DraggedPreset>& presets,
                                     std::string& error)
{
    if (!mPlaylists->CreatePlaylist(name, error, true, presets))
        return false;
    // The playlist exists by now, so a failed first song gets a message of its own and the result
    // stays true. Returning false would count as a refused name, though that name is already in
    // use.
    std::string songError;
    if (presets.empty() && !mPlaylists->AddSong(name, mPlaylists->GetSongWord(false) + " 1", songError))
        ShowInfoMessage("Error", songError);
    return true;
}

void NewPlaylistButton::NewPlaylistFromToolbar()
{
    // The result is not used; the call is there to throw when there is no controller.
    mManager.GetPresetBrowserControllerOrThrow();
    // An empty list still counts as a selection: if two rows are selected and neither file reads,
    // an empty playlist is made, not one of the current preset.
    if (std::optional<std::vector<DraggedPreset>> selected = SelectedResults())
        return CreateNewPlaylist(*selected);
    const std::string& path = mManager.GetCurrentPresetPath();
    if (path.empty())
        CreateNewPlaylist({});
    else
        CreateNewPlaylist({DraggedPreset(mManager.GetCurrentPreset(), path)});
}

std::optional<std::vector<DraggedPreset>> NewPlaylistButton::SelectedResults() const
{
    const IPresetListView* list = mBrowser != nullptr ? mBrowser->GetListView() : nullptr;
    const std::vector<int> rows = list != nullptr ? list->GetSelectedRows() : std::vector<int>{};
    if (rows.size() < 2)
        return std::nullopt;
    std::vector<DraggedPreset> presets;
    // Files that do not read are skipped, so the result can be shorter than the selection. The
    // data is declared inside the loop because it is moved into the list.
    for (const std::string& path : mBrowser->GetModel().GetEntryPaths(rows)) {
        PresetData data;
        if (PresetData::ReadPresetFile(std::filesystem::u8path(path), data, 0))
            presets.emplace_back(std::move(data), path);
    }
    return presets;
}

void NewPlaylistButton::ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent&)
{
    if (component == this)
        CreateNewPlaylist({});
}

bool NewPlaylistButton::isInterestedInDragSource(const SourceDetails& details)
{
    return PresetDragSourceOf(details) != nullptr;
}

void NewPlaylistButton::itemDragEnter(const SourceDetails&)
{
    ShowDragOver(true);
}

void NewPlaylistButton::itemDragMove(const SourceDetails&)
{
    ShowDragOver(true);
}

void NewPlaylistButton::itemDragExit(const SourceDetails&)
{
    ShowDragOver(false);
}

void NewPlaylistButton::itemDropped(const SourceDetails& details)
{
    if (mPlaylists == nullptr || mPlaylists->HasFixedPresetSlots())
        return;
    IPresetDragSource* source = PresetDragSourceOf(details);
    // Read before ShowDragOver(false) clears it. The source's presets are taken only once the drop
    // is accepted.
    const bool over = mDragOver;
    ShowDragOver(false);
    if (over && source != nullptr)
        CreateNewPlaylist(source->TakeDraggedPresets());
}

void NewPlaylistButton::ShowDragOver(bool over)
{
    // The resting colour is saved only when the drag look begins. itemDragMove calls this again
    // and again, and saving each time would store the highlight as the resting colour.
    if (over && !mDragOver)
        mRestTextColour = Text().GetTextColour();
    if (over != mDragOver) {
        const juce::Colour on = GetColours().textActive;
        // If no active text colour is set, the text keeps its resting colour during the drag.
        Text().SetTextColour(over && ButtonColours::IsSet(on) ? on : mRestTextColour);
    }
    mDragOver = over;
    repaint();
}

}  // namespace Velmara::JuceVelmaraLib
