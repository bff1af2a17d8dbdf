#pragma once

namespace Velmara::Simulator {

// The driver back ends of the programs: the simulated units ("sim") and real units over libusb
// ("libusb"), the real one chosen when neither $TESSARO_DRIVER nor driver.conf names one.
void RegisterProgramDriverBackends();

}  // namespace Velmara::Simulator
