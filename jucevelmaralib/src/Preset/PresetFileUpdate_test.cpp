/*
 * Checks what a read adds to a preset beyond the archive's own content. Each test puts a preset
 * file in a temporary folder, reads it back and looks at the fields that were derived or migrated.
 * Instruments that need registry data are registered through a scoped object that lives as long as
 * the test body. Reads with and without the update flag are set side by side to show which changes
 * depend on it.
 */
#include "jucevelmaralib/src/Preset/PresetData.h"

#include "jucevelmaralib/src/Preset/testing/LegacyPreset.h"
#include "jucevelmaralib/src/Preset/testing/ScopedInstrument.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

// Reading a preset file fills the identity fields the registry derives and, with the update flag,
// migrates it.
class PresetFileUpdate : public ::testing::Test {
protected:
    // The path is built from the identity's own bank and name, so the path check would find
    // nothing to correct.
    fs::path Write(const PresetData& preset)
    {
        const fs::path path = mFolder.Path() / preset.id.bank / preset.id.name;
        EXPECT_TRUE(PresetData::WritePresetFile(path, preset));
        return path;
    }

    Velmara::Testing::TempFolder mFolder;
};

TEST_F(PresetFileUpdate, VariationComesFromItsParameterWhenUnknown)
{
    InstrumentInfo info;
    info.VariationNames = {"A", "B", "C", "D"};
    info.VariationParameter = "Variation";
    const Testing::ScopedInstrument product(70, info);
    PresetData preset;
    preset.id = PresetDataId("Bank", "Name", "Bass", "");
    preset.id.instrument = 70;
    // The identity's variationIndex is still -1, which is what makes the read consult this
    // parameter; 0.49 falls on index 1 of the four names.
    preset.parameters = {{"Variation", 0.49f}};
    const fs::path path = Write(preset);

    PresetData read;
    ASSERT_TRUE(PresetData::ReadPresetFile(path, read, 0));
    EXPECT_EQ(read.id.variationIndex, 1);
}

TEST_F(PresetFileUpdate, SlotInstrumentsComeFromTheParts)
{
    InstrumentInfo host;
    host.MultiPart = true;
    const Testing::ScopedInstrument product(kPresetHostProduct, host);
    PresetData preset;
    preset.id = PresetDataId("Bank", "Multi", "Bass", "");
    preset.id.instrument = kPresetHostProduct;
    preset.id.instrumentVersion = "5.0.0";
    preset.id.mode = 1;
    // The slot fields of the identity stay at 0 and empty, so the read counts them as incomplete
    // and fills them from these two parts.
    preset.parts.resize(2);
    preset.parts[0].instrument = 12;
    preset.parts[0].instrumentVersion = "1.2.3";
    preset.parts[1].instrument = 13;
    preset.partParts.resize(2);
    const fs::path path = Write(preset);

    PresetData read;
    ASSERT_TRUE(PresetData::ReadPresetFile(path, read, 0));
    EXPECT_EQ(read.id.instrumentPart1, 12);
    EXPECT_EQ(read.id.instrumentPart2, 13);
    EXPECT_EQ(read.id.instVersionPart1, "1.2.3");
    // The default is -1, so 0 shows that the slot update set it.
    EXPECT_EQ(read.id.instrumentPart1VariationIdx, 0);
}

TEST_F(PresetFileUpdate, UpdateFlagMigratesTheParameters)
{
    PresetData preset;
    preset.id = PresetDataId("Bank", "Old", "Brass", "");
    preset.id.subtype = "Woodwind";
    preset.id.instrument = 51;
    preset.id.instrumentVersion = "0.90.1.B";
    preset.parameters = {{"FX1_Compressor_InputGain", 0.6f}};
    const fs::path path = Write(preset);

    // Without the flag the stored value comes back unchanged, which also proves that the later 0.7
    // is made by the read and not by the write.
    PresetData kept;
    ASSERT_TRUE(PresetData::ReadPresetFile(path, kept, 0));
    EXPECT_EQ(kept.parameters.at("FX1_Compressor_InputGain"), 0.6f);

    PresetData updated;
    ASSERT_TRUE(PresetData::ReadPresetFile(path, updated, PresetData::kUpdate));
    EXPECT_NEAR(updated.parameters.at("FX1_Compressor_InputGain"), 0.7f, 1e-6f);
    EXPECT_EQ(updated.id.type, "Brass & Winds");

    // The identity read has no parameters to migrate but must still turn "Woodwind" into "Acoustic
    // Winds".
    PresetDataId id;
    ASSERT_TRUE(PresetData::ReadPresetId(path, id, PresetData::kUpdate));
    EXPECT_EQ(id.subtype, "Acoustic Winds");
}

TEST_F(PresetFileUpdate, ALegacyPresetIsClassifiedFromItsLegacyDataWhenReadForUse)
{
    const fs::path path = mFolder.Path() / "Vault" / "Deep";
    fs::create_directories(path.parent_path());
    // The legacy text goes straight to disk, since the Write helper can only store a PresetData.
    std::ofstream(path, std::ios::binary) << Testing::kLegacyPresetText;

    // The path check alone must not classify: the type stays empty and the legacy characteristics
    // stay as they were read.
    PresetData kept;
    ASSERT_TRUE(PresetData::ReadPresetFile(path, kept, PresetData::kCheckAgainstFileSystem));
    EXPECT_EQ(kept.id.type, "");
    EXPECT_EQ(kept.id.legacyCharacteristics, (std::vector<std::string>{"Warm", "Dark", "Pop/Rock"}));

    PresetData opened;
    ASSERT_TRUE(
        PresetData::ReadPresetFile(path, opened, PresetData::kCheckAgainstFileSystem | PresetData::kUpdate));
    EXPECT_EQ(opened.id.name, "Deep");
    Testing::ExpectLegacyPresetClassified(opened.id);

    PresetDataId id;
    ASSERT_TRUE(PresetData::ReadPresetId(path, id, PresetData::kUpdate));
    Testing::ExpectLegacyPresetClassified(id);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
