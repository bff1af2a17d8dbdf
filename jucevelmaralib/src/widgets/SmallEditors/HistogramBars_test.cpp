/*
 * Checks the histogram's arithmetic on plain numbers, without a component or parameters. Geometry
 * cases use 16 bars in 160 x 100 pixels, so each column is 10 pixels wide; the mapping and rise
 * tests use the resting levels 0 and 0.5.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/HistogramBars.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

TEST(HistogramBars, TheBarUnderAPointAndItsValue)
{
    struct Case {
        float x;
        float y;
        int bar;
        float value;
    };
    // The points at 79 and 80 lie on either side of a column boundary; the first and last lie
    // outside the row and must land on its end bars.
    for (const Case& c : {Case{-5.0f, 0.0f, 0, 1.0f}, Case{79.0f, 100.0f, 7, 0.0f},
                          Case{80.0f, 50.0f, 8, 0.5f}, Case{500.0f, -20.0f, 15, 1.0f}}) {
        SCOPED_TRACE(c.x);
        const BarPoint at = HistogramBarAt(c.x, c.y, 160, 100, 16);
        EXPECT_EQ(at.bar, c.bar);
        EXPECT_FLOAT_EQ(at.value, c.value);
    }
    EXPECT_EQ(HistogramBarAt(10.0f, 10.0f, 160, 100, 0).bar, -1) << "no bars, no bar";
}

TEST(HistogramBars, BarsFillFromTheBottomOrFromTheMiddleWhenSigned)
{
    struct Case {
        float value;
        bool isSigned;
        int top;
        int height;
    };
    // A signed 0.5 is the resting level: its height is 0, with the top at 51 because (0.5 - 1) x
    // 100 = -50 is subtracted from 1.
    for (const Case& c : {Case{1.0f, false, 0, 100}, Case{0.0f, false, 100, 0}, Case{0.5f, true, 51, 0},
                          Case{1.0f, true, 1, 50}, Case{0.0f, true, 50, 50}}) {
        SCOPED_TRACE(std::to_string(c.value) + (c.isSigned ? " signed" : ""));
        const BarPlace place = HistogramBarPlace(3, 16, 160, 100, c.value, c.isSigned);
        EXPECT_EQ(place.x, 31);
        EXPECT_EQ(place.width, 8);
        EXPECT_EQ(place.top, c.top);
        EXPECT_EQ(place.height, c.height);
    }
}

TEST(HistogramBars, RestrictionsLockAllButAFamilyOfHarmonics)
{
    // Lists the indexes left unlocked. Index i is harmonic i + 1, so {2, 5} below means harmonics
    // 3 and 6.
    const auto editable = [](int restriction) {
        std::vector<int> open;
        const std::vector<bool> locked = LockedHarmonics(8, restriction);
        for (int i = 0; i < 8; ++i)
            if (!locked[static_cast<std::size_t>(i)])
                open.push_back(i);
        return open;
    };
    EXPECT_EQ(editable(1), (std::vector<int>{0, 2, 4, 6}));
    EXPECT_EQ(editable(2), (std::vector<int>{1, 3, 5, 7}));
    EXPECT_EQ(editable(3), (std::vector<int>{0, 1, 3, 7}));
    EXPECT_EQ(editable(4), (std::vector<int>{2, 5}));
    EXPECT_EQ(editable(9), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(HistogramBars, PresetsFollowTheirHarmonicSeries)
{
    EXPECT_EQ(HarmonicPreset("SineHarmonics", 3), (std::vector<float>{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(HarmonicPreset("SquareHarmonics", 4), (std::vector<float>{1.0f, 0.0f, 1.0f / 3.0f, 0.0f}));
    EXPECT_EQ(HarmonicPreset("TriangleHarmonics", 3), (std::vector<float>{1.0f, 0.0f, 1.0f / 9.0f}));
    EXPECT_EQ(HarmonicPreset("TrianglePhases", 7), (std::vector<float>{0, 0, 0.5f, 0, 0, 0, 0.5f}));
    EXPECT_FLOAT_EQ(HarmonicPreset("SawtoothHarmonics", 4)[3], 0.25f);
}

TEST(BarMapping, AShiftRotatesDiscreteItemsByHalfAndTheViewUndoesIt)
{
    const BarMapping mapping{0.5f, 0.0f};
    // 0.1 falls on item 0 of 4, which rotates to item 2 and is stored as 2/3.
    EXPECT_FLOAT_EQ(mapping.ToParameter(0.1f, 4), 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(mapping.FromParameter(2.0f / 3.0f, 4, 0.0f), 0.0f);
    // An odd count rotates by 3 / 2 = 1 item; the three inputs pick items 0, 1 and 2, stored as 1,
    // 0 and 0.5.
    for (const float v : {0.0f, 0.4f, 0.99f}) {
        const float written = mapping.ToParameter(v, 3);
        EXPECT_GE(written, 0.0f);
        EXPECT_LE(written, 1.0f);
    }
    EXPECT_FLOAT_EQ(mapping.ToParameter(0.25f, 0), 0.75f);
    // 0.75 + 0.5 = 1.25, which modulo 1 is the 0.25 that was asked for.
    EXPECT_FLOAT_EQ(mapping.ShownAfterWrite(0.75f, 0.0f), 0.25f) << "the bar lands under the pointer";
    EXPECT_FLOAT_EQ(mapping.ShownAfterWrite(0.5f, 0.9f), 1.0f) << "an exact 0 after a full bar shows full";
    EXPECT_FLOAT_EQ((BarMapping{0.0f, 0.0f}.ToParameter(0.3f, 4)), 1.0f / 3.0f);
}

TEST(BarRise, EveryBarArrivesByTheEleventhTick)
{
    // At step 3 the ease is 8 x 0.3^4, about 0.065.
    const BarRise early = RiseAt(3, 1.0f, 0.0f, false);
    EXPECT_FALSE(early.arrived);
    EXPECT_GT(early.shown, 0.0f);
    EXPECT_LT(early.shown, 0.5f) << "the ease starts slowly";
    for (const bool isSigned : {false, true}) {
        const float base = isSigned ? 0.5f : 0.0f;
        for (const float target : {0.0f, 0.3f, 1.0f}) {
            // Steps count from 0, so step 10 is the eleventh tick. With the signed base, 0 and 0.3
            // move down from the middle while 1 moves up and is capped at its target.
            const BarRise end = RiseAt(10, target, base, isSigned);
            EXPECT_TRUE(end.arrived) << target;
            EXPECT_FLOAT_EQ(end.shown, target) << target;
        }
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
