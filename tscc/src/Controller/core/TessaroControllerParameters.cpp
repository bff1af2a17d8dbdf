/*
 * Carries a parameter value from the caller to the place where it takes effect. A value is either
 * stored on the calling thread and applied at once, or stamped and posted to the GUI thread, where
 * StorePostedValue drops it if the stamp is out of date for a device parameter. Both ways meet in
 * ApplyParameterChange, which picks the handler by the parameter's route: base parameters are
 * handled here, the import sentinel and the unit's values go to the worker's queue, and the rest
 * become actions or window commands. ProcessParameterRecord handles one queued record.
 */
#include "tscc/src/Controller/core/TessaroController.h"

#include "basictools/log/CLog.h"
#include "basictools/system/PathTools.h"
#include "localization/src/RuntimeTextTranslation.h"
#include "tscc/src/Controller/core/SaveFilePath.h"
#include "tscc/src/Controller/core/StateControllerDelivery.h"
#include "tscc/src/Controller/params/AppConstants.h"
#include "velmarausblib/src/devices/LegacyDevice.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace Velmara::Tessaro {
namespace {

std::string PrintedValue(float value)
{
    // "%f" writes six decimals, so 1 is stored as "1.000000". The largest float needs 39 digits
    // before the point, which with sign, point, decimals and terminator makes 48 characters, so
    // nothing is cut off.
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    return text;
}

bool IsFloatParameter(const USBParameter& parameter)
{
    return parameter.mValue.GetType() == ParamValue::kType_Float;
}

// The list position of a normalised value, limited to the list.
int ItemIndex(float value, std::size_t count)
{
    // Without items the upper limit below would be -1, under the lower limit of 0, which
    // std::clamp does not allow.
    if (count == 0)
        return 0;
    // With 4 items, 0.5 gives 2, while 1.0 gives 4 and is brought back to 3, the last item.
    return std::clamp(static_cast<int>(static_cast<float>(count) * value), 0, static_cast<int>(count) - 1);
}

std::string DocumentsFolder()
{
    std::string folder;
    // A failed lookup gives an empty folder name, whatever the call left in the string.
    return PathTools::GetKnownFolderPath(7, folder) ? folder : std::string();
}

}  // namespace

void TessaroController::SetParameterValue(float value, std::int32_t id, const std::string& text,
                                          bool doNotApply)
{
    // The views belong to the GUI thread: a value stored on another thread shows from there.
    const bool onGuiThread = mGui->IsGuiThread();
    // The type of the stored parameter decides which argument counts: the number for a float
    // parameter, the text for the others.
    if (IsFloatParameter(mParameters.GetParam(id)))
        mParameters.SetFloatValue(id, value, onGuiThread);
    else
        mParameters.SetTextValue(id, text, onGuiThread);
    if (!onGuiThread)
        ShowInGuiThread(id);
    // Applied after the store, because ApplyParameterChange reads a text parameter's new value
    // back from the set.
    ApplyParameterChange(value, id, text, doNotApply);
}

void TessaroController::ShowInGuiThread(std::int32_t id)
{
    const std::uint64_t generation = mDeviceGeneration;
    CallInGuiThread([this, id, generation] {
        // After a switch of units the same id may belong to another unit's parameter. Parameters
        // on the other routes are shown whatever the generation.
        if (RouteOfParameter(id) == ParameterRoute::Device && generation != mDeviceGeneration)
            return false;
        mParameters.GetParam(id).NotifyViews();
        return true;
    });
}

bool TessaroController::SetParameterInGuiThread(std::int32_t id, const std::string& text, bool doNotApply,
                                                float value)
{
    // Read before the parameter: a generation read after a switch comes with the new unit's set.
    const PostedValueStamp stamp{mDeviceGeneration, mWorker.Stamp()};
    // The type is read here and travels with the value, so the posted call stores it the way the
    // caller meant it.
    const bool isFloat = IsFloatParameter(mParameters.GetParam(id));
    return CallInGuiThread([this, id, text, doNotApply, value, isFloat, stamp] {
        return StorePostedValue(stamp, id, text, doNotApply, value, isFloat);
    });
}

bool TessaroController::SetParametersInGuiThread(std::vector<std::pair<std::int32_t, float>> values)
{
    const PostedValueStamp stamp{mDeviceGeneration, mWorker.Stamp()};
    // Runs parallel to the values and is filled before they are moved into the posted call.
    std::vector<bool> isFloat;
    for (const auto& [id, value] : values)
        isFloat.push_back(IsFloatParameter(mParameters.GetParam(id)));
    // The whole list is stored in one GUI-thread call, in the given order and shown only. The call
    // reports true even when StorePostedValue dropped some of the values.
    return CallInGuiThread([this, values = std::move(values), isFloat = std::move(isFloat), stamp] {
        for (std::size_t i = 0; i < values.size(); ++i)
            StorePostedValue(stamp, values[i].first, "", true, values[i].second, isFloat[i]);
        return true;
    });
}

// Returns false when the value was dropped and nothing was stored or applied.
bool TessaroController::StorePostedValue(PostedValueStamp stamp, std::int32_t id, const std::string& text,
                                         bool doNotApply, float value, bool isFloat)
{
    if (RouteOfParameter(id) == ParameterRoute::Device) {
        // The value of a device parameter of the unit open before a switch is not for this one.
        if (stamp.generation != mDeviceGeneration)
            return false;
        // A value of the unit (shown only) read before a change made here was handed on would undo
        // that change. A value to apply is a change of its own (an import, a restore).
        if (doNotApply && mWorker.HasChangeAfter(id, stamp.handedOn))
            return false;
    }
    if (isFloat)
        mParameters.SetFloatValue(id, value, true);
    else
        mParameters.SetTextValue(id, text, true);
    if (!doNotApply)
        ApplyParameterChange(value, id, text, false);
    return true;
}

void TessaroController::ApplyParameterChange(float value, std::int32_t id, const std::string& text,
                                             bool doNotApply)
{
    switch (RouteOfParameter(id)) {
        case ParameterRoute::Application:
            OnBaseParameterChanged(id, value);
            return;
        case ParameterRoute::ImportSentinel:
            // The sentinel takes the same queue as the values of the import.
            QueueParameterChange(value, id, text);
            return;
        case ParameterRoute::Device:
            break;
    }
    try {
        // A copy, taken after the callers here have stored the value; the branches below work on
        // it and not on the live parameter.
        const USBParameter parameter = mParameters.CopyParam(id);
        // Saved even with doNotApply, which keeps a value only from being sent to the unit.
        SavePreferenceValue(parameter,
                            IsFloatParameter(parameter) ? PrintedValue(value) : parameter.GetValueAsString());
        if (!doNotApply && parameter.mSendToDevice && !mStateController.IsEmpty()) {
            // Type 5 marks the action parameters.
            if (parameter.GetType() == USBParameterType::Dfu)
                ApplyActionParameter(parameter, value);
            else
                QueueParameterChange(value, id, text);
        } else if (parameter.mIsApplication) {
            // Also reached by a program parameter that could have been sent, when doNotApply is
            // set or no state controller exists.
            OnInternalParameterChanged(parameter, value, text);
        }
    } catch (const std::out_of_range& error) {
        LOG_ERROR("parameters", "Parameter not found: ", error.what());
    }
}

void TessaroController::QueueParameterChange(float value, std::int32_t id, const std::string& text)
{
    mWorker.Queue({id, value, text});
}

void TessaroController::ProcessParameterRecord(const ParameterChangeRecord& record)
{
    // TellImportEnded sends the value 1, which is above this limit. The record ends the import and
    // is not delivered to the state controller.
    if (record.id == kImportSentinelParameterId && record.value > 0.5f) {
        mPresetImport.exchange(false);
        return;
    }
    DeliverToStateController(mStateController, record,
                             [this](std::int32_t id) { return mParameters.GetParam(id).mName; });
}

void TessaroController::ApplyActionParameter(const USBParameter& parameter, float value)
{
    // An action starts on the value 0; every other value is passed over without a log line.
    if (value != 0.0f)
        return;
    // With no firmware object each name falls through to the error line at the end.
    const std::string& name = parameter.mName;
    const std::string productKey = FirmwareProductId();
    if (mFirmware != nullptr && name == "Firmware Upgrade")
        mFirmware->StartFirmwareUpgrade(true, "", "");
    else if (mFirmware != nullptr && name == "Firmware Upload")
        mFirmware->StartFirmwareUpgrade(false, "", "");
    else if (mFirmware != nullptr && name == "Download Latest Firmware")
        mFirmware->DownloadLatestFirmware(productKey);
    else if (mFirmware != nullptr && name == "Upgrade Latest Firmware")
        mFirmware->UpgradeToLatestFirmware(productKey);
    else
        LOG_ERROR("parameters", "Could not send parameter to device: ", name);
}

bool TessaroController::OnInternalParameterChanged(const USBParameter& parameter, float value,
                                                   const std::string&)
{
    const std::string& name = parameter.mName;
    if (name == "Skin") {
        // An empty item list gives index 0, for which at() throws std::out_of_range;
        // ApplyParameterChange catches and logs it.
        if (mView != nullptr)
            mView->ApplySkin(
                parameter.mItems.at(static_cast<std::size_t>(ItemIndex(value, parameter.mItems.size()))));
        return true;
    }
    // The commands below run on a stored value of exactly 1. The test reads the parameter and not
    // the argument, so the value must have been stored before it is applied.
    if (parameter.mValue.GetFloat() != 1.0f)
        return false;
    if (name == "Show Import") {
        // Cleared first, so that after a cancelled choice or a refused file LaunchImport finds no
        // path from an earlier one.
        mPendingImportPath.clear();
        const std::string path = mPrompts.ChooseFileToOpen(TranslateText(std::string(kImportPresetTitle)),
                                                           DocumentsFolder(), DevicePresetPattern());
        if (!path.empty() && mPresetFiles != nullptr && mPresetFiles->CheckFile(path)) {
            mPendingImportPath = path;
            // The view is tested again inside the posted call, since it may have been detached by
            // the time the call runs.
            mGui->Post([this] {
                if (mView != nullptr)
                    mView->ShowImportWindow(true);
                return true;
            });
        }
    } else if (name == "Show Export") {
        const std::string chosen = mPrompts.ChooseFileToSave(TranslateText(std::string(kExportPresetTitle)),
                                                             DocumentsFolder(), DevicePresetPattern());
        const std::string path = SaveFilePath(mPrompts, chosen, std::string(kDevicePresetExtension),
                                              TranslateText(std::string(kExportPresetTitle)));
        // An empty path means there is nothing to write, and no loading screen is started.
        if (!path.empty() && mPresetFiles != nullptr && mView != nullptr)
            mView->RunWithLoadingScreen([this, path] { mPresetFiles->Export(path); });
    } else if (name == "LaunchImport") {
        // Needs the path that "Show Import" kept after its check.
        if (mPendingImportPath.empty() || mPresetFiles == nullptr || mView == nullptr)
            return false;
        mGui->Post([this] {
            if (mView != nullptr) {
                mView->SetImportOverwrite(false);
                mView->ShowImportWindow(false);
            }
            return true;
        });
        // Set before the import starts: its end clears the flag through ProcessParameterRecord,
        // and a later set would leave it on.
        mPresetImport = true;
        // The path is copied into the call, so a new "Show Import" that clears the member does not
        // affect this import.
        mView->RunWithLoadingScreen([this, path = mPendingImportPath] { mPresetFiles->Import(path); });
    } else if (name == "Load Factory Preset") {
        // The question is asked only when the load could start. Declining it still counts as
        // handled.
        if (mPresetFiles == nullptr || mView == nullptr ||
            !mPrompts.ShowMessageWithOk(
                TranslateText("Factory preset"),
                TranslateText("The unit's settings go back to their factory values; its "
                              "sample rate and clock source stay. Press Ok to go on."),
                400, 200))
            return true;
        mPresetImport = true;
        mView->RunWithLoadingScreen([this] { mPresetFiles->LoadFactoryPreset(); });
    }
    return true;
}

void TessaroController::OnBaseParameterChanged(std::int32_t id, float value)
{
    const USBParameter parameter = mParameters.CopyParam(id);
    const std::string& name = parameter.mName;
    if (name == "BASE_Size") {
        // A size outside 0 to 1 counts as 0, the first resolution, and is saved as 0.
        const float corrected = (value < 0.0f || value > 1.0f) ? 0.0f : value;
        if (mView != nullptr) {
            const std::vector<std::string> resolutions = mView->GetResolutions();
            if (!resolutions.empty()) {
                // With three resolutions 0.5 gives index 1 and 1.0 gives 2. The product is cut
                // off, not rounded, so 0.9 (1.8) also gives 1.
                const auto index =
                    static_cast<std::size_t>(static_cast<float>(resolutions.size() - 1) * corrected);
                if (resolutions[index] != mView->GetCurrentResolution())
                    mView->SetResolution(resolutions[index]);
            }
        }
        // Saved even while there is no view to resize.
        SavePreferenceValue(parameter, PrintedValue(corrected));
    } else if (name == "BASE_UpdatesEnabled" || parameter.HasFlag(kFlagSavedInGlobalPref)) {
        SavePreferenceValue(parameter, PrintedValue(value));
    } else if (name == "BASE_Device Selection") {
        OnDeviceSelectionChanged(value);
    } else {
        LOG_ERROR("parameters", "Unknown base parameter ", name, " (id ", id, ")");
    }
}

bool TessaroController::CallInGuiThread(const std::function<bool()>& call)
{
    // The qualified name picks the free function; without it the member would call itself.
    return Tessaro::CallInGuiThread(*mGui, call);
}

bool TessaroController::StopDevicePolling()
{
    bool stopped = false;
    if (const auto device = LockCurrentDevice())
        stopped = device->WithAudioInterface(
            [](const std::shared_ptr<USB::AudioInterface>& audio) { audio->StopPolling(); });
    // With a state controller the result is true; without one it is the result of the audio
    // interface call above.
    return mStateController.With([stopped](IDeviceStateController* controller) {
        if (controller == nullptr)
            return stopped;
        controller->StopPolling();
        return true;
    });
}

}  // namespace Velmara::Tessaro
