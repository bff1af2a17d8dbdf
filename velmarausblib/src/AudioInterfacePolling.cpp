/*
 * Repeats device reads on a background thread and hands the results to listeners. AddWatch stores
 * what to read and how often; StartPolling starts a thread whose cycles walk the stored watches,
 * read the due ones through PollWatch and call the listeners on that same thread. Watches,
 * listeners and the flag that makes every watch due are shared under mWatchMutex. A cycle only
 * tries to take that mutex, so a caller holding it can still stop and join the thread. The clock
 * supplies the time and the pauses between cycles.
 */
#include "velmarausblib/src/AudioInterface.h"

#include "basictools/log/CLog.h"
#include "velmarausblib/src/protocol/AudioControl.h"

#include <algorithm>
#include <iterator>
#include <system_error>

namespace Velmara::USB {

namespace {
constexpr unsigned int PollReadTimeoutMs = 10;
constexpr unsigned int MemoryReadTimeoutMs = 0;  // the back end applies its finite default
}  // namespace

void AudioInterface::StartPolling()
{
    // Assigning to a std::thread that is still joinable ends the program, so an earlier thread is
    // joined first. mKeepPolling must be true before the new thread starts, or its loop would end
    // at once.
    StopPolling();
    mKeepPolling = true;
    mStopInProgress = false;
    mClock->Rearm();
    mPollThread = std::thread(&AudioInterface::PollThread, this);
    mThreadStarted = true;
}

void AudioInterface::StopPolling()
{
    mKeepPolling = false;
    // The flag is cleared before the wake: a thread that leaves its pause tests it next and drops
    // out of the loop.
    mClock->Wake();
    // A caller that finds the flag already set skips the join. joinable() is false when polling
    // was never started or the thread has been joined before.
    if (!mStopInProgress.exchange(true) && mPollThread.joinable()) {
        try {
            mPollThread.join();
        } catch (const std::system_error& error) {
            LOG_ERROR("usb", "Cannot close Poll Thread. Error occured. ", error.code());
        }
    }
    mStopInProgress = false;
    mThreadStarted = false;
}

void AudioInterface::SetPollClock(std::shared_ptr<PollClock> clock)
{
    // Read before StopPolling clears it. The thread uses mClock without a lock, so it must be gone
    // before the pointer changes. The new clock must not be null, since the next start or stop
    // calls it.
    const bool polling = mThreadStarted;
    StopPolling();
    mClock = std::move(clock);
    if (polling)
        StartPolling();
}

void AudioInterface::AddWatch(WatchKind kind, std::uint8_t address1, std::uint8_t address2,
                              std::uint16_t word1, std::uint16_t word2, std::uint32_t period,
                              const Listener* owner)
{
    // PollCycles takes the cycle number modulo the period, so a zero must not get into the map.
    if (period == 0) {
        LOG_WARNING("usb", "AudioInterface::AddWatch: a watch needs a period of at least one cycle.");
        return;
    }
    std::lock_guard<std::mutex> lock(mWatchMutex);
    bool handled = false;
    switch (kind) {
        case WatchKind::Control:
            handled = HandlesControlWatch(address1, address2, word1, word2, period);
            break;
        case WatchKind::SampleRate:
            handled = HandlesSampleRateWatch(address1, address2, period);
            break;
        case WatchKind::AsioSetting:
            handled = HandlesAsioWatch(address1, address2, period);
            break;
        case WatchKind::ClockSourceList:
            break;
        case WatchKind::ClockSource:
            handled = HandlesClockSourceWatch(address1, address2, period);
            break;
        case WatchKind::Memory:
            handled = HandlesMemoryWatch(address1, address2, word2, word1, period);
            break;
    }
    if (handled)
        return;
    // Adding the same key again shares one entry: the newest period wins and the owner joins the
    // set, so several owners cost one read. A null owner counts as an owner too.
    Watch& watch = mWatches[WatchKey{kind, address1, address2, word1, word2}];
    watch.period = period;
    watch.owners.insert(owner);
}

void AudioInterface::RemoveWatches(const Listener* owner)
{
    std::lock_guard<std::mutex> lock(mWatchMutex);
    for (auto it = mWatches.begin(); it != mWatches.end();) {
        it->second.owners.erase(owner);
        it = it->second.owners.empty() ? mWatches.erase(it) : std::next(it);
    }
    if (mWatches.empty()) {
        // Joining with the mutex held works because PollCycles never blocks on it.
        StopPolling();
        OnWatchesCleared();
    }
}

void AudioInterface::AddListener(Listener* listener)
{
    std::lock_guard<std::mutex> lock(mWatchMutex);
    mListeners.push_back(listener);
    // The next cycle that gets the mutex reads every watch, due or not, so a new listener need not
    // wait out a long period.
    mEveryWatchDue = true;
}

void AudioInterface::RemoveListener(Listener* listener)
{
    // A cycle holds the mutex during its callbacks, so this waits for a running cycle, and later
    // cycles no longer call the listener.
    std::lock_guard<std::mutex> lock(mWatchMutex);
    mListeners.remove(listener);
}

void AudioInterface::PollThread()
{
    try {
        PollCycles();
    } catch (const std::exception& error) {
        LOG_ERROR("usb", "Poll thread stopped: ", error.what());
    }
}

void AudioInterface::PollCycles()
{
    for (std::uint64_t cycle = 0; mKeepPolling; ++cycle) {
        const auto start = mClock->Now();
        bool stopSeen = false;
        // The cycle number moves on even when the mutex is taken: a watch of period 8 missed in
        // cycle 8 is next read in cycle 16, not 9.
        std::unique_lock<std::mutex> lock(mWatchMutex, std::try_to_lock);
        if (lock.owns_lock()) {
            for (const auto& [key, watch] : mWatches) {
                if (!mKeepPolling) {
                    stopSeen = true;
                    break;
                }
                // Cycle 0 is a multiple of every period, so a fresh start reads all watches.
                if (mEveryWatchDue || cycle % watch.period == 0)
                    PollWatch(key);
            }
            mEveryWatchDue = false;
            OnPollCycle();
            lock.unlock();
        }
        if (stopSeen)
            break;
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(mClock->Now() - start);
        // With a period of 50 ms, a cycle that took 20 ms pauses for 30; one that used up the
        // period goes on without a pause.
        if (elapsed < mPollPeriod)
            mClock->SleepFor(mPollPeriod - elapsed);
    }
}

void AudioInterface::PollWatch(const WatchKey& key)
{
    const std::uint8_t a1 = key.address1;
    const std::uint8_t a2 = key.address2;
    switch (key.kind) {
        case WatchKind::Control: {
            std::uint32_t value = 0;
            if (key.word1 != 0 && GetCurrent(a1, a2, key.word1, static_cast<std::uint8_t>(key.word2), value,
                                             PollReadTimeoutMs) == DeviceStatus::Success)
                ForEachListener([&](Listener& l) {
                    l.OnControlChanged(a1, a2, key.word1, static_cast<std::uint8_t>(key.word2),
                                       static_cast<std::int32_t>(value));
                });
            break;
        }
        case WatchKind::SampleRate: {
            std::uint32_t rate = 0;
            if (GetSampleRate(a1, a2, rate, PollReadTimeoutMs) == DeviceStatus::Success)
                ForEachListener([&](Listener& l) { l.OnSampleRateChanged(a1, a2, rate); });
            break;
        }
        case WatchKind::AsioSetting: {
            std::uint32_t value = 0;
            DeviceStatus status = DeviceStatus::NotSupported;
            if (a2 == 0)
                status = GetAsioBufferSize(a1, 0, value, PollReadTimeoutMs);
            else if (a2 == 1)
                status = GetAsioSafeMode(a1, 1, value, PollReadTimeoutMs);
            if (status == DeviceStatus::Success)
                ForEachListener([&](Listener& l) { l.OnAsioSettingChanged(a1, a2, value); });
            break;
        }
        case WatchKind::ClockSourceList: {
            std::vector<std::string> names;
            if (GetClockSources(a1, a2, names) == DeviceStatus::Success)
                ForEachListener([&](Listener& l) { l.OnClockSourcesChanged(a1, a2, names); });
            break;
        }
        case WatchKind::ClockSource: {
            std::uint8_t index = 0;
            if (GetClockSourceIndex(a1, a2, index, PollReadTimeoutMs) == DeviceStatus::Success)
                ForEachListener([&](Listener& l) { l.OnClockSourceChanged(a1, a2, index); });
            break;
        }
        case WatchKind::Memory: {
            std::vector<std::uint8_t> buffer(key.word1, 0);
            std::uint32_t transferred = 0;
            if (ClassRequestIn(a1, a2, key.word2, key.word1, buffer.data(), transferred, MemoryReadTimeoutMs,
                               Protocol::AudioRequest::Mem) == DeviceStatus::Success) {
                // A device may send less than was asked for: 3 bytes out of 8 reach the listeners
                // as a vector of 3.
                buffer.resize(transferred, 0);
                const UniqueDeviceIdentifier device = GetDeviceIdentifier();
                ForEachListener(
                    [&](Listener& l) { l.OnVendorNotification(device, a1, a2, key.word2, buffer); });
            }
            break;
        }
    }
}

}  // namespace Velmara::USB
