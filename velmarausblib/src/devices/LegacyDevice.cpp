#include "velmarausblib/src/devices/LegacyDevice.h"

#include "velmarausblib/src/protocol/AudioControl.h"

#include <unordered_map>

namespace Velmara::TessaroLib {

namespace {

using USB::Protocol::ClockEntity;
namespace AudioRequest = USB::Protocol::AudioRequest;
constexpr unsigned int ParamTimeoutMs = 500;
constexpr std::uint32_t SampleRateWatchPeriod = 8;

std::optional<std::uint32_t> StreamFormatOf(std::uint32_t rate)
{
    static const std::unordered_map<float, std::uint32_t> formats{
        {44100.0f, 1}, {48000.0f, 1}, {88200.0f, 2}, {96000.0f, 2}, {176400.0f, 3}, {192000.0f, 3}};
    const auto found = formats.find(static_cast<float>(rate));
    if (found == formats.end())
        return std::nullopt;
    return found->second;
}

}  // namespace

LegacyDevice::LegacyDevice(const std::shared_ptr<USB::AudioInterface>& audioInterface)
    : mAudioInterface(audioInterface)
{
    if (!audioInterface)
        LOG_ERROR("init", "Couldn't get audio interface");
}

LegacyDevice::~LegacyDevice() = default;

void LegacyDevice::LogInterfaceGone()
{
    LOG_WARNING("internal", "Cannot access audio interface");
}

bool LegacyDevice::ControlRead(std::uint8_t unit, std::uint16_t address, std::uint16_t length,
                               std::uint8_t* data, std::uint32_t* transferred, unsigned int timeoutMs)
{
    std::uint32_t count = 0;
    const USB::DeviceStatus status =
        CallAudioInterface([&](const std::shared_ptr<USB::AudioInterface>& audio) {
            return audio->ClassRequestIn(0, unit, address, length, data, count, timeoutMs, AudioRequest::Mem);
        });
    if (transferred)
        *transferred = count;
    return status == USB::DeviceStatus::Success;
}

bool LegacyDevice::ControlWrite(std::uint8_t unit, std::uint16_t address, std::uint16_t length,
                                std::uint8_t* data, std::uint32_t* transferred, unsigned int timeoutMs)
{
    std::uint32_t count = 0;
    const USB::DeviceStatus status =
        CallAudioInterface([&](const std::shared_ptr<USB::AudioInterface>& audio) {
            return audio->ClassRequestOut(0, unit, address, length, data, count, timeoutMs,
                                          AudioRequest::Mem);
        });
    if (transferred)
        *transferred = count;
    return status == USB::DeviceStatus::Success;
}

bool LegacyDevice::WriteMemory(std::uint8_t unit, std::uint8_t addressHigh, std::uint8_t addressLow,
                               std::uint16_t length, std::uint8_t* data, std::uint32_t* transferred,
                               unsigned int timeoutMs)
{
    std::uint32_t count = 0;
    const USB::DeviceStatus status =
        CallAudioInterface([&](const std::shared_ptr<USB::AudioInterface>& audio) {
            return audio->ControlRequestOut(0, unit, addressHigh, addressLow, length, data, count, timeoutMs,
                                            AudioRequest::Mem);
        });
    if (transferred)
        *transferred = count;
    return status == USB::DeviceStatus::Success;
}

std::uint32_t LegacyDevice::MakeAddress(std::uint32_t index, std::uint16_t subIndex) const
{
    return ((index & 0xFFFFFFu) << 8) | subIndex;
}

bool LegacyDevice::GetParam(std::uint16_t index, std::uint16_t subIndex, std::uint16_t* value, std::uint8_t)
{
    const auto address = static_cast<std::uint16_t>(MakeAddress(index, subIndex) & 0xFFFF);
    std::uint32_t transferred = 0;
    return ControlRead(GetVendorUnit(), address, GetValueSize(index), reinterpret_cast<std::uint8_t*>(value),
                       &transferred, ParamTimeoutMs);
}

bool LegacyDevice::SetParam(std::uint16_t index, std::uint16_t subIndex, std::uint16_t* value, std::uint8_t)
{
    const auto address = static_cast<std::uint16_t>(MakeAddress(index, subIndex) & 0xFFFF);
    std::uint32_t transferred = 0;
    return ControlWrite(GetVendorUnit(), address, GetValueSize(index), reinterpret_cast<std::uint8_t*>(value),
                        &transferred, ParamTimeoutMs);
}

bool LegacyDevice::SetSampleRate(std::uint32_t rate, std::int32_t timeoutMs)
{
    return CallAudioInterface([&](const std::shared_ptr<USB::AudioInterface>& audio) {
               return audio->SetSampleRate(0, ClockEntity, rate, static_cast<unsigned int>(timeoutMs));
           }) == USB::DeviceStatus::Success;
}

std::uint32_t LegacyDevice::GetCurrentSampleRate()
{
    std::uint32_t rate = 0;
    const USB::DeviceStatus status =
        CallAudioInterface([&](const std::shared_ptr<USB::AudioInterface>& audio) {
            return audio->GetSampleRate(0, GetVendorUnit(), rate, 0);
        });
    return status == USB::DeviceStatus::Success ? rate : 0;
}

bool LegacyDevice::SetSampleRateWithStreamFormat(std::uint32_t rate, std::int32_t timeoutMs)
{
    const std::uint32_t current = GetCurrentSampleRate();
    if (rate == current)
        return true;
    const std::optional<std::uint32_t> format = StreamFormatOf(rate);
    if (!format) {
        LOG_ERROR("param", "Couldn't find the StreamFormat for SampleRate: ", rate);
        return false;
    }
    const auto setRate = [&] {
        return CallAudioInterface([&](const std::shared_ptr<USB::AudioInterface>& audio) {
            return audio->SetSampleRate(0, ClockEntity, rate, static_cast<unsigned int>(timeoutMs));
        });
    };
    USB::DeviceStatus status = USB::DeviceStatus::GenericFailure;
    if (rate < current)
        status = setRate();
    std::uint32_t direction = 0;
    std::uint32_t currentFormat = 0;
    const USB::DeviceStatus read = CallAudioInterface([&](const std::shared_ptr<USB::AudioInterface>& audio) {
        return audio->GetStreamFormat(0, ClockEntity, direction, currentFormat, 0);
    });
    if (read == USB::DeviceStatus::Success && currentFormat != *format) {
        for (std::uint32_t dir : {0u, 1u}) {
            std::uint32_t target = *format;
            status = CallAudioInterface([&](const std::shared_ptr<USB::AudioInterface>& audio) {
                return audio->SetStreamFormat(0, ClockEntity, dir, target, 0);
            });
            if (status != USB::DeviceStatus::Success)
                break;
        }
    }
    if (rate > current)
        status = setRate();
    if (status != USB::DeviceStatus::Success) {
        LOG_ERROR("param", "Couldn't set sample rate: ", rate);
        return false;
    }
    return true;
}

bool LegacyDevice::SetClockSource(std::uint8_t source, unsigned int timeoutMs)
{
    return CallAudioInterface([&](const std::shared_ptr<USB::AudioInterface>& audio) {
               return audio->SetClockSource(0, ClockEntity, source, timeoutMs);
           }) == USB::DeviceStatus::Success;
}

void LegacyDevice::WatchSampleRate()
{
    WithAudioInterface([](const std::shared_ptr<USB::AudioInterface>& audio) {
        audio->AddWatch(USB::WatchKind::SampleRate, 0, ClockEntity, 0, 0, SampleRateWatchPeriod);
    });
}

bool LegacyDevice::GetSampleRates(std::uint8_t iface, std::uint8_t unit, std::vector<std::uint32_t>& rates)
{
    return CallAudioInterface([&](const std::shared_ptr<USB::AudioInterface>& audio) {
               return audio->GetSampleRates(iface, unit, rates);
           }) == USB::DeviceStatus::Success;
}

bool LegacyDevice::SetReadyCallback(std::function<void()> callback)
{
    std::lock_guard<std::mutex> lock(mReadyMutex);
    mReadyCallback = std::move(callback);
    return mReady;
}

void LegacyDevice::BecomeReady()
{
    std::function<void()> callback;
    {
        std::lock_guard<std::mutex> lock(mReadyMutex);
        mReady = true;
        callback = mReadyCallback;
    }
    if (callback)
        callback();
}

std::optional<std::uint16_t> LegacyDevice::FindStateParam(const std::vector<StateParamName>& names,
                                                          std::string_view name)
{
    for (const StateParamName& entry : names)
        if (entry.name == name)
            return entry.value;
    return std::nullopt;
}

bool LegacyDevice::StateParamByName(std::optional<std::uint16_t> index, std::string_view name,
                                    std::uint16_t subIndex, std::uint16_t* value, std::uint8_t stateType,
                                    bool write)
{
    if (!index) {
        LOG_ERROR("internal", write ? "SetParam Error: " : "GetParam Error: ", name,
                  " cannot be found in the state enum");
        return false;
    }
    return write ? SetParam(*index, subIndex, value, stateType)
                 : GetParam(*index, subIndex, value, stateType);
}

bool IsAudioInterfaceAvailable(const std::weak_ptr<LegacyDevice>& device)
{
    const std::shared_ptr<LegacyDevice> locked = device.lock();
    return locked && locked->CallAudioInterface(
                         [](const std::shared_ptr<USB::AudioInterface>& audio) { return audio->IsOpen(); });
}

}  // namespace Velmara::TessaroLib
