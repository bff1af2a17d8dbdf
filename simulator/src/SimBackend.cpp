/*
 * Registers the "sim" back end in one of three ways: with a simulator the caller passes in, with
 * one of this process filled from the units file, or with a client of the shared bus. Apart from
 * an early bus start, registering only stores a function; units are hosted or the bus is connected
 * when that function runs. What has to last between loads sits behind shared pointers that the
 * function captures.
 */
#include "simulator/src/SimBackend.h"

#include "basictools/log/CLog.h"
#include "basictools/platform/KnownFolders.h"
#include "simulator/bus/SimBusClient.h"
#include "simulator/src/SimUnitsFile.h"
#include "simulator/src/Simulator.h"
#include "velmarausblib/src/driverapi/DriverBackends.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace Velmara::Simulator {

namespace {

constexpr const char* BackendName = "sim";

USB::DriverBackend Backend(const std::shared_ptr<Simulator>& simulator)
{
    return {simulator, simulator->HotplugSource()};
}

}  // namespace

std::string ProgramUnitsFile()
{
    // A variable set to an empty string counts as unset.
    if (const char* path = std::getenv("TESSARO_SIM_UNITS"); path && *path)
        return path;
    const auto data = Platform::FindFolder(Platform::Folder::ProgramData);
    return data ? (std::filesystem::path(*data) / "simulator" / "units.json").string() : std::string();
}

std::size_t HostProgramUnits(Simulator& simulator, const std::string& unitsFile)
{
    // A log that cannot be opened only gives a warning; the units are still hosted.
    if (const char* log = std::getenv("TESSARO_SIM_LOG"); log && *log && !simulator.LogRequestsTo(log))
        LOG_WARNING("usb", "Cannot write the simulated units' requests to ", log);
    return HostUnits(simulator, LoadUnitsFile(unitsFile));
}

void RegisterSimulatorBackend(std::shared_ptr<Simulator> simulator)
{
    USB::DriverBackends::Register(BackendName, [simulator] { return Backend(simulator); });
}

void RegisterDefaultSimulatorBackend()
{
    auto simulator = std::make_shared<Simulator>();
    auto once = std::make_shared<std::once_flag>();
    USB::DriverBackends::Register(BackendName, [simulator, once] {
        // If hosting throws, as for a bad units file, the flag stays unset and the next load tries
        // again; after a success, later loads reuse the units.
        std::call_once(*once, [&] {
            const std::string path = ProgramUnitsFile();
            const std::size_t count = HostProgramUnits(*simulator, path);
            LOG_NOTICE("usb", "Simulated units: ", count, " from ", path);
        });
        return Backend(simulator);
    });
}

void RegisterSharedSimulatorBackend(const std::string& busProgram, BusStart start, Bus::RoomWait roomWait)
{
    struct Shared {
        std::mutex mutex;
        // Weak, so the registration does not keep the client alive: once its last user lets go,
        // the next load connects anew.
        std::weak_ptr<Bus::SimBusClient> client;
        std::unique_ptr<Bus::BusStartAhead> ahead;
    };
    auto shared = std::make_shared<Shared>();
    if (start == BusStart::Ahead)
        shared->ahead =
            std::make_unique<Bus::BusStartAhead>(Bus::SimBusClient::Options{busProgram, ProgramUnitsFile()});
    USB::DriverBackends::Register(BackendName, [shared, busProgram, roomWait = std::move(roomWait)] {
        // Held across Connect, so that loads on two threads cannot each make a client.
        std::lock_guard lock(shared->mutex);
        std::shared_ptr<Bus::SimBusClient> client = shared->client.lock();
        if (!client) {
            Bus::SimBusClient::Options options{busProgram, ProgramUnitsFile()};
            options.roomWait = roomWait;
            client = Bus::SimBusClient::Connect(options, shared->ahead.get());
            // The early start serves one connection only; if Connect throws, it is kept for the
            // next load.
            shared->ahead.reset();
            shared->client = client;
        }
        return USB::DriverBackend{client, client->HotplugSource()};
    });
}

}  // namespace Velmara::Simulator
