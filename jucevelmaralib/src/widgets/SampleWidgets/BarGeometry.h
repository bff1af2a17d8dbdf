#pragma once

#include "jucevelmaralib/src/widgets/SampleWidgets/SampleReduction.h"

#include <vector>

// The discrete viewers' bars as triangles: a rounded square outline stretched into a vertical pill
// per bar. No drawing here; y grows upwards.
namespace Velmara::JuceVelmaraLib {

struct Vertex2D {
    float x = 0.0f;
    float y = 0.0f;
};

// The outline of one bar of side `side` at the origin (x from 0 to side, y from -side / 2 to
// side / 2), counter-clockwise from the top of its left edge: four quarter arcs of k + 1 points
// each, k = ceil(r / 2) + 1, around corners of radius r = min(side / 2 - 1.1920929e-7, corner);
// the four corners of the square when r is not above 0.
void BuildBarOutline(float side, float corner, std::vector<Vertex2D>& outline);

// Where the bars are drawn: bars of `width` pixels every width + padding pixels (at least one)
// from offsetX, in a drawing `height` pixels high whose middle is silence.
struct BarFrame {
    float width = 0.0f;
    float padding = 0.0f;
    float height = 0.0f;
    float offsetX = 0.0f;
};

// Three vertices per triangle, a fan of outline-size triangles around each bar's centre: the outline
// stretched vertically by half the bar's extent (its values times (height - width) / 2) both ways,
// centred on the middle of its extremes. A bar over no column has nothing to draw and gets no
// triangles. The vector is resized, not reallocated, when its size fits.
void BuildBarTriangles(const std::vector<WaveformBar>& bars, const std::vector<Vertex2D>& outline,
                       const BarFrame& frame, std::vector<Vertex2D>& vertices);

}  // namespace Velmara::JuceVelmaraLib
