#include "jucevelmaralib/src/widgets/LiveDisplays/StreamRecord.h"

#include "jucevelmaralib/src/widgets/LiveDisplays/testing/LiveParameterModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::LiveParameterModel;

TEST(StreamRecord, TheWholeAddressIsRead)
{
    StreamPublisher publisher(48000.0f);
    const std::vector<std::uint8_t>& data = publisher.Data();
    EXPECT_EQ(ReadStreamRecord(data.data(), data.size()), &publisher.Record());
    // A block longer than the address still begins with it.
    std::vector<std::uint8_t> longer = data;
    longer.resize(data.size() + 4, 0xFF);
    EXPECT_EQ(ReadStreamRecord(longer.data(), longer.size()), &publisher.Record());
}

TEST(StreamRecord, ABlockShorterThanAnAddressOrANullAddressGivesNoRecord)
{
    StreamPublisher publisher(48000.0f);
    const std::vector<std::uint8_t>& data = publisher.Data();
    EXPECT_EQ(ReadStreamRecord(data.data(), sizeof(void*) - 1), nullptr);
    EXPECT_EQ(ReadStreamRecord(nullptr, 8), nullptr);
    const std::vector<std::uint8_t> zeros(sizeof(void*), 0);
    EXPECT_EQ(ReadStreamRecord(zeros.data(), zeros.size()), nullptr);
}

TEST(StreamRecord, OnlyARecordWithARingAndAPositiveRateIsReadable)
{
    RingBuffer<float> ring(8);
    struct Case {
        const char* what;
        StreamRecord record;
        bool readable;
    };
    const Case cases[] = {{"ring and rate", {&ring, 44100.0f}, true},
                          {"no ring", {nullptr, 44100.0f}, false},
                          {"rate 0", {&ring, 0.0f}, false},
                          {"negative rate", {&ring, -1.0f}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsReadable(&c.record), c.readable) << c.what;
    EXPECT_FALSE(IsReadable(nullptr));
}

TEST(StreamRecord, AControllerWithoutItsStreamAvailableGivesNoRecord)
{
    StreamPublisher publisher(48000.0f);
    LiveParameterModel model;
    model.AddStream(1, publisher);
    std::unique_ptr<IParameterController> controller(model.CreateParameterController(1, nullptr, nullptr));
    EXPECT_EQ(ReadStreamRecord(*controller), &publisher.Record());
    model.parameters[1].streamAvailable = false;
    EXPECT_EQ(ReadStreamRecord(*controller), nullptr);
}

// The publisher's thread writes while this thread reads (run under TSan too).
TEST(StreamPublisher, ThePublisherThreadWritesTheSignalInOrder)
{
    StreamPublisher publisher(1000.0f, 256);
    publisher.SetSignal([](std::uint64_t index, float) { return static_cast<float>(index); });
    publisher.Start(16, std::chrono::milliseconds(1));
    std::vector<float> received;
    while (received.size() < 2000) {
        float block[64];
        const int n = publisher.Ring().Read(block, 64);
        received.insert(received.end(), block, block + n);
        if (n == 0)
            std::this_thread::yield();
    }
    publisher.Stop();
    bool inOrder = true;
    for (std::size_t i = 0; i < received.size(); ++i)
        inOrder = inOrder && received[i] == static_cast<float>(i);
    EXPECT_TRUE(inOrder);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
