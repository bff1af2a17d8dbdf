#include "velmarausblib/src/LibusbInterface.h"

#include "basictools/log/CLog.h"
#include "velmarausblib/src/libusb_wrapper/LibusbWrapper.h"
#include "velmarausblib/src/protocol/Dfu.h"
#include "velmarausblib/src/protocol/InterfaceClasses.h"
#include "velmarausblib/src/protocol/UsbRequests.h"

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <sstream>

namespace Velmara::USB {

namespace {

using Protocol::RequestType::ClassIn;
using Protocol::RequestType::ClassOut;
namespace DfuRequest = Protocol::Dfu::Request;
namespace DeviceState = Protocol::Dfu::DeviceState;
namespace InterfaceClass = Protocol::InterfaceClass;
constexpr std::uint16_t UploadBlockSize = 64;
// A device that stays busy longer than this, in total, fails the transfer.
constexpr std::chrono::milliseconds MaxBusyWait{60000};
constexpr unsigned MaxBusyPolls = 10000;

bool IsDfuInterface(const libusb_interface_descriptor& setting)
{
    return setting.bInterfaceClass == InterfaceClass::Dfu &&
           setting.bInterfaceSubClass == InterfaceClass::DfuSubClass;
}

bool IsDfuModeProduct(std::uint16_t productId)
{
    const auto& ids = Protocol::Dfu::DfuModeProductIds;
    return std::find(std::begin(ids), std::end(ids), productId) != std::end(ids);
}

DfuState FromDeviceState(std::uint8_t deviceState, DfuState current)
{
    switch (deviceState) {
        case DeviceState::AppIdle:
            return DfuState::Idle;
        case DeviceState::AppDetach:
            return DfuState::EnteringDfuMode;
        case DeviceState::DnBusy:
            return DfuState::Busy;
        case DeviceState::ManifestSync:
        case DeviceState::Manifest:
            return DfuState::Finished;
        case DeviceState::ManifestWaitReset:
            return DfuState::EnteringAppMode;
        case DeviceState::Error:
            return DfuState::Failed;
        case DeviceState::DfuIdle:
        case DeviceState::DnloadSync:
        case DeviceState::DnloadIdle:
        case DeviceState::UploadIdle:
            return DfuState::InProgress;
        default:
            return current;
    }
}

std::string HexBytes(const std::uint8_t* data, std::size_t length)
{
    std::ostringstream text;
    text << std::hex << std::setfill('0');
    for (std::size_t i = 0; data && i < length; ++i)
        text << std::setw(2) << static_cast<int>(data[i]) << ' ';
    return text.str();
}

}  // namespace

DeviceStatus LibusbInterface::FindDfuInterface(int& interfaceIndex, bool& alreadyInDfuMode)
{
    libusb_device_descriptor device{};
    ReadDeviceDescriptor(device);
    libusb_config_descriptor* config = nullptr;
    if (GetActiveConfigDescriptor(config) != DeviceStatus::Success || !config) {
        interfaceIndex = 0;
        return DeviceStatus::IoError;
    }
    DeviceStatus status = DeviceStatus::IoError;
    for (int i = 0; i < config->bNumInterfaces; ++i) {
        const libusb_interface& iface = config->interface[i];
        if (iface.num_altsetting > 0 && IsDfuInterface(iface.altsetting[0])) {
            interfaceIndex = i;
            status = DeviceStatus::Success;
            break;
        }
    }
    alreadyInDfuMode = config->bNumInterfaces == 1 ||
                       (config->bNumInterfaces == 2 && IsDfuModeProduct(device.idProduct));
    CurrentLibusb()->libusb_free_config_descriptor(config);
    return status;
}

DeviceStatus LibusbInterface::RequestDfuMode(int interfaceNumber)
{
    std::uint32_t transferred = 0;
    return RawControlTransfer(ClassOut, DfuRequest::EnterDfuMode, 0,
                              static_cast<std::uint16_t>(interfaceNumber), nullptr, 0, transferred,
                              DfuRequestTimeoutMs);
}

DeviceStatus LibusbInterface::SendFinishRequest()
{
    std::uint32_t transferred = 0;
    return RawControlTransfer(ClassOut, DfuRequest::Finish, 0, 0, nullptr, 0, transferred,
                              DfuRequestTimeoutMs);
}

DeviceStatus LibusbInterface::ReadFunctionalDescriptor(DfuFunctionalDescriptor& descriptor)
{
    libusb_device_descriptor device{};
    const DeviceStatus read = ReadDeviceDescriptor(device);
    if (read != DeviceStatus::Success)
        return read;
    for (std::uint8_t c = 0; c < device.bNumConfigurations; ++c) {
        libusb_config_descriptor* config = nullptr;
        const DeviceStatus status = GetConfigDescriptorByIndex(c, config);
        if (status != DeviceStatus::Success)
            return status;
        if (!config)
            continue;
        const unsigned char* extra = nullptr;
        int extraLength = 0;
        for (int i = 0; i < config->bNumInterfaces && !extra; ++i)
            for (int a = 0; a < config->interface[i].num_altsetting && !extra; ++a)
                if (IsDfuInterface(config->interface[i].altsetting[a])) {
                    extra = config->interface[i].altsetting[a].extra;
                    extraLength = config->interface[i].altsetting[a].extra_length;
                }
        DeviceStatus result = DeviceStatus::GenericFailure;
        bool found = extra != nullptr;
        if (found && extraLength >= static_cast<int>(Protocol::Dfu::FunctionalDescriptorBytes)) {
            descriptor.bLength = extra[0];
            descriptor.bDescriptorType = extra[1];
            descriptor.bmAttributes = extra[2];
            descriptor.wDetachTimeOut = static_cast<std::uint16_t>(extra[3] | (extra[4] << 8));
            descriptor.wTransferSize = static_cast<std::uint16_t>(extra[5] | (extra[6] << 8));
            result = DeviceStatus::Success;
        }
        CurrentLibusb()->libusb_free_config_descriptor(config);
        if (found)
            return result;
    }
    return DeviceStatus::GenericFailure;
}

DeviceStatus LibusbInterface::ReadDfuStatus(int interfaceNumber)
{
    std::uint32_t pollTimeoutMs = 0;
    return ReadDfuStatus(interfaceNumber, pollTimeoutMs);
}

DeviceStatus LibusbInterface::ReadDfuStatus(int interfaceNumber, std::uint32_t& pollTimeoutMs)
{
    if (!Handle()) {
        LOG_ERROR("usb", "DfuUpdateStatus: Failed to get libusb handle.");
        return DeviceStatus::GenericFailure;
    }
    std::uint8_t reply[Protocol::Dfu::StatusReplyBytes] = {};
    std::uint32_t transferred = 0;
    const DeviceStatus status = RawControlTransfer(ClassIn, DfuRequest::GetStatus, 0,
                                                   static_cast<std::uint16_t>(interfaceNumber), reply,
                                                   sizeof(reply), transferred, DfuRequestTimeoutMs);
    std::uint8_t deviceState = DeviceState::Error;
    pollTimeoutMs = 0;
    if (status == DeviceStatus::Success && transferred == sizeof(reply)) {
        mLastStatus = reply[0];
        pollTimeoutMs = reply[1] | (reply[2] << 8) | (reply[3] << 16);
        deviceState = reply[4];
    }
    SetState(FromDeviceState(deviceState, static_cast<DfuState>(mState.load())));
    LOG_DEBUG("usb", "state: ", DfuStateName(static_cast<DfuState>(mState.load())),
              " transferred: ", mTransferred.load(), " status byte: ", static_cast<int>(mLastStatus.load()),
              "/", mTotal.load());
    return status;
}

void LibusbInterface::ReadStatusUntilNotBusy()
{
    std::chrono::milliseconds waited{0};
    for (unsigned polls = 0;; ++polls) {
        std::uint32_t pollTimeoutMs = 0;
        ReadDfuStatus(0, pollTimeoutMs);
        if (static_cast<DfuState>(mState.load()) != DfuState::Busy)
            return;
        const std::chrono::milliseconds pause{pollTimeoutMs};
        if (Cancelled() || polls >= MaxBusyPolls || waited + pause > MaxBusyWait) {
            LOG_ERROR("usb", "DfuDownload: the device stayed busy; the transfer is abandoned.");
            SetState(DfuState::Failed);
            return;
        }
        mClock->SleepFor(pause);
        waited += pause;
    }
}

DeviceStatus LibusbInterface::SendBlock(std::uint16_t blockNumber, std::uint16_t length, std::uint8_t* data)
{
    if (length == 0 && data)
        return DeviceStatus::InvalidParameter;
    if (CLog::GetInstance()->IsEnabled("usb", ELogLevel::debug))
        LOG_DEBUG("usb", "DfuDownload: sending block ", blockNumber, " (size=", length,
                  "), Data: ", HexBytes(data, length));
    std::uint32_t transferred = 0;
    return RawControlTransfer(ClassOut, DfuRequest::Dnload, blockNumber, 0, data, length, transferred,
                              DfuRequestTimeoutMs);
}

DeviceStatus LibusbInterface::RunTransfer(const std::function<DeviceStatus()>& transfer)
{
    try {
        const DeviceStatus status = transfer();
        if (status != DeviceStatus::Success)
            SetState(DfuState::Failed);
        return status;
    } catch (...) {
        SetState(DfuState::Failed);
        throw;
    }
}

DeviceStatus LibusbInterface::Upload(const std::string& path)
{
    return RunTransfer([&] { return UploadImage(path); });
}

DeviceStatus LibusbInterface::UploadImage(const std::string& path)
{
    std::printf("... Uploading image (%s) from device\n", path.c_str());
    std::fflush(stdout);
    mCancelled = false;
    mClock->Rearm();
    SetState(DfuState::InProgress);
    mTransferBuffer.clear();

    std::uint8_t block[UploadBlockSize];
    for (std::uint32_t number = 0;; ++number) {
        if (Cancelled() || number > 0xFFFF)
            return DeviceStatus::OperationAborted;
        std::uint32_t transferred = 0;
        const DeviceStatus status = RawControlTransfer(ClassIn, DfuRequest::Upload,
                                                       static_cast<std::uint16_t>(number), 0, block,
                                                       UploadBlockSize, transferred, DfuRequestTimeoutMs);
        if (status != DeviceStatus::Success) {
            LOG_ERROR("usb", "DfuUpload: failed to read block ", number, ". Status: ", StatusName(status));
            return status;
        }
        const std::uint32_t received = std::min<std::uint32_t>(transferred, UploadBlockSize);
        mTransferBuffer.insert(mTransferBuffer.end(), block, block + received);
        mTransferred = static_cast<std::uint32_t>(mTransferBuffer.size());
        if (received == 0)
            break;
        ReadDfuStatus(0);
        // A short block is the device's end of the image.
        if (received < UploadBlockSize)
            break;
    }
    SetState(DfuState::Finished);
    return DeviceStatus::Success;
}

void LibusbInterface::CancelTransfer()
{
    mCancelled = true;
    mClock->Wake();
}

DfuProgress LibusbInterface::GetProgress() const
{
    DfuProgress progress;
    progress.state = static_cast<DfuState>(mState.load());
    progress.lastStatus = mLastStatus;
    progress.transferred = mTransferred;
    progress.total = mTotal;
    return progress;
}

void LibusbInterface::ResetProgressCounters()
{
    mTotal = 0xFFFFFFFFu;
    mTransferred = 0;
}

void LibusbInterface::SetState(DfuState state)
{
    mState = static_cast<std::uint32_t>(state);
}

}  // namespace Velmara::USB
