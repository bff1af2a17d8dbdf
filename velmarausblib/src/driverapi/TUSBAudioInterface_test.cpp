#include "velmarausblib/src/driverapi/TUSBAudioInterface.h"

#include "basictools/testing/LogCapture.h"
#include "simulator/src/Simulator.h"
#include "velmarausblib/src/testing/QuietAudioListener.h"

#include <gtest/gtest.h>

#include <latch>
#include <thread>

namespace Velmara::USB {
namespace {

using Simulator::SimRequest;

class TUSBAudioInterfaceTest : public ::testing::Test {
protected:
    TUSBAudioInterfaceTest()
    {
        Velmara::Simulator::SimUnit unit;
        unit.model = "TSLoft";
        unit.serial = "L1";
        unit.sampleRates = {44100, 48000, 96000};
        unit.clockSources = {{u"VELMARA ADAT", false}, {u"VELMARA Internal", true}};
        unit.clockSource = 1;
        sim->AddUnit(unit);
        sim->Plug("L1");
        sim->EnumerateDevices();
        context->identifier = UniqueDeviceIdentifier(FamilyVendorId, 0xE504, "USB\\VID_7E55&PID_E504\\L1");
    }

    OpenParameters Parameters(std::uint32_t index) const
    {
        OpenParameters parameters;
        parameters.driverApi = sim.get();
        parameters.deviceIndex = index;
        parameters.backendType = static_cast<std::int32_t>(DeviceManagerType::DriverApi);
        return parameters;
    }

    SimRequest LastRequest() const { return sim->Requests().back(); }

    std::shared_ptr<Velmara::Simulator::Simulator> sim = std::make_shared<Velmara::Simulator::Simulator>();
    std::shared_ptr<DeviceContext> context = std::make_shared<DeviceContext>();
    TUSBAudioInterface audio{InterfaceDescriptor(), context};
};

TEST_F(TUSBAudioInterfaceTest, OpenReportsTheStatusOfTheDriver)
{
    EXPECT_EQ(audio.Open(Parameters(5)), DeviceStatus::InvalidParameter);
    EXPECT_FALSE(audio.IsOpen());
    EXPECT_EQ(audio.Open(Parameters(0)), DeviceStatus::Success);
    EXPECT_TRUE(audio.IsOpen());
    audio.Close();
    EXPECT_EQ(sim->OpenHandleCount(), 0u);
}

TEST_F(TUSBAudioInterfaceTest, AUnitThatLeftIsNeverReplacedByTheNextOneAtItsIndex)
{
    Velmara::Simulator::SimUnit other;
    other.model = "TSLoft";
    other.serial = "L2";
    sim->AddUnit(other);
    ASSERT_EQ(audio.Open(Parameters(0)), DeviceStatus::Success);
    sim->Unplug("L1");
    sim->Plug("L2");
    sim->EnumerateDevices();  // L2 now has index 0
    std::uint8_t data[2] = {1, 2};
    std::uint32_t transferred = 0;
    EXPECT_EQ(audio.VendorRequestOut(0, 0x13, 4, 1, 2, data, transferred, 1000), DeviceStatus::InvalidDevice);
    EXPECT_EQ(audio.VendorRequestOut(0, 0x13, 4, 1, 2, data, transferred, 1000), DeviceStatus::InvalidDevice);
    for (const SimRequest& request : sim->Requests())
        EXPECT_NE(request.serial, "L2") << request.operation;
    EXPECT_EQ(sim->OpenHandleCount(), 0u);  // the reopen closed L1's handle and kept no other
}

TEST_F(TUSBAudioInterfaceTest, RequestsReachTheDriverCallsWithTheirAddressing)
{
    ASSERT_EQ(audio.Open(Parameters(0)), DeviceStatus::Success);
    std::uint8_t data[2] = {1, 2};
    std::uint32_t transferred = 0;

    ASSERT_EQ(audio.ClassRequestIn(0, 79, 0x0C03, 2, data, transferred, 500, 3), DeviceStatus::Success);
    SimRequest request = LastRequest();
    EXPECT_EQ(request.operation, "AudioControlRequestGet");
    EXPECT_EQ(request.Entity(), 79);
    EXPECT_EQ(request.wValue, 0x0C03);

    ASSERT_EQ(audio.RequestIn(0, 79, 0x0C03, 2, data, transferred, 500, 3, AudioInterface::RequestTypeClass),
              DeviceStatus::Success);
    request = LastRequest();
    EXPECT_EQ(request.operation, "ClassVendorRequestIn");
    EXPECT_EQ(request.recipient, 1u);
    EXPECT_EQ(request.kind, DriverRequestKind::Class);
    EXPECT_EQ(request.wIndex, 0x4F00);
    EXPECT_EQ(request.wValue, 0x0C03);

    ASSERT_EQ(audio.ControlRequestOut(0, 13, 2, 5, 2, data, transferred, 50, 3), DeviceStatus::Success);
    request = LastRequest();
    EXPECT_EQ(request.operation, "AudioControlRequestSet");
    EXPECT_EQ(request.Entity(), 13);
    EXPECT_EQ(request.wValue, 0x0205);

    ASSERT_EQ(audio.VendorRequestOut(0, 0x13, 4, 1, 2, data, transferred, 1000), DeviceStatus::Success);
    request = LastRequest();
    EXPECT_EQ(request.kind, DriverRequestKind::Vendor);
    EXPECT_EQ(request.recipient, 0u);
    EXPECT_EQ(request.request, 0x13);

    std::uint32_t direction = 1, format = 3;
    ASSERT_EQ(audio.SetStreamFormat(0, 40, direction, format, 0), DeviceStatus::Success);
    EXPECT_EQ(LastRequest().argument, 0x20003u);
}

TEST_F(TUSBAudioInterfaceTest, ClockSourcesAreSortedNamedAndSelectedById)
{
    ASSERT_EQ(audio.Open(Parameters(0)), DeviceStatus::Success);
    std::vector<std::string> names;
    ASSERT_EQ(audio.GetClockSources(0, 40, names), DeviceStatus::Success);
    EXPECT_EQ(names, (std::vector<std::string>{"ADAT (Invalid)", "Internal (48000)"}));
    std::uint8_t index = 0;
    ASSERT_EQ(audio.GetClockSourceIndex(0, 40, index, 0), DeviceStatus::Success);
    EXPECT_EQ(index, 1);
    ASSERT_EQ(audio.SetClockSource(0, 40, 0, 0), DeviceStatus::Success);
    EXPECT_EQ(LastRequest().argument, 1u);
    EXPECT_EQ(audio.SetClockSource(0, 40, 2, 0), DeviceStatus::GenericFailure);

    sim->EditUnit("L1", [](Velmara::Simulator::SimUnit& unit) { unit.clockSources.clear(); });
    TUSBAudioInterface fresh(InterfaceDescriptor(), context);
    ASSERT_EQ(fresh.Open(Parameters(0)), DeviceStatus::Success);
    ASSERT_EQ(fresh.GetClockSources(0, 40, names), DeviceStatus::Success);
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(fresh.SetClockSource(0, 40, 0, 0), DeviceStatus::GenericFailure);
}

TEST_F(TUSBAudioInterfaceTest, PreferredAsioDeviceShowsInTheProperties)
{
    ASSERT_EQ(audio.Open(Parameters(0)), DeviceStatus::Success);
    TUsbInterface& driver = *audio.Driver();
    EXPECT_EQ(driver.Properties().flags & DriverDeviceFlag::PreferredAsioDevice, 0u);
    ASSERT_EQ(driver.SetPreferredAsioDevice(), DeviceStatus::Success);
    ASSERT_EQ(driver.GetDeviceProperties(), DeviceStatus::Success);
    EXPECT_NE(driver.Properties().flags & DriverDeviceFlag::PreferredAsioDevice, 0u);
}

TEST_F(TUSBAudioInterfaceTest, AsioSettingsKeepWhatTheyDoNotChange)
{
    ASSERT_EQ(audio.Open(Parameters(0)), DeviceStatus::Success);
    sim->SetAsioInfo({7, DriverAsioSafeMode, 256, {64, 128, 256, 512}});
    ASSERT_EQ(audio.SetAsioBufferSize(6, 0, 512, 0), DeviceStatus::Success);
    std::uint32_t value = 0;
    ASSERT_EQ(audio.GetAsioSafeMode(6, 1, value, 0), DeviceStatus::Success);
    EXPECT_EQ(value, 1u);
    ASSERT_EQ(audio.SetAsioSafeMode(6, 1, false, 0), DeviceStatus::Success);
    ASSERT_EQ(audio.GetAsioBufferSize(6, 0, value, 0), DeviceStatus::Success);
    EXPECT_EQ(value, 512u);
    ASSERT_EQ(audio.GetAsioSafeMode(6, 1, value, 0), DeviceStatus::Success);
    EXPECT_EQ(value, 0u);
    sim->SetAsioInfo({});
    ASSERT_EQ(audio.GetAsioMaxBufferSize(6, 0, value, 0), DeviceStatus::Success);
    EXPECT_EQ(value, 0u);
}

TEST_F(TUSBAudioInterfaceTest, DriverStatusesTranslateAndOnlyRealFailuresAreLogged)
{
    ASSERT_EQ(audio.Open(Parameters(0)), DeviceStatus::Success);
    const struct {
        DriverStatus driver;
        DeviceStatus status;
        bool logged;
    } cases[] = {
        {0, DeviceStatus::Success, false},
        {0xEE000003, DeviceStatus::Timeout, true},
        {0xEE000030, DeviceStatus::NotSupported, true},
        {0xEE000044, DeviceStatus::InvalidParameter, true},
        {0xEE000084, DeviceStatus::InvalidParameter, true},
        {0xEE000048, DeviceStatus::InvalidDevice, false},
        {0xEE000049, DeviceStatus::GenericFailure, false},
        {0xEE000070, DeviceStatus::InvalidDevice, true},
        {0xEE000071, DeviceStatus::InvalidDevice, false},
        {0xEF000011, DeviceStatus::GenericFailure, false},
        {0xEE000064, DeviceStatus::BadDeviceResponse, true},
        {0xEE001001, DeviceStatus::DeviceInUse, true},
        {0x12345678, DeviceStatus::GenericFailure, true},
    };
    for (const auto& entry : cases) {
        Velmara::Testing::LogCapture log({"usb"});
        EXPECT_EQ(audio.Driver()->TranslateStatus(entry.driver), entry.status) << std::hex << entry.driver;
        EXPECT_EQ(log.LinesWith("TUSB Command failed: ").size(), entry.logged ? 1u : 0u)
            << std::hex << entry.driver;
    }
}

class TusbControlChangeListener : public Testing::QuietAudioListener {
public:
    void OnControlChanged(std::uint8_t, std::uint8_t entity, std::uint16_t control, std::uint8_t channel,
                          std::int32_t value) override
    {
        changes.push_back({entity, control, channel, value});
    }

    struct Change {
        std::uint8_t entity;
        std::uint16_t control;
        std::uint8_t channel;
        std::int32_t value;
        bool operator==(const Change&) const = default;
    };
    std::vector<Change> changes;
};

TEST_F(TUSBAudioInterfaceTest, DriverNotificationsBecomeControlChanges)
{
    ASSERT_EQ(audio.Open(Parameters(0)), DeviceStatus::Success);
    TusbControlChangeListener listener;
    audio.AddListener(&listener);
    sim->QueueNotification("L1", {DriverNotificationKind::VolumeChange, {10, 2, 0x00, 0xFF}});
    sim->QueueNotification("L1", {DriverNotificationKind::MuteChange, {11, 1, 200}});
    sim->QueueNotification("L1", {9, {1, 2, 3}});
    for (int cycle = 0; cycle < 4; ++cycle)
        audio.OnPollCycle();
    EXPECT_EQ(listener.changes,
              (std::vector<TusbControlChangeListener::Change>{{10, 0x0202, 2, -256}, {11, 0x0101, 1, 200}}));
    audio.RemoveListener(&listener);
}

// A request or a notification read that finds the handle gone reopens the unit on its thread,
// while the poll thread reads notifications and properties through the same handle.
TEST_F(TUSBAudioInterfaceTest, AReopenNeverClosesTheHandleUnderACallOnAnotherThread)
{
    ASSERT_EQ(audio.Open(Parameters(0)), DeviceStatus::Success);
    TUsbInterface& driver = *audio.Driver();
    constexpr int kRounds = 100;
    std::latch start(2);
    int failedCalls = 0;
    std::thread reopening([&] {
        start.arrive_and_wait();
        for (int round = 0; round < kRounds; ++round)
            driver.Open();
    });
    start.arrive_and_wait();
    for (int round = 0; round < kRounds; ++round) {
        audio.OnPollCycle();
        std::uint8_t data[2] = {};
        std::uint32_t transferred = 0;
        if (audio.VendorRequestIn(0, 0x13, 4, 1, 2, data, transferred, 1000) != DeviceStatus::Success)
            ++failedCalls;
        if (driver.GetDeviceProperties() != DeviceStatus::Success)
            ++failedCalls;
        EXPECT_EQ(driver.Properties().serialNumber, u"L1");
    }
    reopening.join();
    EXPECT_EQ(failedCalls, 0);
    EXPECT_EQ(sim->OpenHandleCount(), 1u);
}

}  // namespace
}  // namespace Velmara::USB
