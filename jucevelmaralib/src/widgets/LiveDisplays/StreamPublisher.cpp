/*
 * Computes test signals sample by sample and pushes them into a ring, either on the caller's
 * thread or on a thread of its own. A signal is a pure function of sample index and rate, so the
 * publisher only has to remember the next index. Start, Stop and Run share a stop flag under a
 * mutex, and a condition variable cuts the wait between blocks short.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/StreamPublisher.h"

#include <cmath>
#include <numbers>

namespace Velmara::JuceVelmaraLib {

Signal Sine(float frequency, float amplitude)
{
    return [=](std::uint64_t index, float rate) {
        // Reducing the phase to a fraction of a cycle in double keeps the sine accurate at large
        // indexes. For 1000 Hz at 48000, index 12 gives 0.25, the positive peak.
        const double phase = std::fmod(static_cast<double>(index) * frequency / rate, 1.0);
        return amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
    };
}

Signal Mix(std::vector<Signal> signals)
{
    return [signals = std::move(signals)](std::uint64_t index, float rate) {
        // The sum is not limited, so two full-scale signals can reach 2; an empty list gives
        // silence.
        float sum = 0.0f;
        for (const Signal& signal : signals)
            sum += signal(index, rate);
        return sum;
    };
}

Signal Sweep(float from, float to, float seconds, float amplitude)
{
    // The phase of an exponential sweep is the integral of its frequency.
    return [=](std::uint64_t index, float rate) {
        const double period = static_cast<double>(seconds) * rate;
        const double t = std::fmod(static_cast<double>(index), period) / rate;
        // From 100 to 1600 Hz in 4 seconds, k is ln(16) / 4 = ln(2), so the frequency doubles
        // every second.
        const double k = std::log(static_cast<double>(to) / from) / seconds;
        const double phase = from * (std::exp(k * t) - 1.0) / k;
        return amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
    };
}

// The record points at this object's own ring, and the registration, declared after both, is
// destroyed before them.
StreamPublisher::StreamPublisher(float sampleRate, int capacity)
    : mRing(capacity), mRecord{&mRing, sampleRate}
{}

StreamPublisher::~StreamPublisher()
{
    Stop();
}

int StreamPublisher::Write(const std::vector<float>& samples)
{
    return mRing.Write(samples.data(), static_cast<int>(samples.size()));
}

int StreamPublisher::Generate(int count)
{
    std::vector<float> block(static_cast<std::size_t>(count));
    // Without a signal the block is silence, and the index still advances.
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = mSignal ? mSignal(mNext + i, mRecord.sampleRate) : 0.0f;
    // What a full ring refused comes again next time.
    const int written = Write(block);
    mNext += static_cast<std::uint64_t>(written);
    return written;
}

void StreamPublisher::Start(int blockSamples, std::chrono::milliseconds period)
{
    // Joining an earlier thread first keeps a single writer on the ring. Stop leaves the flag set,
    // so it has to be cleared before the new thread looks at it.
    Stop();
    {
        std::lock_guard lock(mMutex);
        mStopping = false;
    }
    mThread = std::thread([this, blockSamples, period] { Run(blockSamples, period); });
}

void StreamPublisher::Stop()
{
    {
        // Setting the flag under the mutex keeps the wake-up from falling between Run's check and
        // its wait.
        std::lock_guard lock(mMutex);
        mStopping = true;
    }
    mWake.notify_all();
    if (mThread.joinable())
        mThread.join();
}

void StreamPublisher::Run(int blockSamples, std::chrono::milliseconds period)
{
    std::unique_lock lock(mMutex);
    while (!mStopping) {
        // The block is generated unlocked, so Stop can set the flag meanwhile; the join then waits
        // for at most that block.
        lock.unlock();
        Generate(blockSamples);
        lock.lock();
        mWake.wait_for(lock, period, [this] { return mStopping; });
    }
}

}  // namespace Velmara::JuceVelmaraLib
