#pragma once

#include <optional>
#include <string>
#include <vector>

// Linux stand-in for the system's known folders (XDG base and user directories).
namespace Velmara::Platform {

enum class Folder {
    ProgramData,  // read-only program data: $TESSARO_DATA_DIR, installed share/, or the source tree
    Programs,     // the install prefix
    Desktop,
    Downloads,
    Documents,
    Profile,     // the user's home folder
    UserConfig,  // $XDG_CONFIG_HOME/Velmara/TessaroCenter
    UserData,    // $XDG_DATA_HOME/Velmara/TessaroCenter
    SharedData,  // $XDG_DATA_HOME/Velmara/Shared: what the maker's products share (component side files)
};

// The folder's path without a trailing separator, or nothing when the system names none.
// Nothing is created.
std::optional<std::string> FindFolder(Folder folder);

// Whether the program data folder was named explicitly ($TESSARO_DATA_DIR).
bool IsProgramDataOverridden();

// The folders the program data is looked for in, in order: $TESSARO_DATA_DIR alone when it is set,
// else the running program's installation's data folder and, for a program in the build tree, the
// source tree's resources/. The first that exists is the program data folder.
std::vector<std::string> ProgramDataCandidates();

// Makes ProgramDataCandidates look from the program at programPath rather than from the running
// one: for a copy that runs elsewhere on that program's behalf (the updater, copied into the user's
// data folder, runs for the program it relaunches). An empty path goes back to the running
// program. Call it before anything looks the program data up.
void LookForProgramDataAs(const std::string& programPath);

// When the program data folder lacks the base parameters (param_base.xml), what a program says
// before it ends: the folders it tried. Nothing when the data is there.
std::optional<std::string> MissingProgramData(const std::string& programName);

}  // namespace Velmara::Platform
