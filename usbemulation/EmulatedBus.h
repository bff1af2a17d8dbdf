#pragma once

#include "simulator/src/Simulator.h"
#include "usbemulation/EmulatedDfu.h"
#include "usbemulation/UnitDescriptors.h"
#include "usbemulation/UsbfsNode.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

typedef struct _UMockdevTestbed UMockdevTestbed;

namespace Velmara::UsbEmulation {

// Simulated units shown to libusb as USB devices through umockdev: each device of a unit (a rack
// has two) is a sysfs USB device on bus 1 with its model's descriptors and a usbfs node whose
// control transfers go to the simulator (class and vendor requests) or to the unit's DFU side.
// Plugging and unplugging send the kernel's uevents, so libusb's hot-plug sees them.
// libusb sees the bus in a process under umockdev's preload library (IsActive) that makes the bus
// before it starts a libusb context, or in a child started under the preload after the bus was
// made (the testbed's folder is in UMOCKDEV_DIR). The testbed's ioctl thread is umockdev's,
// stopped when the bus is destroyed.
class EmulatedBus {
public:
    // Whether the process runs under umockdev's preload library with a testbed (a bus) made.
    static bool IsActive();

    EmulatedBus();
    ~EmulatedBus();
    EmulatedBus(const EmulatedBus&) = delete;
    EmulatedBus& operator=(const EmulatedBus&) = delete;

    Simulator::Simulator& Sim() { return mSim; }

    // Adds the unit to the simulator (unplugged); false as Simulator::AddUnit says.
    bool AddUnit(const Simulator::SimUnit& unit);
    // Plugs every device of the unit in the mode; false when the serial is unknown or plugged.
    bool Plug(const std::string& serial, UnitMode mode = UnitMode::Application);
    // Unplugs every device of the unit: the usbfs nodes fail from now on, the devices leave sysfs.
    bool Unplug(const std::string& serial);
    // The unit leaves the bus and comes back in the mode, as a unit does that enters or leaves DFU
    // mode.
    bool Reenumerate(const std::string& serial, UnitMode mode);

    EmulatedDfu& Dfu(const std::string& serial);
    // The device's usbfs node ("/dev/bus/usb/001/002"); empty when it is not plugged.
    std::string Devnode(const std::string& serial, std::uint16_t productId) const;
    // The testbed's folder, which holds dev/ (the nodes' files) and ioctl/ (their sockets).
    std::string RootDir() const;
    // Waits until the simulator has recorded a request the predicate accepts.
    bool WaitForRequest(const std::function<bool(const Simulator::SimRequest&)>& accepted,
                        std::chrono::milliseconds timeout);
    // The files of this process open on a usbfs node of the bus; with unpluggedOnly on the nodes
    // of devices that were unplugged (what a program that forgets a removed device keeps open).
    int OpenNodes(bool unpluggedOnly = false) const;

private:
    struct Attached {
        std::string serial;
        std::uint16_t productId = 0;
        std::string syspath;
        std::unique_ptr<UsbfsNode> node;
        USB::DriverHandle simHandle = 0;
    };

    std::vector<std::uint16_t> ProductIdsOf(const std::string& serial) const;
    void Attach(const std::string& serial, std::uint16_t productId, UnitMode mode);
    std::string Record(const std::string& name, const std::string& devnode, std::uint8_t devnum,
                       const UnitDescriptors& descriptors) const;
    USB::DriverHandle OpenSimDevice(const std::string& serial, std::uint16_t productId);
    // Answers a device's endpoint 0 on the ioctl thread: standard requests from its descriptors,
    // DFU requests from the unit's DFU side, the rest from the simulator.
    ControlReply Answer(USB::DriverHandle simHandle, UnitMode mode, const UnitDescriptors& descriptors,
                        EmulatedDfu& dfu, const ControlSetup& setup, const std::vector<std::uint8_t>& out);
    ControlReply AnswerSimulated(USB::DriverHandle simHandle, const ControlSetup& setup,
                                 const std::vector<std::uint8_t>& out);

    UMockdevTestbed* mTestbed;
    Simulator::Simulator mSim;

    mutable std::mutex mMutex;                   // guards the members below
    std::map<std::string, std::string> mModels;  // serial -> model name
    std::vector<std::unique_ptr<Attached>> mPlugged;
    std::vector<std::unique_ptr<UsbfsNode>> mRetired;  // unplugged nodes, which files may still have open
    std::map<std::pair<std::string, std::uint16_t>, std::uint8_t> mPorts;
    std::map<std::string, std::unique_ptr<EmulatedDfu>> mDfu;
    std::uint8_t mNextDevnum = 2;

    std::mutex mRequestMutex;  // taken by the waits for a request
    std::condition_variable mRequestAnswered;
};

// A unit of the model with the serial and the model's defaults.
Simulator::SimUnit MakeUnit(const std::string& model, const std::string& serial);

// Lists the driver API's devices and opens the one with the product id and serial; nothing when
// it is not listed.
std::optional<USB::DriverHandle> OpenListedDevice(USB::IDriverApi& api, std::uint16_t productId,
                                                  const std::string& serial);

}  // namespace Velmara::UsbEmulation
