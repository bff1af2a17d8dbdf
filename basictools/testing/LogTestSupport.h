#pragma once

#include "basictools/log/CLog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <stdlib.h>
#include <string>
#include <vector>

namespace Velmara::LogTest {

// A fresh folder under the system's temporary folder, removed again at the end.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tessaro-log-XXXXXX").string();
        mPath = ::mkdtemp(pattern.data());
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return mPath; }
    std::string operator/(const std::string& name) const { return (mPath / name).string(); }

    std::string Write(const std::string& name, const std::string& content) const
    {
        const std::filesystem::path path = mPath / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

private:
    std::filesystem::path mPath;
};

inline std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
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
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DESKTOP_DIR",
                                 "XDG_DOWNLOAD_DIR", "XDG_DOCUMENTS_DIR"}) {
            const char* value = std::getenv(name);
            mSavedEnvironment.emplace_back(name, value ? std::optional<std::string>(value)
                                                       : std::nullopt);
        }
        const std::string home = mHome.Path().string();
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
        ::unsetenv("XDG_DESKTOP_DIR");
        ::unsetenv("XDG_DOWNLOAD_DIR");
        ::unsetenv("XDG_DOCUMENTS_DIR");
        CLog::DestroyInstance();
    }

    void TearDown() override
    {
        CLog::DestroyInstance();
        for (const auto& [name, value] : mSavedEnvironment) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

    // The resetting of the facade a program start would do.
    static CLog& NewLog()
    {
        CLog::DestroyInstance();
        return *CLog::GetInstance();
    }

    TempFolder mHome;
    TempFolder mFolder;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> mSavedEnvironment;
};

}  // namespace Velmara::LogTest
