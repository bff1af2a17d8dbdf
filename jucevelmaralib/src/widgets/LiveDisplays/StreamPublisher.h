#pragma once

// A stream as an audio engine publishes it, for the tests and the gallery's pages: test signals
// written into a ring whose record a stream parameter carries.

#include "jucevelmaralib/src/widgets/LiveDisplays/StreamRecord.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/StreamRegistry.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// Sample `index` of a signal at `rate`.
using Signal = std::function<float(std::uint64_t index, float rate)>;

Signal Sine(float frequency, float amplitude = 1.0f);
// The sum of the signals.
Signal Mix(std::vector<Signal> signals);
// A sine whose frequency rises exponentially from `from` to `to` Hz over `seconds`, then again.
Signal Sweep(float from, float to, float seconds, float amplitude = 1.0f);

// A ring of samples, the record that names it and the bytes a stream parameter carries: the
// record's key in the stream registry (KeyData). Write and Generate push samples on the
// calling thread; Start runs a publisher thread that generates a block every period until Stop or the
// destructor, which join it. While that thread runs, nothing else writes, and the signal is set before Start.
class StreamPublisher {
public:
    explicit StreamPublisher(float sampleRate, int capacity = 1 << 17);
    ~StreamPublisher();
    StreamPublisher(const StreamPublisher&) = delete;
    StreamPublisher& operator=(const StreamPublisher&) = delete;

    std::vector<std::uint8_t> KeyData() const { return mRegistration.KeyBytes(); }
    StreamRecord& Record() { return mRecord; }
    RingBuffer<float>& Ring() { return mRing; }

    void SetSignal(Signal signal) { mSignal = std::move(signal); }
    // Both answer the number of samples the ring took.
    int Write(const std::vector<float>& samples);
    int Generate(int count);

    void Start(int blockSamples, std::chrono::milliseconds period);
    void Stop();

private:
    void Run(int blockSamples, std::chrono::milliseconds period);

    RingBuffer<float> mRing;
    StreamRecord mRecord;
    StreamRegistration mRegistration{mRecord};
    Signal mSignal;
    std::uint64_t mNext = 0;  // the next sample index of the signal (the writing thread's)
    std::mutex mMutex;        // guards mStopping
    std::condition_variable mWake;
    bool mStopping = false;
    std::thread mThread;
};

}  // namespace Velmara::JuceVelmaraLib
