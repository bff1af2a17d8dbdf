/*
 * Tests PollingScheduler on a stepped clock, so run times are exact and no test waits for real
 * time. The scheduler's thread blocks in the clock's sleep until the test releases it, and RunLog
 * notes each task run with the clock's time. Most tests wait for the first pause, then step from
 * pause to pause and look at the log while the thread is held. The test with a throwing task waits
 * for the run itself instead, since polling ends there.
 */
#include "tscc/src/StateControllers/PollingScheduler.h"

#include "basictools/testing/LogCapture.h"
#include "velmarausblib/src/testing/SteppedPollClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using namespace std::chrono_literals;
using USB::Testing::SteppedPollClock;

// Which task ran at which time of the stepped clock (ms since the scheduler started).
class RunLog {
public:
    explicit RunLog(SteppedPollClock& clock) : mClock(clock) {}

    // The callable keeps a pointer to this log and runs on the scheduler's thread, so the log must
    // outlive the scheduler. The tests ensure it by holding the log in the fixture or declaring it
    // first.
    std::function<void()> Task(std::string name)
    {
        return [this, name] {
            std::lock_guard<std::mutex> lock(mMutex);
            mRuns.emplace_back(name, Now());
            mChanged.notify_all();
        };
    }
    void WaitForRuns(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(mMutex);
        mChanged.wait(lock, [&] { return mRuns.size() >= count; });
    }
    std::vector<std::pair<std::string, long>> Runs()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mRuns;
    }
    long Now()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(mClock.Now().time_since_epoch()).count();
    }

private:
    SteppedPollClock& mClock;
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::vector<std::pair<std::string, long>> mRuns;
};

class PollingSchedulerTest : public ::testing::Test {
protected:
    // Lets the scheduler's pending pause end and waits until it pauses again.
    void StepToNextPause()
    {
        // WaitForSleeps takes the total number of sleeps, not a difference, so the count goes up
        // before the release. Once the next sleep has begun, the tasks due before it have finished
        // and the log is stable.
        ++mPauses;
        mClock->Release();
        mClock->WaitForSleeps(mPauses);
    }
    void WaitForFirstPause()
    {
        mPauses = 1;
        mClock->WaitForSleeps(1);
    }

    std::shared_ptr<SteppedPollClock> mClock = std::make_shared<SteppedPollClock>();
    RunLog mLog{*mClock};
    std::size_t mPauses = 0;
};

TEST_F(PollingSchedulerTest, StartWithoutTasksStaysIdleUntilATaskIsAdded)
{
    PollingScheduler scheduler(mClock);
    // With an empty queue Start leaves the running flag clear, so AddTask is still accepted
    // afterwards.
    EXPECT_FALSE(scheduler.Start());
    EXPECT_FALSE(scheduler.IsRunning());

    EXPECT_EQ(scheduler.AddTask({mLog.Task("a"), 100, 0}), 1);
    EXPECT_TRUE(scheduler.Start());
    WaitForFirstPause();
    StepToNextPause();
    ASSERT_EQ(mLog.Runs().size(), 1u);
    scheduler.Stop();
}

TEST_F(PollingSchedulerTest, DeclinesEmptyCallablesAndTasksAddedWhileRunning)
{
    PollingScheduler scheduler(mClock);
    // A declined task uses up no number: the next one still gets 1.
    EXPECT_EQ(scheduler.AddTask({nullptr, 100, 0}), -1);
    EXPECT_EQ(scheduler.AddTask({mLog.Task("a"), 100, 0}), 1);
    EXPECT_EQ(scheduler.AddTask({mLog.Task("b"), 100, 0}), 2);
    ASSERT_TRUE(scheduler.Start());
    // AddTask checks the running flag before it takes the mutex, which the thread holds during a
    // pause; otherwise this call would block until the pause ended.
    EXPECT_EQ(scheduler.AddTask({mLog.Task("late"), 100, 0}), -1);

    WaitForFirstPause();
    for (int step = 0; step < 3; ++step)
        StepToNextPause();
    scheduler.Stop();
    for (const auto& [name, time] : mLog.Runs())
        EXPECT_NE(name, "late") << "at " << time;
}

TEST_F(PollingSchedulerTest, TasksRunOnTheirPeriodGridFromStart)
{
    PollingScheduler scheduler(mClock);
    scheduler.AddTask({mLog.Task("slow"), 1000, 0});
    scheduler.AddTask({mLog.Task("fast"), 250, 0});
    ASSERT_TRUE(scheduler.Start());
    WaitForFirstPause();
    // At time 0 a task due at 0 does not run yet, because the elapsed time must exceed the due
    // time. The first pause therefore lasts 1 ms.
    EXPECT_TRUE(mLog.Runs().empty());

    // Each pause ends just past the next due time, so a task runs 1 ms after it is due.
    const std::vector<std::vector<std::string>> expected = {
        {"fast", "slow"}, {"fast"}, {"fast"}, {"fast"}, {"fast", "slow"}};
    std::size_t seen = 0;
    for (std::size_t step = 0; step < expected.size(); ++step) {
        StepToNextPause();
        const auto runs = mLog.Runs();
        std::vector<std::string> names;
        for (std::size_t i = seen; i < runs.size(); ++i) {
            names.push_back(runs[i].first);
            // Step 4, for example, runs at 4 * 250 + 1 = 1001, when both periods meet again.
            EXPECT_EQ(runs[i].second, static_cast<long>(step * 250 + 1)) << runs[i].first;
        }
        // The heap orders by due time alone, so tasks due at the same time may run in either
        // order; sorting keeps the test independent of it.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, expected[step]) << "step " << step;
        seen = runs.size();
    }
    scheduler.Stop();
}

TEST_F(PollingSchedulerTest, LateTaskCatchesUpOnItsGridWithoutSkipping)
{
    PollingScheduler scheduler(mClock);
    int calls = 0;
    auto record = mLog.Task("t");
    scheduler.AddTask({[&] {
                           record();
                           if (++calls == 1)
                               mClock->Advance(2500ms);  // a slow USB request
                       },
                       1000, 0});
    ASSERT_TRUE(scheduler.Start());
    WaitForFirstPause();
    StepToNextPause();  // runs at 1, blocks until 2501, catches up twice, pauses towards 3000
    StepToNextPause();

    std::vector<long> times;
    for (const auto& run : mLog.Runs())
        times.push_back(run.second);
    // The run at 1 moves the clock to 2501. The runs due at 1000 and 2000 then follow at once, and
    // the next is due at 3000: the pause is 3000 - 2501 + 1 = 500 ms and ends at 3001.
    EXPECT_EQ(times, (std::vector<long>{1, 2501, 2501, 3001}));
    EXPECT_EQ(mClock->Sleeps()[1], 500ms);
    // The callable refers to locals declared after the scheduler, which are destroyed before it,
    // so polling has to end here.
    scheduler.Stop();
}

TEST_F(PollingSchedulerTest, StopDuringAPauseReturnsAndNothingRunsAfterwards)
{
    PollingScheduler scheduler(mClock);
    scheduler.AddTask({mLog.Task("t"), 900, 0});
    ASSERT_TRUE(scheduler.Start());
    WaitForFirstPause();
    StepToNextPause();  // ran once; now pausing towards 900
    scheduler.Stop();
    EXPECT_FALSE(scheduler.IsRunning());
    // Releases further pauses, so a scheduler that was still polling would get the chance to run
    // the task again.
    mClock->Release(10);
    EXPECT_EQ(mLog.Runs().size(), 1u);
}

TEST(PollingSchedulerFailure, ThrowingTaskEndsPollingAndLogsOnce)
{
    Velmara::Testing::LogCapture log({"internal"});
    auto clock = std::make_shared<SteppedPollClock>(true);
    RunLog runs(*clock);
    {
        PollingScheduler scheduler(clock);
        auto record = runs.Task("boom");
        scheduler.AddTask({[&] {
                               record();
                               throw std::runtime_error("device gone");
                           },
                           10, 0});
        // Due at 5, this task comes after the one due at 0, whose exception ends the loop before
        // it can run.
        scheduler.AddTask({runs.Task("other"), 10, 5});
        ASSERT_TRUE(scheduler.Start());
        runs.WaitForRuns(1);
        // The scheduler's thread has ended: destruction still joins it.
    }
    // The scheduler's destructor has joined the thread by now, so the log line is already written.
    EXPECT_EQ(log.LinesWith("Unexpected error.").size(), 1u);
    ASSERT_EQ(runs.Runs().size(), 1u);
    EXPECT_EQ(runs.Runs()[0].first, "boom");
}

}  // namespace
}  // namespace Velmara::Tessaro
