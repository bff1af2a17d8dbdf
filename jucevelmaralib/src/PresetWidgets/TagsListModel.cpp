/*
 * Pure layout and focus arithmetic for the tag list, with nothing kept between calls.
 */
#include "jucevelmaralib/src/PresetWidgets/TagsListModel.h"

namespace Velmara::JuceVelmaraLib {

TagBox TagDotBox(int rowHeight, int iconX)
{
    const float side = static_cast<float>(rowHeight / 3);
    return {static_cast<float>(iconX), side, side, side};
}

TagSwitchGeometry TagSwitchBox(float rowWidth, float rowHeight, float margin, bool on)
{
    TagSwitchGeometry geometry;
    geometry.track = {0.8f * rowWidth, 0.3f * rowHeight, 0.12f * rowWidth, 0.47f * rowHeight};
    geometry.cornerRadius = 0.25f * rowHeight;
    // The knob's size follows the track's height: a 300 by 30 row with margin 2 gives a 14.1 high
    // track and a 10.1 knob, at x 242 off and 263.9 on.
    const float diameter = geometry.track.height - 2.0f * margin;
    const float x = on ? geometry.track.x + geometry.track.width - diameter - margin
                       : geometry.track.x + margin;
    geometry.knob = {x, geometry.track.y + margin, diameter, diameter};
    return geometry;
}

int StepTagFocus(int index, int rowCount, bool up)
{
    // With no rows both directions stay at -1.
    if (up)
        return index - 1 >= -1 ? index - 1 : rowCount - 1;
    return index + 1 < rowCount ? index + 1 : -1;
}

}  // namespace Velmara::JuceVelmaraLib
