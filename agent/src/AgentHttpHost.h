#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

class IServer;
class IService;
class IUpdateProvider;

namespace Velmara::Agent {

class HttpConfig;

// What the agent does with its HTTP server: binds it on the configured or requested port and
// records the outcome in the settings file, stops it, switches its port, and publishes the API
// service's pending device changes as server-sent events. The commands (plug, bind, stop, switch
// and the questions) run one at a time, so the IPC thread and the start-up never overlap on the
// server or the file. The event tick takes none of their time: it reads the devices and publishes
// without their lock, so a command never waits for a read, nor a tick for a bind or a stop (a tick
// then reaches a stopping server's channels, which is harmless).
class AgentHttpHost {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // With no event for this long, a heartbeat comment goes out.
    static constexpr std::chrono::seconds kHeartbeatPeriod{31};
    // The event channel of the API, "/api/v<version>/events".
    static std::string EventPath();

    // The heartbeat's wait starts now.
    explicit AgentHttpHost(HttpConfig& config, Clock clock = &std::chrono::steady_clock::now);

    // Called when the service says changes may be pending (a write through the API was applied, a
    // polling period of the event unit ended), on the service's threads; it should run a tick
    // soon and return at once. Set before the first Attach.
    void OnChangesPending(std::function<void()> pending);

    // The server and the service the host drives, either may be null; not owned. Returns once no
    // command, no tick and no signal of the service uses the earlier ones (it waits for a tick in
    // progress), so the caller may destroy them.
    void Attach(IServer* server, IService* service);
    // Plugs the service into the server; false, logged, when either is missing or the plug fails.
    bool Plug();

    // Starts the server on the port (-1: the configured "port"; 0: any free port), on any free port
    // when the port is taken and fallback is set, with the event channel there from its first
    // connection on. Writes "enabled"
    // (whether it bound), and "port" when the port asked for (or any port) is the one bound: a
    // fallback from a taken port serves for this run and the file keeps the user's choice. Returns the bound
    // port, 0 when none or when already running.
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
    // for kHeartbeatPeriod, a "heartbeat" comment does. A tick called while another is under way
    // returns at once, so changes go out in the order they were taken.
    void SendEvents();

private:
    // What one tick uses, taken under mTickMutex.
    struct TickTarget {
        IServer* server;
        IUpdateProvider* updates;
    };

    std::int32_t BindLocked(std::int32_t port, bool fallbackToAnyPort);
    static void SignalPending(void* host);
    // Marks the tick under way and gives what it uses; nothing when there is nothing to publish
    // to, or a tick is under way already.
    std::optional<TickTarget> BeginTick();
    void EndTick();
    void Publish(IServer& server, const std::string& updates);

    HttpConfig& mConfig;
    const Clock mClock;
    std::function<void()> mChangesPending;
    // The commands, whole: held across the server's start and stop and the file's writes, never
    // taken by a tick.
    std::mutex mCommandMutex;
    // mServer and mService (written under both mutexes) for the tick, and mTicking; never held
    // across a call into the server or the service.
    std::mutex mTickMutex;
    std::condition_variable mTickEnded;
    IServer* mServer = nullptr;
    IService* mService = nullptr;
    bool mTicking = false;
    // Only the tick under way uses it.
    std::chrono::steady_clock::time_point mLastEvent;
};

}  // namespace Velmara::Agent
