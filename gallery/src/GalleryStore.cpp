/*
 * Seeds a sound store with fixed demo content and refreshes the store's lists when a page shows
 * them. Seeding writes the catalogue rows to the store's database, then the files of one
 * downloaded pack and an older sample, and last narrows the preset results to that pack. The name
 * "Pack A" ties the steps together: the catalogue row, the folder, the bank in each preset and the
 * filter selection all have to agree on it. A row that fails is only logged, while a file that
 * fails throws.
 */
#include "gallery/src/GalleryStore.h"

#include "jucevelmaralib/src/Preset/PresetData.h"
#include "jucevelmaralib/src/PresetDatabase/Database.h"
#include "jucevelmaralib/src/PresetDatabase/FilterSet.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/SoundStore/SoundStoreController.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include "basictools/log/CLog.h"

#include <fstream>
#include <stdexcept>

namespace Velmara::Gallery {
namespace {

using JuceVelmaraLib::SoundStoreController;

struct CataloguePack {
    std::int32_t id;
    const char* name;
    const char* baseline;
    const char* issued;
    int presets;
    bool isNew;
    bool owned;  // in the user's library
};

// Exactly one pack is owned and exactly one is new, and they are different packs. The preset count
// of "Pack A" matches the two entries of kPackPresets.
const CataloguePack kCatalogue[] = {
    {101, "Pack A", "Two leads to start with", "2024-01-10", 2, false, true},
    {102, "Deep Basses", "Sub-heavy basses for dark tracks", "2024-03-02", 24, false, false},
    {103, "Airy Pads", "Slow pads that breathe", "2024-05-20", 18, false, false},
    {104, "O'Hara Keys", "Electric pianos and organs", "2024-07-01", 1, true, false},
};

// Creates missing parent folders and replaces a file that is already there. A failed open also
// leaves the stream in a failed state, so the one check after the write catches it too.
void WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path);
    file << text;
    if (!file)
        throw std::runtime_error("cannot write the gallery's store file " + path.string());
}

struct PackPreset {
    const char* name;
    const char* comment;
};

// The downloaded pack's presets, the first with a comment.
const PackPreset kPackPresets[] = {{"Lead A1", "A bright lead to start with"}, {"Lead A2", ""}};

// For a product "P" the first preset lands in "Pack A/Presets/P/Factory/Pack A/Lead A1" under the
// store's temporary directory, with the pack's description file beside the "P" folder.
void WriteDownloadedPack(const SoundStoreController& store, const std::string& product)
{
    const std::filesystem::path pack = store.GetTemporaryDirectory() / "Pack A";
    for (const auto& [name, comment] : kPackPresets) {
        JuceVelmaraLib::PresetData data;
        data.id.name = name;
        data.id.comment = comment;
        data.id.soundDesigner = "Gallery";
        data.id.bank = "Pack A";
        // The same instrument as in the catalogue rows, so that pack and presets belong together.
        data.id.instrument = store.GetCurrentInstrument();
        data.id.type = "Lead";
        data.id.variationIndex = 0;
        data.id.isFactory = true;
        const std::filesystem::path path = pack / "Presets" / product / "Factory" / "Pack A" / name;
        std::filesystem::create_directories(path.parent_path());
        if (!JuceVelmaraLib::PresetData::WritePresetFile(path, data))
            throw std::runtime_error("cannot write the gallery's store preset " + path.string());
    }
    WriteText(pack / "Presets" / "Pack A.json", R"({"version": "1.0"})");
    WriteText(pack / "Samples" / "s.wav", "the pack's sample");
}

}  // namespace

void FillStoreCatalogue(SoundStoreController& store, const std::filesystem::path& productFolder,
                        const std::filesystem::path& samplesFolder)
{
    JuceVelmaraLib::Database& database = store.GetModel().GetDatabase();
    for (const CataloguePack& pack : kCatalogue) {
        // The values are bound in the order of the placeholders: nine columns but eight values,
        // because the description is a literal empty text. Binding also lets the apostrophe in
        // "O'Hara Keys" through without escaping.
        const int failed = database.Execute(JuceVelmaraLib::Sql(
            "INSERT INTO Purchasable_Packs (product_id, instrument_id, name, baseline, "
            "description, issued_on, "
            "preset_count, is_new, owned) VALUES (?, ?, ?, ?, '', ?, ?, ?, ?)",
            {std::int64_t{pack.id}, std::int64_t{store.GetCurrentInstrument()}, std::string(pack.name),
             std::string(pack.baseline), std::string(pack.issued), std::to_string(pack.presets),
             std::string(pack.isNew ? "1" : "0"), std::int64_t{pack.owned ? 1 : 0}}));
        if (failed != 0)
            LOG_ERROR("gallery", "The gallery's store pack ", pack.name, " could not be written");
    }
    // The product's name is the last part of its folder's path. A path ending in a separator has
    // an empty last part, which would drop the product level from the pack's folders.
    WriteDownloadedPack(store, productFolder.filename().string());
    WriteText(samplesFolder / "s.wav", "an older sample");
    // The store's preset list shows the presets of "Pack A" (once installed).
    store.GetStoreResultFilter().SetSelection({"Pack A"}, false);
}

void ShowSoundStore(JuceVelmaraLib::DeclarativeUI::UIBuilder& builder)
{
    if (builder.FindComponent("Sound Store") == nullptr)
        return;
    JuceVelmaraLib::IPresetManager* presets = builder.GetPresetManager();
    // A missing preset manager, a missing controller and a controller of another type all end as
    // null here, and the lists are then left alone.
    if (auto* store = presets != nullptr
                          ? dynamic_cast<SoundStoreController*>(presets->GetPresetBrowserController())
                          : nullptr)
        store->UpdateSearch(true);
}

}  // namespace Velmara::Gallery
