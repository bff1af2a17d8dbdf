#include "tscc/src/platform/TerminationSignals.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <csignal>
#include <future>
#include <string>

namespace Velmara::Tessaro::Platform {
namespace {

class TerminationSignalWatcherTest : public ::testing::TestWithParam<int> {};

TEST_P(TerminationSignalWatcherTest, ReportsATerminationRequestAndStopsWhenDestroyed)
{
    sigset_t previous;
    pthread_sigmask(SIG_SETMASK, nullptr, &previous);
    BlockTerminationSignals();
    {
        std::promise<void> signalled;
        TerminationSignalWatcher watcher([&] { signalled.set_value(); });
        ASSERT_EQ(::kill(::getpid(), GetParam()), 0);
        EXPECT_EQ(signalled.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalWatcherTest, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

}  // namespace
}  // namespace Velmara::Tessaro::Platform
