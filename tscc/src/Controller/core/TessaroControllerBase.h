#pragma once

#include "tscc/src/Controller/core/CommandLine.h"
#include "tscc/src/Controller/core/LockedOwner.h"
#include "tscc/src/Controller/params/USBParameterSet.h"
#include "tscc/src/Controller/preferences/IPreferences.h"
#include "tscc/src/StateControllers/IDeviceStateController.h"
#include "tscc/src/platform/Processes.h"
#include "velmarausblib/src/DeviceIdentifier.h"
#include "velmarausblib/src/devices/TSManager.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Velmara::Tessaro {

class IUserPrompts;

// The preferences store by kind: 0 full, 1 none, 2 load only. Any other kind throws
// "Unknown PreferencesType received in factory.".
std::unique_ptr<IPreferences> CreatePreferences(int kind);

// Finds the file among the resource folders and opens it with its default application.
bool OpenResourceFile(Platform::IProcesses& processes, const std::string& name);

// Orders models by vendor id, then product id.
struct ModelOrder {
    bool operator()(const USB::DeviceIdentifier& a, const USB::DeviceIdentifier& b) const
    {
        return a.vid != b.vid ? a.vid < b.vid : a.pid < b.pid;
    }
};

// What every controller of the family needs before a device is opened: the preferences, the
// installed models' folders, the device lists, the parameter set and the state controller.
class TessaroControllerBase : public TessaroLib::TSManager::Listener {
public:
    TessaroControllerBase(std::set<std::uint16_t> supportedProductIds, int preferencesKind,
                          Platform::IProcesses& processes, IUserPrompts& prompts);
    ~TessaroControllerBase() override;
    TessaroControllerBase(const TessaroControllerBase&) = delete;
    TessaroControllerBase& operator=(const TessaroControllerBase&) = delete;

    // Scans the device folders, starts the device manager (the driver prompt when the driver is
    // missing and interactive is set; the driver-not-found exception reaches the caller) and
    // loads the application parameters (a failure throws).
    virtual void Initialise(const CommandLineOptions& options, bool noUpdatePrompt, bool interactive);
    // The device to open: the requested one when its vendor id is set, else the one
    // "BASE_Device Selection" points at. Rebuilds the device lists.
    virtual USB::UniqueDeviceIdentifier SelectDevice(const USB::UniqueDeviceIdentifier& requested);
    virtual const std::set<std::uint16_t>& GetSupportedProductIds() const { return mSupportedProductIds; }
    virtual std::string GetDriverName() const { return "Tessaro Audio Driver"; }
    virtual std::string GetDriverSetupFileName() const { return "Tessaro_DriverSetup.exe"; }

    // Rebuilds the map of installed models from the "devices" folder of the resources.
    void ScanDeviceFolders();
    // The first line of "guid.conf" in the resources folder.
    std::optional<std::string> ReadDriverGuidOverride() const;

    IPreferences& Preferences() { return *mPreferences; }
    TessaroLib::TSManager* DeviceManager() const { return mDeviceManager.get(); }
    USBParameterSet& Parameters() { return mParameters; }
    IUserPrompts& Prompts() { return mPrompts; }
    // The hot-plug thread rebuilds the lists while other threads read them: these are copies.
    std::map<USB::DeviceIdentifier, std::string, ModelOrder> DeviceFolders() const;
    std::vector<USB::UniqueDeviceIdentifier> ConnectedDevices() const;
    std::vector<USB::DeviceIdentifier> OtherModels() const;
    // The installed folder of the model, or nothing.
    std::optional<std::string> FolderOfModel(const USB::DeviceIdentifier& model) const;

protected:
    // GUI thread, after "BASE_Device Selection" changed its list or its value: the position it
    // stands at, which the selection reads on any thread (the parameter set is the GUI thread's).
    void RememberDeviceSelection();
    void ShowDriverPrompt(const std::string& help);
    void CreateDeviceManager(bool interactive);
    void ClearConnectedDevices();

    std::unique_ptr<IPreferences> mPreferences;
    std::unique_ptr<TessaroLib::TSManager> mDeviceManager;
    mutable std::mutex mDeviceListsMutex;  // the connected devices, the device folders and the other models
    std::atomic<int> mDeviceSelection{0};
    std::vector<USB::UniqueDeviceIdentifier> mConnectedDevices;
    std::map<USB::DeviceIdentifier, std::string, ModelOrder> mDeviceFolders;
    USBParameterSet mParameters;
    std::vector<USB::DeviceIdentifier> mOtherModels;
    LockedOwner<IDeviceStateController> mStateController;
    bool mInitialised = false;
    std::set<std::uint16_t> mSupportedProductIds;
    bool mCreateDeviceManager = true;
    Platform::IProcesses& mProcesses;
    IUserPrompts& mPrompts;
};

}  // namespace Velmara::Tessaro
