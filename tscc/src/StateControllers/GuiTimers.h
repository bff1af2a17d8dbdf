#pragma once

#include <functional>

namespace Velmara::Tessaro {

// Timers by id whose callback runs on the GUI thread: what a state controller needs of the
// program's message loop (tests pass timers on a clock they move). A timer fires every interval
// until it is stopped; an owner that wants one shot stops it in its callback. Start and Stop may be
// called from any thread; the owner sets the callback before it starts a timer and clears it, on
// the GUI thread, before it goes.
class IGuiTimers {
public:
    virtual ~IGuiTimers() = default;
    virtual void SetCallback(std::function<void(int id)> callback) = 0;
    // (Re)starts the timer; with an interval of 0 it first fires as soon as the loop runs.
    virtual void Start(int id, int intervalMs) = 0;
    virtual void Stop(int id) = 0;
};

}  // namespace Velmara::Tessaro
