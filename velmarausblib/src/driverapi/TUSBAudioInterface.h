#pragma once

#include "velmarausblib/src/AudioInterface.h"
#include "velmarausblib/src/driverapi/DriverDspMixer.h"
#include "velmarausblib/src/driverapi/TUsbInterface.h"

#include <memory>

namespace Velmara::USB {

// The audio interface of the units under the audio driver: audio-class and vendor requests,
// clock, rate, stream-format and ASIO settings through the driver's API, control changes from the
// driver's notifications, and the driver's optional DSP mixer.
class TUSBAudioInterface : public AudioInterface {
public:
    using AudioInterface::AudioInterface;
    ~TUSBAudioInterface() override;

    // Opens the unit with the parameters; the result is the status of the open.
    DeviceStatus Open(const OpenParameters& parameters) override;
    void Close() override;

    DeviceStatus RequestIn(std::uint8_t iface, std::uint8_t entity, std::uint16_t wValue,
                           std::uint16_t length, std::uint8_t* data, std::uint32_t& transferred,
                           unsigned int timeoutMs, std::uint8_t request, std::uint8_t requestType) override;
    DeviceStatus RequestOut(std::uint8_t iface, std::uint8_t entity, std::uint16_t wValue,
                            std::uint16_t length, std::uint8_t* data, std::uint32_t& transferred,
                            unsigned int timeoutMs, std::uint8_t request, std::uint8_t requestType) override;
    DeviceStatus ControlOut(std::uint8_t iface, std::uint8_t entity, std::uint8_t request,
                            std::uint8_t selector, std::uint8_t channel, std::uint16_t length,
                            std::uint8_t* data, std::uint32_t& transferred, unsigned int timeoutMs,
                            std::uint8_t requestType) override;
    DeviceStatus ControlIn(std::uint8_t iface, std::uint8_t entity, std::uint8_t request,
                           std::uint8_t selector, std::uint8_t channel, std::uint16_t length,
                           std::uint8_t* data, std::uint32_t& transferred, unsigned int timeoutMs,
                           std::uint8_t requestType) override;

    DeviceStatus GetClockSources(std::uint8_t iface, std::uint8_t entity,
                                 std::vector<std::string>& names) override;
    DeviceStatus GetClockSourceIndex(std::uint8_t iface, std::uint8_t entity, std::uint8_t& index,
                                     unsigned int timeoutMs) override;
    DeviceStatus SetClockSource(std::uint8_t iface, std::uint8_t entity, std::uint8_t index,
                                unsigned int timeoutMs) override;
    DeviceStatus GetSampleRates(std::uint8_t iface, std::uint8_t entity,
                                std::vector<std::uint32_t>& rates) override;
    DeviceStatus GetSampleRate(std::uint8_t iface, std::uint8_t entity, std::uint32_t& rate,
                               unsigned int timeoutMs) override;
    DeviceStatus SetSampleRate(std::uint8_t iface, std::uint8_t entity, std::uint32_t rate,
                               unsigned int timeoutMs) override;
    DeviceStatus GetStreamFormat(std::uint8_t iface, std::uint8_t entity, std::uint32_t& direction,
                                 std::uint32_t& format, unsigned int timeoutMs) override;
    DeviceStatus SetStreamFormat(std::uint8_t iface, std::uint8_t entity, std::uint32_t& direction,
                                 std::uint32_t& format, unsigned int timeoutMs) override;
    DeviceStatus GetStreamFormatSelectionMode(std::uint8_t iface, std::uint8_t entity, std::uint32_t& mode,
                                              unsigned int timeoutMs) override;
    DeviceStatus GetAsioMinBufferSize(std::uint8_t iface, std::uint8_t entity, std::uint32_t& size,
                                      unsigned int timeoutMs) override;
    DeviceStatus GetAsioMaxBufferSize(std::uint8_t iface, std::uint8_t entity, std::uint32_t& size,
                                      unsigned int timeoutMs) override;
    DeviceStatus GetAsioBufferSize(std::uint8_t iface, std::uint8_t entity, std::uint32_t& size,
                                   unsigned int timeoutMs) override;
    DeviceStatus SetAsioBufferSize(std::uint8_t iface, std::uint8_t entity, std::uint32_t size,
                                   unsigned int timeoutMs) override;
    DeviceStatus GetAsioSafeMode(std::uint8_t iface, std::uint8_t entity, std::uint32_t& on,
                                 unsigned int timeoutMs) override;
    DeviceStatus SetAsioSafeMode(std::uint8_t iface, std::uint8_t entity, bool on,
                                 unsigned int timeoutMs) override;

    bool HandlesControlWatch(std::uint8_t address1, std::uint8_t address2, std::uint16_t word1,
                             std::uint16_t word2, std::uint32_t period) override;
    void OnPollCycle() override;

    void SetMixerGain(int sourceKind, int sourceIndex, int busKind, int busIndex, double gain) override;
    double GetMixerGain(int sourceKind, int sourceIndex, int busKind, int busIndex) override;
    void SetOutputGain(int busKind, int busIndex, double gain) override;
    std::int32_t GetOutputLevel(int busKind, int index) override;
    std::int32_t GetInputLevel(int sourceKind, int index) override;
    void UpdateLevels() override;

    // The driver-side generic interface, or null before the first Open.
    TUsbInterface* Driver() const { return static_cast<TUsbInterface*>(GetGenericInterface()); }

private:
    // Runs a driver call with the API and handle, translating its status; InvalidDevice before Open.
    template <typename Call>
    DeviceStatus Run(Call&& call,
                     TUsbInterface::OnInvalidDevice onInvalid = TUsbInterface::OnInvalidDevice::Keep);
    DeviceStatus ReadAsioInfo(DriverAsioInstanceInfo& info);

    std::vector<std::uint32_t> mClockSourceIds;
    std::unique_ptr<DriverDspMixer> mMixer;
};

}  // namespace Velmara::USB
