#pragma once

// Runs a check in a child process, so that a crash (such as a stack overflow on hostile input)
// fails the test instead of ending the whole test program.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace Velmara::Testing {

// The check's own expectations decide: the child exits 0 only when none of them failed.
inline void ExpectInChildProcess(const std::function<void()>& check)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            check();
            std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace Velmara::Testing
