#pragma once

#include "tscc/src/platform/Processes.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmara::Tessaro {

inline constexpr const char* kAgentProgramName = "TessaroAgent";
// The name an older installation gave the agent.
inline constexpr const char* kLegacyAgentProgramName = "TessaroCenter Agent";

// The folder (with its trailing '/') that holds the file: the preferred folder, else the first
// absolute one of the search folders; never a folder relative to the working folder.
std::optional<std::string> FindInFolders(const std::string& name, const std::string& preferredFolder,
                                         const std::vector<std::string>& searchFolders);

// The id of a running agent, 0 when none runs.
pid_t IsAgentRunning(const Platform::IProcesses& processes);

// Starts the agent unless it runs. It is looked for beside this program, then in the resource
// folders (never in the working folder). A failure is only logged.
void LaunchAgent(Platform::IProcesses& processes, const std::string& programFolder,
                 const std::vector<std::string>& searchFolders);

// LaunchAgent from this program's folder and the resource search paths.
void LaunchAgent(Platform::IProcesses& processes);

}  // namespace Velmara::Tessaro
