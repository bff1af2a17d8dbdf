/*
 * Turns libusb hot-plug callbacks into arrival and departure events for the listeners. Start
 * registers the callback, records the units already present and launches the loop thread. On that
 * thread libusb runs OnEvent, which queues a referenced device, and PostQueuedEvents then resolves
 * the uid, emits the event and drops the reference. The queue and the uid map have no lock, so
 * Stop joins the thread before touching them.
 */
#include "velmarausblib/src/platform/LibusbHotplugSource.h"

#include "basictools/log/CLog.h"
#include "velmarausblib/src/UsbTypes.h"
#include "velmarausblib/src/libusb_wrapper/LibusbStatus.h"
#include "velmarausblib/src/libusb_wrapper/LibusbWrapper.h"
#include "velmarausblib/src/platform/LibusbUnitUid.h"

#include <exception>

namespace Velmara::USB::Platform {

namespace {
// How often the event loop looks at its stop flag.
constexpr long EventLoopSliceUs = 100000;
}  // namespace

// Stops here because a base class destructor could no longer reach this class's override. After an
// earlier Stop it does nothing.
LibusbHotplugSource::~LibusbHotplugSource()
{
    Stop();
}

void LibusbHotplugSource::Start()
{
    ILibusb* lib = CurrentLibusb();
    if (!lib || mRegistered)
        return;
    // The flags argument is 0, so libusb reports no arrivals for devices already plugged in.
    // RememberPluggedUnits covers those, silently.
    const int result = lib->libusb_hotplug_register_callback(
        nullptr, LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED | LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT, 0,
        LIBUSB_HOTPLUG_MATCH_ANY, LIBUSB_HOTPLUG_MATCH_ANY, LIBUSB_HOTPLUG_MATCH_ANY,
        &LibusbHotplugSource::OnEvent, this, &mHandle);
    if (result != LIBUSB_SUCCESS) {
        LOG_WARNING("usb",
                    "USB hot-plug notifications are not available: ", StatusName(FromLibusbError(result)));
        return;
    }
    mRegistered = true;
    // Must come before the thread starts, as both write mUids without a lock.
    RememberPluggedUnits();
    mRunning = true;
    mThread = std::thread(&LibusbHotplugSource::Run, this);
    LOG_NOTICE("usb", "Watching the USB bus for units (libusb hot-plug)");
}

void LibusbHotplugSource::Stop()
{
    if (!mRegistered)
        return;
    // The loop sees the cleared flag after its current slice, so the join normally waits about 0.1
    // s at most, plus any events being posted.
    mRunning = false;
    mThread.join();
    // Events queued but not yet posted still hold the reference taken in OnEvent.
    for (const auto& [device, arrived] : mQueued)
        CurrentLibusb()->libusb_unref_device(device);
    mQueued.clear();
    if (ILibusb* lib = CurrentLibusb())
        lib->libusb_hotplug_deregister_callback(nullptr, mHandle);
    mRegistered = false;
    mUids.clear();
}

void LibusbHotplugSource::RememberPluggedUnits()
{
    ILibusb& lib = *CurrentLibusb();
    libusb_device** list = nullptr;
    const ssize_t count = lib.libusb_get_device_list(nullptr, &list);
    for (ssize_t i = 0; i < count; ++i) {
        libusb_device_descriptor descriptor{};
        if (lib.libusb_get_device_descriptor(list[i], &descriptor) == LIBUSB_SUCCESS &&
            descriptor.idVendor == FamilyVendorId)
            ArrivedUid(list[i]);
    }
    // The 1 also drops the reference the list holds on each device.
    if (count >= 0)
        lib.libusb_free_device_list(list, 1);
}

std::string LibusbHotplugSource::ArrivedUid(libusb_device* device)
{
    return mUids[device] = LibusbUnitUid(*CurrentLibusb(), device);
}

// Prefers the remembered uid, since the serial of an unplugged unit cannot be read and the
// fallback could only name its ports. The entry is erased so that a later device at the same
// address does not inherit it.
std::string LibusbHotplugSource::DepartedUid(libusb_device* device)
{
    const auto found = mUids.find(device);
    if (found == mUids.end())
        return LibusbUnitUid(*CurrentLibusb(), device);
    std::string uid = std::move(found->second);
    mUids.erase(found);
    return uid;
}

void LibusbHotplugSource::Run()
{
    // An exception leaving a thread function would end the process, so it is logged and only the
    // watching stops.
    try {
        while (mRunning) {
            timeval slice{0, EventLoopSliceUs};
            CurrentLibusb()->libusb_handle_events_timeout(nullptr, &slice);
            PostQueuedEvents();
        }
    } catch (const std::exception& error) {
        LOG_ERROR("usb", "USB hot-plug event loop stopped: ", error.what());
    }
}

int LIBUSB_CALL LibusbHotplugSource::OnEvent(libusb_context*, libusb_device* device,
                                             libusb_hotplug_event event, void* self)
{
    // The extra reference keeps the device valid until PostQueuedEvents or Stop releases it, even
    // when it has already left.
    static_cast<LibusbHotplugSource*>(self)->mQueued.emplace_back(
        CurrentLibusb()->libusb_ref_device(device), event == LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED);
    return 0;  // stay registered
}

void LibusbHotplugSource::PostQueuedEvents()
{
    ILibusb& lib = *CurrentLibusb();
    std::vector<std::pair<libusb_device*, bool>> queued;
    // Reading a serial can run libusb's event handling and so OnEvent, which appends to mQueued.
    // Swapping first keeps this iteration valid, and such events wait for the next pass.
    queued.swap(mQueued);
    for (const auto& [device, arrived] : queued) {
        libusb_device_descriptor descriptor{};
        if (lib.libusb_get_device_descriptor(device, &descriptor) == LIBUSB_SUCCESS)
            Emit(UniqueDeviceIdentifier(descriptor.idVendor, descriptor.idProduct,
                                        arrived ? ArrivedUid(device) : DepartedUid(device), "", ""),
                 arrived);
        lib.libusb_unref_device(device);
    }
}

}  // namespace Velmara::USB::Platform
