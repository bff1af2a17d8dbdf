#pragma once

#include "jucevelmaralib/src/PresetWidgets/PlaylistLiveItem.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistLiveItemAttributes.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistLiveNavigation.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UserPresets/IPlaylistController.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ComponentCreation;
}

class IPresetManager;
class PlaylistLiveComponent;
class ZoomableComponent;

// The stage view of the open playlist (element "liveplaylistpanel"): a column of song buttons, one
// per song of the playlist controller's open playlist, the shown song's on; the preset column
// "Live Playlist Component" shows that song's presets, the loaded one on. Attributes: those of
// PlaylistLiveItemAttributes. It needs the zoomable view "Playlist Live Viewport" around it, the
// preset column and the button "Stage Choose Playlist Menu Button", whose click offers the
// playlists. Up and Down load the previous and next preset, a click on a preset loads it, a click
// on a song loads the song's first preset (unless the loaded one is of that song) and shows the
// song; a click in either column gives the panel the keyboard focus. Each step brings the current
// row into view. Signals "song-name-changed",
// "preset-name-changed", "preset-comments-changed" and "song-preset-name-changed" ("<song> :
// <preset>") carry the texts shown; slots "previous-preset", "next-preset", "previous-song" and
// "next-song" step. It changes nothing in the playlist. Song changes after a click and scrolling are
// posted to the message thread.
class PlaylistLivePanel : public DeclarativeUI::SmartComponent,
                          public DeclarativeUI::ISmartComponentListener,
                          public IPlaylistController::IView {
public:
    static constexpr const char* kElement = "liveplaylistpanel";
    static constexpr const char* kViewport = "Playlist Live Viewport";
    static constexpr const char* kPresetColumn = "Live Playlist Component";
    static constexpr const char* kMenuButton = "Stage Choose Playlist Menu Button";

    PlaylistLivePanel(const std::string& name, const PlaylistLiveItemAttributes& attributes,
                      IPresetManager& manager, IPlaylistController& playlists);
    ~PlaylistLivePanel() override;

    // Without a preset browser controller holding a playlist controller the build fails.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Finds its three components (a missing or mistyped one throws CException), listens to the
    // preset column and the menu button, registers with the controller and shows the playlist.
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void LayoutOwnedChildren() override;
    bool keyPressed(const juce::KeyPress& key) override;

    void Rebuild() override;
    // Shows which preset the controller has loaded (the row given is not read).
    void SetCurrentRow(int row) override;
    void ShowRow(int row) override;
    void SetSelectedRow(int row) override;

    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;

    int GetShownSong() const { return mShownSong; }
    const std::vector<std::unique_ptr<PlaylistLiveItem>>& GetSongButtons() const { return mSongButtons; }
    PlaylistLiveComponent* GetPresetColumn() const { return mPresetColumn; }

private:
    void StopListeningToItems();
    void BuildSongButtons();
    void ShowSongInPresetColumn();
    // Loads the previous or next preset and brings the new current row into view.
    void StepPreset(bool forward);
    void PostSelectSong(int song);
    void SelectSong(int song);
    void ShowPlaylistMenu();
    // Scrolls the shown song and the preset of the position into view.
    void ScrollTo(LivePosition position);
    // The preset button standing for that preset of the shown song; null when none.
    PresetLiveComponent* FindPresetButton(int presetIndex) const;
    // The position of the loaded preset when it is of the shown song; -1 otherwise.
    int LoadedPresetOfShownSong() const;
    // Only the button of that preset (-1: none) is on.
    void TogglePresetButtons(int loaded);
    // The song and preset buttons take the states of the shown song and the loaded preset again
    // (a click flips a button's own state).
    void RestoreItemStates();
    bool IsSong(int song) const;
    std::string ShownSongName() const;

    PlaylistLiveItemAttributes mAttributes;
    IPresetManager& mManager;
    IPlaylistController& mPlaylists;
    ZoomableComponent* mViewport = nullptr;
    DeclarativeUI::SmartComponent* mMenuButton = nullptr;
    PlaylistLiveComponent* mPresetColumn = nullptr;
    int mShownSong = 0;
    bool mPendingSelection = false;
    bool mRebuilding = false;
    boost::signals2::signal<void(const std::string&)> mSongNameChanged;
    boost::signals2::signal<void(const std::string&)> mPresetNameChanged;
    boost::signals2::signal<void(const std::string&)> mPresetCommentsChanged;
    boost::signals2::signal<void(const std::string&)> mSongPresetNameChanged;
    std::vector<std::unique_ptr<PlaylistLiveItem>> mSongButtons;
};

}  // namespace Velmara::JuceVelmaraLib
