#pragma once

#include "declarativecore/XmlAccess.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Velmara::Gallery {

// A moving meter level (a linear amplitude, 0 to 1) for the pages that show meters: beats of
// kFakeBeatMs whose peaks follow a fixed pattern of eight, each held for kFakePeakHoldMs (longer
// than a meter tick, so that every peak is seen) and then decaying towards a quarter of itself.
// One beat in eight peaks at full scale, so clip lamps light. Voice n plays
// the pattern n * 3 beats ahead, so two meters side by side differ. The same voice and time give
// the same level; a negative time counts as 0.
float FakeLevelAt(int voice, std::int64_t milliseconds);

inline constexpr std::int64_t kFakeBeatMs = 500;
inline constexpr std::int64_t kFakePeakHoldMs = 60;

// The parameters the "fake-level" children of a page's "gallery-page" element name ("param"), in
// order: the n-th moves as voice n. None without a "gallery-page"; a fake level without a param
// throws std::invalid_argument.
std::vector<std::string> ReadFakeLevels(const JuceVelmaraLib::XmlNode& root);

}  // namespace Velmara::Gallery
