#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlledWithParamList.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/BendableSegment.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionEditorAttributes.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionPoints.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionTracer.h"
#include "jucevelmaralib/src/widgets/classicsliders/DraggablePoint.h"

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class CopyBlockComponent;
class ISaveAsMenuItem;

// Edits a function of one variable on [0, 1]: draggable points joined by bendable segments over a
// grid. The attributes are FunctionEditorAttributes'; the roles "horizontal-grid",
// "vertical-grid", "snap-to-grid", "tension-mode", "bipolar" and "draw-mode" are read (the others
// of the role list are accepted). A press on the background adds a point and drags it, or in a
// draw mode draws grid columns; the playing position ("feedback-phase" along the segment ending at
// "feedback-next-segment-index") shows on the line, painted in software as the tracer renders it;
// Ctrl-drag selects, Backspace or Delete removes the selection; a right press opens the background
// or point menu at the pointer; the background menu lends items to the first
// copy-block child ("Copy to") and the first child with a save-as item ("Save as..."). Slots "DoubleCurve",
// "Shift" (int, -1 backward), "Clear", "MirrorHorizontal", "MirrorVertical",
// "SetCurrentPresetRelativeToPresetRootFolder" (text), the colour slots "SetCurveColor", "SetPointColor",
// "SetSpecificPointColor", "SetLoopColor", "SetPinColor", "SetFunctionMode" (0 plain, 1 envelope with a
// sustain point, 2 loopable envelope with loop pins). A derived class stores the function.
class FunctionEditor : public DeclarativeUI::SmartComponent,
                       public DeclarativeUI::IViewControlledWithParamList,
                       public DraggablePoint::Owner,
                       public BendableSegment::Owner,
                       public LooperPin::Owner {
public:
    enum Role : std::size_t {
        kHorizontalGrid,
        kVerticalGrid,
        kSnapToGrid,
        kSustainPoint,
        kLoopStartPoint,
        kTensionMode,
        kFeedbackPhase,
        kFeedbackSegment,
        kFeedbackPhaseAdditional,
        kFeedbackSegmentAdditional,
        kBipolar,
        kDrawMode,
        kCurrentPresetPath,
        kRoleCount
    };
    // The role names in role order, then the derived class's.
    static std::vector<std::string> RoleNames(const std::vector<std::string>& extra);

    FunctionEditor(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                   const DeclarativeUI::ParamList& params, std::size_t roleCount,
                   const FunctionEditorAttributes& attributes);
    ~FunctionEditor() override;

    const FunctionPoints& GetFunction() const { return mPoints; }
    const FunctionScreen& GetScreen() const { return mScreen; }
    DraggablePoint& GetPoint(std::size_t index) { return *mPointViews.at(index); }
    BendableSegment& GetSegment(std::size_t index) { return *mSegmentViews.at(index); }
    const std::set<std::size_t>& GetSelectedPoints() const { return mSelectedPoints; }
    unsigned GetHorizontalDivisions() const { return mPoints.horizontalDivisions; }
    bool IsBipolar() const { return mBipolar; }
    const std::string& GetRootFolder() const { return mAttributes.rootFolder; }

    // The grid choices become the item labels of the grid parameters when they have some; a label
    // that is not a whole number from 1 to 255 throws CException.
    void ReadGridChoices();
    // With "stereo-feedback" the roles of the second position are required: else throws
    // CException "Mandatory param <role> not found ".
    void CheckStereoFeedbackRoles() const;
    // Adds a point at a pixel position unless the points limit is reached; answers its index or -1.
    int AddPointAt(float x, float y, bool ignoreSnap);
    void DeletePoint(std::size_t index);
    void DeleteSelectedPoints();
    void ClearSelection();
    // Empties the function; with default, restores the default function at the reset level.
    void Clear(bool withDefault);
    void Shift(int direction);
    // Nothing when the points exceed half the points limit.
    void DoubleCurve();
    void MirrorHorizontal();
    void MirrorVertical();
    void DrawWithMouse(const juce::MouseEvent& e);
    // Mode 1 needs "sustain-point", mode 2 also "loopstart-point": else throws CException.
    void SetFunctionMode(int mode);
    // Ignored at or past the points limit or without the role; written as index / (limit - 1).
    void SetSustain(std::size_t index);
    void SetLoopStart(std::size_t index);
    std::size_t GetSustain() const { return mSustain; }
    std::size_t GetLoopStart() const { return mLoopStart; }
    LooperPin& GetPin(int pin) { return pin == 0 ? mStartPin : mEndPin; }

    void UpdateViewFromModel(std::uint32_t paramId) override;
    // "FunctionReset", emitted after the menu's "Reset".
    bool RegisterSignalOnDemand(const std::string& name) override;
    void LayoutOwnedChildren() override;
    void Draw(juce::Graphics& g) override;
    void DrawOverlay(juce::Graphics& g) override;
    // Render thread: the curve through the tracer, the selection rectangle and the feedback discs,
    // from what the GUI thread last handed over.
    void RenderOpenGL() override;
    // The playing position on segment index - 1 (main, or the additional one), a point-sized
    // square; none for index 0 or past the points.
    std::optional<juce::Rectangle<float>> GetFeedbackRect(bool main) const;
    void UpdateAfterChildrenLoading() override;
    // Keeps the build's shared context: the colour slots read its constants.
    void ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                             DeclarativeUI::SShared& shared) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    bool keyPressed(const juce::KeyPress& key) override;

    void OnPointPressed(DraggablePoint& point, int index, int x, int y, const juce::MouseEvent& e) override;
    void OnPointDragged(DraggablePoint& point, int index, int x, int y, const juce::MouseEvent& e) override;
    void OnPointReleased(DraggablePoint& point, int index, int x, int y, const juce::MouseEvent& e) override;
    void OnPointDoubleClicked(DraggablePoint& point, int index, const juce::MouseEvent& e) override;
    int GetSegmentPointY(int index) override;
    void CommitSegmentBend(int /*index*/) override {}
    void OnSegmentBendReset(int index) override;
    void PlaceSegmentHandle(int index) override;
    void RefreshSegmentCurve(int /*index*/, bool /*notify*/) override {}
    float GetMaxBend() override { return mAttributes.maxTension; }
    void OnSegmentPressed(BendableSegment& segment, int index, int x, int y,
                          const juce::MouseEvent& e) override;
    void OnSegmentDragged(BendableSegment& segment, int index, int x, int y,
                          const juce::MouseEvent& e) override;
    void OnPinGrabbed(int pin) override;
    int OnPinReleased(int pin) override;
    void OnPinMoved(int pin, int x, int y) override;

protected:
    // Called after every change of the function that did not come from a parameter.
    virtual void StoreFunction() = 0;
    // Shows points read from a parameter: nothing is snapped or stored meanwhile.
    void ShowFunction(const std::vector<FunctionPoint>& points);
    bool IsUpdatingFromParameter() const { return mUpdatingFromParameter; }
    const FunctionEditorAttributes& Attributes() const { return mAttributes; }

private:
    void RegisterEditorSlots();
    void RegisterColourSlot(const std::string& name, juce::Colour& colour);
    // A colour text as in XML (constants, mixes, alphas, hex); the unset colour when it does not parse.
    juce::Colour SlotColour(const std::string& text) const;
    // The root folder followed by the path, as text to "current-preset-path" when given.
    void WriteCurrentPresetPath(const std::string& path);
    void ApplyRole(std::size_t role, float value);
    void Changed();
    void SyncViews();
    void PlacePoint(std::size_t index);
    void UpdateSegment(std::size_t index);
    void UpdatePointColours();
    void MovePointTo(std::size_t index, float x, float y, bool snap);
    bool SnapsWhileDragging(const juce::MouseEvent& e) const;
    void SelectInRectangle(juce::Rectangle<int> area);
    // The menus open at the pointer's place on the screen.
    void ShowBackgroundMenu(juce::Point<int> at);
    void AddChildItems(juce::PopupMenu& menu) const;
    // The children's items: true when `chosen` was one of theirs.
    bool RunChildItem(int chosen);
    void ShowPointMenu(std::size_t index, juce::Point<int> at);
    void AddPointItems(juce::PopupMenu& menu, std::size_t index) const;
    void DrawColumns(unsigned column, float level);
    // Deletes the points strictly inside x0..x1 (tolerance 1e-6), as DeletePoint does.
    void DeletePointsInside(float x0, float x1);
    float RoleValue(std::size_t role) const;
    int RoleIndex(std::size_t role);
    void WriteIndexRole(std::size_t role, std::size_t index);
    void PlacePins();
    // Keeps the sustain and loop start on their points past the new points (their indices, ascending).
    void AfterInsert(const std::vector<std::size_t>& added);
    void AfterRemove(std::size_t index);
    std::size_t NearestPointTo(int x) const;
    void DrawGrid(juce::Graphics& g) const;
    void DrawCurve(juce::Graphics& g) const;
    // Pixel columns [left, right) of the curve drawn in a colour of the playing position.
    struct FeedbackSpan {
        int left = 0;
        int right = 0;
        juce::Colour colour;
    };
    void StrokeCurve(juce::Graphics& g, const juce::Path& curve, juce::Colour colour) const;
    juce::Rectangle<int> SpanColumns(const FeedbackSpan& span) const;
    // Where software painting shows the playing positions on the line, as the tracer does.
    std::vector<FeedbackSpan> FeedbackSpans() const;
    void AddFeedbackSpans(std::vector<FeedbackSpan>& spans, const FunctionTracerFrame& frame, float x0) const;
    void DrawFeedbackDiscs(juce::Graphics& g) const;
    // The "point" kind's discs: the centres of the playing positions shown (the second with
    // "stereo-feedback"); none for the other kinds.
    std::vector<juce::Point<float>> FeedbackDiscCentres() const;
    float FeedbackDiscRadius() const;
    // The curve in pixels, one sample per pixel column, the wrap segment first when periodic.
    PointList CurvePoints() const;
    // Hands the curve and the frame values over to the render thread.
    void RefreshTracer();
    FunctionTracerFrame TracerFrame() const;

    FunctionEditorAttributes mAttributes;
    DeclarativeUI::SShared* mShared = nullptr;  // the build's, which outlives its components
    FunctionPoints mPoints;
    FunctionScreen mScreen;
    std::vector<std::unique_ptr<DraggablePoint>> mPointViews;
    std::vector<std::unique_ptr<BendableSegment>> mSegmentViews;
    std::vector<unsigned> mHorizontalChoices;
    std::vector<unsigned> mVerticalChoices;
    std::set<std::size_t> mSelectedPoints;
    std::set<std::size_t> mSelectedSegments;
    std::vector<juce::Point<float>> mGroupStarts;  // every point's centre at the press
    juce::Rectangle<int> mSelection;
    int mCreating = -1;  // the point a background press added and drags
    int mDrawMode = 0;
    unsigned mLastColumn = 0;
    bool mStrokeActive = false;
    bool mBatch = false;
    bool mUpdatingFromParameter = false;
    bool mPressClearedSelection = false;
    bool mMenuOpen = false;
    bool mBipolar = false;
    bool mSnap = false;
    int mFunctionMode = 0;
    std::size_t mSustain = 0;  // the loop end in mode 2
    std::size_t mLoopStart = 0;
    int mHeldPin = -1;
    LooperPin mStartPin;
    LooperPin mEndPin;
    std::unique_ptr<boost::signals2::signal<void()>> mFunctionReset;  // on demand
    CopyBlockComponent* mCopyBlock = nullptr;                         // children, found once they are loaded
    ISaveAsMenuItem* mSaveAs = nullptr;
    juce::MouseCursor mDrawCursor;
    std::array<float, 2> mFeedbackPhase{};
    std::array<int, 2> mFeedbackSegment{};
    FunctionTracer mTracer;
    std::mutex mFrameMutex;  // guards the frame values below
    FunctionTracerFrame mFrame;
    juce::Rectangle<int> mFrameBounds;
    juce::Rectangle<int> mFrameSelection;
    std::vector<juce::Point<float>> mFrameDiscs;
    float mFrameDiscRadius = 0.0f;
};

}  // namespace Velmara::JuceVelmaraLib
