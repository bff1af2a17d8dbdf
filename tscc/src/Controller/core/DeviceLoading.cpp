/*
 * Puts a model on the screen and keeps parameters, unit and views in step while doing so.
 * ReloadDeviceParameters() finds the model's folder, and LoadDeviceParameters() then takes the old
 * device GUI down, loads the parameters, refreshes from an open unit and builds the new GUI.
 * ReloadAllGui() first renews the base parameters and base GUI and then goes the same way, handing
 * program-held values over in mCarriedOver. The work touches the view and the parameter set, so
 * other threads have to post it to the GUI thread.
 */
#include "tscc/src/Controller/core/TessaroController.h"

#include "basictools/log/CLog.h"
#include "basictools/system/PathTools.h"
#include "basictools/system/Resources.h"
#include "localization/src/RuntimeTextTranslation.h"
#include "velmarausblib/src/devices/LegacyDevice.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Loading a model's parameters, state controller and user interface, the overlay that asks for
// its unit, and the rebuild of the whole user interface.

namespace Velmara::Tessaro {
namespace {

constexpr const char* kGuiBase = "gui_base.xml";
// The folder of the parameter set shown when no model is.
constexpr const char* kNoDeviceModel = "NoDevice";

// The values of the device parameters the unit is never sent, by name; not "IsInit", which says
// that the new state controller read the unit.
std::vector<std::pair<std::string, ParamValue>> ProgramHeldValues(const USBParameterSet& parameters)
{
    // Copied out by name, because the set they come from is about to be reloaded.
    std::vector<std::pair<std::string, ParamValue>> values;
    for (const auto& [id, parameter] : parameters.GetDeviceParams())
        if (!parameter.mSendToDevice && parameter.mName != "IsInit")
            values.emplace_back(parameter.mName, parameter.mValue);
    return values;
}

}  // namespace

void TessaroController::ReloadDeviceParameters(const USB::DeviceIdentifier& model, bool force)
{
    const auto failed = [&model](const std::string& error) {
        LOG_ERROR("parameters", error);
        LOG_ERROR("parameters", "Couldn't load param file for device ", model.ToString(),
                  ": not in supported devices.");
    };
    // Only vendor and product id take part in the lookup, so the identifier of a particular unit
    // also leads to its model's folder.
    const std::optional<std::string> folder = FolderOfModel(USB::DeviceIdentifier(model.vid, model.pid));
    if (!folder) {
        failed("No device folder for " + model.ToString());
        return;
    }
    try {
        LoadDeviceParameters(*folder + "/param.xml", force);
    } catch (const std::out_of_range& error) {
        // Also catches the lookups of required parameters in LoadDeviceParameters(): a set without
        // one ends as log lines here and not as an exception in the caller.
        failed(error.what());
    }
}

void TessaroController::LoadDeviceParameters(const std::string& path, bool force)
{
    // For a path that is already loaded the device GUI stays up, unless forced. The refresh from
    // the unit, OnInitialised() and the firmware steps below run either way.
    const bool changed = force || path != mParameters.GetDeviceFilePath();
    // The GUI has to go before the parameters it shows are replaced.
    if (changed && mView != nullptr)
        mView->UnloadDeviceGui();
    std::weak_ptr<TessaroLib::LegacyDevice> device;
    {
        std::lock_guard<std::mutex> lock(mCurrentMutex);
        // Copied, so that the mutex is not held during the load.
        device = mCurrentDevice;
    }
    const std::string folder = PathTools::GetParentFolder(path);
    LoadUsbParameters(folder, changed, device);

    if (IsCurrentDeviceOpen()) {
        SetParameterInGuiThread(mParameters.GetParam(std::string("ASIO Enabled")).mId, "", true, 1.0f);
        mStateController.With([](IDeviceStateController* controller) {
            // With() also calls back when there is no state controller and then passes null.
            if (controller != nullptr)
                controller->RefreshAll();
        });
    }

    if (changed && mView != nullptr) {
        const USBParameter& size = mParameters.GetParam(std::string("BASE_Size"));
        if (!size.mItems.empty()) {
            const auto last = static_cast<int>(size.mItems.size()) - 1;
            // Spreads a value from 0 to 1 over the sizes. With three sizes last is 2: 0.5 gives
            // index 1, and 0.9 gives 1.8, cut down to 1. The clamp keeps a value outside that
            // range within the list.
            const int index =
                std::clamp(static_cast<int>(size.mValue.GetFloat() * static_cast<float>(last)), 0, last);
            mView->SetResolution(size.mItems[static_cast<std::size_t>(index)]);
        }
        // The GUI file takes the extension of the parameter file, so "param.xml" goes with
        // "gui.xml" in the same folder.
        mView->LoadDeviceGui(folder + "/gui" + PathTools::GetExtension(PathTools::GetFileName(path)));
        // The new views have not been told any value yet, so the parameters of both sets are
        // announced once.
        for (const auto& [id, parameter] : mParameters.GetBaseParams())
            parameter.NotifyViews();
        for (const auto& [id, parameter] : mParameters.GetDeviceParams())
            parameter.NotifyViews();
        ReservedHook();
    }

    mStateController.With([](IDeviceStateController* controller) {
        if (controller != nullptr)
            controller->OnInitialised();
    });
    ReadFirmwareVersion(true);
    UpdateNoDeviceScreen();
    if (mView != nullptr)
        mView->ShowFirmwareWarning(GetCurrentIdentifier());
}

void TessaroController::UpdateNoDeviceScreen()
{
    try {
        // While an upgrade is marked as running the overlay stays hidden, whether or not a unit is
        // open. A set without this parameter logs the error and goes on to the normal decision.
        if (mParameters.GetParam(std::string("Currently Upgrading")).mValue.GetFloat() > 0.0f) {
            if (mView != nullptr)
                mView->ShowNoDevice(false, "");
            return;
        }
    } catch (const std::out_of_range& error) {
        LOG_ERROR("parameters", error.what());
    }
    if (mView == nullptr)
        return;
    const std::string model = mParameters.GetDeviceFolderName();
    // For a model folder "Loft" the key is "please_connect_{Loft}" when at most one model is
    // installed, otherwise "please_connect_or_{Loft}".
    const std::string key = (DeviceFolders().size() <= 1 ? "please_connect_{" : "please_connect_or_{") +
                            model + "}";
    // The overlay needs both a missing unit and a real model: the set shown without any model has
    // no unit to ask for.
    mView->ShowNoDevice(!IsCurrentDeviceOpen() && model != kNoDeviceModel, TranslateText(key));
}

void TessaroController::ReloadAllGui()
{
    if (mView == nullptr)
        return;
    // Must be read first, since the sets are replaced further down.
    std::vector<std::pair<std::string, ParamValue>> programHeld = ProgramHeldValues(mParameters);
    mView->UnloadDeviceGui();
    mView->UnloadBaseGui();

    std::string folder;
    std::string guiBase;
    if (Resources::GetInstance()->FindFile(kGuiBase, folder, false, true)) {
        Resources::GetInstance()->SetResourcesFolder(folder);
        guiBase = folder + kGuiBase;
    }
    bool loaded = false;
    {
        // The lock covers the base load alone and is released before the GUI is rebuilt.
        std::lock_guard<std::mutex> lock(mParametersMutex);
        loaded = mParameters.LoadBaseParameters();
    }
    if (!loaded) {
        LOG_ERROR("init", "Parameters in param_base.xml were not loaded: Parse error.");
        // Both GUIs are unloaded by now, so there is nothing to go back to and the caller has to
        // deal with it.
        throw std::runtime_error("Parameters in param_base.xml were not loaded");
    }

    mView->LoadBaseGui(guiBase);
    ScanDeviceFolders();
    ClearConnectedDevices();
    // Also fills the device list again, which belongs to the base parameters just reloaded.
    SelectDevice({});
    // The reloaded base parameters say no unit is connected.
    PostAnyConnected();
    const USB::UniqueDeviceIdentifier current = GetCurrentIdentifier();
    if (!current.uid.empty()) {
        // The values are set for this one load and cleared after it, so that a later change of
        // model does not receive them. Without a current unit they are dropped.
        mCarriedOver = std::move(programHeld);
        // Forced, because the path is normally the one already loaded, and the GUI taken down
        // above would otherwise not be built again.
        ReloadDeviceParameters(current, true);
        mCarriedOver.clear();
    } else
        ReloadDeviceParameters(USB::DeviceIdentifier(0, 0), true);
}

}  // namespace Velmara::Tessaro
