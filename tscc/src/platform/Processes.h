#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

namespace Velmara::Tessaro::Platform {

// Starting other programs detached from this one.
class IProcesses {
public:
    virtual ~IProcesses() = default;
    // Starts the program (a name without "/" is looked up in PATH) with the arguments (no shell)
    // in a new session without waiting for it; the child's id, 0 on failure (errno says why).
    virtual pid_t Launch(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

// posix_spawnp. Children that end are reaped on the next call and at destruction; the ones still
// running are left to run on.
class LinuxProcesses : public IProcesses {
public:
    ~LinuxProcesses() override;
    pid_t Launch(const std::string& program, const std::vector<std::string>& arguments) override;

private:
    void ReapEndedChildren();

    std::vector<pid_t> mChildren;
};

}  // namespace Velmara::Tessaro::Platform
