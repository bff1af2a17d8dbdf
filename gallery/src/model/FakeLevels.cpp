#include "gallery/src/model/FakeLevels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace Velmara::Gallery {
namespace {

// The beat peaks of the pattern; the last one is the clip.
constexpr std::array<float, 8> kPeaks = {0.5f, 0.3f, 0.7f, 0.4f, 0.6f, 0.35f, 0.8f, 1.0f};
constexpr int kVoiceShift = 3;
// The decay of a beat: down to 1/e of its fall in this time.
constexpr float kDecayMs = 160.0f;
constexpr float kFloor = 0.25f;

}  // namespace

float FakeLevelAt(int voice, std::int64_t milliseconds)
{
    const std::int64_t time = milliseconds < 0 ? 0 : milliseconds;
    const std::int64_t beat = time / kFakeBeatMs + static_cast<std::int64_t>(voice) * kVoiceShift;
    const float peak = kPeaks[static_cast<std::size_t>(beat % static_cast<std::int64_t>(kPeaks.size()))];
    const auto falling = static_cast<float>(std::max<std::int64_t>(time % kFakeBeatMs - kFakePeakHoldMs, 0));
    return peak * (kFloor + (1.0f - kFloor) * std::exp(-falling / kDecayMs));
}

std::vector<std::string> ReadFakeLevels(const JuceVelmaraLib::XmlNode& root)
{
    std::vector<std::string> names;
    const JuceVelmaraLib::XmlNode* page = root.first_node("gallery-page");
    if (page == nullptr)
        return names;
    for (const JuceVelmaraLib::XmlNode* level = page->first_node("fake-level"); level != nullptr;
         level = level->next_sibling("fake-level")) {
        const JuceVelmaraLib::XmlAttribute* param = JuceVelmaraLib::Attribute(*level, "param");
        if (param == nullptr || param->value_size() == 0)
            throw std::invalid_argument("a fake-level has no param");
        names.emplace_back(JuceVelmaraLib::ValueOf(*param));
    }
    return names;
}

}  // namespace Velmara::Gallery
