#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/BendableSegment.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/EnvelopePoints.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/IMouseBoundsScrollComp.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/RandomnessMarker.h"
#include "jucevelmaralib/src/widgets/classicsliders/DraggablePoint.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The base of the multi-segment envelope editors: a chain of draggable points joined by bent
// segments, drawn as a glowing curve over a fill. It keeps the point and curve values itself
// (EnvelopePoints); where they come from and go to is the derived editor's (the pure operations).
// A left click on the background adds a point and drags it on; a right click on an inner point
// removes it on release; a double click flattens a point. Each segment has a bend handle in its
// middle (none without tension); hovering a point selects it. Attributes: "segment-color" and
// "max-points" (required), "bipolar-line-color", "segment-thickness", "alpha-multiplier",
// "min-points", "max-tension", "constrained-last-point", "draw-alpha", "pretty-alpha", "draw-glow",
// "fill-bottom", "bipolar", "widgets-scale", "set-value-on-mouse-up", "without-level", the
// point style, and how x is kept: "x-relative" (each x the distance from the previous point),
// "using-rates" (with x relative, x values are rates scaled by width / (max points - 1)),
// "inverted-rates" (a rate r drawn as 1 - r) and "force-relative-move" (every drag carries the
// following points along, as Shift does). With show random each point has a randomness marker.
// Emits "PointMoved" (int). Message thread only.
class IMultiPointEnvelopeEditor : public DeclarativeUI::SmartComponent,
                                  public DraggablePoint::Owner,
                                  public BendableSegment::Owner,
                                  public IMouseBoundsScrollComp {
public:
    // Told about the points the user adds, removes and moves.
    class EnvelopeListener {
    public:
        virtual ~EnvelopeListener() = default;
        virtual void OnPointAdded(int /*index*/) {}
        virtual bool CanRemovePoint(int /*index*/) { return true; }
        virtual void OnPointMoved(DraggablePoint& /*point*/, int /*index*/) {}
    };

    explicit IMultiPointEnvelopeEditor(const std::string& name);
    ~IMultiPointEnvelopeEditor() override;

    // The model's side.
    virtual int GetNumberOfPoints() = 0;
    virtual float GetPointX(int index) = 0;
    virtual float GetPointY(int index) = 0;
    virtual float GetSegmentCurve(int index) = 0;
    virtual float GetPointRandomX(int /*index*/) { return 0.0f; }
    virtual float GetPointRandomY(int /*index*/) { return 0.0f; }
    virtual float PixelToX(int x, int previousIndex) = 0;
    virtual float PixelToY(int y) = 0;
    virtual int PointXToPixel(int index) = 0;
    virtual int PointYToPixel(int index) = 0;
    virtual void WritePoint(int index) = 0;
    virtual void WritePointCount() = 0;
    virtual void WriteSegmentCurve(int index) = 0;
    virtual void WritePointRandomness(int /*index*/) {}
    virtual void NotifyPointAdded(int /*index*/) {}
    virtual void NotifyPointRemoved(int /*index*/) {}
    // The model writes after a point was added or removed by the user.
    virtual void OnPointAdded(int index);
    virtual void OnPointRemoved(int index);
    virtual bool CanRemoveEdgePoint() { return false; }

    // Inserts a point at the pixel on the segment under it; the new index, or -1 when full.
    virtual int InsertPoint(int x, int y, float curveBefore, float curveAfter, bool notify);
    virtual void RemovePoint(int index, bool notify);
    // A point dragged to pixel (x, y); written to the model when `write`. A relative move (or any
    // move with force relative move) carries the following points along.
    virtual void MovePoint(int x, int y, int index, bool write, bool relative);
    // New point widgets for the model's points, all values read again.
    virtual void RebuildWidgets();
    virtual void SetNumberOfPoints(int count);
    virtual void SelectPoint(int index, bool notify);
    virtual void SetBipolar(bool bipolar);
    // Pixel x limited to where point `index` may go; a relative clamp leaves room up to the
    // width for the following points instead of stopping at the next one.
    virtual int ClampPointXPixel(int index, int x, bool relative);
    virtual int SnapYPixel(int /*index*/, int y) { return y; }
    virtual void UpdatePoint(int index);
    virtual void EmitPointMoved(int index);
    void UpdatePointsFrom(int index);
    // Puts handle `index` on its segment's curve, midway between its points.
    void PositionSegmentHandle(int index);
    void PositionSegmentHandlesFrom(int index);
    // The model writes of every point and segment from `index` on.
    virtual void WriteAllFrom(int index);

    void AddEnvelopeListener(EnvelopeListener* listener) { mEnvelopeListeners.push_back(listener); }
    int GetPointCount() const { return mValues.count; }
    int GetMaxPoints() const { return mValues.Capacity(); }
    int GetSelectedPoint() const { return mSelectedPoint; }
    const EnvelopePoints& GetValues() const { return mValues; }
    DraggablePoint& GetPoint(int index) { return *mPointWidgets.at(static_cast<std::size_t>(index)); }
    juce::Point<int> GetPointCentre(int index) const;
    const juce::Path& GetCurvePath() const { return mCurvePath; }
    BendableSegment& GetSegment(int index) { return *mSegmentWidgets.at(static_cast<std::size_t>(index)); }
    // The marker of point `index`; null without show random.
    RandomnessMarker* GetMarker(int index);
    int GetSegmentCount() const { return static_cast<int>(mSegmentWidgets.size()); }

    juce::Component* GetAutoScrollPosition(int index) override;
    void UpdateAfterChildrenLoading() override;
    void LayoutOwnedChildren() override;
    void Draw(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;

    void OnPointDragged(DraggablePoint& point, int index, int x, int y, const juce::MouseEvent& e) override;
    void OnPointPressed(DraggablePoint& point, int index, int x, int y, const juce::MouseEvent& e) override;
    void OnPointReleased(DraggablePoint& point, int index, int x, int y, const juce::MouseEvent& e) override;
    void OnPointDoubleClicked(DraggablePoint& point, int index, const juce::MouseEvent& e) override;
    void OnPointHoverStart(DraggablePoint& point, int index, const juce::MouseEvent& e) override;
    void OnPointHoverEnd(DraggablePoint& point, int index, const juce::MouseEvent& e) override;

    int GetSegmentPointY(int index) override;
    // The handle's bend becomes the segment's curve value, written unless on mouse up.
    void CommitSegmentBend(int index) override;
    void OnSegmentBendReset(int index) override;
    void PlaceSegmentHandle(int index) override { PositionSegmentHandle(index); }
    void RefreshSegmentCurve(int /*index*/, bool /*notify*/) override { RebuildCurvePath(); }
    float GetMaxBend() override { return mMaxTension; }
    void OnSegmentDragged(BendableSegment& segment, int index, int x, int y,
                          const juce::MouseEvent& e) override;
    void OnSegmentReleased(BendableSegment& segment, int index, int x, int y,
                           const juce::MouseEvent& e) override;

protected:
    // The base attributes; "max-points" sizes the values.
    void ReadEditorAttributes(const XmlNode& node, DeclarativeUI::SShared& shared);
    int PointSize() const;
    void AddPointWidget(int index);
    void AddSegmentWidget(int index);
    void AddMarkerWidget(int index);
    void RemoveAllWidgets();
    XKeeping GetXKeeping() const;
    // After a relative move of point `index` by `delta`: the following points come along.
    void CarryFollowingPoints(int index, float delta, bool write);
    void SizeMarker(RandomnessMarker& marker);
    int Height() const { return getHeight(); }
    // The drawn y of a point centre's y under the display scale.
    float DrawnY(float y) const;
    virtual void RebuildCurvePath();
    // What a derived editor draws between the background and the curve.
    virtual void DrawUnderCurve(juce::Graphics& /*g*/) {}
    void DrawCurve(juce::Graphics& g);
    bool AcceptsMouse() const;

    EnvelopePoints mValues{2};
    std::vector<std::unique_ptr<DraggablePoint>> mPointWidgets;
    std::vector<std::unique_ptr<BendableSegment>> mSegmentWidgets;
    std::vector<std::unique_ptr<RandomnessMarker>> mMarkerWidgets;
    std::vector<EnvelopeListener*> mEnvelopeListeners;
    float mMaxTension = 10.0f;
    int mHeightAtLoad = 0;
    float mSegmentThickness = 3.0f;
    float mWidgetsScale = 1.0f;
    bool mFillBottom = true;
    bool mRemovePending = false;
    int mDraggedPoint = -1;
    int mSelectedPoint = -1;
    int mRememberedPoint = 0;
    bool mConstrainedLastPoint = true;
    float mDisplayScale = 1.0f;
    juce::Colour mSegmentColour;
    juce::Colour mBipolarLineColour;
    float mFillAlpha = 0.3f;
    float mAlphaMultiplier = 1.0f;
    bool mDrawGlow = true;
    bool mDrawAlpha = true;
    bool mPrettyAlpha = false;
    bool mAddOnClick = true;
    bool mBipolar = false;
    bool mSetValueOnMouseUp = false;
    bool mHasTension = true;
    bool mWithLevel = true;
    bool mShowRandom = false;
    bool mXRelative = false;
    bool mUsingRates = false;
    bool mInvertedRates = false;
    bool mForceRelativeMove = false;
    juce::Path mCurvePath;
    boost::signals2::signal<void(int)> mPointMoved;
};

}  // namespace Velmara::JuceVelmaraLib
