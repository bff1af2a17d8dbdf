#pragma once

#include <functional>
#include <thread>

namespace Velmara::Tessaro::Platform {

// Blocks SIGINT, SIGTERM and SIGHUP (the terminal closed) in the calling thread and the threads it starts
// later; call it first in main, so that only TerminationSignalWatcher receives them.
void BlockTerminationSignals();

// Calls onSignal (on its own thread) for every one of those signals sent to the process, until it is
// destroyed.
class TerminationSignalWatcher {
public:
    explicit TerminationSignalWatcher(std::function<void()> onSignal);
    ~TerminationSignalWatcher();
    TerminationSignalWatcher(const TerminationSignalWatcher&) = delete;
    TerminationSignalWatcher& operator=(const TerminationSignalWatcher&) = delete;

private:
    void Watch();

    std::function<void()> mOnSignal;
    int mSignalFd = -1;
    int mStopFd = -1;
    std::thread mThread;
};

}  // namespace Velmara::Tessaro::Platform
