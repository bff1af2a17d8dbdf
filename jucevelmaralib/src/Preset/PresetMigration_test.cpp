/*
 * Runs the migration rules on small hand-made presets and checks the resulting maps, often at
 * versions on either side of a limit. Preset builds the input from a product number and a version,
 * and Reference reads an assignment back as a signed number without using DecodeReference. Cases
 * that depend on the instrument registry register a product through ScopedInstrument before the
 * call they check.
 */
#include "jucevelmaralib/src/Preset/PresetMigration.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/testing/ScopedInstrument.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

using namespace PresetMigration;

PresetData Preset(std::int32_t product, const std::string& version,
                  std::map<std::string, float> parameters = {})
{
    PresetData data;
    data.id = PresetDataId("Bank", "Name", "Bass", "Designer");
    data.id.instrument = product;
    data.id.instrumentVersion = version;
    data.parameters = std::move(parameters);
    return data;
}

// Decodes by hand, from the highest byte down, so an error in DecodeReference cannot hide itself.
// The signed result makes the empty marker 0xFFFFFFFF read as -1.
std::int32_t Reference(const PresetData& data, const std::string& key)
{
    const std::string& bytes = data.stringValues.at(key);
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return static_cast<std::int32_t>(value);
}

TEST(PresetMigration, EffectsProductConversionsFollowTheSavedVersion)
{
    // The two rules end at different versions: the gain at 0.90.1 and the vibrato at 0.90.5. The
    // ".B" cases show that a fourth field does not push a version past its limit.
    const struct {
        const char* version;
        bool compressor;
        bool vibrato;
    } cases[] = {{"0.90.1.B", true, true},  {"0.90.1", true, true}, {"0.90.2", false, true},
                 {"0.90.5.B", false, true}, {"0.91", false, false}, {"1.0.0", false, false}};
    for (const auto& entry : cases) {
        PresetData data =
            Preset(51, entry.version, {{"FX2_Compressor_InputGain", 0.6f}, {"Vibrato_Depth", 0.0f}});
        data.parameters["Vibrato_Depth"] = 1.0f;
        MigrateParameters(data, 0);
        EXPECT_NEAR(data.parameters.at("FX2_Compressor_InputGain"), entry.compressor ? 0.7f : 0.6f, 1e-6f)
            << entry.version;
        // The curve keeps both ends and raises the middle.
        EXPECT_NEAR(data.parameters.at("Vibrato_Depth"), 1.0f, 1e-5f) << entry.version;
        PresetData middle = Preset(51, entry.version, {{"Vibrato_Depth", 0.5f}});
        MigrateParameters(middle, 0);
        // At 0.5 the inner curve is exactly 1, which leaves only the logarithm: about 0.894.
        const float expected = entry.vibrato ? std::log(0.5f * (std::exp(6.5f) - 1) + 1) / 6.5f : 0.5f;
        EXPECT_NEAR(middle.parameters.at("Vibrato_Depth"), expected, 1e-5f) << entry.version;
    }
}

TEST(PresetMigration, CompressorGainIsClampedToTheRange)
{
    // Before the clamp these give -0.3 and 1.3.
    PresetData data =
        Preset(51, "0.90.0", {{"FX1_Compressor_InputGain", 0.1f}, {"FX3_Compressor_InputGain", 0.9f}});
    MigrateParameters(data, 0);
    EXPECT_EQ(data.parameters.at("FX1_Compressor_InputGain"), 0.0f);
    EXPECT_EQ(data.parameters.at("FX3_Compressor_InputGain"), 1.0f);
}

TEST(PresetMigration, AbsentParametersAreReadWithoutBeingAdded)
{
    PresetData data = Preset(51, "0.90.1.B", {{"Other", 0.25f}});
    MigrateParameters(data, 0);
    EXPECT_EQ(data.parameters, (std::map<std::string, float>{{"Other", 0.25f}}));

    PresetData algorithm = Preset(25, "1.0.0");
    MigrateParameters(algorithm, 0);
    EXPECT_TRUE(algorithm.parameters.empty());

    // A factory patch may still add a parameter: it writes this one although the preset has none.
    PresetData patched = Preset(38, "1.0.0");
    patched.id.isFactory = true;
    MigrateParameters(patched, 0);
    EXPECT_EQ(patched.parameters, (std::map<std::string, float>{{"Organ Chorus Type", 0.0f}}));
}

TEST(PresetMigration, HostMacrosAreRenamedBelowTheirVersion)
{
    // 60 and 1 count as host products and 61 does not. 4.90.0 is the first version left alone, and
    // an empty version counts as older.
    const struct {
        std::int32_t product;
        const char* version;
        bool renamed;
    } cases[] = {{60, "4.89.9", true},    {1, "4.89.9", true}, {60, "4.90.0", false},
                 {60, "4.90.0.7", false}, {60, "", true},      {61, "4.89.9", false}};
    for (const auto& entry : cases) {
        PresetData data = Preset(entry.product, entry.version, {{"Macro1", 0.25f}, {"Macro4", 0.5f}});
        data.stringValues["Macro1_Name"] = "Filter";
        MigrateParameters(data, 0);
        EXPECT_EQ(data.parameters.count("__Macro1") == 1, entry.renamed)
            << entry.product << " " << entry.version;
        EXPECT_EQ(data.parameters.count("Macro4") == 0, entry.renamed) << entry.version;
        EXPECT_EQ(data.stringValues.count("__Macro1_Name") == 1, entry.renamed) << entry.version;
    }
}

TEST(PresetMigration, VersionTriplesCompareTheFirstThreeFields)
{
    // Missing fields and text that is not a number read as 0, so "1.4" is no higher than "1.4.0"
    // and "x.y" no higher than "0.0.0".
    const struct {
        const char* a;
        const char* b;
        bool lowerOrEqual;
    } cases[] = {{"1.4.0.7", "1.4.0", true}, {"1.4.0", "1.4.0.7", true},   {"1.4", "1.4.0", true},
                 {"1.4.1", "1.4.0", false},  {"0.90.1.B", "0.90.1", true}, {"0.90.2", "0.90.1.B", false},
                 {"", "0.0.0", true},        {"x.y", "0.0.0", true}};
    for (const auto& entry : cases)
        EXPECT_EQ(IsVersionLowerOrEqual(entry.a, entry.b), entry.lowerOrEqual)
            << entry.a << " <= " << entry.b;
}

TEST(PresetMigration, MacroAssignmentsRenumberOnlyFlaggedListedNumbers)
{
    PresetData data = Preset(36, "1.4.0.7");
    // One entry per outcome: a listed number with the flag, the same number without it, the empty
    // marker, and a flagged number outside 11030..11033.
    data.stringValues = {{"Macro4_Mapped1", EncodeReference(11032u | 0x80000000u)},
                         {"Macro4_Mapped2", EncodeReference(11032u)},
                         {"Macro4_Mapped3", EncodeReference(0xFFFFFFFFu)},
                         {"Macro4_Mapped4", EncodeReference(11040u | 0x80000000u)}};
    MigrateParameters(data, 0);
    EXPECT_EQ(Reference(data, "Macro4_Mapped1"), static_cast<std::int32_t>(2u | 0x80000000u));
    EXPECT_EQ(Reference(data, "Macro4_Mapped2"), 11032);
    EXPECT_EQ(Reference(data, "Macro4_Mapped3"), -1);
    EXPECT_EQ(Reference(data, "Macro4_Mapped4"), static_cast<std::int32_t>(11040u | 0x80000000u));

    PresetData newer = Preset(36, "1.4.1");
    newer.stringValues = {{"Macro4_Mapped1", EncodeReference(11032u | 0x80000000u)}};
    MigrateParameters(newer, 0);
    EXPECT_EQ(Reference(newer, "Macro4_Mapped1"), static_cast<std::int32_t>(11032u | 0x80000000u));
}

TEST(PresetMigration, ShiftsCompareUnsignedAndKeepMinusOne)
{
    PresetData data;
    // 100 reaches only the first threshold and becomes 102. 0x80000001 is above all four as an
    // unsigned number and gains 2 + 1 + 1 + 1 = 5; a signed comparison would put it below them
    // all.
    data.stringValues = {{"_Slot1_Macro2_Mapped5", EncodeReference(100)},
                         {"_Slot1_Macro2_Mapped6", EncodeReference(0xFFFFFFFFu)},
                         {"_Slot1_Macro2_Mapped7", EncodeReference(0x80000001u)},
                         {"_Slot1_Macro2_Mapped8", EncodeReference(50)}};
    ShiftMacroAssignments(data, "_Slot1_", "Macro2", {92, 136, 269, 402}, {2, 1, 1, 1});
    EXPECT_EQ(Reference(data, "_Slot1_Macro2_Mapped5"), 102);
    EXPECT_EQ(Reference(data, "_Slot1_Macro2_Mapped6"), -1);
    EXPECT_EQ(Reference(data, "_Slot1_Macro2_Mapped7"), static_cast<std::int32_t>(0x80000006u));
    EXPECT_EQ(Reference(data, "_Slot1_Macro2_Mapped8"), 50);
}

TEST(PresetMigration, UserControllerMappingsAreRebasedInTheirRange)
{
    PresetData data = Preset(38, "2.1.1");
    // Product 38 rebases 369..386, so 370 becomes 1 with the flag and 368 lies just below the
    // range. "Other" holds a number in range, but its key lacks the "__Mapped__" start.
    data.stringValues = {{"__Mapped__A", EncodeReference(370)},
                         {"__Mapped__B", EncodeReference(368)},
                         {"__Mapped__C", EncodeReference(0xFFFFFFFFu)},
                         {"Other", EncodeReference(370)}};
    MigrateParameters(data, 0);
    EXPECT_EQ(Reference(data, "__Mapped__A"), static_cast<std::int32_t>(1u | 0x80000000u));
    EXPECT_EQ(Reference(data, "__Mapped__B"), 368);
    EXPECT_EQ(Reference(data, "__Mapped__C"), -1);
    EXPECT_EQ(Reference(data, "Other"), 370);
}

TEST(PresetMigration, FactoryPatchesApplyOnceTheirTestHolds)
{
    // Each effect's switch decides: the tremolo is off, so its depth drops to 0 and a rate of 0 is
    // added, while the vibrato is on and keeps 0.7.
    PresetData data = Preset(11, "1.0.0",
                             {{"Tremolo On/Off", 0.0f},
                              {"Tremolo Depth", 0.7f},
                              {"Vibrato On/Off", 1.0f},
                              {"Vibrato Depth", 0.7f}});
    data.id.isFactory = true;
    MigrateParameters(data, 0);
    EXPECT_EQ(data.parameters.at("Tremolo Depth"), 0.0f);
    EXPECT_EQ(data.parameters.at("Tremolo Rate"), 0.0f);
    EXPECT_EQ(data.parameters.at("Vibrato Depth"), 0.7f);

    // The same tremolo values without isFactory stay as they are, since user presets do not go
    // through the factory patches.
    PresetData user = Preset(11, "1.0.0", {{"Tremolo On/Off", 0.0f}, {"Tremolo Depth", 0.7f}});
    MigrateParameters(user, 0);
    EXPECT_EQ(user.parameters.at("Tremolo Depth"), 0.7f);
}

TEST(PresetMigration, ModulationSlotPatchTakesTheHighestMarkedSlot)
{
    const float marker = std::bit_cast<float>(0x3F4CCCCEu);
    PresetData data = Preset(3, "1.0.0", {{"MODULATION02_INPUT", marker}, {"MODULATION05_INPUT", marker}});
    data.id.isFactory = true;
    MigrateParameters(data, 0);
    EXPECT_EQ(data.parameters.at("MODULATION05_INPUT"), 8.0f / 15.0f);
    EXPECT_EQ(data.parameters.at("MODULATION05_OUTPUT"), 11.0f / 35.0f);
    EXPECT_EQ(data.parameters.at("MODULATION02_INPUT"), marker);
    // A second run must change nothing: slot 5 no longer holds the marker, and slot 2, which still
    // does, must not be taken in its place.
    const PresetData patched = data;
    MigrateParameters(data, 0);
    EXPECT_EQ(data.parameters, patched.parameters);
}

TEST(PresetMigration, UpdateDropsLayeredPartListsAndMigratesParts)
{
    PresetData data = Preset(60, "5.4.2");
    data.id.mode = 1;
    data.parts.resize(2);
    // Part 0 is the layered product, so its nested list is emptied, while part 1 keeps its own.
    // Two entries in each list are needed for the clearing to run at all.
    data.parts[0].instrument = 58;
    data.parts[1].instrument = 51;
    data.parts[1].instrumentVersion = "0.90.2";
    data.parts[1].type = "Brass";
    data.parts[1].subtype = "Woodwind";
    data.partParts = {{PresetDataId()}, {PresetDataId()}};
    // 13 * (9/13 + 0.01) is 9.13, which truncates to choice 9; the small margin keeps float
    // rounding from dropping it to 8. Version 5.4.2 lies in the range where that choice's level is
    // doubled.
    data.parameters = {
        {"FX1_SELECTOR", 9.0f / 13.0f + 0.01f}, {"FX1_Dry_Wet", 0.3f}, {"Vibrato_Depth", 0.0f}};
    data.stringValues = {{"Macro1_Mapped1", EncodeReference(4)}};
    UpdateToCurrentVersion(data);
    EXPECT_TRUE(data.partParts[0].empty());
    EXPECT_EQ(data.partParts[1].size(), 1u);
    EXPECT_EQ(data.parts[1].type, "Brass & Winds");
    EXPECT_EQ(data.parts[1].subtype, "Acoustic Winds");
    EXPECT_NEAR(data.parameters.at("FX1_Dry_Wet"), 0.6f, 1e-6f);
    EXPECT_EQ(data.stringValues.count("Macro1_Mapped1"), 0u);  // an incomplete host multi preset
}

TEST(PresetMigration, SlotVariationFromTheRegisteredParameter)
{
    InstrumentInfo info;
    info.VariationNames = {"A", "B", "C", "D"};
    info.VariationParameter = "Variation";
    const Testing::ScopedInstrument product(70, info);
    // Four names split 0..1 into quarters: 0.49 and 0.3 both give 1, and 1.0 is held at 3. The
    // last case has only slot 1's parameter while kind 2 looks for "_Slot2_Variation", so it fails
    // and the index keeps its starting -1.
    const struct {
        int kind;
        std::map<std::string, float> parameters;
        bool result;
        int index;
    } cases[] = {{0, {{"Variation", 1.0f}}, true, 3},
                 {0, {{"Variation", 0.49f}}, true, 1},
                 {1, {{"_Slot1_Variation", 0.3f}}, true, 1},
                 {2, {{"_Slot1_Variation", 0.3f}}, false, -1}};
    for (const auto& entry : cases) {
        PresetData data = Preset(70, "1.0", entry.parameters);
        data.id.instrumentPart1 = 70;
        data.id.instrumentPart2 = 70;
        data.parts.resize(2);
        EXPECT_EQ(UpdateSlotVariationIndex(data, entry.kind), entry.result);
        const int index = entry.kind == 0   ? data.id.variationIndex
                          : entry.kind == 1 ? data.id.instrumentPart1VariationIdx
                                            : data.id.instrumentPart2VariationIdx;
        EXPECT_EQ(index, entry.index) << entry.kind;
        if (entry.kind == 1) {
            EXPECT_EQ(data.parts[0].variationIndex, entry.index);
        }
    }
}

TEST(PresetMigration, HostVersionStampNeedsTheRegisteredHost)
{
    PresetDataId id;
    id.isFactory = true;
    // No host is registered yet, so there is no version to stamp and the identity stays as it was.
    StampHostVersion(kPresetHostProduct, id, true);
    EXPECT_EQ(id.sbVersionFirst, "");

    InstrumentInfo host;
    host.Version = {5, 4, 1};
    const Testing::ScopedInstrument product(kPresetHostProduct, host);
    StampHostVersion(kPresetHostProduct, id, false);
    EXPECT_EQ(id.sbVersionFirst, "5.4.1.0");
    EXPECT_EQ(id.sbVersionLast, "");
    // A first version that is already there survives, while the last one is written because the
    // flag is now set.
    id.sbVersionFirst = "1.0";
    StampHostVersion(kPresetHostProduct, id, true);
    EXPECT_EQ(id.sbVersionFirst, "1.0");
    EXPECT_EQ(id.sbVersionLast, "5.4.1.0");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
