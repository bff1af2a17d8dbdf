#pragma once

// Runs a check in a child process, so that a crash (such as a stack overflow on hostile input)
// fails the test instead of ending the whole test program.

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace Velmara::Testing {

// Fails (fatally) when the child crashes or one of the check's own expectations fails there. Call
// it through ASSERT_NO_FATAL_FAILURE before running the same code in the test's own process.
inline void CheckInChildProcess(const std::function<void()>& check)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_EXIT(
        {
            check();
            RemoveLiveTempFolders();  // the folders this child made, running the test from its start
            std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace Velmara::Testing
