/*
 * Moves a window of slots over a row of presets and maps preset indices to slots. Sums with first
 * are widened to 64 bits, because first is unsigned and the other fields are signed.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetStripWindow.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

bool PresetStripWindow::Shows(int preset) const
{
    return SlotOf(preset) != -1;
}

int PresetStripWindow::SlotOf(int preset) const
{
    const std::int64_t slot = static_cast<std::int64_t>(preset) - first;
    return slot >= 0 && slot < slots ? static_cast<int>(slot) : -1;
}

bool PresetStripWindow::CanScrollRight() const
{
    return static_cast<std::int64_t>(first) + slots < presets;
}

bool PresetStripWindow::ScrollLeft()
{
    if (!CanScrollLeft())
        return false;
    first = static_cast<std::uint32_t>(std::max<std::int64_t>(0, static_cast<std::int64_t>(first) - step));
    return true;
}

bool PresetStripWindow::ScrollRight()
{
    if (!CanScrollRight())
        return false;
    // CanScrollRight has shown that presets exceeds slots, so the upper bound is positive. With 3
    // slots, 5 presets and step 3, first goes from 0 to min(2, 3) = 2.
    first = static_cast<std::uint32_t>(
        std::min<std::int64_t>(presets - slots, static_cast<std::int64_t>(first) + step));
    return true;
}

int StripTargetBlock(int discreteIndex, bool indexAtZero)
{
    return indexAtZero ? discreteIndex : discreteIndex - 1;
}

}  // namespace Velmara::JuceVelmaraLib
