#pragma once

#include "ipc/platform/LocalSocket.h"
#include "simulator/bus/SimBusProtocol.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Velmara::Simulator::Bus {

// What the bus holds for clients: a connection that has not sent its hello within hello is closed,
// and one accepted while connections are open already is told that the bus is full (kBusFull)
// and closed.
struct SimBusLimits {
    std::chrono::milliseconds hello{5000};
    std::size_t connections = 64;
};

// Serves one driver API (the simulated units of a login) to the programs of the same user on a
// local socket, as one USB bus that every program opens. Peers of another user are closed
// unanswered; a frame over the cap or a message that does not decode closes its connection. Calls
// and front-panel changes run one at a time on the serving thread; the handles a client leaves
// open are closed when it goes, and a DFU procedure it started is ended. Events are sent to every
// event connection. Idle connections are bounded by the limits.
class SimBusServer {
public:
    explicit SimBusServer(std::shared_ptr<USB::IDriverApi> api, SimBusLimits limits = {});
    ~SimBusServer();
    SimBusServer(const SimBusServer&) = delete;
    SimBusServer& operator=(const SimBusServer&) = delete;

    // Listens on the socket file (a live bus there gives LiveServer).
    IPC::Platform::ListenStatus Listen(const std::filesystem::path& path, std::string& error);
    // What every client is told in answer to its hello (its accepted flag is the bus's own).
    void SetWelcome(const Welcome& welcome);

    // Serves on the calling thread until the last client has left, no client came within
    // firstClient, or Stop; then closes the socket and removes its file. Once only.
    void Run(std::chrono::milliseconds firstClient);
    // Ends Run from any thread.
    void Stop();
    // Sends a hot-plug event to every event connection; from any thread.
    void Publish(const USB::UniqueDeviceIdentifier& identifier, bool arrived);
    // Makes the front-panel changes clients ask for, on the serving thread; without one, every
    // change is refused. Set before Run.
    using PanelHook = std::function<bool(const PanelChange& change)>;
    void SetPanelHook(PanelHook hook);

private:
    struct Session;
    void Accept(std::vector<Session>& sessions);
    // Closes the connections whose hello is late; answers the poll timeout to the next such
    // deadline (-1 without one), at most untilLimit when that is not negative.
    int CloseSilentSessions(std::vector<Session>& sessions, int untilLimit);
    bool Serve(Session& session);
    bool Answer(Session& session, const std::string& frame);
    bool AnswerPanel(Session& session, const std::string& frame);
    bool Greet(Session& session, const std::string& frame);
    void SendEvents(std::vector<Session>& sessions);
    void Close(Session& session);

    std::shared_ptr<USB::IDriverApi> mApi;
    const SimBusLimits mLimits;
    IPC::Platform::UniqueFd mListener;
    IPC::Platform::SocketFile mFile;
    IPC::Platform::WakeSignal mWake;
    std::atomic<bool> mStopped{false};
    std::mutex mMutex;  // the welcome and the pending events
    Welcome mWelcome;
    std::vector<std::string> mPendingEvents;
    PanelHook mPanelHook;
};

}  // namespace Velmara::Simulator::Bus
