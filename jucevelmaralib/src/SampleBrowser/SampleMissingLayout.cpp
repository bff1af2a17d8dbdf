/*
 * Converts the sizes at load into ratios of the width, and back into row rectangles at any later
 * width.
 */
#include "jucevelmaralib/src/SampleBrowser/SampleMissingLayout.h"

namespace Velmara::JuceVelmaraLib {

SampleMissingLayout SampleMissingLayout::AtLoad(int width, int topHeight, int bottomHeight)
{
    if (width <= 0)
        return {};
    // A double, since 60 / 600 in integers would be 0.
    const double w = width;
    return {topHeight / w, bottomHeight / w, 100.0 / w};
}

SampleMissingLayout::Row SampleMissingLayout::RowAt(int index, int top, int width) const
{
    const int rowHeight = RowHeight(width);
    const int inset = rowHeight / 10;
    const int margin = Margin(width);
    const int y = top + index * rowHeight + inset;
    const int height = rowHeight - 2 * inset;
    const PopupArea text{margin, y, width * 4 / 5, height};
    // At width 1200 this is 35 + 35 + 960 = 1030.
    const int buttonX = margin + text.x + text.width;
    return {text, {buttonX, y, width - margin - buttonX, height}};
}

}  // namespace Velmara::JuceVelmaraLib
