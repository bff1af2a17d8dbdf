/*
 * Computes the distortion curve and the room drawing as plain numbers, with no drawing calls and
 * no kept state. A control value goes through DistortionDrive to get the drive that
 * DistortionCurve expects, while ReverbRoom and ReverbFillAlpha take their parameter values
 * directly.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/ScreenShapes.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib::ScreenShapes {

float DistortionDrive(float value)
{
    constexpr std::array<float, 11> kDrives{1.0f, 1.2f, 1.5f, 1.8f,  2.1f, 2.6f,
                                            3.0f, 3.7f, 4.5f, 5.45f, 6.0f};
    if (value >= 1.0f)
        return 6.0f;
    // Written as a negation so that NaN also ends up here; converting NaN to an index would be
    // undefined.
    if (!(value >= 0.0f))
        return 1.0f;
    // The checks above keep k within 0 to 9, so k + 1 stays inside the table. For 0.55, k is 5 and
    // r is 0.5, giving (2.6 + 3.0) / 2 = 2.8.
    const int k = static_cast<int>(value * 10.0f);
    const float r = value * 10.0f - static_cast<float>(k);
    return (1.0f - r) * kDrives[static_cast<std::size_t>(k)] + r * kDrives[static_cast<std::size_t>(k + 1)];
}

std::vector<float> DistortionCurve(int width, int height, float thickness, float drive)
{
    std::vector<float> ys(static_cast<std::size_t>(std::max(width, 0)));
    const float span = static_cast<float>(height) - std::trunc(thickness);
    for (int i = 0; i < width; ++i) {
        const float input = (1.0f - 2.0f * static_cast<float>(i) / static_cast<float>(width)) * drive;
        ys[static_cast<std::size_t>(i)] = (std::tanh(input) + 1.0f) * span * 0.5f + thickness;
    }
    return ys;
}

Room ReverbRoom(int width, int height, float size)
{
    // Maps a size of -1 to 1 onto a scale of 0 to 1; size 0 fills half the width and height.
    const float s = (size + 1.0f) * 0.5f;
    const int d = static_cast<int>(static_cast<float>(width) * s),
              e = static_cast<int>(static_cast<float>(height) * s);
    const int a = (width - d) / 2, c = (height - e) / 2;
    // For 200 x 100 at size 1, g is 20 and f is 10: the front box is (0, 10, 180, 90) and the back
    // box (38, 0, 162, 81), ending at the right edge.
    const int g = static_cast<int>(static_cast<float>(d) * 0.1f),
              f = static_cast<int>(static_cast<float>(e) * 0.1f);
    Room room;
    room.front = {a, c + f, d - g, e - f};
    room.back = {static_cast<int>(static_cast<float>(d - g) * 0.100000024f + static_cast<float>(g + a)), c,
                 static_cast<int>(static_cast<float>(d - g) * 0.9f),
                 static_cast<int>(static_cast<float>(e - f) * 0.9f)};
    const Box& b = room.back;
    room.edges = {{{a, c + f, b.x, c},
                   {a + d - g, c + f, b.x + b.width, c},
                   {a, c + e, b.x, c + b.height},
                   {a + d - g, c + e, b.x + b.width, c + b.height}}};
    return room;
}

int ReverbFillAlpha(float amount)
{
    const float half = amount * 0.5f;
    // Catches NaN as well as zero and negative amounts.
    if (!(half > 0.0f))
        return 0;
    return half >= 1.0f ? 255 : static_cast<int>(std::lround(half * 255.0f));
}

}  // namespace Velmara::JuceVelmaraLib::ScreenShapes
