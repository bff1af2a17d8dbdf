#pragma once

#include "velmarausblib/src/IHotplugSource.h"

#include <atomic>
#include <thread>

#include <libusb-1.0/libusb.h>

// Linux stand-in for the system's USB device-change notifications over libusb.
namespace Velmara::USB::Platform {

// libusb's hot-plug callbacks on libusb's default context, with libusb's event loop on a thread
// the source owns while attached. Events carry the vendor, the product and the uid that the
// libusb device manager gives the same device. Without hot-plug support in libusb it logs that
// and posts nothing.
class LibusbHotplugSource : public IHotplugSource {
public:
    LibusbHotplugSource() = default;
    ~LibusbHotplugSource() override;
    LibusbHotplugSource(const LibusbHotplugSource&) = delete;
    LibusbHotplugSource& operator=(const LibusbHotplugSource&) = delete;

protected:
    void Start() override;
    void Stop() override;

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
