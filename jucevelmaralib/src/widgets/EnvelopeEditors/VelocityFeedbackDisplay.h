#pragma once

#include "jucevelmaralib/src/widgets/EnvelopeEditors/CurveGeometry.h"

#include <functional>
#include <memory>
#include <vector>

namespace juce {
class Graphics;
}

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
class IWidgetTimer;
}

// The parameter list of a velocity curve editor: 128 feedback parameters, the point count, then an
// x and a y parameter per point.
struct VelocityParamIds {
    std::vector<int> feedback;
    int pointCount = -1;
    std::vector<int> curve;

    // Throws CException for fewer than 129 ids or an odd number after them.
    static VelocityParamIds Split(const std::vector<int>& ids);
    int PairCount() const { return static_cast<int>(curve.size() / 2); }

    // What a parameter is to the editor: the point count, feedback entry `index`, the x or y of
    // curve point `index`, or nothing.
    struct Role {
        enum Kind { kNone, kPointCount, kFeedback, kCurvePoint } kind = kNone;
        int index = -1;
    };
    Role Find(int id) const;
};

// The grey bars of the velocities reported to a velocity curve editor, repainted by `repaint`
// every 60 ms tick while one is alive. GUI thread only.
class VelocityFeedbackDisplay {
public:
    explicit VelocityFeedbackDisplay(std::function<void()> repaint);
    ~VelocityFeedbackDisplay();

    // Shows entry `i` at `value`; a value outside (0, 1] is ignored.
    void Report(int i, float value);
    bool IsShown() const;
    const VelocityFeedback& GetFeedback() const { return mFeedback; }
    // A 1-pixel bar from the curve down to the bottom at every live velocity, placed over the width
    // less the point size `pointSize`; nothing for fewer than 2 points.
    void Draw(juce::Graphics& g, const std::vector<CurvePixel>& points, int width, int height,
              int pointSize) const;

private:
    void Tick();

    VelocityFeedback mFeedback;
    std::function<void()> mRepaint;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mTimer;
};

}  // namespace Velmara::JuceVelmaraLib
