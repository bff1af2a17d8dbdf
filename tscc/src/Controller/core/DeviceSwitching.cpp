/*
 * Follows units as they arrive and leave, keeps the device list in step and makes one unit the
 * open one. An arrival, the start of the program or a choice in the list leads to a posted
 * SwitchToDevice(), which checks the target, quiets the old unit, replaces mCurrentDevice and
 * mCurrentIdentifier and then reloads the parameters. Connection changes arrive on a thread of
 * their own, which waits for the GUI thread when the open unit has to be forgotten. An identifier
 * with an empty uid stands for no chosen unit.
 */
#include "tscc/src/Controller/core/DeviceModels.h"
#include "tscc/src/Controller/core/TessaroController.h"

#include "basictools/log/CLog.h"
#include "basictools/system/PathTools.h"
#include "tscc/src/Controller/params/AppConstants.h"
#include "velmarausblib/src/devices/LegacyDevice.h"
#include "velmarausblib/src/devices/ProductIds.h"
#include "velmarausblib/src/driverapi/DriverBackends.h"

#include <algorithm>
#include <stdexcept>

// Following the units as they come and go, the device list, and switching from one unit to
// another.

namespace Velmara::Tessaro {
namespace {

// The items follow the order of ConnectedDevices(), and OnDeviceSelectionChanged() relies on it to
// get from a position back to a unit.
constexpr const char* kDeviceSelection = "BASE_Device Selection";

// The identifier the unit's audio interface reports, or an empty one when it has gone.
USB::UniqueDeviceIdentifier IdentifierOf(TessaroLib::LegacyDevice& device)
{
    return device.GetIdentifier(
        [](const std::shared_ptr<USB::AudioInterface>& audio) { return audio->GetDeviceIdentifier(); });
}

// The model folder's name as the device list shows it: its last component without extension.
std::string ModelFolderName(const std::string& folder)
{
    // The separators go first, because "devices/Loft/" would otherwise have an empty last
    // component instead of "Loft".
    return PathTools::RemoveExtension(PathTools::GetFileName(PathTools::RemoveTrailingSeparators(folder)));
}

// Names the opened unit, and says so when the driver back end simulates it.
void LogOpenedUnit(const std::string& modelFolder, const USB::UniqueDeviceIdentifier& identifier)
{
    const bool simulated = USB::DriverBackends::SelectedName() == "sim";
    LOG_NOTICE("usb", "Opened unit ", ModelFolderName(modelFolder), ", serial ", identifier.serial,
               simulated ? ", simulated (driver back end \"sim\")" : "");
}

}  // namespace

void TessaroController::OnDeviceConnectionChanged(const USB::UniqueDeviceIdentifier& identifier,
                                                  bool connected)
{
    // A model without a folder must not get any further: RefreshDeviceList() gives up on the whole
    // list when it meets one.
    if (!FolderOfModel(USB::DeviceIdentifier(identifier.vid, identifier.pid)))
        return;
    LOG_INFO("usb", "device connection changed, serial: ", identifier.uid, connected ? " is " : " was ",
             "connected.");

    // Read once, and the decisions below rest on this copy even if the GUI thread changes the
    // current unit meanwhile.
    const USB::UniqueDeviceIdentifier current = GetCurrentIdentifier();
    // True when no unit is chosen yet or the event is about the chosen one. With unit A chosen,
    // plugging in or pulling out B gives false: the list is refreshed and A is left alone.
    const bool concernsChosenDevice = current.uid.empty() || identifier == current;
    SelectDevice(concernsChosenDevice ? identifier : USB::UniqueDeviceIdentifier());
    PostAnyConnected();

    if (connected) {
        LOG_INFO("usb", "Plugging a device", identifier.ToString());
        if (!concernsChosenDevice)
            return;
        LOG_INFO("usb", "Plugging a new device, opening UI");
        // With nothing open there is no polling to stop; a unit the GUI thread opens meanwhile keeps
        // its polling, and the posted switch leaves it alone.
        if (current.uid.empty()) {
            PostSwitchToDeviceIfNoneOpen(identifier);
            return;
        }
        // Reached when the chosen unit is announced again. Its polling and that of the state
        // controller stop before the switch is posted, so that neither keeps talking to the unit
        // while the switch waits its turn.
        if (const auto device = LockCurrentDevice()) {
            // The device held here may be a stale one, so its interface is asked for its
            // identifier before it is touched.
            if (IdentifierOf(*device) == identifier)
                device->WithAudioInterface(
                    [](const std::shared_ptr<USB::AudioInterface>& audio) { audio->StopPolling(); });
            mStateController.With([](IDeviceStateController* controller) {
                if (controller != nullptr)
                    controller->StopPolling();
            });
        }
        PostSwitchToDevice(identifier);
        return;
    }

    if (!concernsChosenDevice) {
        LOG_INFO("usb",
                 "A device has been disconnected that is supported... but was not the current device .... ",
                 identifier.ToString());
        return;
    }
    LOG_INFO("usb", " unplugging current device");
    // The unit stops calling the state controller before that object is destroyed. The destruction
    // takes place on the GUI thread, and this thread waits for it, so that the overlay is not
    // updated with the old unit still in place.
    DetachStateController(LockCurrentDevice());
    mHandshake.RunAndWait([this] { ForgetCurrentDevice(); });
    CallInGuiThread([this] {
        UpdateNoDeviceScreen();
        return true;
    });
    // Cleared last. With an empty uid the next supported unit to arrive counts as the chosen one
    // and is opened through PostSwitchToDeviceIfNoneOpen().
    SetCurrentIdentifier({});
}

USB::UniqueDeviceIdentifier TessaroController::SelectDevice(const USB::UniqueDeviceIdentifier& requested)
{
    USB::UniqueDeviceIdentifier selected = TessaroControllerBase::SelectDevice(requested);
    // An open unit outranks the request, so the list keeps pointing at it even when another unit,
    // or none, was asked for.
    if (const auto device = LockCurrentDevice())
        selected = IdentifierOf(*device);
    RefreshDeviceList(selected);
    return selected;
}

void TessaroController::PostAnyConnected()
{
    SetParameterInGuiThread(mParameters.GetParam(std::string("BASE_AnyConnected")).mId, "", true,
                            ConnectedDevices().empty() ? 0.0f : 1.0f);
}

void TessaroController::RefreshDeviceList(const USB::UniqueDeviceIdentifier& selected)
{
    // The entries are put together on the calling thread, because reading a name can take a while.
    // The GUI thread receives the finished list.
    std::vector<std::string> entries;
    std::optional<std::size_t> position;
    for (const USB::UniqueDeviceIdentifier& unit : ConnectedDevices()) {
        std::string name;
        if (unit.vid == USB::FamilyVendorId && mDeviceManager) {
            if (const auto device =
                    std::dynamic_pointer_cast<TessaroLib::LegacyDevice>(mDeviceManager->GetDevice(unit)))
                name = ReadDeviceName(*device);
        }
        // Covers units of other vendors, devices of another type, models without a name and failed
        // reads alike.
        if (name.empty())
            name = unit.serial;
        const std::optional<std::string> folder = FolderOfModel(USB::DeviceIdentifier(unit.vid, unit.pid));
        if (!folder) {
            LOG_ERROR("parameters", "Attempt to add a device that is not supported.");
            // The old list stays whole. Leaving out just this unit would shift the later entries
            // against ConnectedDevices().
            return;
        }
        // Taken before the entry is appended, so the size is the index it is about to get. If no
        // unit matches, position stays empty and the selection value is not written.
        if (unit == selected)
            position = entries.size();
        entries.push_back(DeviceListEntry(ModelFolderName(*folder), name));
    }

    // The parameter set belongs to the GUI thread: the list changes there.
    const std::int32_t selectionId = mParameters.GetParam(std::string(kDeviceSelection)).mId;
    CallInGuiThread([this, selectionId, entries = std::move(entries), position] {
        // The items go in before the value, which is a fraction of their number: the second of
        // three entries is 0.5, but of two it is 1.
        mParameters.GetParam(selectionId).mItems = entries;
        if (position && !entries.empty())
            SetParameterInGuiThread(selectionId, "", true, SelectionValue(*position, entries.size()));
        RememberDeviceSelection();
        if (mView != nullptr)
            mView->OnDeviceListChanged();
        return true;
    });
}

// Tries the serial from the command line first, then the unit remembered in the preferences, then
// the first one connected. The result is empty only when nothing is connected.
USB::UniqueDeviceIdentifier TessaroController::ChooseStartDevice(const std::string& serial)
{
    const std::vector<USB::UniqueDeviceIdentifier> devices = ConnectedDevices();
    if (devices.empty())
        return {};
    // A serial that no connected unit has is not an error; the search goes on with the
    // preferences.
    if (!serial.empty()) {
        const auto match =
            std::find_if(devices.begin(), devices.end(),
                         [&](const USB::UniqueDeviceIdentifier& unit) { return unit.serial == serial; });
        if (match != devices.end())
            return *match;
    }
    const PreferenceEntries entries = mPreferences->GetEntries();
    const auto last = std::find_if(entries.begin(), entries.end(), [](const PreferenceEntry& entry) {
        return entry.name == kLastConnectedDevicePref;
    });
    if (last != entries.end()) {
        LOG_NOTICE("init", "Last device serial number connected is ", last->value);
        for (std::size_t i = 0; i < devices.size(); ++i) {
            // The preference holds a uid, whereas the command line is matched against the serial;
            // the two must not be mixed up.
            if (devices[i].uid != last->value)
                continue;
            LOG_NOTICE("init", "Device found, use it as default");
            SetParameterInGuiThread(mParameters.GetParam(std::string(kDeviceSelection)).mId, "", true,
                                    SelectionValue(i, devices.size()));
            RememberDeviceSelection();
            return devices[i];
        }
    }
    LOG_NOTICE("init", "Last connected device not found.");
    // Valid because an empty list has returned at the top.
    return devices.front();
}

void TessaroController::OpenStartDevice(const CommandLineOptions& options)
{
    if (!ConnectedDevices().empty()) {
        const USB::UniqueDeviceIdentifier start = ChooseStartDevice(options.serial);
        // The list is pointed at the start unit before the switch is posted.
        SelectDevice(start);
        PostSwitchToDevice(start);
        return;
    }
    // Without any unit the first of the other models is loaded, so that there is a user interface
    // to show, with the overlay asking for its unit.
    const std::vector<USB::DeviceIdentifier> models = OtherModels();
    if (models.empty())
        return;
    CallInGuiThread([this, model = models.front()] {
        ReloadDeviceParameters(model, false);
        return true;
    });
}

// Switches even if that unit is already open, which the announcement of a chosen unit needs.
// PostSwitchToDeviceIfNoneOpen() is the variant that leaves an open unit alone.
void TessaroController::PostSwitchToDevice(const USB::UniqueDeviceIdentifier& identifier)
{
    CallInGuiThread([this, identifier] {
        SwitchToDevice(identifier, true);
        return true;
    });
}

void TessaroController::PostSwitchToDeviceIfNoneOpen(const USB::UniqueDeviceIdentifier& identifier)
{
    CallInGuiThread([this, identifier] {
        // Units announced while the start device opens must not take its place, and the start
        // device announced while it opens is not opened (and its records read) a second time.
        const USB::UniqueDeviceIdentifier current = GetCurrentIdentifier();
        // Decided when the call runs and not when it was posted. A unit that is chosen but not
        // open is still switched to, an open one is just logged, and a different one gives way to
        // the current unit.
        if (current.uid.empty() || (current == identifier && !IsCurrentDeviceOpen()))
            SwitchToDevice(identifier, true);
        else if (current == identifier)
            LOG_INFO("usb", "The unit ", current.ToString(), " is open already");
        else {
            LOG_INFO("usb", "Keeping the open unit ", current.ToString(), " rather than ",
                     identifier.ToString());
            // The announcement may have moved the selection to the new unit; this puts it back on
            // the current one.
            RefreshDeviceList(current);
        }
        return true;
    });
}

// Must run on the GUI thread. The result says whether a unit is open at the end, and retry permits
// one more attempt.
bool TessaroController::SwitchToDevice(const USB::UniqueDeviceIdentifier& identifier, bool retry)
{
    if (!mDeviceManager)
        return false;
    // The target first: a unit that is not there leaves the open one running.
    const std::shared_ptr<TessaroLib::LegacyDevice> target =
        std::dynamic_pointer_cast<TessaroLib::LegacyDevice>(mDeviceManager->GetDevice(identifier));
    if (!TessaroLib::IsAudioInterfaceAvailable(target)) {
        LOG_INFO("parameters", "Could not open the device ", identifier.ToString(), ": not ready yet");
        UpdateNoDeviceScreen();
        return false;
    }

    // The old unit is quieted before anything is replaced: first the polling, then the queued
    // work, then the listener. In another order old work could still arrive after the new unit has
    // become current.
    mStateController.With([](IDeviceStateController* controller) {
        if (controller != nullptr)
            controller->StopPolling();
    });
    mWorker.Clear();
    DetachStateController(LockCurrentDevice());

    // Kept for the comparison below, since mCurrentIdentifier is about to be overwritten.
    const USB::UniqueDeviceIdentifier previous = GetCurrentIdentifier();
    // A switch the agent asks for names the unit without its serial: the list of units has it.
    const std::vector<USB::UniqueDeviceIdentifier> units = ConnectedDevices();
    const auto listed = std::find(units.begin(), units.end(), identifier);
    USB::UniqueDeviceIdentifier current = listed != units.end() ? *listed : identifier;
    // For this model the serial in the unit's memory replaces the listed one. It is read before
    // the mutex is taken, so that a slow unit does not hold up threads asking for the current one.
    if (identifier.pid == TessaroLib::ProductId::TS2)
        current.serial = ReadTessaro2Serial(*target);
    {
        // Pointer and identifier change together, and before the reload, because
        // LoadDeviceParameters() takes the unit from mCurrentDevice.
        std::lock_guard<std::mutex> lock(mCurrentMutex);
        mCurrentDevice = target;
        mCurrentIdentifier = current;
    }

    try {
        // Not forced: changing to another unit of the same model keeps the device GUI and
        // refreshes its values.
        ReloadDeviceParameters(current, false);
        USB::IDeviceManager* backend = mDeviceManager->GetDeviceManager();
        // Reopening the same uid, or switching while a DFU device is selected, leaves the firmware
        // flow and the last shown version as they are.
        if (backend != nullptr && !backend->IsDfuDeviceSelected() && previous.uid != current.uid) {
            if (mFirmwareFlow)
                mFirmwareFlow->OtherUnitOpened();
            // Only models that take firmware updates have it.
            if (const auto lastShown = FindParameterId("Last Shown Firmware Version"))
                SetTextParameterInGuiThread(*lastShown, "0.0.0");
        }
        // Comes after the reload, which would otherwise replace the values applied here.
        ApplyStoredPreferences();
        if (const auto folder = FolderOfModel(USB::DeviceIdentifier(current.vid, current.pid)))
            LogOpenedUnit(*folder, current);
    } catch (const std::out_of_range&) {
        LOG_ERROR("parameters", "Could load param file for device ", current.ToString(),
                  ": not in supported devices.");
        UpdateNoDeviceScreen();
        return false;
    }

    // The second attempt passes false, so there is at most one. Its result is not needed, as the
    // return below asks again whether the unit is open.
    if (!IsCurrentDeviceOpen() && retry)
        SwitchToDevice(identifier, false);
    // During a preset import the loading screen is left as it is.
    if (!mPresetImport)
        SetParameterInGuiThread(mParameters.GetParam(std::string("BASE_Show_Loading_Screen")).mId, "", true,
                                0.0f);
    // Not every model has this parameter, so it is looked up without an exception.
    if (const auto upgrading = FindParameterId("Currently Upgrading"))
        SetParameterInGuiThread(*upgrading, "", true, 0.0f);
    TellPresetFilesTheModel(identifier);
    return IsCurrentDeviceOpen();
}

void TessaroController::TellPresetFilesTheModel(const USB::UniqueDeviceIdentifier& identifier)
{
    // mDeviceManager is used without a check here: SwitchToDevice(), which calls this, has already
    // returned if there is none.
    const TessaroLib::TSManager::Registry registry = mDeviceManager->GetConnectedDevices();
    const auto entry = std::find_if(registry.begin(), registry.end(),
                                    [&](const auto& registered) { return registered.first == identifier; });
    if (entry == registry.end() || !entry->second) {
        LOG_INFO("parameters", "Could not set preset file extension");
        return;
    }
    // The product id comes from the device object, not from the identifier that was asked for.
    if (mPresetFiles != nullptr)
        mPresetFiles->SetDeviceModel(PresetFileModelOf(entry->second->GetProductId()));
}

void TessaroController::OnDeviceSelectionChanged(float value)
{
    RememberDeviceSelection();
    const int index = DiscreteIndex(
        value, static_cast<int>(mParameters.GetParam(std::string(kDeviceSelection)).mItems.size()));
    const std::vector<USB::UniqueDeviceIdentifier> devices = ConnectedDevices();
    const std::vector<USB::DeviceIdentifier> models = OtherModels();
    const auto count = static_cast<int>(devices.size());

    // Positions count the connected units first and the other models after them. With two units
    // and three models, 0 and 1 are units and 3 is models[1].
    if (index < count) {
        USB::IDeviceManager* backend = mDeviceManager ? mDeviceManager->GetDeviceManager() : nullptr;
        if (backend == nullptr)
            return;
        USB::DfuProgress progress;
        backend->GetDfuStatus(progress);
        switch (progress.state) {
            case USB::DfuState::InProgress:
            case USB::DfuState::EnteringAppMode:
            case USB::DfuState::Finished:
                return;  // a firmware download holds the units
            case USB::DfuState::Failed:
                // A failed download is closed first, and the switch then goes ahead.
                backend->EndDfu(true);
                break;
            default:
                break;
        }
        const USB::UniqueDeviceIdentifier& chosen = devices[static_cast<std::size_t>(index)];
        // Choosing the unit that is already open changes nothing; the device itself is asked which
        // one it is.
        if (IsCurrentDeviceOpen()) {
            if (const auto device = LockCurrentDevice(); device && IdentifierOf(*device) == chosen)
                return;
        }
        PostSwitchToDevice(chosen);
    } else if (index < count + static_cast<int>(models.size())) {
        // The local pointer keeps the unit alive while the listener is removed and the current
        // unit is forgotten.
        if (const auto device = LockCurrentDevice()) {
            DetachStateController(device);
            ForgetCurrentDevice();
            // Nothing is open any more: a later switch to that unit is a switch again.
            SetCurrentIdentifier({});
        }
        // The model is copied into the call, because the list it comes from ends with this
        // function.
        CallInGuiThread([this, model = models[static_cast<std::size_t>(index - count)]] {
            ReloadDeviceParameters(model, false);
            return true;
        });
    } else {
        // A position beyond both lists is logged, and the open unit stays as it is.
        LOG_ERROR("parameters", "Device combobox gave invalid index ", index,
                  " (mConnectedDevices.size(): ", count, ")");
    }
}

}  // namespace Velmara::Tessaro
