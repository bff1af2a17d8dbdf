#pragma once

// Test support: records the log lines of the given categories at every level.

#include "basictools/log/CLog.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

namespace Velmara::Testing {

class LogCapture : public CLog::Output {
public:
    explicit LogCapture(std::initializer_list<const char*> categories)
    {
        std::string configuration = "LogInRelease 1\nLogOutputColors 0\n";
        for (const char* category : categories)
            configuration += std::string(category) + " debug\n";
        CLog::DestroyInstance();
        CLog::GetInstance()->InitLog(mHome.root.WriteFile("log.conf", configuration), "");
        CLog::GetInstance()->SetCustomOutput(this);
    }
    ~LogCapture() override
    {
        CLog::GetInstance()->SetCustomOutput(nullptr);
        CLog::DestroyInstance();
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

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
    // The lines that hold the text.
    std::vector<std::string> LinesWith(const std::string& text) const
    {
        std::vector<std::string> found;
        for (const std::string& line : Lines())
            if (line.find(text) != std::string::npos)
                found.push_back(line);
        return found;
    }

private:
    IsolatedHome mHome;
    mutable std::mutex mMutex;
    std::vector<std::string> mLines;
};

}  // namespace Velmara::Testing
