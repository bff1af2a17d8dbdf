#pragma once

#include "basictools/system/Sleep.h"

namespace Velmara::FwUpdate {

// How the firmware updater waits (status polls, the pause before a retry, a start delay).
using Velmara::RealSleep;
using Velmara::SleepFunction;

}  // namespace Velmara::FwUpdate
