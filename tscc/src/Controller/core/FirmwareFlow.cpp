#include "tscc/src/Controller/core/FirmwareFlow.h"

#include "basictools/log/CLog.h"
#include "basictools/system/PathTools.h"
#include "firmware_update/FwUpdateErrorCode.h"
#include "firmware_update/PackageReader.h"
#include "firmware_update/VerifiedCopy.h"
#include "tscc/src/Controller/core/FirmwareVersions.h"
#include "tscc/src/Controller/core/SaveFilePath.h"
#include "tscc/src/Controller/core/TessaroController.h"
#include "tscc/src/Controller/params/AppConstants.h"
#include "velmarausblib/src/devices/LegacyDevice.h"
#include "velmarausblib/src/devices/ProductIds.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

// The firmware job and the firmware download; the checks against the update server are in
// FirmwareChecks.cpp.

namespace Velmara::Tessaro {

namespace fs = std::filesystem;
using UpdateManager::ProductState;

namespace {

// Firmware packages come as zip archives, under that extension or under the model's own; a ".bin"
// file is a plain image on every model (an image read back from the unit, renamed).
constexpr const char* kPackagePattern = "*.zip";
constexpr const char* kImagePattern = "*.bin";
constexpr const char* kInvalidForDevice = "The firmware file is invalid for the curent device.";
constexpr const char* kNotReadIntoFile =
    "The firmware file must be named \"tessaro_...\" for this unit: the firmware was not read.";

// The refusal of a downloaded file by the name the update server gave it.
std::string ServerFileNameRefusal(const std::string& path)
{
    return "The update server's file \"" + fs::path(path).filename().string() +
           "\" is refused because this unit takes only files named \"tessaro_...\": nothing was written.";
}

// What the chooser of a file to write into the unit offers: the model's files, packages and images.
std::string UpgradeChooserPatterns(const std::string& pattern)
{
    if (pattern.empty())
        return pattern;
    return pattern + ";" + kPackagePattern +
           (pattern == kImagePattern ? "" : std::string(";") + kImagePattern);
}

// The refusal of a plain image by its size; none when it holds the smallest image.
std::optional<std::string> ImageSizeRefusal(const std::string& path)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        return "The firmware file could not be read (" + error.message() + "): nothing was written.";
    if (size == 0)
        return "The firmware file is empty: nothing was written.";
    if (size < FwUpdate::kSmallestImageSize)
        return "The firmware file is too short for this unit: nothing was written.";
    return std::nullopt;
}

// The status of a job that ended before anything was written: the file could not be read as a
// firmware package for the unit. Nothing for a code after which the unit may have been written.
std::optional<std::string> RefusedFileStatus(FwUpdate::FwUpdateErrorCode code)
{
    switch (code) {
        case FwUpdate::DescriptionFileNotFound:
        case FwUpdate::InvalidDescriptionFile:
        case FwUpdate::InvalidPackageFile:
        case FwUpdate::FailedToOpenPackageFile:
        case FwUpdate::MalformedPackage:
        case FwUpdate::GenericReadPackageError:
            return "The file is not a firmware package for this unit: nothing was written.";
        case FwUpdate::PackagePathNotFound:
        case FwUpdate::FailedToOpenDescriptionFile:
        case FwUpdate::NotEnoughSpace:
        case FwUpdate::InvalidDestinationDirectory:
            return std::string("The firmware file could not be read (") + FwUpdate::ErrorCodeText(code) +
                   "): nothing was written.";
        default:
            return std::nullopt;
    }
}

// The status of an upload that read the unit but could not save its image: the file is as it
// was. Nothing for any other code.
std::optional<std::string> UnsavedImageStatus(FwUpdate::FwUpdateErrorCode code)
{
    if (code == FwUpdate::NotEnoughSpace)
        return "The disk is full: the firmware was not saved, and the file is as it was.";
    return std::nullopt;
}

}  // namespace

FirmwareFlow::FirmwareFlow(TessaroController& controller, IUserPrompts& files, FirmwareFlowServices services)
    : mController(controller),
      mFiles(files),
      mServices(std::move(services)),
      mManager(std::make_unique<UpdateManager::UpdateManager>(
          "", mServices.settings.serverAddress, "", mServices.settings.Headers(), mServices.downloadFolder)),
      mUpdater(mProgression, mServices.updater)
{
    if (mServices.timers)
        mServices.timers->SetCallback([this](int id) { OnTimer(id); });
}

FirmwareFlow::~FirmwareFlow()
{
    StopUpdateCheck();
    WaitForJob();
    if (mServices.timers) {
        for (int id : {kDownloadTimer, kStartUpgradeTimer, kProgressTimer})
            mServices.timers->Stop(id);
        mServices.timers->SetCallback(nullptr);
    }
}

std::optional<std::int32_t> FirmwareFlow::Id(const std::string& name) const
{
    try {
        return mController.GetParameterSet().GetParam(name).mId;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

void FirmwareFlow::Post(const std::string& name, float value)
{
    if (const auto id = Id(name))
        mController.SetParameterInGuiThread(*id, "", true, value);
}

void FirmwareFlow::PostText(const std::string& name, const std::string& text)
{
    if (const auto id = Id(name))
        mController.SetTextParameterInGuiThread(*id, text);
}

void FirmwareFlow::StartTimer(int id, int intervalMs)
{
    if (mServices.timers)
        mServices.timers->Start(id, intervalMs);
}

void FirmwareFlow::StopTimer(int id)
{
    if (mServices.timers)
        mServices.timers->Stop(id);
}

UpdateManager::ProductKey FirmwareFlow::FirmwareKey(const std::string& productId) const
{
    return {productId, "firmware", "0"};
}

void FirmwareFlow::ReadFirmwareVersion(bool post)
{
    std::string text;
    std::uint16_t release = 0;
    const USB::UniqueDeviceIdentifier device = mController.GetCurrentIdentifier();
    TessaroLib::TSManager* devices = mController.DeviceManager();
    libusb_device_descriptor descriptor{};
    const bool read =
        mController.LockCurrentDevice() && devices != nullptr && devices->GetDeviceManager() != nullptr &&
        devices->GetDeviceManager()->GetDeviceDescriptor(device, descriptor) == USB::DeviceStatus::Success;
    if (read) {
        release = descriptor.bcdDevice;
        text = FirmwareVersionText(release);
    }
    USBParameterSet& parameters = mController.GetParameterSet();
    if (read && device.pid == TessaroLib::ProductId::TSSS && release <= 0x0111) {
        if (const auto id = Id("Production Firmware")) {
            if (post)
                mController.SetParameterInGuiThread(*id, "", true, 1.0f);
            else
                parameters.SetFloatValue(*id, 1.0f, true);
        }
    }
    if (const auto id = Id("Firmware Version")) {
        if (post)
            mController.SetTextParameterInGuiThread(*id, text);
        else
            parameters.SetTextValue(*id, text, true);
    }
}

std::string FirmwareFlow::UnknownFirmwareText(const std::string& productId) const
{
    if (mServices.settings.serverAddress.empty())
        return "no update server is set (\"server\" in " + UpdateManager::UpdateSettingsPath().string() + ")";
    return "the update server has not described the firmware of product " + productId + " yet";
}

void FirmwareFlow::DownloadLatestFirmware(const std::string& productId)
{
    const UpdateManager::ProductKey key = FirmwareKey(productId);
    if (!mManager->HasProduct(key)) {
        LOG_ERROR("parameters", "Can't download latest firmware version: ", UnknownFirmwareText(productId));
        ShowDownloadFailure(mController.GetView());
        return;
    }
    mManager->LaunchDownload(key, 0, "", "");
    if (const auto id = Id("Upgrade Status"))
        mController.GetParameterSet().SetTextValue(*id, "Downloading latest firmware", false);
    ITessaroView* view = mController.GetView();
    if (view != nullptr)
        view->SetUpgradeProgress(true);
    try {
        const UpdateManager::ProductDescription product = mManager->GetProduct(key);
        if (view != nullptr)
            view->UpdateUpgradeButtons(static_cast<int>(product.installer.State()), true);
        StartTimer(kDownloadTimer, 20);
    } catch (const std::out_of_range& error) {
        LOG_ERROR("parameters", "Can't download latest firmware version: ", error.what());
        ShowDownloadFailure(view);
    }
}

void FirmwareFlow::ShowDownloadFailure(ITessaroView* view)
{
    if (view != nullptr)
        view->SetUpgradeProgress(true);
    PostText("Upgrade Status", "Failed to download firmware.");
}

void FirmwareFlow::MonitorFirmwareDownload()
{
    const UpdateManager::ProductKey key = FirmwareKey(mController.FirmwareProductId());
    ITessaroView* view = mController.GetView();
    try {
        mManager->UpdateProductStates();
        const UpdateManager::ProductDescription product = mManager->GetProduct(key);
        const ProductState state = product.installer.State();
        if (view != nullptr)
            view->UpdateUpgradeButtons(static_cast<int>(state), false);
        switch (state) {
            case ProductState::DownloadInProgress:
                if (const auto id = Id("Upgrade Progress"))
                    mController.GetParameterSet().SetFloatValue(
                        *id, static_cast<float>(mManager->ComputeDownloadProgress(key)), true);
                return;
            case ProductState::InstallerAvailable:
                if (view != nullptr) {
                    view->SetUpgradeProgress(false);
                    view->UpdateUpgradeButtons(static_cast<int>(state), false);
                }
                StopTimer(kDownloadTimer);
                StartTimer(kStartUpgradeTimer, 100);
                return;
            case ProductState::UpToDate:
                if (view != nullptr)
                    view->SetUpgradeProgress(true);
                PostText("Upgrade Status", "Firmware is already up to date.");
                break;
            default:
                LOG_ERROR("parameters", "Error while downloading latest firmware.");
                ShowDownloadFailure(view);
                break;
        }
        if (view != nullptr)
            view->UpdateUpgradeButtons(static_cast<int>(state), false);
        StopTimer(kDownloadTimer);
    } catch (const std::out_of_range& error) {
        LOG_ERROR("parameters", "Can't update firmware download progress: ", error.what());
        StopTimer(kDownloadTimer);
    }
}

void FirmwareFlow::OnTimer(int id)
{
    if (id == kDownloadTimer) {
        MonitorFirmwareDownload();
    } else if (id == kStartUpgradeTimer) {
        StopTimer(kStartUpgradeTimer);
        if (const auto upgrade = Id("Upgrade Latest Firmware"))
            mController.SetParameterValue(0.0f, *upgrade, "", false);
    } else if (id == kProgressTimer) {
        // Outside 0..1 the updater has no figure (no image under way, or one being checked): the
        // last figure stays.
        const float progress = mUpdater.GetProgress();
        if (progress < 0.0f || progress > 1.0f)
            return;
        LOG_INFO("usb", "Firmware update progress: ", progress * 100.0f, "%");
        Post("Upgrade Progress", progress);
    }
}

void FirmwareFlow::UpgradeToLatestFirmware(const std::string& productId)
{
    try {
        const UpdateManager::ProductDescription product = mManager->GetProduct(FirmwareKey(productId));
        // The downloaded file is written only with the digest the server now gives for it.
        mPendingExpectedMd5 = product.checksum;
        StartFirmwareUpgrade(true, product.installer.installerPath.string(),
                             KeepThreeVersionParts(product.latestVersion));
        mPendingExpectedMd5.reset();
    } catch (const std::out_of_range& error) {
        LOG_ERROR("parameters", "Can't upgrade to latest firmware: ", error.what());
    }
}

std::string FirmwareFlow::GetFirmwareFilePattern() const
{
    if (!mController.HasStateController())
        return {};
    const auto device = mController.LockCurrentDevice();
    return device ? std::string(device->GetPresetFileExtension()) : std::string();
}

bool FirmwareFlow::IsFirmwareFileValid(const std::string& path) const
{
    if (!mController.LockCurrentDevice())
        return false;
    return IsFirmwareFileAccepted(static_cast<std::uint16_t>(mController.GetCurrentIdentifier().pid),
                                  fs::path(path).filename().string());
}

std::optional<std::string> FirmwareFlow::PrepareFirmwareUpgrade(bool upgrade, std::string path,
                                                                const std::string& version)
{
    if (!mController.HasStateController())
        return std::nullopt;
    const std::string pattern = GetFirmwareFilePattern();
    if (path.empty()) {
        const char* title = "Select your Firmware File";
        // An upgrade takes a package too; an upload writes the unit's image.
        path = upgrade
                   ? mFiles.ChooseFileToOpen(title, mServices.desktopFolder, UpgradeChooserPatterns(pattern))
                   : SaveFilePath(mFiles, mFiles.ChooseFileToSave(title, mServices.desktopFolder, pattern),
                                  PatternExtension(pattern), title);
        if (path.empty()) {
            LOG_NOTICE("usb", "User cancelled firmware upgrade.");
            return std::nullopt;
        }
    }
    ITessaroView* view = mController.GetView();
    const bool downloaded = mPendingExpectedMd5.has_value();
    if (const std::optional<std::string> refusal = RefusalOf(upgrade, path, pattern, downloaded)) {
        LOG_ERROR("usb", *refusal);
        if (view != nullptr)
            view->SetUpgradeProgress(true);
        ShowRefusal(*refusal, downloaded);
        ShowUpgradeButtonsAgain();
        return std::nullopt;
    }
    if (!mController.LockCurrentDevice()) {
        if (view != nullptr)
            PostText("Upgrade Status", std::string("Firmware ") + (upgrade ? "upgrade" : "upload") +
                                           " failed: Device is not opened.");
        LOG_ERROR("usb", "Firmware ", upgrade ? "download" : "upload", " failed: Device is not opened. ");
        return std::nullopt;
    }
    if (view != nullptr)
        view->SetUpgradeProgress(true);
    Post("Currently Upgrading", 1.0f);
    Post("Upgrade Progress", 0.0f);
    PostText("Upgrade Status", version.empty() ? "Upgrading firmware" : "Upgrading to firmware " + version);
    return path;
}

std::optional<std::string> FirmwareFlow::RefusalOf(bool upgrade, const std::string& path,
                                                   const std::string& pattern, bool downloaded) const
{
    if (pattern == kImagePattern && !IsFirmwareFileValid(path)) {
        if (!upgrade)
            return kNotReadIntoFile;
        return downloaded ? ServerFileNameRefusal(path) : kInvalidForDevice;
    }
    // A plain image goes to the unit as it is, and a typed path passes the chooser's patterns: it
    // is checked here.
    if (!upgrade || fs::path(path).extension() != ".bin")
        return std::nullopt;
    return ImageSizeRefusal(path);
}

void FirmwareFlow::ShowRefusal(const std::string& status, bool downloaded)
{
    PostText("Upgrade Status", status);
    Post("Upgrade Progress", 0.0f);
    if (downloaded)
        DiscardDownload();
}

void FirmwareFlow::DiscardDownload()
{
    const std::string productId = mController.FirmwareProductId();
    if (!mManager->CancelDownload(FirmwareKey(productId)))
        LOG_ERROR("usb", "The refused firmware download of product ", productId, " could not be deleted");
}

void FirmwareFlow::ShowUpgradeButtonsAgain()
{
    // The download disabled them; the firmware check's next pass, at once, enables them as the
    // firmware product's state has them.
    mCheckSoon = true;
}

void FirmwareFlow::StartFirmwareUpgrade(bool upgrade, const std::string& path, const std::string& version)
{
    const std::optional<std::string> chosen = PrepareFirmwareUpgrade(upgrade, path, version);
    if (!chosen)
        return;
    Job job{*chosen, upgrade ? mPendingExpectedMd5 : std::nullopt, mController.GetCurrentIdentifier(),
            upgrade};
    // The updater takes the unit over: its polling stops first.
    mController.StopDevicePolling();
    StartJob(std::move(job));
}

void FirmwareFlow::StartJob(Job job)
{
    WaitForJob();
    // Started first: a job that ends at once (a refused download) stops it from its own thread.
    StartTimer(kProgressTimer, 100);
    mJobThread = std::thread([this, job = std::move(job)] { RunFirmwareUpgradeJob(job); });
}

void FirmwareFlow::WaitForJob()
{
    if (mJobThread.joinable())
        mJobThread.join();
}

FwUpdate::FwUpdateErrorCode FirmwareFlow::UploadFromDevice(const Job& job)
{
    TessaroLib::TSManager* devices = mController.DeviceManager();
    USB::IDeviceManager* manager = devices != nullptr ? devices->GetDeviceManager() : nullptr;
    if (manager == nullptr)
        return FwUpdate::DeviceNotFound;
    // The transfer replaces the chosen file only once it has read the whole image.
    auto updater = FwUpdate::CreateUpdater(1, job.device.pid, mProgression, mServices.updater.sleep);
    const FwUpdate::UpdaterSetupContext context{manager, job.device, "", false};
    FwUpdate::FwUpdateErrorCode code = updater->Setup(context);
    if (code != FwUpdate::Success)
        return code;
    auto parameters =
        FwUpdate::CreateUpdateParameters(1, *manager, job.device, job.path, true, 0, 1, 0, true, 0, {});
    static_cast<FwUpdate::DfuUpdateParameters&>(*parameters).download = false;
    code = updater->Update(*parameters);
    const FwUpdate::FwUpdateErrorCode teardown =
        updater->Teardown({manager, job.device, "", code != FwUpdate::Success}, true);
    return code != FwUpdate::Success ? code : teardown;
}

FwUpdate::FwUpdateErrorCode FirmwareFlow::WriteFirmware(const Job& job, const std::string& path)
{
    TessaroLib::TSManager* devices = mController.DeviceManager();
    USB::IDeviceManager* manager = devices != nullptr ? devices->GetDeviceManager() : nullptr;
    if (!job.upgrade)
        return UploadFromDevice(job);
    if (fs::path(path).extension() == ".bin")
        return mUpdater.UpdateFiles(job.device.pid, job.device, {path}, manager);
    return mUpdater.Update(job.device, path, manager);
}

void FirmwareFlow::RefuseDownload(const Job& job)
{
    LOG_ERROR("usb", "Firmware download refused for device ", job.device.ToString(),
              ": the downloaded firmware does not match its checksum");
    StopTimer(kProgressTimer);
    ShowRefusal("The downloaded firmware does not match its checksum: nothing was written.", true);
    Post("Currently Upgrading", 0.0f);
    mController.PostSwitchToDevice(job.device);
    ShowUpgradeButtonsAgain();
}

void FirmwareFlow::RunFirmwareUpgradeJob(const Job& job)
{
    FwUpdate::FwUpdateErrorCode code = FwUpdate::GenericError;
    try {
        if (job.expectedMd5) {
            const FwUpdate::VerifiedCopy copy(job.path, *job.expectedMd5);
            if (!copy.Matches()) {
                RefuseDownload(job);
                return;
            }
            code = WriteFirmware(job, copy.Path().string());
        } else {
            code = WriteFirmware(job, job.path);
        }
    } catch (const std::exception& error) {
        LOG_ERROR("usb", "Firmware job failed: ", error.what());
    }

    const char* kind = job.upgrade ? "download" : "upload";
    if (code == FwUpdate::Success) {
        LOG_INFO("usb", "Firmware ", kind, " success ");
        Post("Upgrade Progress", 1.0f);
        PostText("Upgrade Status", "Success");
        Post("Currently Upgrading", 0.0f);
        mController.CallInGuiThread([this] {
            mController.UpdateNoDeviceScreen();
            return true;
        });
    } else {
        LOG_ERROR("usb", "Firmware ", kind, " failed for device ", job.device.ToString(), ". (",
                  FwUpdate::ErrorCodeText(code), ")");
        const std::optional<std::string> refused = job.upgrade ? RefusedFileStatus(code) : std::nullopt;
        if (refused) {
            StopTimer(kProgressTimer);
            ShowRefusal(*refused, job.expectedMd5.has_value());
        } else {
            const std::optional<std::string> status = job.upgrade ? std::nullopt : UnsavedImageStatus(code);
            PostText("Upgrade Status", status.value_or("Failed, please restart your device."));
        }
        Post("Currently Upgrading", 0.0f);
        // Nothing was written: the unit, whose polling stopped for the job, is opened again.
        if (refused) {
            mController.PostSwitchToDevice(job.device);
            ShowUpgradeButtonsAgain();
        }
    }
    StopTimer(kProgressTimer);
}

}  // namespace Velmara::Tessaro
