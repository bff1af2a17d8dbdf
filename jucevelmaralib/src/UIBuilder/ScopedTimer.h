#pragma once

#include "basictools/log/CLog.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace Velmara::Performance {

// Receives what a ScopedTimer measured (a developer tool's timing table, for one).
class ITimingSink {
public:
    virtual ~ITimingSink() = default;
    virtual void AddTiming(const std::string& label, const std::string& unit, float value) = 0;
};

// Measures the time between its construction and its destruction, which hands "<label>", "ms" and
// the whole milliseconds to the sink (when there is one) and logs "<label> : <elapsed> ms" on the
// category at the level.
class ScopedTimer {
public:
    using Clock = std::function<std::int64_t()>;  // monotonic nanoseconds

    ScopedTimer(std::string label, ELogLevel level, std::string category = "timing",
                ITimingSink* sink = nullptr, Clock clock = SteadyNanoseconds)
        : mLabel(std::move(label)),
          mCategory(std::move(category)),
          mLevel(level),
          mSink(sink),
          mClock(std::move(clock)),
          mStart(mClock())
    {}
    ~ScopedTimer()
    {
        const std::int64_t elapsed = (mClock() - mStart) / 1000000;
        if (mSink != nullptr)
            mSink->AddTiming(mLabel, "ms", static_cast<float>(elapsed));
        LOG_AT_LEVEL(mLevel, mCategory.c_str(), mLabel, " : ", elapsed, " ms");
    }
    ScopedTimer(const ScopedTimer&) = delete;
    ScopedTimer& operator=(const ScopedTimer&) = delete;

    static std::int64_t SteadyNanoseconds()
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

private:
    std::string mLabel;
    std::string mCategory;
    ELogLevel mLevel;
    ITimingSink* mSink;
    Clock mClock;
    std::int64_t mStart;
};

}  // namespace Velmara::Performance
