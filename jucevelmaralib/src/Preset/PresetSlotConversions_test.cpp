/*
 * Checks the slot operations of PresetSlotConversions and PresetSlots together, mostly by filling
 * a slot from the same sample preset and then extracting, emptying or renaming it. Results are
 * compared as whole maps, so a leftover or missing entry fails a test just as a wrong value does.
 * Refusals are checked for their return value, unchanged data and log message. The last test
 * covers how runtime flags behave in comparison and in preset files.
 */
#include "jucevelmaralib/src/Preset/PresetSlotConversions.h"

#include "jucevelmaralib/src/Preset/PresetSlots.h"

#include "jucevelmaralib/src/Preset/testing/ScopedInstruments.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Velmara::JuceVelmaraLib::PresetSlots {
namespace {

// Builds the 4-byte little-endian form on its own instead of calling the code under test, so a
// byte-order mistake there cannot cancel itself out.
std::string Hardware(std::int32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(i)] =
            static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
    return bytes;
}

// Each test gets a fresh fixture, so log lines captured in one test cannot satisfy another.
class SlotConversions : public ::testing::Test {
protected:
    static PresetData Piano()
    {
        PresetData single;
        single.id = PresetDataId("Keys", "Grand", "Piano", "Ann");
        single.id.instrument = 16;
        single.id.variationIndex = 1;
        single.id.instrumentVersion = "2.0.0.0";
        single.parameters = {{"cutoff", 0.25f}};
        // Covers the hardware cases: an assigned value, the unmapped -1, and a two-byte value too
        // short to decode. "sample" stands for text that must pass through untouched.
        single.stringValues = {{"sample", "a.wav"},
                               {"__HW_Mapped__0", Hardware(3)},
                               {"__HW_Mapped__1", Hardware(-1)},
                               {"__HW_Mapped__2", "ab"}};
        return single;
    }

    Testing::ScopedInstruments mInstruments;
    Velmara::Testing::LogCapture mLog{"preset"};
};

TEST_F(SlotConversions, SingleIntoSlot2AndBackRestoresNamesAndHardwareValues)
{
    PresetData data = Piano();
    ASSERT_TRUE(ConvertPresetToMultiSlot(data, 2, 1, kPresetHostProduct));
    EXPECT_EQ(data.id.instrument, kPresetHostProduct);
    EXPECT_EQ(data.id.instrumentVersion, "1.2.3.0");
    EXPECT_EQ(data.id.instrumentPart2, 16);
    EXPECT_EQ(data.id.instrumentPart2VariationIdx, 1);
    EXPECT_EQ(data.id.instVersionPart2, "2.0.0.0");
    ASSERT_EQ(data.parts.size(), 2u);
    EXPECT_EQ(data.parts[1].name, "Grand");
    EXPECT_EQ(data.parameters, (std::map<std::string, float>{{"_Slot2_cutoff", 0.25f}}));
    // 3 plus the slot 2 offset of 20.
    EXPECT_EQ(data.stringValues.at("_Slot2___HW_Mapped__0"), Hardware(23));
    // -1 is shifted like any other number, giving 19; the way back subtracts 20 and lands on -1
    // again.
    EXPECT_EQ(data.stringValues.at("_Slot2___HW_Mapped__1"), Hardware(19));
    EXPECT_EQ(data.stringValues.count("_Slot2___HW_Mapped__2"), 0u) << "a short value is dropped";

    ASSERT_TRUE(ConvertSoundBaySlotToPluginSingle(data, 2, false));
    PresetData expected = Piano();
    // The short value was dropped on the way in, so it cannot come back; everything else must
    // match the start.
    expected.stringValues.erase("__HW_Mapped__2");
    EXPECT_EQ(data.id.name, "Grand");
    EXPECT_EQ(data.parameters, expected.parameters);
    EXPECT_EQ(data.stringValues, expected.stringValues);
}

TEST_F(SlotConversions, RefusalsLogAndLeaveTheDataAlone)
{
    PresetData single = Piano();
    PresetData hostSingle = Piano();
    // Mode 0 with slot 1 filled makes a host preset that counts as single, which the slot 2
    // refusal below needs.
    ASSERT_TRUE(ConvertPresetToMultiSlot(hostSingle, 1, 0, kPresetHostProduct));
    // Each case starts from its own data and names the text its refusal must log. The messages all
    // differ, so one case's line cannot pass for another's.
    struct Case {
        const char* what;
        std::function<bool(PresetData&)> convert;
        PresetData data;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"slot 0", [](PresetData& d) { return ConvertPresetToMultiSlot(d, 0, 1, kPresetHostProduct); },
         single, "Cannot load a preset on slot 0 "},
        {"not a host", [](PresetData& d) { return ConvertPresetToMultiSlot(d, 1, 1, 16); }, single,
         "Cannot convert single to Piano preset: Piano is not a multi-slot instrument."},
        {"extract slot 0", [](PresetData& d) { return ConvertSoundBaySlotToPluginSingle(d, 0, false); },
         hostSingle, "Cannot convert slot 0 (Not supported) - "},
        {"extract from a single",
         [](PresetData& d) { return ConvertSoundBaySlotToPluginSingle(d, 1, false); }, single,
         "Can convert ONLY soundBay - "},
        {"slot 2 of a single-mode host",
         [](PresetData& d) { return ConvertSoundBaySlotToPluginSingle(d, 2, false); }, hostSingle,
         "Cannot convert slot 2 as the current slot is a Single - "},
        {"remove slot 0", [](PresetData& d) { return RemoveSlot(d, 0); }, hostSingle,
         "This preset is a Single - cannot remove slot - "},
        {"child to itself", [](PresetData& d) { return ConvertPresetChildXToChildY(d, 1, 1); }, hostSingle,
         "Do not convert when src and dest are identical"},
        {"child without naming", [](PresetData& d) { return ConvertPresetChildXToChildY(d, 0, 1); }, single,
         "Cannot convert slot when no instrument specified - "},
    };
    for (const Case& c : cases) {
        // The conversion works on a copy, leaving c.data as the reference for the comparison.
        PresetData data = c.data;
        EXPECT_FALSE(c.convert(data)) << c.what;
        EXPECT_EQ(data, c.data) << c.what;
        EXPECT_FALSE(mLog.LinesWith(c.message).empty()) << c.what;
    }
    // Counterpart to the refused slot 2: mode 0 still allows slot 1 to be extracted.
    PresetData extracted = hostSingle;
    EXPECT_TRUE(ConvertSoundBaySlotToPluginSingle(extracted, 1, false)) << "slot 1 of a single-mode host";
    EXPECT_EQ(extracted.parameters, single.parameters);
}

TEST_F(SlotConversions, RemoveSlot2KeepsSlot1AndUnprefixedParameters)
{
    PresetData data = Piano();
    ASSERT_TRUE(ConvertPresetToMultiSlot(data, 1, 1, kPresetHostProduct));
    PresetData second = Piano();
    // A different instrument from slot 1's 16, so the check on instrumentPart2 shows which preset
    // landed in the slot.
    second.id.instrument = 17;
    ASSERT_TRUE(ReplaceSoundBaySlotWithPluginSingle(data, second, 2));
    EXPECT_EQ(data.id.instrumentPart2, 17);
    // Has no slot prefix, so emptying a slot must not touch it.
    data.parameters["global"] = 1.0f;

    ASSERT_TRUE(RemoveSlot(data, 2));
    EXPECT_EQ(data.parameters, (std::map<std::string, float>{{"_Slot1_cutoff", 0.25f}, {"global", 1.0f}}));
    EXPECT_EQ(data.id.instrumentPart2, 0);
    // The cleared variation is -1, while the cleared instrument is 0.
    EXPECT_EQ(data.id.instrumentPart2VariationIdx, -1);
    // The entry is reset in place, not erased, so the list keeps its length and slot numbers still
    // match indexes.
    EXPECT_EQ(data.parts[1], PresetDataId());
}

TEST_F(SlotConversions, ChildToChildDropsWhatDoesNotBelongToTheSource)
{
    PresetData data;
    data.id.instrument = kPresetHostProduct;
    // One entry in the source slot, one in the target slot and one outside both; only the first
    // survives, under its new name. The old "_Slot2_b" is dropped, not merged.
    data.parameters = {{"_Slot1_a", 0.1f}, {"_Slot2_b", 0.2f}, {"c", 0.3f}};
    ASSERT_TRUE(ConvertPresetChildXToChildY(data, 0, 1));
    EXPECT_EQ(data.parameters, (std::map<std::string, float>{{"_Slot2_a", 0.1f}}));
}

TEST_F(SlotConversions, RuntimeFlagsAreNeitherStoredNorCompared)
{
    Velmara::Testing::TempFolder folder;
    PresetData marked = Piano();
    marked.id.runtime.hostWriteProtected = true;
    marked.id.runtime.completeMulti = true;
    // The flags differ here, so equality holds only because the comparison ignores them.
    EXPECT_EQ(marked, Piano());
    ASSERT_TRUE(PresetData::WritePresetFile(folder / "Keys/Grand", marked)) << "the read-back check passes";
    PresetData read;
    ASSERT_TRUE(PresetData::ReadPresetFile(folder / "Keys/Grand", read, 0));
    // The flag was set when the file was written, so false after reading shows that it was not
    // stored.
    EXPECT_FALSE(read.id.runtime.hostWriteProtected);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::PresetSlots
