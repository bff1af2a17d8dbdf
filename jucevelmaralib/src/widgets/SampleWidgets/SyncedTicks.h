#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The graduation of a ruler in bars of r ticks (r one of 4, 6, 8, 12, 16, 24, 32). A tick's level
// is 0 for a bar, 1 for a beat (a bar has four), then 2 (6 and 8), or 3 and 4 (the odd ticks of
// 24 and 32).
inline constexpr std::array<int, 7> kSyncedResolutions{32, 24, 16, 12, 8, 6, 4};
inline constexpr int kSyncedLevelCount = 5;

// The resolution when it is one of the seven; otherwise throws CException naming it.
int CheckSyncedResolution(int resolution);
// The resolution of a parameter index (the table above in its order), the index limited to it.
int SyncedResolutionAt(int index);

int SyncedTickLevel(int tick, int resolution);
// "bar", "bar.beat" or "bar.beat.sub" counted from 1; empty for a tick that has no label.
std::string SyncedTickLabel(int tick, int resolution);

using SyncedLevels = std::array<bool, kSyncedLevelCount>;

// The levels whose labels fit: bars when their labels (narrowWidth each) take at most 85 % of the
// width, then beats, then the finer levels (wideWidth each) at most 30 %; each level only when the
// coarser ones fit.
SyncedLevels SyncedLabelLevels(float narrowWidth, float wideWidth, float width, int ticks, int resolution);
// The levels that get lines, 30 pixels a line within 70 % of the width; bar lines always.
SyncedLevels SyncedLineLevels(float width, int ticks, int resolution);

// The alpha of a level's line below the band: 128, 102, 76, 64, 51.
std::uint8_t SyncedLevelAlpha(int level);

}  // namespace Velmara::JuceVelmaraLib
