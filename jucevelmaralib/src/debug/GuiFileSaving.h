#pragma once

#include <filesystem>
#include <string>

namespace Velmara::JuceVelmaraLib::Debug {

// Writes an edited element back into a GUI file: `text` is parsed and the element of the file
// (`file`, relative to `resources`) with the same "title" is replaced by it, the rest of the file
// kept. GUI files are only written while `resources` is the source tree's resources folder
// (`sourceResources`): an installed program's data is never changed. Answers the error shown to
// the developer, empty when saved: "<file> is program data", the parse error, or
// "<file> has no element titled <title>" when nothing was replaced.
std::string SaveEditedElement(const std::filesystem::path& resources,
                              const std::filesystem::path& sourceResources, const std::string& file,
                              const std::string& text);

}  // namespace Velmara::JuceVelmaraLib::Debug
