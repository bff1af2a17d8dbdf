/*
 * Turns points and rows of a list into drop positions, and times the opening of a hovered row.
 * DropPositionAt finds the row band under the point; PlaylistRowIndexAt builds on it.
 * SnapToSongBoundary and FixedSlotRows first look up the song a row belongs to, then work from
 * that song's own row. SpringOpen keeps its state between calls: Hover starts the wait and Due
 * ends it.
 */
#include "jucevelmaralib/src/PresetWidgets/PlaylistDropRules.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

// The row whose band holds the point; null when none.
const ListRowBox* RowBandAt(const std::vector<ListRowBox>& rows, int x, int y)
{
    int bandTop = rows.empty() ? 0 : rows.front().y;
    for (const ListRowBox& row : rows) {
        if (x >= row.x && x < row.x + row.width && y >= bandTop && y < row.Bottom())
            return &row;
        bandTop = row.Bottom();
    }
    return nullptr;
}

// The row of the song with that index, else the first song row of the list, or -1 when the list
// has no song row.
int FirstSongRowOf(const std::vector<PlaylistRowPlace>& rows, int songIndex)
{
    int first = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].isSong)
            continue;
        if (rows[i].songIndex == songIndex)
            return static_cast<int>(i);
        if (first < 0)
            first = static_cast<int>(i);
    }
    return first;
}

// Walks up from the row to the nearest song row. A row outside the list gives -1, so callers may
// pass -1 or -2 unchecked.
int SongIndexAtOrBefore(const std::vector<PlaylistRowPlace>& rows, int row)
{
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return -1;
    for (int i = row; i >= 0; --i)
        if (rows[static_cast<std::size_t>(i)].isSong)
            return rows[static_cast<std::size_t>(i)].songIndex;
    return -1;
}

int NextSongRow(const std::vector<PlaylistRowPlace>& rows, int songRow)
{
    for (std::size_t i = static_cast<std::size_t>(songRow) + 1; i < rows.size(); ++i)
        if (rows[i].isSong)
            return static_cast<int>(i);
    return songRow;
}

}  // namespace

int DropPositionAt(const std::vector<ListRowBox>& rows, int x, int y, int listHeight, bool beforeFirst)
{
    // Also keeps the rows.back() calls below defined.
    if (rows.empty())
        return kNoDropPosition;
    if (const ListRowBox* row = RowBandAt(rows, x, y)) {
        const bool upperHalf = y < row->y + row->height / 2;
        // In a row at y 20, 20 high, y 25 is above the middle at 30 and gives index - 1. Row 0
        // keeps 0 there unless beforeFirst.
        return upperHalf && (beforeFirst || row->index > 0) ? row->index - 1 : row->index;
    }
    // x plays no part here: below the rows, a point beside them still means the end of the list.
    if (y >= listHeight || y >= rows.back().Bottom())
        return rows.back().index;
    return kNoDropPosition;
}

int PlaylistRowIndexAt(const std::vector<ListRowBox>& rows, int x, int y, int listHeight, bool songsDragged)
{
    const int index = DropPositionAt(rows, x, y, listHeight, false);
    const ListRowBox* row = RowBandAt(rows, x, y);
    if (songsDragged && row != nullptr && y < row->height / 2)
        return index - 1;
    return index;
}

int SnapToSongBoundary(const std::vector<PlaylistRowPlace>& rows, int row, int y)
{
    const int song = FirstSongRowOf(rows, SongIndexAtOrBefore(rows, row));
    if (song < 0)
        return kNoDropPosition;
    const int next = NextSongRow(rows, song);
    const int songTop = rows[static_cast<std::size_t>(song)].top;
    const int nextTop = rows[static_cast<std::size_t>(next)].top;
    // With songs at tops 0 and 30, y 25 is 25 from the first and 5 from the second, so the result
    // is the row before the second song. In the last song next equals song and both branches
    // agree.
    return y - songTop < nextTop - y ? song - 1 : next - 1;
}

std::optional<RowRange> FixedSlotRows(const std::vector<PlaylistRowPlace>& rows, int row, int count,
                                      int slotsPerSong)
{
    const int songIndex = SongIndexAtOrBefore(rows, row);
    if (songIndex < 0)
        return std::nullopt;
    // The song row itself gives slot -1 and is refused below.
    const int slot = row - FirstSongRowOf(rows, songIndex) - 1;
    if (slot < 0 || count < 1 || slotsPerSong < count + slot)
        return std::nullopt;
    // The slots may outnumber the rows: row 6 and count 3 in a list of 7 rows give min(9, 7) - 1 =
    // 6, so only row 6 is marked.
    return RowRange{row, std::min(row + count, static_cast<int>(rows.size())) - 1};
}

bool SpringOpen::Hover(int hovered, std::uint32_t now)
{
    // Repeated calls for one row keep since and opened; otherwise each mouse move would restart
    // the wait, and an opened row could open again.
    if (hovered == row)
        return false;
    row = hovered;
    since = now;
    opened = false;
    return true;
}

std::optional<int> SpringOpen::Due(std::uint32_t now)
{
    // The unsigned difference stays right when the millisecond counter wraps: since 0xFFFFFF00 and
    // now 0x00000100 are 512 apart.
    if (row < 0 || opened || now - since < kSpringOpenMs)
        return std::nullopt;
    opened = true;
    return row;
}

std::string FirstFreeNumberedName(const std::string& word,
                                  const std::function<bool(const std::string&)>& taken)
{
    // Ends only when taken refuses a name, so taken must not accept every one.
    for (int n = 1;; ++n) {
        std::string name = word + " " + std::to_string(n);
        if (!taken(name))
            return name;
    }
}

}  // namespace Velmara::JuceVelmaraLib
