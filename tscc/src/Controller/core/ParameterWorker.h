#pragma once

#include "tscc/src/Controller/core/ParameterChange.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Velmara::Tessaro {

// The parameter worker: a thread that hands queued changes to its handler one at a time, in the
// order they were queued. The queue has no limit; every change stays a record of its own.
class ParameterWorker {
public:
    using Handler = std::function<void(const ParameterChangeRecord&)>;

    explicit ParameterWorker(Handler handler);
    ~ParameterWorker();
    ParameterWorker(const ParameterWorker&) = delete;
    ParameterWorker& operator=(const ParameterWorker&) = delete;

    // Starts the thread (once).
    void Start();
    void Queue(ParameterChangeRecord record);
    // Drops the records not yet taken (a device switch).
    void Clear();
    // Ends the thread after the record it is handling; records still waiting are dropped.
    void Stop();
    // Stop in two steps, so several threads can be told before any is waited for.
    void RequestStop();
    void Join();
    std::size_t Pending() const;

private:
    void Loop();

    Handler mHandler;
    mutable std::mutex mMutex;
    std::condition_variable mWake;
    std::deque<ParameterChangeRecord> mQueue;
    std::atomic<bool> mStop{false};
    std::thread mThread;
};

}  // namespace Velmara::Tessaro
