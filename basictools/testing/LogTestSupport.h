#pragma once

// Test support for the logging facade: an output that records lines, and a fixture that gives each
// test a fresh CLog and a home of its own.

#include "basictools/log/CLog.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::Testing {

// The lines logged at error level or above, told by their level field ("● ERROR"), not by
// words of their message.
inline std::vector<std::string> ErrorLines(std::vector<std::string> lines)
{
    std::erase_if(lines, [](const std::string& line) {
        return line.find("\u25CF ERROR ") == std::string::npos &&
               line.find("\u25CF CRITICAL ") == std::string::npos;
    });
    return lines;
}

// Keeps every line it receives.
class RecordingOutput : public CLog::Output {
public:
    void output(const std::string& line) override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mLines.push_back(line);
    }
    std::vector<std::string> Lines() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mLines;
    }

private:
    mutable std::mutex mMutex;
    std::vector<std::string> mLines;
};

// Points HOME and the XDG folders at a temporary folder and gives each test a fresh CLog.
class LogFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string home = mHome.Path().string();
        mEnvironment.Set("HOME", home);
        mEnvironment.Set("XDG_CONFIG_HOME", home + "/.config");
        mEnvironment.Set("XDG_DATA_HOME", home + "/.local/share");
        for (const char* name : {"XDG_DESKTOP_DIR", "XDG_DOWNLOAD_DIR", "XDG_DOCUMENTS_DIR"})
            mEnvironment.Set(name, std::nullopt);
        CLog::DestroyInstance();
    }

    void TearDown() override { CLog::DestroyInstance(); }

    // The resetting of the facade a program start would do.
    static CLog& NewLog()
    {
        CLog::DestroyInstance();
        return *CLog::GetInstance();
    }

    TempFolder mHome;
    TempFolder mFolder;

private:
    ScopedEnvironment mEnvironment;
};

}  // namespace Velmara::Testing
