/*
 * Starts the agent program in the background when the user has none running. The short LaunchAgent
 * works out the program's folder and the resource paths and passes them to the long one, which
 * asks IsAgentRunning, then FindInFolders, and launches last. Neither a missing program nor a
 * failed launch stops the caller.
 */
#include "tscc/src/Controller/core/AgentLauncher.h"

#include "basictools/log/CLog.h"
#include "basictools/system/PathTools.h"
#include "basictools/system/Resources.h"
#include "ipc/Frame.h"
#include "ipc/ServerLookup.h"

#include <cerrno>
#include <cstring>
#include <exception>

namespace Velmara::Tessaro {

std::optional<std::string> FindInFolders(const std::string& name, const std::string& preferredFolder,
                                         const std::vector<std::string>& searchFolders)
{
    std::vector<std::string> absoluteFolders;
    // The empty check comes first because front() needs a character. Of "relative/" and
    // "/usr/share/" only the second is kept.
    for (const std::string& folder : searchFolders)
        if (!folder.empty() && folder.front() == '/')
            absoluteFolders.push_back(folder);
    std::string found;
    if (!Resources::FindFile(name, found, false, preferredFolder, absoluteFolders, true))
        return std::nullopt;
    return found;
}

pid_t IsAgentRunning(uid_t user)
{
    try {
        return IPC::FindServerProcess(IPC::kAgentServer, user);
    } catch (...) {
        // A lookup that throws counts as no agent running, so LaunchAgent goes on to start one.
        return 0;
    }
}

void LaunchAgent(Platform::IProcesses& processes, const std::string& programFolder,
                 const std::vector<std::string>& searchFolders, uid_t user)
{
    try {
        if (IsAgentRunning(user) != 0)
            return;
        const std::optional<std::string> folder =
            FindInFolders(kAgentProgramName, programFolder, searchFolders);
        if (!folder) {
            LOG_WARNING("init", "Agent program not found: ", kAgentProgramName);
            return;
        }
        if (processes.LaunchInBackground(*folder + kAgentProgramName, {}) == 0) {
            // errno is copied before the first log call, which could overwrite it.
            const int reason = errno;
            LOG_ERROR("init", "Couldn't launch agent");
            LOG_INFO("init", *folder, kAgentProgramName, ": ", std::strerror(reason));
        }
    } catch (const std::exception&) {
        // Start-up goes on without the agent.
    }
}

void LaunchAgent(Platform::IProcesses& processes)
{
    auto* resources = Resources::GetInstance();
    resources->EnsureInitialised();
    std::string programFolder = PathTools::GetParentFolder(PathTools::GetModuleFilePath());
    // The program's name is appended directly to the folder, so "/opt/bin" must become
    // "/opt/bin/". An empty folder stays empty, as adding the slash would turn it into the root
    // folder.
    if (!programFolder.empty() && programFolder.back() != '/')
        programFolder += '/';
    LaunchAgent(processes, programFolder, resources->GetResourcePaths());
}

}  // namespace Velmara::Tessaro
