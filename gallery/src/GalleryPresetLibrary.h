#pragma once

#include "gallery/src/GalleryPresetFixture.h"
#include "gallery/src/GalleryRulePresets.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {
class BasicPresetManager;
class IPresetManager;
class PresetBrowserController;
class PlaylistController;
class PresetManagerBrowserHost;
class SoundStoreController;
}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::Tessaro {
class IPreferences;
}

namespace Velmara::Gallery {

class GalleryUndoSystem;

// The presets the gallery's preset pages browse: a product of its own ("Gallery Synth") whose
// preset files are written into a temporary folder, scanned into a database there, some of them
// tagged, a playlist with two songs; beside it the packs of GalleryRulePresets, whose products it
// registers. The pages' builders reach it through its
// preset manager, which holds the browser controller; the browser holds the playlist controller and has the
// manager as its host, and a result it is asked to load becomes the manager's current preset. The folder goes
// with the object. Message thread only; one at a time (it registers the product and makes it the
// current one). The browser controller is the store's too, over the catalogue of GalleryStore.h. The
// manager's undo history is the given one, which outlives the library. The manager keeps its
// settings in memory and its preference numbers (the tutorial runner's welcome flags among them) in
// the given preferences store, saved at each change as the control center keeps them; without a
// store they last as long as the library.
// The featured fixture holds only kFeaturedPresets of the same product, kFeaturedPreset featured,
// no tags and no playlist: a library beside the whole one, which registers the product and so must
// be made before it and go after it.
class GalleryPresetLibrary {
public:
    static constexpr std::int32_t kProduct = 4400;
    // By name the featured preset comes last.
    static constexpr const char* kFeaturedPresets[] = {"Amber Drift", "Brass Glow", "Night Bloom"};
    static constexpr const char* kFeaturedPreset = kFeaturedPresets[2];
    static constexpr const char* kPlaylist = "Live Set";
    // The factory bank the sound-design manager's "Import As Factory" offers.
    static constexpr const char* kFactoryBank = "Gallery Factory";

    // The store (not owned) outlives the library.
    explicit GalleryPresetLibrary(GalleryUndoSystem& undo, Tessaro::IPreferences* preferences = nullptr,
                                  GalleryPresetFixture fixture = GalleryPresetFixture::whole);
    ~GalleryPresetLibrary();
    GalleryPresetLibrary(const GalleryPresetLibrary&) = delete;
    GalleryPresetLibrary& operator=(const GalleryPresetLibrary&) = delete;

    JuceVelmaraLib::IPresetManager& GetPresetManager();
    JuceVelmaraLib::PresetBrowserController& GetBrowser();
    JuceVelmaraLib::SoundStoreController& GetStore();
    JuceVelmaraLib::PlaylistController& GetPlaylists();
    // The product's folder: "User/<bank>/<preset>" below it.
    std::filesystem::path GetProductFolder() const;
    // Where the sound-design manager writes its exports (its export folder setting at first), with
    // the "recommendation" folder of its recommendation runs.
    std::filesystem::path GetSoundDesignExportFolder() const;
    // The sound-design manager's development tree (its development folder setting): the product's
    // sample slots in "SamplesParameters.xml" (kSampleSlot, and kPreviewSlot, a preview slot) and
    // its factory samples in "data/sample/Gallery Synth" (the product names no component: the
    // tree is its folder), kFactorySample among them; what the sample reconciliation of "Import As
    // Factory" checks and relinks to.
    std::filesystem::path GetDevelopmentFolder() const;
    static constexpr const char* kSampleSlot = "Sample";
    static constexpr const char* kPreviewSlot = "Preview";
    static constexpr const char* kFactorySample = "Factory/Keys/bell.wav";
    // Writes and scans `count` more presets, "Generated 001" on, spread over four more banks ("More
    // Pads", "More Leads", "More Basses", "More Keys"), one in seven liked; for a test that browses a
    // larger library.
    void AddGeneratedPresets(int count);

private:
    void WholeFixture();
    void FeaturedFixture();
    void WritePresets();
    void WriteRulePresets();
    void WriteDevelopmentTree() const;
    void TagPresets();
    void MakePlaylist();
    void LoadResult(int index);

    std::filesystem::path mFolder;
    GalleryUndoSystem& mUndo;
    Tessaro::IPreferences* mPreferences;
    GalleryPresetFixture mFixture;
    // The whole fixture's only: they register their products.
    std::optional<GalleryRulePresets> mRulePresets;
    std::unique_ptr<JuceVelmaraLib::BasicPresetManager> mManager;
    std::unique_ptr<JuceVelmaraLib::PresetManagerBrowserHost> mHost;
    JuceVelmaraLib::PresetBrowserController* mBrowser = nullptr;
    JuceVelmaraLib::SoundStoreController* mStore = nullptr;
    std::shared_ptr<JuceVelmaraLib::PlaylistController> mPlaylists;
};

}  // namespace Velmara::Gallery
