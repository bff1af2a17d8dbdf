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

// A feedback value (0.1 to 0.9) for the pages that trace a parameter refreshed by blocks of values,
// as an engine's modulation feedback: one slow swing every kFakeFeedbackSwing samples with a ripple
// on it. The same sample gives the same value; a negative sample counts as 0.
float FakeFeedbackAt(std::int64_t sample);

inline constexpr std::int64_t kFakeFeedbackSwing = 400;

// The data parameters the "fake-feedback" children of a page's "gallery-page" element name
// ("param"), in order, as ReadFakeLevels reads its own.
std::vector<std::string> ReadFakeFeedbacks(const JuceVelmaraLib::XmlNode& root);
// The same for the "fake-byte-feedback" children: blocks of bytes, each a value times 255.
std::vector<std::string> ReadFakeByteFeedbacks(const JuceVelmaraLib::XmlNode& root);
// The same for the "fake-report" children: values an engine reports every block whether they
// changed or not (a playing position), the listeners told of them again at every tick.
std::vector<std::string> ReadFakeReports(const JuceVelmaraLib::XmlNode& root);

}  // namespace Velmara::Gallery
