#include "simulator/src/ProgramBackends.h"

#include "simulator/src/SimBackend.h"
#include "velmarausblib/src/driverapi/LibusbDriverApi.h"

namespace Velmara::Simulator {

void RegisterProgramDriverBackends()
{
    RegisterDefaultSimulatorBackend();
    USB::RegisterLibusbDriverBackend();
}

}  // namespace Velmara::Simulator
