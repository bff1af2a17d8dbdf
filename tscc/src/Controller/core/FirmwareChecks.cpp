/*
 * Asks the update server, on one background thread, first for a newer program and then repeatedly
 * for newer firmware of the open unit. Prompts and view updates are handed to the GUI thread. When
 * a program update is offered, the background thread ends, and the GUI thread starts a new one for
 * the firmware once the offer has come to nothing. Atomic-style flags stop or hasten the loop, a
 * generation number tells an outdated offer from a current one, and two mutexes guard the last
 * shown version and the update object.
 */
#include "basictools/log/CLog.h"
#include "basictools/system/PathTools.h"
#include "tscc/src/Controller/core/FirmwareFlow.h"
#include "tscc/src/Controller/core/FirmwareVersions.h"
#include "tscc/src/Controller/core/TessaroController.h"

#include <filesystem>
#include <stdexcept>

// The checks against the update server: the program's own version, then the firmware of the open
// unit every 20 s, with their prompts.

namespace Velmara::Tessaro {

// Returns true once a check was carried out, even if the server did not know the product. False
// means the unit could not be checked yet, and the loop then tries again after its next pause.
bool FirmwareFlow::CheckFirmware()
{
    TessaroLib::TSManager* devices = mController.DeviceManager();
    // The null tests have to come first, as the later conditions use the pointers. The lock only
    // tests that a unit is open; its result is not kept beyond the condition.
    if (devices == nullptr || devices->GetDeviceManager() == nullptr ||
        devices->GetDeviceManager()->IsDfuDeviceSelected() || !mController.LockCurrentDevice())
        return false;
    USBParameterSet& parameters = mController.GetParameterSet();
    const auto firmwareId = Id("Firmware Version");
    const std::string installed = firmwareId ? parameters.GetValueAsString(*firmwareId) : "";
    if (installed.empty() || installed == "Unknown")
        return false;
    // Without the model's product id (a unit still loading) the unit is not checked yet.
    const std::string productId = mController.FirmwareProductId();
    if (productId.empty())
        return false;

    // The update server is asked without any lock of the controller.
    UpdateManager::LocalProductInfo local;
    local.key = FirmwareKey(productId);
    local.name = productId;
    // An installed "1.2.3" is passed on as "1.2.3.65535". The comparisons below use the plain
    // installed version.
    local.localVersion = installed + ".65535";
    mManager->AddProduct(local);
    UpdateManager::ProductDescription product;
    try {
        // An unknown key is caught here. Any other exception leaves the loop and ends the thread
        // through the handler in StartCheckThread.
        product = mManager->GetProduct(local.key);
    } catch (const std::out_of_range& error) {
        LOG_ERROR("parameters", "Can't get latest firmware version: ", error.what());
        product.name = "unknown product";
    }

    const std::string latest = KeepThreeVersionParts(product.latestVersion);
    const auto minimumId = Id("Minimum Firmware Version");
    const bool belowMinimum = minimumId && IsVersionLower(installed, parameters.GetValueAsString(*minimumId));
    const bool belowLatest = IsVersionLower(installed, latest);
    if (!latest.empty()) {
        std::lock_guard lock(mCacheMutex);
        // The cache is filled from the parameter only when empty and decides from then on, so a
        // check does not depend on the posted text having arrived.
        if (mLastShownVersion.empty())
            if (const auto shownId = Id("Last Shown Firmware Version"))
                mLastShownVersion = parameters.GetValueAsString(*shownId);
        // Each version is announced once: with 1.2.0 last shown and 1.3.0 latest, 1.3.0 is
        // recorded, and the next check finds it no longer lower. It is recorded even when no
        // prompt follows.
        if (IsVersionLower(mLastShownVersion, latest)) {
            PostText("Last Shown Firmware Version", latest);
            mLastShownVersion = latest;
            // The mere existence of this parameter suppresses the prompt; its value is not read.
            if (belowLatest && !Id("Disable FW Update Popup")) {
                // The outdated prompt speaks of the installed version, the other one of the
                // version on offer.
                const std::string version = belowMinimum ? installed : latest;
                mController.CallInGuiThread([this, belowMinimum, version] {
                    ShowFirmwarePrompt(belowMinimum, version);
                    return true;
                });
            }
        }
    }
    PostText("Latest Firmware", latest);
    const auto state = static_cast<int>(product.installer.State());
    mController.CallInGuiThread([this, state, belowLatest] {
        if (ITessaroView* view = mController.GetView())
            view->UpdateUpgradeButtons(state, belowLatest);
        return true;
    });
    return true;
}

// Clearing the cache makes the next check read the new unit's own last shown version. The flag is
// set afterwards, so the check it triggers finds the cache already empty.
void FirmwareFlow::OtherUnitOpened()
{
    {
        std::lock_guard lock(mCacheMutex);
        mLastShownVersion.clear();
    }
    mCheckSoon = true;
}

void FirmwareFlow::FirmwareCheckLoop()
{
    // Starts above the limit so that the first pass checks at once. Success resets the count: with
    // a limit of 3, passes 1 to 3 only sleep and pass 4 checks again. After a failure the count
    // stays above the limit, so every pass retries.
    for (int pass = kCheckPasses + 1; !mStopCheck.load(); ++pass) {
        // Reading and clearing in one step keeps a request that arrives during the check for the
        // next pass.
        if (mCheckSoon.exchange(false))
            pass = kCheckPasses + 1;
        if (pass > kCheckPasses && CheckFirmware())
            pass = 0;
        mServices.sleep(kCheckPause);
    }
}

void FirmwareFlow::StartSoftwareUpdateCheck(bool noUpdateOffer)
{
    StartCheckThread(false, noUpdateOffer);
}

void FirmwareFlow::StartCheckThread(bool skipSoftwareCheck, bool noUpdateOffer)
{
    // The old thread must be joined before the stop flag is cleared, or it could miss the stop and
    // run on. Assigning to a std::thread that is still joinable would also end the program.
    StopUpdateCheck();
    mStopCheck = false;
    const int generation = ++mCheckGeneration;
    mCheckThread = std::thread([this, skipSoftwareCheck, noUpdateOffer, generation] {
        // An exception that left the thread function would terminate the whole program.
        try {
            SoftwareUpdateCheck(skipSoftwareCheck, noUpdateOffer, generation);
        } catch (const std::exception& error) {
            LOG_ERROR("update", "The update check ended with an error: ", error.what());
        }
    });
}

// Waits for a running check or pause to finish. It must not be called on the check thread, which
// cannot join itself.
void FirmwareFlow::StopUpdateCheck()
{
    mStopCheck = true;
    if (mCheckThread.joinable())
        mCheckThread.join();
}

void FirmwareFlow::SoftwareUpdateCheck(bool skip, bool noUpdateOffer, int generation)
{
    const std::string programPath = mServices.programPath.empty() ? PathTools::GetModuleFilePath()
                                                                  : mServices.programPath;
    // Without a server address the firmware loop does not start either.
    if (mServices.settings.serverAddress.empty()) {
        LOG_NOTICE("update", "The software update check is off: no update server is set");
        return;
    }
    if (skip) {
        FirmwareCheckLoop();
        return;
    }
    auto check = std::make_unique<UpdateManager::AutoUpdate>(
        mController.GetApplicationName(), mController.GetProductKey(),
        std::filesystem::path(programPath).parent_path().string(), kProgramVersion, mServices.settings,
        mServices.autoUpdate);
    // With offers switched off the server is not asked about the program at all, and the firmware
    // loop follows directly.
    const bool offer = !noUpdateOffer && check->IsUpdateAvailable();
    {
        std::lock_guard lock(mAutoUpdateMutex);
        mAutoUpdate = std::move(check);
    }
    if (!offer) {
        FirmwareCheckLoop();
        return;
    }
    mController.CallInGuiThread([this, programPath, generation] {
        AskInstallSoftwareUpdate(programPath, generation);
        return true;
    });
}

void FirmwareFlow::AskInstallSoftwareUpdate(const std::string& programPath, int generation)
{
    // The offer's thread has ended: unless the program is being replaced, or the check was
    // restarted or switched off meanwhile, the unit's firmware is checked from now on.
    if (!OfferSoftwareUpdate(programPath) && generation == mCheckGeneration && mController.IsUpdatesEnabled())
        StartCheckThread(true, true);
}

// True only if the update was launched. A missing prompt, a refusal and a failed launch all give
// false, so the firmware checks go on.
bool FirmwareFlow::OfferSoftwareUpdate(const std::string& programPath)
{
    std::lock_guard lock(mAutoUpdateMutex);
    if (!mAutoUpdate || mServices.prompts == nullptr)
        return false;
    const std::string message = "A new update is available for " + mController.GetApplicationName() +
                                " (version " + mAutoUpdate->Description().latestVersion +
                                "). Do you want to install it ?";
    if (!mServices.prompts->AskSoftwareUpdate("Software update available", message))
        return false;
    if (mAutoUpdate->Launch(programPath, {}))
        return true;
    mServices.prompts->ShowFailure(
        "Software update available",
        "The auto update failed. Please download the latest version from the Velmara website.");
    return false;
}

void FirmwareFlow::ShowFirmwarePrompt(bool outdated, const std::string& version)
{
    if (mServices.prompts == nullptr)
        return;
    const char* title = "New Firmware Available";
    FirmwarePromptAnswer answer = FirmwarePromptAnswer::RemindLater;
    if (outdated) {
        answer = mServices.prompts->AskOutdatedFirmwareUpdate(
            title, "This firmware version" + (version.empty() ? std::string(" ") : " (" + version + ") ") +
                       "is out of date. Please update it.");
        // An outdated firmware cannot be skipped for good, so Skip counts as being reminded later.
        if (answer == FirmwarePromptAnswer::Skip)
            answer = FirmwarePromptAnswer::RemindLater;
    } else {
        answer = mServices.prompts->AskFirmwareUpdate(
            title, "A new firmware version (" + version +
                       ") is available for this device. Would you like to update it ?");
    }
    if (answer == FirmwarePromptAnswer::Update)
        OnUpdateFirmwareClicked();
    else if (answer == FirmwarePromptAnswer::Skip)
        OnSkipFirmwareVersionClicked();
}

void FirmwareFlow::OnUpdateFirmwareClicked()
{
    ShowSettingsTab();
    if (const auto id = Id("Download Latest Firmware"))
        mController.CallInGuiThread([this, id = *id] {
            mController.SetParameterValue(0.0f, id, "", false);
            return true;
        });
}

// Saves the version that the check has posted to the parameter, not one passed in by the prompt.
void FirmwareFlow::OnSkipFirmwareVersionClicked()
{
    if (const auto id = Id("Last Shown Firmware Version")) {
        const USBParameter& parameter = mController.GetParameterSet().GetParam(*id);
        mController.SavePreferenceValue(parameter, parameter.GetValueAsString());
    }
}

// Without the tab parameter the preferences button is still pressed; without a view nothing
// happens.
void FirmwareFlow::ShowSettingsTab()
{
    ITessaroView* view = mController.GetView();
    if (view == nullptr)
        return;
    if (const auto id = Id("SettingsTab"))
        mController.CallInGuiThread([this, id = *id] {
            mController.SetParameterValue(2.0f, id, "", false);
            return true;
        });
    view->PressPreferencesButton();
}

}  // namespace Velmara::Tessaro
