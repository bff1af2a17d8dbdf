#pragma once

#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorRecords.h"

#include <vector>

namespace Velmara::JuceVelmaraLib {

// A rectangle in whole pixels; w and h may be negative after an edge was dragged past its side.
using ZoneRect = TutoEditor::TutoZoneRect;

// What a press on a zone drags.
enum class ZoneDragMode { None = 0, Move = 1, RightEdge = 2, BottomEdge = 3, TopEdge = 4, LeftEdge = 5 };

// The area of a zone's display rectangle (content coordinates, scrolled up by `offsetY`) under
// (x, y) in overlay coordinates, tested as a press does: move area, right, bottom, top, left
// edge. Edge bands are 10 pixels wide around the side; every range excludes its end.
ZoneDragMode FindPressedArea(const ZoneRect& display, int offsetY, int x, int y);
// The same test in the hover order (move, right, bottom, left, top): in the corner the top and
// left bands share, hovering shows the left edge while a press takes the top one.
ZoneDragMode FindHoveredArea(const ZoneRect& display, int offsetY, int x, int y);
// The move area: the display rectangle less 5 pixels at top and bottom (never a negative height).
ZoneRect GetZoneInnerBounds(const ZoneRect& display, int offsetY);

// One drag step: `dx`, `dy` are the pointer's distance from the press point, `lastDx`, `lastDy`
// the distance at the previous step, updated for the axes the mode moves. Right and bottom edges
// may go past the opposite side (negative size); left and top edges stop the size at 0.
void ApplyZoneDrag(ZoneDragMode mode, ZoneRect& display, int dx, int dy, int& lastDx, int& lastDy);

// A zone drawn from (startX, startY) to (endX, endY) in overlay coordinates.
struct DrawnZone {
    ZoneRect rect;     // unscaled GUI units
    ZoneRect display;  // content coordinates at the scale
};
// The rectangle spanned, moved down by the scroll offset, divided by the scale into the smallest
// enclosing whole rectangle (all zero when the scale is not positive); its display rectangle is
// that rectangle times the scale, enclosed the same way.
DrawnZone MakeDrawnZone(int startX, int startY, int endX, int endY, int offsetY, float scale);

// The parts of `area` left after cutting every hole out of it, as non-overlapping rectangles.
// Holes with no positive area cut nothing.
std::vector<ZoneRect> SubtractZones(const ZoneRect& area, const std::vector<ZoneRect>& holes);

}  // namespace Velmara::JuceVelmaraLib
