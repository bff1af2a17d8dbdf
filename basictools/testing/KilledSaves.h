#pragma once

// Test support for writers of user files: a child process saves one version after another and is
// killed (SIGKILL) at a random point, so that a test can check what a crash leaves.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>

namespace Velmara::Testing {

// The files beside the file whose names begin with its name and ".tmp".
inline std::size_t TemporariesBeside(const std::filesystem::path& file)
{
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        count += entry.path().filename().string().starts_with(file.filename().string() + ".tmp") ? 1 : 0;
    return count;
}

// Runs the rounds: in each a forked child calls save(n) for n = 0, 1, 2, ... until it is killed,
// after zero to two whole saves and a random spin. check(before, after) then gets the file's
// bytes before and after the round. Returns the temporaries the rounds left beside the file
// (recorded as the test's property "killed_during_a_save"). A save that fails ends the child,
// which fails the test.
inline std::size_t KillSavesAtRandomPoints(
    const std::filesystem::path& file, int rounds, const std::function<bool(std::size_t)>& save,
    const std::function<void(const std::string& before, const std::string& after)>& check)
{
    const auto read = [&file] {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    };
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::size_t left = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string before = read();
        int saved[2];
        if (::pipe(saved) != 0) {
            ADD_FAILURE() << "no pipe";
            return left;
        }
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(saved[0]);
            for (std::size_t n = 0;; ++n) {
                const char done = '1';
                if (!save(n) || ::write(saved[1], &done, 1) != 1)
                    ::_exit(1);
            }
        }
        ::close(saved[1]);
        bool failed = child == -1;
        for (auto saves = random() % 3; !failed && saves > 0; --saves) {
            char done = 0;
            failed = ::read(saved[0], &done, 1) != 1;
        }
        [[maybe_unused]] volatile std::uint32_t spun = 0;  // keeps the spin from being dropped
        for (std::uint32_t spin = random() % 2000000; spin > 0; --spin)
            spun = spin;
        int status = 0;
        if (child != -1) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
        }
        ::close(saved[0]);
        if (failed || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
            ADD_FAILURE() << "the child failed to save";
            return left;
        }
        check(before, read());
        left += TemporariesBeside(file);
    }
    ::testing::Test::RecordProperty("killed_during_a_save", static_cast<int>(left));
    return left;
}

}  // namespace Velmara::Testing
