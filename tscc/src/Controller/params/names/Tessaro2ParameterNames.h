#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// Front-panel events and grouped switches of the model 0xE502.
namespace Velmara::Tessaro::TS2::Names {

// The parameter set to 1.0 by each bit of the 24-bit front-panel event word (bit 0 is the lowest
// bit of the first byte). The UNUSED names carry no event.
inline constexpr std::array<std::string_view, 24> kFrontPanelEvents = {
    "PHONES_1_SRC", "PHONES_1_MONO", "PHONES_2_MONO", "PHONES_2_SRC", "CH_1_INST", "CH_1_20DB",
    "CH_1_PHASE",   "CH_1_48V",      "TALKBACK",      "UNUSED_1",     "UNUSED_2",  "SPEAKER_AB",
    "MAIN_MUTE",    "MAIN_DIM",      "MAIN_MONO",     "MAIN_SRC",     "CH_2_INST", "CH_2_20DB",
    "CH_2_PHASE",   "CH_2_48V",      "UNUSED_3",      "UNUSED_4",     "UNUSED_5",  "UNUSED_6",
};

// The names of the events set in a word: bits 0 to 19, bits 9 and 10 excepted.
std::vector<std::string_view> FrontPanelEventNames(std::uint32_t eventWord);

// Index lists into the model's parameter enumeration (index 0 is "In 1 Solo"): bit k of a
// grouped device value belongs to the parameter at the k-th index of its list.
inline constexpr std::array<int, 12> kGroup1 = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
inline constexpr std::array<int, 12> kGroup2 = {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
inline constexpr std::array<int, 12> kGroup3 = {24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35};
inline constexpr std::array<int, 12> kGroup4 = {36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47};
inline constexpr std::array<int, 3> kGroup5 = {56, 57, 58};
inline constexpr std::array<int, 6> kGroup6 = {60, 61, 62, 63, 64, 65};

}  // namespace Velmara::Tessaro::TS2::Names
