/*
 * Gives either steady time, which does not jump when the system's clock is set, or time that moves
 * only through Advance, under a mutex so that one thread can step it while another reads.
 */
#include "simulator/src/SimClock.h"

namespace Velmara::Simulator {

std::chrono::milliseconds SteadySimClock::Now()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

std::chrono::milliseconds ManualSimClock::Now()
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mNow;
}

void ManualSimClock::Advance(std::chrono::milliseconds duration)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mNow += duration;
}

}  // namespace Velmara::Simulator
