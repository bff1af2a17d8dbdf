/*
 * Drives the simulated USB driver through the calls a host makes: a unit is added, plugged in and
 * enumerated, and then its devices are opened by index and used through handles. Requests that
 * reach a unit share one memory, so tests write through one call or device and read back through
 * another. Firmware transfers run on a manual clock, so a test advances time itself and then polls
 * the status instead of sleeping. The later tests feed JSON text or files to the units parser and
 * check defaults, limits, exact error messages and meter signals. They end with the shipped units
 * file, which must load and be hosted in full.
 */
#include "simulator/src/Simulator.h"
#include "simulator/src/SimUnitsFile.h"

#include "basictools/testing/TestEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace Velmara::Simulator {
namespace {

using namespace std::chrono_literals;
namespace Code = USB::DriverCode;

// Sets only the model, the serial and three rates; the other fields keep the defaults of SimUnit.
// Units read from a file are filled differently: without a rate list they take all the rates of
// their model.
SimUnit Unit(const std::string& model, const std::string& serial)
{
    SimUnit unit;
    unit.model = model;
    unit.serial = serial;
    unit.sampleRates = {44100, 48000, 96000};
    return unit;
}

// Uses EXPECT rather than ASSERT because fatal assertions need a function returning void. When
// opening fails the test is marked as failed but goes on with whatever the handle holds, which
// starts as 0.
USB::DriverHandle Open(Simulator& simulator, std::uint32_t index)
{
    USB::DriverHandle handle = 0;
    EXPECT_EQ(simulator.OpenDeviceByIndex(index, handle), Code::Success);
    return handle;
}

// One plugged unit of this model gives two entries in the device list, so index 0 is the audio
// device (E520) and index 1 the communication device (E521). Both must report the serial
// unchanged, as it is what ties them to one unit.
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
    // The instance ID holds the serial in upper case, so r1 becomes R1 here while the serialNumber
    // property keeps the case it was given.
    EXPECT_EQ(instanceId, u"USB\\VID_7E55&PID_E521\\R1");

    // A parameter written through the communication device (SET_PARAM 0x10 + 1, a mixer level: index
    // 36, sub 2) reads back with GET_PARAM 0x91 on either device.
    std::uint8_t value[2] = {0x34, 0x12};
    std::uint32_t transferred = 0;
    // The two words after the request are the sub (2) and then the index (36); the next 2 is the
    // byte count. The value is 0x1234 with its low byte first.
    ASSERT_EQ(simulator.ClassVendorRequestOut(comm, 0, USB::DriverRequestKind::Vendor, 0x11, 2, 36, 2, value,
                                              transferred, 1000),
              Code::Success);
    std::uint8_t read[2] = {};
    // The read request is the write request plus 0x80: 0x11 becomes 0x91. Reading through the
    // audio handle what was written through the other one proves that the memory belongs to the
    // unit and not to a device or handle.
    ASSERT_EQ(simulator.ClassVendorRequestIn(audio, 0, USB::DriverRequestKind::Vendor, 0x91, 2, 36, 2, read,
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
    // The two bytes 0x0C and 0x03 are joined into one word, 0x0C03, which is the wValue of the
    // recorded request. Entity 79 goes into the high byte of the other word, hence 79 << 8 in the
    // read below.
    simulator.AudioControlRequestSet(handle, 79, 3, 0x0C, 0x03, data, 2, transferred, 500);
    simulator.SetSampleRate(handle, 96000);

    const auto requests = simulator.Requests();
    // Adding, plugging, enumerating and opening leave no entry in the log, so only the two
    // requests made on the handle are counted, in call order.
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
    // The result depends on the earlier set call having stored its bytes under the same key: class
    // request 3, 79 << 8 and 0x0C03. The second byte, 6, shows that the whole value was kept and
    // not just its start.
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

    // The count is used up by the requests themselves: two calls return the given code and the
    // third works again without any reset.
    simulator.FailNextRequests(2, Code::Timeout);
    EXPECT_EQ(simulator.SetSampleRate(handle, 48000), Code::Timeout);
    EXPECT_EQ(simulator.SetSampleRate(handle, 48000), Code::Timeout);
    EXPECT_EQ(simulator.SetSampleRate(handle, 48000), Code::Success);

    // The delay is counted in enumerations, not in time. With 2 set before the plug, the next two
    // enumerations still show only the first unit, and the third shows both.
    simulator.DelayListing(2);
    simulator.Plug("b");
    // The comma operator enumerates first and then yields the count. The extra parentheses are
    // needed, since the macro would otherwise take the comma as a separator between its arguments.
    EXPECT_EQ((simulator.EnumerateDevices(), simulator.GetDeviceCount()), 1u);
    EXPECT_EQ((simulator.EnumerateDevices(), simulator.GetDeviceCount()), 1u);
    EXPECT_EQ((simulator.EnumerateDevices(), simulator.GetDeviceCount()), 2u);

    // Unplugging cuts the open handle at once, with no enumeration in between. Requests on it then
    // fail with DeviceGone, yet closing it still succeeds and brings the count of open handles
    // back to 0.
    simulator.Unplug("a");
    EXPECT_EQ(simulator.SetSampleRate(handle, 48000), Code::DeviceGone);
    EXPECT_EQ(simulator.CloseDevice(handle), Code::Success);
    EXPECT_EQ(simulator.OpenHandleCount(), 0u);
}

// The status is a function of the time since the start, so the steps must run in order on one
// clock. A start without a loaded image is refused and leaves the target empty; an accepted one
// names the target unit by its serial.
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

    // The advance is relative to the previous step, not to the start of the download, while state
    // and done are the values expected after it.
    struct Step {
        std::chrono::milliseconds advance;
        std::uint32_t state;
        std::uint32_t done;
    };
    // Added up, the checks fall at 0, 100, 600, 650, 700 and 1200 ms. Bytes move only from 600 ms
    // on, at 64 per millisecond: 50 ms give 3200 and 100 ms give all 6400, which is when state 3
    // turns into 4.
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

// A unit runs the firmware written into it: the image's first two bytes become its release once the
// transfer has ended, and reading the unit back gives that image.
TEST(SimulatorTest, WrittenImageIsTheUnitsFirmwareFromTheEndOfTheTransfer)
{
    auto clock = std::make_shared<ManualSimClock>();
    Simulator simulator(clock);
    simulator.AddUnit(Unit("TSLoft", "a"));
    simulator.Plug("a");
    simulator.EnumerateDevices();
    // Reads the release through the edit call, with a callback that changes nothing. The result is
    // a local captured by reference, so this relies on the callback having run before EditUnit
    // returns; if it did not run, the lambda would give 0.
    const auto release = [&] {
        std::uint32_t value = 0;
        simulator.EditUnit("a", [&](SimUnit& unit) { value = unit.release; });
        return value;
    };
    const std::uint32_t before = release();
    const Velmara::Testing::TempFolder folder;
    // The length 2 is given explicitly so that the binary header does not depend on a terminator.
    // Its bytes 0x30 and 0x01 are read low byte first, giving release 0x0130. With the 126 filler
    // bytes the image is 128 bytes long.
    const std::string image = std::string("\x30\x01", 2) + std::string(126, 'x');
    const std::string path = folder.WriteFile("fw.bin", image);
    ASSERT_EQ(simulator.LoadFirmwareImageFromFile(std::wstring(path.begin(), path.end()), 0), Code::Success);
    ASSERT_EQ(simulator.StartDfuDownload(0, 0, 0x10), Code::Success);
    USB::DriverDfuStatus status;
    // At 64 bytes per millisecond, 128 bytes take from 600 to 602 ms. So 601 ms falls in the
    // middle of the transfer, and the 2 ms added below lead to 603 ms, just past its end.
    clock->Advance(601ms);
    ASSERT_EQ(simulator.GetDfuStatus(status), Code::Success);
    EXPECT_EQ(status.state, 3u);
    EXPECT_EQ(release(), before) << "still transferring";
    clock->Advance(2ms);
    ASSERT_EQ(simulator.GetDfuStatus(status), Code::Success);
    EXPECT_EQ(status.state, 4u);  // entering application mode: the updater stops polling here
    EXPECT_EQ(release(), 0x0130u);
    // Closes the download procedure before the upload begins. Flag 0x10 does not restart the unit,
    // so device index 0 is used again without a new enumeration.
    simulator.EndDfuProc();

    ASSERT_EQ(simulator.StartDfuUpload(0, 0, 0x10), Code::Success);
    // The upload is timed from its own start, and 700 ms lie well past the end of the transfer of
    // this small image.
    clock->Advance(700ms);
    ASSERT_EQ(simulator.GetDfuStatus(status), Code::Success);
    EXPECT_EQ(status.state, 4u);
    std::uint32_t size = 0;
    // The size is asked for first because the caller owns the buffer and must allocate it before
    // the image can be copied out.
    ASSERT_EQ(simulator.GetFirmwareImageSize(size, 0), Code::Success);
    std::vector<std::uint8_t> read(size);
    std::uint32_t count = 0;
    ASSERT_EQ(simulator.GetFirmwareImage(read.data(), size, count, 0), Code::Success);
    // Compares the full contents, including the two release bytes, so a unit that kept only the
    // release or cut the image short would fail here.
    EXPECT_EQ(std::string(read.begin(), read.end()), image);
}

// A unit restarts into its firmware once the last transfer of an update (the restart flag) has
// ended: each of its devices leaves the bus and comes back. A transfer with more images to come,
// or one ended before its image was transferred, leaves the unit on the bus.
TEST(SimulatorTest, TheLastTransferOfAnUpdateRestartsTheUnitWhenItsProcedureEnds)
{
    // One way to end a transfer and the hotplug events it must cause; an empty list means that the
    // unit must not leave the bus at all.
    struct Case {
        const char* name;
        bool download;
        std::uint32_t flags;
        std::chrono::milliseconds ended;  // after the start
        std::vector<std::string> events;
    };
    // Order matters: both devices of the unit leave before either returns, so a listener sees the
    // unit gone completely in between.
    const std::vector<std::string> restart = {"-E520", "-E521", "+E520", "+E521"};
    // Flag 0x20 marks the last transfer and 0x10 one with more to come. The 64 byte image takes 1
    // ms from 600 ms on, so ending at 700 ms is after the transfer, while ending at 600 ms is
    // before any byte has moved.
    const Case cases[] = {{"last download", true, 0x20, 700ms, restart},
                          {"download with images to come", true, 0x10, 700ms, {}},
                          {"download ended early", true, 0x20, 600ms, {}},
                          {"last upload", false, 0x20, 700ms, restart}};
    const Velmara::Testing::TempFolder folder;
    const std::string path = folder.WriteFile("fw.bin", std::string("\x30\x01", 2) + std::string(62, 'x'));
    // Each case gets its own clock and simulator, so no restart, loaded image or event carries
    // over into the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto clock = std::make_shared<ManualSimClock>();
        Simulator simulator(clock);
        simulator.AddUnit(Unit("TSRack16", "r1"));
        simulator.Plug("r1");
        std::vector<std::string> events;
        // The sink is set after the unit is plugged in, and the log is compared in full, so only
        // the events of a restart may appear in it.
        simulator.HotplugSource()->SetSink([&](const USB::UniqueDeviceIdentifier& device, bool arrived) {
            // Holds a sign, four hex digits and the terminator, as in -E520: six characters, with
            // two to spare.
            char text[8];
            std::snprintf(text, sizeof text, "%c%04X", arrived ? '+' : '-', device.pid);
            events.emplace_back(text);
        });
        simulator.EnumerateDevices();
        ASSERT_EQ(simulator.LoadFirmwareImageFromFile(std::wstring(path.begin(), path.end()), 0),
                  Code::Success);
        ASSERT_EQ(
            c.download ? simulator.StartDfuDownload(0, 0, c.flags) : simulator.StartDfuUpload(0, 0, c.flags),
            Code::Success);
        clock->Advance(c.ended);
        USB::DriverDfuStatus status;
        ASSERT_EQ(simulator.GetDfuStatus(status), Code::Success);
        EXPECT_EQ(simulator.EndDfuProc(), Code::Success);
        EXPECT_EQ(events, c.events);
        // Enumerates again because a restart took the devices away and brought them back; in every
        // case, restarted or not, both must be listed afterwards.
        simulator.EnumerateDevices();
        EXPECT_EQ(simulator.GetDeviceCount(), 2u) << "the unit is on the bus";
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
    // Address 3075 is 0x0C03, so an entry of the memory list lands under the key that a class read
    // of entity 79 uses.
    EXPECT_EQ((unit.memory.at({USB::DriverRequestKind::Class, 3, 79 << 8, 3075})),
              (std::vector<std::uint8_t>{1, 2}));
    // A state parameter is stored under its write request, 0x10 plus the type, here 0x11, followed
    // by the sub and then the index. The value 513 is 0x0201 and is kept low byte first, as 1, 2.
    EXPECT_EQ((unit.memory.at({USB::DriverRequestKind::Vendor, 0x11, 2, 4})),
              (std::vector<std::uint8_t>{1, 2}));
    // No pixels are given, so the buffer is sized from the screen: 20 x 15 pixels of 2 bytes each
    // make 600.
    EXPECT_EQ(unit.screen.pixels.size(), 600u);
    EXPECT_EQ(unit.sampleRates, (std::vector<std::uint32_t>{44100, 48000, 88200, 96000, 176400, 192000}))
        << "the model's rates";
    const SimUnit limited =
        ParseUnits(R"({"units": [{"model": "TS2", "serial": "x", "sampleRates": [88200, 96000]}]})")
            .at(0)
            .unit;
    EXPECT_EQ(limited.sampleRate, 88200u) << "the unit's first rate when it lacks 48000";

    // EXPECT_THROW also accepts derived types, so callers that catch only std::runtime_error still
    // see these failures.
    for (const char* bad :
         {R"({"units": [{"model": "Nope", "serial": "x"}]})", R"({"units": [{"serial": "x"}]})",
          R"({"units": [{"model": "TS2", "serial": "x", "streamFormats": [1]}]})", "not json"})
        EXPECT_THROW(ParseUnits(bad), std::runtime_error) << bad;
}

// The text goes in raw after the serial and a comma, so it must hold at least one complete JSON
// member and no trailing comma. An empty string would leave invalid JSON.
std::string UnitWith(const std::string& fields)
{
    return R"({"units": [{"model": "TS2", "serial": "x", )" + fields + "}]}";
}

// The first entry is written before the loop so that commas stand only between entries. A count of
// 33 gives one more than the 32 allowed; a count below 1 still gives one entry.
std::string ManySources(int count)
{
    std::string sources = R"({"name": "a"})";
    for (int i = 1; i < count; ++i)
        sources += R"(, {"name": "a"})";
    return sources;
}

// Values that do not fit their field were truncated or, for a screen, allocated whatever their size.
TEST(SimulatorTest, UnitsFileValuesOutsideTheirBoundsNameTheField)
{
    // Each input breaks one rule, mostly by one step past a limit, and is paired with the full
    // text after the common prefix. Type 111 is the last allowed because 0x10 + 111 is 0x7F, the
    // highest request below 0x80. Values from -32768 to 65535 allow both signed and unsigned
    // 16-bit spellings. The listed rates are checked against the model, but the current rate
    // against the unit's own list, so 48000 fails for a unit limited to 44100 and 96000.
    const std::pair<std::string, std::string> cases[] = {
        {UnitWith(R"("screen": {"width": 65535, "height": 2})"),
         "units[0].screen.width: 65535 is outside 1 ... 1024"},
        {UnitWith(R"("screen": {"width": 20, "height": 1025})"),
         "units[0].screen.height: 1025 is outside 1 ... 1024"},
        {UnitWith(R"("screen": {"width": 20, "height": 0})"),
         "units[0].screen.height: 0 is outside 1 ... 1024"},
        {UnitWith(R"("screen": {"width": 2, "height": 2, "format": 300})"),
         "units[0].screen.format: 300 is outside 0 ... 255"},
        {UnitWith(R"("memory": [{"entity": 256, "address": 1, "bytes": []}])"),
         "units[0].memory[0].entity: 256 is outside 0 ... 255"},
        {UnitWith(R"("memory": [{"entity": 1, "address": 65536, "bytes": []}])"),
         "units[0].memory[0].address: 65536 is outside 0 ... 65535"},
        {UnitWith(R"("memory": [{"entity": 1, "address": 1, "bytes": [1, 256]}])"),
         "units[0].memory[0].bytes[1]: 256 is outside 0 ... 255"},
        {UnitWith(R"("stateParams": [{"type": 112, "index": 1, "value": 1}])"),
         "units[0].stateParams[0].type: 112 is outside 0 ... 111"},
        {UnitWith(R"("stateParams": [{"type": 1, "index": 1, "value": 65536}])"),
         "units[0].stateParams[0].value: 65536 is outside -32768 ... 65535"},
        {UnitWith(R"("sampleRate": -1)"), "units[0].sampleRate: -1 is outside 1 ... 10000000"},
        {UnitWith(R"("sampleRate": 48000.5)"), "units[0].sampleRate: needs a whole number, not 48000.5"},
        {UnitWith(R"("sampleRates": [44100, 18446744073709551615])"),
         "units[0].sampleRates[1]: 18446744073709551615 is outside 1 ... 10000000"},
        {UnitWith(R"("sampleRate": 44000)"),
         "units[0].sampleRate: 44000 is not a rate of unit \"x\" (TS2; rates: 44100, 48000, 88200, 96000, "
         "176400, 192000)"},
        {UnitWith(R"("sampleRates": [44100, 1000])"),
         "units[0].sampleRates[1]: 1000 is not a rate of the TS2 (unit \"x\"; rates: 44100, 48000, 88200, "
         "96000, 176400, 192000)"},
        {UnitWith(R"("sampleRates": [44100, 96000], "sampleRate": 48000)"),
         "units[0].sampleRate: 48000 is not a rate of unit \"x\" (TS2; rates: 44100, 96000)"},
        {UnitWith(R"("sampleRates": [])"), "units[0].sampleRates: needs at least one rate"},
        {R"({"units": [{"model": "Nope", "serial": "x"}]})",
         "units[0].model: unknown model \"Nope\" of unit \"x\" (models: TS2, TSLoft, TSOctavo, TSRack16, "
         "TSZeta8, BV1, BV2, BV2OTG, BV4)"},
        {UnitWith(R"("release": 65536)"), "units[0].release: 65536 is outside 0 ... 65535"},
        {UnitWith(R"("clockSource": 3)"), "units[0].clockSource: 3 is outside 0 ... 2"},
        {UnitWith(R"("streamFormats": [1, 65536])"),
         "units[0].streamFormats[1]: 65536 is outside 0 ... 65535"},
        {UnitWith(R"("plugged": "yes")"), "units[0].plugged: needs true or false, not string"},
        {UnitWith(R"("product": ")" + std::string(257, 'p') + "\""),
         "units[0].product: is 257 bytes long, at most 256 are allowed"},
        {UnitWith(R"("clockSources": [)" + ManySources(33) + "]"),
         "units[0].clockSources: holds 33 values, at most 32 are allowed"},
        {R"({"units": {"model": "TS2"}})", "units: needs an array, not object"},
        {"[1]", "the file needs an object, not array"},
        {R"({"units": [{"model": "TS2"}]})", "units[0]: \"serial\" is missing"},
        {UnitWith(R"("meters": {"channel": 0})"), "units[0].meters: needs an array, not object"},
        {UnitWith(R"("meters": [{"channel": 0, "signal": "square", "dBFS": -6}])"),
         "units[0].meters[0].signal: unknown signal \"square\" (signals: constant, sweep, noise)"},
        {UnitWith(R"("meters": [{"channel": 22, "signal": "constant", "dBFS": -6}])"),
         "units[0].meters[0].channel: 22 is outside 0 ... 21"},
        {UnitWith(R"("meters": [{"channel": -1, "signal": "constant", "dBFS": -6}])"),
         "units[0].meters[0].channel: -1 is outside 0 ... 21"},
        {UnitWith(R"("meters": [{"channel": 0, "signal": "constant", "dBFS": "-6"}])"),
         "units[0].meters[0].dBFS: needs a number, not string"},
        {UnitWith(R"("meters": [{"channel": 0, "signal": "noise", "dBFS": 21}])"),
         "units[0].meters[0].dBFS: 21 is outside -200 ... 20"},
        {UnitWith(R"("meters": [{"channel": 0, "signal": "noise"}])"),
         "units[0].meters[0]: \"dBFS\" is missing"},
        {UnitWith(R"("meters": [{"channel": 0, "signal": "noise", "dBFS": -20, "spreadDb": -1}])"),
         "units[0].meters[0].spreadDb: -1 is outside 0 ... 40"},
        {UnitWith(R"("meters": [{"channel": 0, "signal": "sweep", "from": -60, "to": 0, "periodMs": 0}])"),
         "units[0].meters[0].periodMs: 0 is outside 1 ... 86400000"},
        {UnitWith(R"("meters": [{"channel": 0, "signal": "sweep", "from": -60, "to": 0, "periodMs": -5}])"),
         "units[0].meters[0].periodMs: -5 is outside 1 ... 86400000"},
        {UnitWith(R"("meters": [{"channel": 0, "signal": "sweep", "from": null, "to": 0, "periodMs": 9}])"),
         "units[0].meters[0].from: needs a number, not null"},
        {UnitWith(R"("meters": [{"channel": 3, "signal": "constant", "dBFS": -6},
                                {"channel": 3, "signal": "noise", "dBFS": -20}])"),
         "units[0].meters[1].channel: channel 3 has a signal already"},
        {R"({"units": [{"model": "BV1", "serial": "x", "meters": []}]})",
         "units[0].meters: the simulated BV1 has no meters"},
    };
    for (const auto& [json, message] : cases) {
        try {
            (void)ParseUnits(json);
            // Does not return, so the remaining cases still run. Inputs are cut to 120 characters
            // in messages because some, such as the 33 clock sources, are very long.
            ADD_FAILURE() << "no error for " << json.substr(0, 120);
        } catch (const SimUnitsError& error) {
            // Parsing from text has no file name to report, so the colon follows the prefix
            // directly; LoadUnitsFile puts the path there.
            EXPECT_EQ(error.what(), "invalid simulated units file: " + message) << json.substr(0, 120);
        }
    }
}

TEST(SimulatorTest, UnitsFileValuesAtTheirBoundsAreRead)
{
    // The accepting side of the limits tested above: each value sits exactly on its bound, so a
    // check that is off by one fails here.
    const auto units = ParseUnits(UnitWith(R"("screen": {"width": 1024, "height": 1024, "format": 255},
        "stateParams": [{"type": 111, "index": 65535, "sub": 65535, "value": -1}],
        "memory": [{"entity": 255, "address": 65535, "bytes": [0, 255]}], "clockSource": 2)"));
    ASSERT_EQ(units.size(), 1u);
    const SimUnit& unit = units[0].unit;
    EXPECT_EQ(unit.screen.pixels.size(), 1024u * 1024u * 2u);
    EXPECT_EQ(unit.screen.format, 255);
    EXPECT_EQ(unit.clockSource, 2u);
    // Type 111 gives request 0x10 + 111 = 0x7F, and -1 is stored as the 16-bit pattern 0xFFFF, the
    // same bytes that 65535 would give.
    EXPECT_EQ((unit.memory.at({USB::DriverRequestKind::Vendor, 0x7F, 65535, 65535})),
              (std::vector<std::uint8_t>{0xFF, 0xFF}));
    // Entity 255 moved into the high byte gives 0xFF00, so the largest entity still fits the
    // 16-bit word.
    EXPECT_EQ((unit.memory.at({USB::DriverRequestKind::Class, 3, 0xFF00, 65535})),
              (std::vector<std::uint8_t>{0, 255}));
}

TEST(SimulatorTest, UnitsFileMetersGiveEachChannelItsSignal)
{
    const auto units = ParseUnits(UnitWith(R"("meters": [
        {"channel": 0, "signal": "constant", "dBFS": -6},
        {"channel": 3, "signal": "sweep", "from": -60, "to": 0.5, "periodMs": 4000},
        {"channel": 5, "signal": "noise", "dBFS": -20},
        {"channel": 21, "signal": "noise", "dBFS": -12.5, "spreadDb": 1.5}])"));
    ASSERT_EQ(units.size(), 1u);
    // Must be fatal: the list is optional, and the next line dereferences it.
    ASSERT_TRUE(units[0].unit.meterSignals);
    const std::vector<SimMeterSignal>& signals = *units[0].unit.meterSignals;
    ASSERT_EQ(signals.size(), 4u);
    using Kind = SimMeterSignal::Kind;
    EXPECT_EQ(signals[0].kind, Kind::Constant);
    // Exact comparison of doubles is fine here, since -6, -60, 0.5, -12.5 and the others have
    // exact binary forms.
    EXPECT_EQ(signals[0].dbfs, -6.0);
    EXPECT_EQ(signals[1].channel, 3u);
    EXPECT_EQ(signals[1].kind, Kind::Sweep);
    EXPECT_EQ(signals[1].fromDbfs, -60.0);
    EXPECT_EQ(signals[1].toDbfs, 0.5);
    EXPECT_EQ(signals[1].periodMs, 4000);
    EXPECT_EQ(signals[2].kind, Kind::Noise);
    // The file gives no spread for this channel, so 3.0 is the default for noise; the last entry
    // overrides it with 1.5.
    EXPECT_EQ(signals[2].spreadDb, 3.0);
    EXPECT_EQ(signals[3].channel, 21u);
    EXPECT_EQ(signals[3].dbfs, -12.5);
    EXPECT_EQ(signals[3].spreadDb, 1.5);

    EXPECT_FALSE(ParseUnits(UnitWith(R"("product": "p")")).at(0).unit.meterSignals) << "meters swing";
    // Copied into a local because the parsed list is a temporary that is gone after this
    // statement. A missing list and an empty one are different settings and must stay
    // distinguishable.
    const auto silent = ParseUnits(UnitWith(R"("meters": [])")).at(0).unit.meterSignals;
    EXPECT_TRUE(silent && silent->empty()) << "every meter silent";
}

TEST(SimulatorTest, UnitsFileLargerThanItsBoundIsRefused)
{
    Velmara::Testing::TempFolder folder;
    // 4 << 20 is 4194304, so the spaces alone reach the limit and the JSON around them takes the
    // file past it. Blanks between members are legal JSON, so the padding itself is no syntax
    // error.
    const std::string path =
        folder.WriteFile("units.json", UnitWith(std::string(4 << 20, ' ') + R"("x": 1)"));
    EXPECT_THAT(
        [&] { (void)LoadUnitsFile(path); },
        ::testing::ThrowsMessage<SimUnitsError>(::testing::HasSubstr("is larger than 4194304 bytes")));
}

// The message is a part that the error must contain, not the full text, since the path of the
// temporary folder changes from run to run.
struct BadUnitsFile {
    const char* name;
    const char* content;  // nullptr: no file
    const char* message;
};

class BadUnitsFiles : public ::testing::TestWithParam<BadUnitsFile> {};

TEST_P(BadUnitsFiles, AreReportedAsTheSimulatorsOwnError)
{
    const BadUnitsFile& c = GetParam();
    Velmara::Testing::TempFolder folder;
    // Without content the path points into the new, empty folder, so the file is certain not to
    // exist.
    const std::string path = c.content ? folder.WriteFile("units.json", c.content) : folder / "units.json";
    try {
        (void)LoadUnitsFile(path);
        FAIL() << "no error";
    } catch (const SimUnitsError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr(c.message));
        // Only a file that could be read is reported as invalid together with its path; a missing
        // one has a different wording, so the prefix is not checked for it.
        if (c.content) {
            EXPECT_THAT(error.what(), ::testing::StartsWith("invalid simulated units file " + path + ": "));
        }
    }
}

// The names become part of the test names, so they must be unique and use only letters, digits and
// underscores. In the repeated serial case the units sharing S1 are of different models, so a
// serial must be unique across the whole file and not just within a model.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadUnitsFiles,
    ::testing::Values(
        BadUnitsFile{"Missing", nullptr, "cannot read the simulated units file"},
        BadUnitsFile{"NotJson", "not json", "parse error"},
        BadUnitsFile{"UnknownModel", R"({"units": [{"model": "Nope", "serial": "x"}]})",
                     "units.json: units[0].model: unknown model \"Nope\" of unit \"x\" "
                     "(models: TS2, TSLoft, TSOctavo, TSRack16, TSZeta8, BV1, BV2, BV2OTG, BV4)"},
        BadUnitsFile{"RateTheModelLacks",
                     R"({"units": [{"model": "TSLoft", "serial": "L1", "sampleRate": 32000}]})",
                     "units.json: units[0].sampleRate: 32000 is not a rate of unit \"L1\" "
                     "(TSLoft; rates: 44100, 48000, 88200, 96000, 176400, 192000)"},
        BadUnitsFile{"RepeatedSerial",
                     R"({"units": [{"model": "TS2", "serial": "S1"}, {"model": "TSLoft", "serial": "L1"},
                                                 {"model": "TSLoft", "serial": "S1"}]})",
                     "units.json: units[2].serial: serial \"S1\" is the serial of units[0] already: "
                     "each unit needs a serial of its own"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SimulatorTest, ShippedUnitsFileLoads)
{
    const auto units = LoadUnitsFile(std::string(TESSARO_TEST_RESOURCES_DIR) + "/simulator/units.json");
    Simulator simulator;
    // The count returned must match the number of entries, so a unit that cannot be hosted shows
    // up here. The check below is needed because an empty file would pass this one with 0 equal to
    // 0.
    EXPECT_EQ(HostUnits(simulator, units), units.size());
    EXPECT_FALSE(units.empty());
}

// The demo's meters move on every model, and one of each unit reaches full scale for its clip lamp.
TEST(SimulatorTest, ShippedUnitsHaveMetersThatMoveAndClip)
{
    const auto units = LoadUnitsFile(std::string(TESSARO_TEST_RESOURCES_DIR) + "/simulator/units.json");
    for (const char* model : {"TS2", "TSLoft", "TSOctavo", "TSRack16"}) {
        // Takes the first unit of each model in file order; further units of the same model are
        // not looked at. The assertion on the result must be fatal, as the end iterator cannot be
        // dereferenced.
        const auto unit = std::find_if(units.begin(), units.end(),
                                       [&](const SimUnitEntry& entry) { return entry.unit.model == model; });
        ASSERT_NE(unit, units.end()) << model;
        ASSERT_TRUE(unit->unit.meterSignals) << model;
        const std::vector<SimMeterSignal>& signals = *unit->unit.meterSignals;
        // Only a sweep ending at 0 dBFS or above counts, as it both moves and reaches full scale;
        // a loud constant signal would not satisfy this.
        EXPECT_TRUE(std::any_of(signals.begin(), signals.end(), [](const SimMeterSignal& signal) {
            return signal.kind == SimMeterSignal::Kind::Sweep && signal.toDbfs >= 0.0;
        })) << model;
        EXPECT_GE(signals.size(), 4u) << model;
    }
}

}  // namespace
}  // namespace Velmara::Simulator
