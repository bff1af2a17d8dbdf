#pragma once

#include <atomic>
#include <thread>

#include <libusb-1.0/libusb.h>

// Linux stand-in for the system's USB device-change notifications: libusb's hot-plug callbacks,
// turned into events of the process's hot-plug notifier.
namespace Velmara::USB::Platform {

// Registers for arrivals and removals on libusb's default context and runs libusb's event loop on
// a thread it owns. Each event is posted to HotplugHandler with the vendor, the product and the
// uid that the libusb device manager gives the same device. Without hot-plug support in libusb it
// logs that and delivers nothing.
class LibusbHotplugSource {
public:
    LibusbHotplugSource();
    ~LibusbHotplugSource();
    LibusbHotplugSource(const LibusbHotplugSource&) = delete;
    LibusbHotplugSource& operator=(const LibusbHotplugSource&) = delete;

    bool IsActive() const { return mRegistered; }

private:
    static int LIBUSB_CALL OnEvent(libusb_context* context, libusb_device* device, libusb_hotplug_event event,
                                   void* self);
    void Run();

    bool mRegistered = false;
    libusb_hotplug_callback_handle mHandle = 0;
    std::atomic<bool> mRunning{false};
    std::thread mThread;
};

}  // namespace Velmara::USB::Platform
