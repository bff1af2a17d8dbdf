/*
 * Computes the bit masks and column spacing shared by the matrix lines and their highlight, as
 * pure functions without state.
 */
#include "jucevelmaralib/src/widgets/Pads/MatrixGeometry.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace Velmara::JuceVelmaraLib {

int KeepMaskColumns(int mask, int columns)
{
    const int kept = std::clamp(columns, 0, kMatrixMaxColumns);
    if (kept == 0)
        return 0;
    const auto bits = static_cast<unsigned>(mask) & ((1u << kept) - 1u);
    return static_cast<int>(bits);
}

int ParseMask(std::string_view text)
{
    // strtol needs a terminated string, which a string_view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    const long value = std::strtol(copy.c_str(), &end, 0);
    if (end == copy.c_str())
        return 0;
    return static_cast<int>(value);
}

float MatrixLineStep(int width, int height, int columns)
{
    if (columns <= 1)
        return 0.0f;
    // An odd height is rounded down to even: 80 x 11 with 8 columns gives (80 - 10) / 7 = 10.
    return static_cast<float>(width - (height / 2) * 2) / static_cast<float>(columns - 1);
}

int MatrixColumnAt(float x, int cellSize, float step)
{
    if (!(step > 0.0f))
        return 0;
    // With a cell of 10 and a step of 10, x = 8 gives (2 + 8) / 10, already column 1.
    const int column = static_cast<int>((static_cast<float>(cellSize / 4) + x) / step);
    return std::max(0, column) % 32;
}

float MatrixHighlightStep(int width, int height, int columns)
{
    if (columns <= 1)
        return 0.0f;
    return static_cast<float>(width - height) / static_cast<float>(columns - 1);
}

}  // namespace Velmara::JuceVelmaraLib
