#include "tscc/src/platform/Processes.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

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
}

}  // namespace
}  // namespace Velmara::Tessaro::Platform
