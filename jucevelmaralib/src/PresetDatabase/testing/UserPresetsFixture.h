/*
 * The presets root exists only inside a temporary folder, and files can be written with or without
 * a scan. AddPreset does both, while WritePreset and WritePresetAt leave the database untouched so
 * a test can choose when the controller sees the file. Rows then shows what the database holds,
 * and the text helpers read or replace file contents directly.
 */
#pragma once

// Test support of the tag and playlist tests: a presets root with the product "Synth", a
// controller over a fresh database and preset files written into banks.

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/Preset/testing/ScopedInstrument.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetDatabase/PresetDatabaseFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

inline constexpr std::int32_t kUserPresetsSynth = 4302;

inline InstrumentInfo UserPresetsSynthInfo()
{
    InstrumentInfo info;
    info.ProductName = "Synth";
    info.InstrumentName = "Synth";
    info.PresetFolderName = "Synth";
    info.VariationNames = {"Mono"};
    return info;
}

struct UserPresetsFixture : ::testing::Test {
    // Runs once the members are built, when the instrument is registered and the controller
    // exists.
    UserPresetsFixture() { controller.SetCurrentInstrument(kUserPresetsSynth); }

    std::filesystem::path SynthFolder() const { return root / "Synth"; }

    static PresetData MakePreset(const std::string& bank, const std::string& name)
    {
        PresetData data;
        data.id.name = name;
        data.id.bank = bank;
        data.id.instrument = kUserPresetsSynth;
        data.id.type = "Bass";
        data.id.variationIndex = 0;
        return data;
    }

    // The preset's name comes from the file name, but the bank is passed separately, so a test can
    // place a file in a folder that doesn't match its bank.
    std::filesystem::path WritePresetAt(const std::filesystem::path& path, const std::string& bank)
    {
        std::filesystem::create_directories(path.parent_path());
        EXPECT_TRUE(PresetData::WritePresetFile(path, MakePreset(bank, path.filename().string()))) << path;
        return path;
    }

    std::filesystem::path WritePreset(const std::string& bank, const std::string& name)
    {
        return WritePresetAt(SynthFolder() / "User" / bank / name, bank);
    }

    // Writes the preset and scans the product's folder.
    std::string AddPreset(const std::string& bank, const std::string& name)
    {
        // Generic form has forward slashes on every platform, so tests can compare the path as
        // text.
        const std::string path = WritePreset(bank, name).generic_string();
        // The scan covers the whole product folder, so files written earlier without a scan lie in
        // its path too.
        EXPECT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), bank, false));
        return path;
    }

    std::vector<std::string> Rows(const Sql& sql)
    {
        std::vector<std::string> values;
        EXPECT_EQ(controller.GetModel().GetDatabase().Query(sql, &values), 0) << sql.text;
        return values;
    }

    static std::string ReadText(const std::filesystem::path& path)
    {
        // Binary mode keeps line endings as they are on disk, so contents compare byte for byte.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    static void WriteText(const std::filesystem::path& path, const std::string& text)
    {
        std::filesystem::create_directories(path.parent_path());
        // Replaces any earlier content. The temporary stream closes at the end of the statement,
        // so the text is on file before the method returns.
        std::ofstream(path, std::ios::binary) << text;
    }

    // The controller comes last because it uses the instrument, folder and root above it, and is
    // therefore destroyed before them.
    ScopedInstrument synth{kUserPresetsSynth, UserPresetsSynthInfo()};
    Velmara::Testing::TempFolder folder;
    std::filesystem::path root = folder.Path() / "presets";
    Velmara::Testing::LogCapture log{{"preset", "database", "init", "GUI", "playlists", "internal"}, "info"};
    PresetBrowserController controller{OpenPresetDatabase(folder.Path()), root};
};

}  // namespace Velmara::JuceVelmaraLib::Testing
