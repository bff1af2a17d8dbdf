/*
 * Reads the trailing number of a file name by cutting off the extension and parsing what follows
 * the last underscore.
 */
#include "jucevelmaralib/src/widgets/classicsliders/FrameCount.h"

#include "jucevelmaralib/src/Utils/TextChecks.h"

#include <filesystem>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib {

std::optional<int> FrameCountFromFileName(const std::string& path)
{
    const std::string stem = std::filesystem::path(path).replace_extension().string();
    const std::size_t underscore = stem.rfind('_');
    if (underscore == std::string::npos)
        return std::nullopt;
    const std::string number = stem.substr(underscore + 1);
    if (!IsInteger(number))
        return std::nullopt;
    try {
        // Digits alone do not ensure a fit: "knob_99999999999.png" passes the integer check but
        // overflows an int.
        return std::stoi(number);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace Velmara::JuceVelmaraLib
