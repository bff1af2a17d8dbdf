#pragma once

#include "agent/src/TessaroAgentController.h"

namespace Velmara::Agent {

// The program's services: the settings file in the user configuration folder, the plug-ins from
// the program's library folders, DNS-SD, the control center's IPC server and its program.
TessaroAgentController::Services CreateProgramServices(Tessaro::Platform::IProcesses& processes);

}  // namespace Velmara::Agent
