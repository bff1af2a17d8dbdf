/*
 * Turns the words of a parameter description into type codes, poll dividers and numbers, and
 * supplies the order of the block table. The keyword readers share one table search and differ in
 * how they treat bad input: the type readers return nothing for an unknown word, while the poll
 * reader logs it and falls back to normal.
 */
#include "tscc/src/Controller/params/UsbAddress.h"

#include "basictools/log/CLog.h"

#include <array>
#include <tuple>
#include <utility>

namespace Velmara {

namespace {

// Linear, case-sensitive search for the whole word; the first match wins. The result is a copy, so
// it does not depend on the table.
template <typename Value, std::size_t N>
std::optional<Value> FindKeyword(const std::array<std::pair<std::string_view, Value>, N>& table,
                                 std::string_view keyword)
{
    for (const auto& [word, value] : table)
        if (word == keyword)
            return value;
    return std::nullopt;
}

// Capitals count: "DFU" is found, "dfu" is not.
constexpr std::array<std::pair<std::string_view, USBParameterType>, 4> kInterfaceTypes = {{
    {"audio-control", USBParameterType::AudioControl},
    {"hid", USBParameterType::Hid},
    {"DFU", USBParameterType::Dfu},
    {"ASIO", USBParameterType::Asio},
}};

// Separate from the interface words, so "hid" is refused here although it has a type code.
constexpr std::array<std::pair<std::string_view, USBParameterType>, 5> kParameterTypes = {{
    {"audio-control", USBParameterType::AudioControl},
    {"clock", USBParameterType::Clock},
    {"sample-rate", USBParameterType::SampleRate},
    {"memory", USBParameterType::Memory},
    {"vendor", USBParameterType::Vendor},
}};

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 6> kPollFrequencies = {{
    {"fastest", kPollFastest},
    {"very-fast", kPollVeryFast},
    {"fast", kPollFast},
    {"normal", kPollNormal},
    {"slow", kPollSlow},
    {"slowest", kPollSlowest},
}};

constexpr std::array<std::pair<std::string_view, ValType>, 6> kValTypes = {{
    {"bitfield", ValType::Bitfield},
    {"value", ValType::Value},
    {"enum", ValType::Enum},
    {"level", ValType::Level},
    {"string", ValType::String},
    {"array", ValType::Array},
}};

}  // namespace

std::int32_t ParseVelmaraProductId(std::string_view text)
{
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        // Checked after each digit, so the 64-bit value stays below about 2.2e10 and cannot
        // overflow, however long the text is.
        if (value > INT32_MAX)
            return INT32_MAX;
    }
    return static_cast<std::int32_t>(value);
}

std::optional<USBParameterType> InterfaceTypeFromKeyword(std::string_view keyword)
{
    return FindKeyword(kInterfaceTypes, keyword);
}

std::optional<USBParameterType> ParameterTypeFromKeyword(std::string_view keyword)
{
    return FindKeyword(kParameterTypes, keyword);
}

bool UsbAddressBlockLess::operator()(const UsbAddress& a, const UsbAddress& b) const
{
    // Lexicographic: a later field decides only when all earlier ones are equal.
    return std::tie(a.mType, a.mInterfaceId, a.mEntityId, a.mAddress) <
           std::tie(b.mType, b.mInterfaceId, b.mEntityId, b.mAddress);
}

std::uint32_t ParsePollFrequency(const char* text, std::string_view nodeName)
{
    // Must come before the search, since building a string_view from a null pointer is undefined.
    if (!text)
        return kPollNormal;
    if (const auto divider = FindKeyword(kPollFrequencies, text))
        return *divider;
    LOG_ERROR("description", "[XML] Error in poll frequency for node ", nodeName);
    return kPollNormal;
}

std::optional<ValType> ParseValType(const char* text)
{
    if (!text)
        return ValType::None;
    return FindKeyword(kValTypes, text);
}

}  // namespace Velmara
