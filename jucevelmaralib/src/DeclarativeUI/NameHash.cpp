/*
 * Lowers a path's extension byte by byte so that callers can compare it without regard to case.
 */
#include "jucevelmaralib/src/DeclarativeUI/NameHash.h"

#include <cctype>
#include <filesystem>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

std::string GetLowerCaseExtension(const std::string& path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    // The unsigned char cast keeps bytes above 127 in std::tolower's range.
    for (char& byte : extension)
        byte = static_cast<char>(std::tolower(static_cast<unsigned char>(byte)));
    return extension;
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
