#pragma once

#include <filesystem>
#include <string>

namespace Velmara::Tessaro::Platform {

// One running instance of a program per user: an exclusive lock on "<name>.lock" in the user's
// runtime folder, held while the object lives. The system releases it when the process ends.
class SingleInstanceLock {
public:
    // Locks in the user's runtime folder.
    explicit SingleInstanceLock(const std::string& programName);
    // Locks in the given folder.
    SingleInstanceLock(const std::filesystem::path& folder, const std::string& programName);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // False when another instance holds the lock. Without a usable folder the check cannot be
    // made and the program may run (true).
    bool IsOnlyInstance() const { return mOnly; }

private:
    void Acquire(const std::filesystem::path& folder, const std::string& programName);

    int mFd = -1;
    bool mOnly = true;
};

}  // namespace Velmara::Tessaro::Platform
