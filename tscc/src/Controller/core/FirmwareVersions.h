#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Velmara::Tessaro {

// The three numbers of a version text "major.minor.revision": leading blanks skipped, any one
// character between the numbers; a missing or unreadable number, and every one after it, reads 0.
// Anything after the third number is ignored ("1.2.3.65535" gives 1, 2, 3).
std::array<int, 3> ParseVersion(const std::string& text);
// Whether a is lower than b, comparing their three numbers in order.
bool IsVersionLower(const std::string& a, const std::string& b);
// The first three parts of a version text; a text of fewer parts is logged and kept as it is.
std::string KeepThreeVersionParts(const std::string& text);
// The text of a unit's 16-bit release number: high byte, bits 4-7, bits 0-3 ("1.2.3" for 0x0123).
std::string FirmwareVersionText(std::uint16_t release);

}  // namespace Velmara::Tessaro
