/*
 * Supplies a sleep function that blocks the calling thread.
 */
#include "firmware_update/UpdateSleep.h"

#include <thread>

namespace Velmara::FwUpdate {

SleepFunction RealSleep()
{
    return [](std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); };
}

}  // namespace Velmara::FwUpdate
