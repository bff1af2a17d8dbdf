#pragma once

#include "tscc/src/StateControllers/IStateControllerHost.h"
#include "tscc/src/StateControllers/PollingScheduler.h"
#include "velmarausblib/src/AudioInterface.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Velmara {
class USBParameterSet;
struct USBParameter;
}  // namespace Velmara

namespace Velmara::TessaroLib {
class LegacyDevice;
}

namespace Velmara::Tessaro {

// Keeps the program's parameter set and one connected unit in step: values the unit reports
// (listener callbacks, periodic reads) go to the parameters through the host with the
// do-not-apply flag; changed device parameters come from the host's worker and are written.
// Models derive from it, end their constructor with AttachToDevice and stop polling first in
// their destructor (their periodic reads use their members).
class IDeviceStateController : public USB::AudioInterface::Listener {
public:
    IDeviceStateController(USBParameterSet& parameters, IStateControllerHost& host,
                           std::weak_ptr<TessaroLib::LegacyDevice> device,
                           std::shared_ptr<USB::PollClock> clock = std::make_shared<USB::SteadyPollClock>());
    ~IDeviceStateController() override;
    IDeviceStateController(const IDeviceStateController&) = delete;
    IDeviceStateController& operator=(const IDeviceStateController&) = delete;

    void OnAsioSettingChanged(std::uint8_t unit, std::uint8_t setting, std::uint32_t value) override;

    // Removes this controller from the unit's listeners; false when the unit or its interface
    // has gone.
    virtual bool DetachFromDevice();
    // The model's write, else the generic one.
    virtual bool OnParamChanged(std::int32_t id, float value, const std::string& text);
    // Reads the whole device state into the parameters.
    virtual void RefreshAll() = 0;
    // Returns once no periodic read runs; none starts afterwards.
    virtual void StopPolling();
    // Sets "IsInit" and starts the periodic reads.
    virtual void OnInitialised();
    // The write of the parameters every model has: "Sample Rate", "Buffer Size",
    // "ASIO Safe Mode", "SetCurrentAsioDevice"; false for any other (not handled).
    virtual bool ApplyParamChange(std::int32_t id, float value, const std::string& text);
    // The model's own writes; true when it handled the change.
    virtual bool HandleParamChange(std::int32_t id, float value, const std::string& text) = 0;
    // Registers the model's periodic reads (AddPollingTask).
    virtual void RegisterPollingTasks(const std::shared_ptr<TessaroLib::LegacyDevice>& device) = 0;
    // True while writes the model queued for the unit are not all sent; a model that writes each
    // change as it is handed on has none. Any thread.
    virtual bool WritesPending() const { return false; }

    // Throws std::out_of_range for a name the set does not hold.
    USBParameter& GetParam(const std::string& name);
    // Only before OnInitialised; first run at start.
    void AddPollingTask(std::function<void()> task, std::uint32_t periodMs);

protected:
    // Registers the model's and the base's watches and reads; the last step of a model's
    // constructor.
    void AttachToDevice();
    // Once a second: whether the driver names this unit its preferred ASIO device.
    void UpdateCurrentAsioDevice();
    // The reaction to a changed audio control that models share: the value goes to its parameter
    // at once (do-not-apply) unless it is unchanged or no parameter has that address.
    void ControlChanged(std::uint8_t iface, std::uint8_t entity, std::uint16_t controlWord,
                        std::uint8_t channel, std::int32_t value);

    USBParameterSet& Parameters() { return mParameters; }
    IStateControllerHost& Host() { return mHost; }
    std::shared_ptr<TessaroLib::LegacyDevice> LockDevice() const { return mDevice.lock(); }

private:
    PollingScheduler mScheduler;
    USBParameterSet& mParameters;
    std::weak_ptr<TessaroLib::LegacyDevice> mDevice;
    IStateControllerHost& mHost;
};

}  // namespace Velmara::Tessaro
