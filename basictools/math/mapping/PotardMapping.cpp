/*
 * Computes the curves of the mapping kinds in both directions: ToValue turns a control position
 * into a value and ToNormalised goes back. The constructors work out scales and reciprocals once,
 * so the const conversions change no state and need no call order. The two block functions call
 * back into the virtual ToValue, so a kind's block form follows the same curve as its single
 * values.
 */
#include "basictools/math/mapping/PotardMapping.h"

#include "basictools/core/CException.h"

#include <array>
#include <cmath>

namespace Velmara::MappingTools {

namespace {

constexpr float kOneTwelfth = 1.0f / 12.0f;

constexpr std::array<float, 21> kEnvelopeTimeTable = {
    0.0f,        0.00027507564f, 0.0010502888f, 0.0021755984f, 0.0035509765f, 0.005501513f, 0.008077221f,
    0.01192828f, 0.017554827f,   0.025682062f,  0.037835404f,  0.049538624f,  0.07797144f,  0.09225037f,
    0.1501913f,  0.19727924f,    0.29808196f,   0.37982947f,   0.5333717f,    0.6857886f,   1.0f};

constexpr std::array<float, 10> kMixerTimeTable = {0.0f,         0.0014065391f, 0.0041949414f, 0.008587291f,
                                                   0.019222703f, 0.03842073f,   0.09179519f,   0.28584823f,
                                                   0.55262184f,  1.0f};

// Linear interpolation on a table of equal segments, for a position strictly inside 0..1.
template <std::size_t N>
float InterpolateTable(const std::array<float, N>& table, float x)
{
    const float scaled = x * static_cast<float>(N - 1);
    const int i = static_cast<int>(scaled);
    const float f = scaled - static_cast<float>(i);
    // The position must stay below 1 so that i + 1 is still an entry. With the 21-entry table,
    // 0.52 gives scaled 10.4, i 10 and f 0.4, about 0.0425.
    return (1.0f - f) * table[i] + f * table[i + 1];
}

// Inverse of InterpolateTable, searching the segment upward from 0 (at most up to lastSegment).
template <std::size_t N>
float InverseInterpolateTable(const std::array<float, N>& table, float y, std::size_t lastSegment,
                              float segmentWidth)
{
    std::size_t i = 0;
    // Stopping at lastSegment keeps table[i + 1] inside the table; the negated test lets a NaN run
    // to that segment and come out as NaN.
    while (i < lastSegment && !(y <= table[i + 1]))
        ++i;
    return ((y - table[i]) / (table[i + 1] - table[i]) + static_cast<float>(i)) * segmentWidth;
}

}  // namespace

void MapWholeGroupsOfFour(const IPotardMapping& mapping, float* values, std::uint32_t count)
{
    // A count of 10 maps 8 elements, and a count below 4 maps none.
    MapEveryElement(mapping, values, count - count % 4);
}

void MapEveryElement(const IPotardMapping& mapping, float* values, std::uint32_t count)
{
    for (std::uint32_t i = 0; i < count; ++i)
        values[i] = mapping.ToValue(values[i]);
}

float PolynomialPotardMapping::ToValue(float x) const
{
    return std::pow(x, mOrder);
}

float PolynomialPotardMapping::ToNormalised(float y) const
{
    return std::pow(y, 1.0f / mOrder);
}

float InvPolynomialPotardMapping::ToValue(float x) const
{
    return 1.0f - std::pow(1.0f - x, mOrder);
}

float InvPolynomialPotardMapping::ToNormalised(float y) const
{
    return 1.0f - std::pow(1.0f - y, 1.0f / mOrder);
}

// k must not be 0, since e^0 - 1 is 0 and the scale divides by it.
ExponentialPotardMapping::ExponentialPotardMapping(float k) : mK(k), mScale(1.0f / (std::exp(k) - 1.0f)) {}

float ExponentialPotardMapping::ToValue(float x) const
{
    return (std::exp(mK * x) - 1.0f) * mScale;
}

float ExponentialPotardMapping::ToNormalised(float y) const
{
    return std::log(y / mScale + 1.0f) / mK;
}

float BipolarExpPotardMapping::ToValue(float x) const
{
    // The lower half mirrors the upper one about 0.5: with k = 2, 0.75 gives about 0.634 and 0.25
    // about 0.366. The inherited ToValueBlock reaches this override through the virtual call.
    if (x <= 0.5f)
        return (1.0f - (std::exp(mK * (1.0f - 2.0f * x)) - 1.0f) * mScale) * 0.5f;
    return ((std::exp(mK * (2.0f * x - 1.0f)) - 1.0f) * mScale + 1.0f) * 0.5f;
}

float BipolarExpPotardMapping::ToNormalised(float y) const
{
    if (y <= 0.5f)
        return (1.0f - std::log((1.0f - 2.0f * y) / mScale + 1.0f) / mK) * 0.5f;
    return (std::log((2.0f * y - 1.0f) / mScale + 1.0f) / mK + 1.0f) * 0.5f;
}

float BipolarPolynomialPotardMapping::ToValue(float x) const
{
    const float centred = 2.0f * x - 1.0f;
    // pow gives NaN for a negative base with a fractional order, so the size is raised alone and
    // the sign put back: order 2 takes 0.25 to -0.5, then -0.25, then 0.375.
    return (std::copysign(std::pow(std::fabs(centred), mOrder), centred) + 1.0f) * 0.5f;
}

float BipolarPolynomialPotardMapping::ToNormalised(float y) const
{
    const float centred = 2.0f * y - 1.0f;
    return (std::copysign(std::pow(std::fabs(centred), 1.0f / mOrder), centred) + 1.0f) * 0.5f;
}

namespace {

// Leaves 0, center and 1 in place, so each side maps onto itself and a call with 1 / order undoes
// it. With center 0.25 and order 2, 0.625 is halfway up the upper side and gives 0.75 * 0.75 +
// 0.25 = 0.8125. The lower side divides by center, which must be above 0.
float VariableCenterInvPow(float x, float center, float order)
{
    if (x <= center)
        return std::pow(x / center, order) * center;
    return (1.0f - std::pow(1.0f - (x - center) / (1.0f - center), order)) * (1.0f - center) + center;
}

}  // namespace

float BipolarVariableCenterInvPowPotardMapping::ToValue(float x) const
{
    return VariableCenterInvPow(x, mCenter, mOrder);
}

float BipolarVariableCenterInvPowPotardMapping::ToNormalised(float y) const
{
    return VariableCenterInvPow(y, mCenter, 1.0f / mOrder);
}

float EnveloppeTimeMapping::ToValue(float x) const
{
    // The ends return before the lookup, since position 1 would read one entry past the table.
    if (x >= 1.0f)
        return 1.0f;
    if (x <= 0.0f)
        return 0.0f;
    return InterpolateTable(kEnvelopeTimeTable, x);
}

float EnveloppeTimeMapping::ToNormalised(float y) const
{
    if (y >= 1.0f)
        return 1.0f;
    if (y <= 0.0f)
        return 0.0f;
    return InverseInterpolateTable(kEnvelopeTimeTable, y, kEnvelopeTimeTable.size() - 2, 0.05f);
}

float MixerTimeMapping::ToValue(float x) const
{
    if (x >= 1.0f)
        return 1.0f;
    if (x < 0.0f)
        return 0.0f;
    return InterpolateTable(kMixerTimeTable, x);
}

float MixerTimeMapping::ToNormalised(float y) const
{
    if (y >= 1.0f)
        return 1.0f;
    if (y < 0.0f)
        return 0.0f;
    // Ten entries make nine segments: 8 is the index of the last and 0.11111111 the width of each.
    return InverseInterpolateTable(kMixerTimeTable, y, 8, 0.11111111f);
}

float VuMeterMapping::ToNormalised(float y) const
{
    const float gain = std::pow(10.0f, -3.0f * y);
    const float level = std::log10(gain);
    float position = 0.0f;
    // level equals -3 * y, and neighbouring lines meet at their breakpoints, so a changed slope
    // needs a matching offset. For y = 0.5, level is -1.5, position 0.3 and the result 0.7.
    if (gain > 0.1f)
        position = 0.5f * level + 1.0f;
    else if (gain > 0.031622775f)
        position = 0.4f * level + 0.9f;
    else if (gain > 0.01f)
        position = 0.3f * level + 0.75f;
    else if (gain > 0.0031622776f)
        position = 0.15f * level + 0.45f;
    else if (gain > 0.001f)
        position = 0.05f * level + 0.2f;
    else if (gain > 0.00031622776f)
        position = 0.1f * level + 0.35f;
    return 1.0f - position;
}

float HarmonicMapping::ToValue(float x) const
{
    // Below the middle 1/value is linear, above it the value is, so mirrored positions give
    // reciprocals: with N = 4, 0.25 gives 0.4 and 0.75 gives 2.5.
    if (x < 0.5f)
        return 1.0f / (2.0f * x * (1.0f - mN) + mN);
    if (x > 0.5f)
        return (2.0f * x - 1.0f) * (mN - 1.0f) + 1.0f;
    return 1.0f;
}

float HarmonicMapping::ToNormalised(float y) const
{
    if (y < 1.0f)
        return 0.5f / (1.0f - mN) * (1.0f / y - mN);
    if (y > 1.0f)
        return 0.5f / (mN - 1.0f) * (y - 1.0f) + 0.5f;
    return 0.5f;
}

float PiecewiseLinearPotardMapping::ToValue(float x) const
{
    // Three quarters of the travel cover 0 to the knee: with knee 0.5, 0.375 gives 0.25 and 0.875
    // gives 0.75.
    if (x < 0.75f)
        return x * 1.3333334f * mKnee;
    return (x - 0.75f) * 4.0f * (1.0f - mKnee) + mKnee;
}

float PiecewiseLinearPotardMapping::ToNormalised(float y) const
{
    const float position = y < mKnee ? y / mKnee * 0.75f : (y - mKnee) / (1.0f - mKnee) * 0.25f + 0.75f;
    return std::fmin(std::fmax(position, 0.0f), 1.0f);
}

InversePotardMapping::InversePotardMapping(float lo, float hi) : mLo(lo), mHi(hi)
{
    // The strict comparisons also reject 0 and NaN, so the reciprocals below never divide by zero.
    const bool bothPositive = lo > 0.0f && hi > 0.0f;
    const bool bothNegative = lo < 0.0f && hi < 0.0f;
    if (!bothPositive && !bothNegative)
        VELMARA_THROW("Inverse Mapping range should not cross 0 value");
    if (!(lo < hi))
        VELMARA_THROW("Max value must be bigger than min value");
    mInvHi = 1.0f / hi;
    mInvLo = 1.0f / lo;
}

float InversePotardMapping::ToValue(float x) const
{
    // For lo 1 and hi 4, position 0.5 gives 1 / 0.625 = 1.6, which normalises to 0.2.
    return (1.0f / ((mInvLo - mInvHi) * x + mInvHi) - mLo) / (mHi - mLo);
}

float InversePotardMapping::ToNormalised(float y) const
{
    return (1.0f / ((mHi - mLo) * y + mLo) - mInvHi) / (mInvLo - mInvHi);
}

// mSpan must stay declared ahead of mInvSpan, whose initialiser reads it. f0 and center - 1 are
// divisors, so neither may be 0.
SemiToneToFreqMapping::SemiToneToFreqMapping(float f0, float center)
    : mF0(f0), mSpan(center - 1.0f), mInvF0(1.0f / f0), mInvSpan(1.0f / mSpan)
{}

float SemiToneToFreqMapping::ToValue(float x) const
{
    return mF0 * std::exp2(x * mSpan * kOneTwelfth);
}

float SemiToneToFreqMapping::ToNormalised(float y) const
{
    return std::log2(y * mInvF0) * mInvSpan * 12.0f;
}

}  // namespace Velmara::MappingTools
