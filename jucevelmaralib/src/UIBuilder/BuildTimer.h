/*
 * Measures how long a scope takes with the steady clock, so a change of the system time does not
 * distort the result. The clock starts in the initializer of mStart and is read by the destructor,
 * or earlier through ElapsedMicroseconds.
 */
#pragma once

#include "basictools/log/CLog.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// Logs "<label> : <elapsed> ms" on the "timing" channel when it goes out of scope.
class BuildTimer {
public:
    BuildTimer(std::string label, ELogLevel level) : mLabel(std::move(label)), mLevel(level) {}
    // The integer division drops the fraction: 1999 microseconds are logged as 1 ms.
    ~BuildTimer() { LOG_AT_LEVEL(mLevel, "timing", mLabel, " : ", ElapsedMicroseconds() / 1000, " ms"); }
    BuildTimer(const BuildTimer&) = delete;
    BuildTimer& operator=(const BuildTimer&) = delete;

    std::int64_t ElapsedMicroseconds() const
    {
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                     mStart)
            .count();
    }

private:
    std::string mLabel;
    ELogLevel mLevel;
    std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
