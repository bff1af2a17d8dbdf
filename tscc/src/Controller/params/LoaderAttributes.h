#pragma once

#include "basictools/xml/xml_tools.h"
#include "tscc/src/Controller/params/ParamAttributes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Attribute conversions of the parameter description files. Numbers that do not convert throw
// the standard invalid-argument or out-of-range exceptions.
namespace Velmara::LoaderAttributes {

inline constexpr const char* kCategory = "parameters";
inline constexpr const char* kUnknownName = "UNKNOWN_IDX";

// The attribute's text as written; null when absent.
inline const char* Attr(const xml_tools::Node& node, std::string_view name)
{
    const auto* attribute = node.first_attribute(name.data(), name.size());
    return attribute ? attribute->value() : nullptr;
}

// A whole decimal number with an optional sign.
inline std::int32_t Decimal(const char* text)
{
    return std::stoi(text);
}

// "0x" hexadecimal, "0" octal, else decimal.
inline std::int32_t AutoBase(const char* text)
{
    return std::stoi(text, nullptr, 0);
}

inline float Float(const char* text)
{
    return std::stof(text);
}

// "0", "false", "1" or "true"; nothing when the attribute is absent; any other text throws.
inline std::optional<bool> ReadBool(const ParamAttributes& attributes, ParamAttributeName attribute,
                                    std::string_view nodeName)
{
    const char* text = attributes[attribute];
    if (!text)
        return std::nullopt;
    return xml_tools::ParseBool(text, nodeName, attribute.text);
}

inline void SetFlag(std::uint32_t& flags, std::uint32_t flag, bool on)
{
    flags = on ? (flags | flag) : (flags & ~flag);
}

}  // namespace Velmara::LoaderAttributes
