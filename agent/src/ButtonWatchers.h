#pragma once

#include "velmarausblib/src/AudioInterface.h"
#include "velmarausblib/src/DeviceIdentifier.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace Velmara::TessaroLib {
class LegacyDevice;
class TSDevice;
}  // namespace Velmara::TessaroLib

namespace Velmara {
class PeriodicTask;
}

namespace Velmara::Agent {

// Called when a unit's control-center button changed; it must not block (the agent hands the
// rule to a thread of its own).
using ButtonPressed = std::function<void(const USB::UniqueDeviceIdentifier&)>;

// The agent's side of one unit: it only follows the unit's control-center button.
class IButtonWatcher {
public:
    virtual ~IButtonWatcher() = default;
};

// Where the button byte of the models driven control by control lies: a MEM read of one byte.
struct ButtonLocation {
    std::uint8_t entity = 0;
    std::uint16_t address = 0;
};
// The button of the product, nothing for the models without one in memory.
std::optional<ButtonLocation> FindButtonLocation(std::uint16_t productId);

// Tracks the last button value of a unit. The first good read is the baseline; each later value
// that differs from the last counts as a press.
class ButtonState {
public:
    // True when the value is a change from a known earlier value.
    bool Update(std::uint16_t value);

private:
    std::mutex mMutex;
    std::optional<std::uint16_t> mLast;
};

// 0xE502, 0xE504, 0xE50E: the button byte is watched by the unit's audio interface, whose poll
// thread reports its changes as vendor notifications.
class MemoryButtonWatcher final : public IButtonWatcher, public USB::AudioInterface::Listener {
public:
    MemoryButtonWatcher(std::shared_ptr<TessaroLib::LegacyDevice> device,
                        USB::UniqueDeviceIdentifier identifier, ButtonLocation location,
                        ButtonPressed pressed);
    ~MemoryButtonWatcher() override;

    void OnControlChanged(std::uint8_t, std::uint8_t, std::uint16_t, std::uint8_t, std::int32_t) override {}
    void OnClockSourcesChanged(std::uint8_t, std::uint8_t, std::vector<std::string>) override {}
    void OnClockSourceChanged(std::uint8_t, std::uint8_t, std::uint8_t) override {}
    void OnSampleRateChanged(std::uint8_t, std::uint8_t, std::uint32_t) override {}
    void OnAsioSettingChanged(std::uint8_t, std::uint8_t, std::uint32_t) override {}
    void OnVendorNotification(const USB::UniqueDeviceIdentifier& device, std::uint8_t iface,
                              std::uint8_t entity, std::uint16_t address,
                              const std::vector<std::uint8_t>& data) override;

private:
    std::weak_ptr<TessaroLib::LegacyDevice> mDevice;
    const USB::UniqueDeviceIdentifier mIdentifier;
    const ButtonLocation mLocation;
    const ButtonPressed mPressed;
    ButtonState mState;
};

// The rack (0xE520): the button state is its model request, polled every 400 ms.
class PolledButtonWatcher final : public IButtonWatcher {
public:
    static constexpr std::chrono::milliseconds kPollPeriod{400};

    // Polls on a thread of its own when startPolling is set; tests call Poll themselves.
    PolledButtonWatcher(std::shared_ptr<TessaroLib::TSDevice> device, USB::UniqueDeviceIdentifier identifier,
                        ButtonPressed pressed, bool startPolling = true);
    ~PolledButtonWatcher() override;

    void Poll();

private:
    std::weak_ptr<TessaroLib::TSDevice> mDevice;
    const USB::UniqueDeviceIdentifier mIdentifier;
    const ButtonPressed mPressed;
    ButtonState mState;
    std::unique_ptr<PeriodicTask> mPolling;
};

}  // namespace Velmara::Agent
