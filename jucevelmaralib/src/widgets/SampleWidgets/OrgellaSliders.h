#pragma once

#include <vector>

namespace Velmara::JuceVelmaraLib {

// The geometry of the organ wave drawer's row of sliders. Sliders live in the coordinates of the
// reference width (the width when they were made); a lower slider sits up to 1.5 % further right.
struct OrgellaSliders {
    struct Place {
        int x = 0;
        int y = 0;
    };

    // The base x of each of `count` sliders: round(width x 0.98 x k / count) for slider k.
    static std::vector<float> BaseXs(int width, int count);

    // Where the slider of that base x shows a value (1 at the top, 0 at the bottom of the reference
    // height) in a component of that size; a size below 1 pixel places it at (0, 0).
    Place PlaceFor(float baseX, float value, int sliderHeight) const;
    // The slider whose x at the point's height is nearest to the point, the lowest index on a tie;
    // 0 without sliders.
    int NearestTo(float x, float y) const;
    // The value a press at that height sets: 1 at the top, 0 at the bottom and below.
    float ValueAt(float y) const;

    std::vector<float> baseXs;
    int referenceWidth = 0;
    int width = 0;
    int height = 0;
};

// Which slider a press or drag sets: with Ctrl the slider under the first Ctrl press stays held
// until a press or drag without Ctrl lets it go.
class SliderHold {
public:
    int Target(int nearest, bool ctrl);
    int GetHeld() const { return mHeld; }

private:
    int mHeld = -1;
};

}  // namespace Velmara::JuceVelmaraLib
