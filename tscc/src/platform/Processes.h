#pragma once

#include "basictools/platform/SpawnSession.h"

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
    // As Launch, for a program that goes on after this one ends: its standard streams are
    // /dev/null, so that it holds no terminal or pipe of this program's.
    virtual pid_t LaunchInBackground(const std::string& program,
                                     const std::vector<std::string>& arguments) = 0;
};

// posix_spawnp. Children that end are reaped on the next call and at destruction; the ones still
// running are left to run on.
class LinuxProcesses : public IProcesses {
public:
    ~LinuxProcesses() override;
    pid_t Launch(const std::string& program, const std::vector<std::string>& arguments) override;
    pid_t LaunchInBackground(const std::string& program, const std::vector<std::string>& arguments) override;

private:
    pid_t Start(const std::string& program, const std::vector<std::string>& arguments, ChildStreams streams);
    void ReapEndedChildren();

    std::vector<pid_t> mChildren;
};

}  // namespace Velmara::Tessaro::Platform
