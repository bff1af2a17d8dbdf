#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlledWithParamList.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/AdsrLayout.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/BendableSegment.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionTracer.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/IMouseBoundsScrollComp.h"
#include "jucevelmaralib/src/widgets/classicsliders/DraggablePoint.h"

#include <boost/signals2/signal.hpp>

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The delay-attack-decay-sustain-release envelope editor (element "adsrenvelope"): five points
// (start, end of the delay, attack peak, sustain point, end of the release) over parameters bound
// by role ("attack", "decay" (required), "sustain", "release", "delay" (which requires "attack"),
// the curves "att_curve", "dec_curve", "rel_curve", the levels "peak", "initialPeak",
// "releaseLevel", "amplitudeStart", "edited_point" and the feedback roles). Dragging a point sideways
// changes the time of the segment ending there, up and down its level; with "shift-drag-enable"
// Shift moves only the point, the next segment taking up the change. The time segments share the
// width with the "line" sustain plateau ("sustain-style", "sustain-size"). With
// "allow-curve-edition" a handle ("seg-pt-color") bends each segment whose curve role is bound. Only status 3
// shows the points and takes clicks, only over them; the slot "adsrenvelope_status" (envelope, status) sets
// it for envelope "index" - 1. Drawn in software; with a "feedback-type" ("smooth-scanner",
// "hard-scanner", "vertical-bar") also through the function tracer when its view has an OpenGL
// context. The playing position ("feedback_current_phase" with "feedback_phase_position" or
// "feedback_value") shows as a disc ("feedback-color", "feedback-point-size") or as the tracer's
// effect ("feedback-width"); "grid-color", "horizontal-grid" and "vertical-grid" draw a grid.
// Slots: "LastPtPositionAsked", "SetPointInnerDotColor" (text), "SetSegmentPointColor" (text),
// "HighlightPoint_0" to "HighlightPoint_4" (int). Signals: "SendLastPtPosition" (double: the
// last point's right edge over the parent's width), "PointHovered" (int, -1 on leaving).
// Message thread only, but RenderOpenGL, which reads only what RefreshTracer handed over.
class ADSREnvelope : public DeclarativeUI::SmartComponent,
                     public DeclarativeUI::IViewControlledWithParamList,
                     public DraggablePoint::Owner,
                     public BendableSegment::Owner,
                     public IMouseBoundsScrollComp {
public:
    enum Slot {
        attack,
        decay,
        sustain,
        release,
        delay,
        attackCurve,
        decayCurve,
        releaseCurve,
        peak,
        initialPeak,
        releaseLevel,
        feedbackPhase,
        feedbackPosition,
        editedPoint,
        amplitudeStart,
        feedbackValue,
        slotCount
    };

    // Throws CException for a missing required role, for both "feedback_value" and
    // "feedback_phase_position", and for a continuous "feedback_current_phase".
    ADSREnvelope(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                 const DeclarativeUI::ParamList& params);
    ~ADSREnvelope() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
    // Throws CException "[ADSR] Unknown feedback type <text>" for a kind it does not draw.
    void ReadAttributes(const XmlNode& node, DeclarativeUI::SShared& shared);

    void SetStatus(int status);
    int GetStatus() const { return mStatus; }
    DraggablePoint& GetPoint(int index) { return *mPoints.at(static_cast<std::size_t>(index)); }
    juce::Point<int> GetPointCentre(int index) const;
    AdsrLayout Layout() const;
    int TimeSegments() const;

    void UpdateViewFromModel(std::uint32_t paramId) override;
    void UpdateAfterChildrenLoading() override;
    void LayoutOwnedChildren() override;
    void Draw(juce::Graphics& g) override;
    void RenderOpenGL() override;
    bool hitTest(int x, int y) override;
    juce::Component* GetAutoScrollPosition(int index) override;

    void OnPointDragged(DraggablePoint& point, int index, int x, int y, const juce::MouseEvent& e) override;
    void OnPointPressed(DraggablePoint& point, int index, int x, int y, const juce::MouseEvent& e) override;
    void OnPointReleased(DraggablePoint& point, int index, int x, int y, const juce::MouseEvent& e) override;
    void OnPointHoverStart(DraggablePoint& point, int index, const juce::MouseEvent& e) override;
    void OnPointHoverEnd(DraggablePoint& point, int index, const juce::MouseEvent& e) override;
    // The last point's position as sent on "SendLastPtPosition"; 0 when it is not sent.
    float GetPointExtraValue() override;
    void SendLastPointPosition();
    bool RegisterSignalOnDemand(const std::string& name) override;
    const AttributeTable& GetAttributesTable() const override;

    // Where the playing position is drawn, in pixels; none outside the phases 1 (delay) to 5
    // (release).
    std::optional<AdsrMarker> GetFeedbackMarker() const;
    // The tracer's curve: the drawn curve moved right by half the line thickness.
    PointList TracerVertices() const;

    // The handle of segment 0 (attack), 1 (decay) or 2 (release), or null without one.
    BendableSegment* GetSegment(int index) const { return mSegments.at(static_cast<std::size_t>(index)); }
    int GetSegmentPointY(int index) override;
    void CommitSegmentBend(int index) override;
    void OnSegmentBendReset(int index) override { CommitSegmentBend(index); }
    void PlaceSegmentHandle(int index) override;
    void RefreshSegmentCurve(int /*index*/, bool /*notify*/) override { repaint(); }
    float GetMaxBend() override;
    float GetMinBend() override;
    void OnSegmentDragged(BendableSegment& segment, int index, int x, int y,
                          const juce::MouseEvent& e) override;

private:
    void RegisterEditorSlots();
    void ReadFeedbackAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    std::optional<double> LastPointPosition() const;
    void DrawGrid(juce::Graphics& g) const;
    // The grid colour with its alpha scaled, at most 255.
    juce::Colour GridColour(float factor) const;
    struct BackdropRect {
        juce::Rectangle<float> area;
        juce::Colour colour;
    };
    // What the OpenGL drawing fills under the curve, y up: the background, then the grid.
    std::vector<BackdropRect> OpenGLBackdrop() const;
    void DrawFeedbackDot(juce::Graphics& g, float scale) const;
    int GetSustainStyle() const;
    void SetSustainStyle(int style);
    float GetSustainSize() const { return mSustainSize; }
    void SetSustainSize(float size);
    bool Has(int slot) const { return GetRoleParamId(static_cast<std::size_t>(slot)) >= 0; }
    bool HasStartPoint() const { return Has(delay) && Has(amplitudeStart); }
    bool IsLevelSlot(int slot) const;
    bool UpdateSlotValue(int slot);
    void PlacePointsFromSlot(int slot, bool onlyThis);
    void PlaceChainFrom(int slot, bool onlyThis);
    void ShowPoints();
    // The x the dragged point may take; with Shift the time fraction after it too.
    AdsrShiftDrag ConstrainDrag(int index, int x, bool shift) const;
    void WriteDrag(int index, const AdsrShiftDrag& drag, float level, bool shift);
    // A time fraction of a segment as the slot's normalised value.
    float TimeValue(int slot, float fraction);
    float SegmentBend(int point) const;
    PointList CurvePoints() const;
    juce::Path CurvePath() const;
    // Hands the curve and the frame values to the render thread.
    void RefreshTracer();
    juce::Colour CurveColour() const;
    void AddSegmentHandles();
    // The range of the first bound curve role, in its unit.
    std::optional<std::pair<float, float>> BendRange();

    std::array<std::unique_ptr<DraggablePoint>, 5> mPoints;
    std::array<BendableSegment*, 3> mSegments{};  // owned children
    bool mAllowCurveEdition = false;
    juce::Colour mSegmentColour{0x00FFFFFFu};
    std::array<float, slotCount> mValues{};
    int mStatus = 3;
    juce::Colour mDefaultColour{0x4C6551D0u};
    juce::Colour mHighlightColour{0x0000A8FFu};
    bool mDrawGlow = true;
    bool mFillBelow = true;
    bool mPrettyAlpha = true;
    float mPrettyAlphaAmount = 0.3f;
    float mFakeDecayReleaseCurve = 0.0f;
    float mFakeReleaseCurve = 0.0f;
    float mLineThickness = 4.0f;
    int mIndex = 0;
    int mHeightAtLoad = 1;
    int mPressAnchorX = 0;
    float mWidgetsScale = 1.0f;
    float mPointSize = 64.0f;
    bool mUsingRates = false;
    bool mLinearTime = true;
    bool mLineSustain = false;
    bool mImageSustain = false;
    float mSustainSize = 0.0f;
    bool mShiftDragEnable = false;
    bool mBipolar = false;
    std::optional<FeedbackType> mFeedback;
    juce::Colour mGridColour{0x00FFFFFFu};
    int mHorizontalGrid = 1;
    int mVerticalGrid = 1;
    juce::Colour mFeedbackColour{0xFFFFFFFFu};
    float mFeedbackWidth = -1.0f;
    float mFeedbackPointSize = 25.6f;
    boost::signals2::signal<void(double)> mSendLastPtPosition;
    std::unique_ptr<boost::signals2::signal<void(int)>> mPointHovered;
    FunctionTracer mTracer;
    std::mutex mFrameMutex;  // guards mFrame, mFrameBounds and mFrameBackdrop
    FunctionTracerFrame mFrame;
    juce::Rectangle<int> mFrameBounds;
    std::vector<BackdropRect> mFrameBackdrop;
};

}  // namespace Velmara::JuceVelmaraLib
