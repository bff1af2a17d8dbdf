#pragma once

// Test support: a preset library whose names fill more suggestions than every row shows, a small
// store catalogue, and a browser controller that answers the store's suggestions by recording them.

#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/Preset/PresetData.h"
#include "jucevelmaralib/src/Preset/testing/ScopedInstrument.h"
#include "jucevelmaralib/src/PresetDatabase/ISoundStoreSuggestions.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetDatabase/PresetDatabaseFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

inline constexpr std::int32_t kSuggestedSynth = 4331;

// Records what the suggestions ask of the store.
class StoreSuggestionsController : public PresetBrowserController, public ISoundStoreSuggestions {
public:
    using PresetBrowserController::PresetBrowserController;
    void SelectStoreBank(const std::string& name) override { storeCalls.push_back("bank " + name); }
    void OpenStorePreset(const std::string& name) override { storeCalls.push_back("preset " + name); }

    std::vector<std::string> storeCalls;
};

// "Synth" with the variations Alpha, Beta, Gamma and Delta, four presets in "Bank A" to "Bank C"
// (types Bass, Pad, Lead A, Arp; subtypes Sub A1 to Sub A3; styles Dark, Warm, Calm, Mad; designers
// Ann, Bart, Carl; artists Ava, Abe), the first of the store's product 7. The store sells "Abc
// Owned" (7, already in the library), "Abc Keys" (8, found by name), "Zed" (9, found by its
// description) and "Other" (10), with the store presets "Abc In Library" (7), "Abc Lead" (8) and
// "Nope" (10).
struct SuggestionLibrary {
    struct Preset {
        const char* bank;
        const char* name;
        const char* type;
        const char* subtype;
        std::vector<std::string> styles;
        const char* designer;
        const char* artist;
        int variation;
    };

    static InstrumentInfo SynthInfo()
    {
        InstrumentInfo info;
        info.ProductName = "Synth";
        info.InstrumentName = "Synth";
        info.VariationNames = {"Alpha", "Beta", "Gamma", "Delta"};
        return info;
    }

    // The presets go below root, the controller's presets folder.
    SuggestionLibrary(PresetBrowserController& controller, std::filesystem::path root)
        : mController(controller), mRoot(std::move(root))
    {
        controller.SetCurrentInstrument(kSuggestedSynth);
        const Preset presets[] = {
            {"Bank A", "Bass 1", "Bass", "Sub A1", {"Dark"}, "Ann", "Ava", 0},
            {"Bank B", "Pad 1", "Pad", "Sub A2", {"Warm"}, "Bart", "Abe", 1},
            {"Bank C", "Lead 1", "Lead A", "Sub A3", {"Calm", "Mad"}, "Carl", "", 2},
            {"Bank C", "Arp 1", "Arp", "", {}, "", "", 3},
        };
        for (const Preset& preset : presets)
            Write(preset, std::string(preset.name) == "Bass 1" ? std::vector<int>{7} : std::vector<int>{});
        EXPECT_TRUE(controller.ProcessPresetsFiles(Root() / "Synth", "", false));
        controller.RefreshFilterViews();
        AddStore();
    }

    const std::filesystem::path& Root() const { return mRoot; }

    void Write(const Preset& preset, std::vector<int> storeProductIds)
    {
        PresetData data;
        data.id.name = preset.name;
        data.id.bank = preset.bank;
        data.id.instrument = kSuggestedSynth;
        data.id.type = preset.type;
        data.id.subtype = preset.subtype;
        if (!preset.styles.empty())
            data.id.characteristics = {{"Styles", preset.styles}};
        data.id.soundDesigner = preset.designer;
        data.id.artist = preset.artist;
        data.id.variationIndex = preset.variation;
        data.id.storeProductIds = std::move(storeProductIds);
        const std::filesystem::path path = Root() / "Synth" / "User" / preset.bank / preset.name;
        std::filesystem::create_directories(path.parent_path());
        EXPECT_TRUE(PresetData::WritePresetFile(path, data)) << path;
    }

    void AddStore()
    {
        Execute(
            "INSERT INTO Purchasable_Packs (product_id, instrument_id, name, baseline, description) VALUES "
            "(7, 4331, 'Abc Owned', '', ''), (8, 4331, 'Abc Keys', '', ''), (9, 4331, 'Zed', '', "
            "'an ABC sound'), (10, 4331, 'Other', '', '')");
        Execute("INSERT INTO Purchasable_Packs_Presets (product_id, name) VALUES (7, 'Abc In Library'), "
                "(8, 'Abc Lead'), (10, 'Nope')");
    }

    void Execute(const Sql& sql)
    {
        ASSERT_EQ(mController.GetModel().GetDatabase().Execute(sql), 0) << sql.text;
    }

private:
    ScopedInstrument mSynth{kSuggestedSynth, SynthInfo()};
    PresetBrowserController& mController;
    std::filesystem::path mRoot;
};

// A controller answering the store's suggestions over a fresh database, and the library in it.
struct SuggestionLibraryTest : ::testing::Test {
    Velmara::Testing::TempFolder folder;
    StoreSuggestionsController controller{OpenPresetDatabase(folder.Path()), folder.Path() / "presets"};
    SuggestionLibrary library{controller, folder.Path() / "presets"};
};

}  // namespace Velmara::JuceVelmaraLib::Testing
