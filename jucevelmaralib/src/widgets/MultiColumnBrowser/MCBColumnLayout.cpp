/*
 * Works out row ranges, sizes and positions in whole pixels from plain numbers, without touching a
 * component. A column first resolves its row count, then sizes its content, then asks which rows
 * to make; the placement functions turn a template's bounds and an index into the bounds of one
 * item or separator. Only AimScroll changes anything, namely the scroll passed to it.
 */
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBColumnLayout.h"

#include "jucevelmaralib/src/Browser/BrowserScroll.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {
// Floor differs from a plain cast below zero: -1 at scale 1.5 gives -2, not -1.
int ScaledDown(int value, float scale)
{
    return static_cast<int>(std::floor(static_cast<float>(value) * scale));
}
}  // namespace

MCBRowRange RowsToCreate(int rowCount, int fromRow, int columnHeight, int rowHeight, int columns)
{
    if (rowHeight < 1)
        return {};
    const int perColumn = std::max(1, columns);
    const int view = std::max(1, columnHeight / rowHeight) * perColumn;
    const int first = std::max(0, fromRow - view);
    // The outer max keeps the range from ending before it starts: 4 rows asked around row 50 with
    // a view of 10 give {40, 40}, which is empty.
    return {first, std::max(first, std::min(rowCount, first + view * perColumn * 3))};
}

int ResolveRowCount(int requested, int current)
{
    // Other negative requests count as 0.
    return requested == -3 ? std::max(0, current - 1) : std::max(0, requested);
}

MCBBox ContentSize(int count, int itemWidth, int itemHeight, int rowGap, int columnGap, int columns)
{
    // The test on count keeps an empty column from subtracting a gap.
    int height = itemHeight * count + (count > 1 ? rowGap * (count - 1) : 0);
    int width = itemWidth;
    if (columns >= 2) {
        width = (width + columnGap * (columns - 1)) * columns;
        height /= columns;
    }
    return {0, 0, width, height};
}

MCBBox PlaceItem(const MCBBox& templateBox, float scale, int index, int columns, int gapX, int gapY)
{
    const int perRow = std::max(1, columns);
    const int at = std::max(0, index);
    const int height = ScaledDown(templateBox.h, scale);
    const int width = ScaledDown(templateBox.w, scale);
    const int inRow = at % perRow;
    // The gaps are added as given, so the caller scales them beforehand. Index 5 with 3 columns is
    // item 2 of row 1: template x 2, width 100 and gapX 6 give x 214 at scale 1.
    const float x = static_cast<float>(templateBox.x) * scale + static_cast<float>((gapX + width) * inRow);
    return {static_cast<int>(std::lround(x)), (at / perRow) * (height + gapY), width, height};
}

MCBBox ScaleIcon(const MCBBox& declared, float scale)
{
    return {static_cast<int>(std::lround(static_cast<float>(declared.x) * scale)),
            static_cast<int>(std::lround(static_cast<float>(declared.y) * scale)),
            ScaledDown(declared.w, scale), ScaledDown(declared.h, scale)};
}

MCBBox PlaceSeparator(const MCBBox& templateBox, float scale, int index, bool vertical, int rowGap,
                      int columnGap, int columnsPerRow)
{
    MCBBox box{ScaledDown(templateBox.x, scale), ScaledDown(templateBox.y, scale),
               ScaledDown(templateBox.w, scale), ScaledDown(templateBox.h, scale)};
    const int perRow = std::max(0, columnsPerRow);
    if (perRow == 1) {
        // Skips index + 1 items and the index separators before this one: after row 2, with a
        // rowGap of 10 and a height of 4, y is 38.
        box.y = (index + 1) * rowGap + index * box.h;
    } else if (perRow >= 2) {
        const int row = (index + 1) / perRow;
        const int column = (index + 1) % perRow;
        if (vertical) {
            box.x = (box.x + columnGap) * column;
            box.y = box.y * row + (row - 1) * rowGap;
        } else {
            box.y = (box.y + rowGap) * row;
        }
    }
    return box;
}

int ColumnScrollOffset(int visibleWidth, const MCBBox& list, const MCBBox* next)
{
    const MCBBox& edge = next != nullptr ? *next : list;
    // The larger offset wins, so a following column too wide for the view cannot push this
    // column's left edge out.
    return std::max(visibleWidth - edge.w - edge.x, -list.x);
}

bool AimScroll(BrowserScroll& scroll, int from, int to, std::uint32_t nowMs)
{
    // A running scroll ignores from and nowMs, so moving the target does not restart the easing.
    if (scroll.running) {
        scroll.target = to;
        return false;
    }
    scroll.Begin(from, to, nowMs);
    return true;
}

}  // namespace Velmara::JuceVelmaraLib
