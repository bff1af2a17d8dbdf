#pragma once

namespace Velmara::JuceVelmaraLib {

// The visible part of a whole (fractions 0 .. 1) that a zoom ruler edits by dragging: sideways
// scrolls, vertical zooms about the place where the drag began (the anchor, a fraction of the
// ruler's width). The window never leaves 0 .. 1 and never grows narrower than the minimum zoom.
struct ZoomWindow {
    double start = 0.0;
    double end = 1.0;
    double anchor = 0.0;
    double minimumZoom = 1.0 / 512.0;

    double Range() const { return end - start; }
    // The whole.
    void Reset();
    // A window chosen elsewhere; the anchor goes back to the left.
    void Follow(double range, double newStart);
    // Moves by dx pixels of a ruler that wide (positive: right along the whole), stopping at
    // either end.
    void Scroll(int dx, int width);
    // Zooms in by the factor 1 + dy / 100 (dy > 0 zooms in, dy < 0 out); false, unchanged, when
    // the factor is not above 0.
    bool Zoom(int dy);
};

// 1 / factor, or 1 (no zoom) for a factor of 0 or less.
double MinimumZoomForFactor(double factor);

}  // namespace Velmara::JuceVelmaraLib
