#include "simulator/src/Simulator.h"

#include "simulator/models/SimBehaviour.h"
#include "velmarausblib/src/protocol/VendorRequests.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Velmara::Simulator {

namespace {

using USB::DriverStatus;
namespace Code = USB::DriverCode;

using USB::Protocol::ReadBit;
namespace VendorRequest = USB::Protocol::VendorRequest;

std::string NarrowPath(const std::wstring& path)
{
    std::string narrow;
    for (wchar_t c : path)
        narrow += static_cast<char>(c);  // ASCII paths only; anything else fails to open
    return narrow;
}

// The driver's record of the unit's clock source at index (its id and position count from 1).
USB::DriverClockSource ClockSourceRecord(const SimUnit& unit, std::size_t index)
{
    const auto number = static_cast<std::uint32_t>(index + 1);
    const SimClockSource& source = unit.clockSources[index];
    return {number, number, source.valid ? 1u : 0u, unit.sampleRate, source.name};
}

}  // namespace

struct Simulator::Call {
    explicit Call(const char* operation) { record.operation = operation; }

    SimRequest record;
    DevicePtr device;
    std::unique_lock<std::mutex> lock;
};

DriverStatus Simulator::Begin(Call& call, USB::DriverHandle handle)
{
    call.lock = std::unique_lock<std::mutex>(mMutex);
    const auto found = mHandles.find(handle);
    if (found == mHandles.end())
        return Code::InvalidHandle;
    call.device = found->second;
    call.record.productId = call.device->productId;
    call.record.serial = call.device->unit->serial;
    if (!call.device->plugged)
        return Code::DeviceGone;
    if (mFailCount > 0 && (!mFailRequest || *mFailRequest == call.record.request)) {
        --mFailCount;
        return mFailStatus;
    }
    return Code::Success;
}

void Simulator::Finish(Call& call, DriverStatus status)
{
    call.record.status = status;
    call.record.timeMs = mClock->Now().count();
    const bool restart = call.device && std::exchange(call.device->unit->reenumerate, false);
    if (call.lock.owns_lock())
        call.lock.unlock();
    const std::string serial = call.record.serial;
    mLog.Add(std::move(call.record));
    if (restart) {
        Unplug(serial);
        Plug(serial);
    }
}

DriverStatus Simulator::Transfer(Call& call, bool in, std::uint8_t* data, std::uint16_t length,
                                 std::uint32_t& transferred)
{
    SimRequest& record = call.record;
    SimUnit& unit = *call.device->unit;
    transferred = 0;
    if (length > 0 && !data)
        return Code::InvalidParameter;
    if (const SimBehaviour* behaviour = FindBehaviour(unit.model)) {
        if (!in)
            record.data.assign(data, data + length);
        const std::optional<DriverStatus> status = in ? behaviour->Read(unit, record, length, mClock->Now())
                                                      : behaviour->Write(unit, record);
        if (status) {
            if (in && *status == Code::Success && !record.data.empty())
                std::memcpy(data, record.data.data(), record.data.size());
            if (*status == Code::Success)
                transferred = static_cast<std::uint32_t>(record.data.size());
            return *status;
        }
    }
    if (!in) {
        record.data.assign(data, data + length);
        unit.memory[{record.kind, record.request, record.wIndex, record.wValue}] = record.data;
        transferred = length;
        return Code::Success;
    }
    if (record.kind == USB::DriverRequestKind::Vendor && record.request == VendorRequest::Screenshot) {
        const std::size_t offset = std::size_t{record.wIndex} * VendorRequest::ScreenshotPageBytes;
        const std::vector<std::uint8_t>& pixels = unit.screen.pixels;
        const std::size_t count =
            offset < pixels.size() ? std::min<std::size_t>(length, pixels.size() - offset) : 0;
        record.data.assign(
            pixels.begin() + static_cast<std::ptrdiff_t>(std::min(offset, pixels.size())),
            pixels.begin() + static_cast<std::ptrdiff_t>(std::min(offset, pixels.size()) + count));
    } else {
        const MemoryKey key{record.kind, static_cast<std::uint8_t>(record.request & ~ReadBit), record.wIndex,
                            record.wValue};
        record.data.assign(length, 0);
        if (const auto found = unit.memory.find(key); found != unit.memory.end())
            std::copy_n(found->second.begin(), std::min<std::size_t>(length, found->second.size()),
                        record.data.begin());
    }
    if (!record.data.empty())
        std::memcpy(data, record.data.data(), record.data.size());
    transferred = static_cast<std::uint32_t>(record.data.size());
    return Code::Success;
}

DriverStatus Simulator::ClassVendorRequestOut(USB::DriverHandle handle, std::uint32_t recipient,
                                              std::uint32_t kind, std::uint8_t request, std::uint16_t wIndex,
                                              std::uint16_t wValue, std::uint16_t length,
                                              const std::uint8_t* data, std::uint32_t& transferred,
                                              unsigned int)
{
    Call call("ClassVendorRequestOut");
    call.record.recipient = recipient;
    call.record.kind = kind;
    call.record.request = request;
    call.record.wIndex = wIndex;
    call.record.wValue = wValue;
    DriverStatus status = Begin(call, handle);
    if (status == Code::Success)
        status = Transfer(call, false, const_cast<std::uint8_t*>(data), length, transferred);
    Finish(call, status);
    return status;
}

DriverStatus Simulator::ClassVendorRequestIn(USB::DriverHandle handle, std::uint32_t recipient,
                                             std::uint32_t kind, std::uint8_t request, std::uint16_t wIndex,
                                             std::uint16_t wValue, std::uint16_t length, std::uint8_t* data,
                                             std::uint32_t& transferred, unsigned int)
{
    Call call("ClassVendorRequestIn");
    call.record.recipient = recipient;
    call.record.kind = kind;
    call.record.request = request;
    call.record.wIndex = wIndex;
    call.record.wValue = wValue;
    DriverStatus status = Begin(call, handle);
    if (status == Code::Success)
        status = Transfer(call, true, data, length, transferred);
    Finish(call, status);
    return status;
}

DriverStatus Simulator::AudioControlRequestSet(USB::DriverHandle handle, std::uint8_t entity,
                                               std::uint8_t request, std::uint8_t selector,
                                               std::uint8_t channel, const std::uint8_t* data,
                                               std::uint16_t length, std::uint32_t& transferred, unsigned int)
{
    Call call("AudioControlRequestSet");
    call.record.request = request;
    call.record.wIndex = static_cast<std::uint16_t>(entity << 8);
    call.record.wValue = static_cast<std::uint16_t>((selector << 8) | channel);
    call.record.recipient = 1;
    call.record.kind = USB::DriverRequestKind::Class;
    DriverStatus status = Begin(call, handle);
    if (status == Code::Success)
        status = Transfer(call, false, const_cast<std::uint8_t*>(data), length, transferred);
    Finish(call, status);
    return status;
}

DriverStatus Simulator::AudioControlRequestGet(USB::DriverHandle handle, std::uint8_t entity,
                                               std::uint8_t request, std::uint8_t selector,
                                               std::uint8_t channel, std::uint8_t* data, std::uint16_t length,
                                               std::uint32_t& transferred, unsigned int)
{
    Call call("AudioControlRequestGet");
    call.record.request = request;
    call.record.wIndex = static_cast<std::uint16_t>(entity << 8);
    call.record.wValue = static_cast<std::uint16_t>((selector << 8) | channel);
    call.record.recipient = 1;
    call.record.kind = USB::DriverRequestKind::Class;
    DriverStatus status = Begin(call, handle);
    if (status == Code::Success)
        status = Transfer(call, true, data, length, transferred);
    Finish(call, status);
    return status;
}

DriverStatus Simulator::ReadDeviceNotification(USB::DriverHandle handle,
                                               USB::DriverNotification& notification)
{
    Call call("ReadDeviceNotification");
    DriverStatus status = Begin(call, handle);
    if (status == Code::Success) {
        auto& queue = call.device->unit->notifications;
        if (queue.empty()) {
            status = Code::NoNotification;
        } else {
            notification = queue.front();
            queue.pop_front();
            call.record.argument = notification.kind;
            call.record.data = notification.data;
        }
    }
    if (status == Code::NoNotification) {
        call.lock.unlock();  // polled every cycle: the empty answers stay out of the log
        return status;
    }
    Finish(call, status);
    return status;
}

DriverStatus Simulator::GetSupportedSampleRates(USB::DriverHandle handle, std::uint32_t maxCount,
                                                std::vector<std::uint32_t>& rates)
{
    Call call("GetSupportedSampleRates");
    const DriverStatus status = Begin(call, handle);
    if (status == Code::Success) {
        const auto& supported = call.device->unit->sampleRates;
        rates.assign(supported.begin(),
                     supported.begin() + std::min<std::size_t>(maxCount, supported.size()));
    }
    Finish(call, status);
    return status;
}

DriverStatus Simulator::SetSampleRate(USB::DriverHandle handle, std::uint32_t rate)
{
    Call call("SetSampleRate");
    call.record.argument = rate;
    DriverStatus status = Begin(call, handle);
    if (status == Code::Success) {
        SimUnit& unit = *call.device->unit;
        if (std::find(unit.sampleRates.begin(), unit.sampleRates.end(), rate) == unit.sampleRates.end())
            status = Code::InvalidParameter;
        else
            unit.sampleRate = rate;
    }
    Finish(call, status);
    return status;
}

DriverStatus Simulator::GetSupportedClockSources(USB::DriverHandle handle, std::uint32_t maxCount,
                                                 std::vector<USB::DriverClockSource>& sources)
{
    Call call("GetSupportedClockSources");
    const DriverStatus status = Begin(call, handle);
    if (status == Code::Success) {
        const SimUnit& unit = *call.device->unit;
        sources.clear();
        for (std::size_t i = 0; i < unit.clockSources.size() && i < maxCount; ++i)
            sources.push_back(ClockSourceRecord(unit, i));
    }
    Finish(call, status);
    return status;
}

DriverStatus Simulator::GetCurrentClockSource(USB::DriverHandle handle, USB::DriverClockSource& source)
{
    Call call("GetCurrentClockSource");
    DriverStatus status = Begin(call, handle);
    if (status == Code::Success) {
        const SimUnit& unit = *call.device->unit;
        if (unit.clockSource >= unit.clockSources.size()) {
            status = Code::EntityNotFound;
        } else {
            source = ClockSourceRecord(unit, unit.clockSource);
        }
    }
    Finish(call, status);
    return status;
}

DriverStatus Simulator::SetCurrentClockSource(USB::DriverHandle handle, std::uint32_t sourceId)
{
    Call call("SetCurrentClockSource");
    call.record.argument = sourceId;
    DriverStatus status = Begin(call, handle);
    if (status == Code::Success) {
        SimUnit& unit = *call.device->unit;
        if (sourceId == 0 || sourceId > unit.clockSources.size())
            status = Code::InvalidParameter;
        else
            unit.clockSource = sourceId - 1;
    }
    Finish(call, status);
    return status;
}

DriverStatus Simulator::GetCurrentStreamFormat(USB::DriverHandle handle, std::uint32_t direction,
                                               USB::DriverStreamFormat& format)
{
    Call call("GetCurrentStreamFormat");
    call.record.argument = direction;
    DriverStatus status = Begin(call, handle);
    if (status == Code::Success) {
        if (direction > 1)
            status = Code::InvalidParameter;
        else
            format.formatId = call.device->unit->streamFormats[direction];
    }
    Finish(call, status);
    return status;
}

DriverStatus Simulator::SetCurrentStreamFormat(USB::DriverHandle handle, std::uint32_t direction,
                                               std::uint32_t formatValue)
{
    Call call("SetCurrentStreamFormat");
    call.record.argument = formatValue;
    DriverStatus status = Begin(call, handle);
    if (status == Code::Success) {
        if (direction > 1 || (formatValue >> 16) != (1u << direction))
            status = Code::InvalidParameter;
        else
            call.device->unit->streamFormats[direction] = static_cast<std::uint16_t>(formatValue & 0xFFFF);
    }
    Finish(call, status);
    return status;
}

DriverStatus Simulator::GetStreamFormatSelectionMode(USB::DriverHandle handle, std::uint32_t& mode)
{
    Call call("GetStreamFormatSelectionMode");
    const DriverStatus status = Begin(call, handle);
    if (status == Code::Success)
        mode = call.device->unit->streamFormatSelectionMode;
    Finish(call, status);
    return status;
}

DriverStatus Simulator::GetAsioInstanceInfo(std::uint32_t instance, USB::DriverAsioInstanceInfo& info)
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (instance != 0)
        return Code::InvalidParameter;
    info = mAsio;
    return Code::Success;
}

DriverStatus Simulator::SetAsioBufferPreferredSize(std::uint32_t instance, std::uint32_t, std::uint32_t size,
                                                   std::uint32_t flags)
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (instance != 0 ||
        std::find(mAsio.bufferSizes.begin(), mAsio.bufferSizes.end(), size) == mAsio.bufferSizes.end())
        return Code::InvalidParameter;
    mAsio.preferredBufferSize = size;
    mAsio.flags = flags;
    return Code::Success;
}

DriverStatus Simulator::LoadFirmwareImageFromFile(const std::wstring& path, std::uint32_t)
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mDfu.LoadImage(NarrowPath(path));
}

DriverStatus Simulator::GetFirmwareImageSize(std::uint32_t& size, std::uint32_t)
{
    std::lock_guard<std::mutex> lock(mMutex);
    size = static_cast<std::uint32_t>(mDfu.UploadedImage().size());
    return Code::Success;
}

DriverStatus Simulator::GetFirmwareImage(std::uint8_t* buffer, std::uint32_t size, std::uint32_t& count,
                                         std::uint32_t)
{
    std::lock_guard<std::mutex> lock(mMutex);
    const std::vector<std::uint8_t>& image = mDfu.UploadedImage();
    count = static_cast<std::uint32_t>(std::min<std::size_t>(size, image.size()));
    std::copy_n(image.begin(), count, buffer);
    return Code::Success;
}

DriverStatus Simulator::StartDfuDownload(std::uint32_t deviceIndex, std::uint32_t, std::uint32_t flags)
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (deviceIndex >= mListing.size() || !mListing[deviceIndex]->plugged)
        return Code::DeviceGone;
    const DriverStatus status = mDfu.StartDownload(flags);
    if (status == Code::Success) {
        mDfuTarget = mListing[deviceIndex]->unit->serial;
        mDfuUnit = mDfuTarget;
    }
    return status;
}

std::string Simulator::DfuTarget() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mDfuTarget;
}

DriverStatus Simulator::StartDfuUpload(std::uint32_t deviceIndex, std::uint32_t, std::uint32_t flags)
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (deviceIndex >= mListing.size() || !mListing[deviceIndex]->plugged)
        return Code::DeviceGone;
    const std::uint32_t release = mListing[deviceIndex]->unit->release;
    const DriverStatus status = mDfu.StartUpload(
        {static_cast<std::uint8_t>(release), static_cast<std::uint8_t>(release >> 8)}, flags);
    if (status == Code::Success)
        mDfuUnit = mListing[deviceIndex]->unit->serial;
    return status;
}

DriverStatus Simulator::GetDfuStatus(USB::DriverDfuStatus& status)
{
    std::lock_guard<std::mutex> lock(mMutex);
    const DriverStatus result = mDfu.Status(status);
    // A unit runs the firmware last written into it: its release is the image's first two bytes
    // (low byte first, as an upload gives them), from the end of the transfer on.
    const std::vector<std::uint8_t>& written = mDfu.WrittenImage();
    const bool transferred = status.state == USB::DriverDfuState::EnteringAppMode ||
                             status.state == USB::DriverDfuState::Finished;
    if (transferred && written.size() >= 2 && !mDfuTarget.empty())
        if (const std::shared_ptr<SimUnit> unit = FindUnit(mDfuTarget))
            unit->release = static_cast<std::uint32_t>(written[0] | (written[1] << 8));
    return result;
}

DriverStatus Simulator::EndDfuProc()
{
    std::string restarting;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (mDfu.End())
            restarting = mDfuUnit;
        mDfuUnit.clear();
    }
    // The unit leaves the bus and comes back running its firmware, as after a power cycle.
    if (!restarting.empty()) {
        SetPlugged(restarting, std::nullopt, false);
        SetPlugged(restarting, std::nullopt, true);
    }
    return Code::Success;
}

}  // namespace Velmara::Simulator
