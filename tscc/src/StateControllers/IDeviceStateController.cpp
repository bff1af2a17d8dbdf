/*
 * Moves values between one unit and the parameter set in both directions. What the unit reports is
 * normalised and handed to the host marked as not to be applied, so that it is not written back;
 * changes made in the program enter through OnParamChanged, where the model comes before the
 * generic write. The unit is held weakly and locked for each operation, which does nothing or
 * returns false once the unit has gone. Watches and reads are registered first, OnInitialised then
 * starts the reads, and destruction stops them before it removes the watches.
 */
#include "tscc/src/StateControllers/IDeviceStateController.h"

#include "basictools/log/CLog.h"
#include "tscc/src/Controller/params/USBParameterSet.h"
#include "velmarausblib/src/devices/LegacyDevice.h"
#include "velmarausblib/src/driverapi/IDriverApi.h"
#include "velmarausblib/src/driverapi/TUsbInterface.h"

#include <exception>

namespace Velmara::Tessaro {
namespace {

// The ASIO settings of the driver: unit 6, setting 0 the buffer size, setting 1 the safe mode.
constexpr std::uint8_t kAsioUnit = 6;
constexpr std::uint8_t kAsioBufferSize = 0;
constexpr std::uint8_t kAsioSafeMode = 1;
constexpr std::uint32_t kAsioPollDivisor = 8;
constexpr std::uint32_t kCurrentAsioDevicePeriodMs = 1000;
constexpr unsigned int kAsioTimeoutMs = 1000;

// Null when the unit is reached through some other kind of interface, so callers test the result
// before they use it.
USB::TUsbInterface* DriverInterfaceOf(const USB::AudioInterface& audio)
{
    return dynamic_cast<USB::TUsbInterface*>(audio.GetGenericInterface());
}

// The lookups by setting and by address return a reference and so cannot answer with null; a
// parameter without a positive id or without a name means that nothing matched.
bool IsEmptyStandIn(const USBParameter& parameter)
{
    return parameter.mId <= 0 || parameter.mName.empty();
}

}  // namespace

// Registers nothing yet: RegisterPollingTasks is pure virtual here, so registration has to wait
// for the model's constructor, which calls AttachToDevice.
IDeviceStateController::IDeviceStateController(USBParameterSet& parameters, IStateControllerHost& host,
                                               std::weak_ptr<TessaroLib::LegacyDevice> device,
                                               std::shared_ptr<USB::PollClock> clock)
    : mScheduler(std::move(clock)), mParameters(parameters), mDevice(std::move(device)), mHost(host)
{}

IDeviceStateController::~IDeviceStateController()
{
    // The model's members are already gone at this point, so this stop comes too late for reads
    // that use them; it covers the base's own read.
    mScheduler.Stop();
    // Only this controller's watches go: a successor may already watch the same unit.
    if (const auto device = mDevice.lock())
        device->WithAudioInterface(
            [this](const std::shared_ptr<USB::AudioInterface>& audio) { audio->RemoveWatches(this); });
    else
        LOG_WARNING("TSDevice", "TSDevice is already expired");
    mDevice.reset();
    // The scheduler's destructor joins the polling thread.
}

USBParameter& IDeviceStateController::GetParam(const std::string& name)
{
    return mParameters.GetParam(name);
}

void IDeviceStateController::AddPollingTask(std::function<void()> task, std::uint32_t periodMs)
{
    mScheduler.AddTask({std::move(task), periodMs, 0});
}

void IDeviceStateController::AttachToDevice()
{
    // Holding the lock as a shared pointer keeps the unit alive until all the steps are done. If
    // it has already gone, the controller stays without watches and reads, and no error is raised.
    const auto device = mDevice.lock();
    if (!device)
        return;
    RegisterPollingTasks(device);
    device->WithAudioInterface([this](const std::shared_ptr<USB::AudioInterface>& audio) {
        // The last argument names this controller as the owner of the watch; the destructor
        // removes watches by the same pointer.
        audio->AddWatch(USB::WatchKind::AsioSetting, kAsioUnit, kAsioBufferSize, 0, 0, kAsioPollDivisor,
                        this);
        audio->AddWatch(USB::WatchKind::AsioSetting, kAsioUnit, kAsioSafeMode, 0, 0, kAsioPollDivisor, this);
    });
    AddPollingTask([this] { UpdateCurrentAsioDevice(); }, kCurrentAsioDevicePeriodMs);
    // Restarted so that the watches registered above take effect.
    device->WithAudioInterface([](const std::shared_ptr<USB::AudioInterface>& audio) {
        audio->StopPolling();
        audio->StartPolling();
    });
}

void IDeviceStateController::OnInitialised()
{
    // Handed to the host before the scheduler starts, so no periodic read can publish ahead of it.
    // If the set has no such parameter, GetParam throws and the reads do not start.
    mHost.SetParameterInGuiThread(GetParam("IsInit").mId, "", true, 1.0f);
    mScheduler.Start();
}

void IDeviceStateController::StopPolling()
{
    mScheduler.Stop();
}

bool IDeviceStateController::DetachFromDevice()
{
    const auto device = mDevice.lock();
    if (!device)
        return false;
    return device->WithAudioInterface(
        [this](const std::shared_ptr<USB::AudioInterface>& audio) { audio->RemoveListener(this); });
}

bool IDeviceStateController::OnParamChanged(std::int32_t id, float value, const std::string& text)
{
    if (HandleParamChange(id, value, text))
        return true;
    // Qualified, so the base's write runs even when a model overrides ApplyParamChange.
    return IDeviceStateController::ApplyParamChange(id, value, text);
}

void IDeviceStateController::OnAsioSettingChanged(std::uint8_t unit, std::uint8_t setting,
                                                  std::uint32_t value)
{
    const USBParameter& parameter = mParameters.GetAsioParam(unit, setting);
    if (IsEmptyStandIn(parameter) || parameter.mItems.empty())
        return;
    // Compared on the real scale, not the normalised one: with 128 stored, a report of 128 ends
    // here and a report of 256 is posted as its normalised value.
    const auto current = static_cast<std::uint32_t>(parameter.GetScaledValue(parameter.mValue.GetFloat()));
    if (current == value)
        return;
    mHost.SetParameterInGuiThread(parameter.mId, "", true,
                                  parameter.GetNormalisedValue(static_cast<float>(value)));
}

void IDeviceStateController::ControlChanged(std::uint8_t iface, std::uint8_t entity,
                                            std::uint16_t controlWord, std::uint8_t channel,
                                            std::int32_t value)
{
    const USBParameter& parameter = mParameters.GetParamByAddress(iface, entity, controlWord, channel);
    if (IsEmptyStandIn(parameter))
        return;
    const float normalised =
        parameter.GetNormalisedValue(static_cast<float>(static_cast<std::uint32_t>(value)));
    if (parameter.mValue == normalised)
        return;
    // Stored through the host directly, where the ASIO settings above are posted to the GUI
    // thread.
    mHost.SetParameterValue(normalised, parameter.mId, "", true);
}

void IDeviceStateController::UpdateCurrentAsioDevice()
{
    try {
        const auto device = mDevice.lock();
        if (!device)
            return;
        const std::int32_t id = GetParam("SetCurrentAsioDevice").mId;
        // Stays false when there is no interface, when the driver is of another type or when its
        // properties cannot be read; each of these is posted as not preferred.
        bool preferred = false;
        device->WithAudioInterface([&](const std::shared_ptr<USB::AudioInterface>& audio) {
            USB::TUsbInterface* driver = DriverInterfaceOf(*audio);
            // The order of the tests matters: the flags are looked at only after the driver has
            // been found and its properties were fetched successfully.
            preferred = driver != nullptr && driver->GetDeviceProperties() == USB::DeviceStatus::Success &&
                        (driver->Properties().flags & USB::DriverDeviceFlag::PreferredAsioDevice) != 0;
        });
        // Posted at every run, changed or not, unlike the reports above.
        mHost.SetParameterInGuiThread(id, "", true, preferred ? 1.0f : 0.0f);
    } catch (const std::exception&) {
        // A set without the parameter makes GetParam throw; the error is logged and ends here
        // instead of reaching the scheduler that runs this read.
        LOG_ERROR("parameters", "Cannot update current ASIO device.");
    }
}

bool IDeviceStateController::ApplyParamChange(std::int32_t id, float value, const std::string&)
{
    const auto device = mDevice.lock();
    if (!device)
        return false;
    // A copy, not a reference, because the GUI thread may store a new value in the same parameter
    // while this write is under way.
    const USBParameter parameter = mParameters.CopyParam(id);
    const std::string& name = parameter.mName;
    if (name == "Sample Rate") {
        // An import in progress keeps the loading screen up and hides it itself: this write may
        // reach the unit after the import has hidden it.
        const bool ownsScreen = !mHost.IsPresetImportRunning();
        const std::int32_t loadingScreen = GetParam("BASE_Show_Loading_Screen").mId;
        if (ownsScreen)
            mHost.SetParameterInGuiThread(loadingScreen, "", true, 1.0f);
        const bool done =
            device->SetSampleRate(static_cast<std::uint32_t>(parameter.GetScaledValue(value)), 0);
        // Also runs after a failed write, as the result is kept in done and returned afterwards;
        // an early return would leave the loading screen up.
        if (ownsScreen)
            mHost.SetParameterInGuiThread(loadingScreen, "", true, 0.0f);
        return done;
    }
    if (name == "Buffer Size") {
        // Taken from the stored value, not from the argument, so the caller must have stored the
        // new size before: with 256 stored, a call with 0 still writes 256. The safe mode below
        // works the same way.
        const auto size = static_cast<std::uint32_t>(parameter.GetScaledValue(parameter.mValue.GetFloat()));
        return device->CallAudioInterface([&](const std::shared_ptr<USB::AudioInterface>& audio) {
            return audio->SetAsioBufferSize(kAsioUnit, kAsioBufferSize, size, kAsioTimeoutMs);
        }) == USB::DeviceStatus::Success;
    }
    if (name == "ASIO Safe Mode") {
        const bool on = parameter.GetScaledValue(parameter.mValue.GetFloat()) != 0.0f;
        return device->CallAudioInterface([&](const std::shared_ptr<USB::AudioInterface>& audio) {
            return audio->SetAsioSafeMode(kAsioUnit, kAsioSafeMode, on, kAsioTimeoutMs);
        }) == USB::DeviceStatus::Success;
    }
    if (name == "SetCurrentAsioDevice") {
        bool done = false;
        device->WithAudioInterface([&](const std::shared_ptr<USB::AudioInterface>& audio) {
            // The value is not looked at: any change of this parameter asks the driver to prefer
            // this unit.
            if (USB::TUsbInterface* driver = DriverInterfaceOf(*audio))
                done = driver->SetPreferredAsioDevice() == USB::DeviceStatus::Success;
        });
        return done;
    }
    // Means that the parameter is not handled here; a failed write above returns false as well, so
    // the result does not tell the two apart.
    return false;
}

}  // namespace Velmara::Tessaro
