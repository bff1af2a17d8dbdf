/*
 * Push records values under the mutex and a worker thread hands them on one at a time. Run
 * alternates between DeliverNext, which takes the front of the queue and posts it, and a timed
 * wait that Stop can cut short.
 */
#include "tscc/src/gui/mixers/FilteredNotifier.h"

#include "basictools/log/CLog.h"

#include <juce_events/juce_events.h>

#include <exception>
#include <optional>
#include <utility>

namespace Velmara::Tessaro {

FilteredNotifier::FilteredNotifier(std::chrono::milliseconds period, Delivery delivery, Poster poster)
    : mPeriod(period), mPoster(std::move(poster)), mDelivery(std::make_shared<Delivery>(std::move(delivery)))
{}

FilteredNotifier::~FilteredNotifier()
{
    Stop();
    // Comes after Stop has joined the worker, so nothing copies this pointer while it is reset.
    mDelivery.reset();
}

FilteredNotifier::Poster FilteredNotifier::PostToMessageThread()
{
    return [](std::function<void()> call) { juce::MessageManager::callAsync(std::move(call)); };
}

void FilteredNotifier::Start()
{
    std::lock_guard lock(mMutex);
    if (mRunning.load())
        return;
    mRunning.store(true);
    try {
        mThread = std::thread([this] { Run(); });
    } catch (...) {
        mRunning.store(false);
        throw;
    }
}

void FilteredNotifier::Push(int paramId, float value)
{
    std::lock_guard lock(mMutex);
    // A repeat replaces the value but not the place: 4, 9, 4 queues 4 and 9, with the last value
    // for 4.
    mLatest[paramId] = value;
    bool& queued = mQueued[paramId];
    if (!queued) {
        queued = true;
        mQueue.push_back(paramId);
    }
}

void FilteredNotifier::Stop()
{
    {
        // Changed under the mutex, so the worker cannot test the flag and then miss the
        // notification before it sleeps.
        std::lock_guard lock(mMutex);
        mRunning.store(false);
    }
    mWake.notify_all();
    if (mThread.joinable()) {
        try {
            // Joined without holding the mutex, which the worker needs to leave its loop.
            mThread.join();
        } catch (...) {
            mRunning.store(true);
            throw;
        }
    }
}

void FilteredNotifier::Run()
{
    try {
        std::unique_lock lock(mMutex);
        while (mRunning.load()) {
            // DeliverNext locks the same mutex, which is not recursive.
            lock.unlock();
            DeliverNext();
            lock.lock();
            mWake.wait_for(lock, mPeriod, [this] { return !mRunning.load(); });
        }
    } catch (const std::exception& error) {
        LOG_ERROR("internal", "FilteredNotifier::Run stopped after an exception was caught.");
        LOG_ERROR("internal", error.what());
    } catch (...) {
        LOG_ERROR("internal", "FilteredNotifier::Run stopped after an exception was caught.");
    }
}

void FilteredNotifier::DeliverNext()
{
    std::optional<std::pair<int, float>> next;
    {
        std::lock_guard lock(mMutex);
        if (!mQueue.empty()) {
            const int id = mQueue.front();
            mQueue.pop_front();
            // Cleared in the same locked step as the removal, so a later Push queues the parameter
            // again.
            mQueued[id] = false;
            next.emplace(id, mLatest[id]);
        }
    }
    if (!next)
        return;
    mPoster([target = std::weak_ptr<Delivery>(mDelivery), delivery = *next] {
        if (const auto alive = target.lock())
            (*alive)(delivery.first, delivery.second);
    });
}

}  // namespace Velmara::Tessaro
