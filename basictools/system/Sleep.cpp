#include "basictools/system/Sleep.h"

#include <thread>

namespace Velmara {

SleepFunction RealSleep()
{
    return [](std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); };
}

}  // namespace Velmara
