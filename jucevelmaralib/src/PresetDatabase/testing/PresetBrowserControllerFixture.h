/*
 * Fixtures that run a real browser controller against a temporary database and real preset files.
 * A test writes presets, has the controller scan the product's folder, and then reads the outcome
 * through the filtered list or by SQL. Writing a file alone adds no row, so the scan must come
 * before any query that expects the preset. The derived fixture does both steps in its
 * constructor.
 */
#pragma once

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/Preset/testing/ScopedInstrument.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetDatabase/PresetDatabaseFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

inline constexpr std::int32_t kBrowsedSynth = 4301;

inline InstrumentInfo BrowsedSynthInfo()
{
    InstrumentInfo info;
    info.ProductName = "Synth";
    info.InstrumentName = "Synth";
    info.VariationNames = {"Mono", "Poly"};
    return info;
}

// A browser controller over a fresh presets.db in a temporary folder, its root's "Synth" product
// registered, with helpers that write preset files and read rows.
struct PresetBrowserControllerTest : ::testing::Test {
    // The body runs after the member initialisers, so the instrument is already registered when
    // the controller selects it.
    PresetBrowserControllerTest() { controller.SetCurrentInstrument(kBrowsedSynth); }

    std::filesystem::path SynthFolder() const { return root / "Synth"; }

    // The name, bank and instrument of the given identity are overwritten, so the file's content
    // matches its location; an empty type and a negative variation index get defaults.
    std::filesystem::path WritePreset(const std::string& bank, const std::string& name, PresetDataId id = {})
    {
        const std::filesystem::path path = SynthFolder() / "User" / bank / name;
        std::filesystem::create_directories(path.parent_path());
        PresetData data;
        data.id = std::move(id);
        data.id.name = name;
        data.id.bank = bank;
        data.id.instrument = kBrowsedSynth;
        if (data.id.type.empty())
            data.id.type = "Bass";
        if (data.id.variationIndex < 0)
            data.id.variationIndex = 0;  // "Mono": the list joins the variation row
        EXPECT_TRUE(PresetData::WritePresetFile(path, data)) << path;
        return path;
    }

    // The names of the filter's list.
    std::vector<std::string> Listed(const PresetBrowserController::Filter& filter)
    {
        // The results are replaced through the controller, then read from its model in list order.
        controller.FilterPresetList(filter);
        std::vector<std::string> names;
        for (const auto& entry : controller.GetModel().Results())
            names.push_back(entry.preset.name);
        return names;
    }

    std::vector<std::string> Rows(const Sql& sql)
    {
        std::vector<std::string> values;
        EXPECT_EQ(controller.GetModel().GetDatabase().Query(sql, &values), 0) << sql.text;
        return values;
    }

    // Counts lines that contain the text, not its occurrences: a line holding it twice counts
    // once.
    std::size_t Count(const std::vector<std::string>& lines, const std::string& text)
    {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    // Declaration order matters: the root needs the folder, and the controller needs the root and
    // the registered instrument. Destruction runs in reverse, so the controller goes first.
    Testing::ScopedInstrument synth{kBrowsedSynth, BrowsedSynthInfo()};
    Velmara::Testing::TempFolder folder;
    std::filesystem::path root = folder.Path() / "presets";
    Velmara::Testing::LogCapture log{{"preset", "database"}, "notice"};
    // The fixed clock makes times taken from it the same in each run.
    PresetBrowserController controller{
        OpenPresetDatabase(
            folder.Path(), RealSleep(),
            [] { return std::chrono::system_clock::time_point(std::chrono::seconds(1'900'000'000)); }),
        root};
};

// Three presets of "My Bank" with styles and two product ids each.
struct PresetFilterTest : PresetBrowserControllerTest {
    PresetFilterTest()
    {
        Preset("Both", {"Dark", "Warm"});
        Preset("Dark only", {"Dark"});
        // The same styles as "Both" in reverse order, so a filter that depended on their order
        // would treat the two differently.
        Preset("Both again", {"Warm", "Dark"});
        // One scan after the three files are written enters them together.
        EXPECT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));
    }

    // Two product ids each: the product join gives every style row twice.
    void Preset(const std::string& name, std::vector<std::string> styles)
    {
        PresetDataId id;
        id.characteristics = {{"Timbre", std::move(styles)}};
        id.storeProductIds = {7, 9};
        WritePreset("My Bank", name, id);
    }
};

}  // namespace Velmara::JuceVelmaraLib
