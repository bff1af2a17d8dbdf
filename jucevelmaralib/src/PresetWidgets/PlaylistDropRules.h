#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// Where drags land in the playlists menu and the playlist view, without drawing. Positions are
// after-row indices: k >= 0 is after row k, -1 before the first row, -2 no position.
inline constexpr int kBeforeFirstRow = -1;
inline constexpr int kNoDropPosition = -2;

// A visible row of a list, in the list's coordinates.
struct ListRowBox {
    int index = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int Bottom() const { return y + height; }
};

// A row of the open playlist as the song snapping reads it: whether it is a song row, the song
// index of its song (of the song it belongs to, on a preset row) and its top.
struct PlaylistRowPlace {
    bool isSong = false;
    int songIndex = -1;
    int top = 0;
};

// The position under (x, y) among the rows, in display order. Each row covers the band from the
// previous row's bottom (its own top for the first) to its own bottom, across its width; over row i
// the position is i, or i - 1 above the row's middle (only for i > 0 unless beforeFirst). Outside
// every band: the last row's index at or below listHeight or the last row's bottom, else -2 (also
// for no rows).
int DropPositionAt(const std::vector<ListRowBox>& rows, int x, int y, int listHeight, bool beforeFirst);

// The playlist view's row under a point: DropPositionAt without a position before the first row,
// one less again when songs are dragged and y is above half of that row's height (-1 on the first
// row).
int PlaylistRowIndexAt(const std::vector<ListRowBox>& rows, int x, int y, int listHeight, bool songsDragged);

// Snaps the position of dragged songs to a song boundary: s is the first song row of the song at or
// before the row (the first song row when there is none), n the next song row (s when none); the
// result is s - 1 when y is nearer to s's top than to n's, else n - 1; -2 when no song row exists.
int SnapToSongBoundary(const std::vector<PlaylistRowPlace>& rows, int row, int y);

// Rows first to last, both included.
struct RowRange {
    int first = 0;
    int last = 0;
    bool operator==(const RowRange&) const = default;
};

// The rows a drag of `count` items marks over row `row` of a playlist whose songs have
// `slotsPerSong` fixed preset slots: that row and those after it up to `count` (the ones that
// exist), when the row lies in a song after its song row, at slot p = row - song row - 1, and
// p + count slots fit. None on a song row, before the first song, or when they do not fit.
std::optional<RowRange> FixedSlotRows(const std::vector<PlaylistRowPlace>& rows, int row, int count,
                                      int slotsPerSong);

// The row a drag of presets hovers over the playlists menu and when it opens: a row hovered
// kSpringOpenMs without a change opens once. The owner's timer fires Due; the clock is the caller's.
struct SpringOpen {
    static constexpr std::uint32_t kSpringOpenMs = 400;

    // The drag is over the row (-1: over none) at now; true when the hovered row changed, so the
    // timer restarts.
    bool Hover(int row, std::uint32_t now);
    // The row to open at now, once: the hovered row when it has been hovered kSpringOpenMs.
    std::optional<int> Due(std::uint32_t now);
    // No row hovered: the drag left or ended.
    void Clear() { *this = SpringOpen(); }
    bool IsHovering() const { return row >= 0; }

    int row = -1;
    std::uint32_t since = 0;
    bool opened = false;
};

// word + " " + n for the first n from 1 that taken refuses.
std::string FirstFreeNumberedName(const std::string& word,
                                  const std::function<bool(const std::string&)>& taken);

}  // namespace Velmara::JuceVelmaraLib
