#pragma once

#include <string_view>

// The parameter enumeration of the 0xE502 unit: the number its tables use for each parameter.
namespace Velmara::Tessaro::TS2 {

inline constexpr int ParamCount = 146;

// The name of a parameter number; the empty name for a number outside 0-145.
std::string_view ParamName(int number);

}  // namespace Velmara::Tessaro::TS2
