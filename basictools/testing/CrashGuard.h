#pragma once

// Runs code that used to crash in a child process first, so that a crash (a stack overflow, say)
// fails the one test instead of ending the whole test program.

#include <gtest/gtest.h>

#include <cstdlib>

namespace Velmara::Testing {

// Fails (fatally) when action does not return normally in a child process. Call it through
// ASSERT_NO_FATAL_FAILURE before running the same action in the test's own process.
template <typename Action>
void AssertSurvives(Action action)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_EXIT(
        {
            action();
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace Velmara::Testing
