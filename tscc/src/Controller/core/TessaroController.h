#pragma once

#include "ipc/IMessageServer.h"
#include "tscc/src/Controller/core/GuiDispatcher.h"
#include "tscc/src/Controller/core/ITessaroView.h"
#include "tscc/src/Controller/core/ParameterWorker.h"
#include "tscc/src/Controller/core/TessaroControllerBase.h"
#include "tscc/src/StateControllers/IStateControllerHost.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Velmara::Tessaro {

// The graphical program's application controller: preferences, the parameter path from the
// widgets to the state controller (through the parameter worker) and back, and the IPC server
// "TsccServer".
class TessaroController : public TessaroControllerBase, public IStateControllerHost {
public:
    // Builds the state controller of one model.
    using StateControllerFactory = std::function<std::unique_ptr<IDeviceStateController>(
        TessaroController& controller, std::weak_ptr<TessaroLib::LegacyDevice> device, USBParameterSet& parameters)>;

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
    void OnDeviceConnectionChanged(const USB::UniqueDeviceIdentifier& identifier, bool connected) override;

    void SetView(ITessaroView* view) { mView = view; }
    ITessaroView* GetView() const { return mView; }
    void SetPresetFiles(IPresetFiles* presetFiles) { mPresetFiles = presetFiles; }
    void SetFirmwareActions(IFirmwareActions* firmware) { mFirmware = firmware; }

    // The state controllers by product id.
    void SetStateControllerFactory(std::uint16_t productId, StateControllerFactory factory);
    // Replaces the state controller by the one of the device's model (none when the model has no
    // factory or there is no device).
    virtual void CreateStateController(const std::weak_ptr<TessaroLib::LegacyDevice>& device);
    // Loads the model's parameters (with reload), then puts the device's state controller in place
    // as a listener of its audio interface, unless a firmware download holds the device manager.
    void LoadUsbParameters(const std::string& folder, bool reload, const std::weak_ptr<TessaroLib::LegacyDevice>& device);

    // Preferences.
    void LoadPreferences();
    std::string GetPreference(const std::string& key, bool perDevice);
    void SetPreference(const std::string& key, const std::string& value, bool perDevice);
    void RemovePreference(const std::string& key);
    void ApplyStoredPreferences();
    // Stores a parameter marked for the global or the device preferences, then saves.
    void SavePreferenceValue(const USBParameter& parameter, const std::string& text);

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
    bool SetParameterInGuiThread(std::int32_t id, const std::string& text, bool doNotApply, float value) override;
    void ApplyParameterChange(float value, std::int32_t id, const std::string& text, bool doNotApply);
    void QueueParameterChange(float value, std::int32_t id, const std::string& text);
    void ApplyActionParameter(const USBParameter& parameter, float value);
    virtual bool OnInternalParameterChanged(const USBParameter& parameter, float value, const std::string& text);
    virtual void OnBaseParameterChanged(std::int32_t id, float value);
    bool CallInGuiThread(const std::function<bool()>& call) override;
    bool IsPresetImportRunning() const override { return mPresetImport; }
    bool StopDevicePolling();

    const USB::UniqueDeviceIdentifier& GetCurrentIdentifier() const { return mCurrentIdentifier; }

protected:
    // The per-device preferences key: the serial when it is a valid name, else the model folder.
    std::string DeviceKey() const;
    void ProcessParameterRecord(const ParameterChangeRecord& record);
    virtual void HandleIpcMessage(const std::shared_ptr<IPC::IMessageServer::Session>& session,
                                  const std::string& text, bool replyWanted);

    ITessaroView* mView = nullptr;
    std::weak_ptr<TessaroLib::LegacyDevice> mCurrentDevice;
    USB::UniqueDeviceIdentifier mCurrentIdentifier;
    std::unique_ptr<IGuiDispatcher> mGui;
    std::atomic<bool> mPresetImport{false};
    std::string mPendingImportPath;
    IPresetFiles* mPresetFiles = nullptr;
    IFirmwareActions* mFirmware = nullptr;
    bool mNoUpdatePrompt = false;
    std::map<std::uint16_t, StateControllerFactory> mStateControllerFactories;
    std::mutex mParametersMutex;  // loading device parameters
    std::unique_ptr<IPC::IMessageServer> mIpcServer;
    ParameterWorker mWorker{[this](const ParameterChangeRecord& record) { ProcessParameterRecord(record); }};
};

}  // namespace Velmara::Tessaro
