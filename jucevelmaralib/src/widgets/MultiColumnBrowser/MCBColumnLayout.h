#pragma once

#include <cstdint>

namespace Velmara::JuceVelmaraLib {

struct BrowserScroll;

// The geometry of a multi-column browser's columns, without drawing: which rows a column makes,
// where rows and separators go, how large the content is, and where the columns scroll.

struct MCBBox {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const MCBBox&) const = default;
};

// Rows [first, end) of a column.
struct MCBRowRange {
    int first = 0;
    int end = 0;
    bool operator==(const MCBRowRange&) const = default;
};

// The rows to make around fromRow: V = max(1, columnHeight / rowHeight) x columns rows fit in a
// view; from one view before fromRow (not below 0), V x columns x 3 rows, not beyond rowCount.
// Empty when rowHeight is below 1.
MCBRowRange RowsToCreate(int rowCount, int fromRow, int columnHeight, int rowHeight, int columns);

// The row count a column asks for: -3 is one row less than it has (never below 0).
int ResolveRowCount(int requested, int current);

// The size of a column's content for count rows: the rows and the row gaps between them; with two
// or more sub-columns the height is divided among them and the width (an item and the column
// gaps) multiplied by them. A gap of 0 is no separator.
MCBBox ContentSize(int count, int itemWidth, int itemHeight, int rowGap, int columnGap, int columns);

// Where row index of a column stands, placed from the template's bounds at the scale: rows of
// `columns` items (1 when 0 or less), item c of a row at x = template x + c x (width + gapX), each
// row of items at y = row x (height + gapY). The template's y is not used; index -1 (a template
// copy) stands where row 0 does.
MCBBox PlaceItem(const MCBBox& templateBox, float scale, int index, int columns, int gapX, int gapY);

// An icon's declared bounds at the scale: position rounded, size rounded down.
MCBBox ScaleIcon(const MCBBox& declared, float scale);

// The bounds of the separator after row index, from the template's bounds at the scale (rounded
// down), with the row gap and column gap the column gives it and its columns per row (-1 counts as
// 0: the template's y is kept). One column per row: y = (index + 1) x rowGap + index x height.
// Several: a row separator steps y by whole rows, a vertical one steps x along the row.
MCBBox PlaceSeparator(const MCBBox& templateBox, float scale, int index, bool vertical, int rowGap,
                      int columnGap, int columnsPerRow);

// The horizontal offset (the view's x is its negation) that shows column `list` within a view of
// visibleWidth: its right edge, or that of the column after it when given, at the view's right
// edge, but never the column's left edge left of the view's left.
int ColumnScrollOffset(int visibleWidth, const MCBBox& list, const MCBBox* next);

// Aims the scroll at the target: a running scroll only changes its target and keeps its clock;
// otherwise it starts from `from` now. Answers whether it started.
bool AimScroll(BrowserScroll& scroll, int from, int to, std::uint32_t nowMs);

}  // namespace Velmara::JuceVelmaraLib
