/*
 * Pins down how one slot leaves a two-part preset: turned into a single preset of its own, or
 * cleared in place. The tests work on copies of one multi preset built by the fixture and compare
 * the fields afterwards. Refused conversions are also checked by their log lines, and by the data
 * staying equal to what was passed in. Conversion depends on the host product being registered,
 * which the fixture does before it fills the preset.
 */
#include "jucevelmaralib/src/Preset/PresetSlots.h"

#include "jucevelmaralib/src/Preset/PresetMigration.h"
#include "jucevelmaralib/src/Preset/testing/ScopedInstrument.h"

#include "basictools/testing/LogCapture.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using PresetMigration::DecodeReference;
using PresetMigration::EncodeReference;

class PresetSlotsTest : public ::testing::Test {
protected:
    PresetSlotsTest()
    {
        InstrumentInfo host;
        host.MultiPart = true;
        mHost.emplace(kPresetHostProduct, host);
        mMulti.id = PresetDataId("Bank", "Multi", "", "");
        mMulti.id.instrument = kPresetHostProduct;
        mMulti.id.mode = 1;
        mMulti.parts = {PresetDataId("B1", "One", "", ""), PresetDataId("B2", "Two", "", "")};
        mMulti.parts[1].instrument = 7;
        // The second part has a child of its own and the first has none, so a conversion of slot 2
        // shows where children end up.
        mMulti.partParts = {{}, {PresetDataId("V", "Variation", "", "")}};
        mMulti.parameters = {{"_Slot1_cut", 0.1f}, {"_Slot2_cut", 0.2f}, {"global", 0.3f}};
        mMulti.stringValues = {{"_Slot2___HW_Mapped__1", EncodeReference(25)},
                               {"_Slot2___HW_Mapped__2", EncodeReference(0xFFFFFFFFu)}};
    }

    Velmara::Testing::LogCapture mLog{"preset"};
    // Optional so that a test can end the registration early with reset().
    std::optional<Testing::ScopedInstrument> mHost;
    PresetData mMulti;
};

TEST_F(PresetSlotsTest, ExtractingSlotTwoLowersItsHardwareAssignments)
{
    PresetData data = mMulti;
    ASSERT_TRUE(PresetSlots::ConvertSoundBaySlotToPluginSingle(data, 2, false));
    EXPECT_EQ(data.id.name, "Two");
    EXPECT_EQ(data.id.instrument, 7);
    // The children move up one level: partParts[1] becomes parts, and partParts then holds one
    // list for the one new part.
    EXPECT_EQ(data.parts, std::vector<PresetDataId>{PresetDataId("V", "Variation", "", "")});
    EXPECT_EQ(data.partParts.size(), 1u);
    EXPECT_EQ(data.parameters, (std::map<std::string, float>{{"cut", 0.2f}}));
    // 25 comes out as 5, 20 lower, while 0xFFFFFFFF passes through unchanged instead of turning
    // into 0xFFFFFFEB.
    EXPECT_EQ(DecodeReference(data.stringValues.at("__HW_Mapped__1")), 5u);
    EXPECT_EQ(DecodeReference(data.stringValues.at("__HW_Mapped__2")), 0xFFFFFFFFu);
}

TEST_F(PresetSlotsTest, RefusalsLeaveTheDataAlone)
{
    PresetData single = mMulti;
    single.id.mode = 0;
    const struct {
        PresetData data;
        unsigned slot;
        const char* message;
    } cases[] = {{mMulti, 0, "Cannot convert slot 0 (Not supported) - "},
                 {single, 2, "Cannot convert slot 2 as the current slot is a Single - "},
                 {mMulti, 3, "Trying to extract slot 3 to single when preset only has 2 children - "}};
    for (const auto& entry : cases) {
        PresetData data = entry.data;
        EXPECT_FALSE(PresetSlots::ConvertSoundBaySlotToPluginSingle(data, entry.slot, false));
        EXPECT_EQ(data, entry.data);
        EXPECT_FALSE(mLog.LinesWith(entry.message).empty()) << entry.message;
    }
    // Slot 1 is a valid request here, so only the ended registration can cause this refusal.
    mHost.reset();
    PresetData data = mMulti;
    EXPECT_FALSE(PresetSlots::ConvertSoundBaySlotToPluginSingle(data, 1, false));
    EXPECT_FALSE(mLog.LinesWith("Can convert ONLY soundBay - ").empty());
}

TEST_F(PresetSlotsTest, KeepIdentityOnlyForIncompleteMultiPresets)
{
    PresetData data = mMulti;
    ASSERT_TRUE(PresetSlots::ConvertSoundBaySlotToPluginSingle(data, 1, true));
    EXPECT_EQ(data.id.name, "Multi");
    EXPECT_EQ(data.id.bank, "Bank");

    // With both instrumentPart fields filled in, the keep flag has no effect and the slot's own
    // name wins; mMulti leaves them unset.
    PresetData complete = mMulti;
    complete.id.instrumentPart1 = 3;
    complete.id.instrumentPart2 = 7;
    ASSERT_TRUE(PresetSlots::ConvertSoundBaySlotToPluginSingle(complete, 1, true));
    EXPECT_EQ(complete.id.name, "One");
}

TEST_F(PresetSlotsTest, RemoveSlotKeepsTheOtherSlotAndGlobals)
{
    PresetData data = mMulti;
    data.id.instrumentPart2 = 7;
    ASSERT_TRUE(PresetSlots::RemoveSlot(data, 2));
    EXPECT_EQ(data.id.instrumentPart2, 0);
    // The cleared slot stays as a default entry, so the other part keeps its index.
    EXPECT_EQ(data.parts[1], PresetDataId());
    EXPECT_TRUE(data.partParts[1].empty());
    EXPECT_EQ(data.parameters, (std::map<std::string, float>{{"_Slot1_cut", 0.1f}, {"global", 0.3f}}));
    EXPECT_TRUE(data.stringValues.empty());
    EXPECT_FALSE(PresetSlots::RemoveSlot(data, 0));
    EXPECT_FALSE(PresetSlots::RemoveSlot(data, 3));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
