#include "jucevelmaralib/src/windows/Easing.h"

#include "basictools/core/CException.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr std::array<const char*, 10> kNames = {"Linear",  "InQuad",   "OutQuad",    "InOutQuad",
                                                "InCubic", "OutCubic", "InOutCubic", "InSine",
                                                "OutSine", "InOutSine"};

}  // namespace

int ParseEasingType(const std::string& name)
{
    const auto found = std::find(kNames.begin(), kNames.end(), name);
    if (found == kNames.end())
        throw CException("easing-type: '" + name + "' doesn't exist.", "jucevelmaralib/src/windows/Easing",
                         __LINE__);
    return static_cast<int>(found - kNames.begin());
}

float ApplyEasing(int index, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    const float pi = std::numbers::pi_v<float>;
    switch (index) {
        case 1:
            return t * t;
        case 2:
            return t * (2.0f - t);
        case 3:
            return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case 4:
            return t * t * t;
        case 5:
            return 1.0f + std::pow(t - 1.0f, 3.0f);
        case 6:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f + 4.0f * std::pow(t - 1.0f, 3.0f);
        case 7:
            return 1.0f - std::cos(t * pi / 2.0f);
        case 8:
            return std::sin(t * pi / 2.0f);
        case 9:
            return 0.5f * (1.0f - std::cos(pi * t));
        default:
            return t;
    }
}

}  // namespace Velmara::JuceVelmaraLib
