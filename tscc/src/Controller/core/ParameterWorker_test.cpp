#include "tscc/src/Controller/core/ParameterWorker.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace Velmara::Tessaro {
namespace {

constexpr std::int32_t kLevel = 120;
constexpr std::int32_t kPan = 121;

// A worker whose handler waits at a gate, so that a test sees the records before, while and after
// they are handed on.
class ParameterWorkerTest : public ::testing::Test {
protected:
    ParameterWorkerTest() { mWorker.Start(); }
    ~ParameterWorkerTest() override
    {
        Open();
        mWorker.Stop();
    }

    void Open()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mOpen = true;
        mChanged.notify_all();
    }
    // Waits until the handler has come to the gate with count records in all.
    void WaitForHandler(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(mMutex);
        mChanged.wait(lock, [&] { return mSeen >= count; });
    }
    // Queues a record of another parameter and waits until it is handed on: every record before it
    // is done.
    void Flush()
    {
        Open();
        mWorker.Queue({kFlush, 0.0f, ""});
        std::unique_lock<std::mutex> lock(mMutex);
        mChanged.wait(lock, [&] { return mFlushed; });
    }

    static constexpr std::int32_t kFlush = 999;
    std::mutex mMutex;
    std::condition_variable mChanged;
    bool mOpen = false;
    bool mFlushed = false;
    std::size_t mSeen = 0;
    std::uint64_t mStampWhileHanding = 0;
    ParameterWorker mWorker{[this](const ParameterChangeRecord& record) {
        std::unique_lock<std::mutex> lock(mMutex);
        if (record.id == kFlush) {
            mFlushed = true;
            mChanged.notify_all();
            return;
        }
        mStampWhileHanding = mWorker.Stamp();
        ++mSeen;
        mChanged.notify_all();
        mChanged.wait(lock, [&] { return mOpen; });
    }};
};

TEST_F(ParameterWorkerTest, AValueReadBeforeAQueuedChangeIsHandedOnIsStaleForThatParameterOnly)
{
    const std::uint64_t before = mWorker.Stamp();
    EXPECT_FALSE(mWorker.HasChangeAfter(kLevel, before));
    mWorker.Queue({kLevel, 0.25f, ""});
    WaitForHandler(1);
    // Read now, while the handler still holds the change: it does not know of it.
    const std::uint64_t during = mWorker.Stamp();
    EXPECT_TRUE(mWorker.HasChangeAfter(kLevel, before));
    EXPECT_TRUE(mWorker.HasChangeAfter(kLevel, during));
    EXPECT_FALSE(mWorker.HasChangeAfter(kPan, during));

    Flush();
    // A value read before the change was handed on stays stale, one read after is not.
    EXPECT_TRUE(mWorker.HasChangeAfter(kLevel, during));
    EXPECT_FALSE(mWorker.HasChangeAfter(kLevel, mWorker.Stamp()));
}

TEST_F(ParameterWorkerTest, WhatTheHandlerReportsKnowsOfItsRecordButNotOfALaterChange)
{
    mWorker.Queue({kLevel, 0.25f, ""});
    WaitForHandler(1);
    std::uint64_t handing = 0;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        handing = mStampWhileHanding;
    }
    EXPECT_FALSE(mWorker.HasChangeAfter(kLevel, handing));
    mWorker.Queue({kLevel, 0.5f, ""});
    EXPECT_TRUE(mWorker.HasChangeAfter(kLevel, handing));
    Flush();
}

TEST_F(ParameterWorkerTest, RecordsDroppedByClearAreNotWaitedFor)
{
    mWorker.Queue({kLevel, 0.25f, ""});
    WaitForHandler(1);
    mWorker.Queue({kPan, 0.5f, ""});  // waits behind the first
    const std::uint64_t before = mWorker.Stamp();
    mWorker.Clear();
    EXPECT_FALSE(mWorker.HasChangeAfter(kPan, mWorker.Stamp()));
    EXPECT_FALSE(mWorker.HasChangeAfter(kLevel, mWorker.Stamp()));
    EXPECT_TRUE(mWorker.HasChangeAfter(kPan, before));
    Flush();
    std::lock_guard<std::mutex> lock(mMutex);
    EXPECT_EQ(mSeen, 1u);
}

}  // namespace
}  // namespace Velmara::Tessaro
