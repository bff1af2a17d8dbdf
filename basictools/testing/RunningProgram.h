#pragma once

// A program started by a test, with its standard output and error read through one pipe.

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace Velmara::Testing {

constexpr int kProgramTimeoutMs = 60000;

// Waits until the descriptor is readable; false when the time is up.
inline bool WaitReadable(int fd, int timeoutMs)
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
            if (!WaitReadable(mOutput, kProgramTimeoutMs))
                return false;
            char buffer[4096];
            const ssize_t count = ::read(mOutput, buffer, sizeof buffer);
            if (count <= 0) {
                mOutputEnded = count == 0;
                return false;
            }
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
    pid_t Pid() const { return mPid; }
    // The output was read to its end: no process holds it any more (a program it started
    // included).
    bool OutputEnded() const { return mOutputEnded; }

private:
    pid_t mPid = 0;
    int mOutput = -1;
    std::string mText;
    bool mOutputEnded = false;
};

// A fresh user for a program the test starts: home, configuration, data and runtime folders of
// its own, program data in "share" with the base parameters, the simulated units and a log
// configuration that writes the categories at level info to the console, and the simulated
// units as the driver. The folders are in Temp().
class ProgramEnvironment {
public:
    explicit ProgramEnvironment(const std::string& logCategories)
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
        std::string configuration = "LogInRelease 1\nLogOutputColors 0\n";
        std::istringstream categories(logCategories);
        for (std::string category; categories >> category;)
            configuration += category + " info\n";
        mTemp.WriteFile("share/log.conf", configuration);
    }

    const TempFolder& Temp() const { return mTemp; }
    ScopedEnvironment& Environment() { return mEnvironment; }

private:
    TempFolder mTemp;
    ScopedEnvironment mEnvironment;
};

}  // namespace Velmara::Testing
