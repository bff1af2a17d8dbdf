#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// The 64-bit hash the builder's factories switch on: h = 5381, then h = h * 33 + byte for every
// byte read as a signed char, modulo 2^64. Case-sensitive; "" gives 5381, "abc" 193485963.
constexpr std::uint64_t ComputeNameHash(const char* bytes, std::size_t length)
{
    std::uint64_t hash = 5381;
    for (std::size_t i = 0; i < length; ++i)
        hash = hash * 33 +
               static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<signed char>(bytes[i])));
    return hash;
}

constexpr std::uint64_t ComputeNameHash(std::string_view name)
{
    return ComputeNameHash(name.data(), name.size());
}

// The extension of the path's file name, dot included, in lower case; empty when the file name
// has no dot or is "." or "..".
std::string GetLowerCaseExtension(const std::string& path);

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
