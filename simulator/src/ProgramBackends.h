#pragma once

#include "simulator/bus/RoomWait.h"

namespace Velmara::Simulator {

// The driver back ends of the programs: the login's shared bus of simulated units ("sim", its bus
// program TessaroSimBus beside the running program) and real units over libusb
// ("libusb"); $TESSARO_DRIVER or driver.conf selects one. With startBusAhead, the bus program is
// started now when "sim" is selected, so that the bus is up by the program's first load. A wait
// for room on a full bus is told to roomWait.
void RegisterProgramDriverBackends(bool startBusAhead = false, Bus::RoomWait roomWait = {});

}  // namespace Velmara::Simulator
