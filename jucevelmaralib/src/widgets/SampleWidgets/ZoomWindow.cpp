/*
 * Keeps a visible stretch of a whole as two fractions and shifts or rescales it, limiting the
 * result to 0 .. 1.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/ZoomWindow.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

void ZoomWindow::Reset()
{
    start = 0.0;
    end = 1.0;
}

void ZoomWindow::Follow(double range, double newStart)
{
    start = newStart;
    end = newStart + range;
    anchor = 0.0;
}

void ZoomWindow::Scroll(int dx, int width)
{
    // Limiting the shift instead of the ends keeps the range: 0.25 .. 0.75 dragged by a full width
    // wants 0.5 but moves 0.25.
    const double shift = std::max(std::min(static_cast<double>(dx) / width * Range(), 1.0 - end), -start);
    start += shift;
    end += shift;
}

bool ZoomWindow::Zoom(int dy)
{
    const double factor = dy * 0.01 + 1.0;
    if (factor <= 0.0)
        return false;
    const double anchored = start + Range() * anchor;
    // Each side keeps its anchor share of the minimum, so before the limits below both together
    // span at least minimumZoom.
    const double newStart = anchored - std::max(Range() * anchor / factor, minimumZoom * anchor);
    const double newEnd = anchored + std::max((end - anchored) / factor, (1.0 - anchor) * minimumZoom);
    start = std::max(newStart, 0.0);
    end = std::min(newEnd, 1.0);
    return true;
}

double MinimumZoomForFactor(double factor)
{
    return factor <= 0.0 ? 1.0 : 1.0 / factor;
}

}  // namespace Velmara::JuceVelmaraLib
