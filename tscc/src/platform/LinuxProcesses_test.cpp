#include "tscc/src/platform/Processes.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

namespace Velmara::Tessaro::Platform {
namespace {

int WaitForExit(pid_t child)
{
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(LinuxProcesses, LaunchPassesArgumentsLiterallyInANewSession)
{
    LinuxProcesses processes;
    // Exits 0 only when the argument arrived unsplit and the child leads its own session.
    const pid_t child = processes.Launch(
        "/bin/sh", {"-c", "test \"$1\" = 'a b;c $HOME' && test \"$(cut -d' ' -f6 /proc/$$/stat)\" = $$", "sh",
                    "a b;c $HOME"});
    ASSERT_NE(child, 0);
    EXPECT_EQ(WaitForExit(child), 0);
}

TEST(LinuxProcesses, LaunchOfAMissingProgramFails)
{
    LinuxProcesses processes;
    EXPECT_EQ(processes.Launch("/nonexistent/TessaroAgent", {}), 0);
    EXPECT_EQ(processes.LaunchInBackground("/nonexistent/TessaroAgent", {}), 0);
}

// A program started in the background keeps nothing of the launcher's terminal or pipes.
TEST(LinuxProcesses, ABackgroundProgramsStandardStreamsAreDevNull)
{
    LinuxProcesses processes;
    const pid_t child = processes.LaunchInBackground(
        "/bin/sh",
        {"-c", "for fd in 0 1 2; do test \"$(readlink /proc/$$/fd/$fd)\" = /dev/null || exit 1; done"});
    ASSERT_NE(child, 0);
    EXPECT_EQ(WaitForExit(child), 0);
}

// The programs block the termination signals for their watcher, and the HTTP library ignores
// SIGPIPE; what they start can still be ended with SIGTERM.
TEST(LinuxProcesses, StartedProgramsGetTheTerminationSignalsAtTheirDefaults)
{
    sigset_t blocked;
    sigset_t previousMask;
    sigemptyset(&blocked);
    for (const int number : {SIGHUP, SIGINT, SIGTERM})
        sigaddset(&blocked, number);
    ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, &blocked, &previousMask), 0);
    struct sigaction ignore {};
    struct sigaction previousPipe {};
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(::sigaction(SIGPIPE, &ignore, &previousPipe), 0);

    // Nothing blocked, and none of SIGHUP, SIGINT, SIGPIPE and SIGTERM ignored.
    const std::vector<std::string> check = {
        "-c", "status=/proc/$$/status; test $((0x$(awk '/^SigBlk/ {print $2}' $status))) -eq 0 && "
              "test $((0x$(awk '/^SigIgn/ {print $2}' $status) & 0x5003)) -eq 0"};
    LinuxProcesses processes;
    for (const auto launch : {&LinuxProcesses::Launch, &LinuxProcesses::LaunchInBackground}) {
        const pid_t child = (processes.*launch)("/bin/sh", check);
        EXPECT_NE(child, 0);
        if (child != 0) {
            EXPECT_EQ(WaitForExit(child), 0);
        }
    }

    ::sigaction(SIGPIPE, &previousPipe, nullptr);
    ::pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
}

}  // namespace
}  // namespace Velmara::Tessaro::Platform
