#pragma once

#include "jucevelmaralib/src/Preset/DraggedPreset.h"
#include "jucevelmaralib/src/dialogs/PopupsHelper.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class IPlaylistController;
class IPresetManager;
class PresetBrowserController;
struct PlaylistAccess;

// The button that makes playlists (element "newplaylistbutton": the button's toggle attributes and,
// with "is-icon" true, its icon attributes). A click asks for the name of an empty playlist, presets
// dropped on it make a playlist of them, and the slot "NewPlaylistFromToolbar" makes one of the
// browser's selected results when two or more are selected, else of the current preset. The name proposed is
// the playlist word and the first free number; a name the controller refuses keeps the dialog open with its
// reason shown. Slot "DragEnded" clears the drag look. Without a playlist controller it does nothing.
class NewPlaylistButton : public Button,
                          public DeclarativeUI::ISmartComponentListener,
                          public PopupsHelper,
                          public juce::DragAndDropTarget {
public:
    NewPlaylistButton(const std::string& title, const PlaylistAccess& access);
    ~NewPlaylistButton() override;

    // Without a preset browser controller throws std::runtime_error: the build fails.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Asks for the new playlist's name; the presets go into its first song, an empty playlist gets
    // the song word + " 1".
    virtual void CreateNewPlaylist(const std::vector<DraggedPreset>& presets);
    // The name proposed: the playlist word and the first number no playlist of the product has.
    std::string ProposeName() const;
    bool IsDragOver() const { return mDragOver; }

    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;

    bool isInterestedInDragSource(const SourceDetails& details) override;
    void itemDragEnter(const SourceDetails& details) override;
    void itemDragMove(const SourceDetails& details) override;
    void itemDragExit(const SourceDetails& details) override;
    void itemDropped(const SourceDetails& details) override;
    bool shouldDrawDragImageWhenOver() override { return true; }

private:
    bool MakePlaylist(const std::string& name, const std::vector<DraggedPreset>& presets, std::string& error);
    void NewPlaylistFromToolbar();
    // The presets of the result list's selected rows, those whose file reads; nothing unless two
    // rows or more are selected.
    std::optional<std::vector<DraggedPreset>> SelectedResults() const;
    void ShowDragOver(bool over);

    IPresetManager& mManager;
    PresetBrowserController* mBrowser;
    IPlaylistController* mPlaylists;
    bool mDragOver = false;
    juce::Colour mRestTextColour;
};

}  // namespace Velmara::JuceVelmaraLib
