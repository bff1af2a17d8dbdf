#pragma once

#include "tscc/src/StateControllers/Tessaro4/JobClock.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace Velmara::Tessaro {

// Jobs under integer keys, run one at a time, smallest key first. Putting a job under a key that
// still holds one replaces it, so a burst of changes of one parameter ends in one job with the
// last value. The worker thread starts a job as soon as it is put when the last one ended at least
// the spacing ago, else once the spacing has passed; with nothing to do it sleeps until a job is
// put. Without the worker (tests), RunNext runs the jobs on the caller's thread.
class KeyedJobQueue {
public:
    using Job = std::function<bool()>;

    // Without a clock, steady time.
    explicit KeyedJobQueue(std::shared_ptr<JobClock> clock = nullptr);
    ~KeyedJobQueue();
    KeyedJobQueue(const KeyedJobQueue&) = delete;
    KeyedJobQueue& operator=(const KeyedJobQueue&) = delete;

    void Put(int key, Job job);
    // Runs the job of the smallest key at once; false when there was none. A job that throws is
    // logged and dropped.
    bool RunNext();
    // Runs jobs until none is left.
    void RunAll();
    bool IsEmpty() const;
    // True while a job under firstKey or a greater key waits or runs.
    bool HoldsJobFrom(int firstKey) const;

    // Starts the worker; spacing is the least time from the end of one job to the start of the next.
    void Start(std::chrono::milliseconds spacing);
    // Returns once the worker has ended; jobs still pending stay unrun.
    void Stop();

private:
    void Loop(std::chrono::milliseconds spacing);
    // Runs the first job when the last one ended at least spacing ago; false when none ran. The
    // check and the run share the run lock, so a job run elsewhere meanwhile keeps its spacing.
    bool RunNextAfter(std::chrono::milliseconds spacing);

    std::shared_ptr<JobClock> mClock;
    std::map<int, Job> mJobs;
    JobClock::TimePoint mLastEnd = JobClock::TimePoint::min();  // when the last job ended
    std::optional<int> mRunningKey;                             // the key of the job running
    // The queue, mLastEnd and mRunningKey; never held while a job runs, so Put never waits for one.
    mutable std::mutex mMutex;
    std::mutex mRunMutex;           // held while a job runs: jobs never overlap
    std::condition_variable mWake;  // a job was put into the empty queue, or the worker stops
    std::atomic<bool> mRunning{false};
    std::thread mThread;
};

}  // namespace Velmara::Tessaro
