#include "tscc/src/platform/TerminationSignals.h"

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdint>

namespace Velmara::Tessaro::Platform {
namespace {

sigset_t TerminationSet()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    return set;
}

}  // namespace

void BlockTerminationSignals()
{
    const sigset_t set = TerminationSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

TerminationSignalWatcher::TerminationSignalWatcher(std::function<void()> onSignal)
    : mOnSignal(std::move(onSignal))
{
    const sigset_t set = TerminationSet();
    mSignalFd = ::signalfd(-1, &set, SFD_CLOEXEC);
    mStopFd = ::eventfd(0, EFD_CLOEXEC);
    if (mSignalFd >= 0 && mStopFd >= 0)
        mThread = std::thread([this] { Watch(); });
}

TerminationSignalWatcher::~TerminationSignalWatcher()
{
    if (mThread.joinable()) {
        const std::uint64_t one = 1;
        (void)!::write(mStopFd, &one, sizeof one);
        mThread.join();
    }
    if (mSignalFd >= 0)
        ::close(mSignalFd);
    if (mStopFd >= 0)
        ::close(mStopFd);
}

void TerminationSignalWatcher::Watch()
{
    for (;;) {
        pollfd fds[2] = {{mSignalFd, POLLIN, 0}, {mStopFd, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[1].revents != 0)
            return;
        signalfd_siginfo info;
        if (fds[0].revents != 0 &&
            ::read(mSignalFd, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
            try {
                mOnSignal();
            } catch (...) {
                // The watcher goes on.
            }
        }
    }
}

}  // namespace Velmara::Tessaro::Platform
