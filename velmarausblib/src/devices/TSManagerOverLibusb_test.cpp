/*
 * Runs a TSManager on the libusb back end against a scripted bus, with a simulator answering the
 * control requests. A test puts a unit on the bus and, where it wants an arrival, fires the
 * hot-plug callback itself; the manager then reports to the inbox and the test asks it for the
 * device. Parameter requests travel down to the unit's responder, which splits them up and hands
 * them to that unit's own simulator. The managers are locals of the tests, so they go before the
 * fixture's bus, listener and log.
 */
#include "basictools/testing/Inbox.h"
#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "simulator/src/Simulator.h"
#include "velmarausblib/src/devices/ProductIds.h"
#include "velmarausblib/src/devices/TSDevice.h"
#include "velmarausblib/src/devices/TSManager.h"
#include "velmarausblib/src/driverapi/DriverBackends.h"
#include "velmarausblib/src/driverapi/LibusbDriverApi.h"
#include "velmarausblib/src/testing/ScriptedLibusb.h"

#include <gtest/gtest.h>

#include <utility>

namespace Velmara::TessaroLib {
namespace {

using USB::Testing::ControlAnswer;
using USB::Testing::ControlCall;

class ConnectionInbox : public TSManager::Listener {
public:
    void OnDeviceConnectionChanged(const USB::UniqueDeviceIdentifier& identifier, bool connected) override
    {
        events.Push({identifier, connected});
    }

    // Events stay in the inbox after a wait, so tests wait for a running total: WaitFor(2) returns
    // the arrival again at index 0 and the removal at index 1.
    Velmara::Testing::Inbox<std::pair<USB::UniqueDeviceIdentifier, bool>> events;
};

// A unit on the scripted bus whose control requests a simulated unit answers: the real libusb back
// end, its hot-plug source and the device layers above it run as they would against a played unit.
class PlayedUnit {
public:
    // Puts the unit on the bus but leaves the hot-plug callback to the caller. By the time that
    // callback fires the responder is in place, so the first request a back end sends can already
    // be answered.
    PlayedUnit(USB::Testing::ScriptedLibusb& libusb, const std::string& serial,
               bool kernelDriverBound = false)
        : mLibusb(libusb)
    {
        Simulator::SimUnit unit;
        unit.model = "TSLoft";
        unit.serial = serial;
        EXPECT_TRUE(mSim.AddUnit(unit));
        mSim.Plug(serial);
        EXPECT_EQ(mSim.EnumerateDevices(), USB::DriverCode::Success);
        // Each played unit has a simulator to itself, so index 0 can only be the unit added above.
        EXPECT_EQ(mSim.OpenDeviceByIndex(0, mSimHandle), USB::DriverCode::Success);

        USB::Testing::ScriptedDeviceSpec spec;
        spec.productId = ProductId::TS4;
        spec.configurations = {USB::Testing::MakeConfiguration({{1, 1, 0}, {1, 2, 0}, {0xFE, 1, 0}})};
        // The keys are string indices and must agree with the three index fields below. The serial
        // is widened character by character, which suits the plain ASCII serials used here.
        spec.strings = {{1, u"Velmara"}, {2, u"TSLoft"}, {3, std::u16string(serial.begin(), serial.end())}};
        spec.manufacturerIndex = 1;
        spec.productIndex = 2;
        spec.serialIndex = 3;
        if (kernelDriverBound)
            spec.kernelDriverInterfaces = {0, 1};  // the unit plays audio: the kernel's driver holds it
        mDevice = libusb.Plug(spec);
        // The responder captures this, so the object must stay where it is and outlive every
        // request sent to its device.
        libusb.SetResponder(mDevice, [this](const ControlCall& call) { return Answer(call); });
    }

    libusb_device* Device() const { return mDevice; }
    Simulator::Simulator& Sim() { return mSim; }

    // Takes the unit off the bus before reporting the removal, so whoever handles the callback
    // already finds it gone. The pointer is still used afterwards as the key that tells the
    // scripted bus which unit is meant.
    void Unplug()
    {
        mLibusb.Unplug(mDevice);
        mLibusb.FireHotplug(mDevice, false);
    }

private:
    // Translates one libusb control transfer into a simulator call. The request type holds three
    // fields: bit 7 is the direction, bits 5 and 6 the kind, the low five bits the recipient. For
    // example 0xA1 is an inbound class request to recipient 1, and 0xC0 an inbound vendor request
    // to recipient 0.
    ControlAnswer Answer(const ControlCall& call)
    {
        const std::uint32_t recipient = call.requestType & 0x1F;
        const std::uint32_t kind = (call.requestType & 0x60) == 0x40 ? USB::DriverRequestKind::Vendor
                                                                     : USB::DriverRequestKind::Class;
        std::vector<std::uint8_t> data = call.outData;
        // Gives an inbound request a buffer of the full requested length; an outbound one keeps
        // its bytes, brought to the length the caller stated.
        data.resize(call.length);
        std::uint32_t transferred = 0;
        // Both calls take the index before the value, the reverse of their order in a USB setup
        // packet.
        const USB::DriverStatus status =
            (call.requestType & 0x80)
                ? mSim.ClassVendorRequestIn(mSimHandle, recipient, kind, call.request, call.index, call.value,
                                            call.length, data.data(), transferred, call.timeout)
                : mSim.ClassVendorRequestOut(mSimHandle, recipient, kind, call.request, call.index,
                                             call.value, call.length, data.data(), transferred, call.timeout);
        // Every simulator failure becomes a pipe error, libusb's code for a request the device
        // stalled.
        if (status != USB::DriverCode::Success)
            return {LIBUSB_ERROR_PIPE, {}};
        return {static_cast<int>(transferred), data};
    }

    USB::Testing::ScriptedLibusb& mLibusb;
    Simulator::Simulator mSim;
    USB::DriverHandle mSimHandle = 0;
    libusb_device* mDevice = nullptr;
};

class TSManagerOverLibusbTest : public ::testing::Test {
protected:
    // The scripted bus is a member and so exists before this body registers the back end. The
    // environment must name the back end before a manager is made.
    TSManagerOverLibusbTest()
    {
        home.environment.Set(USB::DriverBackends::EnvironmentVariable, "libusb");
        USB::RegisterLibusbDriverBackend();
    }
    ~TSManagerOverLibusbTest() override { USB::DriverBackends::Unregister("libusb"); }

    std::unique_ptr<TSManager> MakeManager()
    {
        auto manager = std::make_unique<TSManager>(std::set<std::uint16_t>{ProductId::TS4}, L"");
        // The listener joins after the constructor has returned, so it hears nothing about units
        // found during construction.
        manager->AddListener(&listener);
        return manager;
    }

    Velmara::Testing::IsolatedHome home;
    USB::Testing::ScopedScriptedLibusb libusb;
    ConnectionInbox listener;
    Velmara::Testing::LogCapture log{"usb", "init", "device"};
};

TEST_F(TSManagerOverLibusbTest, APlayedUnitIsPluggedIdentifiedOpenedReadAndUnplugged)
{
    auto manager = MakeManager();
    EXPECT_TRUE(manager->GetConnectedDevices().empty());

    PlayedUnit unit(*libusb, "loft1");
    libusb->FireHotplug(unit.Device(), true);
    const auto plugged = listener.events.WaitFor(1);
    ASSERT_EQ(plugged.size(), 1u);
    const USB::UniqueDeviceIdentifier identifier = plugged[0].first;
    EXPECT_TRUE(plugged[0].second);
    EXPECT_EQ(identifier.pid, ProductId::TS4);
    EXPECT_EQ(identifier.serial, "loft1");
    // The uid carries the serial in capitals, while the serial field keeps the unit's own
    // spelling.
    EXPECT_EQ(identifier.uid, "USB\\vid_7e55&pid_e504\\LOFT1");

    // The model's parameters are audio-class memory requests to the audio-control interface.
    const std::shared_ptr<TSDevice> device = manager->GetDevice(identifier);
    ASSERT_TRUE(device);
    // Drops the requests made while the device was being set up, so that the last one recorded
    // belongs to the read below.
    unit.Sim().ClearRequests();
    std::uint16_t value = 0xFFFF;
    ASSERT_TRUE(device->GetParam(5, 2, &value, 0));
    const auto requests = unit.Sim().Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().wValue, 0x0805);

    unit.Unplug();
    const auto unplugged = listener.events.WaitFor(2);
    ASSERT_EQ(unplugged.size(), 2u);
    EXPECT_FALSE(unplugged[1].second);
    EXPECT_EQ(unplugged[1].first.uid, identifier.uid);
    EXPECT_FALSE(manager->GetDevice(identifier));
    manager.reset();
    // The test still holds the device object here, so the count shows that the handle is closed
    // without waiting for that last reference.
    EXPECT_EQ(libusb->OpenHandles(), 0);
}

TEST_F(TSManagerOverLibusbTest, TheSameUnitHasTheSameUidInTheNextRun)
{
    // The unit is declared outside the loop so that it outlives both managers. No callback is
    // fired: each manager has to find it while starting.
    PlayedUnit unit(*libusb, "loft2");
    std::string uids[2];
    for (std::string& uid : uids) {
        auto manager = MakeManager();
        const auto identifiers = manager->GetConnectedIdentifiers();
        ASSERT_EQ(identifiers.size(), 1u);
        uid = identifiers.begin()->uid;
    }
    EXPECT_EQ(uids[0], "USB\\vid_7e55&pid_e504\\LOFT2");
    EXPECT_EQ(uids[1], uids[0]);
}

// A playing unit: the kernel's audio driver holds its audio interfaces, which the model's parameter
// requests address. They fail, said once in the log, unless the back end may detach the driver; the
// driver gets the interfaces back when the unit is closed.
TEST_F(TSManagerOverLibusbTest, TheKernelAudioDriverBlocksParameterRequestsUnlessDetachIsChosen)
{
    const struct {
        const char* registry;
        bool readable;
    } cases[] = {{"libusb", false}, {"libusb detach-kernel-driver", true}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.registry);
        home.environment.Set(USB::DriverBackends::EnvironmentVariable, entry.registry);
        listener.events.Clear();
        // The log keeps growing over both cases, so only the difference counts. The first case
        // goes from 0 lines to 1; the second starts at 1 and must stay there.
        const std::size_t reportedBefore = log.LinesWith("is held by the kernel's audio driver").size();
        auto manager = MakeManager();
        PlayedUnit unit(*libusb, "loft3", true);
        libusb->FireHotplug(unit.Device(), true);
        const auto events = listener.events.WaitFor(1);
        ASSERT_EQ(events.size(), 1u);
        const std::shared_ptr<TSDevice> device = manager->GetDevice(events[0].first);
        ASSERT_TRUE(device);
        std::uint16_t value = 0;
        EXPECT_EQ(device->GetParam(5, 2, &value, 0), entry.readable);
        // The second read must fare like the first, yet add no further line to the log.
        EXPECT_EQ(device->GetParam(5, 2, &value, 0), entry.readable);
        EXPECT_EQ(log.LinesWith("is held by the kernel's audio driver").size() - reportedBefore,
                  entry.readable ? 0u : 1u);
        EXPECT_EQ(libusb->KernelDriverBound(unit.Device(), 0), !entry.readable);
        unit.Unplug();
        ASSERT_EQ(listener.events.WaitFor(2).size(), 2u);
        manager.reset();
        // Holds in both cases: without detaching the driver never let go, and with it the
        // interface has been given back.
        EXPECT_TRUE(libusb->KernelDriverBound(unit.Device(), 0));
    }
}

}  // namespace
}  // namespace Velmara::TessaroLib
