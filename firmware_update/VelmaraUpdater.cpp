/*
 * Drives a firmware update from the package file to the released unit. Update reads the package
 * and RunUpdaters wraps the run, so that EndRun follows on success, error and exception alike. In
 * between, the images are written in order: PrepareUpdater keeps or replaces the image updater,
 * then WriteImage runs it and repeats a failed image if retries are on. UpdateFiles is a shorter
 * path for raw files, with one DFU updater and none of the package, keep-awake or progress setup.
 * The Run object carries the state of one run, while mUpdater and mDevice are members that both
 * paths or several steps share.
 */
#include "firmware_update/VelmaraUpdater.h"

#include "basictools/log/CLog.h"
#include "firmware_update/PackageReader.h"

#include <filesystem>
#include <system_error>

namespace Velmara::FwUpdate {

namespace fs = std::filesystem;

namespace {

constexpr const char* Category = "usb.update";
constexpr std::int32_t NoMethod = -1;

// The image's share of the update by its kind; size in bytes.
PackageEntry EntryFor(const ImageInfo& image, std::uint64_t size)
{
    // Whole thousands, so an image below 1000 bytes gets weight 0. A KindFw image of 3200 bytes
    // weighs 3 * 2000 = 6000, as much as a KindSw image of 6 MB, and nearly all of that is
    // installing.
    const std::uint64_t kilobytes = size / 1000;
    switch (image.kind) {
        case KindOsV2:
        case KindSw:
            return {image.fileName, kilobytes, 0, 0.5f, 0.5f};
        case KindFw:
            return {image.fileName, kilobytes * 2000, 0, 0.01f, 0.99f};
        default:
            return {image.fileName, kilobytes, 0, 0, 1};
    }
}

// Ends a unit's DFU selection that an image left open (an image before the last keeps it), so
// that the unit is released whichever way the run ends.
void ReleaseDevice(USB::IDeviceManager* manager)
{
    // The check makes this harmless after a last image that already ended the selection.
    if (manager != nullptr && manager->IsDfuDeviceSelected())
        manager->EndDfu(true);
}

}  // namespace

// State of one run, living in RunUpdaters until after EndRun. The manager pointer refers to
// ownManager or to the caller's; it stays null until a unit is found, which tells EndRun that
// there is nothing to tear down.
struct VelmaraUpdater::Run {
    PackageInfo& info;
    std::unique_ptr<USB::IDeviceManager> ownManager;
    USB::IDeviceManager* manager = nullptr;
    UpdaterSetupContext context;
    std::int32_t currentMethod = NoMethod;
};

VelmaraUpdater::VelmaraUpdater(Progression& progression) : VelmaraUpdater(progression, Services{}) {}

VelmaraUpdater::VelmaraUpdater(Progression& progression, Services services)
    : mProgression(progression), mServices(std::move(services))
{}

VelmaraUpdater::~VelmaraUpdater() = default;

float VelmaraUpdater::GetProgress() const
{
    return mProgression.PackageProgress();
}

std::string VelmaraUpdater::GetStatusText() const
{
    std::lock_guard lock(mTextMutex);
    return mStatusText;
}

void VelmaraUpdater::SetStatusText(std::string text)
{
    std::lock_guard lock(mTextMutex);
    mStatusText = std::move(text);
}

FwUpdateErrorCode VelmaraUpdater::Update(const USB::UniqueDeviceIdentifier& device,
                                         const std::string& packagePath, USB::IDeviceManager* manager)
{
    PackageInfo info;
    LOG_NOTICE("usb", "Burning ", packagePath, " on device ", device.ToString());
    mProgression.SetStatus(0, UpdateStatus::Unknown);
    info.productId = device.pid;
    SetStatusText("Reading package information...");
    if (const FwUpdateErrorCode result = ReadPackage(device.pid, packagePath, info); result != Success) {
        // EndRun is not reached on this path, so the text is cleared here. Nothing has been kept
        // awake and no manager has been made yet.
        SetStatusText({});
        return result;
    }
    return RunUpdaters(device, info, manager);
}

// Adds the packages in the order of info.images, because RunImages selects them by the same index.
// An image whose size cannot be read fails the run before anything is written.
bool VelmaraUpdater::FillProgression(const PackageInfo& info)
{
    mProgression.Reset();
    for (const ImageInfo& image : info.images) {
        const fs::path path = info.extractionFolder / image.fileName;
        std::error_code error;
        const std::uintmax_t size = fs::file_size(path, error);
        if (error) {
            LOG_ERROR(Category, "Cannot take the size of the update image ", path.string(), ": ",
                      error.message());
            return false;
        }
        mProgression.AddPackage(EntryFor(image, size));
    }
    mProgression.SelectPackage(0);
    return true;
}

void VelmaraUpdater::FinishUpdate(PackageInfo& info)
{
    RemoveExtractionFolder(info);
    mServices.keepAwake->Allow();
}

FwUpdateErrorCode VelmaraUpdater::RunUpdaters(const USB::UniqueDeviceIdentifier& device, PackageInfo& info,
                                              USB::IDeviceManager* manager)
{
    mServices.keepAwake->Prevent();
    Run run{info, nullptr, nullptr, {nullptr, device, {}, false}, NoMethod};
    FwUpdateErrorCode result = UpdateError;
    try {
        result = RunOnDevice(run, device, manager);
    } catch (...) {
        // Covers errors that no inner step catches, such as one thrown by the before-setup hook.
        // The unit is released and sleep allowed again before the caller sees the exception.
        EndRun(run, UpdateError);
        throw;
    }
    EndRun(run, result);
    return result;
}

FwUpdateErrorCode VelmaraUpdater::RunOnDevice(Run& run, const USB::UniqueDeviceIdentifier& device,
                                              USB::IDeviceManager* manager)
{
    mDevice = device;
    if (!manager) {
        run.ownManager =
            AcquireDevice(mDevice, run.info.method, mDriverInterfaceId, mServices.deviceManagers);
        manager = run.ownManager.get();
    } else if (!LocateDevice(mDevice, *manager)) {
        manager = nullptr;
    }
    if (!manager) {
        LOG_ERROR(Category, "Error. The device manager hasn't been created or the device hasn't been found.");
        return UpdaterSetupError;
    }
    // Set before FillProgression, so that a failure there still goes through the teardown and
    // release in EndRun.
    run.manager = manager;
    run.context = {nullptr, mDevice, {}, false};
    return FillProgression(run.info) ? RunImages(run) : UpdateError;
}

void VelmaraUpdater::EndRun(Run& run, FwUpdateErrorCode result)
{
    SetStatusText({});
    if (run.manager) {
        // Must be set before the teardown, which reads the outcome of the run from the context.
        run.context.failed = result != Success;
        if (mUpdater)
            mUpdater->Teardown(run.context, true);
        mUpdater.reset();
        ReleaseDevice(run.manager);
    }
    FinishUpdate(run.info);
}

// With mContinueOnError set, a failed image is passed over and the run still returns Success.
FwUpdateErrorCode VelmaraUpdater::RunImages(Run& run)
{
    const std::size_t count = run.info.images.size();
    for (std::size_t k = 0; k < count; ++k) {
        const FwUpdateErrorCode result = WriteImage(run, k);
        if (result != Success && !mContinueOnError)
            return result;
        if (k + 1 < count) {
            mProgression.SelectPackage(static_cast<std::uint32_t>(k + 1));
            // Matches the values with which WriteImage begins, so its first SetStatus is a repeat
            // and listeners are not called merely for the change of package.
            mProgression.SetStatusQuietly(0, UpdateStatus::Unknown);
        }
    }
    return Success;
}

FwUpdateErrorCode VelmaraUpdater::PrepareUpdater(Run& run, const ImageInfo& image)
{
    const bool deviceChanged = run.manager->CompleteIdentifier(mDevice);
    // Images in a row with one method share an updater and its setup. A changed device forces a
    // new one even if the method is the same.
    if (!deviceChanged && image.method == run.currentMethod)
        return Success;
    const std::string name = std::to_string(image.imageNumber + 1) + " (" + image.fileName + ")";
    if (mUpdater && mUpdater->Teardown(run.context, false) != Success) {
        LOG_ERROR(Category, "Failed to initialize an updater for image ", name);
        return UpdateError;
    }
    if (!(run.context.device == mDevice))
        mDevice = run.context.device;
    // The hook still gets the context and method of the previous setup; for the first image the
    // method is NoMethod. It runs outside the try block, so its exceptions leave the run.
    if (mBeforeSetup)
        mBeforeSetup(run.context, run.currentMethod, image);
    try {
        mUpdater = CreateUpdater(image.method, run.info.productId, mProgression, mServices.sleep);
    } catch (const std::runtime_error& error) {
        // The current updater stays, so that the run's end still tears it down.
        LOG_ERROR(Category, "Failed to initialize an updater for image ", name, " : ", error.what());
        return UpdateError;
    }
    // Recorded only after the updater exists; a failed creation leaves the old method and the old
    // updater together.
    run.currentMethod = image.method;
    run.context = {run.manager, mDevice, run.info.version, false};
    LOG_NOTICE("usb", "Setup updater of type ", image.method);
    if (const FwUpdateErrorCode setup = mUpdater->Setup(run.context); setup != Success && !mContinueOnError)
        return setup;
    LOG_NOTICE("usb", "Setup OK updater of type ", image.method);
    return Success;
}

FwUpdateErrorCode VelmaraUpdater::WriteImage(Run& run, std::size_t k)
{
    const ImageInfo& image = run.info.images[k];
    const std::size_t count = run.info.images.size();
    const std::string name = std::to_string(image.imageNumber + 1) + " (" + image.fileName + ")";
    // With a retry count of 5 this is 6. The counter is logged before it is lowered, so a unit
    // that stays connected but keeps failing is logged with 6 down to 0 and the image is written
    // seven times.
    const std::int32_t attempts = mRetryCount + 1;
    std::int32_t attemptsLeft = attempts;
    while (true) {
        mProgression.SetStatus(0, UpdateStatus::Unknown);
        // Repeated for each attempt, since a unit that was plugged in again may need a new
        // updater.
        if (const FwUpdateErrorCode prepared = PrepareUpdater(run, image); prepared != Success)
            return prepared;
        // True for the very first write of the run only; a retry of image 0 passes false.
        const bool firstImage = k == 0 && attemptsLeft == attempts;
        const std::string imagePath = (run.info.extractionFolder / image.fileName).string();
        std::unique_ptr<UpdateParameters> parameters;
        try {
            parameters = CreateUpdateParameters(
                image.method, *run.manager, mDevice, imagePath, k + 1 == count, image.imageNumber,
                static_cast<std::uint32_t>(count), static_cast<std::uint32_t>(k), firstImage,
                mStartDelaySeconds, image.extraKeys);
        } catch (const std::runtime_error& error) {
            LOG_ERROR(Category, "Failed to initialize update parameters for image ", name, " : ",
                      error.what());
            return UpdateError;
        }
        const FwUpdateErrorCode result = mUpdater->Update(*parameters);
        if (result == Success || !mRetry)
            return result;
        // The pause comes before the connection check, so a unit that returns within it can still
        // be retried. For one that is gone, the counter drops to 0 and the loop ends after one log
        // line.
        mServices.sleep(RetryPause);
        if (!run.manager->IsConnected(mDevice))
            attemptsLeft = 0;
        LOG_ERROR("usb", "[RETRY] failed to install image ", image.fileName,
                  ". Number of attempts remaining: ", attemptsLeft);
        if (attemptsLeft == 0)
            return result;
        --attemptsLeft;
    }
}

// Each file is written with its list position as image number, and the last one is flagged as
// last. An empty list succeeds without a write, though a unit must still be found.
FwUpdateErrorCode VelmaraUpdater::UpdateFiles(std::int32_t productId,
                                              const USB::UniqueDeviceIdentifier& device,
                                              const std::vector<std::string>& files,
                                              USB::IDeviceManager* manager)
{
    mUpdater = CreateUpdater(MethodDfu, productId, mProgression, mServices.sleep);
    USB::UniqueDeviceIdentifier target = device;
    std::unique_ptr<USB::IDeviceManager> ownManager;
    if (!manager) {
        ownManager = AcquireDevice(target, MethodDfu, mDriverInterfaceId, mServices.deviceManagers);
        manager = ownManager.get();
    } else if (!LocateDevice(target, *manager)) {
        manager = nullptr;
    }
    if (!manager) {
        LOG_ERROR(Category, "Undefined DeviceManager");
        return UpdateError;
    }
    const auto count = static_cast<std::uint32_t>(files.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto parameters = CreateUpdateParameters(MethodDfu, *manager, target, files[i], i + 1 == count,
                                                       static_cast<std::int32_t>(i), count, i, i == 0,
                                                       mStartDelaySeconds, {});
        // As in WriteImage, a count of 5 allows seven writes. Here the same parameters serve each
        // try, with no pause and no check of the connection.
        std::int32_t attemptsLeft = mRetryCount + 1;
        FwUpdateErrorCode result = mUpdater->Update(*parameters);
        while (result != Success && mRetry) {
            LOG_ERROR("usb", "[RETRY] failed to install image ", files[i],
                      ". Number of attempts remaining: ", attemptsLeft);
            if (attemptsLeft == 0)
                break;
            --attemptsLeft;
            result = mUpdater->Update(*parameters);
        }
        if (result != Success && !mContinueOnError) {
            // An image before the last keeps the unit selected, so leaving early has to end that
            // selection here.
            ReleaseDevice(manager);
            return result;
        }
    }
    return Success;
}

}  // namespace Velmara::FwUpdate
