/*
 * Drives a TSManager through the simulator back end and checks what it registers, what it
 * announces and what it leaves behind. Plugging a unit wakes the hot-plug side, which updates the
 * manager's registry and calls the listener from another thread, so tests take events with Next
 * before looking at the manager. A removal is announced before its entry is gone; tests therefore
 * plug an unrelated sentinel unit and wait for it, which shows that everything earlier has been
 * handled. A rack is two USB devices with one serial and is announced only when both have been
 * brought together.
 */
#include "velmarausblib/src/devices/TSManager.h"

#include "basictools/testing/LogCapture.h"
#include "simulator/src/SimBackend.h"
#include "simulator/src/Simulator.h"
#include "velmarausblib/src/HotplugHandler.h"
#include "velmarausblib/src/devices/GenericUsbDevice.h"
#include "velmarausblib/src/devices/ProductIds.h"
#include "velmarausblib/src/devices/TSSSDevice.h"
#include "velmarausblib/src/driverapi/DriverBackends.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <map>
#include <string>

namespace Velmara::TessaroLib {
namespace {

using USB::UniqueDeviceIdentifier;

struct Event {
    UniqueDeviceIdentifier identifier;
    bool connected;
};

// Queues announcements from the manager's threads for the test thread. Taking an event advances a
// position instead of erasing it, so Count gives all events ever received, taken or not.
class WaitingListener : public TSManager::Listener {
public:
    void OnDeviceConnectionChanged(const UniqueDeviceIdentifier& identifier, bool connected) override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mEvents.push_back({identifier, connected});
        mChanged.notify_all();
    }
    // Waits for the next event.
    Event Next()
    {
        std::unique_lock<std::mutex> lock(mMutex);
        // The condition compares the total with the number taken, so an event that arrived before
        // the call is returned at once. With three received and two taken, the third comes back
        // without waiting. There is no time limit: a test that expects an event which does not
        // come stays here.
        mChanged.wait(lock, [&] { return mEvents.size() > mTaken; });
        // Copied out while the lock is held, because a later push may move the vector's storage.
        return mEvents[mTaken++];
    }
    std::size_t Count()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mEvents.size();
    }

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::vector<Event> mEvents;
    std::size_t mTaken = 0;
};

// A rack needs both of its product ids in this set, as its communication interface arrives as a
// USB device of its own.
const std::set<std::uint16_t> Supported{ProductId::TS2, ProductId::TS4, ProductId::TSEX, ProductId::TSSS,
                                        ProductId::TSSSComm};

class TSManagerTest : public ::testing::Test {
protected:
    TSManagerTest()
    {
        // The name set here must match the one under which the back end is registered, and be in
        // place before a manager is constructed.
        environment.Set("TESSARO_DRIVER", "sim");
        Simulator::RegisterSimulatorBackend(sim);
    }
    ~TSManagerTest() override { USB::DriverBackends::Unregister("sim"); }

    // Only makes the unit known to the simulator; it is not on the bus until a test plugs it.
    void AddUnit(const std::string& model, const std::string& serial)
    {
        Simulator::SimUnit unit;
        unit.model = model;
        unit.serial = serial;
        ASSERT_TRUE(sim->AddUnit(unit));
    }

    std::unique_ptr<TSManager> MakeManager()
    {
        auto manager = std::make_unique<TSManager>(Supported, L"");
        // Added after construction, so units already plugged in reach the registry but not this
        // listener.
        manager->AddListener(&listener);
        return manager;
    }

    Velmara::Testing::LogCapture log{"init", "usb"};
    Velmara::Testing::ScopedEnvironment environment;
    std::shared_ptr<Simulator::Simulator> sim = std::make_shared<Simulator::Simulator>();
    WaitingListener listener;
};

TEST_F(TSManagerTest, WithoutADriverRegistryTheDriverIsNotFound)
{
    // Takes the fixture's choice of driver away again; the simulator stays registered, but nothing
    // selects it.
    environment.Set("TESSARO_DRIVER", std::nullopt);
    try {
        TSManager manager(Supported, L"");
        FAIL() << "no exception";
    } catch (const DriverNotFoundException& error) {
        const char* home = std::getenv("HOME");
        // Checked first because building a path from a null pointer would be undefined.
        ASSERT_NE(home, nullptr);
        const std::string missing =
            "No driver back end is set. Write sim (simulated units) or libusb (real units) into " +
            (std::filesystem::path(home) / ".config/Velmara/TessaroCenter/driver.conf").string() +
            ", or set TESSARO_DRIVER.";
        // The exception gives the same advice twice: behind a general prefix in what(), and bare
        // in Help().
        EXPECT_EQ(error.what(), "Driver not found on the system: " + missing);
        EXPECT_EQ(error.Help(), missing);
        // Said once, in the words of the registry the user can edit.
        const std::vector<std::string> errors = log.ErrorLines();
        ASSERT_EQ(errors.size(), 1u) << log.Text();
        EXPECT_NE(errors.front().find(missing), std::string::npos) << errors.front();
    }
}

TEST_F(TSManagerTest, UnitsPresentAtStartAreRegisteredWithoutAnnouncement)
{
    AddUnit("TS2", "a");
    AddUnit("TSOctavo", "b");
    sim->Plug("a");
    sim->Plug("b");
    auto manager = MakeManager();
    // Read without waiting for any event: the constructor must have registered both units by the
    // time it returns.
    const auto devices = manager->GetConnectedDevices();
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(manager->GetConnectedIdentifiers().size(), 2u);
    for (const auto& [identifier, device] : devices) {
        ASSERT_TRUE(device);
        EXPECT_EQ(device->GetProductId(), identifier.pid);
        EXPECT_EQ(manager->GetDevice(identifier), device);
    }
    // The model name TSOctavo belongs to the product id TSEX.
    EXPECT_EQ(manager->GetDeviceBySerial("b")->GetProductId(), ProductId::TSEX);
    EXPECT_EQ(listener.Count(), 0u);
}

TEST_F(TSManagerTest, PlugAndUnplugAreAnnouncedAndTheEntryGoes)
{
    AddUnit("TSLoft", "loft");
    AddUnit("TS2", "sentinel");
    auto manager = MakeManager();
    sim->Plug("loft");
    const Event plugged = listener.Next();
    EXPECT_TRUE(plugged.connected);
    EXPECT_EQ(plugged.identifier.pid, ProductId::TS4);
    EXPECT_EQ(plugged.identifier.serial, "loft");
    // This reference is kept past the unplugging below, to use the object once its unit has gone.
    const std::shared_ptr<TSDevice> device = manager->GetDevice(plugged.identifier);
    ASSERT_TRUE(device);
    std::uint16_t value = 0;
    EXPECT_TRUE(device->GetParam(5, 2, &value, 0));
    EXPECT_EQ(sim->Requests().back().wValue, 0x0805);

    sim->Unplug("loft");
    const Event unplugged = listener.Next();
    EXPECT_FALSE(unplugged.connected);
    EXPECT_EQ(unplugged.identifier.uid, plugged.identifier.uid);
    sim->Plug("sentinel");  // announced once the removal is complete
    EXPECT_EQ(listener.Next().identifier.serial, "sentinel");
    EXPECT_FALSE(manager->GetDevice(plugged.identifier));
    // The one entry left is the sentinel.
    EXPECT_EQ(manager->GetConnectedIdentifiers().size(), 1u);
    EXPECT_FALSE(device->GetParam(5, 2, &value, 0));  // a kept device object outlives its unit harmlessly
}

TEST_F(TSManagerTest, RackIsAnnouncedOnceItsCommunicationInterfaceIsFound)
{
    AddUnit("TSRack16", "rack");
    AddUnit("TS2", "sentinel");
    auto manager = MakeManager();

    // Naming a product id plugs just that one of the rack's two USB devices.
    sim->Plug("rack", ProductId::TSSS);
    sim->Plug("sentinel");  // announced after the rack's arrival has been handled
    EXPECT_EQ(listener.Next().identifier.serial, "sentinel");
    // The rack already has its entry although nothing was announced, so being registered and being
    // announced are separate steps.
    const auto registry = manager->GetConnectedDevices();
    const auto rackEntry = std::find_if(registry.begin(), registry.end(),
                                        [](const auto& entry) { return entry.first.pid == ProductId::TSSS; });
    ASSERT_NE(rackEntry, registry.end());

    sim->Plug("rack", ProductId::TSSSComm);
    const Event ready = listener.Next();
    EXPECT_TRUE(ready.connected);
    EXPECT_EQ(ready.identifier.pid, ProductId::TSSS);

    // Parameters now go to the communication device (a field of the globals record: index 20, sub 1).
    auto rack = std::dynamic_pointer_cast<GenericUsbDevice>(manager->GetDevice(ready.identifier));
    ASSERT_TRUE(rack);
    std::uint16_t value = 7;
    // Clears what the search and set-up have sent, so the exact count below covers the one write.
    sim->ClearRequests();
    ASSERT_TRUE(rack->SetParam(20, 1, &value, 3));
    const auto requests = sim->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].request, 0x13);
    EXPECT_EQ(requests[0].productId, ProductId::TSSSComm);

    sim->Unplug("rack");
    // Unplugging by serial alone takes both USB devices away, and each gives its own removal
    // event.
    EXPECT_FALSE(listener.Next().connected);
    EXPECT_FALSE(listener.Next().connected);
    AddUnit("TS2", "late");
    sim->Plug("late");  // announced once the removals are complete
    EXPECT_EQ(listener.Next().identifier.serial, "late");
    // The sentinel and the late unit remain; both rack entries are gone.
    EXPECT_EQ(manager->GetConnectedDevices().size(), 2u);
}

TEST_F(TSManagerTest, EachRackFindsItsOwnCommunicationInterfaceAndFindsItAgainWhenItReturns)
{
    AddUnit("TSRack16", "one");
    AddUnit("TSRack16", "two");
    auto manager = MakeManager();
    sim->Plug("one");
    sim->Plug("two");
    // Each rack is announced when its own search ends, so either may come first. Keying by serial
    // makes the checks independent of that order.
    std::map<std::string, UniqueDeviceIdentifier> racks;
    for (int i = 0; i < 2; ++i) {
        const Event event = listener.Next();
        ASSERT_TRUE(event.connected);
        racks[event.identifier.serial] = event.identifier;
    }
    ASSERT_EQ(racks.size(), 2u);
    for (const auto& [serial, identifier] : racks) {
        auto rack = std::dynamic_pointer_cast<TSSSDevice>(manager->GetDevice(identifier));
        ASSERT_TRUE(rack);
        sim->ClearRequests();
        ASSERT_TRUE(rack->ModelRequest2("SN1"));
        const auto requests = sim->Requests();
        ASSERT_EQ(requests.size(), 1u);
        // Both racks are of the same model, so only the serial can show that the request went to
        // this rack's own communication interface and not to its neighbour's.
        EXPECT_EQ(requests[0].serial, serial);
        EXPECT_EQ(requests[0].productId, ProductId::TSSSComm);
        EXPECT_EQ(requests[0].request, 0x1B);
        EXPECT_EQ(requests[0].wValue, 5);
        // Three characters and the terminating zero make four bytes.
        EXPECT_EQ(requests[0].data, (std::vector<std::uint8_t>{'S', 'N', '1', 0}));
    }

    // The communication interface leaves and comes back: the rack is announced again.
    sim->Unplug("one", ProductId::TSSSComm);
    // Losing the communication interface alone counts as a disconnection, even though the rack's
    // main device is still plugged in.
    EXPECT_FALSE(listener.Next().connected);
    sim->Plug("one", ProductId::TSSSComm);
    const Event again = listener.Next();
    EXPECT_TRUE(again.connected);
    // The uid is that of the rack, not of the interface that came back.
    EXPECT_EQ(again.identifier.uid, racks["one"].uid);
    std::uint16_t button = 0;
    sim->ClearRequests();
    ASSERT_TRUE(manager->GetDevice(again.identifier)->ModelRequest1(&button));
    EXPECT_EQ(sim->Requests().back().request, 0x90);
    EXPECT_EQ(sim->Requests().back().wValue, 3);
}

TEST_F(TSManagerTest, CommunicationInterfaceAloneIsRegisteredButNeverAnnounced)
{
    AddUnit("TSRack16", "rack");
    AddUnit("TS2", "sentinel");
    auto manager = MakeManager();
    sim->Plug("rack", ProductId::TSSSComm);
    sim->Plug("sentinel");
    // Were the lone interface announced, its event would have come before the sentinel's and been
    // returned here.
    EXPECT_EQ(listener.Next().identifier.serial, "sentinel");
    EXPECT_EQ(manager->GetConnectedDevices().size(), 2u);
    EXPECT_FALSE(manager->GetDeviceBySerial("rack"));  // the entry has no device object
    EXPECT_EQ(log.LinesWith("TS SynthLoft Communication interface detected.").size(), 1u);
}

TEST_F(TSManagerTest, ShippedUnitsComeUpThroughTheDefaultSimulator)
{
    // Set before the default back end is registered, so that it is there whenever the unit list is
    // read.
    environment.Set("TESSARO_SIM_UNITS", std::string(TESSARO_TEST_RESOURCES_DIR) + "/simulator/units.json");
    Simulator::RegisterDefaultSimulatorBackend();
    auto manager = MakeManager();
    // A set drops duplicates, so the test fixes which models appear and not how many units of
    // each.
    std::set<int> products;
    for (const auto& [identifier, device] : manager->GetConnectedDevices())
        products.insert(device->GetProductId());
    EXPECT_EQ(products, (std::set<int>{ProductId::TS2, ProductId::TS4, ProductId::TSEX, ProductId::TSSS}));
}

TEST_F(TSManagerTest, UnsupportedProductIsLoggedNotFatal)
{
    AddUnit("TSZeta8", "z");
    AddUnit("TS2", "sentinel");
    // Product id 0 is listed as supported on purpose: the throw below shows that being listed is
    // not enough for a device to be created.
    auto manager =
        std::make_unique<TSManager>(std::set<std::uint16_t>{0x0000, ProductId::TS2, ProductId::TSZeta8}, L"");
    manager->AddListener(&listener);
    EXPECT_THROW(manager->CreateDevice(UniqueDeviceIdentifier(USB::FamilyVendorId, 0x0000, "x")),
                 std::runtime_error);
    // An ordinary unit plugged after the failure shows that the manager goes on working.
    sim->Plug("z");  // supported: becomes a device
    EXPECT_EQ(listener.Next().identifier.serial, "z");
    EXPECT_EQ(log.LinesWith("Could not use device with PID 0").size(), 1u);
}

TEST_F(TSManagerTest, ManyPlugCyclesLeaveNoThreadOrEntryBehind)
{
    AddUnit("TSLoft", "loft");
    AddUnit("TSRack16", "rack");
    AddUnit("TS2", "sentinel");
    // Weak references, because shared ones would themselves keep alive the objects whose end is
    // checked below.
    std::vector<std::weak_ptr<TSDevice>> created;
    {
        auto manager = MakeManager();
        for (int cycle = 0; cycle < 200; ++cycle) {
            sim->Plug("loft");
            // Here the communication interface comes first, so the rack's search can find it as
            // soon as it starts.
            sim->Plug("rack", ProductId::TSSSComm);
            sim->Plug("rack", ProductId::TSSS);
            // Three USB devices arrive but only the TSLoft and the rack are announced, in either
            // order.
            for (int announced = 0; announced < 2; ++announced) {
                const Event event = listener.Next();
                ASSERT_TRUE(event.connected);
                created.push_back(manager->GetDevice(event.identifier));
            }
            sim->Unplug("loft");
            sim->Unplug("rack");
            // All three USB devices give a removal event. Taking every one before the next cycle
            // keeps the next call to Next on an arrival: five events a cycle, a thousand in all.
            for (int removed = 0; removed < 3; ++removed)
                ASSERT_FALSE(listener.Next().connected);
        }
        sim->Plug("sentinel");  // its announcement comes after every removal was handled
        EXPECT_EQ(listener.Next().identifier.serial, "sentinel");
        EXPECT_EQ(manager->GetConnectedDevices().size(), 1u);
        EXPECT_EQ(manager->GetConnectedIdentifiers().size(), 1u);
        EXPECT_EQ(manager->GetDeviceManager()->GetDevices().size(), 1u);
    }
    // Two devices in each of 200 cycles. The manager went with the scope above, so nothing should
    // own them now.
    EXPECT_EQ(created.size(), 400u);
    for (const auto& device : created)
        EXPECT_TRUE(device.expired());  // a rack's search thread is joined when its object goes
    EXPECT_EQ(sim->OpenHandleCount(), 0u);
    EXPECT_FALSE(USB::HotplugHandler::IsRunning());
}

// Holds the hot-plug thread in its first announcement until released, then looks at the manager's
// device manager the way a second arrival's device creation would.
class HoldingListener : public TSManager::Listener {
public:
    explicit HoldingListener(TSManager& manager) : mManager(manager) {}

    void OnDeviceConnectionChanged(const UniqueDeviceIdentifier&, bool connected) override
    {
        // The order of the tests matters: a removal returns before the exchange and so does not
        // use up the hold. The exchange yields the old value, false for the first arrival only,
        // which keeps the promises below from being used twice.
        if (!connected || mHeld.exchange(true))
            return;
        // Signals before blocking, so the test knows that the announcement is under way.
        mEntered.set_value();
        mRelease.get_future().wait();
        mSawDeviceManager = mManager.GetDeviceManager() != nullptr;
    }

    std::promise<void> mEntered;
    std::promise<void> mRelease;
    bool mSawDeviceManager = false;

private:
    // Refers to the manager itself and not to the test's unique_ptr, which reset() empties before
    // the destructor runs.
    TSManager& mManager;
    std::atomic<bool> mHeld{false};
};

TEST_F(TSManagerTest, DestroyingTheManagerDuringAnArrivalWaitsForIt)
{
    AddUnit("TSLoft", "loft");
    auto manager = MakeManager();
    HoldingListener holding(*manager);
    manager->AddListener(&holding);
    sim->Plug("loft");
    holding.mEntered.get_future().wait();
    // Destruction needs its own thread: it waits for the announcement that is being held, and the
    // test thread must stay free to release it.
    auto destroyed = std::async(std::launch::async, [&] { manager.reset(); });
    holding.mRelease.set_value();
    // The flag read next is written on the announcing thread, so it may be read only after the
    // destructor has waited for that thread.
    destroyed.wait();
    EXPECT_TRUE(holding.mSawDeviceManager);
    EXPECT_FALSE(USB::HotplugHandler::IsRunning());
}

}  // namespace
}  // namespace Velmara::TessaroLib
