#pragma once

#include <chrono>
#include <functional>

namespace Velmara {

// How code that pauses waits (retries, polls, pauses between writes). Tests give one that records
// the pauses or moves a simulated clock instead of waiting.
using SleepFunction = std::function<void(std::chrono::milliseconds)>;

// Waits on the calling thread for the given time.
SleepFunction RealSleep();

}  // namespace Velmara
