#include "firmware_update/IUpdater.h"

#include "firmware_update/DfuUpdater.h"

#include <stdexcept>

namespace Velmara::FwUpdate {

FwUpdateErrorCode IUpdater::Setup(const UpdaterSetupContext&)
{
    return Success;
}

FwUpdateErrorCode IUpdater::Teardown(const UpdaterSetupContext&, bool)
{
    return Success;
}

std::string IUpdater::GetStatusText() const
{
    std::lock_guard lock(mTextMutex);
    return mStatusText;
}

void IUpdater::SetStatusText(std::string text)
{
    std::lock_guard lock(mTextMutex);
    mStatusText = std::move(text);
}

std::unique_ptr<IUpdater> CreateUpdater(std::int32_t method, std::int32_t productId, Progression& progression,
                                        SleepFunction sleep)
{
    if (method != MethodDfu)
        throw std::runtime_error("Unknown Updater type to construct.");
    progression.SetStatus(0, UpdateStatus::Unknown);
    return std::make_unique<DFUUpdater>(static_cast<std::uint16_t>(productId), progression, std::move(sleep));
}

std::unique_ptr<UpdateParameters> CreateUpdateParameters(
    std::int32_t method, USB::IDeviceManager& manager, const USB::UniqueDeviceIdentifier& device,
    const std::string& imagePath, bool lastImage, std::int32_t imageNumber, std::uint32_t imageCount,
    std::uint32_t position, bool firstImage, std::int64_t startDelaySeconds, const ExtraKeys& extraKeys)
{
    if (method != MethodDfu)
        throw std::runtime_error("Unknown UpdateParameters type to construct.");
    auto parameters = std::make_unique<DfuUpdateParameters>();
    parameters->manager = &manager;
    parameters->device = device;
    parameters->imagePath = imagePath;
    parameters->lastImage = lastImage;
    parameters->imageNumber = imageNumber;
    parameters->imageCount = imageCount;
    parameters->position = position;
    parameters->firstImage = firstImage;
    parameters->startDelaySeconds = startDelaySeconds;
    parameters->extraKeys = extraKeys;
    return parameters;
}

}  // namespace Velmara::FwUpdate
