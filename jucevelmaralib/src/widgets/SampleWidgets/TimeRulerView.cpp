/*
 * Computes where a zoomed ruler lies in its window, and turns pointer moves and attribute values
 * into the inputs for that. ZoomBy is the core: Follow, Reset and Rebase first set the zoom to 1
 * and then call it, so its factor acts as the absolute zoom and passes through the same limits.
 * AnchorAt has to run before the zoom steps that should keep that point in place, because ZoomBy
 * derives x from the anchor and not from the previous x.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/TimeRulerView.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <regex>

namespace Velmara::JuceVelmaraLib {

void TimeRulerView::ZoomBy(float factor)
{
    // A maximum below 1 allows no zoom rather than a ruler of no width.
    zoom = std::min(std::max(factor * zoom, 1.0f), static_cast<float>(std::max(maxZoom, 1)));
    width = static_cast<int>(static_cast<float>(baseWidth) * zoom);
    // With a base width of 400, zoom 2 and the anchor 0.25 at 100, the width is 800 and x becomes
    // -(200 - 100) = -100.
    const int anchored =
        -static_cast<int>(static_cast<float>(width) * anchorRatio - static_cast<float>(anchorX));
    x = std::max(baseWidth - width, std::min(anchored, 0));
}

void TimeRulerView::ScrollBy(int dx)
{
    x = std::max(baseWidth - width, std::min(0, x + dx));
    anchorX += dx;
}

void TimeRulerView::Follow(double visibleFraction, double offsetFraction)
{
    zoom = 1.0f;
    ZoomBy(static_cast<float>(1.0 / visibleFraction));
    anchorRatio = 0.0f;
    // Taken from the width ZoomBy left, which maxZoom may have limited.
    const int offset = -static_cast<int>(width * offsetFraction);
    x = std::max(baseWidth - width, std::min(0, offset));
    anchorX = offset;
}

void TimeRulerView::Reset(float zoomTo, float defaultZoom)
{
    zoom = 1.0f;
    ZoomBy(zoomTo <= 0.0f ? defaultZoom : zoomTo);
    x = 0;
    anchorX = 0;
    anchorRatio = 0.0f;
}

void TimeRulerView::Rebase(int newWidth)
{
    // Needs the old baseWidth, so it has to come before the assignment below.
    anchorX = baseWidth <= 0 ? 0 : anchorX * newWidth / baseWidth;
    baseWidth = newWidth;
    width = newWidth;
    const float previous = zoom;
    zoom = 1.0f;
    ZoomBy(previous);
}

void TimeRulerView::AnchorAt(int rulerX)
{
    anchorX = rulerX + x;
    anchorRatio = width > 0 ? static_cast<float>(rulerX) / static_cast<float>(width) : 0.0f;
}

int TimeRulerView::EdgeScrollStep(int rulerX, int margin) const
{
    const int shown = rulerX + x;
    int step = 0;
    if (shown < margin)
        step = margin - shown;
    else if (shown > baseWidth - margin)
        step = baseWidth - margin - shown;
    if (x + step > 0)
        return -x;
    if (x + step + width < baseWidth)
        return baseWidth - width - x;
    return step;
}

double TimeRulerView::OffsetFraction() const
{
    return width > 0 ? -static_cast<double>(x) / static_cast<double>(width) : 0.0;
}

void DragTimeRuler(TimeRulerView& view, TimeRulerDrag& drag, int x, int y, int bandHeight)
{
    const int dx = x - drag.lastX;
    const int dy = y - drag.lastY;
    drag.lastX = x;
    if (std::abs(dx) > std::abs(dy)) {
        view.ScrollBy(dx);
    } else {
        // Returning here leaves lastY alone, so slow vertical moves add up until they leave the
        // dead zone.
        if (!drag.started && std::abs(dy) < bandHeight / 2)
            return;
        view.ZoomBy(1.0f + 0.01f * static_cast<float>(drag.started ? dy : 0));
    }
    drag.lastY = y;
    drag.started = true;
}

int MaxZoomForInterval(double maxTime, double interval)
{
    // Clamped as a double, because casting a quotient beyond the range of int is undefined.
    return static_cast<int>(std::clamp(maxTime / interval, 1.0, static_cast<double>(INT_MAX)));
}

std::optional<std::vector<float>> ParseZoomLevels(const std::string& text)
{
    static const std::regex form(R"(([0-9]+(\.[0-9]+)?,\s*)*([0-9]+(\.[0-9]+)?))");
    if (text.empty() || !std::regex_match(text, form))
        return std::nullopt;
    std::vector<float> levels;
    for (std::size_t from = 0; from <= text.size();) {
        // After the last number this is the text's size, so the next start lies past it and ends
        // the loop.
        const std::size_t comma = std::min(text.find(',', from), text.size());
        levels.push_back(std::stof(text.substr(from, comma - from)));
        from = comma + 1;
    }
    return levels;
}

}  // namespace Velmara::JuceVelmaraLib
