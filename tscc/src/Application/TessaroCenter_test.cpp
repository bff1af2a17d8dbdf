// Starts the TessaroCenter program under the virtual display of the test and follows its log.

#include "basictools/testing/TestEnvironment.h"
#include "ipc/IPCClient.h"
#include "ipc/messages/IpcCommands.h"
#include "tscc/src/Controller/core/AgentLauncher.h"
#include "tscc/src/Controller/core/CommandLine.h"
#include "tscc/src/platform/Processes.h"
#include "tscc/src/platform/SingleInstanceLock.h"

#include <gtest/gtest.h>

#include <boost/property_tree/ptree.hpp>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>

extern char** environ;

namespace Velmara::Tessaro {
namespace {

constexpr int kTimeoutMs = 60000;

// Waits until the descriptor is readable; false when the time is up.
bool WaitReadable(int fd, int timeoutMs)
{
    pollfd entry{fd, POLLIN, 0};
    return ::poll(&entry, 1, timeoutMs) > 0;
}

// The program with its standard output and error in one pipe.
class RunningProgram {
public:
    RunningProgram(const std::string& program, const std::vector<std::string>& arguments)
    {
        int fds[2];
        EXPECT_EQ(::pipe2(fds, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        EXPECT_EQ(::posix_spawn(&mPid, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        mOutput = fds[0];
    }
    ~RunningProgram()
    {
        if (mPid > 0) {
            ::kill(mPid, SIGKILL);
            ::waitpid(mPid, nullptr, 0);
        }
        ::close(mOutput);
    }

    // Reads until the text appears or the output ends.
    bool ReadUntil(const std::string& text)
    {
        while (mText.find(text) == std::string::npos) {
            if (!WaitReadable(mOutput, kTimeoutMs))
                return false;
            char buffer[4096];
            const ssize_t count = ::read(mOutput, buffer, sizeof buffer);
            if (count <= 0)
                return false;
            mText.append(buffer, static_cast<std::size_t>(count));
        }
        return true;
    }
    // Asks the program to end and returns its exit status (-1 when it did not exit normally).
    int Terminate()
    {
        ::kill(mPid, SIGTERM);
        return WaitForExit();
    }
    int WaitForExit()
    {
        ReadUntil("\x01never\x01");
        int status = 0;
        ::waitpid(mPid, &status, 0);
        mPid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    const std::string& Text() const { return mText; }

private:
    pid_t mPid = 0;
    int mOutput = -1;
    std::string mText;
};

class TessaroCenterProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        mEnvironment.Set("HOME", mTemp.MakeFolder("home"));
        mEnvironment.Set("XDG_CONFIG_HOME", mTemp.MakeFolder("config"));
        mEnvironment.Set("XDG_DATA_HOME", mTemp.MakeFolder("data"));
        const std::string runtime = mTemp.MakeFolder("runtime");
        ::chmod(runtime.c_str(), 0700);
        mEnvironment.Set("XDG_RUNTIME_DIR", runtime);
        mEnvironment.Set("TESSARO_DATA_DIR", mTemp.MakeFolder("share"));
        std::filesystem::copy_file(std::string(TESSARO_TEST_RESOURCES_DIR) + "/param_base.xml",
                                   mTemp / "share/param_base.xml");
        std::filesystem::create_directories(mTemp / "share/simulator");
        std::filesystem::copy_file(std::string(TESSARO_TEST_RESOURCES_DIR) + "/simulator/units.json",
                                   mTemp / "share/simulator/units.json");
        mEnvironment.Set("TESSARO_DRIVER", "sim");
        mTemp.WriteFile("share/log.conf",
                        "LogInRelease 1\nLogOutputColors 0\ninit info\nexit info\ngui info\n");
        // The program runs from a folder of its own, without the build's agent beside it.
        std::filesystem::create_directories(mTemp / "bin");
        std::error_code linkError;
        std::filesystem::create_hard_link(TESSARO_CENTER_PROGRAM, mProgram, linkError);
        if (linkError)
            std::filesystem::copy_file(TESSARO_CENTER_PROGRAM, mProgram);
    }

    // True when an agent runs that the program would take for its own.
    static bool AnotherAgentIsAround()
    {
        Platform::LinuxProcesses processes;
        return IsAgentRunning(processes) != 0;
    }

    std::string PreferencesFile() const { return mTemp / "config/Velmara/TessaroCenter/tmp/ts.pref.xml"; }

    Testing::TempFolder mTemp;
    Testing::ScopedEnvironment mEnvironment;
    const std::string mProgram = mTemp / "bin/TessaroCenter";
};

TEST_F(TessaroCenterProgram, StartsOnSimulatedUnitsOnceWritesItsPreferencesAndShutsDownCleanly)
{
    if (AnotherAgentIsAround())
        GTEST_SKIP() << "an agent program is already around";
    RunningProgram program(mProgram, {"--disable-auto-update"});
    ASSERT_TRUE(program.ReadUntil("App Initialise done.")) << program.Text();
    EXPECT_TRUE(std::filesystem::exists(PreferencesFile()));
    EXPECT_NE(program.Text().find("Agent program not found"), std::string::npos);

    RunningProgram second(mProgram, {});
    EXPECT_NE(second.WaitForExit(), 0);
    EXPECT_NE(second.Text().find("Another instance is running"), std::string::npos) << second.Text();

    EXPECT_EQ(program.Terminate(), 0) << program.Text();
    const std::size_t shutdown = program.Text().find("Shutdown called");
    ASSERT_NE(shutdown, std::string::npos) << program.Text();
    // The controller's teardown (its threads stopped, the last preferences saved) still reaches
    // the configured log: the log goes last.
    EXPECT_NE(program.Text().find("Saving Preferences", shutdown), std::string::npos) << program.Text();
    const std::string stored = Testing::ReadFile(PreferencesFile());
    EXPECT_NE(stored.find("LastConnectedDevice"), std::string::npos) << stored;
}

// The agent finds, raises and closes the window through the program's IPC server.
TEST_F(TessaroCenterProgram, AnswersTheAgentsWindowCommandsAndClosesOnRequest)
{
    if (AnotherAgentIsAround())
        GTEST_SKIP() << "an agent program is already around";
    RunningProgram program(mProgram, {});
    ASSERT_TRUE(program.ReadUntil("App Initialise done.")) << program.Text();
    const auto request = [](std::string_view command) {
        IPC::IPCClient client("TsccAgentClient", "TsccServer", 10000);
        std::string reply;
        EXPECT_TRUE(client.SendRequest(WindowCommand(command).ToJson(), true).IsSuccess());
        EXPECT_TRUE(client.WaitReply(reply).IsSuccess());
        return IpcReply(ParseIpcJson(reply).value_or(IpcTree()));
    };
    EXPECT_TRUE(request(IpcKeys::kWindowExists).IsSuccess());
    EXPECT_TRUE(request(IpcKeys::kRaiseWindow).IsSuccess());
    EXPECT_TRUE(request(IpcKeys::kCloseWindow).IsSuccess());
    EXPECT_EQ(program.WaitForExit(), 0) << program.Text();
    EXPECT_NE(program.Text().find("Shutdown called"), std::string::npos) << program.Text();
}

TEST_F(TessaroCenterProgram, EndsWithAFailureWhenAnotherInstanceHoldsTheLock)
{
    const Platform::SingleInstanceLock running("TessaroCenter");
    ASSERT_TRUE(running.IsOnlyInstance());
    RunningProgram second(mProgram, {});
    EXPECT_NE(second.WaitForExit(), 0);
    EXPECT_NE(second.Text().find("Another instance is running"), std::string::npos) << second.Text();
}

TEST_F(TessaroCenterProgram, EndsWithAFailureWhenTheStartUpFails)
{
    if (AnotherAgentIsAround())
        GTEST_SKIP() << "an agent program is already around";
    std::filesystem::remove(mTemp / "share/param_base.xml");
    RunningProgram program(mProgram, {});
    EXPECT_NE(program.WaitForExit(), 0) << program.Text();
    EXPECT_NE(program.Text().find("Start-up failed"), std::string::npos) << program.Text();
}

TEST_F(TessaroCenterProgram, PrintsItsCommandLineForHelp)
{
    RunningProgram program(mProgram, {"--help"});
    EXPECT_EQ(program.WaitForExit(), 0) << program.Text();
    EXPECT_NE(program.Text().find("--serial <serial>"), std::string::npos) << program.Text();
    for (const CommandLineOption& option : kCommandLineOptions)
        EXPECT_NE(program.Text().find(option.name), std::string::npos) << option.name;
}

// Without an X display the program says how to start it, in one line, and fails.
class TessaroCenterWithoutDisplay : public TessaroCenterProgram,
                                    public ::testing::WithParamInterface<std::optional<std::string>> {};

TEST_P(TessaroCenterWithoutDisplay, SaysHowToRunItAndFails)
{
    mEnvironment.Set("DISPLAY", std::nullopt);
    mEnvironment.Set("WAYLAND_DISPLAY", GetParam());
    RunningProgram program(mProgram, {});
    EXPECT_NE(program.WaitForExit(), 0) << program.Text();
    // Debug builds of JUCE print their version first; the message is the line that starts with the name.
    const std::string& text = program.Text();
    const std::size_t start = text.find("TessaroCenter: ");
    ASSERT_NE(start, std::string::npos) << text;
    const std::string line = text.substr(start, text.find('\n', start) - start);
    EXPECT_NE(line.find("DISPLAY is not set"), std::string::npos) << text;
    EXPECT_NE(line.find("scripts/run.sh"), std::string::npos) << text;
    EXPECT_NE(line.find("set DISPLAY"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Sessions, TessaroCenterWithoutDisplay,
                         ::testing::Values(std::nullopt, std::optional<std::string>("wayland-0")),
                         [](const auto& info) { return info.param ? "WaylandOnly" : "NoDisplayAtAll"; });

TEST_F(TessaroCenterProgram, LaunchesTheAgentItFinds)
{
    if (AnotherAgentIsAround())
        GTEST_SKIP() << "an agent program is already around";
    const std::string fifo = mTemp / "share/agent.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string agent =
        mTemp.WriteFile("share/TessaroAgent", "#!/bin/sh\necho started > \"$(dirname \"$0\")/agent.fifo\"\n");
    ::chmod(agent.c_str(), 0700);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);

    RunningProgram program(mProgram, {});
    ASSERT_TRUE(program.ReadUntil("App Initialise done.")) << program.Text();
    EXPECT_TRUE(WaitReadable(reader, kTimeoutMs)) << "the agent did not start";
    ::close(reader);
    EXPECT_EQ(program.Terminate(), 0) << program.Text();
}

}  // namespace
}  // namespace Velmara::Tessaro
