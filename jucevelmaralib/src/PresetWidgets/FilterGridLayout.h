#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The filter grid's rules that need no drawing: where its items go (columns, flowing rows), how
// tall the grid is, its paging, the keyboard's next item and its name lists. Free of JUCE.
namespace Velmara::JuceVelmaraLib::FilterGrid {

struct Cell {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Cell&) const = default;
};

// A fixed number of columns. Positions from start to end are placed; a paged grid (firstVisible not
// -1) takes every position of its page, visible or not, and stops after maxRows rows unless showAll.
struct ColumnInput {
    int gridWidth = 0;
    int perRow = 0;
    double spacing = 1.0;   // max(padding x scale, 1)
    double itemHeight = 0;  // scaled
    int count = 0;
    int firstVisible = -1;
    bool showAll = true;
    int maxRows = 0;
    // The item's width when narrower than the column (dynamic width, the last item being edited);
    // 0 or less: the column's width. Empty: every item takes the column's width.
    std::function<int(int position)> preferredWidth = {};
    std::function<bool(int position)> isVisible = {};  // empty: every item
};
struct ColumnLayout {
    int itemWidth = 0;
    double spacing = 0.0;  // widened so that the columns fill the width exactly
    int rows = 0;
    int start = 0, end = 0;                    // the page's range of positions
    std::vector<std::pair<int, Cell>> placed;  // (position, bounds)
};
// perRow 0 or less places nothing. Width 300, 3 per row, spacing 10: x 0, 103 and 207, width 93.
ColumnLayout LayoutColumns(const ColumnInput& input);

// Flowing rows: each item's width (a negative width: not placed), placed from left to right and
// wrapped when the next would pass the width; an item wider than the grid still starts a new row.
// With adaptWidth nothing wraps and totalWidth is the sum of widths and spacings.
struct FlowLayout {
    std::vector<std::optional<Cell>> cells;  // per item, none when not placed
    int rows = 0;                            // 0 when nothing was placed
    int totalWidth = 0;
};
FlowLayout LayoutFlow(const std::vector<int>& widths, int gridWidth, double spacing, double itemHeight,
                      bool adaptWidth);

// The grid's height for its rows: ((itemHeight + 1) x rows + (rows + 1) x padding) x scale, the
// padding term doubled and half an item added with bottomPadding; trunc(scale) without rows.
int GridHeight(int rows, int itemHeight, int padding, bool bottomPadding, float scale);

// A page step: forward by perRow - 1 items (pages of a one-row carousel share an item), never past
// the last page (count - perRow) nor before 0.
int ScrollPage(int firstVisible, int perRow, int count, bool next);

// Whether the item at `position` begins and ends its row, for a preview beside it: on a shown
// page (firstVisible not -1) the page's first and last; otherwise multiples of perRow. Both false
// with perRow 0 or less, or no position.
struct RowEdges {
    bool first = false;
    bool last = false;
    bool operator==(const RowEdges&) const = default;
};
RowEdges RowEdgesOf(int position, int perRow, int firstVisible);

// The next item that takes the focus in the direction: the first eligible one after `from`, else
// `from` itself (the focus stays at either end).
int NextFocusIndex(int from, bool forward, int count, const std::function<bool(int)>& eligible);

// The pieces of a comma-separated text, empty pieces dropped: "a,,b" is two names.
std::vector<std::string> SplitNames(const std::string& text);
std::string JoinNames(const std::vector<std::string>& names);
// The names sorted by byte value without duplicates.
std::vector<std::string> SortedUnique(std::vector<std::string> names);
// The sorted names both lists hold, joined with ",".
std::string JoinCommonNames(std::vector<std::string> selected, std::vector<std::string> shown);

// The names after a name was typed into the grid's last item (the additional item's text before):
// an existing name sends the last item back to the additional text, a new one gets a fresh
// additional item behind it; a list already ending with the additional text stays as it is.
std::vector<std::string> CommitNewName(std::vector<std::string> names, const std::string& name,
                                       const std::string& additionalText);

// "x,y,w,h": four integers (each read from the start of its piece, trailing characters ignored);
// another number of pieces is none. A piece that does not start with a number, or a number outside
// 32 bits, throws std::invalid_argument or std::out_of_range.
std::optional<std::array<int, 4>> ParseBounds(const std::string& text);

// AARRGGBB in upper case.
std::string ColourText(std::uint32_t argb);
// The opacity 0..1 as an alpha byte: 0 at or below 0, 255 at or above 1, else rounded.
std::uint8_t AlphaByte(float alpha);

}  // namespace Velmara::JuceVelmaraLib::FilterGrid
