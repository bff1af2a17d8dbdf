/*
 * Turns waveform bars into triangles in two stages. BuildBarOutline makes one rounded square that
 * all bars share, and BuildBarTriangles stretches it over each bar's extremes and fans it around
 * the bar's centre. The outline has to be built first and describe the same bar width as the
 * frame; an empty outline yields no triangles.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/BarGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr float kBelowHalf = 1.1920929e-7f;

struct Arc {
    Vertex2D centre;
    Vertex2D direction;
};

Vertex2D Rotated(Vertex2D d, float cosine, float sine)
{
    return {d.x * cosine - d.y * sine, d.x * sine + d.y * cosine};
}

// The outline point stretched away from the bar's centre line by the half extent.
Vertex2D Stretched(const Vertex2D& point, float left, float centreY, float halfExtent)
{
    return {left + point.x, centreY + point.y + (point.y >= 0.0f ? halfExtent : -halfExtent)};
}

}  // namespace

void BuildBarOutline(float side, float corner, std::vector<Vertex2D>& outline)
{
    const float half = side / 2.0f;
    // The outer max turns a zero side or a negative corner into radius 0, which gives k = 0 and
    // one point per corner.
    const float radius = std::max(std::min(half - kBelowHalf, corner), 0.0f);
    const unsigned k = radius > 0.0f ? static_cast<unsigned>(std::ceil(radius / 2.0f)) + 1 : 0;
    // Each quarter turn is split into k equal steps: radius 2 gives k = 2, so 45 degrees and three
    // points per arc.
    const float step = k > 0 ? std::numbers::pi_v<float> / 2.0f / static_cast<float>(k) : 0.0f;
    const float cosine = std::cos(step);
    const float sine = std::sin(step);
    const Arc arcs[] = {{{radius, half - radius}, {0.0f, 1.0f}},
                        {{radius, radius - half}, {-1.0f, 0.0f}},
                        {{side - radius, radius - half}, {0.0f, -1.0f}},
                        {{side - radius, half - radius}, {1.0f, 0.0f}}};
    outline.clear();
    for (const Arc& arc : arcs) {
        // Every arc restarts from an exact axis direction, so the rounding error of repeated
        // rotation does not carry from corner to corner.
        Vertex2D direction = arc.direction;
        for (unsigned i = 0; i <= k; ++i) {
            outline.push_back({arc.centre.x + radius * direction.x, arc.centre.y + radius * direction.y});
            direction = Rotated(direction, cosine, sine);
        }
    }
}

void BuildBarTriangles(const std::vector<WaveformBar>& bars, const std::vector<Vertex2D>& outline,
                       const BarFrame& frame, std::vector<Vertex2D>& vertices)
{
    const float pitch = std::max(frame.width + frame.padding, 1.0f);
    // Leaves room for the square's own half height: at height 100 and width 6 the scale is 47, so
    // a bar from -1 to 1 reaches 47 + 3 = 50 either side of the middle.
    const float amplitude = (frame.height - frame.width) / 2.0f;
    const std::size_t count = outline.size();
    vertices.clear();
    float left = 0.0f;
    for (const WaveformBar& bar : bars) {
        const float x0 = left + frame.offsetX;
        // Advanced before the skip below, so an empty bar still keeps its place in the row.
        left += pitch;
        if (bar.upper < bar.lower || count == 0)
            continue;
        const float halfExtent = (amplitude * bar.upper - amplitude * bar.lower) / 2.0f;
        const Vertex2D centre{x0 + frame.width / 2.0f,
                              ((bar.upper + bar.lower) * amplitude + frame.height) / 2.0f};
        for (std::size_t q = 0; q < count; ++q) {
            vertices.push_back(centre);
            // For q = 0 this wraps to the last outline point, which closes the fan.
            vertices.push_back(Stretched(outline[(q + count - 1) % count], x0, centre.y, halfExtent));
            vertices.push_back(Stretched(outline[q], x0, centre.y, halfExtent));
        }
    }
}

}  // namespace Velmara::JuceVelmaraLib
