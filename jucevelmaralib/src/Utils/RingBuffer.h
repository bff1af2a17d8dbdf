#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <vector>

namespace Velmara {

// A single-producer, single-consumer ring of 32-bit items: one thread writes, another reads, with
// no lock. Each side owns its index and publishes it with release; the other side reads it with
// acquire, so the items behind an index are visible before the index moves. One slot stays free
// so that equal indices always mean empty.
template <typename Item>
class RingBuffer {
    static_assert(sizeof(Item) == 4, "ring buffer items are 32-bit");

public:
    explicit RingBuffer(int capacity) : mCapacity(capacity), mStorage(static_cast<std::size_t>(capacity)) {}

    int Capacity() const { return mCapacity; }

    // Writer thread: copies as many of `count` items as there is room for; returns that number.
    int Write(const Item* source, int count)
    {
        const int write = mWrite.load(std::memory_order_relaxed);
        const int read = mRead.load(std::memory_order_acquire);
        const int used = write >= read ? write - read : write - read + mCapacity;
        const int n = std::min(count, mCapacity - 1 - used);
        if (n <= 0)
            return 0;
        const int first = std::min(n, mCapacity - write);
        std::memcpy(&mStorage[static_cast<std::size_t>(write)], source, sizeof(Item) * first);
        std::memcpy(mStorage.data(), source + first, sizeof(Item) * (n - first));
        mWrite.store((write + n) % mCapacity, std::memory_order_release);
        return n;
    }

    // Reader thread: the number of items ready to read.
    int Available() const
    {
        const int read = mRead.load(std::memory_order_relaxed);
        const int write = mWrite.load(std::memory_order_acquire);
        return write >= read ? write - read : write - read + mCapacity;
    }

    // Reader thread: drops every item written so far (the read index jumps to the write index).
    void SkipToWrite() { mRead.store(mWrite.load(std::memory_order_acquire), std::memory_order_release); }

    // Reader thread: drops up to `count` of the oldest items; returns the number dropped.
    int Skip(int count)
    {
        const int read = mRead.load(std::memory_order_relaxed);
        const int n = std::min(Available(), count);
        if (n <= 0)
            return 0;
        mRead.store((read + n) % mCapacity, std::memory_order_release);
        return n;
    }

    // Reader thread: copies up to `maximum` items in order; returns the number copied.
    int Read(Item* destination, int maximum)
    {
        const int read = mRead.load(std::memory_order_relaxed);
        const int write = mWrite.load(std::memory_order_acquire);
        const int available = write >= read ? write - read : write - read + mCapacity;
        const int n = std::min(available, maximum);
        if (n <= 0)
            return 0;
        const int first = std::min(n, mCapacity - read);
        std::memcpy(destination, &mStorage[static_cast<std::size_t>(read)], sizeof(Item) * first);
        std::memcpy(destination + first, mStorage.data(), sizeof(Item) * (n - first));
        mRead.store((read + n) % mCapacity, std::memory_order_release);
        return n;
    }

private:
    alignas(64) std::atomic<int> mWrite{0};
    alignas(64) std::atomic<int> mRead{0};
    alignas(64) const int mCapacity;
    std::vector<Item> mStorage;
};

}  // namespace Velmara
