/*
 * Carries out the audio device operations through the driver API. Open installs a driver object
 * and, when an API is given, a DSP mixer beside it; nearly all other operations wrap one driver
 * call in a lambda and pass it to Run, which supplies the API and handle and returns a device
 * status. Results are copied to the caller's variables only after success in the clock, rate,
 * format and ASIO reads. Clock sources are chosen by index into an id list kept from the last
 * listing. Volume and mute changes travel the other way, from the poll cycle to the listeners.
 */
#include "velmarausblib/src/driverapi/TUSBAudioInterface.h"

#include "basictools/stlutils/UnicodeText.h"
#include "velmarausblib/src/protocol/AudioControl.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace Velmara::USB {

namespace {

// These limits are passed to the driver as the maximum count and applied again to what it returns.
constexpr std::uint32_t MaxSampleRates = 16;
constexpr std::uint32_t MaxClockSources = 32;
constexpr std::uint32_t AsioInstance = 0;
constexpr std::string_view ClockNamePrefix = "VELMARA ";

}  // namespace

TUSBAudioInterface::~TUSBAudioInterface()
{
    // Polling stops first because OnPollCycle calls the driver that is closed next. Leaving this
    // to a base class destructor would be too late, as this class's members would already be gone.
    StopPolling();
    if (Driver())
        Driver()->Close();
    mMixer.reset();
}

// The common path for driver calls: the callable receives the API and the open handle and returns
// a driver status. Before Open, or when no API was given, it is not called and the result is
// InvalidDevice, so the callers need no null checks of their own. The policy says what to do if
// the driver finds the device invalid.
template <typename Call>
DeviceStatus TUSBAudioInterface::Run(Call&& call, TUsbInterface::OnInvalidDevice onInvalid)
{
    TUsbInterface* driver = Driver();
    if (!driver || !driver->Api())
        return DeviceStatus::InvalidDevice;
    return driver->CallDriver(std::forward<Call>(call), onInvalid);
}

DeviceStatus TUSBAudioInterface::Open(const OpenParameters& parameters)
{
    auto driver = std::make_unique<TUsbInterface>(GetContext(), parameters);
    // Kept because ownership moves away in the next line, while the object is still needed below.
    TUsbInterface* opened = driver.get();
    SetGenericInterface(std::move(driver));
    const DeviceStatus status = opened->Open();
    // The previous mixer goes before the early return, so a mixer does not outlive the driver
    // object it was set up with.
    mMixer.reset();
    if (!parameters.driverApi)
        return status;
    mMixer = std::make_unique<DriverDspMixer>(parameters.driverApi);
    // A handle of 0 means the device did not open. The mixer then exists without a handle, and the
    // status of the failed open is still what the caller gets.
    if (opened->Handle() != 0) {
        mMixer->SetHandle(opened->Handle());
        // Metering is set up only after a successful query. A failed query resets the mixer but
        // does not fail the open, so a unit whose driver offers no DSP stays usable for everything
        // else.
        if (mMixer->Query() != DriverCode::Success) {
            mMixer->Reset();
        } else {
            mMixer->BuildMeterRequest();
            mMixer->SetMetering(true);
        }
    }
    return status;
}

void TUSBAudioInterface::Close()
{
    if (Driver())
        Driver()->Close();
}

DeviceStatus TUSBAudioInterface::RequestIn(std::uint8_t iface, std::uint8_t entity, std::uint16_t wValue,
                                           std::uint16_t length, std::uint8_t* data,
                                           std::uint32_t& transferred, unsigned int timeoutMs,
                                           std::uint8_t request, std::uint8_t requestType)
{
    // Anything other than the vendor type is sent as a class request.
    const std::uint32_t kind = requestType == RequestTypeVendor ? DriverRequestKind::Vendor
                                                                : DriverRequestKind::Class;
    // The entity goes in the high byte and the interface in the low byte: entity 40 on interface 0
    // gives 0x2800. The driver call takes this index before wValue, the reverse of the order in
    // which many USB APIs list them.
    const auto wIndex = static_cast<std::uint16_t>((entity << 8) | iface);
    return Run([&](IDriverApi& api, DriverHandle handle) {
        return api.ClassVendorRequestIn(handle, 1, kind, request, wIndex, wValue, length, data, transferred,
                                        timeoutMs);
    });
}

DeviceStatus TUSBAudioInterface::RequestOut(std::uint8_t iface, std::uint8_t entity, std::uint16_t wValue,
                                            std::uint16_t length, std::uint8_t* data,
                                            std::uint32_t& transferred, unsigned int timeoutMs,
                                            std::uint8_t request, std::uint8_t requestType)
{
    const std::uint32_t kind = requestType == RequestTypeVendor ? DriverRequestKind::Vendor
                                                                : DriverRequestKind::Class;
    const auto wIndex = static_cast<std::uint16_t>((entity << 8) | iface);
    // The fixed 1 addresses the request to an interface, which is why the index carries the
    // interface number. RequestIn does the same.
    return Run([&](IDriverApi& api, DriverHandle handle) {
        return api.ClassVendorRequestOut(handle, 1, kind, request, wIndex, wValue, length, data, transferred,
                                         timeoutMs);
    });
}

// The interface and the last argument are ignored, because the driver call takes only the entity.
// Selector and channel are passed separately and packed into wValue further down, unlike in
// RequestOut, where the caller supplies the finished word.
DeviceStatus TUSBAudioInterface::ControlOut(std::uint8_t, std::uint8_t entity, std::uint8_t request,
                                            std::uint8_t selector, std::uint8_t channel, std::uint16_t length,
                                            std::uint8_t* data, std::uint32_t& transferred,
                                            unsigned int timeoutMs, std::uint8_t)
{
    return Run([&](IDriverApi& api, DriverHandle handle) {
        return api.AudioControlRequestSet(handle, entity, request, selector, channel, data, length,
                                          transferred, timeoutMs);
    });
}

DeviceStatus TUSBAudioInterface::ControlIn(std::uint8_t, std::uint8_t entity, std::uint8_t request,
                                           std::uint8_t selector, std::uint8_t channel, std::uint16_t length,
                                           std::uint8_t* data, std::uint32_t& transferred,
                                           unsigned int timeoutMs, std::uint8_t)
{
    return Run([&](IDriverApi& api, DriverHandle handle) {
        return api.AudioControlRequestGet(handle, entity, request, selector, channel, data, length,
                                          transferred, timeoutMs);
    });
}

// Lists the clock sources by position and remembers their ids in the same order, so that an index
// into the names is also an index into mClockSourceIds. On failure both lists keep their former
// content. A valid source named "VELMARA Internal" at 48000 becomes "Internal (48000)"; one that
// is not valid gets "(Invalid)" in place of the rate.
DeviceStatus TUSBAudioInterface::GetClockSources(std::uint8_t, std::uint8_t, std::vector<std::string>& names)
{
    std::vector<DriverClockSource> sources;
    const DeviceStatus status = Run([&](IDriverApi& api, DriverHandle handle) {
        return api.GetSupportedClockSources(handle, MaxClockSources, sources);
    });
    if (status != DeviceStatus::Success)
        return status;
    if (sources.size() > MaxClockSources)
        sources.resize(MaxClockSources);
    // The driver's order is not relied upon; SetClockSource needs the ids in the order shown to
    // the user.
    std::sort(sources.begin(), sources.end(),
              [](const DriverClockSource& a, const DriverClockSource& b) { return a.position < b.position; });
    names.clear();
    mClockSourceIds.clear();
    for (const DriverClockSource& source : sources) {
        std::string name = stlutils::Utf16ToUtf8(source.name);
        if (const auto at = name.find(ClockNamePrefix); at != std::string::npos)
            name.erase(at, ClockNamePrefix.size());
        mClockSourceIds.push_back(source.id);
        names.push_back(name +
                        (source.valid ? " (" + std::to_string(source.sampleRate) + ")" : " (Invalid)"));
    }
    return status;
}

DeviceStatus TUSBAudioInterface::GetClockSourceIndex(std::uint8_t, std::uint8_t, std::uint8_t& index,
                                                     unsigned int)
{
    DriverClockSource source;
    const DeviceStatus status =
        Run([&](IDriverApi& api, DriverHandle handle) { return api.GetCurrentClockSource(handle, source); });
    if (status != DeviceStatus::Success)
        return status;
    // Positions count from 1 and indexes from 0, so position 1 gives index 0. Position 0 has no
    // index: subtracting would wrap round and yield 255.
    if (source.position == 0)
        return DeviceStatus::BadDeviceResponse;
    index = static_cast<std::uint8_t>(source.position - 1);
    return DeviceStatus::Success;
}

DeviceStatus TUSBAudioInterface::SetClockSource(std::uint8_t iface, std::uint8_t entity, std::uint8_t index,
                                                unsigned int)
{
    // Fills the id list if no listing has been made yet. The status can be ignored, since a failed
    // listing leaves the list empty and the range check below then refuses any index.
    if (mClockSourceIds.empty()) {
        std::vector<std::string> names;
        GetClockSources(iface, entity, names);
    }
    if (index >= mClockSourceIds.size())
        return DeviceStatus::GenericFailure;
    const std::uint32_t id = mClockSourceIds[index];
    return Run([&](IDriverApi& api, DriverHandle handle) { return api.SetCurrentClockSource(handle, id); });
}

DeviceStatus TUSBAudioInterface::GetSampleRates(std::uint8_t, std::uint8_t, std::vector<std::uint32_t>& rates)
{
    // Read into a local list so that the caller's rates survive a failed call.
    std::vector<std::uint32_t> found;
    const DeviceStatus status = Run([&](IDriverApi& api, DriverHandle handle) {
        return api.GetSupportedSampleRates(handle, MaxSampleRates, found);
    });
    if (status == DeviceStatus::Success) {
        if (found.size() > MaxSampleRates)
            found.resize(MaxSampleRates);
        rates = std::move(found);
    }
    return status;
}

// Takes the rate from the current clock source, as the driver API used here has no separate rate
// query. It is the one call in this class that asks for the device to be reopened when the driver
// reports it invalid.
DeviceStatus TUSBAudioInterface::GetSampleRate(std::uint8_t, std::uint8_t, std::uint32_t& rate, unsigned int)
{
    DriverClockSource source;
    const DeviceStatus status =
        Run([&](IDriverApi& api, DriverHandle handle) { return api.GetCurrentClockSource(handle, source); },
            TUsbInterface::OnInvalidDevice::Reopen);
    if (status == DeviceStatus::Success)
        rate = source.sampleRate;
    return status;
}

DeviceStatus TUSBAudioInterface::SetSampleRate(std::uint8_t, std::uint8_t, std::uint32_t rate, unsigned int)
{
    return Run([&](IDriverApi& api, DriverHandle handle) { return api.SetSampleRate(handle, rate); });
}

// The direction is only read, although it comes by reference; it selects which stream's format is
// returned.
DeviceStatus TUSBAudioInterface::GetStreamFormat(std::uint8_t, std::uint8_t, std::uint32_t& direction,
                                                 std::uint32_t& format, unsigned int)
{
    DriverStreamFormat current;
    const DeviceStatus status = Run([&](IDriverApi& api, DriverHandle handle) {
        return api.GetCurrentStreamFormat(handle, direction, current);
    });
    if (status == DeviceStatus::Success)
        format = current.formatId;
    return status;
}

DeviceStatus TUSBAudioInterface::SetStreamFormat(std::uint8_t, std::uint8_t, std::uint32_t& direction,
                                                 std::uint32_t& format, unsigned int)
{
    // Marks the direction with a bit above the low 16 bits that hold the format: format 3 becomes
    // 0x10003 for direction 0 and 0x20003 for direction 1. The direction must stay below 16, or
    // the shift leaves the 32-bit word.
    const std::uint32_t value = format | (1u << (16 + direction));
    return Run([&](IDriverApi& api, DriverHandle handle) {
        return api.SetCurrentStreamFormat(handle, direction, value);
    });
}

DeviceStatus TUSBAudioInterface::GetStreamFormatSelectionMode(std::uint8_t, std::uint8_t, std::uint32_t& mode,
                                                              unsigned int)
{
    return Run(
        [&](IDriverApi& api, DriverHandle handle) { return api.GetStreamFormatSelectionMode(handle, mode); });
}

// ASIO settings belong to a driver instance and not to a device handle, so the handle is unused;
// Run still requires a driver object with an API.
DeviceStatus TUSBAudioInterface::ReadAsioInfo(DriverAsioInstanceInfo& info)
{
    return Run([&](IDriverApi& api, DriverHandle) { return api.GetAsioInstanceInfo(AsioInstance, info); });
}

DeviceStatus TUSBAudioInterface::GetAsioMinBufferSize(std::uint8_t, std::uint8_t, std::uint32_t& size,
                                                      unsigned int)
{
    DriverAsioInstanceInfo info;
    const DeviceStatus status = ReadAsioInfo(info);
    // Takes the first entry as the smallest, which relies on the driver listing sizes in ascending
    // order; GetAsioMaxBufferSize takes the last on the same ground. An empty list gives 0 with a
    // success status.
    if (status == DeviceStatus::Success)
        size = info.bufferSizes.empty() ? 0 : info.bufferSizes.front();
    return status;
}

DeviceStatus TUSBAudioInterface::GetAsioMaxBufferSize(std::uint8_t, std::uint8_t, std::uint32_t& size,
                                                      unsigned int)
{
    DriverAsioInstanceInfo info;
    const DeviceStatus status = ReadAsioInfo(info);
    if (status == DeviceStatus::Success)
        size = info.bufferSizes.empty() ? 0 : info.bufferSizes.back();
    return status;
}

DeviceStatus TUSBAudioInterface::GetAsioBufferSize(std::uint8_t, std::uint8_t, std::uint32_t& size,
                                                   unsigned int)
{
    DriverAsioInstanceInfo info;
    const DeviceStatus status = ReadAsioInfo(info);
    if (status == DeviceStatus::Success)
        size = info.preferredBufferSize;
    return status;
}

DeviceStatus TUSBAudioInterface::SetAsioBufferSize(std::uint8_t, std::uint8_t, std::uint32_t size,
                                                   unsigned int)
{
    DriverAsioInstanceInfo info;
    // The driver sets size and flags in one call, so the present values are read first and the
    // flags and reserved value handed back. Without that, changing the size would also change the
    // safe mode. If the read fails, nothing is written.
    const DeviceStatus status = ReadAsioInfo(info);
    if (status != DeviceStatus::Success)
        return status;
    return Run([&](IDriverApi& api, DriverHandle) {
        return api.SetAsioBufferPreferredSize(AsioInstance, info.reserved, size, info.flags);
    });
}

DeviceStatus TUSBAudioInterface::GetAsioSafeMode(std::uint8_t, std::uint8_t, std::uint32_t& on, unsigned int)
{
    DriverAsioInstanceInfo info;
    const DeviceStatus status = ReadAsioInfo(info);
    // Compares the whole flags word and does not test a bit, matching SetAsioSafeMode, which
    // writes either exactly this value or 0.
    if (status == DeviceStatus::Success)
        on = info.flags == DriverAsioSafeMode ? 1 : 0;
    return status;
}

DeviceStatus TUSBAudioInterface::SetAsioSafeMode(std::uint8_t, std::uint8_t, bool on, unsigned int)
{
    DriverAsioInstanceInfo info;
    const DeviceStatus status = ReadAsioInfo(info);
    if (status != DeviceStatus::Success)
        return status;
    // The mirror of SetAsioBufferSize: the preferred size is kept and the flags are replaced.
    return Run([&](IDriverApi& api, DriverHandle) {
        return api.SetAsioBufferPreferredSize(AsioInstance, info.reserved, info.preferredBufferSize,
                                              on ? DriverAsioSafeMode : 0);
    });
}

bool TUSBAudioInterface::HandlesControlWatch(std::uint8_t, std::uint8_t, std::uint16_t, std::uint16_t,
                                             std::uint32_t)
{
    // Accepts a watch on whatever control is asked for; changes are reported from OnPollCycle,
    // which does not look at the watched controls.
    return true;
}

// Handles at most one notification per cycle. Having none is also a status other than success, so
// an idle cycle ends at the first return without touching the listeners.
void TUSBAudioInterface::OnPollCycle()
{
    DriverNotification notification;
    if (Run([&](IDriverApi& api, DriverHandle handle) {
            return api.ReadDeviceNotification(handle, notification);
        }) != DeviceStatus::Success)
        return;
    const std::vector<std::uint8_t>& data = notification.data;
    // The length is checked before the bytes are read, so a short notification is dropped, as is
    // one of another kind.
    if (notification.kind == DriverNotificationKind::VolumeChange && data.size() >= 4) {
        // The value is signed and comes low byte first: bytes 0x00 and 0xFF form 0xFF00, which is
        // -256. Without the cast to 16 bits it would reach the listeners as 65280.
        const auto value = static_cast<std::int16_t>(data[2] | (data[3] << 8));
        for (Listener* listener : Listeners())
            if (listener)
                listener->OnControlChanged(0, data[0], Protocol::VolumeControlWord, data[1], value);
    } else if (notification.kind == DriverNotificationKind::MuteChange && data.size() >= 3) {
        // A mute change carries a single value byte, so three bytes are enough here.
        for (Listener* listener : Listeners())
            if (listener)
                listener->OnControlChanged(0, data[0], Protocol::MuteControlWord, data[1], data[2]);
    }
}

void TUSBAudioInterface::SetMixerGain(int sourceKind, int sourceIndex, int busKind, int busIndex, double gain)
{
    // Without a mixer, that is before Open or when no driver API was given, gain changes are
    // dropped silently.
    if (mMixer)
        mMixer->SetMixerGain(sourceKind, sourceIndex, busKind, busIndex, gain);
}

double TUSBAudioInterface::GetMixerGain(int sourceKind, int sourceIndex, int busKind, int busIndex)
{
    // -1.0 tells the caller that there is no mixer; the level getters below answer -1 for the same
    // reason.
    return mMixer ? mMixer->GetMixerGain(sourceKind, sourceIndex, busKind, busIndex) : -1.0;
}

void TUSBAudioInterface::SetOutputGain(int busKind, int busIndex, double gain)
{
    if (mMixer)
        mMixer->SetOutputGain(busKind, busIndex, gain);
}

std::int32_t TUSBAudioInterface::GetOutputLevel(int busKind, int index)
{
    return mMixer ? mMixer->GetOutputLevel(busKind, index) : -1;
}

std::int32_t TUSBAudioInterface::GetInputLevel(int sourceKind, int index)
{
    return mMixer ? mMixer->GetInputLevel(sourceKind, index) : -1;
}

void TUSBAudioInterface::UpdateLevels()
{
    if (mMixer)
        mMixer->UpdateLevels();
}

}  // namespace Velmara::USB
