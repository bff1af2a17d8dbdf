/*
 * Tests the way of a parameter change from its id to the state controller, using the real routing,
 * worker, delivery and locked owner around a fake controller. Apply sorts ids on the test's
 * thread; queued records come back on the worker's thread through Handle, which delivers them and
 * counts them. Tests wait for that count before they read what was written. The last test replaces
 * the controller during delivery.
 */
#include "tscc/src/Controller/core/ParameterWorker.h"
#include "tscc/src/Controller/core/StateControllerDelivery.h"

#include "basictools/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Velmara::Tessaro {
namespace {

// Stands in for a state controller: records what it is handed and notices use after deletion.
class FakeStateController {
public:
    explicit FakeStateController(std::vector<std::int32_t>* written = nullptr) : mWritten(written) {}
    virtual ~FakeStateController() { mAlive = kDead; }

    // True means the change is dealt with and ApplyParamChange is not asked. Even ids are
    // therefore recorded here and odd ones there, so each delivered id appears once in the list.
    virtual bool HandleParamChange(std::int32_t id, float, const std::string&)
    {
        // Several checks with a yield between them stretch the call, giving a replacement on
        // another thread the chance to fall into it.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(mAlive, kAliveMark) << "used after deletion";
            std::this_thread::yield();
        }
        if (id == throwingId)
            throw std::runtime_error("device error");
        if (mWritten && id % 2 == 0)
            mWritten->push_back(id);
        return id % 2 == 0;  // the model writes even ids itself
    }
    bool ApplyParamChange(std::int32_t id, float, const std::string&)
    {
        if (mWritten && id != declinedId)
            mWritten->push_back(id);
        return id != declinedId;
    }

    std::int32_t throwingId = -1;
    std::int32_t declinedId = -1;

private:
    static constexpr unsigned kAliveMark = 0xA11CE;
    static constexpr unsigned kDead = 0xDEAD;
    // Volatile, so that the destructor's store and the repeated reads are really carried out and
    // not optimised away.
    volatile unsigned mAlive = kAliveMark;
    std::vector<std::int32_t>* mWritten;
};

std::string NameOf(std::int32_t id)
{
    return "P" + std::to_string(id);
}

// The controller's path in small: application ids handled at once, the others queued; the
// sentinel ends the import once everything queued before it was written.
class ParameterPathTest : public ::testing::Test {
protected:
    void Apply(std::int32_t id, float value = 0.0f)
    {
        switch (RouteOfParameter(id)) {
            case ParameterRoute::Application:
                mApplication.push_back(id);
                break;
            case ParameterRoute::ImportSentinel:
            case ParameterRoute::Device:
                mWorker.Queue({id, value, {}});
                break;
        }
    }
    void Handle(const ParameterChangeRecord& record)
    {
        // A sentinel with a value of 0.5 or less does not end the import and is delivered like any
        // other record.
        if (record.id == kImportSentinelParameterId && record.value > 0.5f) {
            // Keeps what had been written at this moment, so a test can tell values before the
            // sentinel from later ones.
            mWrittenWhenImportEnded = mWritten;
            mImportRunning.exchange(false);
        } else {
            DeliverToStateController(mStateController, record, NameOf);
        }
        // Counted last and under the lock: a test that has seen the count may read what this
        // record wrote without a lock of its own.
        std::lock_guard<std::mutex> lock(mMutex);
        ++mHandled;
        mHandledChanged.notify_all();
    }
    void WaitForHandled(int count)
    {
        std::unique_lock<std::mutex> lock(mMutex);
        mHandledChanged.wait(lock, [&] { return mHandled >= count; });
    }

    Velmara::Testing::LogCapture mLog{"param"};
    std::vector<std::int32_t> mWritten;
    std::vector<std::int32_t> mWrittenWhenImportEnded;
    std::vector<std::int32_t> mApplication;
    std::atomic<bool> mImportRunning{true};
    LockedOwner<FakeStateController> mStateController;
    std::mutex mMutex;
    std::condition_variable mHandledChanged;
    int mHandled = 0;
    // Declared last, as its handler uses the members above: they are built before it and destroyed
    // after it.
    ParameterWorker mWorker{[this](const ParameterChangeRecord& record) { Handle(record); }};
};

TEST_F(ParameterPathTest, IdsReachTheirPlaceAndDeviceChangesKeepTheirOrder)
{
    mStateController.Reset(std::make_unique<FakeStateController>(&mWritten));
    // 5, 0 and 98 lie below 99 and are handled at once. The other four are queued in this order,
    // and the second 120 is kept as a change of its own.
    for (std::int32_t id : {5, 120, 121, 0, 120, 98, 130})
        Apply(id);
    Apply(kImportSentinelParameterId, 1.0f);
    Apply(101);
    // Started only now, so the whole sequence waits in the queue first; six records are the four
    // above, the sentinel and 101.
    mWorker.Start();
    WaitForHandled(6);

    EXPECT_EQ(mApplication, (std::vector<std::int32_t>{5, 0, 98}));
    EXPECT_EQ(mWritten, (std::vector<std::int32_t>{120, 121, 120, 130, 101}));
    EXPECT_EQ(mWrittenWhenImportEnded, (std::vector<std::int32_t>{120, 121, 120, 130}));
    EXPECT_FALSE(mImportRunning);
}

TEST_F(ParameterPathTest, FailuresAreLoggedAndTheWorkerGoesOn)
{
    auto controller = std::make_unique<FakeStateController>(&mWritten);
    controller->throwingId = 141;
    controller->declinedId = 143;
    mStateController.Reset(std::move(controller));
    mWorker.Start();
    // All are odd, so HandleParamChange leaves them to ApplyParamChange unless it throws. 141
    // throws and is logged twice, as a failure and as not sent; 143 is declined and logged once;
    // 145 is written.
    for (std::int32_t id : {141, 143, 145})
        Apply(id);
    WaitForHandled(3);

    EXPECT_EQ(mLog.LinesWith("Unexpected failure in InternalParamChanged").size(), 1u);
    EXPECT_EQ(mLog.LinesWith("Param P141 could not be sent to device").size(), 1u);
    EXPECT_EQ(mLog.LinesWith("Param P143 could not be sent to device").size(), 1u);
    EXPECT_EQ(mWritten, (std::vector<std::int32_t>{145}));

    mStateController.Reset();
    Apply(150);
    // The count runs on from the three above; a record that finds no controller is still counted
    // as handled.
    WaitForHandled(4);
    EXPECT_EQ(mLog.LinesWith("No device state controller").size(), 1u);
}

TEST_F(ParameterPathTest, StopDropsWaitingRecords)
{
    // The promises come before the worker whose handler uses them, so they outlive it.
    std::promise<void> entered;
    std::promise<void> release;
    ParameterWorker worker([&](const ParameterChangeRecord& record) {
        mWritten.push_back(record.id);
        if (record.id == 100) {
            entered.set_value();
            release.get_future().wait();
        }
    });
    worker.Start();
    worker.Queue({100, 0.0f, {}});
    // Once the handler is inside record 100 and held there, 101 is certain to be still waiting
    // when the stop is requested.
    entered.get_future().wait();
    worker.Queue({101, 0.0f, {}});
    worker.RequestStop();
    // Released only after the stop request; the other way round, the worker could take 101 first.
    release.set_value();
    worker.Join();
    EXPECT_EQ(mWritten, (std::vector<std::int32_t>{100}));
}

// The GUI thread replaces the state controller while the worker delivers records: a controller
// is never used after its deletion (run under a sanitizer to see every such use).
TEST_F(ParameterPathTest, ReplacingTheStateControllerWhileRecordsAreInFlightIsSafe)
{
    mStateController.Reset(std::make_unique<FakeStateController>());
    mWorker.Start();
    constexpr int kRecords = 4000;
    std::thread producer([&] {
        // Gives the even ids 100 to 198, which the fake handles itself, so none is declined and a
        // "could not be sent" line would mean a real failure.
        for (int i = 0; i < kRecords; ++i)
            Apply(100 + 2 * (i % 50));
    });
    // Each Reset puts a new controller in place of the old in one step, so no record finds the
    // owner empty.
    for (int i = 0; i < 300; ++i)
        mStateController.Reset(std::make_unique<FakeStateController>());
    producer.join();
    WaitForHandled(kRecords);
    EXPECT_TRUE(mLog.LinesWith("could not be sent").empty());
}

}  // namespace
}  // namespace Velmara::Tessaro
