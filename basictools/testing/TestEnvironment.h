#pragma once

// Test support: a temporary folder tree and environment variables that are put back afterwards,
// so tests never touch the real home folders.

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::Testing {

namespace Detail {

// The temporary folders alive in this process, each with the process that made it.
struct LiveTempFolders {
    std::mutex mutex;
    std::vector<std::pair<pid_t, std::filesystem::path>> folders;

    static LiveTempFolders& Instance()
    {
        static LiveTempFolders live;
        return live;
    }
    void Add(const std::filesystem::path& path)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        folders.emplace_back(getpid(), path);
    }
    void Remove(const std::filesystem::path& path)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        std::erase_if(folders, [&](const auto& folder) { return folder.second == path; });
    }
};

}  // namespace Detail

// A fresh folder under the system's temporary folder, removed again with everything in it.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmara-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a temporary folder from " + pattern);
        mPath = pattern;
        Detail::LiveTempFolders::Instance().Add(mPath);
    }
    ~TempFolder()
    {
        Detail::LiveTempFolders::Instance().Remove(mPath);
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return mPath; }
    std::string operator/(const std::string& relative) const { return (mPath / relative).string(); }

    // Creates the folder (and its parents) below the temporary folder; returns its path.
    std::string MakeFolder(const std::string& relative) const
    {
        std::filesystem::create_directories(mPath / relative);
        return (mPath / relative).string();
    }

    // Writes a file below the temporary folder, creating its folder; returns its path.
    std::string WriteFile(const std::string& relative, const std::string& content) const
    {
        const auto path = mPath / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

private:
    std::filesystem::path mPath;
};

// Removes the temporary folders this process made and still holds, for a process that ends
// without unwinding its stack (a death test's child). A forked child leaves its parent's alone.
inline void RemoveLiveTempFolders()
{
    Detail::LiveTempFolders& live = Detail::LiveTempFolders::Instance();
    const std::lock_guard<std::mutex> lock(live.mutex);
    for (const auto& [owner, path] : live.folders) {
        std::error_code ignored;
        if (owner == getpid())
            std::filesystem::remove_all(path, ignored);
    }
}

// The whole content of a file; empty when it cannot be read.
inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Sets or clears environment variables for the lifetime of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment()
    {
        for (const auto& [name, value] : mSaved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

    void Set(const std::string& name, const std::optional<std::string>& value)
    {
        if (mSaved.find(name) == mSaved.end()) {
            const char* old = std::getenv(name.c_str());
            mSaved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }

private:
    std::map<std::string, std::optional<std::string>> mSaved;
};

// A home of its own: HOME and the XDG variables point into a temporary folder.
struct IsolatedHome {
    TempFolder root;
    ScopedEnvironment environment;

    IsolatedHome()
    {
        environment.Set("HOME", root.MakeFolder("home"));
        environment.Set("XDG_CONFIG_HOME", std::nullopt);
        environment.Set("XDG_DATA_HOME", std::nullopt);
    }
    std::string Home() const { return root / "home"; }
};

}  // namespace Velmara::Testing
