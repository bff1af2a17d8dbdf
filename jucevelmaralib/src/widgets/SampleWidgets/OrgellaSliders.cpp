/*
 * Turns values into slider places and pointer positions back into sliders and values. PlaceFor and
 * NearestTo both take x from ShiftedX, so a press is matched against the same slant the sliders
 * are drawn with.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/OrgellaSliders.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr float kDepthShift = 0.015f;

int ShiftedX(float baseX, float depth)
{
    return static_cast<int>(std::trunc(baseX * (1.0f + kDepthShift * depth)));
}

}  // namespace

std::vector<float> OrgellaSliders::BaseXs(int width, int count)
{
    std::vector<float> xs;
    for (int k = 0; k < count; ++k)
        xs.push_back(std::round(static_cast<float>(width) * 0.98f * static_cast<float>(k) /
                                static_cast<float>(count)));
    return xs;
}

OrgellaSliders::Place OrgellaSliders::PlaceFor(float baseX, float value, int sliderHeight) const
{
    if (width < 1 || height < 1)
        return {};
    // Grows downwards: 0 for a value of 1, 1 for a value of 0.
    const float up = 1.0f - value;
    // The component's height in reference units. With reference width 100, a 200 x 50 component is
    // 25 high, which leaves a slider of height 10 a travel of 15.
    const float referenceHeight = static_cast<float>(height) * static_cast<float>(referenceWidth) /
                                  static_cast<float>(width);
    return {ShiftedX(baseX, up),
            static_cast<int>(std::trunc((referenceHeight - static_cast<float>(sliderHeight)) * up))};
}

int OrgellaSliders::NearestTo(float x, float y) const
{
    if (width < 1 || height < 1)
        return 0;
    const float target = x * static_cast<float>(referenceWidth) / static_cast<float>(width);
    int nearest = 0;
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t k = 0; k < baseXs.size(); ++k) {
        const float distance =
            std::abs(static_cast<float>(ShiftedX(baseXs[k], y / static_cast<float>(height))) - target);
        // The strict comparison keeps the lower index on a tie.
        if (distance < best) {
            best = distance;
            nearest = static_cast<int>(k);
        }
    }
    return nearest;
}

float OrgellaSliders::ValueAt(float y) const
{
    return height < 1 ? 0.0f : 1.0f - std::clamp(y / static_cast<float>(height), 0.0f, 1.0f);
}

int SliderHold::Target(int nearest, bool ctrl)
{
    // -1 means nothing is held. Later Ctrl calls ignore nearest.
    if (mHeld == -1) {
        if (ctrl)
            mHeld = nearest;
        return nearest;
    }
    if (ctrl)
        return mHeld;
    mHeld = -1;
    return nearest;
}

}  // namespace Velmara::JuceVelmaraLib
