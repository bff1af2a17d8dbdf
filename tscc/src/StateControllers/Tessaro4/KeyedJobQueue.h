#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace Velmara::Tessaro {

// Jobs under integer keys, run one at a time, smallest key first. Putting a job under a key that
// still holds one replaces it, so a burst of changes of one parameter ends in one job with the
// last value. The worker thread runs one job per pass and pauses between passes; without it
// (tests), RunNext runs the jobs on the caller's thread.
class KeyedJobQueue {
public:
    using Job = std::function<bool()>;

    KeyedJobQueue() = default;
    ~KeyedJobQueue();
    KeyedJobQueue(const KeyedJobQueue&) = delete;
    KeyedJobQueue& operator=(const KeyedJobQueue&) = delete;

    void Put(int key, Job job);
    // Runs the job of the smallest key; false when there was none. A job that throws is logged
    // and dropped.
    bool RunNext();
    // Runs jobs until none is left.
    void RunAll();
    bool IsEmpty() const;

    void Start(std::chrono::milliseconds pause);
    // Returns once the worker has ended; jobs still pending stay unrun.
    void Stop();

private:
    void Loop(std::chrono::milliseconds pause);

    std::map<int, Job> mJobs;
    mutable std::mutex mMutex;      // the queue; never held while a job runs, so Put never waits for one
    std::mutex mRunMutex;           // held while a job runs: jobs never overlap
    std::mutex mWakeMutex;          // Stop clears mRunning under it, so the pause cannot miss the stop
    std::condition_variable mWake;  // ends the pause early when stopping
    std::atomic<bool> mRunning{false};
    std::thread mThread;
};

}  // namespace Velmara::Tessaro
