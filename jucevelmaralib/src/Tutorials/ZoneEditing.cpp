/*
 * Does the geometry for editing tutorial zones with the pointer: finding the part of a zone under
 * a point, applying a drag, turning a drawn stroke into a zone, and cutting holes out of an area.
 * Zones are stored in content coordinates and the pointer arrives in overlay coordinates, so the
 * scroll offset is subtracted for hit tests and added for drawing. The functions keep no state; a
 * drag's progress lives in the caller's variables.
 */
#include "jucevelmaralib/src/Tutorials/ZoneEditing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace Velmara::JuceVelmaraLib {

namespace {

// Reach of an edge band to each side of its line, and also the strip the move area gives up at top
// and bottom.
constexpr int kBand = 5;

// Half-open, so a range whose end is not above its start holds nothing. A zone with negative width
// therefore has no move, top or bottom area.
bool WithinZoneBand(int value, int start, int end)
{
    return value >= start && value < end;
}

struct Area {
    ZoneDragMode mode;
    bool hit;
};

// Tests all five areas without choosing, since they overlap. The positions in the array are what
// the order lists of the callers refer to: 3 is the top edge, 4 the left one.
std::array<Area, 5> TestAreas(const ZoneRect& d, int offsetY, int x, int y)
{
    const int top = d.y - offsetY;
    const ZoneRect inner = GetZoneInnerBounds(d, offsetY);
    return {{
        {ZoneDragMode::Move,
         WithinZoneBand(x, inner.x, inner.x + inner.w) && WithinZoneBand(y, inner.y, inner.y + inner.h)},
        {ZoneDragMode::RightEdge,
         WithinZoneBand(x, d.x + d.w - kBand, d.x + d.w + kBand) && WithinZoneBand(y, top, top + d.h)},
        {ZoneDragMode::BottomEdge,
         WithinZoneBand(x, d.x, d.x + d.w) && WithinZoneBand(y, top + d.h - kBand, top + d.h + kBand)},
        {ZoneDragMode::TopEdge,
         WithinZoneBand(x, d.x, d.x + d.w) && WithinZoneBand(y, top - kBand, top + kBand)},
        {ZoneDragMode::LeftEdge,
         WithinZoneBand(x, d.x - kBand, d.x + kBand) && WithinZoneBand(y, top, top + d.h)},
    }};
}

// The first hit in the given order wins. Because both callers start with the move area, which
// spans the full width, a side edge at mid-height is only caught by the 5 pixels outside it.
ZoneDragMode FirstHit(const std::array<Area, 5>& areas, const std::array<int, 5>& order)
{
    for (const int index : order)
        if (areas[static_cast<std::size_t>(index)].hit)
            return areas[static_cast<std::size_t>(index)].mode;
    return ZoneDragMode::None;
}

}  // namespace

ZoneRect GetZoneInnerBounds(const ZoneRect& display, int offsetY)
{
    // A zone less than 10 pixels high gets height 0 here and can no longer be moved, only caught
    // by its edges.
    return {display.x, display.y - offsetY + kBand, display.w, std::max(0, display.h - 2 * kBand)};
}

ZoneDragMode FindPressedArea(const ZoneRect& display, int offsetY, int x, int y)
{
    return FirstHit(TestAreas(display, offsetY, x, y), {0, 1, 2, 3, 4});
}

ZoneDragMode FindHoveredArea(const ZoneRect& display, int offsetY, int x, int y)
{
    return FirstHit(TestAreas(display, offsetY, x, y), {0, 1, 2, 4, 3});
}

// Adds only the change since the previous step, so the caller must start lastDx and lastDy at 0
// for each press and pass the same variables through the whole drag.
void ApplyZoneDrag(ZoneDragMode mode, ZoneRect& display, int dx, int dy, int& lastDx, int& lastDy)
{
    const int stepX = dx - lastDx;
    const int stepY = dy - lastDy;
    switch (mode) {
        case ZoneDragMode::Move:
            display.x += stepX;
            display.y += stepY;
            lastDx = dx;
            lastDy = dy;
            break;
        case ZoneDragMode::RightEdge:
            display.w += stepX;
            lastDx = dx;
            break;
        case ZoneDragMode::BottomEdge:
            display.h += stepY;
            lastDy = dy;
            break;
        // The side follows the pointer by the full step even when the height is already 0. With y
        // 100, height 40 and a step of 90, y becomes 190 and the height 0.
        case ZoneDragMode::TopEdge:
            display.y += stepY;
            display.h = std::max(0, display.h - stepY);
            lastDy = dy;
            break;
        case ZoneDragMode::LeftEdge:
            display.x += stepX;
            display.w = std::max(0, display.w - stepX);
            lastDx = dx;
            break;
        case ZoneDragMode::None:
            break;
    }
}

namespace {

// The smallest whole rectangle holding the float rectangle.
ZoneRect Enclose(double left, double top, double right, double bottom)
{
    // Rounds the edges, not the size: from 5 to 15.5 gives x 5 and width 11. Floor also rounds
    // negative coordinates outwards.
    const int x = static_cast<int>(std::floor(left));
    const int y = static_cast<int>(std::floor(top));
    return {x, y, static_cast<int>(std::ceil(right)) - x, static_cast<int>(std::ceil(bottom)) - y};
}

}  // namespace

DrawnZone MakeDrawnZone(int startX, int startY, int endX, int endY, int offsetY, float scale)
{
    // The corners may come in either order; the scroll offset is added to y alone.
    const ZoneRect drawn{std::min(startX, endX), std::min(startY, endY) + offsetY, std::abs(endX - startX),
                         std::abs(endY - startY)};
    // Must come before the divisions below.
    if (scale <= 0.0f)
        return {};
    const double s = scale;
    const ZoneRect rect = Enclose(drawn.x / s, drawn.y / s, (drawn.x + drawn.w) / s, (drawn.y + drawn.h) / s);
    return {rect, TutoEditor::ScaleZoneRect(rect, scale)};
}

namespace {

// The parts of `piece` outside `hole` (at most four bands: above, below, left, right).
void CutOut(const ZoneRect& piece, const ZoneRect& hole, std::vector<ZoneRect>& out)
{
    const int left = std::max(piece.x, hole.x);
    const int right = std::min(piece.x + piece.w, hole.x + hole.w);
    const int top = std::max(piece.y, hole.y);
    const int bottom = std::min(piece.y + piece.h, hole.y + hole.h);
    // Also true when the two only touch or the hole has a negative size; the piece then stays
    // whole.
    if (left >= right || top >= bottom) {
        out.push_back(piece);
        return;
    }
    // The bands above and below take the full width, those at the sides only the height of the
    // overlap, so no two share a pixel. A 20 by 20 hole at (10, 10) in a 100 by 100 piece leaves
    // 1000 + 7000 + 200 + 1400 = 9600.
    const ZoneRect bands[] = {
        {piece.x, piece.y, piece.w, top - piece.y},
        {piece.x, bottom, piece.w, piece.y + piece.h - bottom},
        {piece.x, top, left - piece.x, bottom - top},
        {right, top, piece.x + piece.w - right, bottom - top},
    };
    for (const ZoneRect& band : bands)
        if (band.w > 0 && band.h > 0)
            out.push_back(band);
}

}  // namespace

std::vector<ZoneRect> SubtractZones(const ZoneRect& area, const std::vector<ZoneRect>& holes)
{
    std::vector<ZoneRect> pieces;
    if (area.w > 0 && area.h > 0)
        pieces.push_back(area);
    // Each hole cuts the pieces left by the ones before, so overlapping holes remove their shared
    // part once. A piece fully covered adds nothing to the next list.
    for (const ZoneRect& hole : holes) {
        std::vector<ZoneRect> next;
        for (const ZoneRect& piece : pieces)
            CutOut(piece, hole, next);
        pieces = std::move(next);
    }
    return pieces;
}

}  // namespace Velmara::JuceVelmaraLib
