#include "velmarausblib/src/BulkInterface.h"

#include "basictools/log/CLog.h"
#include "basictools/testing/LogTestSupport.h"
#include "velmarausblib/src/LibusbInterface.h"
#include "velmarausblib/src/protocol/UsbRequests.h"
#include "velmarausblib/src/testing/ScriptedLibusb.h"

#include <gtest/gtest.h>

#include <mutex>

namespace Velmara::USB {
namespace {

using Testing::ControlAnswer;
using Testing::ControlCall;
using Testing::MakeConfiguration;
using Testing::ScopedScriptedLibusb;
using Testing::ScriptedDeviceSpec;

// Records the log lines of the "bulk" category while it lives.
class CapturedLog : public CLog::Output {
public:
    explicit CapturedLog(const std::string& configPath)
    {
        ::testing::internal::CaptureStdout();
        CLog::GetInstance()->InitLog(configPath, "");
        ::testing::internal::GetCapturedStdout();
        CLog::GetInstance()->SetCustomOutput(this);
    }
    ~CapturedLog() override { CLog::GetInstance()->SetCustomOutput(nullptr); }
    void output(const std::string& line) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        lines.push_back(line);
    }
    int Count(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

private:
    std::mutex mutex;
    std::vector<std::string> lines;
};

class BulkInterfaceTest : public LogTest::LogFixture {
protected:
    void SetUp() override
    {
        LogFixture::SetUp();
        logConfig = mFolder.Write("log.conf", "LogInRelease 1\nLogOutputColors 0\nbulk debug\n");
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
    std::string logConfig;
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
    CapturedLog log(logConfig);
    BulkInterface bulk(InterfaceDescriptor{}, context);
    ASSERT_EQ(bulk.Open(parameters), DeviceStatus::Success);
    EXPECT_EQ(log.Count("BulkInterface::Open: unexpected 3 bytes received"), 1);
    EXPECT_EQ(log.Count("BulkInterface::Open: unexpected 7 bytes received"), 1);
    EXPECT_EQ(log.Count("bytes received"), 3);
    EXPECT_EQ(log.Count("BulkInterface::Open: unexpected data received"), 1);

    BulkInterface quiet(InterfaceDescriptor{}, std::make_shared<DeviceContext>());
    CapturedLog second(logConfig);
    ASSERT_EQ(quiet.Open(parameters), DeviceStatus::Success);
    EXPECT_EQ(second.Count("unexpected"), 0);
}

TEST_F(BulkInterfaceTest, InterfaceClaimedElsewhereFailsTheOpen)
{
    libusb->FailNext("libusb_claim_interface", LIBUSB_ERROR_BUSY, 2);
    CapturedLog log(logConfig);
    BulkInterface bulk(InterfaceDescriptor{}, context);
    EXPECT_EQ(bulk.Open(parameters), DeviceStatus::ResourceInUse);
    EXPECT_EQ(log.Count("BulkInterface::Open: Failed to claim bulk interface, it may already be claimed by another "
                        "process - Resource in use"),
              1);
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
    EXPECT_EQ(generic.GetStringDescriptor(text, 3, Protocol::EnglishLanguage), DeviceStatus::BadDeviceResponse);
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
