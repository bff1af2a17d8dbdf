#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace Velmara::JuceVelmaraLib {

enum class FunctionType { Square, Linear, Exponential, Sine, Cosine, PureSine, PureCosine, Random };

// "square", "linear", "exponential", "sine", "cosine", "pure-sine", "pure-cosine" or "random",
// exactly; nothing for any other name.
std::optional<FunctionType> ParseFunctionType(std::string_view name);

struct FunctionShape {
    FunctionType type = FunctionType::Square;
    bool reverse = false;
    float low = 0.0f;
    float high = 1.0f;
};

// The values a periodic function takes, one per tick: a period runs over ticks 0 to periodTicks,
// then the next one begins with the function's start value. A period under 2 ticks plays a square.
// The sine family stays within [0, 1]; the random source answers uniform values in [0, 1).
class FunctionSequence {
public:
    FunctionSequence(const FunctionShape& shape, int periodTicks, std::function<float()> random);

    // The value of the next tick.
    float Next();
    void SetPeriodTicks(int periodTicks);
    float GetOutput() const { return mOutput; }
    int GetPeriodTicks() const { return mPeriodTicks; }
    FunctionType GetActiveType() const { return mActiveType; }

private:
    float StartValue() const;
    float ValueAt(int tick) const;
    float Toggled() const { return mOutput == mShape.low ? mShape.high : mShape.low; }

    FunctionShape mShape;
    std::function<float()> mRandom;
    FunctionType mActiveType;
    int mPeriodTicks = 0;
    int mCounter = 0;
    float mOutput;
};

}  // namespace Velmara::JuceVelmaraLib
