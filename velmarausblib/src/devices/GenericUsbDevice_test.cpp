#include "velmarausblib/src/devices/GenericUsbDevice.h"

#include "basictools/testing/LogCapture.h"
#include "simulator/src/SimUnitsFile.h"
#include "simulator/testing/DeviceTestSupport.h"
#include "velmarausblib/src/devices/TSZeta8Device.h"

#include <array>
#include <cstring>

namespace Velmara::TessaroLib {
namespace {

class GenericUsbDeviceTest : public Testing::SimulatedUnits {
protected:
    void SetUp() override
    {
        AddUnit("TSZeta8", "z");
        audio = OpenInterface(0);
        device = std::make_unique<TSZeta8Device>(audio);
    }

    void SetScreen(std::uint16_t width, std::uint16_t height, std::vector<std::uint8_t> pixels)
    {
        sim->EditUnit("z", [&](Simulator::SimUnit& unit) {
            unit.screen.width = width;
            unit.screen.height = height;
            unit.screen.pixels = std::move(pixels);
        });
    }

    std::shared_ptr<USB::TUSBAudioInterface> audio;
    std::unique_ptr<TSZeta8Device> device;
};

TEST_F(GenericUsbDeviceTest, ParametersTravelInVendorRequests)
{
    const struct {
        bool write;
        std::uint8_t selector;
        std::uint8_t request;
    } cases[] = {{true, 0, 0x10}, {true, 3, 0x13}, {false, 0, 0x90}, {false, 4, 0x94}, {false, 0x70, 0x00}};
    for (const auto& entry : cases) {
        std::uint16_t value = 0x0102;
        sim->ClearRequests();
        const bool done = entry.write ? device->SetParam(7, 2, &value, entry.selector)
                                      : device->GetParam(7, 2, &value, entry.selector);
        EXPECT_TRUE(done);
        const auto requests = sim->Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].kind, USB::DriverRequestKind::Vendor);
        EXPECT_EQ(requests[0].recipient, 0u);
        EXPECT_EQ(requests[0].request, entry.request) << int(entry.selector);
        EXPECT_EQ(requests[0].wValue, 7);
        EXPECT_EQ(requests[0].wIndex, 2);
        EXPECT_EQ(requests[0].data.size(), 2u);
    }
}

TEST_F(GenericUsbDeviceTest, StateParametersOfTheExpanderUseStateTypeZeroOnly)
{
    std::uint16_t value = 0;
    EXPECT_FALSE(device->GetStateParam("iAPPSTATUS", 0, &value, 1));
    EXPECT_TRUE(sim->Requests().empty());
    ASSERT_TRUE(device->GetStateParam("iAPPSTATUS", 0, &value, 0));
    EXPECT_EQ(sim->Requests().back().request, 0x90);
    EXPECT_EQ(sim->Requests().back().wValue, 1);
    EXPECT_TRUE(device->GetStateParam("iTSZeta8_MAX_PARAM_VALUE", 0, &value, 0));
}

std::array<std::uint8_t, 4> Bytes(std::uint32_t pixel)
{
    std::array<std::uint8_t, 4> bytes{};
    std::memcpy(bytes.data(), &pixel, 4);
    return bytes;
}

TEST_F(GenericUsbDeviceTest, ScreenshotReadsPagesAndConvertsPixels)
{
    // 20 x 15 pixels: one short page of 600 bytes.
    std::vector<std::uint8_t> pixels = Simulator::TestPicture(20, 15);
    pixels[0] = 0x00;
    pixels[1] = 0xF8;  // 0xF800
    pixels[2] = 0xE0;
    pixels[3] = 0x07;  // 0x07E0
    pixels[4] = 0xFF;
    pixels[5] = 0xFF;  // 0xFFFF
    SetScreen(20, 15, pixels);
    std::vector<std::uint32_t> screen;
    ASSERT_TRUE(device->ReadScreenshot(0x0014000F, 0, screen));
    const auto requests = sim->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].request, 200);
    EXPECT_EQ(requests[0].wIndex, 0);
    EXPECT_EQ(requests[0].data.size(), 600u);
    ASSERT_EQ(screen.size(), 300u);
    EXPECT_EQ(Bytes(screen[0]), (std::array<std::uint8_t, 4>{255, 255, 0, 0}));
    EXPECT_EQ(Bytes(screen[1]), (std::array<std::uint8_t, 4>{255, 0, 255, 0}));
    EXPECT_EQ(Bytes(screen[2]), (std::array<std::uint8_t, 4>{255, 255, 255, 255}));
}

TEST_F(GenericUsbDeviceTest, ScreenshotOfFullAndLastPages)
{
    SetScreen(30, 25, Simulator::TestPicture(30, 25));  // 1500 bytes
    std::vector<std::uint32_t> screen;
    ASSERT_TRUE(device->ReadScreenshot((30u << 16) | 25u, 0, screen));
    const auto requests = sim->Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].wIndex, 0);
    EXPECT_EQ(requests[0].data.size(), 1024u);
    EXPECT_EQ(requests[1].wIndex, 1);
    EXPECT_EQ(requests[1].data.size(), 476u);
    EXPECT_EQ(screen.size(), 750u);

    sim->ClearRequests();
    std::vector<std::uint32_t> empty{1, 2};
    ASSERT_TRUE(device->ReadScreenshot(0, 0, empty));
    EXPECT_TRUE(empty.empty());
    EXPECT_TRUE(sim->Requests().empty());
}

TEST_F(GenericUsbDeviceTest, ScreenshotFailuresLeaveTheOutputAlone)
{
    const std::vector<std::uint32_t> before{7};
    const struct {
        const char* name;
        std::uint32_t dimensions;
        std::uint8_t format;
        std::size_t screenBytes;
        const char* log;
    } cases[] = {
        {"short last page", 0x0014000F, 0, 500, "SCREENSHOT : Received corrupted page for last page"},
        {"short full page", (30u << 16) | 25u, 0, 1000, "SCREENSHOT : Received corrupted page. NB = 0"},
        {"unknown format", 0x0014000F, 1, 600,
         "SCREENSHOT : Cannot find a pixel converter for this pixel format."},
        {"too large", 0xFFFFFFFF, 0, 600, "is larger than a screenshot can be"},
    };
    for (const auto& entry : cases) {
        SetScreen(20, 15, std::vector<std::uint8_t>(entry.screenBytes, 0));
        Velmara::Testing::LogCapture log({"state"});
        std::vector<std::uint32_t> screen = before;
        EXPECT_FALSE(device->ReadScreenshot(entry.dimensions, entry.format, screen)) << entry.name;
        EXPECT_EQ(screen, before) << entry.name;
        EXPECT_EQ(log.LinesWith(entry.log).size(), 1u) << entry.name;
    }
}

}  // namespace
}  // namespace Velmara::TessaroLib
