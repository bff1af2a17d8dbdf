#include "simulator/src/Simulator.h"

#include "basictools/stlutils/UnicodeText.h"
#include "simulator/src/SimModels.h"

#include <algorithm>
#include <cstdio>

namespace Velmara::Simulator {

namespace {

using USB::DriverStatus;
namespace Code = USB::DriverCode;

}  // namespace

Simulator::Simulator(std::shared_ptr<SimClock> clock) : mClock(clock), mDfu(std::move(clock))
{
    mAsio.bufferSizes = {32, 64, 128, 256, 512, 1024, 2048};
    mAsio.preferredBufferSize = 256;
}

Simulator::~Simulator() = default;

std::shared_ptr<SimUnit> Simulator::FindUnit(const std::string& serial) const
{
    for (const DevicePtr& device : mDevices)
        if (device->unit->serial == serial)
            return device->unit;
    return nullptr;
}

bool Simulator::AddUnit(const SimUnit& unit)
{
    const std::optional<SimModel> model = FindModel(unit.model);
    std::lock_guard<std::mutex> lock(mMutex);
    if (!model || unit.serial.empty() || FindUnit(unit.serial))
        return false;
    auto shared = std::make_shared<SimUnit>(unit);
    if (shared->product.empty())
        shared->product = std::string(model->productText);
    if (shared->flags == 0)
        shared->flags = model->flags;
    for (std::uint16_t productId : {model->productId, model->commProductId}) {
        if (productId == 0)
            continue;
        auto device = std::make_shared<SimDevice>();
        device->unit = shared;
        device->productId = productId;
        device->instanceId =
            InstanceId(static_cast<std::uint16_t>(USB::FamilyVendorId), productId, unit.serial);
        mDevices.push_back(device);
    }
    return true;
}

bool Simulator::SetPlugged(const std::string& serial, std::optional<std::uint16_t> productId, bool plugged)
{
    std::vector<USB::UniqueDeviceIdentifier> changed;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        for (const DevicePtr& device : mDevices) {
            if (device->unit->serial != serial || (productId && *productId != device->productId) ||
                device->plugged == plugged)
                continue;
            device->plugged = plugged;
            if (plugged)
                device->listingDelay = mListingDelay;
            changed.emplace_back(USB::FamilyVendorId, device->productId, device->instanceId);
        }
        if (plugged && !changed.empty())
            mListingDelay = 0;
    }
    for (const USB::UniqueDeviceIdentifier& identifier : changed)
        mHotplug->Emit(identifier, plugged);
    return !changed.empty();
}

bool Simulator::Plug(const std::string& serial, std::optional<std::uint16_t> productId)
{
    return SetPlugged(serial, productId, true);
}

bool Simulator::Unplug(const std::string& serial, std::optional<std::uint16_t> productId)
{
    return SetPlugged(serial, productId, false);
}

std::optional<std::string> Simulator::DeviceInstanceId(const std::string& serial,
                                                       std::uint16_t productId) const
{
    std::lock_guard<std::mutex> lock(mMutex);
    for (const DevicePtr& device : mDevices)
        if (device->unit->serial == serial && device->productId == productId)
            return device->instanceId;
    return std::nullopt;
}

bool Simulator::EditUnit(const std::string& serial, const std::function<void(SimUnit&)>& edit)
{
    std::lock_guard<std::mutex> lock(mMutex);
    const std::shared_ptr<SimUnit> unit = FindUnit(serial);
    if (!unit)
        return false;
    edit(*unit);
    return true;
}

bool Simulator::SetMemory(const std::string& serial, const MemoryKey& key,
                          const std::vector<std::uint8_t>& bytes)
{
    return EditUnit(serial, [&](SimUnit& unit) { unit.memory[key] = bytes; });
}

std::optional<std::vector<std::uint8_t>> Simulator::GetMemory(const std::string& serial,
                                                              const MemoryKey& key) const
{
    std::lock_guard<std::mutex> lock(mMutex);
    const std::shared_ptr<SimUnit> unit = FindUnit(serial);
    if (!unit)
        return std::nullopt;
    const auto found = unit->memory.find(key);
    if (found == unit->memory.end())
        return std::nullopt;
    return found->second;
}

bool Simulator::QueueNotification(const std::string& serial, const USB::DriverNotification& notification)
{
    return EditUnit(serial, [&](SimUnit& unit) { unit.notifications.push_back(notification); });
}

bool Simulator::SetSampleRateFromPanel(const std::string& serial, std::uint32_t rate)
{
    return EditUnit(serial, [&](SimUnit& unit) { unit.sampleRate = rate; });
}

void Simulator::FailNextRequests(int count, DriverStatus status, std::optional<std::uint8_t> request)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mFailCount = count;
    mFailStatus = status;
    mFailRequest = request;
}

void Simulator::DelayListing(int count)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mListingDelay = count;
}

void Simulator::FailDfu(DriverStatus completionStatus)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mDfu.Fail(completionStatus);
}

void Simulator::SetAsioInfo(const USB::DriverAsioInstanceInfo& info)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mAsio = info;
}

std::size_t Simulator::OpenHandleCount() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mHandles.size();
}

bool Simulator::CheckApiVersion(std::uint32_t major, std::uint32_t minor)
{
    return major == 5 && minor <= 8;
}

std::uint32_t Simulator::GetApiVersion()
{
    return (5u << 16) | 8u;
}

DriverStatus Simulator::EnumerateDevices()
{
    std::lock_guard<std::mutex> lock(mMutex);
    mListing.clear();
    for (const DevicePtr& device : mDevices) {
        if (!device->plugged)
            continue;
        if (device->listingDelay > 0)
            --device->listingDelay;
        else
            mListing.push_back(device);
    }
    return Code::Success;
}

std::uint32_t Simulator::GetDeviceCount()
{
    std::lock_guard<std::mutex> lock(mMutex);
    return static_cast<std::uint32_t>(mListing.size());
}

DriverStatus Simulator::OpenDeviceByIndex(std::uint32_t index, USB::DriverHandle& handle)
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (index >= mListing.size())
        return Code::InvalidParameter;
    if (!mListing[index]->plugged)
        return Code::DeviceGone;
    handle = mNextHandle++;
    mHandles[handle] = mListing[index];
    return Code::Success;
}

DriverStatus Simulator::CloseDevice(USB::DriverHandle handle)
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mHandles.erase(handle) ? Code::Success : Code::InvalidHandle;
}

DriverStatus Simulator::GetDeviceProperties(USB::DriverHandle handle, USB::DriverDeviceProperties& properties)
{
    std::lock_guard<std::mutex> lock(mMutex);
    const auto found = mHandles.find(handle);
    if (found == mHandles.end())
        return Code::InvalidHandle;
    const SimDevice& device = *found->second;
    if (!device.plugged)
        return Code::DeviceGone;
    const SimUnit& unit = *device.unit;
    const bool comm = device.productId != FindModel(unit.model)->productId;
    properties.vendorId = static_cast<std::uint32_t>(USB::FamilyVendorId);
    properties.productId = device.productId;
    properties.revisionNumber = unit.release;
    properties.serialNumber = stlutils::Utf8ToUtf16(unit.serial);
    properties.manufacturer = stlutils::Utf8ToUtf16(unit.manufacturer);
    properties.product = stlutils::Utf8ToUtf16(unit.product);
    properties.flags = comm ? USB::DriverDeviceFlag::HighSpeed : unit.flags;
    if (device.preferredAsio)
        properties.flags |= USB::DriverDeviceFlag::PreferredAsioDevice;
    return Code::Success;
}

DriverStatus Simulator::GetDeviceInstanceIdString(USB::DriverHandle handle, std::u16string& instanceId)
{
    std::lock_guard<std::mutex> lock(mMutex);
    const auto found = mHandles.find(handle);
    if (found == mHandles.end())
        return Code::InvalidHandle;
    instanceId = stlutils::Utf8ToUtf16(found->second->instanceId);
    return Code::Success;
}

DriverStatus Simulator::UnregisterPnpNotification()
{
    return Code::Success;
}

DriverStatus Simulator::SetPreferredAsioDevice(USB::DriverHandle handle)
{
    std::lock_guard<std::mutex> lock(mMutex);
    const auto found = mHandles.find(handle);
    if (found == mHandles.end())
        return Code::InvalidHandle;
    for (const DevicePtr& device : mDevices)
        device->preferredAsio = device == found->second;
    return Code::Success;
}

std::string Simulator::StatusCodeString(DriverStatus status)
{
    char text[48];
    std::snprintf(text, sizeof(text), "simulated driver status 0x%08X", status);
    return text;
}

}  // namespace Velmara::Simulator
