#pragma once

#include <filesystem>

namespace Velmara::JuceVelmaraLib {
class SoundStoreController;
namespace DeclarativeUI {
class UIBuilder;
}
}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::Gallery {

// The sound store of the gallery's library: four catalogue packs of its product ("Pack A", "Deep
// Basses", "Airy Pads", "O'Hara Keys"; the last one new), and "Pack A" downloaded into the store's
// folder (two factory presets, "Lead A1" with a comment and "Lead A2" without, its description
// file and a sample, beside an older sample of the same name), ready to be installed; the store's
// preset results are those of "Pack A". Nothing is downloaded: the library's preset manager starts
// no download.
void FillStoreCatalogue(JuceVelmaraLib::SoundStoreController& store,
                        const std::filesystem::path& productFolder,
                        const std::filesystem::path& samplesFolder);

// On a page with the store page ("Sound Store", which binds itself to the library's store), the
// store's lists are filled as when the store is shown.
void ShowSoundStore(JuceVelmaraLib::DeclarativeUI::UIBuilder& builder);

}  // namespace Velmara::Gallery
