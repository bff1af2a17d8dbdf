/*
 * Checks the preset export by writing bundles to a temporary folder and importing them again. The
 * product's live cutoff comes from a fake wrapper and differs from the values in the lists, so a
 * read-back value tells which source was exported. The manager under test also names one sample
 * file for each preset, which exercises the files carried inside a bundle.
 */
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"

#include "jucevelmaralib/src/PresetManager/testing/PresetManagerFakes.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <map>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

PresetData Preset(const std::string& name, float cutoff)
{
    PresetData data;
    data.id = PresetDataId("Bank", name, "Lead", "Ann");
    data.parameters = {{"cutoff", cutoff}};
    return data;
}

// A product whose presets carry a sample each: "<name>.wav" from its samples folder.
class SamplePresetManager : public Testing::TestPresetManager {
public:
    explicit SamplePresetManager(fs::path samples) : mSamples(std::move(samples)) {}

    // Gives the source on disk first and then the relative name inside the bundle. Most tests here
    // never create the source file and still expect the export to succeed, so a missing sample
    // does not fail it.
    void CollectExportFiles(const PresetData& data, std::vector<FileToExport>& files, int) override
    {
        files.push_back({mSamples / (data.id.name + ".wav"), "samples/" + data.id.name + ".wav", {}});
    }

private:
    fs::path mSamples;
};

// The product's current cutoff is behind the manager's wrapper.
void UseWrapper(IPresetManager& manager, float productCutoff)
{
    auto wrapper = std::make_unique<Testing::FakeParamWrapper>();
    wrapper->parameters = {{1, {"cutoff", 0, productCutoff}}};
    manager.SetParamWrapper(std::move(wrapper));
}

// Members are initialised in the order of declaration: the bundle path and the manager are built
// from root, so root has to stay above them.
class PresetExport : public ::testing::Test {
protected:
    PresetExport()
    {
        folders.packImages = root.Path() / "packs";
        folders.carriedFiles = root.Path() / "imported";
    }

    // The cutoff of each preset read back from the bundle, by name.
    std::map<std::string, float> Reimported()
    {
        // Import fills both lists, and a preset that cannot be read back would show up in the
        // failed one. The result is keyed by name, so two presets with the same name would
        // collapse into one entry.
        std::vector<PresetData> presets;
        std::vector<PresetDataId> failed;
        EXPECT_TRUE(Import(bundle, presets, failed, {}, folders));
        EXPECT_TRUE(failed.empty());
        std::map<std::string, float> cutoffs;
        for (const PresetData& preset : presets)
            cutoffs[preset.id.name] = preset.parameters.at("cutoff");
        return cutoffs;
    }

    Velmara::Testing::LogCapture log{{"preset", "common"}};
    Velmara::Testing::TempFolder root;
    BundleFolders folders;
    fs::path bundle = root.Path() / "out.bundle";
    SamplePresetManager manager{root.Path() / "samples"};
};

TEST_F(PresetExport, BundleHoldsTheListWithTheCurrentPresetsUnsavedEdits)
{
    struct Case {
        const char* label;
        bool wrapper;
        const char* current;
        std::map<std::string, float> expected;
    };
    // The product's cutoff is 0.75 in both wrapper rows. With "Two" current, its 0.5 becomes 0.75
    // while "One" keeps 0.25; with "Other" current, no entry matches and both keep their own
    // values.
    const Case cases[] = {
        {"no wrapper: the list as given", false, "One", {{"One", 0.25f}, {"Two", 0.5f}}},
        {"the current preset takes the product's values", true, "Two", {{"One", 0.25f}, {"Two", 0.75f}}},
        {"a current preset outside the list changes nothing", true, "Other", {{"One", 0.25f}, {"Two", 0.5f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new manager for each row keeps the wrapper and current preset of one row out of the
        // next.
        SamplePresetManager fresh{root.Path() / "samples"};
        fresh.SetCurrentPreset(Preset(c.current, 0.0f), "/current", 0);
        if (c.wrapper)
            UseWrapper(fresh, 0.75f);
        std::vector<PresetData> presets{Preset("One", 0.25f), Preset("Two", 0.5f)};
        ExportResult result;
        ASSERT_TRUE(fresh.ExportPresets(result, bundle, presets, folders).success) << result.message;
        EXPECT_EQ(Reimported(), c.expected);
    }
}

TEST_F(PresetExport, OnlyTheFirstPresetNamedLikeTheCurrentOneIsReplaced)
{
    manager.SetCurrentPreset(Preset("One", 0.0f), "/current", 0);
    UseWrapper(manager, 0.75f);
    std::vector<PresetData> presets{Preset("One", 0.25f), Preset("One", 0.5f)};
    ExportResult result;
    ASSERT_TRUE(manager.ExportPresets(result, bundle, presets, folders).success);
    // The caller's list is checked instead of the bundle because the export replaces the entry in
    // place, and a read-back by name could not tell the two presets apart.
    EXPECT_EQ(presets[0].parameters.at("cutoff"), 0.75f);
    EXPECT_EQ(presets[1].parameters.at("cutoff"), 0.5f);
}

TEST_F(PresetExport, CollectedFilesTravelWithTheirPresets)
{
    root.WriteFile("samples/One.wav", "one's sample");
    root.WriteFile("samples/Two.wav", "two's sample");
    std::vector<PresetData> presets{Preset("One", 0.25f), Preset("Two", 0.5f)};
    ExportResult result;
    ASSERT_TRUE(manager.ExportPresets(result, bundle, presets, folders).success);
    EXPECT_EQ(Reimported(), (std::map<std::string, float>{{"One", 0.25f}, {"Two", 0.5f}}));
    // The relative name given when the file was collected is kept below the carried files folder
    // on import.
    EXPECT_EQ(Velmara::Testing::ReadFile(folders.carriedFiles / "samples/One.wav"), "one's sample");
    EXPECT_EQ(Velmara::Testing::ReadFile(folders.carriedFiles / "samples/Two.wav"), "two's sample");
}

TEST_F(PresetExport, FailedExportLeavesTheOldBundle)
{
    std::vector<PresetData> first{Preset("One", 0.25f)};
    ExportResult result;
    ASSERT_TRUE(manager.ExportPresets(result, bundle, first, folders).success);
    // The bytes of a good bundle are kept for comparison, since both failing exports below aim at
    // the same path.
    const std::string old = Velmara::Testing::ReadFile(bundle);

    std::vector<PresetData> empty;
    EXPECT_EQ(manager.ExportPresets(result, bundle, empty, folders).message,
              "Cannot export an empty preset list");
    // A name of 70000 characters makes the export fail for a list that is not empty, so this
    // failure is a different one from the empty list above.
    std::vector<PresetData> tooLong{Preset(std::string(70000, 'n'), 0.5f)};
    EXPECT_FALSE(manager.ExportPresets(result, bundle, tooLong, folders).success);
    EXPECT_EQ(Velmara::Testing::ReadFile(bundle), old);
    EXPECT_EQ(Reimported(), (std::map<std::string, float>{{"One", 0.25f}}));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
