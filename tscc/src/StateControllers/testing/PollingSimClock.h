#pragma once

// Test support: a simulator clock that reads the polling thread's clock.

#include "simulator/src/Simulator.h"
#include "velmarausblib/src/PollClock.h"

#include <chrono>
#include <memory>

namespace Velmara::Tessaro::Testing {

// The simulator's clock is the polling thread's, so recorded requests carry the polling time.
class PollingSimClock : public Simulator::SimClock {
public:
    explicit PollingSimClock(std::shared_ptr<USB::PollClock> clock) : mClock(std::move(clock)) {}
    std::chrono::milliseconds Now() override
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(mClock->Now().time_since_epoch());
    }

private:
    std::shared_ptr<USB::PollClock> mClock;
};

}  // namespace Velmara::Tessaro::Testing
