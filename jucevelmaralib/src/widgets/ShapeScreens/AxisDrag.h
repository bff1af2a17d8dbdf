#pragma once

#include <optional>

namespace Velmara::JuceVelmaraLib {

// The drag of the shape screens: nothing until the pointer leaves a 15-pixel dead zone around the
// press (a horizontal exit wins), then each move goes along one axis, horizontal when |dx| is at
// least |dy| + 2, or |dy| - 1 while the last move was horizontal. The release ends the lock.
class AxisDrag {
public:
    enum class Axis { Horizontal, Vertical };
    struct Step {
        Axis axis = Axis::Horizontal;
        int delta = 0;  // pixels right, or up
    };

    void Press(int x, int y);
    // The step of a move to (x, y); none inside the dead zone.
    std::optional<Step> Move(int x, int y);
    void Release();

private:
    int mLastX = 0;
    int mLastY = 0;
    bool mHorizontal = false;
    bool mVertical = false;
};

// The value moved by delta pixels at `perPixel`, limited to 0 .. 1.
float DraggedValue(float value, int delta, float perPixel);

}  // namespace Velmara::JuceVelmaraLib
