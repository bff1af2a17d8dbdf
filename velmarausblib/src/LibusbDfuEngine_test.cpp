#include "velmarausblib/src/LibusbInterface.h"

#include "basictools/testing/TestEnvironment.h"
#include "velmarausblib/src/testing/ScriptedLibusb.h"
#include "velmarausblib/src/testing/SteppedPollClock.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>

namespace Velmara::USB {
namespace {

using Testing::ControlAnswer;
using Testing::ControlCall;
using Testing::MakeConfiguration;
using Testing::ScopedScriptedLibusb;
using Testing::ScriptedDeviceSpec;
using Testing::SteppedPollClock;

constexpr std::uint8_t DnloadIdle = 5;
constexpr std::uint8_t DnBusy = 4;
constexpr std::uint8_t Error = 10;

// A DFU unit: GETSTATUS answers come from a script (the last one repeats), uploads from an image.
struct DfuUnit {
    std::mutex mutex;
    std::deque<std::pair<std::uint8_t, std::uint32_t>> states{{DnloadIdle, 0}};  // (bState, bwPollTimeout)
    std::vector<std::uint8_t> image;
    int failUploadBlock = -1;
    std::function<void()> onBlock;  // called at each downloaded block

    ControlAnswer operator()(const ControlCall& call)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (call.requestType == 0x21 && call.request == 1 && onBlock)
            onBlock();
        if (call.requestType == 0xA1 && call.request == 3) {
            const auto [state, poll] = states.front();
            if (states.size() > 1)
                states.pop_front();
            return {6,
                    {0, static_cast<std::uint8_t>(poll), static_cast<std::uint8_t>(poll >> 8),
                     static_cast<std::uint8_t>(poll >> 16), state, 0}};
        }
        if (call.requestType == 0xA1 && call.request == 2) {
            if (call.value == failUploadBlock)
                return {LIBUSB_ERROR_PIPE, {}};
            const std::size_t start = std::min<std::size_t>(call.value * 64u, image.size());
            const std::size_t end = std::min<std::size_t>(start + call.length, image.size());
            return {static_cast<int>(end - start), {image.begin() + start, image.begin() + end}};
        }
        return {call.length, {}};
    }
};

class DfuEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ScriptedDeviceSpec spec;
        spec.configurations = {MakeConfiguration({{0xFE, 1, 2}}, {{0, Testing::DfuFunctionalDescriptor(4)}})};
        unit = libusb->Plug(spec);
        libusb->SetResponder(unit, [this](const ControlCall& call) { return dfu(call); });
        context->identifier = UniqueDeviceIdentifier(0x7E55, 0xE502, "u", "", "");
        engine = std::make_unique<LibusbInterface>(context.get(), unit, clock);
        ASSERT_EQ(engine->Open(), DeviceStatus::Success);
        libusb->ClearCalls();
    }

    std::string WriteImage(std::size_t size)
    {
        std::vector<char> bytes(size);
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>(i + 1);
        return folder.WriteFile("dfu_image.bin", std::string(bytes.begin(), bytes.end()));
    }

    std::vector<ControlCall> Requests(std::uint8_t request) const
    {
        std::vector<ControlCall> found;
        for (const auto& call : libusb->ControlCalls())
            if (call.request == request)
                found.push_back(call);
        return found;
    }

    ScopedScriptedLibusb libusb;
    libusb_device* unit = nullptr;
    DfuUnit dfu;
    std::shared_ptr<DeviceContext> context = std::make_shared<DeviceContext>();
    std::shared_ptr<SteppedPollClock> clock = std::make_shared<SteppedPollClock>(true);
    std::unique_ptr<LibusbInterface> engine;
    Velmara::Testing::TempFolder folder;
};

struct BlockCase {
    std::size_t imageSize;
    std::vector<std::uint16_t> blockLengths;  // the end block of length 0 included
    const char* startLine;
};

TEST_F(DfuEngineTest, DownloadSendsBlocksOfTheTransferSizeThenAnEmptyEndBlock)
{
    const BlockCase cases[] = {
        {10, {4, 4, 2, 0}, "Number of blocks to send: 3, Total size: 10, Blocks size: 4"},
        {8, {4, 4, 0}, "Number of blocks to send: 2, Total size: 8, Blocks size: 4"},
        {0, {0}, "Number of blocks to send: 0, Total size: 0, Blocks size: 4"},
    };
    for (const BlockCase& c : cases) {
        libusb->ClearCalls();
        const std::string file = WriteImage(c.imageSize);
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(engine->Download(file, 0x0102), DeviceStatus::Success);
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(c.startLine), std::string::npos) << out;
        EXPECT_NE(out.find("... Download complete\n"), std::string::npos) << out;

        const auto select = Requests(0xF4);
        ASSERT_EQ(select.size(), 1u);
        EXPECT_EQ(select[0].requestType, 0x21);
        EXPECT_EQ(select[0].value, 0x0102);

        const auto blocks = Requests(1);
        ASSERT_EQ(blocks.size(), c.blockLengths.size()) << c.imageSize;
        for (std::size_t k = 0; k < blocks.size(); ++k) {
            EXPECT_EQ(blocks[k].requestType, 0x21);
            EXPECT_EQ(blocks[k].value, k);
            EXPECT_EQ(blocks[k].length, c.blockLengths[k]);
        }
        if (c.imageSize == 10) {
            EXPECT_EQ(blocks[2].outData, (std::vector<std::uint8_t>{9, 10}));
        }
        for (const auto& call : libusb->ControlCalls())
            EXPECT_NE(call.timeout, 0u) << "request " << int(call.request);

        const DfuProgress progress = engine->GetProgress();
        EXPECT_EQ(progress.state, DfuState::Finished);
        EXPECT_EQ(progress.transferred, c.imageSize);
        EXPECT_EQ(progress.total, c.imageSize);
    }
}

TEST_F(DfuEngineTest, DeviceInErrorStopsTheDownloadAfterTheFirstBlock)
{
    dfu.states = {{Error, 0}};
    const std::string file = WriteImage(10);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(engine->Download(file, 0), DeviceStatus::GenericFailure);
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("... Download failed!\n"), std::string::npos);
    EXPECT_EQ(Requests(1).size(), 1u);
    EXPECT_EQ(engine->GetProgress().state, DfuState::Failed);
}

TEST_F(DfuEngineTest, RejectedBlockFailsTheDownloadButCountingGoesOn)
{
    const std::string file = WriteImage(8);
    libusb->FailNext("libusb_control_transfer", LIBUSB_ERROR_PIPE, 2);  // the selection, then block 0
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(engine->Download(file, 0), DeviceStatus::GenericFailure);
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("... Download failed\n"), std::string::npos);
    EXPECT_EQ(Requests(1).size(), 3u);
    EXPECT_EQ(engine->GetProgress().transferred, 8u);
    EXPECT_EQ(engine->GetProgress().state, DfuState::Failed);
}

TEST_F(DfuEngineTest, CancelStopsTheDownloadAfterTheBlockInFlight)
{
    dfu.onBlock = [this] { engine->CancelTransfer(); };
    const std::string file = WriteImage(10);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(engine->Download(file, 0), DeviceStatus::GenericFailure);
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("... Download failed!\n"), std::string::npos);
    EXPECT_EQ(Requests(1).size(), 1u);
    EXPECT_EQ(engine->GetProgress().transferred, 4u);
    EXPECT_EQ(engine->GetProgress().state, DfuState::Failed);
}

TEST_F(DfuEngineTest, BusyDeviceIsPolledAfterItsPollTimeout)
{
    dfu.states = {{DnBusy, 25}, {DnBusy, 40}, {DnloadIdle, 0}};
    const std::string file = WriteImage(4);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(engine->Download(file, 0), DeviceStatus::Success);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(clock->Sleeps(), (std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(25),
                                                                       std::chrono::milliseconds(40)}));
}

TEST_F(DfuEngineTest, DeviceThatStaysBusyEndsTheDownload)
{
    dfu.states = {{DnBusy, 1000}};
    const std::string file = WriteImage(4);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(engine->Download(file, 0), DeviceStatus::GenericFailure);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(clock->Sleeps().size(), 60u);  // one minute of the device's own pauses
    EXPECT_EQ(engine->GetProgress().state, DfuState::Failed);
}

TEST_F(DfuEngineTest, DownloadRefusalsAndFileErrors)
{
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(engine->Download("/nonexistent/image.bin", 0), DeviceStatus::IoError);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error: Failed to open input data file.\n");
    EXPECT_EQ(engine->GetProgress().state, DfuState::Failed);

    ScriptedDeviceSpec noFunctional;
    noFunctional.configurations = {MakeConfiguration({{0xFE, 1, 2}})};
    auto otherContext = std::make_shared<DeviceContext>();
    LibusbInterface other(otherContext.get(), libusb->Plug(noFunctional), clock);
    ASSERT_EQ(other.Open(), DeviceStatus::Success);
    libusb->ClearCalls();
    EXPECT_EQ(other.Download(WriteImage(4), 0), DeviceStatus::NotAllowed);
    EXPECT_TRUE(libusb->ControlCalls().empty());
    EXPECT_EQ(other.GetProgress().state, DfuState::Failed);
}

TEST_F(DfuEngineTest, UploadKeepsOnlyTheBytesReceived)
{
    dfu.image.assign(100, 0xAB);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(engine->Upload("out.bin"), DeviceStatus::Success);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "... Uploading image (out.bin) from device\n");
    EXPECT_EQ(engine->GetUploadBuffer().size(), 100u);
    EXPECT_EQ(engine->GetProgress().state, DfuState::Finished);
    EXPECT_EQ(Requests(2).size(), 2u);  // a full block, then the short last one
}

TEST_F(DfuEngineTest, FailedUploadReadIsAnError)
{
    dfu.image.assign(200, 0xAB);
    dfu.failUploadBlock = 1;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(engine->Upload("out.bin"), DeviceStatus::GenericFailure);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(engine->GetUploadBuffer().size(), 64u);
    EXPECT_EQ(engine->GetProgress().state, DfuState::Failed);
}

TEST_F(DfuEngineTest, StatusBeforeAnyTransferIsIdleWithUnknownTotal)
{
    const DfuProgress progress = engine->GetProgress();
    EXPECT_EQ(progress.state, DfuState::Idle);
    EXPECT_EQ(progress.total, 0xFFFFFFFFu);
}

TEST_F(DfuEngineTest, SingleInterfaceConfigurationIsAlreadyInDfuMode)
{
    int index = -1;
    bool already = false;
    EXPECT_EQ(engine->FindDfuInterface(index, already), DeviceStatus::Success);
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(already);
}

}  // namespace
}  // namespace Velmara::USB
