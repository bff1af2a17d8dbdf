#pragma once

#include "basictools/log/CLog.h"
#include "velmarausblib/src/AudioInterface.h"
#include "velmarausblib/src/devices/TSDevice.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Velmara::TessaroLib {

// A name of a model's state-parameter enumeration and its value.
struct StateParamName {
    std::string_view name;
    std::uint16_t value;
};

// The device object of the units driven through the audio driver: every transfer goes through the
// unit's audio interface, held by weak reference so that the object outlives an unplugged unit.
class LegacyDevice : public TSDevice {
public:
    explicit LegacyDevice(const std::shared_ptr<USB::AudioInterface>& audioInterface);
    ~LegacyDevice() override;

    std::string_view GetPresetFileTag() const override { return {}; }
    bool ModelRequest1(std::uint16_t*) override { return false; }
    bool ModelRequest2(const std::string&) override { return false; }
    bool GetParam(std::uint16_t index, std::uint16_t subIndex, std::uint16_t* value,
                  std::uint8_t selector) override;
    bool GetStateParam(std::string_view, std::uint16_t, std::uint16_t*, std::uint8_t) override
    {
        return false;
    }
    bool SetParam(std::uint16_t index, std::uint16_t subIndex, std::uint16_t* value,
                  std::uint8_t selector) override;
    bool SetStateParam(std::string_view, std::uint16_t, std::uint16_t*, std::uint8_t) override
    {
        return false;
    }
    bool SetSampleRate(std::uint32_t rate, std::int32_t timeoutMs) override;
    bool ControlRead(std::uint8_t unit, std::uint16_t address, std::uint16_t length, std::uint8_t* data,
                     std::uint32_t* transferred, unsigned int timeoutMs) override;
    bool ControlWrite(std::uint8_t unit, std::uint16_t address, std::uint16_t length, std::uint8_t* data,
                      std::uint32_t* transferred, unsigned int timeoutMs) override;
    std::uint32_t MakeAddress(std::uint32_t index, std::uint16_t subIndex) const override;

    // Runs fn on the audio interface while holding it. fn returns a DeviceStatus (the result, with
    // a failure when the interface has gone), a bool (false when gone) or a UniqueDeviceIdentifier
    // (a default one when gone).
    template <typename Fn>
    auto CallAudioInterface(Fn&& fn);
    // Runs fn on the audio interface while holding it; false when the interface has gone.
    template <typename Fn>
    bool WithAudioInterface(Fn&& fn);
    // The identifier fn reads from the interface, or a default one when the interface has gone.
    template <typename Fn>
    USB::UniqueDeviceIdentifier GetIdentifier(Fn&& fn)
    {
        return CallAudioInterface(std::forward<Fn>(fn));
    }

    // MEM write with the address given as its two bytes.
    bool WriteMemory(std::uint8_t unit, std::uint8_t addressHigh, std::uint8_t addressLow,
                     std::uint16_t length, std::uint8_t* data, std::uint32_t* transferred,
                     unsigned int timeoutMs);
    // The current rate in Hz, 0 when it cannot be read.
    std::uint32_t GetCurrentSampleRate();
    // Changes rate and stream formats in the order the driver needs: a lower rate first, a higher
    // rate after the formats.
    bool SetSampleRateWithStreamFormat(std::uint32_t rate, std::int32_t timeoutMs);
    bool SetClockSource(std::uint8_t source, unsigned int timeoutMs);
    void WatchSampleRate();
    bool GetSampleRates(std::uint8_t iface, std::uint8_t unit, std::vector<std::uint32_t>& rates);

    // The ready flag: set at construction except for the rack, which becomes ready once its
    // communication interface is found.
    bool IsReady() const { return mReady; }
    // Stores the callback run each time the device becomes ready; returns whether it is ready now
    // (then the callback was not run for it).
    bool SetReadyCallback(std::function<void()> callback);

protected:
    // The audio interface while it lives, without logging when it has gone.
    std::shared_ptr<USB::AudioInterface> LiveAudioInterface() const { return mAudioInterface.lock(); }
    // Marks the device ready and runs the stored callback, outside the lock.
    void BecomeReady();
    void SetReady(bool ready) { mReady = ready; }
    // Reads or writes a state parameter by name: logs and fails when the name is unknown.
    bool StateParamByName(std::optional<std::uint16_t> index, std::string_view name, std::uint16_t subIndex,
                          std::uint16_t* value, std::uint8_t stateType, bool write);
    static std::optional<std::uint16_t> FindStateParam(const std::vector<StateParamName>& names,
                                                       std::string_view name);

private:
    static void LogInterfaceGone();

    std::weak_ptr<USB::AudioInterface> mAudioInterface;
    std::atomic<bool> mReady{true};
    std::mutex mReadyMutex;
    std::function<void()> mReadyCallback;
};

template <typename Fn>
auto LegacyDevice::CallAudioInterface(Fn&& fn)
{
    using Result = std::invoke_result_t<Fn, const std::shared_ptr<USB::AudioInterface>&>;
    const std::shared_ptr<USB::AudioInterface> audio = mAudioInterface.lock();
    if constexpr (std::is_same_v<Result, USB::DeviceStatus>) {
        USB::DeviceStatus status = USB::DeviceStatus::GenericFailure;
        if (audio)
            status = fn(audio);
        else
            LogInterfaceGone();
        LOG_DEBUG("internal", "Call to audio interface returned DeviceStatus ", USB::StatusName(status));
        return status;
    } else if constexpr (std::is_same_v<Result, bool>) {
        bool result = false;
        if (audio)
            result = fn(audio);
        else
            LogInterfaceGone();
        LOG_DEBUG("internal", "Call to audio interface returned ", result ? "true" : "false");
        return result;
    } else {
        static_assert(std::is_same_v<Result, USB::UniqueDeviceIdentifier>, "unsupported result of the call");
        if (!audio) {
            LogInterfaceGone();
            return USB::UniqueDeviceIdentifier();
        }
        return fn(audio);
    }
}

template <typename Fn>
bool LegacyDevice::WithAudioInterface(Fn&& fn)
{
    const std::shared_ptr<USB::AudioInterface> audio = mAudioInterface.lock();
    if (!audio) {
        LogInterfaceGone();
        return false;
    }
    fn(audio);
    return true;
}

// Whether the device object still exists and its audio interface is alive and open.
bool IsAudioInterfaceAvailable(const std::weak_ptr<LegacyDevice>& device);

}  // namespace Velmara::TessaroLib
