#pragma once

#include <array>
#include <vector>

// The geometry of the distortion and reverb screens, in pixels.
namespace Velmara::JuceVelmaraLib::ScreenShapes {

// The drive of a normalised value through the table 1.0 .. 6.0 (interpolated per tenth).
float DistortionDrive(float value);
// The y of each of `width` columns of tanh(drive x) for x from +1 down to -1 (y grows downwards),
// between thickness and the height.
std::vector<float> DistortionCurve(int width, int height, float thickness, float drive);

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};
// The room drawn in oblique projection for a room size S: the front box, the back box, and the four
// edges joining their corners (x0, y0, x1, y1).
struct Room {
    Box front;
    Box back;
    std::array<std::array<int, 4>, 4> edges{};
};
Room ReverbRoom(int width, int height, float size);
// The fill alpha of the fill amount A: round(A / 2 x 255) limited to 0 .. 255.
int ReverbFillAlpha(float amount);

}  // namespace Velmara::JuceVelmaraLib::ScreenShapes
