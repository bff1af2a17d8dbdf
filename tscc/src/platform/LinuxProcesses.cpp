#include "tscc/src/platform/Processes.h"

#include "basictools/platform/SpawnSession.h"

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace Velmara::Tessaro::Platform {
namespace {

// The file name of a process's executable; empty when it cannot be read (another user's process,
// a zombie, a kernel thread).
std::string ExecutableName(const std::string& pidText)
{
    const std::string link = "/proc/" + pidText + "/exe";
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink(link.c_str(), buffer, sizeof buffer - 1);
    if (length <= 0)
        return {};
    std::string_view target(buffer, static_cast<std::size_t>(length));
    // A program replaced on disk while it runs still is that program.
    constexpr std::string_view deleted = " (deleted)";
    if (target.ends_with(deleted))
        target.remove_suffix(deleted.size());
    const std::size_t slash = target.rfind('/');
    return std::string(slash == std::string_view::npos ? target : target.substr(slash + 1));
}

bool IsPidText(const std::string& text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

LinuxProcesses::~LinuxProcesses()
{
    ReapEndedChildren();
}

pid_t LinuxProcesses::FindProcess(const std::string& executableName) const
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string pidText = entry.path().filename().string();
        if (IsPidText(pidText) && ExecutableName(pidText) == executableName)
            return static_cast<pid_t>(std::strtol(pidText.c_str(), nullptr, 10));
    }
    return 0;
}

pid_t LinuxProcesses::Launch(const std::string& program, const std::vector<std::string>& arguments)
{
    ReapEndedChildren();
    const pid_t child = SpawnInNewSession(program, arguments);
    if (child != 0)
        mChildren.push_back(child);
    return child;
}

void LinuxProcesses::ReapEndedChildren()
{
    std::erase_if(mChildren, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace Velmara::Tessaro::Platform
