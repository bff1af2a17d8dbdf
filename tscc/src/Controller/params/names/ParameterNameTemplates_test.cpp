/*
 * Checks template expansion with real templates of two models, the borders of their channel-type
 * ranges, and the decoding of the front-panel word. Much of it concerns input that does not apply:
 * tokens that stay in the name, templates without tokens and event bits that give no name.
 */
#include "tscc/src/Controller/params/names/ParameterNameTemplates.h"

#include "tscc/src/Controller/params/names/Tessaro2ParameterNames.h"
#include "tscc/src/Controller/params/names/Tessaro4ParameterNames.h"
#include "tscc/src/Controller/params/names/TessaroExParameterNames.h"

#include <gtest/gtest.h>

namespace Velmara::Tessaro {
namespace {

TEST(ParameterNameTemplates, Tessaro4Expansion)
{
    EXPECT_EQ(TS4::ExpandName(TS4::Names::kInputChannelGain, 0, -1, -1), "Input 1 Gain");
    EXPECT_EQ(TS4::ExpandName(TS4::Names::kInputChannelGain, 7, -1, -1), "Input 8 Gain");
    // The selector 9 picks "SPDIF", the channel index 9 becomes 10 and the mixer stays 2.
    EXPECT_EQ(TS4::ExpandName(TS4::Names::kMixerMixerChannelTypeChannelLevel, 9, 9, 2),
              "Mixer 2 SPDIF 10 Level");
    EXPECT_EQ(TS4::ExpandName(TS4::Names::kMixerMixerChannelTypeChannelLevel, 9, 18, 2),
              "Mixer 2 USB 10 Level");
    EXPECT_EQ(TS4::ExpandName(TS4::Names::kAdatOutputStereoSource, 1, -1, -1), "ADAT Output 3-4 Source");
    // Pair indices end at 3, so index 4 leaves the token unreplaced.
    EXPECT_EQ(TS4::ExpandName(TS4::Names::kAdatOutputStereoSource, 4, -1, -1),
              "ADAT Output STEREO_IDX Source");
    // A template without tokens comes back unchanged, whatever the numbers are.
    EXPECT_EQ(TS4::ExpandName(TS4::Names::kClockSource, 3, 3, 3), "Clock Source");
}

TEST(ParameterNameTemplates, ChannelTypesDifferBetweenModels)
{
    // Selectors on both sides of each border: 7/8, 9/10 and 17/18 for one model, 7/8 and 15/16 for
    // the other.
    const struct {
        int selector;
        std::string_view ts4;
        std::string_view tsex;
    } cases[] = {{0, "Analog", "Analog"}, {7, "Analog", "Analog"}, {8, "SPDIF", "ADAT"},
                 {9, "SPDIF", "ADAT"},    {10, "ADAT", "ADAT"},    {15, "ADAT", "ADAT"},
                 {16, "ADAT", "USB"},     {17, "ADAT", "USB"},     {18, "USB", "USB"}};
    for (const auto& c : cases) {
        EXPECT_EQ(TS4::ChannelTypeName(c.selector), c.ts4) << c.selector;
        EXPECT_EQ(TSEX::ChannelTypeName(c.selector), c.tsex) << c.selector;
    }
}

TEST(ParameterNameTemplates, TessaroExExpansion)
{
    // Pair index 3 is the last valid one.
    EXPECT_EQ(TSEX::ExpandName(TSEX::Names::kAnalogStereoPairSource, 3, -1), "Analog 7-8 Source");
    EXPECT_EQ(TSEX::ExpandName(TSEX::Names::kMixerChannelTypeChannelLevel, 0, 9), "Mixer ADAT 1 Level");
    // Here -2 is needed to keep the channel token, because -1 would write "0".
    EXPECT_EQ(TSEX::ExpandName(TSEX::Names::kMixerChannelTypeChannelLevel, -2, -1),
              "Mixer CHANNEL_TYPE CHANNEL_IDX Level");
}

TEST(ParameterNameTemplates, FrontPanelEventsSkipTheUnusedBits)
{
    EXPECT_TRUE(TS2::Names::FrontPanelEventNames((1u << 9) | (1u << 10)).empty());
    // The mask covers bits 20 to 23, above the range that is scanned.
    EXPECT_TRUE(TS2::Names::FrontPanelEventNames(0xF00000u).empty());
    const auto names = TS2::Names::FrontPanelEventNames(0x1u | (1u << 11) | (1u << 19));
    // Bits 0, 11 and 19, in rising order; 19 is the last bit scanned.
    EXPECT_EQ(names, (std::vector<std::string_view>{"PHONES_1_SRC", "SPEAKER_AB", "CH_2_48V"}));
}

TEST(ParameterNameTemplates, DimLevels)
{
    // Guards the index below, so a shorter list fails here before it is read out of range.
    ASSERT_EQ(std::size(TS4::Names::kDimLevels), 2u);
    EXPECT_EQ(TS4::Names::kDimLevels[1], -20.0f);
}

}  // namespace
}  // namespace Velmara::Tessaro
