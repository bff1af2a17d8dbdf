#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::USB {
class UniqueDeviceIdentifier;
}

namespace Velmara::Tessaro {

// The operations the controller calls on the main view.
class ITessaroView {
public:
    virtual ~ITessaroView() = default;

    virtual void LoadBaseGui(const std::string& path) = 0;
    virtual void LoadDeviceGui(const std::string& path) = 0;
    virtual void UnloadDeviceGui() = 0;
    virtual void UnloadBaseGui() = 0;
    // Shows or hides the "Upgrade Status Bar"; nothing without a device user interface.
    virtual void SetUpgradeProgress(bool show) = 0;
    // Clicks the "Preferences Button", which opens the settings.
    virtual void PressPreferencesButton() = 0;
    // The "No Device" overlay with its centred text.
    virtual void ShowNoDevice(bool show, const std::string& text) = 0;
    virtual void ShowFirmwareWarning(const USB::UniqueDeviceIdentifier& device) = 0;
    // The device list changed: flashes "Flash Device Combo OnChange" of the base user interface
    // and rebuilds the items of the device user interface's "Device Selection".
    virtual void OnDeviceListChanged() = 0;
    virtual void UpdateUpgradeButtons(int productState, bool updateAvailable) = 0;
    // Forgets the controller (the view's, its builder's and its preset manager's references).
    virtual void ClearController() = 0;

    // The device user interface's skins: applies the first of that name; false when none.
    virtual bool ApplySkin(const std::string& name) = 0;
    // The base user interface's resolutions and the one in use.
    virtual std::vector<std::string> GetResolutions() const = 0;
    virtual std::string GetCurrentResolution() const = 0;
    virtual void SetResolution(const std::string& name) = 0;
    // The device user interface's "Import Config Window" and its "Import Overwrite Settings".
    virtual void ShowImportWindow(bool show) = 0;
    virtual void SetImportOverwrite(bool on) = 0;
    // Runs the work with the loading screen shown.
    virtual void RunWithLoadingScreen(const std::function<void()>& work) = 0;
};

// The user's choices the controller asks for: modal, behind an interface so tests answer them.
class IUserPrompts {
public:
    virtual ~IUserPrompts() = default;
    // A message with one "Ok" button; true when the user pressed it.
    virtual bool ShowMessageWithOk(const std::string& title, const std::string& message, int width,
                                   int height) = 0;
    // A file to open or to save (with a warning before overwriting); empty when cancelled.
    virtual std::string ChooseFileToOpen(const std::string& title, const std::string& startFolder,
                                         const std::string& pattern) = 0;
    virtual std::string ChooseFileToSave(const std::string& title, const std::string& startFolder,
                                         const std::string& pattern) = 0;
};

// The pauses a preset import makes after each value it applied, by the value's kind.
struct PresetImportPauses {
    std::chrono::milliseconds afterParameter{0};
    std::chrono::milliseconds afterSampleRate{0};
    std::chrono::milliseconds afterClock{0};  // after "Clock Source" or "Digital In"
};

// The model of the open device as its preset files know it: the device type their header
// carries, and the import pauses when the model has its own.
struct PresetFileModel {
    std::string deviceType;
    std::optional<PresetImportPauses> pauses;
};

// The device preset files.
class IPresetFiles {
public:
    virtual ~IPresetFiles() = default;
    // Exported files carry the device type and only files of that type are imported; pauses the
    // model has not got stay as they were.
    virtual void SetDeviceModel(const PresetFileModel& model) = 0;
    // Checks a file before an import; shows its own error messages.
    virtual bool CheckFile(const std::string& path) = 0;
    virtual void Export(const std::string& path) = 0;
    virtual void Import(const std::string& path) = 0;
    // Sets the unit's settings to the model's factory preset, as an import of it would.
    virtual void LoadFactoryPreset() = 0;
};

// The firmware actions of the device's action parameters.
class IFirmwareActions {
public:
    virtual ~IFirmwareActions() = default;
    virtual void StartFirmwareUpgrade(bool upgrade, const std::string& path, const std::string& version) = 0;
    // The firmware product of the device, named by its product id text.
    virtual void DownloadLatestFirmware(const std::string& productId) = 0;
    virtual void UpgradeToLatestFirmware(const std::string& productId) = 0;
};

}  // namespace Velmara::Tessaro
