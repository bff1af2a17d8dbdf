/*
 * Checks the cycle that BuildLfoShape samples into 400 columns: which waveform a position picks,
 * how neighbours mix, and how symmetry, phase and smoothing change the result. Most cases build a
 * plain shape and compare a changed one with it column by column, so they pin relations between
 * shapes rather than tables of values.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/LfoShape.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

// At 400 columns a quarter cycle is 100 samples, which is where the indices 100, 200 and 300 below
// come from.
constexpr int kWidth = 400;

LfoShape Build(std::vector<LfoWaveform> waveforms, float position, float symmetry = 0.5f, float phase = 0.0f,
               float smooth = 0.0f)
{
    return BuildLfoShape({std::move(waveforms), position, symmetry, phase, smooth}, MakeLfoWaveTable(kWidth));
}

TEST(LfoShape, TheFirstDefaultWaveformIsASineFromTheBottom)
{
    const LfoShape shape = Build(
        {LfoWaveform::Sine, LfoWaveform::Triangle, LfoWaveform::Square, LfoWaveform::SampleAndHold}, 0.0f);
    // Sine and triangle are centred: the cycle starts a quarter in, at the sine's rise through 0.
    EXPECT_NEAR(shape.samples[0], 0.0f, 1e-5f);
    EXPECT_NEAR(shape.samples[100], 1.0f, 1e-5f);
    EXPECT_NEAR(shape.samples[300], -1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(shape.sampleAndHoldWeight, 0.0f);
}

TEST(LfoShape, TheLastPositionDrawsTheLastWaveformAsASquare)
{
    // With two waveforms, position 1.0 is exactly index 1, so nothing of the sine remains and the
    // weight is 1.
    const LfoShape shape = Build({LfoWaveform::Sine, LfoWaveform::SampleAndHold}, 1.0f);
    EXPECT_FLOAT_EQ(shape.samples[10], 1.0f);
    EXPECT_FLOAT_EQ(shape.samples[300], -1.0f);
    EXPECT_FLOAT_EQ(shape.sampleAndHoldWeight, 1.0f);
}

TEST(LfoShape, AMorphMixesTheTwoNeighbours)
{
    const LfoShape saw = Build({LfoWaveform::Saw}, 0.0f);
    const LfoShape square = Build({LfoWaveform::Square}, 0.0f);
    const LfoShape half = Build({LfoWaveform::Saw, LfoWaveform::Square, LfoWaveform::SampleAndHold}, 0.5f);
    for (const std::size_t j : {0u, 50u, 123u, 399u})
        EXPECT_NEAR(half.samples[j], 0.5f * (saw.samples[j] + square.samples[j]), 1e-5f) << j;
    // Position 1.5 lies halfway between index 1 (Square) and index 2 (SampleAndHold), hence a
    // weight of one half.
    EXPECT_FLOAT_EQ(
        Build({LfoWaveform::Saw, LfoWaveform::Square, LfoWaveform::SampleAndHold}, 1.5f).sampleAndHoldWeight,
        0.5f);
}

TEST(LfoShape, SymmetryAQuarterPutsTheFirstHalfInTheFirstQuarter)
{
    const LfoShape plain = Build({LfoWaveform::Saw}, 0.0f);
    const LfoShape warped = Build({LfoWaveform::Saw}, 0.0f, 0.25f);
    EXPECT_NEAR(warped.samples[50], plain.samples[100], 1e-5f);
    EXPECT_NEAR(warped.samples[100], plain.samples[200], 1e-5f) << "the first half ends at a quarter";
    // Column 250 is 150 of the 300 columns after the quarter, half of the second part, so it
    // matches plain column 200 + 100 = 300.
    EXPECT_NEAR(warped.samples[250], plain.samples[300], 1e-5f) << "the second half in the rest";
}

TEST(LfoShape, PhaseHalfShiftsTheCycleByHalfTheWidth)
{
    const LfoShape plain = Build({LfoWaveform::Triangle}, 0.0f);
    const LfoShape shifted = Build({LfoWaveform::Triangle}, 0.0f, 0.5f, 0.5f);
    // Column 250 checks the wrap: 250 + 200 = 450, which is column 50 of the plain cycle.
    for (const std::size_t j : {0u, 77u, 199u, 250u})
        EXPECT_NEAR(shifted.samples[j], plain.samples[(j + 200) % 400], 1e-5f) << j;
}

TEST(LfoShape, SmoothingRoundsTheSquaresEdges)
{
    const LfoShape hard = Build({LfoWaveform::Square}, 0.0f);
    const LfoShape smooth = Build({LfoWaveform::Square}, 0.0f, 0.5f, 0.0f, 0.1f);
    // Column 205 lies just after the square's fall at half the width, where the unsmoothed edge is
    // already complete.
    EXPECT_FLOAT_EQ(hard.samples[205], -1.0f);
    EXPECT_GT(smooth.samples[205], -0.9f) << "still on its way down";
    EXPECT_LT(smooth.samples[0], 0.5f) << "starts from 0";
}

TEST(LfoShape, WaveformNamesAreExact)
{
    EXPECT_EQ(ParseLfoWaveform("SampleAndHold"), LfoWaveform::SampleAndHold);
    EXPECT_EQ(ParseLfoWaveform("Ramp"), LfoWaveform::Ramp);
    // Matching is case-sensitive, and an unknown name gives an empty result.
    EXPECT_FALSE(ParseLfoWaveform("sine"));
    EXPECT_FALSE(ParseLfoWaveform(""));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
