#pragma once

#include <optional>
#include <string>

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

}  // namespace Velmara::Platform
