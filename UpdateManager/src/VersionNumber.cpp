#include "UpdateManager/src/VersionNumber.h"

#include <charconv>
#include <optional>
#include <vector>

namespace Velmara::UpdateManager {
namespace {

std::optional<std::uint16_t> ParsePart(std::string_view part)
{
    bool negative = false;
    if (!part.empty() && (part.front() == '+' || part.front() == '-')) {
        negative = part.front() == '-';
        part.remove_prefix(1);
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc() || end != part.data() + part.size() || value > 0xFFFF)
        return std::nullopt;
    return static_cast<std::uint16_t>(negative ? (0x10000 - value) & 0xFFFF : value);
}

}  // namespace

std::uint64_t VersionToNumber(std::string_view text)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t dot = text.find('.', start);
        parts.push_back(
            text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos)
            break;
        start = dot + 1;
    }
    if (parts.size() < 2)
        return 0;
    std::uint64_t result = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        std::uint16_t value = 0;
        if (i < parts.size()) {
            const auto parsed = ParsePart(parts[i]);
            if (!parsed)
                return 0;
            value = *parsed;
        }
        result = (result << 16) | value;
    }
    return result;
}

}  // namespace Velmara::UpdateManager
