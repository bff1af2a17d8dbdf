#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace Velmara::Simulator::Bus {

// The wait for room on a full bus, as the program shows it: begins is told once, when the wait
// starts, the text the log says ("Waiting for room: the simulated units' bus on ... is full: ...");
// ends when it is over (connected or given up); pause waits between two asks (a sleep when
// empty). Each is called on the thread that connects.
struct RoomWait {
    std::function<void(const std::string& text)> begins;
    std::function<void()> ends;
    std::function<void(std::chrono::milliseconds)> pause;
};

}  // namespace Velmara::Simulator::Bus
