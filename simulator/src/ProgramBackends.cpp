/*
 * Registers both driver back ends in one call, the shared simulator bus first and libusb second.
 */
#include "simulator/src/ProgramBackends.h"

#include "basictools/platform/ModulePath.h"
#include "simulator/src/SimBackend.h"
#include "velmarausblib/src/driverapi/DriverBackends.h"
#include "velmarausblib/src/driverapi/LibusbDriverApi.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace Velmara::Simulator {

void RegisterProgramDriverBackends(bool startBusAhead, Bus::RoomWait roomWait)
{
    const std::filesystem::path program = Platform::ProgramPath();
    // With no back end selected the name is empty, so the bus is started early only when "sim" was
    // selected by name.
    const bool ahead = startBusAhead && USB::DriverBackends::SelectedName().value_or("") == "sim";
    RegisterSharedSimulatorBackend((program.parent_path() / "TessaroSimBus").string(),
                                   ahead ? BusStart::Ahead : BusStart::WhenNoneAnswers, std::move(roomWait));
    USB::RegisterLibusbDriverBackend();
}

}  // namespace Velmara::Simulator
