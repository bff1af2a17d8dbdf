#include "simulator/src/ProgramBackends.h"

#include "basictools/platform/ModulePath.h"
#include "simulator/src/SimBackend.h"
#include "velmarausblib/src/driverapi/LibusbDriverApi.h"

#include <filesystem>

namespace Velmara::Simulator {

void RegisterProgramDriverBackends()
{
    const std::filesystem::path program = Platform::ProgramPath();
    RegisterSharedSimulatorBackend((program.parent_path() / "TessaroSimBus").string());
    USB::RegisterLibusbDriverBackend();
}

}  // namespace Velmara::Simulator
