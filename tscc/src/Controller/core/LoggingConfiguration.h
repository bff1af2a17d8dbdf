#pragma once

namespace Velmara::Tessaro {

// Loads "log.conf" when the resources have one; its folder becomes the resources folder. Both
// programs call it first in their start-up, so that nothing logged during it is lost.
void LoadLoggingConfiguration();

}  // namespace Velmara::Tessaro
