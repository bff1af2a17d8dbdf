#pragma once

#include "jucevelmaralib/src/PresetWidgets/PlaylistLiveItem.h"
#include "jucevelmaralib/src/PresetWidgets/PlaylistLiveItemAttributes.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UserPresets/IPlaylistController.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ComponentCreation;
}

class ZoomableComponent;

// The preset column of the live playlist panel (element "liveplaylistcomponent"): one button per
// preset of the song the panel shows, stacked, inside the zoomable view "Playlist Content Viewport".
// Attributes: those of PlaylistLiveItemAttributes. It shows and lays out; the panel listens to its
// buttons and drives it.
class PlaylistLiveComponent : public DeclarativeUI::SmartComponent {
public:
    static constexpr const char* kContentViewport = "Playlist Content Viewport";

    PlaylistLiveComponent(const std::string& name, const PlaylistLiveItemAttributes& attributes);
    ~PlaylistLiveComponent() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // A missing "Playlist Content Viewport", or one that is no zoomable view, throws CException.
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void LayoutOwnedChildren() override;

    // Shows the song's presets: one button, toggled off, for each preset with a name and a file.
    void SetSong(const std::string& name, int songIndex, const std::vector<PlaylistPresetEntry>& presets);
    const std::string& GetSongName() const { return mSongName; }
    const std::vector<PlaylistPresetEntry>& GetPresets() const { return mPresets; }
    const std::vector<std::unique_ptr<PresetLiveComponent>>& GetPresetButtons() const { return mButtons; }
    // Null before the GUI is loaded.
    ZoomableComponent* GetContentViewport() const { return mContentViewport; }
    const PlaylistLiveItemAttributes& GetItemAttributes() const { return mAttributes; }

private:
    void DeleteButtons();

    PlaylistLiveItemAttributes mAttributes;
    std::string mSongName;
    std::vector<PlaylistPresetEntry> mPresets;
    std::vector<std::unique_ptr<PresetLiveComponent>> mButtons;
    ZoomableComponent* mContentViewport = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib
