#pragma once

#include <cstdint>

namespace Velmara::JuceVelmaraLib {

// One eased scroll from a start position to a target over a duration, stepped by a timer. Plain
// data: the widget feeds it the clock and moves its view where it answers.
struct BrowserScroll {
    // Starts (or restarts) from the position towards the target at the time.
    void Begin(int from, int to, std::uint32_t nowMs);
    // The position at the time: the target once the duration has passed (the scroll then ends).
    int Step(std::uint32_t nowMs);

    int start = 0;
    int target = 0;
    std::uint32_t startMs = 0;
    std::uint32_t durationMs = 250;
    int easing = 6;  // an index of ApplyEasing
    bool running = false;
};

}  // namespace Velmara::JuceVelmaraLib
