#include "velmarausblib/src/LibusbDfuInterface.h"

#include "basictools/log/CLog.h"
#include "basictools/stlutils/UnicodeText.h"
#include "velmarausblib/src/LibusbInterface.h"
#include "velmarausblib/src/SaveImageFile.h"

#include <fstream>

namespace Velmara::USB {

LibusbDfuInterface::LibusbDfuInterface(const InterfaceDescriptor& descriptor,
                                       std::shared_ptr<DeviceContext> context,
                                       std::shared_ptr<PollClock> clock)
    : DfuInterface(descriptor, std::move(context)), mClock(std::move(clock))
{}

LibusbDfuInterface::~LibusbDfuInterface()
{
    Close();
}

LibusbInterface* LibusbDfuInterface::Engine() const
{
    return dynamic_cast<LibusbInterface*>(GetGenericInterface());
}

DeviceStatus LibusbDfuInterface::Open(const OpenParameters& parameters)
{
    if (LibusbInterface* engine = Engine(); engine && engine->GetDevice())
        return DeviceStatus::Success;
    SetGenericInterface(std::make_unique<LibusbInterface>(GetContext(), parameters.libusbDevice, mClock));
    LibusbInterface* engine = Engine();
    DeviceStatus status = engine->Open();
    if (status != DeviceStatus::Success) {
        LOG_ERROR("dfu", "LibusbDfuInterface::Open: Failed to open bulk interface - ", StatusName(status));
        return status;
    }
    int index = 0;
    bool alreadyInDfuMode = false;
    if (engine->FindDfuInterface(index, alreadyInDfuMode) != DeviceStatus::Success)
        index = 0;
    mInterfaceNumber = index;
    std::uint8_t unusedFirst = 0;
    std::uint8_t unusedSecond = 0;
    status = engine->ClaimInterface(0, mInterfaceNumber, unusedFirst, unusedSecond);
    if (status != DeviceStatus::Success) {
        LOG_ERROR("dfu", "LibusbDfuInterface::Open: Failed to claim dfu interface - ", StatusName(status));
        return status;
    }
    mClaimed = true;
    return DeviceStatus::Success;
}

void LibusbDfuInterface::Close()
{
    if (LibusbInterface* engine = Engine(); engine && mClaimed)
        engine->ReleaseInterface(mInterfaceNumber);
    mClaimed = false;
}

DeviceStatus LibusbDfuInterface::EnterDfuMode(bool& alreadyInDfuMode)
{
    int index = 0;
    const DeviceStatus status = FindDfuInterface(index, alreadyInDfuMode);
    if (status != DeviceStatus::Success) {
        LOG_ERROR("dfu", "could not find the DFU interface");
        return status;
    }
    return alreadyInDfuMode ? DeviceStatus::Success : Engine()->RequestDfuMode(index);
}

std::string LibusbDfuInterface::GetImageFile() const
{
    return mImageFile;
}

std::string LibusbDfuInterface::GetUploadFile() const
{
    return mUploadFile;
}

DeviceStatus LibusbDfuInterface::SetImageFile(const std::wstring& path)
{
    return SetImageFile(stlutils::WideToUtf8(path));
}

DeviceStatus LibusbDfuInterface::SetImageFile(const std::string& path)
{
    if (path.empty() || !std::ifstream(path, std::ios::binary))
        return DeviceStatus::InvalidParameter;
    mImageFile = path;
    return DeviceStatus::Success;
}

DeviceStatus LibusbDfuInterface::SaveImage(const std::string& path)
{
    mUploadFile = path;
    const LibusbInterface* engine = Engine();
    if (!SaveImageFile(path,
                       engine ? std::span(engine->GetUploadBuffer()) : std::span<const std::uint8_t>())) {
        LOG_ERROR("dfu", "Failed to open output data file.");
        return DeviceStatus::GenericFailure;
    }
    return DeviceStatus::Success;
}

DeviceStatus LibusbDfuInterface::Finish(int interfaceNumber)
{
    LibusbInterface* engine = Engine();
    if (!engine || !GetContext() || !GetContext()->handle) {
        LOG_ERROR("usb", "can t call claim interface with NULL handle");
        return DeviceStatus::InvalidDevice;
    }
    const DeviceStatus status = engine->SendFinishRequest();
    engine->ResetProgressCounters();
    engine->ReadDfuStatus(interfaceNumber);
    return status;
}

DeviceStatus LibusbDfuInterface::GetStatus(int, DfuProgress& progress)
{
    LibusbInterface* engine = Engine();
    if (!engine)
        return DeviceStatus::GenericFailure;
    progress = engine->GetProgress();
    return DeviceStatus::Success;
}

DeviceStatus LibusbDfuInterface::Upload(const std::string& path)
{
    LibusbInterface* engine = Engine();
    return engine ? engine->Upload(path) : DeviceStatus::GenericFailure;
}

DeviceStatus LibusbDfuInterface::Download(const std::string& path, std::uint16_t imageSelector)
{
    LibusbInterface* engine = Engine();
    return engine ? engine->Download(path, imageSelector) : DeviceStatus::GenericFailure;
}

DeviceStatus LibusbDfuInterface::FindDfuInterface(int& interfaceIndex, bool& alreadyInDfuMode)
{
    LibusbInterface* engine = Engine();
    return engine ? engine->FindDfuInterface(interfaceIndex, alreadyInDfuMode) : DeviceStatus::GenericFailure;
}

void LibusbDfuInterface::CancelTransfer()
{
    if (LibusbInterface* engine = Engine())
        engine->CancelTransfer();
}

}  // namespace Velmara::USB
