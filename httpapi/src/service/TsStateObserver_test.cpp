/*
 * Exercises the observer against a fake device and a clock the tests set by hand, so expiry is
 * checked without waiting. The cases cover list filtering, change reporting, expiry and locking.
 * Each test polls once before it expects a subscription to succeed.
 */
#include "httpapi/src/service/TsStateObserver.h"
#include "httpapi/src/service/testing/FakeDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace {

using Velmara::httpweld::ConverterTable;
using Velmara::httpweld::DescriptorTable;
using Velmara::httpweld::ResourceChanges;
using Velmara::httpweld::ResourceValue;
using Velmara::httpweld::TsStateObserver;
using Velmara::httpweld::Testing::FakeDevice;

// The order of the members matters: the observer keeps references to the two tables, so they are
// declared ahead of it and destroyed after it. Its clock reads mNow at each call, so assigning
// mNow moves the time.
class Observer : public testing::Test {
protected:
    ResourceChanges Poll() { return mObserver.Poll(mDevice); }

    // The numbers are request kind, index, sub-index and mode. Mute and mono are bits 0 and 3 of
    // the same word at index 2; mode 4 makes the sample rate a plain integer.
    const DescriptorTable mDescriptors{{"/monitoring/mute", {0, 2, 0, 2}},
                                       {"/monitoring/phones/1/mono", {0, 2, 3, 2}},
                                       {"/clock/sample_rate", {0, 8, 0, 4}}};
    const ConverterTable mConverters{
        {"/clock/sample_rate", [](ResourceValue& out, int raw) { out = raw * 10; }}};
    std::int64_t mNow = 0;
    TsStateObserver mObserver{mDescriptors, mConverters, [this] { return mNow; }};
    std::shared_ptr<FakeDevice> mDevice = std::make_shared<FakeDevice>(0xE504);
};

TEST_F(Observer, SubscribesOnlyAfterTheFirstPollAndKeepsKnownPathsInOrder)
{
    std::string list = "/monitoring/mute,/clock/sample_rate";
    EXPECT_FALSE(mObserver.Subscribe(list));
    EXPECT_EQ(list, "/monitoring/mute,/clock/sample_rate");
    Poll();
    const struct {
        std::string list;
        std::string accepted;
    } cases[] = {
        {"/monitoring/mute,/unknown,/clock/sample_rate", "/monitoring/mute,/clock/sample_rate"},
        {"/unknown,/monitoring/mute", "/monitoring/mute"},
        {"", ""},
        {"/monitoring/mute,,/monitoring/mute", "/monitoring/mute,/monitoring/mute"},
    };
    // The empty list still succeeds, with nothing accepted, and the doubled path comes back twice
    // while its empty neighbour is dropped.
    for (const auto& entry : cases) {
        std::string subscribed = entry.list;
        EXPECT_TRUE(mObserver.Subscribe(subscribed));
        EXPECT_EQ(subscribed, entry.accepted) << entry.list;
    }
}

TEST_F(Observer, ReportsChangesOnceThroughTheConverterAndSharesOneReadPerWord)
{
    Poll();
    std::string list = "/monitoring/mute,/monitoring/phones/1/mono,/clock/sample_rate";
    ASSERT_TRUE(mObserver.Subscribe(list));
    // Sets bits 0 and 3, so both flags turn true from one word.
    mDevice->SetRegister({0, 2, 0}, 0b1001);
    mDevice->SetRegister({0, 8, 0}, 4800);
    const int readsBefore = mDevice->Reads();
    EXPECT_EQ(Poll(), (ResourceChanges{{"/clock/sample_rate", 48000},
                                       {"/monitoring/mute", true},
                                       {"/monitoring/phones/1/mono", true}}));
    // Three paths cost two reads, because mute and mono share the word at index 2.
    EXPECT_EQ(mDevice->Reads() - readsBefore, 2);
    EXPECT_EQ(Poll(), ResourceChanges{});
    // Clears bit 0 only; bit 3 stays set, so mono must not be reported again.
    mDevice->SetRegister({0, 2, 0}, 0b1000);
    EXPECT_EQ(Poll(), (ResourceChanges{{"/monitoring/mute", false}}));
}

TEST_F(Observer, SubscriptionsExpireSixtySecondsAfterTheirLastRenewal)
{
    Poll();
    std::string list = "/monitoring/mute";
    ASSERT_TRUE(mObserver.Subscribe(list));
    // Renewing at 300,000,000 ticks moves the expiry from 600,000,000 to 900,000,000.
    mNow = TsStateObserver::kSubscriptionTicks / 2;
    ASSERT_TRUE(mObserver.Subscribe(list));
    // The first subscription alone would end on this very tick, so the reported change proves that
    // the renewal counted.
    mNow = TsStateObserver::kSubscriptionTicks;
    mDevice->SetRegister({0, 2, 0}, 1);
    EXPECT_EQ(Poll(), (ResourceChanges{{"/monitoring/mute", true}}));
    // Now at 900,000,000, the renewed expiry: the register changes, but the path is no longer
    // polled.
    mNow += TsStateObserver::kSubscriptionTicks / 2;
    mDevice->SetRegister({0, 2, 0}, 0);
    EXPECT_EQ(Poll(), ResourceChanges{});
}

TEST_F(Observer, StalledUnitDoesNotHoldUpSubscribing)
{
    Poll();
    std::string list = "/monitoring/mute";
    ASSERT_TRUE(mObserver.Subscribe(list));
    std::promise<void> readStarted;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // A promise can be set only once, so the stalled poll must make a single read; that is why
    // just one path is subscribed.
    mDevice->SetReadHook([&readStarted, released] {
        readStarted.set_value();
        released.wait();
    });
    std::thread poller([this] { Poll(); });
    // From here the poller is inside its device read, past the part of Poll that copies the
    // subscriptions under the lock.
    readStarted.get_future().wait();
    auto subscribing = std::async(std::launch::async, [this] {
        std::string renewed = "/monitoring/mute";
        return mObserver.Subscribe(renewed);
    });
    // A fault would leave Subscribe waiting for the stalled read: give up after a while instead of hanging.
    const bool answered = subscribing.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // The read is released and the thread joined before the assertion, since a failed ASSERT
    // returns at once and destroying a joinable thread ends the program.
    release.set_value();
    poller.join();
    ASSERT_TRUE(answered);
    EXPECT_TRUE(subscribing.get());
}

}  // namespace
