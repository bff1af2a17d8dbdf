/*
 * Computes the successive values of a periodic function from a tick counter. Next uses ValueAt
 * within a period and StartValue at each later period start, and stores the result as the output
 * that the square then toggles.
 */
#include "jucevelmaralib/src/actions/FunctionGenerator/FunctionSequence.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr float kTwoPi = 6.2831855f;

// The array size is written out, so a new name needs it raised too.
constexpr std::array<std::pair<std::string_view, FunctionType>, 8> kFunctionNames{{
    {"square", FunctionType::Square},
    {"linear", FunctionType::Linear},
    {"exponential", FunctionType::Exponential},
    {"sine", FunctionType::Sine},
    {"cosine", FunctionType::Cosine},
    {"pure-sine", FunctionType::PureSine},
    {"pure-cosine", FunctionType::PureCosine},
    {"random", FunctionType::Random},
}};

float Unit(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

std::optional<FunctionType> ParseFunctionType(std::string_view name)
{
    for (const auto& [text, type] : kFunctionNames)
        if (text == name)
            return type;
    return std::nullopt;
}

FunctionSequence::FunctionSequence(const FunctionShape& shape, int periodTicks, std::function<float()> random)
    : mShape(shape),
      mRandom(std::move(random)),
      mActiveType(shape.type),
      mOutput(shape.reverse ? shape.high : shape.low)
{
    SetPeriodTicks(periodTicks);
}

// The counter is kept, so a running period is stretched or cut short. mShape keeps the requested
// type, which returns once the period has 2 ticks again.
void FunctionSequence::SetPeriodTicks(int periodTicks)
{
    mPeriodTicks = periodTicks;
    mActiveType = periodTicks < 2 ? FunctionType::Square : mShape.type;
}

float FunctionSequence::Next()
{
    // Strictly greater, so tick mPeriodTicks is still played: 4 ticks give five values.
    if (mCounter > mPeriodTicks) {
        mCounter = 0;
        mOutput = StartValue();
    } else {
        mOutput = ValueAt(mCounter);
    }
    // Also after a restart, so StartValue stands in for tick 0 and ValueAt goes on from 1.
    ++mCounter;
    return mOutput;
}

float FunctionSequence::StartValue() const
{
    switch (mActiveType) {
        case FunctionType::Square:
            return Toggled();
        case FunctionType::Sine:
            return (mShape.high - mShape.low) * 0.5f + mShape.low;
        case FunctionType::Cosine:
            return mShape.high;
        // Later periods of the remaining types begin at an end of the range, even random, which
        // draws nothing here.
        default:
            return mShape.reverse ? mShape.high : mShape.low;
    }
}

float FunctionSequence::ValueAt(int tick) const
{
    const float lo = mShape.low;
    const float hi = mShape.high;
    // A period of 0 gives no usable share, but then the square is active and ignores it.
    const float share = static_cast<float>(tick) / static_cast<float>(mPeriodTicks);
    const float phase = kTwoPi * share;
    switch (mActiveType) {
        case FunctionType::Square:
            return Toggled();
        case FunctionType::Linear:
            return mShape.reverse ? hi - share * (hi - lo) : lo + share * (hi - lo);
        case FunctionType::Exponential: {
            // At the last tick e is about 0.007, so the curve stops just short of its end.
            const float e = std::exp(-5.0f * share);
            return std::clamp((mShape.reverse ? e : 1.0f - e) * (hi - lo) + lo, lo, hi);
        }
        case FunctionType::Sine:
            // For 0.2 to 0.6, a sine of 1 gives (0.4 + 0.8) / 2 = 0.6 and -1 gives 0.2.
            return Unit((std::sin(phase) * (hi - lo) + (hi + lo)) * 0.5f);
        case FunctionType::Cosine:
            return Unit((std::cos(phase) * (hi - lo) + (hi + lo)) * 0.5f);
        case FunctionType::PureSine:
            return Unit(std::sin(phase) * (hi - lo));
        case FunctionType::PureCosine:
            return Unit(std::cos(phase) * (hi - lo));
        case FunctionType::Random:
            break;
    }
    return lo + (hi - lo) * mRandom();
}

}  // namespace Velmara::JuceVelmaraLib
