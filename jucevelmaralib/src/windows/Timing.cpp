/*
 * Reads the clock at construction and once more at the first elapsed query, at the latest in the
 * destructor, which logs the difference.
 */
#include "jucevelmaralib/src/windows/Timing.h"

#include <chrono>

namespace Velmara {

// mStart calls mClock, so mClock must stay declared before it in the class.
CTiming::CTiming(std::string label, ELogLevel level, int /*ignored*/, std::string category, Clock clock)
    : mLabel(std::move(label)),
      mCategory(std::move(category)),
      mLevel(level),
      mClock(std::move(clock)),
      mStart(mClock())
{}

CTiming::~CTiming()
{
    LOG_AT_LEVEL(mLevel, mCategory, mLabel, " : ", GetElapsed(), " ", GetUnitText());
}

std::int64_t CTiming::GetElapsed()
{
    // Zero means the end is not read yet; afterwards the destructor logs the same end.
    if (mEnd == 0)
        mEnd = mClock();
    return (mEnd - mStart) / (mInMilliseconds ? 1000000 : 1000);
}

std::int64_t CTiming::SteadyNanoseconds()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace Velmara
