/*
 * Checks the tick arithmetic against hand-worked tables and widths, without a ruler component. The
 * fit tests place their widths so that one level fits and the next finer one does not.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/SyncedTicks.h"

#include "basictools/core/CException.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

TEST(SyncedTicks, LevelAndLabelOfATick)
{
    const struct {
        int resolution;
        int tick;
        int level;
        const char* label;
    } cases[] = {
        {16, 5, 3, "1.2.2"}, {16, 16, 0, "2"}, {16, 4, 1, "1.2"},   {32, 1, 4, ""},   {32, 2, 3, "1.1.2"},
        {32, 8, 1, "1.2"},   {8, 3, 2, ""},    {8, 6, 1, "1.4"},    {4, 5, 1, "2.2"}, {6, 3, 1, ""},
        {12, 4, 3, "1.2.2"}, {24, 7, 4, ""},   {24, 8, 3, "1.2.2"}, {24, 48, 0, "3"},
    };
    // Expected labels of "" stand for ticks that have a level, and so may get a line, but no text.
    for (const auto& c : cases) {
        EXPECT_EQ(SyncedTickLevel(c.tick, c.resolution), c.level) << c.tick << " at " << c.resolution;
        EXPECT_EQ(SyncedTickLabel(c.tick, c.resolution), c.label) << c.tick << " at " << c.resolution;
    }
}

TEST(SyncedTicks, LinesFadeByLevel)
{
    const std::uint8_t alphas[] = {128, 102, 76, 64, 51};
    for (int level = 0; level < kSyncedLevelCount; ++level)
        EXPECT_EQ(SyncedLevelAlpha(level), alphas[level]) << level;
}

TEST(SyncedTicks, SixteenBeatsOnSixHundredPixelsShowOnlyBarLines)
{
    const SyncedLevels lines = SyncedLineLevels(600.0f, 16, 4);
    EXPECT_TRUE(lines[0]);
    EXPECT_FALSE(lines[1]) << "16 beats x 30 pixels > 420";
    const SyncedLevels labels = SyncedLabelLevels(127.0f, 40.0f, 600.0f, 16, 4);
    EXPECT_TRUE(labels[0]) << "4 x 127 <= 510";
    // 16 beats of 127 pixels need 2032, far over the 180 that 30 % of the width allows.
    EXPECT_FALSE(labels[1]);
    EXPECT_FALSE(SyncedLabelLevels(128.0f, 40.0f, 600.0f, 16, 4)[0]) << "4 x 128 > 510";
}

TEST(SyncedTicks, FinerLevelsOnlyWhenTheCoarserFit)
{
    // 64 ticks of 32 on 10,000 pixels: 2 bars, 8 beats, 32 even and 64 odd ticks.
    const SyncedLevels wide = SyncedLineLevels(10000.0f, 64, 32);
    // The third value is false because level 2 belongs to 6 and 8 alone; at 32 the levels go from
    // 1 straight to 3.
    EXPECT_THAT(wide, testing::ElementsAre(true, true, false, true, true));
    const SyncedLevels narrow = SyncedLineLevels(1500.0f, 64, 32);
    EXPECT_THAT(narrow, testing::ElementsAre(true, true, false, true, false))
        << "32 x 30 fits 1050, 64 x 30 not";
    // 16 ticks of 8 are 2 bars and 8 beats. All 16 labels at 20 pixels take 320 of the 330
    // allowed, so level 2 just fits.
    const SyncedLevels eighths = SyncedLabelLevels(20.0f, 30.0f, 1100.0f, 16, 8);
    EXPECT_THAT(eighths, testing::ElementsAre(true, true, true, false, false));
}

TEST(SyncedTicks, OnlyTheSevenResolutions)
{
    for (const int resolution : kSyncedResolutions)
        EXPECT_EQ(CheckSyncedResolution(resolution), resolution);
    // 0 has to be refused, because the tick functions divide by the resolution.
    for (const int resolution : {0, 2, 5, 64, -4})
        EXPECT_THROW(CheckSyncedResolution(resolution), CException) << resolution;
}

TEST(SyncedTicks, AParameterIndexPicksAResolutionWithinTheTable)
{
    // 9 and -1 lie outside the table and take its last and first entry, 4 and 32.
    const struct {
        int index;
        int resolution;
    } cases[] = {{0, 32}, {2, 16}, {6, 4}, {9, 4}, {-1, 32}};
    for (const auto& c : cases)
        EXPECT_EQ(SyncedResolutionAt(c.index), c.resolution) << c.index;
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
