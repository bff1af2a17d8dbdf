#include "tscc/src/Controller/core/FirmwareVersions.h"

#include "basictools/log/CLog.h"

#include <sstream>

namespace Velmara::Tessaro {

std::array<int, 3> ParseVersion(const std::string& text)
{
    std::array<int, 3> parts{0, 0, 0};
    std::istringstream in(text);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0 && in.get() == std::char_traits<char>::eof())
            break;
        if (!(in >> parts[i])) {
            parts[i] = 0;
            break;
        }
    }
    return parts;
}

bool IsVersionLower(const std::string& a, const std::string& b)
{
    return ParseVersion(a) < ParseVersion(b);
}

std::string KeepThreeVersionParts(const std::string& text)
{
    std::size_t dots = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '.' && ++dots == 3)
            return text.substr(0, i);
    }
    // An empty text is no revision at all (the server gave none): nothing to say of its form.
    if (dots == 2 || text.empty())
        return text;
    LOG_ERROR("update", "Error in firmware revision found on the server: ", text);
    return text;
}

std::string FirmwareVersionText(std::uint16_t release)
{
    return std::to_string(release >> 8) + "." + std::to_string((release >> 4) & 0xF) + "." +
           std::to_string(release & 0xF);
}

}  // namespace Velmara::Tessaro
