#pragma once

#include <optional>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The lo-fi screen's filter response at each band edge (x = edge index, y = height above the
// bottom): a fourth-order low-pass at 2^position x the Nyquist frequency (limited to the axis'
// frequencies), 0 dB at 90 % of the height and -6 dB at the bottom.
struct LoFiCurvePoint {
    float x = 0.0f;
    float y = 0.0f;
};
std::vector<LoFiCurvePoint> LoFiFilterCurve(float position, float nyquist, float minFrequency,
                                            float maxFrequency, const std::vector<float>& edges,
                                            float height);

// The normalised "-filter-freq" value as octaves around the Nyquist frequency, -4 .. 4.
inline float LoFiFilterPosition(float normalised)
{
    return (normalised * 2.0f - 1.0f) * 4.0f;
}

// A drag locked to one axis: the first move locks after 15 pixels (a horizontal start wins ties
// more easily), later ones keep the last axis from their first pixel, also across presses.
class LoFiDrag {
public:
    enum class Axis { Horizontal, Vertical };
    struct Step {
        Axis axis = Axis::Horizontal;
        int delta = 0;  // pixels right, or up
    };

    void Press(int x, int y);
    // The step of a move to (x, y), none inside the dead zone of the first drag.
    std::optional<Step> Move(int x, int y);

private:
    int mLastX = 0;
    int mLastY = 0;
    bool mHorizontal = false;
    bool mVertical = false;
};

// The new normalised value of the dragged parameter: 750 pixels span the whole range.
float LoFiDraggedValue(float value, int delta);

}  // namespace Velmara::JuceVelmaraLib
