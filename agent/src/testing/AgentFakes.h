#pragma once

// Stand-ins of what the agent drives: a server and a service in memory, the advertiser, the
// control center's window and program, an IPC session and a clock the test moves.

#include "agent/src/GuiControl.h"
#include "agent/src/ServiceAdvertiser.h"
#include "ipc/IMessageServer.h"
#include "server/api/IServer.h"
#include "server/api/IService.h"
#include "server/api/IUpdateProvider.h"
#include "velmarausblib/src/DeviceIdentifier.h"

#include <chrono>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::Agent::Testing {

// A server that binds nothing: Start gives the requested port unless it is listed as taken.
class FakeServer final : public IServer {
public:
    std::int32_t Start(std::int32_t port, bool fallbackToAnyPort) override
    {
        starts.push_back(port);
        if (port <= 0 || (takenPort == port && fallbackToAnyPort))
            port = kAnyPort;
        else if (takenPort == port)
            return 0;
        mPort = port;
        return port;
    }
    std::int32_t Stop() override
    {
        ++stops;
        if (refuseStop)
            return 1;
        mPort = 0;
        return 0;
    }
    bool IsRunning() override { return mPort != 0; }
    std::int32_t Plug(IService*) override { return 0; }
    std::int32_t Unplug(IService*) override { return 0; }
    std::int32_t UnplugAll() override { return 0; }
    std::int32_t GetPort() override { return mPort; }
    std::int32_t PublishEvent(const char* path, const char* event, const char* payload) override
    {
        published.push_back(std::string(path) + " " + event + " " + payload);
        return 0;
    }
    std::int32_t PublishComment(const char* path, const char* event, const char* comment) override
    {
        published.push_back(std::string(path) + " " + event + " :" + comment);
        return 0;
    }

    static constexpr std::int32_t kAnyPort = 40001;
    std::int32_t takenPort = -2;
    bool refuseStop = false;
    int stops = 0;
    std::vector<std::int32_t> starts;
    std::vector<std::string> published;

private:
    std::int32_t mPort = 0;
};

// A service without routes that hands out pending changes; its subclass says which.
class UpdatesOnlyService : public IService, public IUpdateProvider {
public:
    const char* GetName() override { return "fake"; }
    IServant* GetServant(std::uint32_t) override { return nullptr; }
    std::int32_t GetServantCount() override { return 0; }
    void SetUpdateSignal(UpdateSignal newSignal, void* newContext) override
    {
        signal = newSignal;
        context = newContext;
    }
    // Says that changes may be pending, as the service does after a write.
    void Signal()
    {
        if (signal != nullptr)
            signal(context);
    }

    UpdateSignal signal = nullptr;
    void* context = nullptr;
};

// A service whose pending changes the test queues, handed out as the update provider does.
class FakeUpdateService final : public UpdatesOnlyService {
public:
    void GetUpdates(char* buffer, std::int32_t* length) override
    {
        if (pending.empty()) {
            *length = 0;
            return;
        }
        const std::string& next = pending.front();
        const auto size = static_cast<std::int32_t>(next.size());
        if (size > *length) {
            *length = -size;
            return;
        }
        std::memcpy(buffer, next.data(), next.size());
        *length = size;
        pending.pop_front();
    }

    std::deque<std::string> pending;
};

class RecordingAdvertiser final : public IServiceAdvertiser {
public:
    bool Register(std::uint16_t port, const std::string& name) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        calls.push_back("register " + name + " " + std::to_string(port));
        return true;
    }
    void Unregister() override
    {
        std::lock_guard<std::mutex> lock(mutex);
        calls.push_back("unregister");
    }
    std::vector<std::string> Calls()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return calls;
    }

    std::mutex mutex;
    std::vector<std::string> calls;
};

// The control center's window as the test sets it up; records what the agent asked.
class FakeWindowControl final : public IGuiWindowControl {
public:
    bool WindowExists() override { return exists; }
    bool SwitchDevice(const USB::UniqueDeviceIdentifier& device) override
    {
        Record("switch " + device.serial);
        return true;
    }
    bool RaiseWindow() override
    {
        Record("raise");
        return true;
    }
    bool CloseWindow() override
    {
        Record("close");
        return true;
    }
    void Record(const std::string& call)
    {
        std::lock_guard<std::mutex> lock(mutex);
        calls.push_back(call);
    }
    std::vector<std::string> Calls()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return calls;
    }

    bool exists = false;
    std::mutex mutex;
    std::vector<std::string> calls;
};

class FakeLauncher final : public IGuiLauncher {
public:
    bool Launch(const std::string& serial) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        launched.push_back("launch " + serial);
        return true;
    }
    std::vector<std::string> Launched()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return launched;
    }

    std::mutex mutex;
    std::vector<std::string> launched;
};

// A session of a named client that keeps the replies it was given.
class RecordingSession final : public IPC::IMessageServer::Session {
public:
    explicit RecordingSession(std::string clientName) : mClientName(std::move(clientName)) {}
    bool Reply(const std::string& text) override
    {
        replies.push_back(text);
        return true;
    }
    bool IsConnected() const override { return true; }
    std::string GetClientName() const override { return mClientName; }
    std::int64_t GetId() const override { return 1; }
    bool IsClosed() const override { return false; }

    std::vector<std::string> replies;

private:
    std::string mClientName;
};

// A steady clock that moves only when the test says so.
class ManualClock {
public:
    std::chrono::steady_clock::time_point Now() const { return mNow; }
    void Advance(std::chrono::steady_clock::duration step) { mNow += step; }
    auto Function()
    {
        return [this] { return Now(); };
    }

private:
    std::chrono::steady_clock::time_point mNow{std::chrono::hours(1)};
};

}  // namespace Velmara::Agent::Testing
