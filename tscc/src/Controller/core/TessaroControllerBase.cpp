/*
 * Prepares what a controller needs before a unit is opened, and picks the unit to open. Initialise
 * scans the installed model folders, loads the base parameters and then starts the device manager
 * with this object as its listener. SelectDevice turns an explicit request or the remembered
 * selection position into an identifier and rebuilds the lists of connected units and other
 * models. Those lists and the folder map share one mutex, and the getters hand out copies; the
 * position is an atomic, so reading it needs neither the mutex nor the parameter set.
 */
#include "tscc/src/Controller/core/TessaroControllerBase.h"

#include "basictools/core/CException.h"
#include "basictools/files/FolderListing.h"
#include "basictools/log/CLog.h"
#include "basictools/log/LogText.h"
#include "basictools/system/Resources.h"
#include "tscc/src/Controller/core/AgentLauncher.h"
#include "tscc/src/Controller/core/ITessaroView.h"
#include "tscc/src/Controller/params/AppConstants.h"
#include "tscc/src/Controller/params/USBParameterLoader.h"
#include "tscc/src/Controller/preferences/NoPreferences.h"
#include "tscc/src/Controller/preferences/Preferences.h"
#include "velmarausblib/src/driverapi/DriverBackends.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Velmara::Tessaro {

std::unique_ptr<IPreferences> CreatePreferences(int kind)
{
    switch (kind) {
        case 0:
            return std::make_unique<Preferences>(std::string(kPreferencesFileName));
        case 1:
            return std::make_unique<NoPreferences>();
        case 2:
            return std::make_unique<LoadOnlyPreferences>(std::string(kPreferencesFileName));
        default:
            VELMARA_THROW("Unknown PreferencesType received in factory.");
    }
}

bool OpenResourceFile(Platform::IProcesses& processes, const std::string& name)
{
    auto* resources = Resources::GetInstance();
    resources->EnsureInitialised();
    const std::optional<std::string> folder =
        FindInFolders(name, resources->GetResourcesFolder(), resources->GetResourcePaths());
    if (!folder)
        return false;
    // The name is appended to the folder without a separator, so the folder that was found has to
    // end in one.
    if (processes.Launch("xdg-open", {*folder + name}) == 0) {
        LOG_ERROR("init", "Couldn't open GUI");
        return false;
    }
    return true;
}

// An unknown preferences kind throws out of the initialiser list, so no object comes into being.
// The process launcher and the prompts are kept as references and must outlive the controller.
TessaroControllerBase::TessaroControllerBase(std::set<std::uint16_t> supportedProductIds, int preferencesKind,
                                             Platform::IProcesses& processes, IUserPrompts& prompts)
    : mPreferences(CreatePreferences(preferencesKind)),
      mSupportedProductIds(std::move(supportedProductIds)),
      mProcesses(processes),
      mPrompts(prompts)
{}

TessaroControllerBase::~TessaroControllerBase()
{
    // The listener goes first, so that the manager no longer calls an object being destroyed. The
    // manager is then reset by hand while the mutex and the device lists still exist: they are
    // declared after it, so by member order they would be destroyed before it.
    if (mDeviceManager)
        mDeviceManager->RemoveListener(this);
    mStateController.Reset();
    mDeviceManager.reset();
}

void TessaroControllerBase::Initialise(const CommandLineOptions&, bool, bool interactive)
{
    ScanDeviceFolders();
    // Before the device manager: its threads announce units, and choosing one reads the base
    // parameters.
    if (!mParameters.LoadBaseParameters()) {
        LOG_ERROR("init", "Parameters in param_base.xml were not loaded: Parse error.");
        throw std::runtime_error("Parameters in param_base.xml were not loaded");
    }
    if (mCreateDeviceManager)
        CreateDeviceManager(interactive);
    // Reached only when no step threw; a failed start leaves the flag false.
    mInitialised = true;
}

void TessaroControllerBase::CreateDeviceManager(bool interactive)
{
    const std::string guid = ReadDriverGuidOverride().value_or("");
    // 0x0000 stands for "no unit" in the selection; the device manager knows only real models.
    std::set<std::uint16_t> productIds = mSupportedProductIds;
    productIds.erase(0x0000);
    try {
        // The new manager is built before the old one is touched, so a throwing constructor leaves
        // the current manager and its registration as they were.
        auto manager =
            std::make_unique<TessaroLib::TSManager>(productIds, std::wstring(guid.begin(), guid.end()));
        if (mDeviceManager)
            mDeviceManager->RemoveListener(this);
        mDeviceManager = std::move(manager);
        mDeviceManager->AddListener(this);
    } catch (const TessaroLib::DriverNotFoundException& error) {
        if (interactive)
            ShowDriverPrompt(error.Help());
        throw;
    } catch (const USB::DriverBackendError& error) {
        // The driver is there but cannot start: its own reason, not an installation to offer.
        if (interactive)
            mPrompts.ShowMessageWithOk(GetDriverName() + " cannot start", error.what(), 400, 200);
        throw;
    }
}

void TessaroControllerBase::ShowDriverPrompt(const std::string& help)
{
    // There is no driver installer on Linux: the text says which setting is missing and how to set
    // it. The installer is still opened when one is shipped in the resources.
    if (mPrompts.ShowMessageWithOk(GetDriverName() + " files missing",
                                   help.empty() ? "The driver is not installed on the system." : help, 400,
                                   200))
        OpenResourceFile(mProcesses, GetDriverSetupFileName());
}

// A missing file gives nothing, whereas an existing but empty file gives an empty line;
// CreateDeviceManager treats the two alike.
std::optional<std::string> TessaroControllerBase::ReadDriverGuidOverride() const
{
    std::ifstream file(Resources::GetInstance()->GetResourcesFolder() + "guid.conf");
    if (!file)
        return std::nullopt;
    std::string line;
    std::getline(file, line);
    return line;
}

void TessaroControllerBase::ScanDeviceFolders()
{
    // Filled locally and moved into the member at the end, so the mutex is not held during the
    // file access and readers see either the old map or the complete new one.
    std::map<USB::DeviceIdentifier, std::string, ModelOrder> folders;
    const std::filesystem::path devices = Resources::GetInstance()->GetResourcesFolder() + "devices";
    std::error_code error;
    // By name: of two folders describing one model, the last one by name is used on every file system.
    for (const auto& entry : EntriesByName(devices, error)) {
        const std::string folder = entry.path().string();
        const std::string description = folder + "/param.xml";
        if (!std::filesystem::exists(description, error))
            continue;
        std::int32_t vendorId = -1;
        std::int32_t productId = -1;
        // The ids are meaningful only after a successful load, so the result is tested before the
        // product id is looked up.
        if (!USBParameterLoader::LoadOnlyUsbIds(description, vendorId, productId) ||
            !mSupportedProductIds.contains(static_cast<std::uint16_t>(productId)))
            continue;
        folders[USB::DeviceIdentifier(vendorId, productId)] = folder;
        std::ostringstream ids;
        ids << std::hex << vendorId << ", pid: 0x" << productId;
        LOG_INFO("parameters", "Device added: ", QuotedPath(folder), " (vid: 0x", ids.str(), ").");
    }
    std::lock_guard<std::mutex> lock(mDeviceListsMutex);
    mDeviceFolders = std::move(folders);
}

std::map<USB::DeviceIdentifier, std::string, ModelOrder> TessaroControllerBase::DeviceFolders() const
{
    std::lock_guard<std::mutex> lock(mDeviceListsMutex);
    return mDeviceFolders;
}

std::vector<USB::UniqueDeviceIdentifier> TessaroControllerBase::ConnectedDevices() const
{
    std::lock_guard<std::mutex> lock(mDeviceListsMutex);
    return mConnectedDevices;
}

std::vector<USB::DeviceIdentifier> TessaroControllerBase::OtherModels() const
{
    std::lock_guard<std::mutex> lock(mDeviceListsMutex);
    return mOtherModels;
}

std::optional<std::string> TessaroControllerBase::FolderOfModel(const USB::DeviceIdentifier& model) const
{
    std::lock_guard<std::mutex> lock(mDeviceListsMutex);
    const auto found = mDeviceFolders.find(model);
    if (found == mDeviceFolders.end())
        return std::nullopt;
    return found->second;
}

// Empties only the connected units; the other models and the folders stay until the next
// SelectDevice or scan.
void TessaroControllerBase::ClearConnectedDevices()
{
    std::lock_guard<std::mutex> lock(mDeviceListsMutex);
    mConnectedDevices.clear();
}

void TessaroControllerBase::RememberDeviceSelection()
{
    const USBParameter& selection = mParameters.GetParam(std::string("BASE_Device Selection"));
    const int count = static_cast<int>(selection.mItems.size());
    const float normalised = selection.mValue.GetFloat();
    // Maps the normalised value to a list position. With 4 items, 0.5 gives 2, while 1.0 gives 4
    // and is clamped to 3, the last item. An empty list gives 0, which also keeps clamp from
    // getting an upper bound below its lower one.
    mDeviceSelection =
        count <= 0 ? 0 : std::clamp(static_cast<int>(static_cast<float>(count) * normalised), 0, count - 1);
}

USB::UniqueDeviceIdentifier TessaroControllerBase::SelectDevice(const USB::UniqueDeviceIdentifier& requested)
{
    const int index = mDeviceSelection;
    // The manager is asked before the mutex is taken, so this mutex is not held during the call
    // into it.
    const std::set<USB::UniqueDeviceIdentifier> units =
        mDeviceManager ? mDeviceManager->GetConnectedIdentifiers() : std::set<USB::UniqueDeviceIdentifier>{};

    std::lock_guard<std::mutex> lock(mDeviceListsMutex);
    // The position counts through the connected units first and the other models after them. With
    // 2 connected units and 3 other models, position 3 is other model 1, and only its vendor and
    // product ids are set. A position past both lists leaves the identifier at its default.
    USB::UniqueDeviceIdentifier chosen;
    if (requested.vid >= 0) {
        chosen = requested;
    } else if (index < static_cast<int>(mConnectedDevices.size())) {
        chosen = mConnectedDevices[static_cast<std::size_t>(index)];
    } else if (const std::size_t other = static_cast<std::size_t>(index) - mConnectedDevices.size();
               other < mOtherModels.size()) {
        chosen.vid = mOtherModels[other].vid;
        chosen.pid = mOtherModels[other].pid;
    }

    // Only now may the lists be cleared: the position refers to their previous contents, from
    // which the choice above was made.
    mConnectedDevices.clear();
    mOtherModels.clear();
    for (const auto& [model, folder] : mDeviceFolders)
        mOtherModels.push_back(model);
    // Without a manager every installed model is listed as not connected, and even an explicit
    // request yields a default identifier.
    if (!mDeviceManager)
        return {};
    for (const USB::UniqueDeviceIdentifier& unit : units) {
        const USB::DeviceIdentifier model(unit.vid, unit.pid);
        if (!mDeviceFolders.contains(model))
            continue;
        mConnectedDevices.push_back(unit);
        const auto other = std::find_if(
            mOtherModels.begin(), mOtherModels.end(),
            [&](const USB::DeviceIdentifier& m) { return m.vid == unit.vid && m.pid == unit.pid; });
        // A second unit of the same model no longer finds an entry, because the first one removed
        // it; erasing the end iterator would be undefined.
        if (other != mOtherModels.end())
            mOtherModels.erase(other);
    }
    return chosen;
}

}  // namespace Velmara::Tessaro
