// TessaroSimBus: the login's bus of simulated units. Started by the first program that opens the
// simulated units ("--units <file>"), it listens on <runtime>/Velmara.TessaroSimBus, then carries
// on in the background and ends when its last program has gone (or when none came within a few
// seconds). Exit status: 0 listening, 3 a bus of the login listens already, 2 it cannot listen.

#include "ipc/platform/RuntimeDirectory.h"
#include "simulator/bus/SimBusServer.h"
#include "simulator/models/Rack16Panel.h"
#include "simulator/src/SimBackend.h"
#include "simulator/src/SimUnitsFile.h"
#include "simulator/src/Simulator.h"

#include <fcntl.h>
#include <unistd.h>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

namespace {

using namespace Velmara::Simulator;

constexpr std::chrono::seconds kFirstClientWait{10};

// The standard streams belong to the program that started the bus, which may wait for them to end.
void LeaveStandardStreams()
{
    const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    for (int fd = 0; fd <= 2; ++fd)
        ::dup2(null, fd);
    if (null > 2)
        ::close(null);
}

int Serve(const std::shared_ptr<Simulator>& simulator, Bus::SimBusServer& server,
          const std::string& unitsFile)
{
    Bus::Welcome welcome;
    welcome.unitsFile = unitsFile;
    try {
        welcome.units = static_cast<std::uint32_t>(HostProgramUnits(*simulator, unitsFile));
    } catch (const std::exception& error) {
        welcome.error = error.what();
    }
    server.SetWelcome(welcome);
    server.SetPanelHook([&simulator](const Bus::PanelChange& change) {
        return Rack16::MakePanelEvent(*simulator, change.serial, change.event);
    });
    simulator->HotplugSource()->SetSink([&server](const Velmara::USB::UniqueDeviceIdentifier& identifier,
                                                  bool arrived) { server.Publish(identifier, arrived); });
    server.Run(kFirstClientWait);
    simulator->HotplugSource()->SetSink(nullptr);
    return 0;
}

// The bus's own process listens and serves; the started one waits until it listens and ends with
// the outcome, so the starter has nothing left to wait for and the system reaps the bus.
int ListenAndServe(const std::string& unitsFile, int outcome)
{
    auto answer = [outcome](int status) {
        const char byte = static_cast<char>(status);
        [[maybe_unused]] const auto written = ::write(outcome, &byte, 1);
        ::close(outcome);
        return status;
    };
    std::string error;
    const auto endpoint = Velmara::IPC::Platform::EndpointPath(Bus::kServerName, &error);
    auto simulator = std::make_shared<Simulator>();
    Bus::SimBusServer server(simulator);
    const auto status = endpoint ? server.Listen(*endpoint, error)
                                 : Velmara::IPC::Platform::ListenStatus::Failed;
    if (status == Velmara::IPC::Platform::ListenStatus::LiveServer)
        return answer(Bus::kBusRunsAlready);
    if (status != Velmara::IPC::Platform::ListenStatus::Listening) {
        std::cerr << "TessaroSimBus: " << error << std::endl;
        return answer(Bus::kBusCannotListen);
    }
    answer(Bus::kBusListens);
    LeaveStandardStreams();
    return Serve(simulator, server, unitsFile);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3 || std::string(argv[1]) != "--units") {
        std::cerr << "usage: TessaroSimBus --units <units file>" << std::endl;
        return Bus::kBusCannotListen;
    }
    int outcome[2];
    if (::pipe2(outcome, O_CLOEXEC) != 0) {
        std::cerr << "TessaroSimBus: pipe: " << std::strerror(errno) << std::endl;
        return Bus::kBusCannotListen;
    }
    const pid_t bus = ::fork();
    if (bus < 0) {
        std::cerr << "TessaroSimBus: fork: " << std::strerror(errno) << std::endl;
        return Bus::kBusCannotListen;
    }
    if (bus == 0) {
        ::close(outcome[0]);
        ::setsid();
        return ListenAndServe(argv[2], outcome[1]);
    }
    ::close(outcome[1]);
    char status = Bus::kBusCannotListen;
    while (::read(outcome[0], &status, 1) < 0 && errno == EINTR) {
    }
    return status;
}
