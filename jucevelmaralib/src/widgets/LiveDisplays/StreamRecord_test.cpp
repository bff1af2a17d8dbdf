/*
 * Follows a stream from its parameter to its samples: which records count as readable, how
 * parameter bytes lead to a registered record, and whether a publisher thread delivers its signal
 * without gaps. The key test changes one condition at a time on the same publisher, so the order
 * of its steps matters.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/StreamRecord.h"

#include "jucevelmaralib/src/widgets/LiveDisplays/StreamRegistry.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/testing/LiveParameterModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::LiveParameterModel;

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

TEST(StreamRecord, AStreamParameterGivesTheKeyOfARegisteredReadableRecordOnly)
{
    StreamPublisher publisher(48000.0f);
    LiveParameterModel model;
    model.AddStream(1, publisher);
    model.AddStreamAddress(2, publisher);
    std::unique_ptr<IParameterController> keyed(model.CreateParameterController(1, nullptr, nullptr));
    std::unique_ptr<IParameterController> address(model.CreateParameterController(2, nullptr, nullptr));
    const std::uint64_t key = ReadReadableStreamKey(keyed.get());
    EXPECT_NE(key, 0u);
    // The registry returns the publisher's own record, not a copy, so the rate changes made below
    // take effect on the next lookup.
    EXPECT_EQ(FindReadableStream(key), &publisher.Record());
    EXPECT_EQ(ReadReadableStreamKey(address.get()), 0u) << "an address is no key";
    EXPECT_EQ(ReadReadableStreamKey(nullptr), 0u);

    publisher.Record().sampleRate = 0.0f;
    EXPECT_EQ(ReadReadableStreamKey(keyed.get()), 0u) << "a record not worth reading";
    EXPECT_EQ(FindReadableStream(key), nullptr);
    // The rate is restored first, so that only the availability flag can explain the 0 that
    // follows.
    publisher.Record().sampleRate = 48000.0f;
    model.parameters[1].streamAvailable = false;
    EXPECT_EQ(ReadReadableStreamKey(keyed.get()), 0u) << "stream unavailable";
}

// The publisher's thread writes while this thread reads (run under TSan too).
TEST(StreamPublisher, ThePublisherThreadWritesTheSignalInOrder)
{
    // The ring holds far less than the 2000 samples asked for, so the writer has to reuse its
    // space and may find it full.
    StreamPublisher publisher(1000.0f, 256);
    // Each sample is its own index, so a lost, repeated or swapped one shows up as a mismatch.
    // Floats hold whole numbers of this size exactly.
    publisher.SetSignal([](std::uint64_t index, float) { return static_cast<float>(index); });
    publisher.Start(16, std::chrono::milliseconds(1));
    std::vector<float> received;
    // The last read may overshoot to 2063 samples, so the check runs over what was received.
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
