#include "velmarausblib/src/BulkInterface.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/LogTestSupport.h"
#include "velmarausblib/src/LibusbInterface.h"
#include "velmarausblib/src/protocol/UsbRequests.h"
#include "velmarausblib/src/testing/ScriptedLibusb.h"

#include <gtest/gtest.h>

namespace Velmara::USB {
namespace {

using Testing::ControlAnswer;
using Testing::ControlCall;
using Testing::MakeConfiguration;
using Testing::ScopedScriptedLibusb;
using Testing::ScriptedDeviceSpec;

class BulkInterfaceTest : public Velmara::Testing::LogFixture {
protected:
    void SetUp() override
    {
        LogFixture::SetUp();
        ScriptedDeviceSpec spec;
        spec.configurations = {MakeConfiguration({{0xFF, 0, 0}}, {}, {{0, {0x81, 0x02}}})};
        unit = libusb->Plug(spec);
        context->identifier = UniqueDeviceIdentifier(0x7E55, 0xE520, "u", "", "");
        parameters.libusbDevice = unit;
    }

    ScopedScriptedLibusb libusb;
    libusb_device* unit = nullptr;
    std::shared_ptr<DeviceContext> context = std::make_shared<DeviceContext>();
    OpenParameters parameters;
};

TEST_F(BulkInterfaceTest, OpenClaimsTheInterfaceAndLearnsItsEndpoints)
{
    BulkInterface bulk(InterfaceDescriptor{}, context);
    ASSERT_EQ(bulk.Open(parameters), DeviceStatus::Success);
    EXPECT_TRUE(bulk.IsOpen());
    EXPECT_EQ(bulk.GetReadEndpoint(), 0x81);
    EXPECT_EQ(bulk.GetWriteEndpoint(), 0x02);
    EXPECT_EQ(bulk.GetType(), InterfaceKind::Bulk);
    bulk.Close();
    EXPECT_FALSE(bulk.IsOpen());
    EXPECT_EQ(libusb->OpenHandles(), 0);
}

TEST_F(BulkInterfaceTest, StaleInputIsDrainedAndLogged)
{
    for (std::size_t size : {3u, 5u, 7u})
        libusb->QueueBulkIn(unit, std::vector<std::uint8_t>(size, 1));
    Velmara::Testing::LogCapture log({"bulk"});
    BulkInterface bulk(InterfaceDescriptor{}, context);
    ASSERT_EQ(bulk.Open(parameters), DeviceStatus::Success);
    EXPECT_EQ(log.LinesWith("BulkInterface::Open: unexpected 3 bytes received").size(), 1u);
    EXPECT_EQ(log.LinesWith("BulkInterface::Open: unexpected 7 bytes received").size(), 1u);
    EXPECT_EQ(log.LinesWith("bytes received").size(), 3u);
    EXPECT_EQ(log.LinesWith("BulkInterface::Open: unexpected data received").size(), 1u);

    BulkInterface quiet(InterfaceDescriptor{}, std::make_shared<DeviceContext>());
    Velmara::Testing::LogCapture second({"bulk"});
    ASSERT_EQ(quiet.Open(parameters), DeviceStatus::Success);
    EXPECT_EQ(second.LinesWith("unexpected").size(), 0u);
}

TEST_F(BulkInterfaceTest, InterfaceClaimedElsewhereFailsTheOpen)
{
    libusb->FailNext("libusb_claim_interface", LIBUSB_ERROR_BUSY, 2);
    Velmara::Testing::LogCapture log({"bulk"});
    BulkInterface bulk(InterfaceDescriptor{}, context);
    EXPECT_EQ(bulk.Open(parameters), DeviceStatus::ResourceInUse);
    EXPECT_EQ(
        log.LinesWith("BulkInterface::Open: Failed to claim bulk interface, it may already be claimed by "
                      "another process - Resource in use")
            .size(),
        1u);
    EXPECT_EQ(libusb->CallCount("libusb_detach_kernel_driver"), 1);
    EXPECT_EQ(libusb->OpenHandles(), 0);
}

TEST_F(BulkInterfaceTest, LoaderOnlyProvesTheUnitOpens)
{
    LoaderInterface loader(InterfaceDescriptor{}, context);
    EXPECT_EQ(loader.Open(parameters), DeviceStatus::Success);
    EXPECT_EQ(libusb->OpenHandles(), 0);

    libusb->FailNext("libusb_open", LIBUSB_ERROR_ACCESS);
    LoaderInterface refused(InterfaceDescriptor{}, std::make_shared<DeviceContext>());
    EXPECT_EQ(refused.Open(parameters), DeviceStatus::NotAllowed);
    EXPECT_TRUE(refused.IsOpen());
}

TEST_F(BulkInterfaceTest, StringDescriptorWithAWrongLengthByteIsRefused)
{
    libusb->SetResponder(unit, [](const ControlCall&) { return ControlAnswer{}; });
    LibusbInterface generic(context.get(), unit);
    ASSERT_EQ(generic.Open(), DeviceStatus::Success);
    libusb->FailNext("libusb_control_transfer", 0);  // answers "0 bytes"
    std::string text = "old";
    EXPECT_EQ(generic.GetStringDescriptor(text, 3, Protocol::EnglishLanguage),
              DeviceStatus::BadDeviceResponse);
    EXPECT_EQ(text, "");
    EXPECT_TRUE(context->identifier.serial.empty());  // no serial index: no serial
}

TEST_F(BulkInterfaceTest, UnconfiguredUnitGetsItsFirstConfiguration)
{
    libusb->SetActiveConfiguration(unit, -1);
    LibusbInterface generic(context.get(), unit);
    ASSERT_EQ(generic.Open(), DeviceStatus::Success);
    ConfigDescriptor config;
    EXPECT_EQ(generic.GetConfigDescriptor(config), DeviceStatus::Success);
    EXPECT_EQ(config.interfaces.size(), 1u);
    EXPECT_EQ(libusb->CallCount("libusb_set_configuration"), 1);
    EXPECT_EQ(libusb->OutstandingConfigDescriptors(), 0);
}

}  // namespace
}  // namespace Velmara::USB
