#include "simulator/src/SimBackend.h"

#include "basictools/log/CLog.h"
#include "basictools/platform/KnownFolders.h"
#include "simulator/src/SimUnitsFile.h"
#include "simulator/src/Simulator.h"
#include "velmarausblib/src/driverapi/DriverBackends.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace Velmara::Simulator {

namespace {

constexpr const char* BackendName = "sim";

std::string UnitsFilePath()
{
    if (const char* path = std::getenv("TESSARO_SIM_UNITS"); path && *path)
        return path;
    const auto data = Platform::FindFolder(Platform::Folder::ProgramData);
    return data ? (std::filesystem::path(*data) / "simulator" / "units.json").string() : std::string();
}

USB::DriverBackend Backend(const std::shared_ptr<Simulator>& simulator)
{
    return {simulator, simulator->HotplugSource()};
}

}  // namespace

void RegisterSimulatorBackend(std::shared_ptr<Simulator> simulator)
{
    USB::DriverBackends::Register(BackendName, [simulator] { return Backend(simulator); });
}

void RegisterDefaultSimulatorBackend()
{
    auto simulator = std::make_shared<Simulator>();
    auto once = std::make_shared<std::once_flag>();
    USB::DriverBackends::Register(BackendName, [simulator, once] {
        std::call_once(*once, [&] {
            if (const char* log = std::getenv("TESSARO_SIM_LOG");
                log && *log && !simulator->LogRequestsTo(log))
                LOG_WARNING("usb", "Cannot write the simulated units' requests to ", log);
            const std::string path = UnitsFilePath();
            const std::size_t count = HostUnits(*simulator, LoadUnitsFile(path));
            LOG_NOTICE("usb", "Simulated units: ", count, " from ", path);
        });
        return Backend(simulator);
    });
}

}  // namespace Velmara::Simulator
