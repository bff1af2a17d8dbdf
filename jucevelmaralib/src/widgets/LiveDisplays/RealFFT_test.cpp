/*
 * Checks the transform against spectra known in closed form and against a directly summed one, and
 * the convolution against products worked by hand. Transform makes a new RealFFT for its input and
 * returns the packed floats, which Bin reads back as complex numbers.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/RealFFT.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;

std::vector<float> Transform(const std::vector<float>& input)
{
    RealFFT fft;
    fft.SetSize(static_cast<unsigned>(input.size()));
    // The filler -7 is no expected result, so a bin that Forward left unwritten would show up in
    // the comparisons.
    std::vector<float> output(input.size() + 2, -7.0f);
    fft.Forward(input.data(), output.data());
    return output;
}

std::complex<double> Bin(const std::vector<float>& output, std::size_t k)
{
    return {output[2 * k], output[2 * k + 1]};
}

TEST(RealFFT, AnImpulseGivesOneInEveryBin)
{
    std::vector<float> input(16, 0.0f);
    input[0] = 1.0f;
    const std::vector<float> output = Transform(input);
    for (std::size_t k = 0; k <= 8; ++k) {
        EXPECT_NEAR(output[2 * k], 1.0f, 1e-6) << k;
        EXPECT_NEAR(output[2 * k + 1], 0.0f, 1e-6) << k;
    }
}

TEST(RealFFT, AConstantGivesItsSumInBinZeroAndNothingElse)
{
    const std::vector<float> output = Transform(std::vector<float>(64, 0.5f));
    // Bin 0 is the plain sum of the frame: 64 x 0.5 = 32.
    EXPECT_NEAR(output[0], 32.0f, 1e-4);
    for (std::size_t k = 1; k <= 32; ++k)
        EXPECT_NEAR(std::abs(Bin(output, k)), 0.0, 1e-4) << k;
}

TEST(RealFFT, ACosineAtABinHasHalfItsAmplitudeTimesNThere)
{
    constexpr std::size_t n = 256;
    constexpr std::size_t bin = 10;
    std::vector<float> input(n);
    for (std::size_t i = 0; i < n; ++i)
        input[i] = 0.8f * static_cast<float>(std::cos(2.0 * std::numbers::pi * bin * i / n));
    const std::vector<float> output = Transform(input);
    // A real cosine splits evenly between bin 10 and its mirror image, which the packed layout
    // leaves out, so 0.8 x 256 / 2 = 102.4 is found here.
    EXPECT_NEAR(std::abs(Bin(output, bin)), 0.8 * n / 2, 1e-3);
    EXPECT_NEAR(std::abs(Bin(output, bin + 1)), 0.0, 1e-3);
}

TEST(RealFFT, RandomFramesMatchTheDirectTransformAtEverySize)
{
    // The fixed seed repeats the same frames on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> uniform(-1.0f, 1.0f);
    for (std::size_t n = 2; n <= 1024; n *= 2) {
        SCOPED_TRACE(n);
        std::vector<float> input(n);
        for (float& sample : input)
            sample = uniform(random);
        const std::vector<float> output = Transform(input);
        for (std::size_t k = 0; k <= n / 2; ++k) {
            std::complex<double> expected;
            for (std::size_t i = 0; i < n; ++i)
                expected += static_cast<double>(input[i]) *
                            std::polar(1.0, -2.0 * std::numbers::pi * k * i / n);
            // The real and imaginary parts are compared separately, which also pins the sign of
            // the exponent; a magnitude would hide a conjugated result.
            ASSERT_NEAR(output[2 * k], expected.real(), 1e-4) << k;
            ASSERT_NEAR(output[2 * k + 1], expected.imag(), 1e-4) << k;
        }
    }
}

TEST(RealFFT, ANewSizeReplacesTheSetUp)
{
    RealFFT fft;
    fft.SetSize(8);
    fft.SetSize(4);
    EXPECT_EQ(fft.GetSize(), 4u);
    const float input[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float output[6] = {};
    fft.Forward(input, output);
    EXPECT_THAT(output, ElementsAre(4.0f, 0.0f, FloatNear(0.0f, 1e-6), FloatNear(0.0f, 1e-6),
                                    FloatNear(0.0f, 1e-6), FloatNear(0.0f, 1e-6)));
}

TEST(ConvolveFull, SumsEveryProductAtItsOffset)
{
    const float a[] = {1.0f, 2.0f, 3.0f};
    const float b[] = {0.0f, 1.0f, 0.5f};
    // The -1 values must be cleared before the products are summed, or each result would be 1 too
    // low.
    float out[5] = {-1.0f, -1.0f, -1.0f, -1.0f, -1.0f};
    ConvolveFull(a, 3, b, 3, out);
    // Offset 2 collects 1 x 0.5 + 2 x 1 + 3 x 0 = 2.5, and offset 3 collects 2 x 0.5 + 3 x 1 = 4.
    EXPECT_THAT(out, ElementsAre(0.0f, 1.0f, 2.5f, 4.0f, 1.5f));
    const float single[] = {2.0f};
    ConvolveFull(a, 3, single, 1, out);
    // With one value in b the result has 3 + 1 - 1 = 3 values, so the last two of out still belong
    // to the first call and are left out.
    EXPECT_THAT(std::vector<float>(out, out + 3), ElementsAre(2.0f, 4.0f, 6.0f));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
