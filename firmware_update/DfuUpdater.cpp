#include "firmware_update/DfuUpdater.h"

#include "basictools/log/CLog.h"
#include "velmarausblib/src/DfuInterface.h"
#include "velmarausblib/src/IDeviceManager.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

namespace Velmara::FwUpdate {

namespace {

constexpr const char* kDfuCategory = "usb.update";

using USB::DeviceStatus;
using USB::DfuState;

bool IsTerminal(DfuState state)
{
    return state == DfuState::EnteringAppMode || state == DfuState::Finished || state == DfuState::Failed;
}

std::filesystem::path FolderOf(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// A download reads the image file; an upload writes it (replacing it only once the image is read
// whole), into a folder that must exist.
bool ImagePathUsable(const DfuUpdateParameters& p)
{
    std::error_code error;
    return p.download ? std::filesystem::exists(p.imagePath, error)
                      : std::filesystem::is_directory(FolderOf(p.imagePath), error);
}

// Why an uploaded image of size bytes (all bits set: not known) could not be saved: NotEnoughSpace,
// said in the message, when the file's folder has less room than the image, else UpdateError.
FwUpdateErrorCode SaveFailure(const std::string& path, std::uint32_t size, std::string& message)
{
    const std::uintmax_t needed = size == 0 || size == 0xFFFFFFFFu ? 1 : size;
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(FolderOf(path), error);
    if (error || space.available >= needed)
        return UpdateError;
    message += ": not enough space on disk (Required=" + std::to_string(needed) +
               " ; Available=" + std::to_string(space.available) + ")";
    return NotEnoughSpace;
}

// The device's DFU interface, selecting the device first when it is not the manager's target.
std::shared_ptr<USB::DfuInterface> DfuInterfaceOf(USB::IDeviceManager& manager, const DfuUpdateParameters& p)
{
    // A retry after a failed image finds the selection ended and selects the device again.
    if (p.firstImage || !manager.IsDfuDeviceSelected()) {
        if (manager.SelectDfuDevice(p.device) != DeviceStatus::Success) {
            manager.EndDfu(true);
            return nullptr;
        }
    }
    auto dfu = manager.GetDfuInterface(p.device);
    if (!dfu)
        LOG_ERROR(kDfuCategory, "Failed to get DFU interface.");
    return dfu;
}

}  // namespace

DFUUpdater::DFUUpdater(std::uint16_t productId, Progression& progression, SleepFunction sleep)
    : IUpdater(productId), mProgression(progression), mSleep(std::move(sleep))
{}

FwUpdateErrorCode DFUUpdater::Update(const UpdateParameters& base)
{
    const auto& p = static_cast<const DfuUpdateParameters&>(base);
    USB::IDeviceManager& manager = *p.manager;
    const std::string direction = p.download ? "download" : "upload";
    const std::string id = p.device.ToString();
    if (!ImagePathUsable(p)) {
        LOG_ERROR(kDfuCategory, "FW file ", p.imagePath, " not found.");
        return PackagePathNotFound;
    }
    const std::uint32_t count = std::max<std::uint32_t>(p.imageCount, 1);
    const float spanStart = count == 1 ? 0.0f : static_cast<float>(p.position) / static_cast<float>(count);

    const auto dfu = DfuInterfaceOf(manager, p);
    if (!dfu) {
        LOG_ERROR(kDfuCategory, "Failed to enter DFU mode for device ", id);
        return FailedToRestartInBootloader;
    }
    if (p.startDelaySeconds != 0)
        mSleep(std::chrono::seconds(p.startDelaySeconds));

    DeviceStatus started = DeviceStatus::Success;
    if (p.download) {
        if (dfu->SetImageFile(p.imagePath) != DeviceStatus::Success) {
            LOG_ERROR(kDfuCategory, "Failed to load firmware file '", p.imagePath, "' into memory.");
            return UpdateError;
        }
        started = manager.StartDfuDownload(static_cast<unsigned int>(p.imageNumber), p.lastImage);
    } else {
        started = manager.StartDfuUpload();
    }
    if (started != DeviceStatus::Success) {
        manager.EndDfu(true);
        LOG_ERROR(kDfuCategory, "Failed to start firmware ", direction, " for device ", id);
        return UpdateError;
    }

    USB::DfuProgress progress;
    progress.total = 0xFFFFFFFFu;
    int inProgressPolls = 0;
    int failedQueries = 0;
    auto previous = static_cast<DfuState>(8);
    std::chrono::milliseconds timeInState{0};
    DeviceStatus query = manager.GetDfuStatus(progress);
    while (true) {
        mSleep(PollInterval);
        if (query == DeviceStatus::Success) {
            failedQueries = 0;
            if (progress.state == DfuState::InProgress) {
                if (progress.total != 0) {
                    const float done = std::min(
                        1.0f, static_cast<float>(progress.transferred) / static_cast<float>(progress.total));
                    mProgression.SetStatus(done / static_cast<float>(count) + spanStart,
                                           UpdateStatus::Installing);
                    SetStatusText("Update progress: " +
                                  std::to_string(static_cast<int>(mProgression.PackageProgress() * 100)) +
                                  "%");
                }
                if (inProgressPolls % 20 == 0)
                    mProgression.Log();
                ++inProgressPolls;
            } else if (progress.state == previous) {
                timeInState += PollInterval;
                if (timeInState >= StallLimit) {
                    LOG_ERROR(kDfuCategory, "The device is blocked in \"", USB::DfuStateName(progress.state),
                              "\" during more than ", StallLimit.count() / 1000,
                              " seconds. FW Update is aborted.");
                    return UpdateError;
                }
            } else {
                timeInState = std::chrono::milliseconds{0};
            }
            previous = progress.state;
        } else if (++failedQueries >= FailedQueryLimit) {
            break;
        }
        query = manager.GetDfuStatus(progress);
        if (query == DeviceStatus::Success)
            mLastDfuStatus = progress.lastStatus;
        if (IsTerminal(progress.state))
            break;
    }

    mProgression.SetStatus(1, UpdateStatus::Done);
    FwUpdateErrorCode result = UpdateError;
    std::string message;
    if (query != DeviceStatus::Success) {
        message = "Firmware " + direction + " failed for device " + id +
                  ". Reason: " + USB::StatusName(query);
    } else {
        LOG_NOTICE(kDfuCategory, "Finished: ", USB::DfuStatusToString(progress.lastStatus));
        if (progress.state == DfuState::Failed) {
            message = progress.lastStatus != 0 ? USB::DfuStatusToString(progress.lastStatus)
                                               : "DFU Status is OK. The device may have been disconected.";
        } else {
            message = "Firmware " + direction + " successful for device " + id;
            result = Success;
            if (!p.download && dfu->SaveImage(p.imagePath) != DeviceStatus::Success) {
                message = "Failed to save uploaded firmware to file '" + p.imagePath + "'";
                result = SaveFailure(p.imagePath, progress.total, message);
            }
        }
    }
    manager.EndDfu(p.lastImage);
    if (result == Success)
        LOG_NOTICE(kDfuCategory, message);
    else
        LOG_ERROR(kDfuCategory, message);
    return result;
}

}  // namespace Velmara::FwUpdate
