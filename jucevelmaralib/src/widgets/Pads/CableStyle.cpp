/*
 * Turns simulated cable points into a stroked tube and keeps the component's bounds and repaint
 * area close to it. SetPoints drives the work: it rounds the points to pixels in the parent's
 * coordinates, moves the bounds if needed, then rebuilds the path in local coordinates. Draw later
 * strokes that path once per CableStroke, with colours from the ramp filled by SetColour.
 */
#include "jucevelmaralib/src/widgets/Pads/CableStyle.h"

#include "jucevelmaralib/src/widgets/Pads/CablePhysics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Velmara::JuceVelmaraLib {

// The pixel list gets its full size here and is never resized, so FollowPoints and RebuildPath can
// rely on a first element.
CableStyle::CableStyle(const std::string& name)
    : SmartComponent(name), mScreenPoints(static_cast<std::size_t>(CableSimulation::kPointCount))
{
    // Presses pass through to whatever lies beneath the cable.
    setInterceptsMouseClicks(false, false);
    mPath.setUsingNonZeroWinding(true);
}

void CableStyle::SetColour(juce::Colour colour)
{
    const juce::Colour light = colour.withBrightness(std::min(colour.getBrightness() * 2.0f, 1.0f))
                                   .withMultipliedSaturation(0.5f)
                                   .withAlpha(colour.getAlpha());
    const juce::Colour dark =
        colour.withBrightness(colour.getBrightness() * 0.5f).withAlpha(colour.getAlpha());
    // Blends from b at i = 0 to a at i = 255. With a = 200, b = 50 and i = 128 it gives 200 - 150
    // * 127 / 255 = 126 in integer arithmetic.
    const auto channel = [](int a, int b, int i) {
        return static_cast<std::uint8_t>(a - (a - b) * (255 - i) / 255);
    };
    for (int i = 0; i < 256; ++i)
        mColourRamp[static_cast<std::size_t>(i)] = juce::Colour(
            channel(light.getRed(), dark.getRed(), i), channel(light.getGreen(), dark.getGreen(), i),
            channel(light.getBlue(), dark.getBlue(), i), light.getAlpha());
}

void CableStyle::SetWidth(int width)
{
    mThickness = width;
}

void CableStyle::SetPoints(const std::vector<CablePoint>& points)
{
    // Taken before the loop overwrites the old pixels, so that the place the cable leaves is
    // repainted too.
    juce::Rectangle<int> damage = OldSegmentsBox();
    for (std::size_t i = 0; i < points.size() && i < mScreenPoints.size(); ++i)
        mScreenPoints[i] = {CablePixel(points[i].x), CablePixel(points[i].y)};
    // Must come before RebuildPath, which subtracts the component's position that this call may
    // change.
    FollowPoints();
    damage = damage.getUnion(RebuildPath());
    if (isVisible())
        repaint(damage);
}

// The local box around one segment, grown by the thickness on each side, so a level segment still
// has height. From (10, 100) to (20, 100) with thickness 5 in a component at (0, 90), it is x 5, y
// 5, 20 wide and 10 high.
juce::Rectangle<int> CableStyle::SegmentBox(std::pair<int, int> a, std::pair<int, int> b) const
{
    return {std::min(a.first, b.first) - getX() - mThickness,
            std::min(a.second, b.second) - getY() - mThickness, std::abs(a.first - b.first) + 2 * mThickness,
            std::abs(a.second - b.second) + 2 * mThickness};
}

juce::Rectangle<int> CableStyle::OldSegmentsBox() const
{
    juce::Rectangle<int> box;
    for (std::size_t i = 1; i < mScreenPoints.size(); ++i)
        box = box.getUnion(SegmentBox(mScreenPoints[i - 1], mScreenPoints[i]));
    return box;
}

// The box with its 10-pixel margin is compared edge by edge with the bounds: comparing the bare box
// would find every margin too wide and move the component on each call.
void CableStyle::FollowPoints()
{
    const auto [minX, maxX] = std::minmax_element(mScreenPoints.begin(), mScreenPoints.end(),
                                                  [](auto a, auto b) { return a.first < b.first; });
    const auto [minY, maxY] = std::minmax_element(mScreenPoints.begin(), mScreenPoints.end(),
                                                  [](auto a, auto b) { return a.second < b.second; });
    // Points spanning x 0..200 and y 100..110 give x -10, y 90, 220 wide and 30 high.
    const juce::Rectangle<int> wanted(minX->first - 10, minY->second - 10, maxX->first - minX->first + 20,
                                      maxY->second - minY->second + 20);
    const juce::Rectangle<int> b = getBounds();
    if (std::abs(wanted.getX() - b.getX()) > 5 || std::abs(wanted.getY() - b.getY()) > 5 ||
        std::abs(wanted.getRight() - b.getRight()) > 5 || std::abs(wanted.getBottom() - b.getBottom()) > 5)
        setBounds(wanted);
}

juce::Rectangle<int> CableStyle::RebuildPath()
{
    mPath.clear();
    const auto local = [this](std::pair<int, int> p) {
        return juce::Point<float>(static_cast<float>(p.first - getX()),
                                  static_cast<float>(p.second - getY()));
    };
    mPath.startNewSubPath(local(mScreenPoints.front()));
    juce::Rectangle<int> damage;
    for (std::size_t i = 1; i < mScreenPoints.size(); ++i) {
        mPath.lineTo(local(mScreenPoints[i]));
        damage = damage.getUnion(SegmentBox(mScreenPoints[i - 1], mScreenPoints[i]));
    }
    return damage;
}

void CableStyle::Draw(juce::Graphics& g)
{
    const juce::PathStrokeType::JointStyle joint = juce::PathStrokeType::beveled;
    // Order matters: later, lighter strokes cover the middle of the first, which stays visible at
    // the rim.
    for (const CableStroke& stroke : CableStrokes(mThickness)) {
        const juce::Colour colour = mColourRamp[static_cast<std::size_t>(stroke.rampIndex)];
        g.setColour(stroke.outline ? colour.withAlpha(static_cast<std::uint8_t>(128)) : colour);
        g.strokePath(mPath, juce::PathStrokeType(stroke.width, joint, juce::PathStrokeType::rounded));
    }
}

}  // namespace Velmara::JuceVelmaraLib
