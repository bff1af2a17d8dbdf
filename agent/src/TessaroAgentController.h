#pragma once

#include "agent/src/AgentHttpHost.h"
#include "agent/src/AgentIpcHandler.h"
#include "agent/src/ButtonRule.h"
#include "agent/src/ButtonWatchers.h"
#include "agent/src/HttpConfig.h"
#include "agent/src/HttpPlugins.h"
#include "agent/src/ServiceAdvertiser.h"
#include "basictools/threads/WorkerThread.h"
#include "tscc/src/Controller/core/ITessaroView.h"
#include "tscc/src/Controller/core/TessaroControllerBase.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Velmara::httpweld {
class ManagerDeviceDirectory;
}

namespace Velmara::IPC {
class IMessageServer;
}

namespace Velmara::Agent {

// The agent has no window: a question it cannot ask is answered "no".
class SilentPrompts final : public Tessaro::IUserPrompts {
public:
    bool ShowMessageWithOk(const std::string&, const std::string&, int, int) override { return false; }
    std::string ChooseFileToOpen(const std::string&, const std::string&, const std::string&) override
    {
        return {};
    }
    std::string ChooseFileToSave(const std::string&, const std::string&, const std::string&) override
    {
        return {};
    }
};

// Holds the prompts before the controller's base takes them.
struct SilentPromptsHolder {
    SilentPrompts silentPrompts;
};

// The agent: follows the units and their control-center buttons, hosts the HTTP API plug-ins,
// advertises the API, answers the control center on "TsccAgentServer" and publishes the API's
// device changes every 200 ms, and as soon as the service says that changes may be pending.
class TessaroAgentController final : private SilentPromptsHolder, public Tessaro::TessaroControllerBase {
public:
    // What the program gives the controller; tests give fakes.
    struct Services {
        std::filesystem::path configPath;  // the HTTP settings file
        std::string serverLibrary;         // full paths of the plug-ins; empty when not found
        std::string serviceLibrary;
        std::unique_ptr<IServiceAdvertiser> advertiser;
        std::unique_ptr<IGuiWindowControl> window;
        std::unique_ptr<IGuiLauncher> launcher;
        ButtonRule::PreferenceReader preferences = &ReadControlCenterPreference;
        AgentHttpHost::Clock clock = &std::chrono::steady_clock::now;
        std::string ipcServerName = kAgentServerName;
    };

    static constexpr std::chrono::milliseconds kEventPeriod{200};

    TessaroAgentController(Tessaro::Platform::IProcesses& processes, Services services);
    ~TessaroAgentController() override;

    // The device watch, the button watchers, the HTTP API (bound when the settings enable it),
    // the IPC server and the event thread. A missing driver throws, as in the base.
    void Initialise(const Tessaro::CommandLineOptions& options, bool noUpdatePrompt,
                    bool interactive) override;
    void OnDeviceConnectionChanged(const USB::UniqueDeviceIdentifier& identifier, bool connected) override;

    AgentHttpHost& HttpHost() { return mHost; }
    HttpConfig& Config() { return mConfig; }
    AgentIpcHandler& IpcHandler() { return mIpcHandler; }
    bool IsEventThreadRunning() const;
    std::size_t ButtonWatcherCount() const;

private:
    void StartDeviceController(const USB::UniqueDeviceIdentifier& identifier);
    void CreateButtonWatcher(const USB::UniqueDeviceIdentifier& identifier,
                             const std::shared_ptr<TessaroLib::TSDevice>& device);
    void LoadHttpApi();
    void StartEventThread();
    void StopEventThread();
    void OnButtonPressed(const USB::UniqueDeviceIdentifier& identifier);

    Services mServices;
    HttpConfig mConfig;
    AgentHttpHost mHost;
    std::unique_ptr<httpweld::ManagerDeviceDirectory> mDevices;
    HttpPlugins mPlugins;
    AgentIpcHandler mIpcHandler;
    ButtonRule mButtonRule;
    WorkerThread mButtonWorker;
    std::unique_ptr<IPC::IMessageServer> mIpcServer;

    std::atomic<bool> mFollowingDevices{false};
    mutable std::mutex mWatchersMutex;
    std::map<USB::UniqueDeviceIdentifier, std::unique_ptr<IButtonWatcher>> mWatchers;

    mutable std::mutex mEventThreadMutex;
    std::unique_ptr<PeriodicTask> mEventThread;
};

}  // namespace Velmara::Agent
