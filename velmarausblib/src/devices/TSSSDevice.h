#pragma once

#include "velmarausblib/src/PollClock.h"
#include "velmarausblib/src/devices/GenericUsbDevice.h"
#include "velmarausblib/src/devices/ProductIds.h"

#include <atomic>
#include <functional>
#include <thread>

namespace Velmara::USB {
class IDeviceManager;
}

namespace Velmara::TessaroLib {

// The 16-channel rack model. Its parameters travel in vendor requests to its communication
// interface, a second USB device (0xE521) with the same serial, which a search thread finds; the
// device becomes ready when it is found.
class TSSSDevice final : public GenericUsbDevice {
public:
    // The value of a state parameter's name in the enumeration of a state record (0 volatile, 1 main,
    // 2 names, 3 globals, 4 production); installed by the rack's state model.
    using StateParamLookup =
        std::function<std::optional<std::uint16_t>(std::uint8_t stateType, std::string_view name)>;
    static void SetStateParamLookup(StateParamLookup lookup);

    static constexpr std::chrono::milliseconds SearchPause{100};

    // Starts the search at once; the manager must outlive the device.
    TSSSDevice(const std::shared_ptr<USB::AudioInterface>& audioInterface, USB::IDeviceManager* manager,
               std::shared_ptr<USB::PollClock> clock = std::make_shared<USB::SteadyPollClock>());
    ~TSSSDevice() override;

    std::string_view GetPresetFileExtension() const override { return "*.rack16"; }
    std::uint8_t GetVendorUnit() const override { return 79; }
    std::uint16_t GetValueSize(std::uint16_t) const override { return 2; }
    std::uint8_t GetSecondaryUnit() const override { return 78; }
    std::uint16_t GetProductId() const override { return ProductId::TSSS; }
    bool SetSampleRate(std::uint32_t rate, std::int32_t timeoutMs) override
    {
        return SetSampleRateWithStreamFormat(rate, timeoutMs);
    }
    // Reads the unit's button state.
    bool ModelRequest1(std::uint16_t* value) override;
    // Sends the text, with its terminating zero, as the unit's serial-number text.
    bool ModelRequest2(const std::string& text) override;
    bool GetStateParam(std::string_view name, std::uint16_t subIndex, std::uint16_t* value,
                       std::uint8_t stateType) override;
    bool SetStateParam(std::string_view name, std::uint16_t subIndex, std::uint16_t* value,
                       std::uint8_t stateType) override;

    // Starts the search again (the communication interface came back).
    void StartSearch();
    // Ends a running search and waits for its thread.
    void StopSearch();
    bool IsSearchDone() const { return mSearchDone; }
    // Whether the communication interface found last is still there and open.
    bool HasCommunicationInterface() const;

private:
    void StopSearchLocked();
    void Search();
    bool StateParam(std::string_view name, std::uint16_t subIndex, std::uint16_t* value,
                    std::uint8_t stateType, bool write);

    USB::IDeviceManager* mManager;
    std::shared_ptr<USB::PollClock> mClock;
    std::mutex mSearchMutex;  // starting and stopping
    std::atomic<bool> mSearchDone{false};
    std::thread mSearchThread;
};

}  // namespace Velmara::TessaroLib
