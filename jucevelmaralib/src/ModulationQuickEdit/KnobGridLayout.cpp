/*
 * Computes where the source editor's popup, its background and its knobs go, from plain numbers
 * and without touching a component. LayOutKnobGrid derives the rows, counts the sidechain bands,
 * sizes the background from both and then places the editor and each knob. The height and the knob
 * positions use the same Bands, so they must be computed from one call of CountBands.
 */
#include "jucevelmaralib/src/ModulationQuickEdit/KnobGridLayout.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

struct Bands {
    std::vector<int> before;  // bands above each row
    int count = 0;
};

// Marks the rows that hold a sidechain, then sums them up. With 4 per row, 3 rows and one
// sidechain at index 5, row 1 is marked: before is 0, 0, 1 and count is 1. During a source drag
// before is 0, 1, 2 and count is 3.
Bands CountBands(const KnobGridInput& in, int rows, int perRow, bool forced)
{
    std::vector<bool> marked(static_cast<std::size_t>(rows), false);
    for (std::size_t i = 0; in.sidechainFeatures && i < in.sidechains.size(); ++i)
        if (in.sidechains[i])
            marked[i / static_cast<std::size_t>(perRow)] = true;
    const bool everyRow = in.sourceDragInProgress && in.sidechainFeatures;
    Bands bands;
    int markedSoFar = 0;
    for (int r = 0; r < rows; ++r) {
        bands.before.push_back(everyRow ? r : markedSoFar);
        markedSoFar += marked[static_cast<std::size_t>(r)] ? 1 : 0;
    }
    bands.count = everyRow && !forced ? rows : markedSoFar;
    return bands;
}

int ClampToParent(int position, int size, int parentSize)
{
    return position < 0 ? 0 : std::min(position, parentSize - size);
}

// The background, not the editor's outer bounds, meets the drop area: below, it starts on the
// area's last pixel row. Above, the editor's bottom edge overlaps the area's first pixel row.
GridRect PlaceEditor(const KnobGridInput& in, int width, int height)
{
    const int bm = in.backgroundMargin;
    const GridRect& area = in.dropArea;
    GridRect editor{0, 0, width + 2 * bm, height + 2 * bm};
    editor.x = ClampToParent(area.x - (width - area.width) / 2 - bm, editor.width, in.parentWidth);
    const int below = area.y + area.height - bm - 1;
    editor.y = below + editor.height <= in.parentHeight ? below : area.y - editor.height + 1;
    return editor;
}

// Centres an incomplete last row. With 4 per row and 7 knobs, rem is 3, so the row starts at
// column 1 minus half a pitch; at the default sizes its knobs sit at x 40, 100 and 160 in a
// background 260 wide. With rem 2 they take columns 1 and 2 unshifted.
GridPoint KnobPlace(const KnobGridInput& in, int index, int total, const Bands& bands)
{
    const int p = in.maxPerRow;
    const int pitch = in.knobSize + in.space;
    const int rem = total >= p ? total % p : 0;
    const int row = index / p;
    int x = in.margin + in.space + (index % p) * pitch;
    if (index >= total - rem) {
        const int column = (p - rem + 1) / 2 + (index - (total - rem));
        x = in.margin + in.space + column * pitch - ((p + rem) % 2 == 1 ? pitch / 2 : 0);
    }
    const int y = in.margin + in.space + row * pitch +
                  bands.before[static_cast<std::size_t>(row)] * in.sidechainKnobSize;
    return {x, y};
}

}  // namespace

bool IsLayoutForced(int modulations, bool hasProvisional)
{
    return (modulations == 1 && hasProvisional) || (modulations == 0 && !hasProvisional);
}

KnobGrid LayOutKnobGrid(const KnobGridInput& in)
{
    const int n = static_cast<int>(in.sidechains.size());
    const int total = n + in.placeholders;
    KnobGrid grid;
    if (total == 0 || in.maxPerRow <= 0)
        return grid;
    const int perRow = std::min(in.maxPerRow, total);
    // Rounds up: 9 items at 4 per row give 8 / 4 + 1 = 3 rows. The check above keeps the divisor
    // positive and the total above 0.
    const int rows = (total - 1) / in.maxPerRow + 1;
    const Bands bands = CountBands(in, rows, in.maxPerRow, IsLayoutForced(n, in.hasProvisional));
    const int width = perRow * in.knobSize + (perRow + 1) * in.space + 2 * in.margin;
    const int height = rows * in.knobSize + (rows + 1) * in.space + 2 * in.margin +
                       bands.count * in.sidechainKnobSize;
    grid.editor = PlaceEditor(in, width, height);
    grid.background = {in.backgroundMargin, in.backgroundMargin, width, height};
    for (int i = 0; i < total; ++i)
        grid.knobs.push_back(KnobPlace(in, i, total, bands));
    return grid;
}

}  // namespace Velmara::JuceVelmaraLib
