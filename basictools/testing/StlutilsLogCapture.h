#pragma once

// Test support: records what the code under test logs on one category.

#include "basictools/testing/LogTestSupport.h"
#include "basictools/testing/TestEnvironment.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmara::LogTest {

// Opens the category down to the level (a "log.conf" level name) on a fresh CLog and records its
// lines until destroyed.
class LogCapture {
public:
    explicit LogCapture(std::string_view category, std::string_view level = "debug")
    {
        CLog::DestroyInstance();
        const std::string config = mHome.root.WriteFile(
            "log.conf", "LogInRelease 1\nLogOutputColors 0\n" + std::string(category) + " " +
                                     std::string(level) + "\n");
        ::testing::internal::CaptureStdout();
        CLog::GetInstance()->InitLog(config, "");
        ::testing::internal::GetCapturedStdout();
        CLog::GetInstance()->SetCustomOutput(&mOutput);
    }
    ~LogCapture()
    {
        CLog::GetInstance()->SetCustomOutput(nullptr);
        CLog::DestroyInstance();
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const { return mOutput.Lines(); }

private:
    Testing::IsolatedHome mHome;
    RecordingOutput mOutput;
};

}  // namespace Velmara::LogTest
