/*
 * Checks the filter response formulas and the axis helpers as plain numbers, without building a
 * widget. Single-frequency checks run through one parameterised table whose rows bind a response
 * function to its settings, so a row holds just a frequency, an expected value and a tolerance.
 * The separate tests cover what one point cannot show: jumps, sums over several filters, peaks,
 * and the results for bad input. Every response function writes into a buffer the caller has
 * already sized to the number of frequencies.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/filterScreen/FilterResponses.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/filterScreen/FilterAxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

// The cutoff shared by most checks. Frequencies are written as multiples of it, so the expected
// values depend on the ratio f / fc.
constexpr float kFc = 1000.0f;

// The response of a filter at one frequency.
using OnePoint = std::function<void(Frequencies, Response)>;

// Wraps a single frequency in buffers of length one, because the response functions work on whole
// lists of equal length.
float At(const OnePoint& response, float frequency)
{
    const std::vector<float> frequencies{frequency};
    std::vector<float> out(1, 0.0f);
    response(frequencies, out);
    return out[0];
}

// The tolerance is in the unit of the response: dB for most rows, radians for the all-pass row,
// which expects a phase of -pi.
struct ResponseCase {
    const char* what;
    OnePoint response;
    float frequency;
    float expected;
    float tolerance = 0.01f;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ResponseCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const ResponseCase& c, std::ostream* os)
{
    *os << c.what;
}

class FiltersOneTable : public ::testing::TestWithParam<ResponseCase> {};

TEST_P(FiltersOneTable, GivesTheValueAtTheFrequency)
{
    const ResponseCase& c = GetParam();
    EXPECT_NEAR(At(c.response, c.frequency), c.expected, c.tolerance) << c.what;
}

// Captures by value, since the returned callable outlives this call and runs when the test does.
OnePoint Biquad(int mode, BiquadKind kind, int slope, float q)
{
    return [=](Frequencies f, Response out) { MultiModeBiquadResponse(mode, kind, slope, kFc, q, f, out); };
}

OnePoint Cluster(ClusterMode mode, int count, float spread, float q)
{
    return [=](Frequencies f, Response out) { ClusterResponse(mode, count, spread, kFc, q, f, out); };
}

// A feed-forward comb with gain 1 doubles the amplitude at its peaks: a power of (1 + 1)^2 = 4, or
// 6.02 dB.
const float kSixDb = 10.0f * std::log10(4.0f);

// Many rows can be recomputed by hand. The 12 dB low-pass gives 10 log10(1/2) = -3.01 at fc and
// -10 log10(1 + 2^4) = -12.30 an octave up; the steeper slope doubles the dB value. The band-pass
// peaks at 10 log10(Q), so Q 4 gives 6.02. The eLP6 and eHP6 rows pass BiquadKind::Notch yet
// expect first-order values, so there the mode number decides, not the kind. The feedback comb
// halfway to its first peak gives -20 log10(1 + 0.5) = -3.52.
INSTANTIATE_TEST_SUITE_P(
    Responses, FiltersOneTable,
    ::testing::Values(
        ResponseCase{"eLP12 at fc", Biquad(1, BiquadKind::LowPass, 0, 0.7071f), kFc, -3.01f},
        ResponseCase{"eLP12 an octave up", Biquad(1, BiquadKind::LowPass, 0, 0.7071f), 2 * kFc, -12.30f},
        ResponseCase{"eLP24 doubles", Biquad(2, BiquadKind::LowPass, 1, 0.7071f), kFc, -6.02f},
        ResponseCase{"eHP12 at fc", Biquad(5, BiquadKind::HighPass, 0, 0.7071f), kFc, -3.01f},
        ResponseCase{"eBP12 Q 4 peaks at fc", Biquad(8, BiquadKind::BandPass, 0, 4.0f), kFc, 6.02f},
        ResponseCase{"eNotch12 far below", Biquad(11, BiquadKind::Notch, 0, 1.0f), kFc / 100, 0.0f},
        ResponseCase{"eLP6 at fc", Biquad(0, BiquadKind::Notch, 0, 1.0f), kFc, -3.01f},
        ResponseCase{"eHP6 a decade down", Biquad(4, BiquadKind::Notch, 0, 1.0f), kFc / 10, -20.04f},
        ResponseCase{"eAllPass12 at fc", Biquad(14, BiquadKind::AllPass, 0, 1.0f), kFc,
                     -std::numbers::pi_v<float>},
        ResponseCase{"sev notch 6 dB down far below",
                     [](Frequencies f, Response out) { SevResponse(false, 0.5f, kFc, 0.0f, f, out); },
                     kFc / 100, -6.02f},
        ResponseCase{"sev band-pass at full resonance",
                     [](Frequencies f, Response out) { SevResponse(true, 0.0f, kFc, 1.0f, f, out); }, kFc,
                     28.79f},
        ResponseCase{"rk20 eLP12 passes low frequencies",
                     [](Frequencies f, Response out) { Rk20Response(1, kFc, 1.0f, f, out); }, kFc / 1000,
                     0.0f},
        ResponseCase{"surgeon low-pass at fc",
                     [](Frequencies f, Response out) { SurgeonResponse(0, 0.0f, kFc, f, out); }, kFc,
                     -30.10f},
        ResponseCase{"surgeon band-pass 50 wide at fc",
                     [](Frequencies f, Response out) { SurgeonResponse(3, 50.0f, kFc, f, out); }, kFc,
                     -5.27f},
        ResponseCase{"cluster ePeak9 single peak", Cluster(ClusterMode::Peak9, 1, 0.0f, 1.5f), kFc, 1.909f},
        ResponseCase{"cluster eBP12 single band", Cluster(ClusterMode::BandPass12, 1, 0.0f, 1.0f), kFc, 0.0f},
        ResponseCase{"comb g 1 at F",
                     [](Frequencies f, Response out) { CombResponse(true, 500.0f, 1.0f, f, out); }, 500.0f,
                     kSixDb},
        ResponseCase{"comb g 1 at 3F",
                     [](Frequencies f, Response out) { CombResponse(true, 500.0f, 1.0f, f, out); }, 1500.0f,
                     kSixDb},
        ResponseCase{"feedback comb halfway",
                     [](Frequencies f, Response out) { CombResponse(false, 500.0f, 0.5f, f, out); }, 250.0f,
                     -3.52f},
        ResponseCase{"phaser without stages is flat",
                     [](Frequencies f, Response out) { PhaserResponse(0, kFc, f, out); }, 321.0f, 0.0206f,
                     1e-4f}),
    [](const ::testing::TestParamInfo<ResponseCase>& info) {
        // GoogleTest needs parameter names that are unique and free of spaces and punctuation:
        // "eLP12 at fc" becomes eLP12_at_fc. Two texts that differ in punctuation alone would
        // collide here.
        std::string name = info.param.what;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
        return name;
    });

// The phase is wrapped to the range from -pi to pi. Just below the cutoff it has nearly reached
// -pi, just above it continues from nearly +pi, so a drawn curve has a vertical jump there.
TEST(FilterResponses, TheAllPassPhaseJumpsFromTheBottomToTheTopAtTheCutoff)
{
    const std::vector<float> f{0.999f * kFc, 1.001f * kFc};
    std::vector<float> out(2, 0.0f);
    MultiModeBiquadResponse(14, BiquadKind::AllPass, 0, kFc, 1.0f, f, out);
    EXPECT_LT(out[0], -3.1f);
    EXPECT_GT(out[1], 3.1f);
}

// With spread 1 the outer centres lie at the cutoff divided by and multiplied by the count. A
// count of 9 is treated as 5, so index 4 is the last one and lands at 5 x 1000 Hz; 3 x 10000 Hz
// would be 30 kHz and is cut to 20 kHz.
TEST(FilterResponses, AClusterOfThreeSitsAtAThirdOnceAndThreeTimesTheCutoff)
{
    EXPECT_FLOAT_EQ(ClusterCentre(kFc, 3, 0, 1.0f), kFc / 3.0f);
    EXPECT_FLOAT_EQ(ClusterCentre(kFc, 3, 1, 1.0f), kFc);
    EXPECT_FLOAT_EQ(ClusterCentre(kFc, 3, 2, 1.0f), 3.0f * kFc);
    EXPECT_FLOAT_EQ(ClusterCentre(10000.0f, 3, 2, 1.0f), 20000.0f) << "limited to 20 kHz";
    EXPECT_FLOAT_EQ(ClusterCentre(kFc, 9, 4, 1.0f), 5.0f * kFc) << "a count above 5 draws five";
}

// Responses in dB add where filters are in series. The pair is compared with two single notches,
// each moved to the centre that ClusterCentre gives for its index; a count of 1 with spread 0
// leaves a notch at the cutoff it is given.
TEST(FilterResponses, TheNotchesOfAClusterAddUp)
{
    const std::vector<float> f{700.0f, 1000.0f, 1600.0f};
    std::vector<float> pair(3, 0.0f);
    ClusterResponse(ClusterMode::Notch24, 2, 0.5f, kFc, 2.0f, f, pair);
    for (std::size_t i = 0; i < f.size(); ++i) {
        float sum = 0.0f;
        for (int k = 0; k < 2; ++k) {
            std::vector<float> single(1, 0.0f);
            ClusterResponse(ClusterMode::Notch24, 1, 0.0f, ClusterCentre(kFc, 2, k, 0.5f), 2.0f,
                            std::span(&f[i], 1), single);
            sum += single[0];
        }
        EXPECT_NEAR(pair[i], sum, 1e-3f) << f[i];
    }
}

TEST(FilterResponses, TheClusterPairIsSymmetricAroundTheCutoff)
{
    // Spread 0: the corners at fc x 5^-0.014 and fc x 5^0.014; two octaves below and above, each
    // side keeps its pass band (0.445 dB for Q 1.5).
    const std::vector<float> f{kFc / 4, kFc * 4};
    std::vector<float> out(2, 0.0f);
    ClusterResponse(ClusterMode::LowHigh12, 1, 0.0f, kFc, 1.5f, f, out);
    EXPECT_NEAR(out[0], 0.445f, 0.01f);
    EXPECT_NEAR(out[1], 0.445f, 0.01f);
    ClusterResponse(ClusterMode::LowHigh24, 1, 0.0f, kFc, 1.5f, f, out);
    EXPECT_NEAR(out[0], 0.89f, 0.01f) << "doubled";
}

TEST(FilterResponses, TheFormantsLieHalfwayBetweenTwoVowels)
{
    // Position 2.5: the first formant between 290 Hz and 400 Hz, at 345 Hz.
    std::vector<float> f;
    // A 1 Hz grid makes the peak's index readable as a frequency, and the tolerance of 3 Hz equals
    // three grid points. The window stops at 450 Hz to stay around the first formant.
    for (float x = 250.0f; x < 450.0f; x += 1.0f)
        f.push_back(x);
    std::vector<float> out(f.size(), 0.0f);
    FormantResponse(1.0f, 1.0f, 2.5f, f, out);
    const auto peak = std::max_element(out.begin(), out.end()) - out.begin();
    EXPECT_NEAR(f[static_cast<std::size_t>(peak)], 345.0f, 3.0f);
}

TEST(FilterResponses, TheRageFeedbackFollowsItsBreakpoints)
{
    EXPECT_FLOAT_EQ(RageFeedback(0.0f), 0.009999f);
    EXPECT_NEAR(RageFeedback(1.0f), 3.8615f, 1e-4f);
    // 35/62 lies midway between two breakpoints whose values are 2.0 and 1.1012638, so linear
    // interpolation gives their mean, about 1.5506.
    EXPECT_NEAR(RageFeedback(35.0f / 62.0f), (2.0f + 1.1012638f) / 2.0f, 1e-3f);
}

TEST(FilterResponses, ARageAbove10kHzHasNoHarmonicCopies)
{
    const std::vector<float> f{200.0f, 5000.0f};
    std::vector<float> weak(2, 0.0f);
    std::vector<float> strong(2, 0.0f);
    RageResponse(0.001f, 12000.0f, 0.5f, f, weak);
    RageResponse(0.99f, 12000.0f, 0.5f, f, strong);
    // Exact equality is intended: at a 12 kHz cutoff the drive must not enter the result at all.
    EXPECT_EQ(weak, strong);
    // The one-element spans overwrite index 1 alone. Index 0 still holds the 12 kHz result, so
    // from here on just index 1 may be compared.
    RageResponse(0.99f, 1000.0f, 0.5f, std::span(&f[1], 1), std::span(&strong[1], 1));
    RageResponse(0.001f, 1000.0f, 0.5f, std::span(&f[1], 1), std::span(&weak[1], 1));
    EXPECT_GT(strong[1], weak[1] + 3.0f) << "below 10 kHz the drive adds harmonics";
}

// The amount stays at 0.8 up to a damping of 0.875, then falls with the square root of the
// remaining distance to 1. At 0.9375 half of that distance is left, giving 0.8 x sqrt(0.5) =
// 0.566.
TEST(FilterResponses, TheReverbShelfFlattensAsTheDampingNearsOne)
{
    EXPECT_FLOAT_EQ(ReverbShelfAmount(0.5f), 0.8f);
    EXPECT_FLOAT_EQ(ReverbShelfAmount(0.875f), 0.8f);
    EXPECT_NEAR(ReverbShelfAmount(0.9375f), 0.8f * std::sqrt(0.5f), 1e-6f);
    EXPECT_FLOAT_EQ(ReverbShelfAmount(1.0f), 0.0f);
    const std::vector<float> f{100.0f, 1000.0f, 8000.0f};
    std::vector<float> out(3, 0.0f);
    ReverbResponse(0.3f, 0.8f, 1000.0f, 0.5f, f, out);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return std::isfinite(v); }));
}

TEST(FilterResponses, TheRippleDelayIsNormalisedToATopOfOne)
{
    const std::vector<float> f = LogFrequencyGrid(400, 20.0f, 20000.0f);
    std::vector<float> out(f.size(), 0.0f);
    RippleResponse(1500.0f, 0.5f, f, out);
    // The top is taken over the computed points, so one grid point is exactly 1 whatever the
    // grid's spacing.
    EXPECT_FLOAT_EQ(*std::max_element(out.begin(), out.end()), 1.0f);
}

TEST(FilterResponses, ZeroDivisorsGiveTheZeroLine)
{
    const std::vector<float> f{100.0f, 1000.0f};
    const std::vector<float> zero(2, 0.0f);
    const std::function<void(Response)> cases[] = {
        [&](Response out) { CombResponse(true, 0.0f, 0.5f, f, out); },
        [&](Response out) { CombResponse(false, -5.0f, 0.5f, f, out); },
        [&](Response out) { FormantResponse(0.0f, 1.0f, 1.0f, f, out); },
        [&](Response out) { FormantResponse(1.0f, 0.0f, 1.0f, f, out); },
        [&](Response out) { SurgeonResponse(7, 10.0f, kFc, f, out); },
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Starts at 5 so that a function which returns early without writing fails; the zeros have
        // to be written by the response itself.
        std::vector<float> out{5.0f, 5.0f};
        cases[i](out);
        EXPECT_EQ(out, zero) << "case " << i;
    }
}

// One bad value clears the whole response, its finite neighbours included, and the return value
// reports that. A finite response comes back unchanged.
TEST(FilterResponses, AResponseThatIsNotFiniteBecomesTheZeroLine)
{
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()}) {
        std::vector<float> values{1.0f, bad, 3.0f};
        EXPECT_TRUE(ZeroLineWhenNotFinite(values));
        EXPECT_EQ(values, std::vector<float>(3, 0.0f));
    }
    std::vector<float> fine{1.0f, -2.0f};
    EXPECT_FALSE(ZeroLineWhenNotFinite(fine));
    EXPECT_EQ(fine, (std::vector<float>{1.0f, -2.0f}));
}

// Point i lies at 20 x 1000^(i/4): 20, 112.47, 632.5 and 3556.6 Hz. The maximum itself would be
// point 4, which is not part of the grid.
TEST(FilterAxes, TheGridRunsFromTheMinimumToOneStepBelowTheMaximum)
{
    const std::vector<float> grid = LogFrequencyGrid(4, 20.0f, 20000.0f);
    ASSERT_EQ(grid.size(), 4u);
    EXPECT_FLOAT_EQ(grid[0], 20.0f);
    EXPECT_NEAR(grid[1], 112.47f, 0.05f);
    EXPECT_NEAR(grid[3], 3556.6f, 1.0f);
    EXPECT_TRUE(LogFrequencyGrid(0, 20.0f, 20000.0f).empty());
}

// The distance outside does not matter: 0.001 below the bottom already gives -10, and 60.5 gives
// 110 on a height of 100. This keeps a line that leaves the axis from running along its edge.
TEST(FilterAxes, ValuesOutsideTheAxisAreDrawnTenUnitsBeyondItsEdges)
{
    const MappingTools::MappedRange axis = LinearRange(-80.0f, 60.0f);
    EXPECT_FLOAT_EQ(CurveHeight(-80.0f, axis, 100.0f), 0.0f);
    EXPECT_FLOAT_EQ(CurveHeight(-80.001f, axis, 100.0f), -10.0f);
    EXPECT_FLOAT_EQ(CurveHeight(60.5f, axis, 100.0f), 110.0f);
    EXPECT_FLOAT_EQ(CurveHeight(-10.0f, axis, 100.0f), 50.0f);
}

// The top is the peak plus 3, but not less than the base: 70 gives 73, while 20 would give 23 and
// stays at 60. An empty response gives the base too.
TEST(FilterAxes, TheAdaptiveTopFollowsThePeakDownToTheBaseMaximum)
{
    EXPECT_FLOAT_EQ(AdaptiveTop(std::vector<float>{10.0f, 70.0f, -5.0f}, 60.0f), 73.0f);
    EXPECT_FLOAT_EQ(AdaptiveTop(std::vector<float>{20.0f, 0.0f}, 60.0f), 60.0f);
    EXPECT_FLOAT_EQ(AdaptiveTop({}, 60.0f), 60.0f);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
