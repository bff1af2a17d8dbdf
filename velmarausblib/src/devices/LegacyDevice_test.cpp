/*
 * Drives the model classes against simulated units and checks the requests that reach the
 * simulator, not the devices' inner state. A test adds a unit, opens its audio interface, builds a
 * device over it and then looks at the recorded requests or the captured log. The interface has to
 * stay in a local variable while the device is in use, because the device holds it by weak
 * reference only.
 */
#include "velmarausblib/src/devices/LegacyDevice.h"

#include "basictools/testing/LogCapture.h"
#include "simulator/testing/DeviceTestSupport.h"
#include "velmarausblib/src/devices/BVDevice.h"
#include "velmarausblib/src/devices/LegacyModels.h"

namespace Velmara::TessaroLib {
namespace {

using Simulator::SimRequest;

class LegacyDeviceTest : public Testing::SimulatedUnits {};

TEST_F(LegacyDeviceTest, ParametersAreAddressedInTheModelsMemory)
{
    AddUnit("TS2", "u");  // a unit answering from generic memory: every address reads
    const auto audio = OpenInterface(0);
    // The expected address has the index in the high byte and the sub-index in the low one, cut to
    // 16 bits: 0x1234 and 5 give 0x3405, the 0x12 being lost. TS4 shifts the sub-index by 10
    // instead, so 5 and 2 give 5 | 0x0800 = 0x0805.
    const struct {
        const char* model;
        std::unique_ptr<TSDevice> device;
        std::uint16_t index, subIndex;
        std::uint8_t request, entity;
        std::uint16_t address;
        std::size_t length;
    } cases[] = {
        {"TS2", std::make_unique<TS2Device>(audio), 12, 3, 3, 79, 0x0C03, 2},
        {"TS2 wide index", std::make_unique<TS2Device>(audio), 0x1234, 5, 3, 79, 0x3405, 2},
        {"TS4", std::make_unique<TS4Device>(audio), 5, 2, 3, 79, 0x0805, 2},
        {"TSEX", std::make_unique<TSEXDevice>(audio), 12, 3, 3, 10, 0x0C03, 2},
        {"BV1 one-byte value", std::make_unique<BV1Device>(audio), 13, 0, 0xA2, 0, 0x0D00, 1},
        {"BV4", std::make_unique<BV4Device>(audio), 7, 1, 0xA2, 0, 0x0701, 2},
    };
    for (const auto& entry : cases) {
        std::uint16_t value = 0;
        sim->ClearRequests();
        ASSERT_TRUE(entry.device->GetParam(entry.index, entry.subIndex, &value, 9)) << entry.model;
        const auto requests = sim->Requests();
        ASSERT_EQ(requests.size(), 1u) << entry.model;
        EXPECT_EQ(requests[0].operation, "AudioControlRequestGet") << entry.model;
        EXPECT_EQ(requests[0].kind, USB::DriverRequestKind::Class) << entry.model;
        EXPECT_EQ(requests[0].request, entry.request) << entry.model;
        EXPECT_EQ(requests[0].Entity(), entry.entity) << entry.model;
        EXPECT_EQ(requests[0].wValue, entry.address) << entry.model;
        // The transfer length follows the model's value size, so index 13 of BV1 asks for one byte
        // where the other cases ask for two.
        EXPECT_EQ(requests[0].data.size(), entry.length) << entry.model;
    }
}

TEST_F(LegacyDeviceTest, WrittenParametersReadBack)
{
    AddUnit("TS2", "u");
    const auto audio = OpenInterface(0);  // the device holds it weakly
    TS2Device device(audio);
    std::uint16_t value = 0x1234;
    ASSERT_TRUE(device.SetParam(12, 3, &value, 0));
    EXPECT_EQ(sim->Requests().back().operation, "AudioControlRequestSet");
    std::uint16_t read = 0;
    ASSERT_TRUE(device.GetParam(12, 3, &read, 0));
    EXPECT_EQ(read, 0x1234);
}

// Reduces the record to rate and format changes in the order they were made, so that other
// requests don't disturb the comparison.
std::vector<std::string> RateChanges(const std::vector<SimRequest>& requests)
{
    std::vector<std::string> changes;
    for (const SimRequest& request : requests)
        if (request.operation == "SetSampleRate" || request.operation == "SetCurrentStreamFormat")
            changes.push_back(request.operation + " " + std::to_string(request.argument));
    return changes;
}

TEST_F(LegacyDeviceTest, SampleRateAndStreamFormatsChangeInTheDriversOrder)
{
    // Lowering the rate sends it before the formats, raising it sends it after them. The low half
    // of a format argument is the new format: 65537 is 0x10001, format 1, and 65538 is 0x10002,
    // format 2. From 48000 to 44100 both streams already have format 1, so only the rate is sent,
    // and an unchanged rate sends nothing.
    const struct {
        std::uint32_t from;
        std::uint16_t format;
        std::uint32_t to;
        std::vector<std::string> changes;
    } cases[] = {
        {96000,
         2,
         44100,
         {"SetSampleRate 44100", "SetCurrentStreamFormat 65537", "SetCurrentStreamFormat 131073"}},
        {48000,
         1,
         96000,
         {"SetCurrentStreamFormat 65538", "SetCurrentStreamFormat 131074", "SetSampleRate 96000"}},
        {48000, 1, 44100, {"SetSampleRate 44100"}},
        {48000, 1, 48000, {}},
    };
    int unit = 0;
    for (const auto& entry : cases) {
        const std::string serial = "u" + std::to_string(unit);
        AddUnit("TSLoft", serial, entry.from);
        sim->EditUnit(serial, [&](Simulator::SimUnit& simulated) {
            simulated.streamFormats[0] = simulated.streamFormats[1] = entry.format;
        });
        const auto audio = OpenInterface(static_cast<std::uint32_t>(unit++));
        TS4Device device(audio);
        EXPECT_TRUE(device.SetSampleRate(entry.to, 0));
        EXPECT_EQ(RateChanges(sim->Requests()), entry.changes) << entry.from << " -> " << entry.to;
    }
}

TEST_F(LegacyDeviceTest, UnknownRateIsRefusedWithoutARequest)
{
    AddUnit("TSLoft", "u", 48000);
    const auto audio = OpenInterface(0);
    TS4Device device(audio);
    Velmara::Testing::LogCapture log({"param"});
    // No format belongs to 22050, so the call has to stop before its first change: neither a rate
    // nor a format request may be recorded.
    EXPECT_FALSE(device.SetSampleRate(22050, 0));
    EXPECT_EQ(log.LinesWith("Couldn't find the StreamFormat for SampleRate: 22050").size(), 1u);
    EXPECT_TRUE(RateChanges(sim->Requests()).empty());
}

TEST_F(LegacyDeviceTest, AGoneInterfaceFailsQuietlyWithOneWarning)
{
    AddUnit("TS2", "u");
    auto audio = OpenInterface(0);
    auto device = std::make_shared<TS2Device>(audio);
    EXPECT_TRUE(IsAudioInterfaceAvailable(device));
    // Drops the strong reference held here, as when the unit is unplugged; the device object lives
    // on and its calls fail.
    audio.reset();
    sim->ClearRequests();

    Velmara::Testing::LogCapture log({"internal"});
    std::uint16_t value = 0;
    EXPECT_FALSE(device->GetParam(1, 0, &value, 0));
    EXPECT_EQ(log.LinesWith("Cannot access audio interface").size(), 1u);
    EXPECT_TRUE(sim->Requests().empty());
    EXPECT_FALSE(IsAudioInterfaceAvailable(device));
    // A weak reference to a destroyed device is answered with false as well, so callers need not
    // lock it first.
    std::weak_ptr<LegacyDevice> gone = device;
    device.reset();
    EXPECT_FALSE(IsAudioInterfaceAvailable(gone));
}

TEST_F(LegacyDeviceTest, SecondFamilyModelRequests)
{
    AddUnit("BV4", "u");
    const auto audio = OpenInterface(0);
    BV2Device bv2(audio);
    // Fifteen characters are refused before anything is sent, sixteen are accepted.
    EXPECT_FALSE(bv2.ModelRequest2(std::string(15, 'x')));
    EXPECT_TRUE(sim->Requests().empty());
    ASSERT_TRUE(bv2.ModelRequest2(std::string(16, 'x')));
    EXPECT_EQ(sim->Requests().back().request, 3);  // the memory write, not the model's own request
    EXPECT_EQ(sim->Requests().back().wValue, 0x0200);

    BV4Device bv4(audio);
    std::uint16_t value = 0;
    // The name is looked up in the model's state enumeration and its value serves as the index:
    // ABUTTON ends up at 0x0700, index 7 with sub-index 0.
    ASSERT_TRUE(bv4.GetStateParam("ABUTTON", 0, &value, 5));
    EXPECT_EQ(sim->Requests().back().request, 0xA2);
    EXPECT_EQ(sim->Requests().back().wValue, 0x0700);
    ASSERT_TRUE(bv4.ModelRequest1(&value));
    EXPECT_EQ(sim->Requests().back().wValue, 0x0700);
    EXPECT_EQ(bv4.GetStateParamCount(), 95);
    EXPECT_EQ(BV2OTGDevice(audio).GetStateParamCount(), 26);

    Velmara::Testing::LogCapture log({"internal"});
    // The lookup is case-sensitive, so the lower-case name is unknown and the call fails with one
    // log line.
    EXPECT_FALSE(bv4.SetStateParam("abutton", 0, &value, 0));
    EXPECT_EQ(log.LinesWith("SetParam Error: abutton cannot be found in the state enum").size(), 1u);
}

}  // namespace
}  // namespace Velmara::TessaroLib
