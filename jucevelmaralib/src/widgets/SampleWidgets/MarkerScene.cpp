/*
 * Turns marker positions and colours into a flat list of coloured polygons. BuildMarkerScene
 * appends the shades first, then each marker's bar and handle, then the extra lines, so painting
 * the list in order puts the shades underneath. Rectangles and bars go through AddMarkerRect,
 * which cuts them to the overlay's width, while handles are added uncut.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/MarkerScene.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

// A rectangle cut to the overlay's width; nothing when it is empty there.
void AddMarkerRect(std::vector<MarkerShape>& out, const MarkerSceneInput& in, float left, float top,
                   float right, float bottom, std::uint32_t argb)
{
    // A bar from -3 to 1 becomes 0 to 1; one wholly outside ends up with right at or before left
    // and is dropped. Top and bottom are not cut.
    left = std::max(left, 0.0f);
    right = std::min(right, in.width);
    if (right <= left || bottom <= top)
        return;
    out.push_back({argb, {{left, top}, {right, top}, {right, bottom}, {left, bottom}}});
}

void AddMarkerBar(std::vector<MarkerShape>& out, const MarkerSceneInput& in, float position,
                  std::uint32_t argb)
{
    const float x = in.axis.PixelX(position);
    AddMarkerRect(out, in, x - in.lineWidth / 2.0f, 0.0f, x + in.lineWidth / 2.0f, in.height, argb);
}

float MarkerX(const MarkerSceneInput& in, MarkerKind kind)
{
    return in.axis.PixelX(in.positions[kind]);
}

void AddMarkerShades(std::vector<MarkerShape>& out, const MarkerSceneInput& in)
{
    // A sample marker at or beyond its edge of the view leaves an empty rectangle, so no shade is
    // added on that side.
    if (in.fillOutside) {
        AddMarkerRect(out, in, 0.0f, 0.0f, MarkerX(in, MarkerKind::sampleStart), in.height,
                      in.colours.outside);
        AddMarkerRect(out, in, MarkerX(in, MarkerKind::sampleEnd), 0.0f, in.width, in.height,
                      in.colours.outside);
    }
    if (IsLoopDrawn(in) && in.colours.loopFill != kNoMarkerColour)
        AddMarkerRect(out, in, MarkerX(in, MarkerKind::loopStart), 0.0f, MarkerX(in, MarkerKind::loopEnd),
                      in.height, in.colours.loopFill);
}

std::uint32_t MarkerColour(const MarkerSceneInput& in, std::size_t k)
{
    std::uint32_t colour = in.colours.markers[k];
    // When no marker is hovered, the index is 4 and matches none of them.
    if (IndexOf(in.hovered) == k)
        colour = in.colours.hover != kNoMarkerColour ? in.colours.hover : HalfwayToWhite(colour);
    const bool loop = k >= IndexOf(MarkerKind::loopStart);
    // The alpha is replaced after the hover colour is chosen, so a hovered marker of an inactive
    // loop is dimmed too; 102 of 255 is 40 percent.
    return loop && !in.loopActive ? WithAlpha(colour, 102) : colour;
}

void AddMarkers(std::vector<MarkerShape>& out, const MarkerSceneInput& in)
{
    // Without a loop the count is 2, the index of the loop start, which leaves just the two sample
    // markers.
    const std::size_t count = IsLoopDrawn(in) ? kMarkerCount : IndexOf(MarkerKind::loopStart);
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t colour = MarkerColour(in, k);
        AddMarkerBar(out, in, in.positions.values[k], colour);
        const MarkerTriangle& handle = in.handles[k];
        out.push_back({colour, {handle.begin(), handle.end()}});
    }
}

void AddMarkerLines(std::vector<MarkerShape>& out, const MarkerSceneInput& in)
{
    // Taken from the table directly, so hovering the start does not recolour these lines.
    const std::uint32_t startColour = in.colours.markers[IndexOf(MarkerKind::sampleStart)];
    if (in.bottomLine && MarkerX(in, MarkerKind::sampleEnd) >= 0.0f &&
        MarkerX(in, MarkerKind::sampleStart) <= in.width)
        AddMarkerRect(out, in, MarkerX(in, MarkerKind::sampleStart), in.height - in.lineWidth,
                      MarkerX(in, MarkerKind::sampleEnd), in.height, startColour);
    if (in.tuneShown)
        AddMarkerBar(out, in, in.tune, 0x66FFFFFFu);
    // The two extremes, 0 and 1, draw no bar.
    if (in.feedback != 0.0f && in.feedback != 1.0f)
        AddMarkerBar(out, in, in.feedback, WithAlpha(startColour, 204));
}

}  // namespace

std::vector<MarkerShape> BuildMarkerScene(const MarkerSceneInput& in)
{
    std::vector<MarkerShape> out;
    AddMarkerShades(out, in);
    AddMarkers(out, in);
    AddMarkerLines(out, in);
    return out;
}

// Replaces the alpha byte rather than scaling it, so the colour's former opacity is lost.
std::uint32_t WithAlpha(std::uint32_t argb, std::uint8_t alpha)
{
    return (argb & 0x00FFFFFFu) | (static_cast<std::uint32_t>(alpha) << 24);
}

// Works on all four bytes, so a translucent colour also becomes more opaque.
std::uint32_t HalfwayToWhite(std::uint32_t argb)
{
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t channel = (argb >> shift) & 0xFFu;
        // Half the distance to 255 is rounded up: 0 gives 128, 100 gives 178 and 255 stays 255. No
        // channel can spill into the next.
        out |= (channel + (255u - channel + 1u) / 2u) << shift;
    }
    return out;
}

}  // namespace Velmara::JuceVelmaraLib
