#pragma once

#include "tscc/src/platform/Processes.h"

#include <unistd.h>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::Tessaro {

inline constexpr const char* kAgentProgramName = "TessaroAgent";

// The folder (with its trailing '/') that holds the file: the preferred folder, else the first
// absolute one of the search folders; never a folder relative to the working folder.
std::optional<std::string> FindInFolders(const std::string& name, const std::string& preferredFolder,
                                         const std::vector<std::string>& searchFolders);

// The id of the user's running agent: the process that serves the agent's IPC server in the
// user's runtime folder under the user id. 0 when none does: an agent of another user or of a
// session with another runtime folder is not this user's.
pid_t IsAgentRunning(uid_t user = ::geteuid());

// Starts the agent unless the user's agent runs, in the background: it goes on after this program
// ends. It is looked for beside this program, then in the resource folders (never in the working
// folder). A failure is only logged.
void LaunchAgent(Platform::IProcesses& processes, const std::string& programFolder,
                 const std::vector<std::string>& searchFolders, uid_t user = ::geteuid());

// LaunchAgent from this program's folder and the resource search paths.
void LaunchAgent(Platform::IProcesses& processes);

}  // namespace Velmara::Tessaro
