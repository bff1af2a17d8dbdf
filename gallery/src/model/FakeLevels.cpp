#include "gallery/src/model/FakeLevels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace Velmara::Gallery {
namespace {

// The beat peaks of the pattern; the last one is the clip.
constexpr std::array<float, 8> kPeaks = {0.5f, 0.3f, 0.7f, 0.4f, 0.6f, 0.35f, 0.8f, 1.0f};
constexpr int kVoiceShift = 3;
// The decay of a beat: down to 1/e of its fall in this time.
constexpr float kDecayMs = 160.0f;
constexpr float kFloor = 0.25f;
// The ripples of a feedback swing.
constexpr double kRipple = 7.0;

// The "param" of each child of that name of the page's "gallery-page" element, in order.
std::vector<std::string> ReadNamedParams(const JuceVelmaraLib::XmlNode& root, const char* element)
{
    std::vector<std::string> names;
    const JuceVelmaraLib::XmlNode* page = root.first_node("gallery-page");
    if (page == nullptr)
        return names;
    for (const JuceVelmaraLib::XmlNode* child = page->first_node(element); child != nullptr;
         child = child->next_sibling(element)) {
        const JuceVelmaraLib::XmlAttribute* param = JuceVelmaraLib::Attribute(*child, "param");
        if (param == nullptr || param->value_size() == 0)
            throw std::invalid_argument(std::string("a ") + element + " has no param");
        names.emplace_back(JuceVelmaraLib::ValueOf(*param));
    }
    return names;
}

}  // namespace

float FakeLevelAt(int voice, std::int64_t milliseconds)
{
    const std::int64_t time = milliseconds < 0 ? 0 : milliseconds;
    const std::int64_t beat = time / kFakeBeatMs + static_cast<std::int64_t>(voice) * kVoiceShift;
    const float peak = kPeaks[static_cast<std::size_t>(beat % static_cast<std::int64_t>(kPeaks.size()))];
    const auto falling = static_cast<float>(std::max<std::int64_t>(time % kFakeBeatMs - kFakePeakHoldMs, 0));
    return peak * (kFloor + (1.0f - kFloor) * std::exp(-falling / kDecayMs));
}

float FakeFeedbackAt(std::int64_t sample)
{
    const double phase = static_cast<double>(std::max<std::int64_t>(sample, 0)) / kFakeFeedbackSwing;
    return static_cast<float>(0.5 + 0.32 * std::sin(2.0 * std::numbers::pi * phase) +
                              0.08 * std::sin(2.0 * std::numbers::pi * phase * kRipple));
}

std::vector<std::string> ReadFakeLevels(const JuceVelmaraLib::XmlNode& root)
{
    return ReadNamedParams(root, "fake-level");
}

std::vector<std::string> ReadFakeFeedbacks(const JuceVelmaraLib::XmlNode& root)
{
    return ReadNamedParams(root, "fake-feedback");
}

std::vector<std::string> ReadFakeByteFeedbacks(const JuceVelmaraLib::XmlNode& root)
{
    return ReadNamedParams(root, "fake-byte-feedback");
}

std::vector<std::string> ReadFakeReports(const JuceVelmaraLib::XmlNode& root)
{
    return ReadNamedParams(root, "fake-report");
}

}  // namespace Velmara::Gallery
