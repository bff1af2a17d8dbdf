#pragma once

#include "velmarausblib/src/IHotplugSource.h"

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <libusb-1.0/libusb.h>

// Linux stand-in for the system's USB device-change notifications over libusb.
namespace Velmara::USB::Platform {

// libusb's hot-plug callbacks on libusb's default context, with libusb's event loop on a thread
// the source owns while attached. Events carry the vendor, the product and the stable uid
// (LibusbUnitUid) that the libusb driver back end gives the same unit; a departed unit keeps the
// uid it had while plugged. libusb's callback only queues the event: the uid needs the serial, a
// synchronous request, which libusb forbids inside its callbacks, so the loop posts it after. Without
// hot-plug support in libusb it logs that and posts nothing.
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
    void PostQueuedEvents();
    // The uid of a plugged unit, remembered so its departure names it the same way.
    std::string ArrivedUid(libusb_device* device);
    std::string DepartedUid(libusb_device* device);
    void RememberPluggedUnits();

    bool mRegistered = false;
    libusb_hotplug_callback_handle mHandle = 0;
    std::atomic<bool> mRunning{false};
    std::thread mThread;
    // Touched before the thread starts, then on it only.
    std::map<libusb_device*, std::string> mUids;
    std::vector<std::pair<libusb_device*, bool>> mQueued;  // referenced units, arrived or not
};

}  // namespace Velmara::USB::Platform
