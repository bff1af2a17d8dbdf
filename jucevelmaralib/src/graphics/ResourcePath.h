#pragma once

#include <string>
#include <string_view>

// The one place where images, fonts and included GUI files are looked up in the program data
// folders (the resources tree: $TESSARO_DATA_DIR, the installed share folder, or the source
// tree's resources/ from a build tree; see Velmara::Resources).
namespace Velmara::JuceVelmaraLib::ResourcePath {

// '/' separators: stored names written on Windows may hold '\'.
std::string Normalise(std::string_view path);
// std::filesystem::path::is_absolute of the normalised path.
bool IsAbsolute(std::string_view path);
// Finds the normalised name: an absolute name is only tested (folder left empty), a relative
// one is searched in the resource folders (folder set to where it was found, ending in '/').
// `warn` logs a missing file as a warning, `quiet` logs nothing.
bool Find(const std::string& name, std::string& folder, bool warn, bool quiet = false);
// The path, made absolute against the working directory when it is relative.
std::string MakeAbsolute(const std::string& path);

}  // namespace Velmara::JuceVelmaraLib::ResourcePath
