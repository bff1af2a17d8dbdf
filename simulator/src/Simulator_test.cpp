#include "simulator/src/Simulator.h"
#include "simulator/src/SimUnitsFile.h"

#include "basictools/testing/TestEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::Simulator {
namespace {

using namespace std::chrono_literals;
namespace Code = USB::DriverCode;

SimUnit Unit(const std::string& model, const std::string& serial)
{
    SimUnit unit;
    unit.model = model;
    unit.serial = serial;
    unit.sampleRates = {44100, 48000, 96000};
    return unit;
}

USB::DriverHandle Open(Simulator& simulator, std::uint32_t index)
{
    USB::DriverHandle handle = 0;
    EXPECT_EQ(simulator.OpenDeviceByIndex(index, handle), Code::Success);
    return handle;
}

TEST(SimulatorTest, RackUnitIsTwoDevicesWithOneSerialAndSharedMemory)
{
    Simulator simulator;
    ASSERT_TRUE(simulator.AddUnit(Unit("TSRack16", "r1")));
    simulator.Plug("r1");
    simulator.EnumerateDevices();
    ASSERT_EQ(simulator.GetDeviceCount(), 2u);

    const USB::DriverHandle audio = Open(simulator, 0);
    const USB::DriverHandle comm = Open(simulator, 1);
    USB::DriverDeviceProperties first, second;
    ASSERT_EQ(simulator.GetDeviceProperties(audio, first), Code::Success);
    ASSERT_EQ(simulator.GetDeviceProperties(comm, second), Code::Success);
    EXPECT_EQ(first.productId, 0xE520u);
    EXPECT_EQ(second.productId, 0xE521u);
    EXPECT_EQ(first.serialNumber, u"r1");
    EXPECT_EQ(second.serialNumber, u"r1");
    std::u16string instanceId;
    ASSERT_EQ(simulator.GetDeviceInstanceIdString(comm, instanceId), Code::Success);
    EXPECT_EQ(instanceId, u"USB\\VID_7E55&PID_E521\\R1");

    // A parameter written through the communication device (SET_PARAM 0x10 + 1) reads back with
    // GET_PARAM 0x91 on either device.
    std::uint8_t value[2] = {0x34, 0x12};
    std::uint32_t transferred = 0;
    ASSERT_EQ(simulator.ClassVendorRequestOut(comm, 0, USB::DriverRequestKind::Vendor, 0x11, 2, 7, 2, value,
                                              transferred, 1000),
              Code::Success);
    std::uint8_t read[2] = {};
    ASSERT_EQ(simulator.ClassVendorRequestIn(audio, 0, USB::DriverRequestKind::Vendor, 0x91, 2, 7, 2, read,
                                             transferred, 1000),
              Code::Success);
    EXPECT_EQ(read[0], 0x34);
    EXPECT_EQ(read[1], 0x12);
}

TEST(SimulatorTest, RecordsEveryRequestWithItsBytes)
{
    Simulator simulator;
    simulator.AddUnit(Unit("TSZeta8", "a"));  // a model without a behaviour of its own: generic memory
    simulator.Plug("a");
    simulator.EnumerateDevices();
    const USB::DriverHandle handle = Open(simulator, 0);
    std::uint8_t data[2] = {5, 6};
    std::uint32_t transferred = 0;
    simulator.AudioControlRequestSet(handle, 79, 3, 0x0C, 0x03, data, 2, transferred, 500);
    simulator.SetSampleRate(handle, 96000);

    const auto requests = simulator.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].operation, "AudioControlRequestSet");
    EXPECT_EQ(requests[0].Entity(), 79);
    EXPECT_EQ(requests[0].request, 3);
    EXPECT_EQ(requests[0].wValue, 0x0C03);
    EXPECT_EQ(requests[0].data, (std::vector<std::uint8_t>{5, 6}));
    EXPECT_EQ(requests[1].operation, "SetSampleRate");
    EXPECT_EQ(requests[1].argument, 96000u);
    // The same memory answers the class-request form of the MEM read.
    std::uint8_t read[2] = {};
    simulator.ClassVendorRequestIn(handle, 1, USB::DriverRequestKind::Class, 3, 79 << 8, 0x0C03, 2, read,
                                   transferred, 500);
    EXPECT_EQ(read[1], 6);
}

TEST(SimulatorTest, HooksFailRequestsDelayListingAndCutUnpluggedHandles)
{
    Simulator simulator;
    simulator.AddUnit(Unit("TS2", "a"));
    simulator.AddUnit(Unit("TS2", "b"));
    simulator.Plug("a");
    simulator.EnumerateDevices();
    const USB::DriverHandle handle = Open(simulator, 0);

    simulator.FailNextRequests(2, Code::Timeout);
    EXPECT_EQ(simulator.SetSampleRate(handle, 48000), Code::Timeout);
    EXPECT_EQ(simulator.SetSampleRate(handle, 48000), Code::Timeout);
    EXPECT_EQ(simulator.SetSampleRate(handle, 48000), Code::Success);

    simulator.DelayListing(2);
    simulator.Plug("b");
    EXPECT_EQ((simulator.EnumerateDevices(), simulator.GetDeviceCount()), 1u);
    EXPECT_EQ((simulator.EnumerateDevices(), simulator.GetDeviceCount()), 1u);
    EXPECT_EQ((simulator.EnumerateDevices(), simulator.GetDeviceCount()), 2u);

    simulator.Unplug("a");
    EXPECT_EQ(simulator.SetSampleRate(handle, 48000), Code::DeviceGone);
    EXPECT_EQ(simulator.CloseDevice(handle), Code::Success);
    EXPECT_EQ(simulator.OpenHandleCount(), 0u);
}

TEST(SimulatorTest, DfuDownloadStepsWithTheClock)
{
    auto clock = std::make_shared<ManualSimClock>();
    Simulator simulator(clock);
    simulator.AddUnit(Unit("TSLoft", "a"));
    simulator.Plug("a");
    simulator.EnumerateDevices();
    EXPECT_EQ(simulator.StartDfuDownload(0, 0, 0x10), Code::NotAllowed);  // no image loaded
    EXPECT_EQ(simulator.DfuTarget(), "");

    const Velmara::Testing::TempFolder folder;
    const std::string path = folder.WriteFile("sim_image.bin", std::string(6400, 'x'));
    ASSERT_EQ(simulator.LoadFirmwareImageFromFile(std::wstring(path.begin(), path.end()), 0), Code::Success);
    ASSERT_EQ(simulator.StartDfuDownload(0, 0, 0x10), Code::Success);
    EXPECT_EQ(simulator.DfuTarget(), "a");

    struct Step {
        std::chrono::milliseconds advance;
        std::uint32_t state;
        std::uint32_t done;
    };
    const Step steps[] = {{0ms, 1, 0},     {100ms, 2, 0},   {500ms, 3, 0},
                          {50ms, 3, 3200}, {50ms, 4, 6400}, {500ms, 5, 6400}};
    for (const Step& step : steps) {
        clock->Advance(step.advance);
        USB::DriverDfuStatus status;
        ASSERT_EQ(simulator.GetDfuStatus(status), Code::Success);
        EXPECT_EQ(status.state, step.state) << step.advance.count();
        EXPECT_EQ(status.bytesDone, step.done);
        EXPECT_EQ(status.bytesTotal, 6400u);
    }
}

TEST(SimulatorTest, UnitsFileFillsModelDefaultsAndRejectsBadEntries)
{
    const auto units = ParseUnits(R"({"units": [
        {"model": "TSLoft", "serial": "x1", "plugged": false, "sampleRate": 96000,
         "memory": [{"entity": 79, "address": 3075, "bytes": [1, 2]}],
         "stateParams": [{"type": 1, "index": 4, "sub": 2, "value": 513}],
         "screen": {"width": 20, "height": 15}}]})");
    ASSERT_EQ(units.size(), 1u);
    const SimUnit& unit = units[0].unit;
    EXPECT_FALSE(units[0].plugged);
    EXPECT_EQ(unit.sampleRate, 96000u);
    EXPECT_EQ(unit.clockSources.size(), 3u);
    EXPECT_EQ((unit.memory.at({USB::DriverRequestKind::Class, 3, 79 << 8, 3075})),
              (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ((unit.memory.at({USB::DriverRequestKind::Vendor, 0x11, 2, 4})),
              (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(unit.screen.pixels.size(), 600u);

    for (const char* bad :
         {R"({"units": [{"model": "Nope", "serial": "x"}]})", R"({"units": [{"serial": "x"}]})",
          R"({"units": [{"model": "TS2", "serial": "x", "streamFormats": [1]}]})", "not json"})
        EXPECT_THROW(ParseUnits(bad), std::runtime_error) << bad;
}

struct BadUnitsFile {
    const char* name;
    const char* content;  // nullptr: no file
    const char* message;
};

class BadUnitsFiles : public ::testing::TestWithParam<BadUnitsFile> {};

TEST_P(BadUnitsFiles, AreReportedAsTheSimulatorsOwnError)
{
    const BadUnitsFile& c = GetParam();
    Testing::TempFolder folder;
    const std::string path = c.content ? folder.WriteFile("units.json", c.content) : folder / "units.json";
    try {
        (void)LoadUnitsFile(path);
        FAIL() << "no error";
    } catch (const SimUnitsError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr(c.message));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadUnitsFiles,
    ::testing::Values(BadUnitsFile{"Missing", nullptr, "cannot read the simulated units file"},
                      BadUnitsFile{"NotJson", "not json", "invalid simulated units file: "},
                      BadUnitsFile{
                          "UnknownModel", R"({"units": [{"model": "Nope", "serial": "x"}]})",
                          "unknown model \"Nope\" (models: TS2, TSLoft, TSOctavo, TSRack16, TSZeta8, "
                          "BV1, BV2, BV2OTG, BV4)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SimulatorTest, ShippedUnitsFileLoads)
{
    const auto units = LoadUnitsFile(std::string(TESSARO_TEST_RESOURCES_DIR) + "/simulator/units.json");
    Simulator simulator;
    EXPECT_EQ(HostUnits(simulator, units), units.size());
    EXPECT_FALSE(units.empty());
}

}  // namespace
}  // namespace Velmara::Simulator
