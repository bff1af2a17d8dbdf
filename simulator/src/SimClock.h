#pragma once

#include <chrono>
#include <mutex>

namespace Velmara::Simulator {

// The simulator's time, for what it runs over time (a firmware download); tests step it by hand.
class SimClock {
public:
    virtual ~SimClock() = default;
    virtual std::chrono::milliseconds Now() = 0;
};

class SteadySimClock : public SimClock {
public:
    std::chrono::milliseconds Now() override;
};

class ManualSimClock : public SimClock {
public:
    std::chrono::milliseconds Now() override;
    void Advance(std::chrono::milliseconds duration);

private:
    std::mutex mMutex;
    std::chrono::milliseconds mNow{0};
};

}  // namespace Velmara::Simulator
