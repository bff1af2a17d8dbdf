#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Velmara::UpdateManager {

// Starts the program at path with the argument vector as given (argv[0] first; no shell, no
// quoting) and waits for it: its exit code, or -1 when it could not be started or did not exit.
using SpawnAndWait = std::function<int(const std::string& path, const std::vector<std::string>& argv)>;
SpawnAndWait SystemSpawnAndWait();
// Runs the program as a shell script through /bin/sh with the arguments after argv[0] (a script
// installer needs no execute permission).
SpawnAndWait ShellScriptSpawnAndWait();

// Replaces the running process by the program at path with the argument vector as given; returns
// only when that failed.
using ExecProgram = std::function<void(const std::string& path, const std::vector<std::string>& argv)>;
ExecProgram SystemExec();

}  // namespace Velmara::UpdateManager
