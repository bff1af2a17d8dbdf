#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

class IServer;
class IService;

namespace Velmara::Agent {

class HttpConfig;

// What the agent does with its HTTP server: binds it on the configured or requested port and
// records the outcome in the settings file, stops it, switches its port, and publishes the API
// service's pending device changes as server-sent events. Every operation runs under one lock,
// so the IPC thread, the event thread and the start-up never overlap on the server or the file.
class AgentHttpHost {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // With no event for this long, a heartbeat comment goes out.
    static constexpr std::chrono::seconds kHeartbeatPeriod{31};
    // The event channel of the API, "/api/v<version>/events".
    static std::string EventPath();

    // The heartbeat's wait starts now.
    explicit AgentHttpHost(HttpConfig& config, Clock clock = &std::chrono::steady_clock::now);

    // The server and the service the host drives, either may be null; not owned.
    void Attach(IServer* server, IService* service);
    // Plugs the service into the server; false, logged, when either is missing or the plug fails.
    bool Plug();

    // Starts the server on the port (-1: the configured "port"; 0: any free port), on any free port
    // when the port is taken and fallback is set. Writes "enabled" (whether it bound) and "port"
    // (the bound port, -1 when none). Returns the bound port, 0 when none or when already running.
    std::int32_t Bind(std::int32_t port, bool fallbackToAnyPort);
    // Stops the server; "enabled" is then written as whether it still runs. Returns whether it
    // is stopped.
    bool Stop();

    struct SwitchResult {
        std::int32_t port = 0;  // the port the server now serves on, 0 when none
        bool rebound = false;   // it was bound again (the advertisement must follow)
    };
    // Serves on the port: nothing changes when it already does; a server that will not stop
    // keeps its port; otherwise it binds the port without fallback.
    SwitchResult SwitchPort(std::int32_t port);

    bool IsRunning();
    // The bound port, 0 when not serving.
    std::int32_t GetPort();

    // One event tick: the service's pending changes go out as one "update" event; without any
    // for kHeartbeatPeriod, a "heartbeat" comment does.
    void SendEvents();

private:
    std::int32_t BindLocked(std::int32_t port, bool fallbackToAnyPort);
    // The pending changes as JSON; empty when none.
    std::string TakeUpdates();

    HttpConfig& mConfig;
    const Clock mClock;
    std::mutex mMutex;
    IServer* mServer = nullptr;
    IService* mService = nullptr;
    std::chrono::steady_clock::time_point mLastEvent;
    std::vector<char> mBuffer;
};

}  // namespace Velmara::Agent
