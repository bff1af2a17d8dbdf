#pragma once

namespace Velmara::Simulator {

// The driver back ends of the programs: the simulated units ("sim") and real units over libusb
// ("libusb"); $TESSARO_DRIVER or driver.conf selects one.
void RegisterProgramDriverBackends();

}  // namespace Velmara::Simulator
