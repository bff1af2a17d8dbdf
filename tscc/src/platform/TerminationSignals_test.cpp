#include "tscc/src/platform/TerminationSignals.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <csignal>
#include <future>

namespace Velmara::Tessaro::Platform {
namespace {

TEST(TerminationSignalWatcher, ReportsATerminationRequestAndStopsWhenDestroyed)
{
    sigset_t previous;
    pthread_sigmask(SIG_SETMASK, nullptr, &previous);
    BlockTerminationSignals();
    {
        std::promise<void> signalled;
        TerminationSignalWatcher watcher([&] { signalled.set_value(); });
        ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
        EXPECT_EQ(signalled.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

}  // namespace
}  // namespace Velmara::Tessaro::Platform
