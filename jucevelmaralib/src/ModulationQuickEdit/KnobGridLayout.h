#pragma once

#include <vector>

namespace Velmara::JuceVelmaraLib {

struct GridRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const GridRect&) const = default;
};

struct GridPoint {
    int x = 0;
    int y = 0;
    bool operator==(const GridPoint&) const = default;
};

// What the source editor's knob grid is laid out from; sizes already scaled.
struct KnobGridInput {
    int knobSize = 60;           // K
    int sidechainKnobSize = 30;  // KS: a sidechain knob under its amount knob takes a band this high
    int space = 0;               // S: between knobs and before the first column and row
    int margin = 10;             // M: inside the background
    int backgroundMargin = 15;   // BM: between the editor's bounds and its background
    int maxPerRow = 4;           // P, above 0
    // One flag per modulation: it has a sidechain (so its row needs a band).
    std::vector<bool> sidechains;
    int placeholders = 0;            // visible fixed items placed after the knobs
    bool sidechainFeatures = false;  // the amount knobs, sidechain knobs and drop zones match
    bool sourceDragInProgress = false;
    bool hasProvisional = false;
    GridRect dropArea;  // the owner's, in the parent's coordinates
    int parentWidth = 0;
    int parentHeight = 0;
};

// The full layout: the editor in its parent (centred under the owner, above it when there is no
// room below), the background in the editor, and one place per knob in the background. Knobs fill
// rows of at most P; an incomplete last row is centred, half a column pitch to the left when P and
// its count differ in parity. While a source is dragged every row reserves a sidechain band (so that
// drop zones fit), otherwise only rows holding a sidechain do.
struct KnobGrid {
    GridRect editor;
    GridRect background;
    std::vector<GridPoint> knobs;  // modulations first, then placeholders
};

KnobGrid LayOutKnobGrid(const KnobGridInput& input);

// A drag that leaves one provisional modulation, or nothing, always takes the full layout.
bool IsLayoutForced(int modulations, bool hasProvisional);

}  // namespace Velmara::JuceVelmaraLib
