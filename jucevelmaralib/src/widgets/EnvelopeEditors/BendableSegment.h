#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

class IPointerControl;

// The handle in the middle of a segment between two break points (a dot with an arrow above and
// below) that the user drags vertically to bend the segment. It changes nothing on a drag: it
// reports the gesture to its owner, which calls UpdateBend with the drag's vertical offset,
// commits the bend and re-places the handle. A double click restores the reset bend.
class BendableSegment : public DeclarativeUI::SmartComponent {
public:
    // What owns segment handles. Bends are limited to GetMinBend .. GetMaxBend; x and y of the
    // mouse callbacks are the event position in the handle's coordinates.
    class Owner {
    public:
        virtual ~Owner() = default;
        // The y pixel of the segment's start point; index + 1 gives its end point.
        virtual int GetSegmentPointY(int index) = 0;
        virtual void CommitSegmentBend(int index) = 0;
        virtual void OnSegmentBendReset(int index) = 0;
        virtual void PlaceSegmentHandle(int index) = 0;
        virtual void RefreshSegmentCurve(int index, bool notify) = 0;
        virtual float GetMaxBend() { return 0.95f; }
        virtual float GetMinBend() { return -GetMaxBend(); }
        virtual void OnSegmentDragged(BendableSegment& segment, int index, int x, int y,
                                      const juce::MouseEvent& e) = 0;
        virtual void OnSegmentReleased(BendableSegment&, int /*index*/, int /*x*/, int /*y*/,
                                       const juce::MouseEvent&)
        {}
        virtual void OnSegmentPressed(BendableSegment&, int /*index*/, int /*x*/, int /*y*/,
                                      const juce::MouseEvent&)
        {}
    };

    // A 26 x 38 handle at (0, 0) with the up-down resize cursor.
    BendableSegment(Owner& owner, int index, const std::string& name);

    // Applies the vertical drag offset y (pixels since the press): each 50 pixels (500 when fine)
    // since the last call change ln(1 + |bend|) by 1, in the direction that follows the mouse
    // on the segment's slope; the result is limited to the owner's range.
    void UpdateBend(bool fine, float y);
    float GetBend() const { return mBend; }
    void SetBend(float bend) { mBend = bend; }
    float GetResetBend() const { return mResetBend; }
    void SetResetBend(float bend) { mResetBend = bend; }
    juce::Colour GetColour() const { return mColour; }
    void SetColour(juce::Colour colour);
    void SetArrowsOnHoverOnly(bool onHoverOnly);
    int GetIndex() const { return mIndex; }
    // The pointer seam (JUCE's by default; not owned).
    void SetPointerControl(IPointerControl& pointer) { mPointer = &pointer; }

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseDoubleClick(const juce::MouseEvent& e) override;
    void Draw(juce::Graphics& g) override;

private:
    float Limited(float bend) const;
    void DrawArrows(juce::Graphics& g) const;

    juce::Colour mColour{0x00000000u};
    Owner& mOwner;
    int mIndex;
    float mBend = 0.0f;
    float mResetBend = 0.0f;
    float mLastY = 0.0f;
    bool mArrowsOnHoverOnly = false;
    IPointerControl* mPointer;
};

}  // namespace Velmara::JuceVelmaraLib
