#pragma once

#include "basictools/system/Sleep.h"
#include "ipc/IMessageServer.h"
#include "ipc/messages/IpcCommands.h"
#include "tscc/src/Controller/core/FirmwareFlow.h"
#include "tscc/src/Controller/core/GuiDispatcher.h"
#include "tscc/src/Controller/core/GuiHandshake.h"
#include "tscc/src/Controller/core/IMainWindow.h"
#include "tscc/src/Controller/core/ITessaroView.h"
#include "tscc/src/Controller/core/ParameterWorker.h"
#include "tscc/src/Controller/core/TessaroControllerBase.h"
#include "tscc/src/Controller/params/IParameterHost.h"
#include "tscc/src/Controller/params/ParamValue.h"
#include "tscc/src/StateControllers/IStateControllerHost.h"
#include "tscc/src/StateControllers/ShowingComponents.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Velmara::Tessaro {

// The graphical program's application controller: preferences, the parameter path from the
// widgets to the state controller (through the parameter worker) and back, and the IPC server
// "TsccServer". It is the host of the widgets' parameter controllers.
class TessaroController : public TessaroControllerBase, public IStateControllerHost, public IParameterHost {
public:
    // Builds the state controller of one model.
    using StateControllerFactory = std::function<std::unique_ptr<IDeviceStateController>(
        TessaroController& controller, std::weak_ptr<TessaroLib::LegacyDevice> device,
        USBParameterSet& parameters)>;

    struct Services {
        std::unique_ptr<IGuiDispatcher> gui;
        Platform::IProcesses& processes;
        IUserPrompts& prompts;
    };

    // Only the control center serves "TsccServer": other owners pass serveIpc false.
    TessaroController(std::set<std::uint16_t> supportedProductIds, int preferencesKind, Services services,
                      bool serveIpc);
    ~TessaroController() override;

    void Initialise(const CommandLineOptions& options, bool noUpdatePrompt, bool interactive) override;

    // Devices coming and going, the device list and switching.
    // On the thread the device manager reports on: lists rebuilt, the open unit followed.
    void OnDeviceConnectionChanged(const USB::UniqueDeviceIdentifier& identifier, bool connected) override;
    // The base selection, corrected to the unit open now; the device list is rebuilt.
    USB::UniqueDeviceIdentifier SelectDevice(const USB::UniqueDeviceIdentifier& requested) override;
    // The unit to open first: the one with the serial, else the preference "LastConnectedDevice",
    // else the first connected one. Only with units connected.
    USB::UniqueDeviceIdentifier ChooseStartDevice(const std::string& serial);
    // Lists the connected units, with their names, in "BASE_Device Selection" and points it at
    // the selected one.
    void RefreshDeviceList(const USB::UniqueDeviceIdentifier& selected);
    // Posts "BASE_AnyConnected": 1 while a unit of an installed model is connected, else 0.
    void PostAnyConnected();
    // Switches to the unit on the GUI thread.
    void PostSwitchToDevice(const USB::UniqueDeviceIdentifier& identifier);
    // The switch of a unit plugged while none was open: dropped when a unit, this one included, is
    // open by the time it runs.
    void PostSwitchToDeviceIfNoneOpen(const USB::UniqueDeviceIdentifier& identifier);
    // On the GUI thread: opens the unit, loads its model and state controller; whether it is open
    // afterwards. A unit that is not there leaves the open one alone.
    bool SwitchToDevice(const USB::UniqueDeviceIdentifier& identifier, bool retry);
    // Loads the model's "param.xml" from its folder; errors are logged.
    virtual void ReloadDeviceParameters(const USB::DeviceIdentifier& model, bool force);
    // Parameters, state controller and device user interface of a model's description file.
    void LoadDeviceParameters(const std::string& path, bool force);
    // The overlay that asks for the model's unit while none is open.
    void UpdateNoDeviceScreen();
    // Rebuilds the base and the device user interface; the open unit's parameters that only the
    // program holds (never sent to the unit: the mixer preset's name and mark, the meters) keep
    // their values.
    void ReloadAllGui();
    // Called after a device user interface was loaded.
    virtual void ReservedHook() {}

    // Writes of the state controllers' threads, made on the GUI thread; the "AndWait" forms
    // return once the value is stored.
    void SetTextParameterInGuiThread(std::int32_t id, const std::string& text);
    void SetTextParameterAndWait(std::int32_t id, const std::string& text);
    void SetParameterAndWait(float value, std::int32_t id, const std::string& text);
    // The clock parameter lists the names (the selected one without its bracketed suffix).
    void UpdateClockSourceList(const USBParameter& clockParameter, std::vector<std::string> names);

    void SetView(ITessaroView* view) { mView = view; }
    ITessaroView* GetView() const { return mView; }
    // What the view publishes, on the GUI thread, of the device GUI's components the state
    // controllers read on theirs.
    ShowingComponents& GetShowingComponents() { return mShowingComponents; }
    void SetPresetFiles(IPresetFiles* presetFiles) { mPresetFiles = presetFiles; }
    void SetFirmwareActions(IFirmwareActions* firmware) { mFirmware = firmware; }
    // What the firmware and software updates use; before Initialise, which makes the flow.
    void SetFirmwareServices(FirmwareFlowServices services) { mFirmwareServices = std::move(services); }
    FirmwareFlow* Firmware() const { return mFirmwareFlow.get(); }
    // Reads the open unit's firmware version into "Firmware Version": posted, or set directly.
    void ReadFirmwareVersion(bool post);
    // The settings' update switch: the update check starts, or stops and is waited for.
    void SetUpdatesEnabled(bool on);
    bool HasStateController();
    // The model's firmware product on the update server: its "velmara-product-id" as text; empty
    // when the model has none.
    std::string FirmwareProductId() const;

    // The state controllers by product id.
    void SetStateControllerFactory(std::uint16_t productId, StateControllerFactory factory);
    // Replaces the state controller by the one of the device's model (none when the model has no
    // factory or there is no device).
    virtual void CreateStateController(const std::weak_ptr<TessaroLib::LegacyDevice>& device);
    // Loads the model's parameters (with reload), then puts the device's state controller in place
    // as a listener of its audio interface, unless a firmware download holds the device manager.
    void LoadUsbParameters(const std::string& folder, bool reload,
                           const std::weak_ptr<TessaroLib::LegacyDevice>& device);

    // Preferences. The file is read by the first load (or created when missing); later loads keep
    // the entries in memory, which every change is saved from.
    void LoadPreferences();
    std::string GetPreference(const std::string& key, bool perDevice);
    void SetPreference(const std::string& key, const std::string& value, bool perDevice);
    void RemovePreference(const std::string& key);
    void ApplyStoredPreferences();
    // Stores a parameter marked for the global or the device preferences, then saves.
    void SavePreferenceValue(const USBParameter& parameter, const std::string& text);
    // From here on the preferences are saved only by ReleasePreferenceSaves, once for all the
    // saves asked for meanwhile: the start's (a first start's file, the tutorial runner's flags)
    // then come after the window is shown instead of before it.
    void HoldPreferenceSaves() { mSavesHeld = true; }
    void ReleasePreferenceSaves();

    // Small answers.
    std::vector<std::string> GetLanguageList();
    bool IsUpdatesEnabled();
    virtual std::string GetManualFileName() const;
    virtual std::string GetApplicationName() const { return "TessaroCenter"; }
    virtual std::string GetProductKey() const { return "tscc"; }
    // Called last by the application's start-up.
    virtual void OnStartupComplete() {}

    // The parameter path.
    void SetParameterValue(float value, std::int32_t id, const std::string& text, bool doNotApply) override;
    bool SetParameterInGuiThread(std::int32_t id, const std::string& text, bool doNotApply,
                                 float value) override;
    bool SetParametersInGuiThread(std::vector<std::pair<std::int32_t, float>> values) override;
    USBParameterSet& GetParameterSet() override { return mParameters; }
    void ApplyParameterChange(float value, std::int32_t id, const std::string& text,
                              bool doNotApply) override;
    void QueueParameterChange(float value, std::int32_t id, const std::string& text);
    void ApplyActionParameter(const USBParameter& parameter, float value);
    virtual bool OnInternalParameterChanged(const USBParameter& parameter, float value,
                                            const std::string& text);
    virtual void OnBaseParameterChanged(std::int32_t id, float value);
    bool CallInGuiThread(const std::function<bool()>& call) override;
    bool IsPresetImportRunning() const override { return mPresetImport; }
    // Whether every parameter change queued so far has been handed to the state controller and
    // the state controller has sent the writes it queued for the unit.
    bool ParameterChangesSent();
    bool StopDevicePolling();

    // The unit last switched to (empty when none); any thread.
    USB::UniqueDeviceIdentifier GetCurrentIdentifier() const;
    // The open unit's device object, or empty; any thread.
    std::shared_ptr<TessaroLib::LegacyDevice> LockCurrentDevice() const;

    // The window the agent's window commands act on; null (the default) refuses them. Setting
    // null waits for a command that is using the window.
    void SetMainWindow(IMainWindow* window);

    // The pause between the checks of a switch asked for over IPC (tests step it).
    using Sleep = SleepFunction;
    void SetSwitchConfirmationSleep(Sleep sleep) { mSwitchConfirmationSleep = std::move(sleep); }

protected:
    // The per-device preferences key: the serial when it is a valid name, else the model folder.
    std::string DeviceKey() const;
    void ProcessParameterRecord(const ParameterChangeRecord& record);
    virtual void HandleIpcMessage(const std::shared_ptr<IPC::IMessageServer::Session>& session,
                                  const std::string& text, bool replyWanted);
    // The agent's switch command: switches and waits for the unit to be current; the reply.
    std::string HandleSwitchDevice(const IpcTree& tree);
    // The agent's window commands: the reply.
    std::string HandleWindowCommand(const std::string& name);
    // Start-up: the first unit is opened, or the first model shown without one.
    void OpenStartDevice(const CommandLineOptions& options);
    // The user's choice in "BASE_Device Selection".
    void OnDeviceSelectionChanged(float value);
    // When a value was posted to the GUI thread: under which generation of the device parameters,
    // knowing of which local changes (ParameterWorker::Stamp).
    struct PostedValueStamp {
        std::uint64_t generation = 0;
        std::uint64_t handedOn = 0;
    };
    // A value posted to the GUI thread, stored there (and applied unless doNotApply) when that
    // generation is still the current one and, for a value shown only, no local change of the
    // parameter came after it.
    bool StorePostedValue(PostedValueStamp stamp, std::int32_t id, const std::string& text, bool doNotApply,
                          float value, bool isFloat);
    // The parameter's views show its stored value, on the GUI thread (posted from another one; a
    // device parameter's only while its generation is the current one).
    void ShowInGuiThread(std::int32_t id);
    // The open unit and the state controller go; the current identifier stays.
    void ForgetCurrentDevice();
    void SetCurrentIdentifier(const USB::UniqueDeviceIdentifier& identifier);
    // Takes the state controller off the open unit's listeners.
    void DetachStateController(const std::shared_ptr<TessaroLib::LegacyDevice>& device);
    bool IsCurrentDeviceOpen() const;
    // The id of a parameter the model may lack.
    std::optional<std::int32_t> FindParameterId(const std::string& name);
    // The preset files take the open unit's model.
    void TellPresetFilesTheModel(const USB::UniqueDeviceIdentifier& identifier);
    // Saves the preferences, or leaves the save to ReleasePreferenceSaves while saves are held.
    void SavePreferences();

    ITessaroView* mView = nullptr;
    ShowingComponents mShowingComponents;
    // Switched on the GUI thread, forgotten by an unplug, read anywhere.
    mutable std::mutex mCurrentMutex;
    std::weak_ptr<TessaroLib::LegacyDevice> mCurrentDevice;
    USB::UniqueDeviceIdentifier mCurrentIdentifier;
    std::unique_ptr<IGuiDispatcher> mGui;
    GuiHandshake mHandshake{*mGui};
    Sleep mSwitchConfirmationSleep = RealSleep();
    std::atomic<bool> mPresetImport{false};
    // Counts the loads of device parameters and state controller (GUI thread); read anywhere.
    std::atomic<std::uint64_t> mDeviceGeneration{0};
    std::string mPendingImportPath;
    IPresetFiles* mPresetFiles = nullptr;
    IFirmwareActions* mFirmware = nullptr;
    bool mNoUpdatePrompt = false;
    bool mSavesHeld = false;
    bool mSaveWaiting = false;
    bool mPreferencesLoaded = false;
    FirmwareFlowServices mFirmwareServices;
    std::unique_ptr<FirmwareFlow> mFirmwareFlow;
    std::map<std::uint16_t, StateControllerFactory> mStateControllerFactories;
    std::mutex mParametersMutex;  // loading device parameters
    // The values ReloadAllGui carries over into the reloaded device parameters, by name.
    std::vector<std::pair<std::string, ParamValue>> mCarriedOver;
    std::unique_ptr<IPC::IMessageServer> mIpcServer;
    std::mutex mMainWindowMutex;
    IMainWindow* mMainWindow = nullptr;
    ParameterWorker mWorker{[this](const ParameterChangeRecord& record) { ProcessParameterRecord(record); }};
};

}  // namespace Velmara::Tessaro
