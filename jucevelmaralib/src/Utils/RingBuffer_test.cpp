/*
 * Checks the ring's index arithmetic on one thread, then its hand-over between two. A shared
 * helper leaves the waiting items split between the end and the start of the storage, so the tests
 * that use it exercise the wrapped branch of the count and the two-part copy in the read. Another
 * test fills a small ring to its limit, and the last runs a real writer against a real reader.
 */
#include "jucevelmaralib/src/Utils/RingBuffer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <thread>
#include <vector>

namespace Velmara {
namespace {

using ::testing::ElementsAre;

// Moves a ring of capacity 8 to read 6, write 2: items 6, 7, 0 and 1 are waiting.
void WrapAround(RingBuffer<std::int32_t>& ring)
{
    std::vector<std::int32_t> items(8);
    std::iota(items.begin(), items.end(), 0);
    EXPECT_EQ(ring.Write(items.data(), 6), 6);
    std::vector<std::int32_t> drained(6);
    EXPECT_EQ(ring.Read(drained.data(), 6), 6);
    // Six items in and six out leave both indices at 6. These two items fill slots 6 and 7, and
    // the write index wraps to 0, so the next write lands at the start.
    EXPECT_EQ(ring.Write(items.data() + 6, 2), 2);
    EXPECT_EQ(ring.Write(items.data(), 2), 2);
}

TEST(RingBuffer, ReadsAcrossTheEndOfTheStorage)
{
    RingBuffer<std::int32_t> ring(8);
    WrapAround(ring);
    std::vector<std::int32_t> out(3);
    // With read at 6, only two slots remain before the end, so this read copies two items from
    // there and one from slot 0.
    EXPECT_EQ(ring.Read(out.data(), 3), 3);
    EXPECT_THAT(out, ElementsAre(6, 7, 0));
    EXPECT_EQ(ring.Read(out.data(), 3), 1);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(ring.Read(out.data(), 3), 0);
}

TEST(RingBuffer, AvailableCountsTheWaitingItemsAcrossTheEnd)
{
    RingBuffer<std::int32_t> ring(8);
    EXPECT_EQ(ring.Available(), 0);
    WrapAround(ring);
    // The write index 2 is below the read index 6, so the count is 2 - 6 + 8 = 4.
    EXPECT_EQ(ring.Available(), 4);
    std::int32_t out[3] = {};
    ring.Read(out, 3);
    EXPECT_EQ(ring.Available(), 1);
}

TEST(RingBuffer, SkipToWriteDropsTheBacklogAndKeepsLaterItems)
{
    RingBuffer<std::int32_t> ring(8);
    WrapAround(ring);
    ring.SkipToWrite();
    EXPECT_EQ(ring.Available(), 0);
    const std::int32_t later[] = {42};
    ring.Write(later, 1);
    std::int32_t out[2] = {};
    EXPECT_EQ(ring.Read(out, 2), 1);
    EXPECT_EQ(out[0], 42);
}

TEST(RingBuffer, AFullRingRefusesMoreAndKeepsWhatItHolds)
{
    RingBuffer<std::int32_t> ring(4);
    const std::int32_t items[] = {1, 2, 3, 4};
    // Capacity 4 holds three items because one slot stays free, so the fourth is refused.
    EXPECT_EQ(ring.Write(items, 4), 3);
    EXPECT_EQ(ring.Write(items, 1), 0);
    std::int32_t out[4] = {};
    EXPECT_EQ(ring.Read(out, 4), 3);
    EXPECT_THAT(out, ElementsAre(1, 2, 3, 0));
}

// One writer thread and one reader thread: every item arrives once, in order (run under TSan too).
TEST(RingBuffer, AWriterAndAReaderThreadPassEveryItemInOrder)
{
    constexpr std::int32_t total = 200000;
    RingBuffer<std::int32_t> ring(64);
    std::thread writer([&] {
        std::int32_t next = 0;
        while (next < total) {
            std::int32_t chunk[7];
            const int n = static_cast<int>(std::min<std::int32_t>(7, total - next));
            for (int i = 0; i < n; ++i)
                chunk[i] = next + i;
            // A nearly full ring may take only part of the chunk. Advancing by the number written
            // makes the next chunk start at the first refused item.
            const int written = ring.Write(chunk, n);
            next += written;
            if (written == 0)
                std::this_thread::yield();
        }
    });
    std::int32_t expected = 0;
    bool inOrder = true;
    while (expected < total) {
        std::int32_t out[16];
        const int n = ring.Read(out, 16);
        for (int i = 0; i < n; ++i)
            inOrder = inOrder && out[i] == expected++;
        if (n == 0)
            std::this_thread::yield();
    }
    writer.join();
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(expected, total);
}

}  // namespace
}  // namespace Velmara
