#include "agent/src/AgentHttpHost.h"

#include "agent/src/HttpConfig.h"
#include "agent/src/HttpPlugins.h"
#include "basictools/log/CLog.h"
#include "server/api/IServer.h"
#include "server/api/IService.h"
#include "server/api/IUpdateProvider.h"

#include <string>
#include <vector>

namespace Velmara::Agent {
namespace {

constexpr const char* kHttpHostCategory = "agent";
// The buffer offered for pending changes at first, and the most it grows to for one change.
constexpr std::int32_t kUpdateBufferBytes = 1000;
constexpr std::int32_t kMaxUpdateBufferBytes = 1 << 20;

// The pending changes as JSON; empty when none.
std::string TakePendingUpdates(IUpdateProvider& updates)
{
    std::int32_t capacity = kUpdateBufferBytes;
    std::vector<char> buffer;
    for (;;) {
        buffer.assign(static_cast<std::size_t>(capacity) + 1, '\0');
        std::int32_t length = capacity;
        updates.GetUpdates(buffer.data(), &length);
        if (length >= 0)
            return std::string(buffer.data(), static_cast<std::size_t>(length));
        // One change needs more room than offered: offer what it needs, within bounds.
        if (-length > kMaxUpdateBufferBytes || -length <= capacity) {
            LOG_WARNING(kHttpHostCategory, "A pending change of ", -length, " bytes cannot be published.");
            return {};
        }
        capacity = -length;
    }
}

constexpr std::int32_t kMaxPort = 65535;

// Why a port asked for is not the one served on: a number beyond the ports is no port at all.
std::string WhyNotServedOn(std::int32_t port)
{
    const std::string named = "Port " + std::to_string(port);
    if (port > kMaxPort)
        return named + " is not a port (ports are 1 to " + std::to_string(kMaxPort) + ")";
    return named + " is taken";
}

}  // namespace

std::string AgentHttpHost::EventPath()
{
    return "/api/v" + std::to_string(kHttpApiVersion) + "/events";
}

AgentHttpHost::AgentHttpHost(HttpConfig& config, Clock clock)
    : mConfig(config), mClock(std::move(clock)), mLastEvent(mClock())
{}

void AgentHttpHost::OnChangesPending(std::function<void()> pending)
{
    mChangesPending = std::move(pending);
}

void AgentHttpHost::SignalPending(void* host)
{
    auto& self = *static_cast<AgentHttpHost*>(host);
    if (self.mChangesPending)
        self.mChangesPending();
}

void AgentHttpHost::Attach(IServer* server, IService* service)
{
    // The signals are switched outside the locks: one under way may be waiting for a tick.
    IService* earlier = nullptr;
    {
        std::lock_guard<std::mutex> tick(mTickMutex);
        earlier = mService;
    }
    if (auto* updates = dynamic_cast<IUpdateProvider*>(earlier); updates != nullptr && earlier != service)
        updates->SetUpdateSignal(nullptr, nullptr);
    {
        std::lock_guard<std::mutex> commands(mCommandMutex);
        std::unique_lock<std::mutex> tick(mTickMutex);
        mTickEnded.wait(tick, [this] { return !mTicking; });
        mServer = server;
        mService = service;
    }
    if (auto* updates = dynamic_cast<IUpdateProvider*>(service))
        updates->SetUpdateSignal(&AgentHttpHost::SignalPending, this);
}

bool AgentHttpHost::Plug()
{
    std::lock_guard<std::mutex> lock(mCommandMutex);
    if (mServer == nullptr || mService == nullptr || mServer->Plug(mService) != 0) {
        LOG_ERROR(kHttpHostCategory, "Weld http service plug failed.");
        return false;
    }
    return true;
}

std::int32_t AgentHttpHost::Bind(std::int32_t port, bool fallbackToAnyPort)
{
    std::lock_guard<std::mutex> lock(mCommandMutex);
    return BindLocked(port, fallbackToAnyPort);
}

std::int32_t AgentHttpHost::BindLocked(std::int32_t port, bool fallbackToAnyPort)
{
    if (mServer == nullptr)
        return 0;
    if (mServer->IsRunning()) {
        LOG_WARNING(kHttpHostCategory, "Http server is already running.");
        return 0;
    }
    if (port == -1)
        port = mConfig.ReadInt("port");
    // The event channel comes into being with its first publish. Made before the server accepts
    // connections, it answers a client that subscribes the instant the port opens: an event-stream
    // client gives up for good on a 404.
    mServer->PublishComment(EventPath().c_str(), "update", "ready");
    const std::int32_t bound = mServer->Start(port, fallbackToAnyPort);
    mConfig.WriteEnabled(bound != 0);
    // The file keeps the user's port when another one serves for this run or none does; "any
    // port" records the one bound, so that clients find it.
    if (bound != 0 && (bound == port || port <= 0))
        mConfig.WritePort(bound);
    if (bound == 0) {
        LOG_ERROR(kHttpHostCategory, "HTTP API could not bind port ", port, ".");
        return 0;
    }
    if (port > 0 && bound != port)
        LOG_WARNING(kHttpHostCategory, WhyNotServedOn(port), ": the HTTP API serves on port ", bound,
                    " for this run; ", mConfig.GetPath().string(), " keeps port ", port, ".");
    LOG_INFO(kHttpHostCategory, "HTTP API listening on http://127.0.0.1:", bound, "/api/v", kHttpApiVersion,
             "/");
    return bound;
}

bool AgentHttpHost::Stop()
{
    std::lock_guard<std::mutex> lock(mCommandMutex);
    if (mServer == nullptr || !mServer->IsRunning()) {
        mConfig.WriteEnabled(false);
        return true;
    }
    mServer->Stop();
    const bool running = mServer->IsRunning();
    mConfig.WriteEnabled(running);
    if (running)
        LOG_ERROR(kHttpHostCategory, "Http server did not stop.");
    return !running;
}

AgentHttpHost::SwitchResult AgentHttpHost::SwitchPort(std::int32_t port)
{
    std::lock_guard<std::mutex> lock(mCommandMutex);
    if (mServer == nullptr)
        return {};
    const std::int32_t current = mServer->GetPort();
    if (current != 0 && current == port)
        return {current, false};
    if (mServer->IsRunning()) {
        mServer->Stop();
        // A server that would not stop still serves on its port, and the file still says so.
        if (mServer->IsRunning()) {
            LOG_ERROR(kHttpHostCategory, "Http server did not stop.");
            return {mServer->GetPort(), false};
        }
    }
    const std::int32_t bound = BindLocked(port, false);
    return {bound, bound != 0};
}

bool AgentHttpHost::IsRunning()
{
    std::lock_guard<std::mutex> lock(mCommandMutex);
    return mServer != nullptr && mServer->IsRunning();
}

std::int32_t AgentHttpHost::GetPort()
{
    std::lock_guard<std::mutex> lock(mCommandMutex);
    return mServer != nullptr ? mServer->GetPort() : 0;
}

std::optional<AgentHttpHost::TickTarget> AgentHttpHost::BeginTick()
{
    std::lock_guard<std::mutex> lock(mTickMutex);
    auto* updates = dynamic_cast<IUpdateProvider*>(mService);
    if (mTicking || mServer == nullptr || updates == nullptr)
        return std::nullopt;
    mTicking = true;
    return TickTarget{mServer, updates};
}

void AgentHttpHost::EndTick()
{
    {
        std::lock_guard<std::mutex> lock(mTickMutex);
        mTicking = false;
    }
    mTickEnded.notify_all();
}

void AgentHttpHost::SendEvents()
{
    const std::optional<TickTarget> target = BeginTick();
    if (!target)
        return;
    // Ends the tick also when the service or the server throws.
    struct TickEnd {
        AgentHttpHost& host;
        ~TickEnd() { host.EndTick(); }
    } end{*this};
    if (target->server->GetPort() != 0)
        Publish(*target->server, TakePendingUpdates(*target->updates));
}

void AgentHttpHost::Publish(IServer& server, const std::string& updates)
{
    const std::string path = EventPath();
    const auto now = mClock();
    if (!updates.empty()) {
        server.PublishEvent(path.c_str(), "update", updates.c_str());
        mLastEvent = now;
    } else if (now - mLastEvent >= kHeartbeatPeriod) {
        server.PublishComment(path.c_str(), "update", "heartbeat");
        mLastEvent = now;
    }
}

}  // namespace Velmara::Agent
