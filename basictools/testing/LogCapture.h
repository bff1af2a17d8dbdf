#pragma once

// Test support: records what the code under test logs on some categories.

#include "basictools/log/CLog.h"
#include "basictools/testing/LogTestSupport.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace Velmara::Testing {

// Opens the categories down to the level (a "log.conf" level name) on a fresh CLog and records
// their lines until destroyed; HOME points at a temporary folder meanwhile.
class LogCapture {
public:
    explicit LogCapture(std::initializer_list<const char*> categories, const char* level = "debug")
    {
        std::string configuration = "LogInRelease 1\nLogOutputColors 0\n";
        for (const char* category : categories)
            configuration += std::string(category) + " " + level + "\n";
        CLog::DestroyInstance();
        const std::string path = mHome.root.WriteFile("log.conf", configuration);
        ::testing::internal::CaptureStdout();
        CLog::GetInstance()->InitLog(path, "");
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
    // Makes the capture the logger's custom output again, after another output took its place (a
    // log view while it lives).
    void Reinstall() { CLog::GetInstance()->SetCustomOutput(&mOutput); }

    // The lines that hold the text.
    std::vector<std::string> LinesWith(const std::string& text) const
    {
        std::vector<std::string> found;
        for (const std::string& line : Lines())
            if (line.find(text) != std::string::npos)
                found.push_back(line);
        return found;
    }

    // The lines logged at error level or above.
    std::vector<std::string> ErrorLines() const { return Testing::ErrorLines(Lines()); }

    // Every line, one after the other.
    std::string Text() const
    {
        std::string text;
        for (const std::string& line : Lines())
            text += line;
        return text;
    }

private:
    IsolatedHome mHome;
    RecordingOutput mOutput;
};

}  // namespace Velmara::Testing
