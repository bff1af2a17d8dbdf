#include "tscc/src/platform/Processes.h"

#include <sys/wait.h>
#include <vector>

namespace Velmara::Tessaro::Platform {

LinuxProcesses::~LinuxProcesses()
{
    ReapEndedChildren();
}

pid_t LinuxProcesses::Launch(const std::string& program, const std::vector<std::string>& arguments)
{
    return Start(program, arguments, ChildStreams::Inherited);
}

pid_t LinuxProcesses::LaunchInBackground(const std::string& program,
                                         const std::vector<std::string>& arguments)
{
    return Start(program, arguments, ChildStreams::Null);
}

pid_t LinuxProcesses::Start(const std::string& program, const std::vector<std::string>& arguments,
                            ChildStreams streams)
{
    ReapEndedChildren();
    const pid_t child = SpawnInNewSession(program, arguments, streams);
    if (child != 0)
        mChildren.push_back(child);
    return child;
}

void LinuxProcesses::ReapEndedChildren()
{
    std::erase_if(mChildren, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace Velmara::Tessaro::Platform
