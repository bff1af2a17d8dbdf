/*
 * Checks the dB functions by comparing both the returned value and the register left in a fake
 * device, then runs the update converters of two models over a table of raw numbers. The expected
 * words follow from the signed 8.8 format, where one dB is 256 steps.
 */
#include "httpapi/src/service/models/DbConversions.h"
#include "httpapi/src/service/models/UpdateTables.h"
#include "httpapi/src/service/testing/FakeDevice.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace Velmara::httpweld;
using Velmara::httpweld::Testing::FakeDevice;

constexpr float kMinusInfinity = -std::numeric_limits<float>::infinity();

TEST(DbConversions, WordsAreReadAndWrittenWithinTheirRange)
{
    FakeDevice device(0xE504);
    // Index 7, sub-index 1 and kind 0, with a range of -76 to 0 dB whose minimum is written as
    // minus infinity.
    const DbParam param{7, 1, 0, -76, 0, true};
    ResourceValue out;
    device.SetRegister({0, 7, 1}, 0xF600);
    EXPECT_EQ(ReadDbParam(device, out, param), Status::Ok);
    EXPECT_EQ(out, ResourceValue(-10.0f));
    // 0x0100 is 256 / 256 = +1 dB, above the range, so the read gives the maximum of 0.
    device.SetRegister({0, 7, 1}, 0x0100);
    EXPECT_EQ(ReadDbParam(device, out, param), Status::Ok);
    EXPECT_EQ(out, ResourceValue(0.0f));

    // -80 is clamped to -76, the minimum, and so becomes minus infinity, stored as 0x8000.
    EXPECT_EQ(WriteDbParam(device, std::int32_t{-80}, out, param), Status::Ok);
    EXPECT_EQ(out, ResourceValue(kMinusInfinity));
    EXPECT_EQ(device.Register({0, 7, 1}), 0x8000);
    EXPECT_EQ(WriteDbParam(device, std::string("-3"), out, param), Status::InvalidValueType);

    // The write above left 0x8000 in the register, so the starting level of -10 dB is put back
    // before stepping.
    device.SetRegister({0, 7, 1}, 0xF600);
    EXPECT_EQ(IncrementDbParam(device, 3.0f, out, param), Status::Ok);
    EXPECT_EQ(out, ResourceValue(-7.0f));
    EXPECT_EQ(device.Register({0, 7, 1}), 0xF900);
    // One failure is enough: it hits the read, and the step ends before its write.
    device.FailNextRequests(1);
    EXPECT_EQ(IncrementDbParam(device, 3.0f, out, param), Status::UnexpectedError);
}

TEST(DbConversions, EqualizingAPairCopiesTheLowerChannel)
{
    FakeDevice device(0xE504);
    device.SetRegister({0, 296, 0}, 0xF600);  // -10 dB
    device.SetRegister({0, 296, 1}, 0xEC00);  // -20 dB
    EXPECT_TRUE(EqualizeDbPair(device, {296, 0, 0, -90, 12, false}));
    // The first channel takes the lower -20 dB while the second keeps its word.
    EXPECT_EQ(device.Register({0, 296, 0}), 0xEC00);
    EXPECT_EQ(device.Register({0, 296, 1}), 0xEC00);
}

TEST(UpdateConverters, TurnRawNumbersIntoTheReportedValues)
{
    // The volume rows show clamping at both ends: 0x0100 is +1 dB and becomes 0, 0xB000 is -80 dB
    // and becomes -76. Source number 3 has no name in its table and gives an empty value.
    const struct {
        const ConverterTable& table;
        const char* path;
        int raw;
        ResourceValue value;
    } cases[] = {
        {TsRack16UpdateConverters, "/monitoring/volume", 0xE200, -30.0f},
        {TsRack16UpdateConverters, "/monitoring/volume", 0x0100, 0.0f},
        {TsLoftUpdateConverters, "/monitoring/volume", 0xB000, -76.0f},
        {TsRack16UpdateConverters, "/preset/saved", 0, std::int32_t{1}},
        {TsRack16UpdateConverters, "/preset/saved", 5, std::int32_t{0}},
        {TsRack16UpdateConverters, "/clock/preferred_source", 1, std::string("adat")},
        {TsRack16UpdateConverters, "/clock/preferred_source", 3, ResourceValue()},
        {TsLoftUpdateConverters, "/monitoring/phones/2/source", 2, std::string("cue_mix_2")},
    };
    for (const auto& entry : cases) {
        ResourceValue out;
        // at() throws for a path the table lacks, so a missing converter fails the test instead of
        // being skipped.
        entry.table.at(entry.path)(out, entry.raw);
        EXPECT_EQ(out, entry.value) << entry.path << " " << entry.raw;
    }
}

}  // namespace
