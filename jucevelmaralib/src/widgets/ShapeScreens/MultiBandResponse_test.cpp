/*
 * Checks the band magnitudes, the frequency columns with their grid, and the gain axis as plain
 * functions, with no component involved. Expected values are exact limits of the formulas, such as
 * the full gain at a peak's centre or far inside a shelf.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/MultiBandResponse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Velmara::JuceVelmaraLib::MultiBand {
namespace {

float Db(float magnitude)
{
    return 20.0f * std::log10(magnitude);
}

// One probe of one band shape; the expected level is in dB, so the linear result goes through Db
// first.
struct MagnitudeCase {
    const char* what;
    int type;
    float gainDb;
    float probe;  // Hz, the band at 1 kHz with Q 0.7
    float db;
};

class MultiBandMagnitude : public ::testing::TestWithParam<MagnitudeCase> {};

TEST_P(MultiBandMagnitude, FollowsTheBandsShape)
{
    const MagnitudeCase& c = GetParam();
    EXPECT_NEAR(Db(BandMagnitude(c.type, 1000.0f, c.gainDb, 0.7f, c.probe)), c.db, 0.05f) << c.what;
}

// Probes at 10 Hz and 30 kHz are far enough from the 1 kHz band for the shape to be within 0.05 dB
// of its limit.
INSTANTIATE_TEST_SUITE_P(
    Bands, MultiBandMagnitude,
    ::testing::Values(MagnitudeCase{"flat peak", kPeak, 0.0f, 1000.0f, 0.0f},
                      MagnitudeCase{"peak boost at its centre", kPeak, 6.0f, 1000.0f, 6.0f},
                      MagnitudeCase{"peak cut at its centre", kPeak, -9.0f, 1000.0f, -9.0f},
                      MagnitudeCase{"peak far below", kPeak, 6.0f, 10.0f, 0.0f},
                      MagnitudeCase{"low shelf below", kLowShelf, 6.0f, 10.0f, 6.0f},
                      MagnitudeCase{"low shelf above", kLowShelf, 6.0f, 30000.0f, 0.0f},
                      MagnitudeCase{"high shelf above", kHighShelf, -6.0f, 30000.0f, -6.0f},
                      MagnitudeCase{"high shelf below", kHighShelf, -6.0f, 10.0f, 0.0f},
                      MagnitudeCase{"unknown type", 7, 6.0f, 1000.0f, 0.0f}));

TEST(MultiBandColumns, TheDefaultAxisHasDecadeLinesAtOneHundredOneThousandAndTenThousandHertz)
{
    const FrequencyAxis axis{10.0f, 30000.0f, 0, 1001};
    const FrequencyColumns columns = BuildFrequencyColumns(axis);
    ASSERT_EQ(columns.frequencies.size(), 1001u);
    EXPECT_FLOAT_EQ(columns.frequencies.front(), 10.0f);
    EXPECT_FLOAT_EQ(columns.frequencies.back(), 30000.0f);
    ASSERT_EQ(columns.majorGrid.size(), 3u);
    const float decades[] = {100.0f, 1000.0f, 10000.0f};
    for (std::size_t i = 0; i < 3; ++i) {
        // With a margin of 0 a grid x is also an index into the frequencies.
        const float f = columns.frequencies[static_cast<std::size_t>(columns.majorGrid[i])];
        EXPECT_GE(f, decades[i]);
        // The line is on the first column at or past the decade, and neighbouring columns differ
        // by about 0.8 %, so it lies less than 1 % above.
        EXPECT_LT(f, decades[i] * 1.01f);
    }
    // 20 .. 90 Hz, 100 .. 900 Hz, 1 .. 9 kHz, then 10, 20 and 30 kHz: the decade lines are in the
    // minor list as well.
    EXPECT_EQ(columns.minorGrid.size(), 8u + 9u + 9u + 3u);
}

TEST(MultiBandColumns, TheMarginShiftsTheGridAndShortensTheColumns)
{
    // 1041 - 2 * 20 leaves the same 1001 columns as the axis without a margin, so the grid may
    // differ only by the shift of 20.
    const FrequencyColumns columns = BuildFrequencyColumns({10.0f, 30000.0f, 20, 1041});
    EXPECT_EQ(columns.frequencies.size(), 1001u);
    EXPECT_EQ(columns.majorGrid.front() - 20,
              BuildFrequencyColumns({10.0f, 30000.0f, 0, 1001}).majorGrid.front());
    // 5 Hz is below the axis and lands on its first column, the margin itself.
    EXPECT_FLOAT_EQ(FrequencyAxis({10.0f, 30000.0f, 20, 1041}).FrequencyToX(5.0f), 20.0f);
    EXPECT_FLOAT_EQ(FrequencyAxis({10.0f, 30000.0f, 20, 1041}).FrequencyToX(30000.0f), 1020.0f);
}

TEST(MultiBandGainAxis, ZeroDbIsTheMiddleAndABrokenProductDrawsIt)
{
    const GainAxis axis{-15.0f, 15.0f, 101};
    EXPECT_FLOAT_EQ(axis.GainToY(0.0f), 50.0f);
    EXPECT_FLOAT_EQ(axis.GainToY(15.0f), 0.0f);
    EXPECT_FLOAT_EQ(axis.MagnitudeToY(std::numeric_limits<float>::quiet_NaN()), 50.0f);
    EXPECT_FLOAT_EQ(axis.MagnitudeToY(std::numeric_limits<float>::infinity()), 50.0f);
    // Silence is held at -120 dB, y = 450 on this axis: far below the bottom edge, but finite.
    EXPECT_FLOAT_EQ(axis.MagnitudeToY(0.0f), axis.GainToY(-120.0f));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::MultiBand
