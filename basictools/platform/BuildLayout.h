#pragma once

#include <optional>
#include <string>

// Where this build of the programs lives. An installation is found from the running program's own
// place: a program in <prefix>/bin belongs to <prefix>, whatever prefix or DESTDIR installed it.
namespace Velmara::Platform {

// The installation's prefix of a program at programPath (its folder must be the installation's
// program folder, "bin"), or nothing.
std::optional<std::string> PrefixOfProgram(const std::string& programPath);

// The running program's installation prefix, else the prefix the project was configured with.
const std::string& InstallPrefix();
// The folder of an installation's plug-ins (the private libraries of the programs).
std::string InstallLibraryFolder(const std::string& prefix = InstallPrefix());
// The folder of an installation's program data.
std::string InstallDataFolder(const std::string& prefix = InstallPrefix());

const std::string& SourceTreeFolder();
const std::string& BuildTreeFolder();

// Whether the module path lies in the build tree (a program run by a developer or a test).
bool IsInBuildTree(const std::string& modulePath);

}  // namespace Velmara::Platform
