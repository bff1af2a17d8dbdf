#pragma once

#include "basictools/log/CLog.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Velmara {

// Measures the time between its construction and its destruction, which writes
// "<label> : <elapsed> ms" (or "micros") on its category when the category lets its level through.
class CTiming {
public:
    using Clock = std::function<std::int64_t()>;  // monotonic nanoseconds

    CTiming(std::string label, ELogLevel level, int ignored, std::string category,
            Clock clock = SteadyNanoseconds);
    virtual ~CTiming();
    CTiming(const CTiming&) = delete;
    CTiming& operator=(const CTiming&) = delete;

    // The first call fixes the end; whole milliseconds or microseconds.
    std::int64_t GetElapsed();
    virtual std::string GetUnitText() const { return mInMilliseconds ? "ms" : "micros"; }
    void SetInMilliseconds(bool milliseconds) { mInMilliseconds = milliseconds; }

    static std::int64_t SteadyNanoseconds();

private:
    std::string mLabel;
    std::string mCategory;
    ELogLevel mLevel;
    bool mInMilliseconds = true;
    Clock mClock;
    std::int64_t mStart;
    std::int64_t mEnd = 0;
};

}  // namespace Velmara
