/*
 * Runs the application from start-up to teardown: it loads the preferences, opens the first unit,
 * builds the state controller that fits the unit's product id and lays the stored preferences over
 * the freshly loaded parameters. The parameter worker, the unit's poll thread and the IPC server
 * all reach into this object, so the order of steps in Initialise, LoadUsbParameters and the
 * destructor matters. A state controller leaves its unit's listeners before it is deleted.
 * Preference changes are made in memory and saved through SavePreferences, which can hold the
 * writes back during start-up.
 */
#include "tscc/src/Controller/core/TessaroController.h"

#include "basictools/log/CLog.h"
#include "basictools/system/Resources.h"
#include "ipc/IPCServer.h"
#include "localization/src/RuntimeTextTranslation.h"
#include "tscc/src/Controller/params/AppConstants.h"
#include "tscc/src/Controller/params/USBParameter.h"
#include "velmarausblib/src/devices/LegacyDevice.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

namespace Velmara::Tessaro {
namespace {

constexpr const char* kServerName = "TsccServer";

// An application setting chosen among items is stored as its position printed with six decimals
// ("0.333333" for the second of four): read back as that item's own position, which the handlers'
// truncating steps take for the item saved. Values outside 0 ... 1 stay as stored.
float StoredChoicePosition(const USBParameter& parameter, float stored)
{
    // With fewer than two items there is no spacing between positions to restore.
    if (!parameter.mIsApplication || !parameter.mIsDiscrete || parameter.mItems.size() < 2 || stored < 0.0f ||
        stored > 1.0f)
        return stored;
    // Four items sit at 0, 1/3, 2/3 and 1. A stored 0.333333 times 3 is 0.999999, which truncates
    // to item 0; the trip through the item's scaled value gives the full 1/3 again.
    return parameter.GetNormalisedValue(parameter.GetScaledValue(stored));
}

}  // namespace

TessaroController::TessaroController(std::set<std::uint16_t> supportedProductIds, int preferencesKind,
                                     Services services, bool serveIpc)
    : TessaroControllerBase(std::move(supportedProductIds), preferencesKind, services.processes,
                            services.prompts),
      mGui(std::move(services.gui)),
      mIpcServer(std::make_unique<IPC::IPCServer>(kServerName))
{
    // The handler captures this, so the destructor stops the server before the members the handler
    // works with are torn down. A server that cannot start is only logged, and the program runs on
    // without it.
    if (serveIpc && !mIpcServer->Start([this](const std::shared_ptr<IPC::IMessageServer::Session>& session,
                                              const std::string& text, bool replyWanted) {
            HandleIpcMessage(session, text, replyWanted);
        }))
        LOG_ERROR("internal", "Cannot serve ", kServerName);
    // Preferences hold device names and values of any language.
    mPreferences->AcceptEveryName();
}

TessaroController::~TessaroController()
{
    // A connection change waiting for the GUI thread must not hold up the teardown.
    mHandshake.Close();
    // The update check and the firmware job end before the units and the device manager go.
    if (mFirmware == mFirmwareFlow.get())
        mFirmware = nullptr;
    mFirmwareFlow.reset();
    // No connection change may reach this controller while it is torn down.
    if (mDeviceManager)
        mDeviceManager->RemoveListener(this);
    mIpcServer->Stop();
    // The poll thread must stop calling the state controller before ForgetCurrentDevice lets it
    // go.
    DetachStateController(LockCurrentDevice());
    mPreferences->Set(std::string(kLastConnectedDevicePref), GetCurrentIdentifier().uid);
    // Saves directly instead of through SavePreferences, which would only note the request while
    // saves are held.
    mPreferences->Save();
    // The worker may be handing a record to the state controller: it ends before that goes.
    mWorker.Stop();
    ForgetCurrentDevice();
    if (mView != nullptr) {
        mView->UnloadDeviceGui();
        mView->ClearController();
    }
    mIpcServer.reset();
}

void TessaroController::Initialise(const CommandLineOptions& options, bool noUpdatePrompt, bool interactive)
{
    // After a failed update the updater restarts the program with --disable-auto-update.
    mNoUpdatePrompt = noUpdatePrompt || options.disableAutoUpdate;
    LoadPreferences();
    TessaroControllerBase::Initialise(options, noUpdatePrompt, interactive);

    std::string folder;
    // When the file is not found, the view is still called, with an empty path.
    const std::string guiBase = Resources::GetInstance()->FindFile("gui_base.xml", folder, false, true)
                                    ? folder + "gui_base.xml"
                                    : "";
    if (mView != nullptr)
        mView->LoadBaseGui(guiBase);

    ScanDeviceFolders();
    ClearConnectedDevices();
    SelectDevice({});
    PostAnyConnected();
    LOG_INFO("init", "Auto-update server adress: ", mFirmwareServices.settings.serverAddress);
    // The flow takes the services as they are now, so SetFirmwareServices has to come earlier.
    // Firmware actions already set by SetFirmwareActions stay in place of the flow.
    mFirmwareFlow = std::make_unique<FirmwareFlow>(*this, mPrompts, mFirmwareServices);
    if (mFirmware == nullptr)
        mFirmware = mFirmwareFlow.get();
    OpenStartDevice(options);
    // The worker starts after the start device has been dealt with, so the start-up's choice of
    // state controller is made before the thread runs.
    mWorker.Start();
    if (IsUpdatesEnabled())
        mFirmwareFlow->StartSoftwareUpdateCheck(mNoUpdatePrompt);
}

void TessaroController::ReadFirmwareVersion(bool post)
{
    // The flow exists from Initialise until the destructor; outside that time the request is
    // ignored.
    if (mFirmwareFlow)
        mFirmwareFlow->ReadFirmwareVersion(post);
}

void TessaroController::SetUpdatesEnabled(bool on)
{
    // The setting is stored first, so it changes even when there is no flow to start or stop.
    SetParameterValue(on ? 1.0f : 0.0f, mParameters.GetParam(std::string("BASE_UpdatesEnabled")).mId, "",
                      false);
    if (!mFirmwareFlow)
        return;
    if (on)
        mFirmwareFlow->StartSoftwareUpdateCheck(mNoUpdatePrompt);
    else
        mFirmwareFlow->StopUpdateCheck();
}

std::string TessaroController::FirmwareProductId() const
{
    const std::int32_t id = mParameters.GetUsbInfo().mVelmaraProductId;
    return id > 0 ? std::to_string(id) : std::string();
}

bool TessaroController::HasStateController()
{
    // The answer holds only for the moment of the call, as the controller may be replaced right
    // afterwards.
    return mStateController.With([](IDeviceStateController* controller) { return controller != nullptr; });
}

bool TessaroController::ParameterChangesSent()
{
    // The worker is asked first: a record it hands on can become a pending write of the state
    // controller. Asked the other way round, a record moving between the two questions would be
    // missed. Without a state controller nothing counts as pending.
    return mWorker.HandedOnAll() && !mStateController.With([](IDeviceStateController* controller) {
        return controller != nullptr && controller->WritesPending();
    });
}

void TessaroController::SetStateControllerFactory(std::uint16_t productId, StateControllerFactory factory)
{
    // A second factory for the same product id replaces the first; a state controller already
    // built is not affected.
    mStateControllerFactories[productId] = std::move(factory);
}

void TessaroController::CreateStateController(const std::weak_ptr<TessaroLib::LegacyDevice>& device)
{
    std::unique_ptr<IDeviceStateController> next;
    if (const auto locked = device.lock()) {
        const auto factory = mStateControllerFactories.find(locked->GetProductId());
        if (factory != mStateControllerFactories.end())
            next = factory->second(*this, device, mParameters);
        else
            LOG_ERROR("usb", "No state controller for product id ", locked->GetProductId());
    }
    // The new controller is complete before it is put in place, so a factory that throws leaves
    // mStateController as it was. A null next simply empties it.
    mStateController.Reset(std::move(next));
}

void TessaroController::LoadUsbParameters(const std::string& folder, bool reload,
                                          const std::weak_ptr<TessaroLib::LegacyDevice>& device)
{
    if (reload) {
        // The old unit's controller reads the parameters about to be replaced (its destructor
        // still drops its meters): it goes before them.
        if (IDeviceStateController* old = mStateController.Peek())
            old->DetachFromDevice();
        mStateController.Reset();
        bool isCorrect = false;
        {
            // The carried-over values go in under the same lock as the load. The exchange empties
            // the list, so they serve this load only and do not leak into the next model's.
            std::lock_guard<std::mutex> lock(mParametersMutex);
            isCorrect = mParameters.LoadDeviceParameters(folder + "/param.xml");
            for (const auto& [name, value] : std::exchange(mCarriedOver, {}))
                if (USBParameter& parameter = mParameters.GetParam(name); parameter.mId >= 0)
                    parameter.mValue = value;
        }
        VELMARA_ASSERT("init", isCorrect);
        if (!isCorrect)
            LOG_ERROR("init", "USB Parameters were not loaded");
    }
    // The device parameters and the state controller change: values posted for the earlier ones
    // are dropped.
    ++mDeviceGeneration;
    // Listener changes are made without the state controller's lock: the interface's poll thread
    // may be waiting for it inside a listener call. This thread alone replaces the controller.
    // The old controller leaves the listeners of its own unit, which may not be this one.
    if (IDeviceStateController* old = mStateController.Peek())
        old->DetachFromDevice();
    // The shared pointer keeps the unit's object alive until the listener is added at the end.
    const auto locked = device.lock();
    if (locked) {
        if (mDeviceManager && mDeviceManager->GetDeviceManager() &&
            mDeviceManager->GetDeviceManager()->IsDfuDeviceSelected())
            return;
    }
    CreateStateController(device);
    if (reload)
        ApplyStoredPreferences();
    // The listener is added last, so the poll thread first calls the new controller when the
    // stored preferences are already in the parameters.
    if (locked) {
        if (IDeviceStateController* created = mStateController.Peek())
            locked->WithAudioInterface([created](const std::shared_ptr<USB::AudioInterface>& audio) {
                audio->AddListener(created);
            });
    }
}

void TessaroController::LoadPreferences()
{
    // Once read, the entries in memory are what the file holds or (while a save waits) will hold.
    if (mSaveWaiting || mPreferencesLoaded)
        return;
    try {
        const std::string path = mPreferences->GetPreferenceFilePath();
        if (path.empty())
            return;
        // Set before the file is touched and taken back in the handler below, so a load that
        // throws is tried again by the next call. An empty path leaves it unset too.
        mPreferencesLoaded = true;
        if (std::filesystem::exists(path)) {
            mPreferences->Load();
            if (const std::string copy = mPreferences->TakeSetAsideCopy(); !copy.empty()) {
                SavePreferences();
                mPrompts.ShowMessageWithOk(
                    TranslateText("Preferences reset"),
                    TranslateText("The preferences file could not be read; the program starts "
                                  "from the default settings. The damaged file was kept as:") +
                        "\n" + copy,
                    400, 200);
            }
            return;
        }
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        SavePreferences();
    } catch (const std::exception& error) {
        mPreferencesLoaded = false;
        LOG_ERROR("init", "An error occured when processing preferences file : ", error.what());
    }
}

std::string TessaroController::DeviceKey() const
{
    // Two units of one model keep separate settings by serial; units without a usable serial share
    // those of their model folder.
    const std::string serial = GetCurrentIdentifier().serial;
    if (!serial.empty() && mPreferences->IsValidName(serial))
        return serial;
    return mParameters.GetDeviceFolderName();
}

std::string TessaroController::GetPreference(const std::string& key, bool perDevice)
{
    const std::string device = DeviceKey();
    for (const PreferenceEntry& entry : mPreferences->GetEntries()) {
        if (entry.name != key)
            continue;
        // A global entry has no device and so never equals the key: a per-device lookup does not
        // fall back to the global value.
        if (!perDevice || entry.device == device)
            return entry.value;
    }
    return {};
}

void TessaroController::SetPreference(const std::string& key, const std::string& value, bool perDevice)
{
    mPreferences->Set(key, value, perDevice ? std::optional<std::string>(DeviceKey()) : std::nullopt);
    SavePreferences();
}

void TessaroController::SavePreferences()
{
    if (mSavesHeld) {
        mSaveWaiting = true;
        return;
    }
    mPreferences->Save();
}

void TessaroController::ReleasePreferenceSaves()
{
    // The hold ends first, so saves asked for from now on are written at once.
    mSavesHeld = false;
    if (std::exchange(mSaveWaiting, false) && mPreferences->Save())
        LOG_INFO("gui", "Held preference saves done");
}

void TessaroController::RemovePreference(const std::string& key)
{
    // Entries of the file must be in memory before one of them can be removed.
    LoadPreferences();
    mPreferences->Remove(key);
}

void TessaroController::SavePreferenceValue(const USBParameter& parameter, const std::string& text)
{
    // The global flag wins when a parameter carries both. A device value is kept only while a unit
    // is identified (vid of 0 or more); otherwise nothing is stored or saved.
    if (parameter.HasFlag(kFlagSavedInGlobalPref)) {
        mPreferences->Set(parameter.mName, text);
    } else if (parameter.HasFlag(kFlagSavedInDevicePref) && GetCurrentIdentifier().vid >= 0) {
        mPreferences->Set(parameter.mName, text, DeviceKey());
    } else {
        return;
    }
    SavePreferences();
}

void TessaroController::ApplyStoredPreferences()
{
    const std::string device = DeviceKey();
    // The loop walks its own copy, so a change to the preferences meanwhile cannot disturb it.
    const PreferenceEntries entries = mPreferences->GetEntries();
    for (const PreferenceEntry& entry : entries) {
        if (entry.device && *entry.device != device)
            continue;
        USBParameter* parameter = nullptr;
        try {
            parameter = &mParameters.GetParam(entry.name);
        } catch (const std::out_of_range&) {
            // The entry names a parameter this model does not have.
            continue;
        }
        if (parameter->HasFlag(kFlagLoadOnlyAtInit) && mInitialised)
            continue;
        const std::int32_t id = parameter->mId;
        if (parameter->mValue.GetType() != ParamValue::kType_Float) {
            SetParameterValue(0.0f, id, entry.value, true);
            continue;
        }
        float number = 0.0f;
        try {
            std::size_t used = 0;
            number = std::stof(entry.value, &used);
            // std::stof accepts a number followed by other text: "0.5abc" gives 0.5 with 3 of 6
            // characters used. Such a value is rejected whole, like one with no number at all.
            if (used != entry.value.size())
                throw std::invalid_argument(entry.value);
        } catch (const std::invalid_argument&) {
            LOG_WARNING("internal", "Preference value convertion failed for param ", id);
            continue;
        } catch (const std::out_of_range&) {
            continue;
        }
        SetParameterValue(StoredChoicePosition(*parameter, number), id, "", true);
    }
}

std::vector<std::string> TessaroController::GetLanguageList()
{
    return mParameters.GetParam(std::string("BASE_Language")).mItems;
}

bool TessaroController::IsUpdatesEnabled()
{
    return mParameters.GetParam(std::string("BASE_UpdatesEnabled")).mValue.GetFloat() > 0.5f;
}

std::string TessaroController::GetManualFileName() const
{
    // The identifier outlives the unit's closing, so the manual stays that of the unit last
    // switched to.
    switch (GetCurrentIdentifier().pid) {
        case 0xE504:
            return "TSCC_TS4_manual_2.0";
        case 0xE520:
            return "TSCC_Rack16_manual_1.1.6";
        default:
            return "TSCC_Manual_2_1_3";
    }
}

}  // namespace Velmara::Tessaro
