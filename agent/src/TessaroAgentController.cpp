/*
 * Runs the agent: it ties device notifications, button watchers, the HTTP plug-ins, the IPC server
 * and a periodic event tick together. Initialise sets them up in order, and the destructor ends
 * the sources of calls before the objects they reach. Button presses travel from a watcher through
 * a worker thread to the button rule, while API changes go out through the host on the tick. One
 * mutex guards the watcher map, another the event thread.
 */
#include "agent/src/TessaroAgentController.h"

#include "basictools/log/CLog.h"
#include "basictools/threads/PeriodicTask.h"
#include "httpapi/host/ManagerDeviceDirectory.h"
#include "ipc/IPCServer.h"
#include "velmarausblib/src/devices/LegacyDevice.h"

namespace Velmara::Agent {
namespace {

constexpr const char* kCategory = "agent";
constexpr std::uint16_t kRackProductId = 0xE520;

// The agent never writes the control center's preferences; the button rule reads them itself.
constexpr int kNoPreferences = 1;

// The models the agent follows.
std::set<std::uint16_t> AgentProductIds()
{
    return {0xE502, 0xE504, 0xE50E, 0xE520, 0xE521};
}

}  // namespace

// Members are built in the order of their declaration, so mServices must stay declared ahead of
// those that read it here.
TessaroAgentController::TessaroAgentController(Tessaro::Platform::IProcesses& processes, Services services)
    : Tessaro::TessaroControllerBase(AgentProductIds(), kNoPreferences, processes, silentPrompts),
      mServices(std::move(services)),
      mConfig(mServices.configPath),
      mHost(mConfig, mServices.clock),
      mIpcHandler(mHost, *mServices.advertiser),
      mButtonRule(*mServices.window, *mServices.launcher, mServices.preferences),
      mButtonWorker("agent", "Button rule failed"),
      mIpcServer(std::make_unique<IPC::IPCServer>(mServices.ipcServerName))
{
    // A change the service knows of goes out now, not at the next tick.
    mHost.OnChangesPending([this] {
        // The lock keeps StopEventThread from taking the task away between the test and the call.
        // A signal that comes while no task exists is dropped.
        std::lock_guard<std::mutex> lock(mEventThreadMutex);
        if (mEventThread)
            mEventThread->RunSoon();
    });
}

TessaroAgentController::~TessaroAgentController()
{
    // No device notification may reach the members being destroyed.
    mFollowingDevices = false;
    if (mDeviceManager)
        mDeviceManager->RemoveListener(this);
    // The tick uses mHost, so it ends before the host is detached and the plug-ins are unloaded.
    StopEventThread();
    mIpcServer->Stop();
    mServices.advertiser->Unregister();
    {
        std::lock_guard<std::mutex> lock(mWatchersMutex);
        // Watchers go before the worker stops, because a press posts to that worker.
        mWatchers.clear();
    }
    mButtonWorker.Stop();
    // The host gives up both pointers before Unload destroys the objects behind them.
    mHost.Attach(nullptr, nullptr);
    mPlugins.Unload();
}

void TessaroAgentController::Initialise(const Tessaro::CommandLineOptions& options, bool noUpdatePrompt,
                                        bool interactive)
{
    Tessaro::TessaroControllerBase::Initialise(options, noUpdatePrompt, interactive);
    mButtonWorker.Start();
    // From here on arrivals are followed; the units already there are taken below.
    mFollowingDevices = true;
    ClearConnectedDevices();
    if (mDeviceManager && mDeviceManager->GetDeviceManager())
        SelectDevice({});
    // A unit may also have come in by notification since the flag was set; the map holds one
    // watcher for each identifier, so the later one replaces the earlier.
    for (const USB::UniqueDeviceIdentifier& unit : ConnectedDevices())
        StartDeviceController(unit);
    LoadHttpApi();
    if (!mIpcServer->Start([this](const auto& session, const std::string& text, bool replyWanted) {
            mIpcHandler.OnIpcMessage(session, text, replyWanted);
        }))
        LOG_ERROR(kCategory, "The IPC server ", mServices.ipcServerName, " could not start.");
    // The first tick polls the event unit, which takes subscriptions from then on: a client that
    // subscribes once the agent has started need not retry.
    mHost.SendEvents();
    StartEventThread();
}

void TessaroAgentController::LoadHttpApi()
{
    if (mServices.serverLibrary.empty()) {
        LOG_WARNING(kCategory, "Http server library not found.");
        LOG_ERROR(kCategory, "Http server creation failed.");
        return;
    }
    IServer* server = mPlugins.LoadServer(mServices.serverLibrary);
    if (server == nullptr) {
        LOG_ERROR(kCategory, "Http server creation failed.");
        return;
    }
    IService* service = nullptr;
    if (mServices.serviceLibrary.empty()) {
        LOG_WARNING(kCategory, "Weld http service library not found.");
    } else {
        // Kept as a member because the service uses it until it is destroyed. It is declared
        // before mPlugins, and so outlives it.
        mDevices = std::make_unique<httpweld::ManagerDeviceDirectory>(*mDeviceManager);
        service = mPlugins.LoadService(mServices.serviceLibrary, *mDevices);
    }
    // Reached with a null service too: the server is then attached, but nothing is plugged in or
    // served.
    mHost.Attach(server, service);
    if (service == nullptr) {
        LOG_ERROR(kCategory, "Weld http service creation failed.");
        return;
    }
    if (!mHost.Plug())
        return;
    if (!mConfig.CreateWithDefaults())
        return;
    // Any nonzero value starts serving; with 0 the plug-ins stay loaded and attached.
    if (mConfig.ReadInt("enabled") != 0)
        mIpcHandler.StartServing();
    else
        LOG_INFO(kCategory, "The HTTP API is disabled in ", mConfig.GetPath().string(), ".");
}

void TessaroAgentController::StartDeviceController(const USB::UniqueDeviceIdentifier& identifier)
{
    // A missing manager and an unknown unit both end as null, handled by the one test below.
    const std::shared_ptr<TessaroLib::TSDevice> device =
        mDeviceManager ? mDeviceManager->GetDevice(identifier) : nullptr;
    if (!device) {
        LOG_INFO("parameters", "Could not open the device ", identifier.ToString(), ": not ready yet");
        return;
    }
    CreateButtonWatcher(identifier, device);
}

void TessaroAgentController::CreateButtonWatcher(const USB::UniqueDeviceIdentifier& identifier,
                                                 const std::shared_ptr<TessaroLib::TSDevice>& device)
{
    // Captures this, so no watcher may outlive the controller; the destructor clears them.
    const ButtonPressed pressed = [this](const USB::UniqueDeviceIdentifier& unit) { OnButtonPressed(unit); };
    std::unique_ptr<IButtonWatcher> watcher;
    const std::uint16_t productId = device->GetProductId();
    // This model is polled; others need a known button location and a LegacyDevice. If either is
    // lacking, watcher stays null and the map is left unchanged.
    if (productId == kRackProductId) {
        watcher = std::make_unique<PolledButtonWatcher>(device, identifier, pressed);
    } else if (const std::optional<ButtonLocation> location = FindButtonLocation(productId)) {
        if (auto legacy = std::dynamic_pointer_cast<TessaroLib::LegacyDevice>(device))
            watcher =
                std::make_unique<MemoryButtonWatcher>(std::move(legacy), identifier, *location, pressed);
    }
    if (!watcher)
        return;
    // Declared before the lock and so destroyed after its release: the old watcher ends without
    // the mutex held.
    std::unique_ptr<IButtonWatcher> replaced;
    std::lock_guard<std::mutex> lock(mWatchersMutex);
    replaced = std::exchange(mWatchers[identifier], std::move(watcher));
}

void TessaroAgentController::OnButtonPressed(const USB::UniqueDeviceIdentifier& identifier)
{
    // The rule talks to the control center and may start it: never on a device thread.
    mButtonWorker.Post([this, identifier] { mButtonRule.Run(identifier); });
}

void TessaroAgentController::OnDeviceConnectionChanged(const USB::UniqueDeviceIdentifier& identifier,
                                                       bool connected)
{
    // A rack found while the base is still loading its parameters is taken by Initialise.
    if (!mFollowingDevices)
        return;
    if (connected) {
        if (FolderOfModel(USB::DeviceIdentifier(identifier.vid, identifier.pid)))
            StartDeviceController(identifier);
    } else {
        std::unique_ptr<IButtonWatcher> removed;
        std::lock_guard<std::mutex> lock(mWatchersMutex);
        // Compares the uid alone instead of looking up the whole key, so an entry is found even if
        // other parts of the identifier differ.
        const auto found = std::find_if(mWatchers.begin(), mWatchers.end(),
                                        [&](const auto& entry) { return entry.first.uid == identifier.uid; });
        if (found != mWatchers.end()) {
            removed = std::move(found->second);
            mWatchers.erase(found);
        }
    }
    // Runs for arrivals and departures alike, after the watcher mutex has been released.
    SelectDevice({});
}

// The tick runs for any set of units: with nothing subscribed it only keeps the heartbeat. The
// host's signal runs it sooner.
void TessaroAgentController::StartEventThread()
{
    std::lock_guard<std::mutex> lock(mEventThreadMutex);
    // A second call while the task exists changes nothing.
    if (!mEventThread)
        mEventThread = std::make_unique<PeriodicTask>(kEventPeriod, [this] { mHost.SendEvents(); });
}

void TessaroAgentController::StopEventThread()
{
    // Declared before the lock, so the mutex is free when the task is destroyed. A tick that
    // signals pending changes takes the same mutex and could otherwise block against this call.
    std::unique_ptr<PeriodicTask> stopped;
    std::lock_guard<std::mutex> lock(mEventThreadMutex);
    stopped = std::move(mEventThread);
}

bool TessaroAgentController::IsEventThreadRunning() const
{
    std::lock_guard<std::mutex> lock(mEventThreadMutex);
    return mEventThread != nullptr;
}

std::size_t TessaroAgentController::ButtonWatcherCount() const
{
    // Units that got no watcher are not counted, so this can be less than the number of connected
    // units.
    std::lock_guard<std::mutex> lock(mWatchersMutex);
    return mWatchers.size();
}

}  // namespace Velmara::Agent
