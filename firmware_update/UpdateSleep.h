#pragma once

#include <chrono>
#include <functional>

namespace Velmara::FwUpdate {

// How the firmware updater waits (status polls, the pause before a retry, a start delay). Tests give
// one that moves a simulated clock instead of waiting.
using SleepFunction = std::function<void(std::chrono::milliseconds)>;

SleepFunction RealSleep();

}  // namespace Velmara::FwUpdate
