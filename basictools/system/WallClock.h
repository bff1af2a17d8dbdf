#pragma once

#include <chrono>
#include <functional>

namespace Velmara {

// Where code that stamps times reads the calendar time. Tests give one that answers a fixed or
// moving time.
using WallClock = std::function<std::chrono::system_clock::time_point()>;

// The system's calendar clock.
WallClock RealWallClock();

}  // namespace Velmara
