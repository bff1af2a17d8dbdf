#pragma once

#include <cstdint>

namespace Velmara::JuceVelmaraLib {

// Which preset buttons of a strip show in its slots: presets first .. first + slots - 1, preset
// first + k in slot k. A scroll moves the window by step presets, never past either end; a window
// wider than the presets shows them all and does not scroll.
struct PresetStripWindow {
    std::uint32_t first = 0;
    int slots = 0;
    int presets = 0;
    int step = 1;  // at least 1

    bool Shows(int preset) const;
    // The slot of a shown preset; -1 for one that is not shown.
    int SlotOf(int preset) const;
    bool CanScrollLeft() const { return first != 0; }
    bool CanScrollRight() const;
    // Move by step, clamped to the first and the last full window; false (nothing moves) at an end.
    bool ScrollLeft();
    bool ScrollRight();
};

// The envelope block a parameter's discrete index selects: the index itself when the parameter
// counts blocks from zero, else one less (so its first item, 0, selects no block: -1).
int StripTargetBlock(int discreteIndex, bool indexAtZero);

}  // namespace Velmara::JuceVelmaraLib
