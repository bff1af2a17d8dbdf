#pragma once

#include <vector>

namespace Velmara::JuceVelmaraLib {

// A rectangle in pixels of the popup.
struct PopupArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PopupArea&) const = default;
};

// The geometry of the missing-sample popup, every size a ratio of the width it had when loaded: a
// top part, one row per missing sample (its path, then its button) and a bottom part. Each ratio
// product is truncated to whole pixels.
struct SampleMissingLayout {
    double topRatio = 0.0;
    double bottomRatio = 0.0;
    double rowRatio = 0.0;

    // The ratios of a popup loaded at that width (not positive: all zero) with its parts' heights;
    // a row is then 100 pixels high.
    static SampleMissingLayout AtLoad(int width, int topHeight, int bottomHeight);

    int TopHeight(int width) const { return static_cast<int>(width * topRatio); }
    int BottomHeight(int width) const { return static_cast<int>(width * bottomRatio); }
    int RowHeight(int width) const { return static_cast<int>(width * rowRatio); }
    // The rows, the bottom and the top part stacked.
    int Height(int rows, int width) const
    {
        return rows * RowHeight(width) + BottomHeight(width) + TopHeight(width);
    }
    // The margin on both sides of the rows: width x 70 / 2400.
    static int Margin(int width) { return width * 70 / 2400; }

    struct Row {
        PopupArea text;
        PopupArea button;
    };
    // Row `index` (from 0) below a top part ending at `top`: the text over four fifths of the width
    // after the margin, the button from a margin after the text to a margin before the right edge;
    // both a tenth of the row height inside it, above and below.
    Row RowAt(int index, int top, int width) const;
};

}  // namespace Velmara::JuceVelmaraLib
