#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace Velmara::Tessaro {

// Rate-limits a channel's parameter writes: keeps the latest value per parameter and, on its own
// thread, posts at most one delivery per period to the GUI thread, in the order the parameters were
// first pushed. A parameter pushed again while queued is delivered once, with its last value.
// Deliveries posted before the notifier was destroyed do nothing when they run.
class FilteredNotifier {
public:
    using Delivery = std::function<void(int paramId, float value)>;
    // Runs a call on the GUI thread later.
    using Poster = std::function<void(std::function<void()>)>;

    FilteredNotifier(std::chrono::milliseconds period, Delivery delivery,
                     Poster poster = PostToMessageThread());
    // Stops the thread; deliveries still pending are dropped when they run.
    ~FilteredNotifier();
    FilteredNotifier(const FilteredNotifier&) = delete;
    FilteredNotifier& operator=(const FilteredNotifier&) = delete;

    // Starts the thread unless running.
    void Start();
    void Push(int paramId, float value);
    // Stops and joins the thread; the queue keeps what was not delivered.
    void Stop();
    bool IsRunning() const { return mRunning.load(); }

    // The JUCE message manager's asynchronous call.
    static Poster PostToMessageThread();

private:
    void Run();
    void DeliverNext();

    const std::chrono::milliseconds mPeriod;
    const Poster mPoster;
    // Shared with the posted calls, which hold it weakly: reset on destruction.
    std::shared_ptr<Delivery> mDelivery;

    std::mutex mMutex;
    std::condition_variable mWake;
    std::map<int, float> mLatest;
    std::deque<int> mQueue;
    std::map<int, bool> mQueued;
    std::atomic<bool> mRunning{false};
    std::thread mThread;
};

}  // namespace Velmara::Tessaro
