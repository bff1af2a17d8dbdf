#include "velmarausblib/src/Descriptors.h"

#include <gtest/gtest.h>

namespace Velmara::USB {
namespace {

// A configuration with an audio-control interface (with a class-specific header), an
// audio-streaming interface with two alternate settings (the second with an endpoint followed by
// a class-specific endpoint descriptor) and a DFU interface with its functional descriptor.
std::vector<std::uint8_t> SampleConfiguration()
{
    std::vector<std::uint8_t> bytes = {
        9, 2,    0,    0,    3,    1,    0,    0x80, 50,    // configuration, total patched below
        9, 4,    0,    0,    0,    1,    1,    0x20, 0,     // interface 0: audio control
        9, 0x24, 1,    0,    2,    8,    0,    0,    0,     // class-specific AC header
        9, 4,    1,    0,    0,    1,    2,    0x20, 0,     // interface 1 alt 0: streaming, no endpoint
        9, 4,    1,    1,    1,    1,    2,    0x20, 0,     // interface 1 alt 1: one endpoint
        7, 5,    0x01, 0x05, 0x00, 0x02, 1,                 // endpoint 0x01 isochronous, 512 bytes
        8, 0x25, 1,    0,    0,    0,    0,    0,           // class-specific endpoint
        9, 4,    2,    0,    0,    0xFE, 1,    2,    0,     // interface 2: DFU
        9, 0x21, 0x0B, 0xFF, 0x00, 0x00, 0x10, 0x10, 0x01,  // DFU functional: transfer size 4096
    };
    bytes[2] = static_cast<std::uint8_t>(bytes.size());
    bytes[3] = static_cast<std::uint8_t>(bytes.size() >> 8);
    return bytes;
}

TEST(ConfigDescriptorParseTest, BuildsInterfacesSettingsEndpointsAndExtras)
{
    const std::vector<std::uint8_t> bytes = SampleConfiguration();
    const auto config = ParseConfigDescriptor(bytes.data(), bytes.size());
    ASSERT_TRUE(config);
    EXPECT_EQ(config->wTotalLength, bytes.size());
    EXPECT_EQ(config->bNumInterfaces, 3);
    EXPECT_EQ(config->bmAttributes, 0x80);
    EXPECT_EQ(config->MaxPower, 50);
    ASSERT_EQ(config->interfaces.size(), 3u);

    const InterfaceDescriptor& control = config->interfaces[0][0];
    EXPECT_EQ(control.bInterfaceClass, 1);
    EXPECT_EQ(control.bInterfaceSubClass, 1);
    EXPECT_EQ(control.extra.size(), 9u);

    ASSERT_EQ(config->interfaces[1].size(), 2u);
    const InterfaceDescriptor& streaming = config->interfaces[1][1];
    EXPECT_EQ(streaming.bAlternateSetting, 1);
    ASSERT_EQ(streaming.endpoints.size(), 1u);
    EXPECT_EQ(streaming.endpoints[0].bEndpointAddress, 0x01);
    EXPECT_EQ(streaming.endpoints[0].wMaxPacketSize, 512);
    EXPECT_EQ(streaming.endpoints[0].extra.size(), 8u);

    const InterfaceDescriptor& dfu = config->interfaces[2][0];
    EXPECT_EQ(dfu.bInterfaceClass, 0xFE);
    ASSERT_EQ(dfu.extra.size(), 9u);
    EXPECT_EQ(dfu.extra[5] | (dfu.extra[6] << 8), 0x1000);
}

TEST(ConfigDescriptorParseTest, RefusesMalformedBytes)
{
    const std::vector<std::uint8_t> good = SampleConfiguration();
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"header only, too short", {9, 2, 9}});
    cases.push_back({"not a configuration", {9, 1, 9, 0, 0, 1, 0, 0x80, 50}});
    auto truncated = good;
    truncated.resize(good.size() - 3);
    cases.push_back({"shorter than the announced total", truncated});
    auto overrun = good;
    overrun[9 + 9 + 9] = 200;  // the streaming interface claims to run past the end
    cases.push_back({"descriptor overruns the data", overrun});
    auto zeroLength = good;
    zeroLength[9] = 0;
    cases.push_back({"zero-length descriptor", zeroLength});
    auto missingEndpoint = good;
    missingEndpoint[9 + 9 + 9 + 9 + 4] = 2;  // alt 1 announces two endpoints, has one
    cases.push_back({"fewer endpoints than announced", missingEndpoint});
    auto missingInterface = good;
    missingInterface[4] = 4;
    cases.push_back({"fewer interfaces than announced", missingInterface});

    for (const Case& c : cases)
        EXPECT_FALSE(ParseConfigDescriptor(c.bytes.data(), c.bytes.size())) << c.name;
}

}  // namespace
}  // namespace Velmara::USB
