#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// Where a time ruler that zooms by resizing itself inside its parent (the viewport) lies: its x
// and width in the parent, its width at zoom 1 (the parent's), the zoom within 1 .. the maximum,
// and the anchor that stays in place while zooming (a fraction of the content and its x in the
// parent). Every operation keeps baseWidth - width <= x <= 0.
struct TimeRulerView {
    int baseWidth = 0;
    int x = 0;
    int width = 0;
    float zoom = 1.0f;
    int maxZoom = 256;
    float anchorRatio = 0.0f;
    int anchorX = 0;

    // Multiplies the zoom by the factor within 1 .. maxZoom, keeping the anchor in place.
    void ZoomBy(float factor);
    // Scrolls the content by dx pixels, stopping at either end; the anchor moves along.
    void ScrollBy(int dx);
    // Shows the fraction of the content from the offset fraction on.
    void Follow(double visibleFraction, double offsetFraction);
    // Back to the zoom given (the default zoom for 0 or less), from the start.
    void Reset(float zoomTo, float defaultZoom);
    // The parent gave the ruler a new width at the current zoom: the anchor scales with it.
    void Rebase(int newWidth);
    // The anchor at a pixel of the ruler (a press or a pinch).
    void AnchorAt(int rulerX);
    // The shift that brings a ruler position within the margin of either edge of the window back
    // inside, limited so that the content keeps covering the window.
    int EdgeScrollStep(int rulerX, int margin) const;

    double VisibleFraction() const { return 1.0 / zoom; }
    double OffsetFraction() const;
};

// A drag over the ruler: the last pointer position and whether a step scrolled or zoomed yet.
struct TimeRulerDrag {
    int lastX = 0;
    int lastY = 0;
    bool started = false;
};

// One drag step to (x, y): a mostly sideways move scrolls; a vertical one zooms by 1 % a pixel
// (down zooms in) once it has left a dead zone of half the band height, its first step only
// leaving it.
void DragTimeRuler(TimeRulerView& view, TimeRulerDrag& drag, int x, int y, int bandHeight);

// The zoom at which one interval fills the ruler: at least 1.
int MaxZoomForInterval(double maxTime, double interval);

// The comma-separated numbers of a "specific-zoom-levels" text, in the order written; none for
// an empty text or one of another form.
std::optional<std::vector<float>> ParseZoomLevels(const std::string& text);

}  // namespace Velmara::JuceVelmaraLib
