#pragma once

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The bar under a point and the value there (1 at the top edge, 0 at the bottom) in a W x H row of
// n bars; bar -1 when there is no bar.
struct BarPoint {
    int bar = -1;
    float value = 0.0f;
};
BarPoint HistogramBarAt(float x, float y, int width, int height, int bars);

// Where bar i of n is drawn at value h: its column and the filled part (top, height) in pixels.
// Signed bars grow up or down from the middle.
struct BarPlace {
    int x = 0;
    int width = 0;
    int top = 0;
    int height = 0;
    bool upwards = true;
};
BarPlace HistogramBarPlace(int bar, int bars, int width, int height, float value, bool isSigned);

// The bars a restriction locks (harmonic k = i + 1): 1 the even harmonics, 2 the odd ones, 3 all but
// the powers of two, 4 all but 3 x 2^j; any other value none.
std::vector<bool> LockedHarmonics(int bars, int restriction);

// The preset slots' bar values by slot name ("Reset", "SineHarmonics", "SawtoothHarmonics",
// "TriangleHarmonics", "SquareHarmonics", "TrianglePhases").
std::vector<float> HarmonicPreset(const std::string& name, int bars);

// The mapping between what a bar shows and what its parameter stores. A shift (not 0) offsets
// continuous values by the shift modulo 1 and rotates discrete items by half their count; an exact
// 0 shown after a bar above the base level shows as 1. A discrete parameter without items maps as a
// continuous one.
struct BarMapping {
    float shift = 0.0f;
    float baseLevel = 0.0f;

    // The normalised value to write for a bar set to v, of a parameter with `items` (0: continuous).
    float ToParameter(float v, int items) const;
    // What a bar shows once `written` is stored; `previous` is what it showed before.
    float ShownAfterWrite(float written, float previous) const;
    // What a bar shows for a parameter value v.
    float FromParameter(float v, int items, float previous) const;
};

// The rise animation: bar `target` after `step` ticks from the base level; `arrived` when it is there.
struct BarRise {
    float shown = 0.0f;
    bool arrived = false;
};
BarRise RiseAt(int step, float target, float baseLevel, bool isSigned);

}  // namespace Velmara::JuceVelmaraLib
