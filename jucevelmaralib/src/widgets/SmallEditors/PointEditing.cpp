/*
 * Holds the arithmetic for editing points with the pointer: hit tests, drags, conversion between
 * model and pixels, envelope points, the diamond view with its mix weights, and the ribbon strip.
 * The functions keep no state between calls.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/PointEditing.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

int NearestHandle(std::span<const HandlePosition> handles, HandlePosition point, float maxSquared)
{
    int nearest = -1;
    float best = 0.0f;
    for (std::size_t i = 0; i < handles.size(); ++i) {
        const float dx = handles[i].x - point.x;
        const float dy = handles[i].y - point.y;
        const float squared = dx * dx + dy * dy;
        // The first handle is taken at any distance; after that only a strictly nearer one wins,
        // so on a tie the earlier handle stays.
        if (nearest == -1 || squared < best) {
            nearest = static_cast<int>(i);
            best = squared;
        }
    }
    // The limit is a squared distance and is inclusive: for a reach of 5, pass 25.
    return nearest != -1 && best <= maxSquared ? nearest : -1;
}

float DraggedValue(float start, float travel, int precision)
{
    // Precision 0 would divide by zero; -1 makes the result start + travel. Otherwise a travel of
    // 50 at precision 200 takes 0.5 to 0.25.
    const float divisor = precision == 0 ? -1.0f : static_cast<float>(precision);
    return std::clamp(start - travel / divisor, 0.0f, 1.0f);
}

std::array<int, 2> ViewWindow::ToPixel(HandlePosition p, int w, int h) const
{
    const float y = upwards ? top - p.y : p.y - top;
    // Scaling by w - 1 puts the window's right edge on the last pixel: 100 for a width of 101.
    return {static_cast<int>(std::lround((p.x - left) / width * static_cast<float>(w - 1))),
            static_cast<int>(std::lround(y / height * static_cast<float>(h - 1)))};
}

HandlePosition ViewWindow::FromPointer(float mx, float my, int w, int h) const
{
    const float y = my / static_cast<float>(h) * height;
    return {mx / static_cast<float>(w) * width + left, upwards ? top - y : top + y};
}

std::array<HandlePosition, 5> EnvelopeShape::Points() const
{
    // Lengths add up, so 0.1, 0.2 and 0.3 give x at 0.1, 0.3 and 0.6; the plateau shifts only the
    // last point.
    const float x2 = lengths[0];
    const float x3 = x2 + lengths[1];
    const float x4 = x3 + lengths[2];
    return {{{0.0f, levels[0]},
             {x2, levels[1]},
             {x3, levels[2]},
             {x4, levels[3]},
             {x4 + kPlateau + lengths[3], levels[4]}}};
}

namespace {

constexpr float kDiamondAngle = 0.785379f;

HandlePosition Turn(HandlePosition p, float angle, float scale)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float x = p.x - 0.5f;
    const float y = p.y - 0.5f;
    return {0.5f + scale * (c * x - s * y), 0.5f + scale * (s * x + c * y)};
}

}  // namespace

HandlePosition DiamondToView(HandlePosition model)
{
    // Turned about the centre and shrunk, the square's corners stay within 0 to 1: (0, 0) goes to
    // about (0, 0.5). DiamondFromView undoes this with the opposite angle and the reciprocal
    // scale, so change both together.
    return Turn(model, -kDiamondAngle, 1.0f / std::sqrt(2.0f));
}

HandlePosition DiamondFromView(HandlePosition view)
{
    return Turn(view, kDiamondAngle, std::sqrt(2.0f));
}

std::array<float, 4> MixWeights(HandlePosition p)
{
    // The weights belong to corners (0, 0), (1, 0), (1, 1) and (0, 1) and add up to 1; the centre
    // gives 0.25 each.
    return {(1.0f - p.x) * (1.0f - p.y), p.x * (1.0f - p.y), p.x * p.y, (1.0f - p.x) * p.y};
}

int RibbonStrip::SnapPress(float x) const
{
    const float w = static_cast<float>(width);
    // Presses within 2% of an end snap to it: for a width of 200, up to 4 gives 0 and from 196
    // gives 200.
    if (x <= 0.02f * w)
        return 0;
    if (x >= w - 0.02f * w)
        return width;
    return static_cast<int>(std::lround(x));
}

int RibbonStrip::ThumbAt(float x) const
{
    if (width < 2)
        return 0;
    const float last = static_cast<float>(width - 1);
    const float d = std::clamp(x, 0.0f, last);
    // The image's width is taken off in proportion, so the thumb stays inside: with width 101 and
    // image 20, x 50 gives 40 and x 100 gives 80.
    return static_cast<int>(d - d / last * static_cast<float>(imageWidth));
}

int RibbonStrip::ThumbForValue(float value) const
{
    return static_cast<int>(static_cast<float>(width - 1) * value - static_cast<float>(imageWidth) * value);
}

float RibbonStrip::ValueAt(float x, int pressX) const
{
    if (width < 2)
        return 0.5f;
    const float last = static_cast<float>(width - 1);
    const float d = std::clamp(x, 0.0f, last);
    // The value is relative to the press, which itself counts as 0.5. With width 101, a press at
    // 50 dragged to 100 gives 0.75.
    return std::clamp((last + d - static_cast<float>(pressX)) * 0.5f / last, 0.0f, 1.0f);
}

}  // namespace Velmara::JuceVelmaraLib
