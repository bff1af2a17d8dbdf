/*
 * Pins down the numbers behind the EQ display: how normalised positions become frequencies, gains
 * and Qs, how bands become a level in dB, and how that level becomes a curve clamped to a box. The
 * tests follow the data: tables and ranges first, then DesignBand feeding LevelDb, then the
 * parameter layout, and finally BuildCurve, smoothing and labels. They share no state; the curve
 * tests get equal boxes from a helper. Many expected values are literals, so a changed table entry
 * shows up here.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/ParamEqResponse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Velmara::JuceVelmaraLib::ParamEq {
namespace {

TEST(EqFrequencyTable, TheFullSpanRunsThroughEveryEntryAndBack)
{
    // The span starts at 12 Hz but the table's first entry is 20 Hz, so position 0 and a position
    // below it both give 20.
    const FrequencyTable table(12.0f, 20000.0f);
    EXPECT_FLOAT_EQ(table.NormalisedToFrequency(-0.1f), 20.0f);
    EXPECT_FLOAT_EQ(table.NormalisedToFrequency(0.0f), 20.0f);
    // Entries lie 0.1 apart and are joined linearly: 0.05 is halfway between the first two, (20 +
    // 130.105) / 2 = 75.0525 Hz.
    EXPECT_FLOAT_EQ(table.NormalisedToFrequency(0.05f), (20.0f + 130.105f) / 2.0f);
    EXPECT_FLOAT_EQ(table.NormalisedToFrequency(0.4f), 1204.197f);
    EXPECT_FLOAT_EQ(table.NormalisedToFrequency(1.0f), 20000.0f);
    for (const float v : {0.0f, 0.05f, 0.33f, 0.71f, 0.99f})
        EXPECT_NEAR(table.FrequencyToNormalised(table.NormalisedToFrequency(v)), v, 1e-5f) << v;
    // Frequencies beyond the table clamp on the way back, so 10 Hz gives 0 and not a negative
    // position.
    EXPECT_FLOAT_EQ(table.FrequencyToNormalised(10.0f), 0.0f);
    EXPECT_FLOAT_EQ(table.FrequencyToNormalised(25000.0f), 1.0f);
}

TEST(EqFrequencyTable, ANarrowSpanKeepsTheEntriesInsideItAndEndsAtItsMaximum)
{
    // 130.105 is the first entry inside this span and moves to position 0; the minimum of 100 Hz
    // is itself not reached.
    const FrequencyTable table(100.0f, 10000.0f);
    EXPECT_FLOAT_EQ(table.NormalisedToFrequency(0.0f), 130.105f);
    // Just below 1 the result is still close to the last kept entry; at exactly 1 it jumps to the
    // span's maximum. Interpolating from 8095.801 up to 10000 would fail this check.
    EXPECT_NEAR(table.NormalisedToFrequency(0.99999f), 8095.801f, 0.5f);
    EXPECT_FLOAT_EQ(table.NormalisedToFrequency(1.0f), 10000.0f);
}

TEST(EqDisplayRange, MovesTheTableFrequencyIntoTheBandsRangeAndBack)
{
    const DisplayRange range{100.0f, 1000.0f};
    EXPECT_FLOAT_EQ(range.Apply(20.0f), 100.0f);
    EXPECT_FLOAT_EQ(range.Apply(20000.0f), 1000.0f);
    EXPECT_FLOAT_EQ(range.Unapply(range.Apply(5000.0f)), 5000.0f);
    // With both limits at -1 the frequency passes through unchanged.
    const DisplayRange invalid{-1.0f, -1.0f};
    EXPECT_FLOAT_EQ(invalid.Apply(5000.0f), 5000.0f);
}

TEST(EqMappings, GainAndQFollowTheirTables)
{
    EXPECT_FLOAT_EQ(GainDb(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(GainDb(0.0f), -20.0f);
    EXPECT_FLOAT_EQ(GainDb(1.0f), 20.0f);
    EXPECT_FLOAT_EQ(GainDb(-1.0f), -20.0f);
    // The upper half is linear in amplitude, not in dB: 0.75 is midway between factors 1 and 10,
    // so 5.5, or about 14.8 dB.
    EXPECT_NEAR(GainDb(0.75f), 20.0f * std::log10(5.5f), 1e-4f);
    const double rho = std::log10(1666.0) / std::log10(1000.0);
    EXPECT_NEAR(PeakQ(0.0f, false, rho), 0.9500717226224008, 1e-6);
    EXPECT_NEAR(PeakQ(1.0f, false, rho), 20.0 * 0.9500717226224008, 1e-5);
    // The flag reverses the direction of the control, so 0.2 reversed equals 1 - 0.2 = 0.8
    // unreversed.
    EXPECT_FLOAT_EQ(PeakQ(0.2f, true, rho), PeakQ(0.8f, false, rho));
}

struct BandCase {
    const char* what;
    BandType type;
    double gainDb;
    double probe;  // Hz
    double level;  // dB drawn there
};

class EqBandLevel : public ::testing::TestWithParam<BandCase> {};

TEST_P(EqBandLevel, APositiveGainIsDrawnAsABoostOfThatGain)
{
    const BandCase& c = GetParam();
    const std::vector<Biquad> bands{DesignBand(c.type, 1000.0, c.gainDb, 2.0)};
    // Shelves approach their gain gradually, so the probes sit far from 1000 Hz and 0.1 dB is
    // allowed.
    EXPECT_NEAR(LevelDb(bands, c.probe), c.level, 0.1) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Bands, EqBandLevel,
    ::testing::Values(BandCase{"peak boost at its centre", BandType::Peak, 12.0, 1000.0, 12.0},
                      BandCase{"peak cut at its centre", BandType::Peak, -12.0, 1000.0, -12.0},
                      BandCase{"peak far away", BandType::Peak, 12.0, 20.0, 0.0},
                      BandCase{"low shelf boost below", BandType::LowShelf, 9.0, 20.0, 9.0},
                      BandCase{"low shelf cut below", BandType::LowShelf, -9.0, 20.0, -9.0},
                      BandCase{"low shelf above", BandType::LowShelf, 9.0, 15000.0, 0.0},
                      BandCase{"high shelf boost above", BandType::HighShelf, 6.0, 20000.0, 6.0},
                      BandCase{"high shelf cut above", BandType::HighShelf, -6.0, 20000.0, -6.0},
                      BandCase{"high shelf below", BandType::HighShelf, 6.0, 30.0, 0.0}));

TEST(EqLevel, BandsAddInDecibelsAndABrokenFilterDrawsTheZeroLine)
{
    const Biquad peak = DesignBand(BandType::Peak, 1000.0, 6.0, 2.0);
    EXPECT_NEAR(LevelDb({peak, peak}, 1000.0), 12.0, 0.01);
    EXPECT_DOUBLE_EQ(LevelDb({}, 1000.0), 0.0);
    // A NaN result would fail these comparisons, since NaN equals nothing; the level must come out
    // as exactly 0.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_DOUBLE_EQ(LevelDb({Biquad{nan, 0.0, 0.0, 0.0, 0.0}}, 1000.0), 0.0);
    EXPECT_DOUBLE_EQ(LevelDb({Biquad{0.0, 0.0, 0.0, 0.0, 0.0}}, 1000.0), 0.0);
}

TEST(EqLayout, BandsTakeTheirParametersOneAfterTheOther)
{
    const std::vector<BandSlots> five = LayOutBands(3);
    ASSERT_EQ(five.size(), 5u);
    // The first and last bands take three slots and have no Q at the first (-1); the bands between
    // take four. With 3 between, they start at 3, 7 and 11, and the last band holds 15 to 17.
    EXPECT_EQ(five[0].on, 2);
    EXPECT_EQ(five[0].q, -1);
    EXPECT_EQ(five[3].frequency, 11);
    EXPECT_EQ(five[3].q, 13);
    EXPECT_EQ(five[4].type, BandType::HighShelf);
    EXPECT_EQ(five[4].on, 17);
    // Two bands between give 3 + 2 x 4 = 11 as the last band's first slot, so its "on" is 13.
    EXPECT_EQ(LayOutBands(2).back().on, 13);
}

CurveBox Box()
{
    return {{12, 20000, 0.0f, 299.0f}, 1.0f, 100.0f, 99.0f, 30.0f};
}

TEST(EqCurve, AFlatResponseIsTheMiddleLine)
{
    const CurveColumns curve = BuildCurve(Box(), {}, true);
    // Zero dB lies halfway up the box: 100 - 49.5 = 50.5.
    EXPECT_FLOAT_EQ(curve.startY, 100.0f - 99.0f / 2.0f);
    ASSERT_FALSE(curve.ys.empty());
    for (const float y : curve.ys)
        EXPECT_FLOAT_EQ(y, curve.startY);
    EXPECT_FLOAT_EQ(curve.xs.front(), 1.0f);
    EXPECT_LT(curve.xs.back(), Box().axis.FrequencyToX(20000.0) - 0.5f);
}

TEST(EqCurve, ABoostRisesAtItsFrequencyAndIsClampedToTheBox)
{
    const CurveBox box = Box();
    // Two 20 dB peaks add up to 40 dB at 1000 Hz, which has to overshoot the box for the clamp to
    // be tested.
    const std::vector<Biquad> bands{DesignBand(BandType::Peak, 1000.0, 20.0, 4.0),
                                    DesignBand(BandType::Peak, 1000.0, 20.0, 4.0)};
    const CurveColumns curve = BuildCurve(box, bands, false);
    // The first column is at x = 1, so the index is one less than the x.
    const int column = static_cast<int>(box.axis.FrequencyToX(1000.0)) - 1;
    EXPECT_FLOAT_EQ(curve.ys[static_cast<std::size_t>(column)], box.topY);
    EXPECT_NEAR(curve.ys.front(), 100.0f - 99.0f / 2.0f, 0.5f);
}

TEST(EqCurve, SmoothingNarrowsItsWindowAtTheEnds)
{
    // The window is five wide inside, three next to an end and one at the end: index 1 averages 0,
    // 10, 0; index 2 averages 0, 10, 0, 0, 0; index 6 keeps its 5.
    const std::vector<float> smoothed = SmoothColumns({0.0f, 10.0f, 0.0f, 0.0f, 0.0f, 0.0f, 5.0f});
    EXPECT_FLOAT_EQ(smoothed[0], 0.0f);
    EXPECT_FLOAT_EQ(smoothed[1], 10.0f / 3.0f);
    EXPECT_FLOAT_EQ(smoothed[2], 2.0f);
    EXPECT_FLOAT_EQ(smoothed[5], 5.0f / 3.0f);
    EXPECT_FLOAT_EQ(smoothed[6], 5.0f);
}

TEST(EqLabels, TenthsCutDownWithKFromAThousand)
{
    // 999.9 stays just under the K limit, and 1000 gives "1K" because a zero tenth is dropped.
    const std::pair<float, const char*> cases[] = {{20000.0f, "20K"}, {1234.0f, "1.2K"}, {12.0f, "12"},
                                                   {-15.0f, "-15"},   {999.9f, "999.9"}, {1000.0f, "1K"},
                                                   {7.5f, "7.5"},     {0.0f, "0"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatFrequencyLabel(value), text) << value;
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::ParamEq
