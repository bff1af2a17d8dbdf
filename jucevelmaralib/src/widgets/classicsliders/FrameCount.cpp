#include "jucevelmaralib/src/widgets/classicsliders/FrameCount.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib {

bool IsIntegerText(std::string_view text)
{
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

std::optional<int> FrameCountFromFileName(const std::string& path)
{
    const std::string stem = std::filesystem::path(path).replace_extension().string();
    const std::size_t underscore = stem.rfind('_');
    if (underscore == std::string::npos)
        return std::nullopt;
    const std::string number = stem.substr(underscore + 1);
    if (!IsIntegerText(number))
        return std::nullopt;
    try {
        return std::stoi(number);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace Velmara::JuceVelmaraLib
