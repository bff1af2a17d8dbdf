#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionGrid.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr float kFaint = 0.35f;

float VerticalFactor(unsigned divisions, unsigned line)
{
    if (divisions <= 11)
        return 1.0f;
    const unsigned beat = divisions == 12 ? 3 : divisions == 16 ? 4 : 8;
    if (line % beat == 0)
        return 1.0f;
    return divisions == 32 && line % 4 == 0 ? 0.675f : kFaint;
}

std::uint8_t Scaled(std::uint8_t alpha, float factor)
{
    return static_cast<std::uint8_t>(std::min(255.0f, std::round(static_cast<float>(alpha) * factor)));
}

}  // namespace

std::uint8_t VerticalGridLineAlpha(unsigned divisions, unsigned line, std::uint8_t alpha)
{
    return Scaled(alpha, VerticalFactor(divisions, line));
}

std::uint8_t HorizontalGridLineAlpha(std::uint8_t alpha)
{
    return Scaled(alpha, kFaint);
}

}  // namespace Velmara::JuceVelmaraLib
