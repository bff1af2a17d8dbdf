#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/IMultiPointEnvelopeEditor.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class IPresetManager;

// The multi-segment envelope editor over parameters (element "multisegment"). The "param" list
// is positional: x then y of each point slot (x only with "without-level"), then one curve per
// segment; entries named "EnvelopLastActivePointIndex" (the point count), or containing "Edited
// Point", "Edited X", "Edited Y", "Feedback Current Phase" (the playhead's segment), "Current
// Phase Position", "Bipolar", "Added Point", "Removed Point", "LinkFirstAndLast", "Scale" or "Snap
// To Grid" take that role; "RandX<n>" and "RandY<n>" are the random amounts of point n - 1.
// With a "Snap To Grid" parameter, "grid-size" is required and "magnetism" (0..0.5, default 0.2)
// pulls x onto the grid columns. "link-first-last" (or the link parameter, inverted by
// "invert-link-param") makes the first and last points share their level; "zero-first-last" pins
// both; "zero-last-y" keeps the last level at 0; "show-random" shows the randomness markers;
// "display-feedback-line" draws the playhead as a line. Adding or removing a point is one undo
// step when the preset manager keeps a history. While "UpdatingParamBlock" (1) holds, a block
// switch re-sends the parameters: the edited point neither reports them nor follows "Edited X" and
// "Edited Y". Slots: "Status" (index, status), "SetGridSize"
// (double, double), "SetEditedPoint" (int), "ResetEditedPoint", "UpdatingParamBlock" (int),
// "ShowRandom" (int), "LastPtPositionAsked". Signals: "IsFirstPointSelected",
// "IsLastPointSelected" (int), "SendLastPtPosition" (double: the last point's right edge / width).
class BasicMultiPointEnvelopEditor : public IMultiPointEnvelopeEditor, public DeclarativeUI::IViewControlled {
public:
    BasicMultiPointEnvelopEditor(const std::string& name,
                                 DeclarativeUI::IParameterControllerGenerator* generator,
                                 const std::vector<int>& paramIds, IPresetManager* presetManager);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
    // The base's attributes and this editor's; throws std::logic_error below 2 point slots.
    void InitFromNode(const XmlNode& node, DeclarativeUI::SShared& shared);

    int GetNumberOfPoints() override;
    float GetPointX(int index) override;
    float GetPointY(int index) override;
    float GetSegmentCurve(int index) override;
    float PixelToX(int x, int previousIndex) override;
    float PixelToY(int y) override;
    int PointXToPixel(int index) override;
    int PointYToPixel(int index) override;
    void WritePoint(int index) override;
    void WritePointCount() override;
    void WriteSegmentCurve(int index) override;
    void NotifyPointAdded(int index) override;
    void NotifyPointRemoved(int index) override;
    void OnPointAdded(int index) override;
    void OnPointRemoved(int index) override;
    bool CanRemoveEdgePoint() override;
    void SelectPoint(int index, bool notify) override;
    int ClampPointXPixel(int index, int x, bool relative) override;
    float GetPointRandomX(int index) override;
    float GetPointRandomY(int index) override;
    void WritePointRandomness(int index) override;
    void MovePoint(int x, int y, int index, bool write, bool relative) override;
    void SetBipolar(bool bipolar) override;
    void OnPointDoubleClicked(DraggablePoint& point, int index, const juce::MouseEvent& e) override;

    void UpdateViewFromModel(std::uint32_t paramId) override;

    virtual float GetXFromParam(std::uint32_t paramId);
    virtual float GetYFromParam(std::uint32_t paramId);
    virtual void SetStatus(int status);
    // Emits "SendLastPtPosition" in the displayed states 2 and 3 while visible.
    virtual void SendLastPointPosition();
    // Whether clicks add points and the points, handles and markers take the mouse.
    void SetEditable(bool editable);
    bool IsLinked() const { return mLinked; }
    int GetPlayheadSegment() const { return mPlayheadSegment; }
    int GetStatus() const { return mStatus; }
    int GetGridSize() const { return mGridSize; }
    bool IsSnapActive() const { return mSnapActive; }

protected:
    // The parameter at a position of the list, or -1.
    int ParamAt(int position) const;
    int ParamCount() const { return static_cast<int>(mParamIds.size()); }
    float ValueAt(int position);
    void WriteAt(int position, float value);
    int XPosition(int index) const { return mWithLevel ? 2 * index : index; }
    int CurvePosition(int index) const { return 2 * GetMaxPoints() + index; }

private:
    enum Role {
        lastActive,
        editedPoint,
        editedX,
        editedY,
        feedbackPhase,
        phasePosition,
        bipolar,
        addedPoint,
        removedPoint,
        link,
        scale,
        snapToGrid,
        roleCount
    };

    void ReadBasicAttributes(const XmlNode& node, DeclarativeUI::SShared& shared);
    void ReadLinkAttributes(const XmlNode& node, const XmlNode* style, const ConstantTable& constants);
    void FindRoles();
    void FindRandomParam(const std::string& name, int position);
    int RandomPosition(int entry) const;
    float RandomEntryValue(int entry);
    void RegisterEditorSlots();
    // Runs the writes of one added or removed point as one undo step.
    void InUndoStep(const std::string& what, const std::function<void()>& writes);
    void WriteEditedPoint();
    float SnapCells(float cells) const;
    // The pixels of a full rate: the width over max points - 1, in whole pixels.
    int RatePixels() const;
    bool OnRoleChanged(int position, std::uint32_t paramId, float value);
    void OnEditedPointChanged(std::uint32_t paramId);
    void OnEditedXChanged(std::uint32_t paramId);
    void OnEditedYChanged(std::uint32_t paramId);
    void OnLinkChanged(float value);
    bool OnRandomParamChanged(int position);
    void OnPointParamChanged(int position);
    void KeepPointInOrder(int index);
    void ReportEditedValue(int index, bool xParam);
    // The other end of a first or last point takes its level, written and placed.
    void CopyLevelToOtherEnd(int index);
    bool IsEnd(int index) const { return index == 0 || index == mValues.count - 1; }
    void WriteEditedXY();
    void DrawUnderCurve(juce::Graphics& g) override;
    void Draw(juce::Graphics& g) override;
    void DrawPlayhead(juce::Graphics& g);

    std::vector<int> mParamIds;
    IPresetManager* mPresetManager;
    int mRoles[roleCount];
    std::vector<int> mRandomParams;  // list positions: with level 2i for x and 2i + 1 for y
    float mMagnetism = 0.2f;
    bool mSnapActive = false;
    int mGridSize = -1;
    int mGridSizeY = -1;
    bool mDisplayGrid = true;
    float mGridAlpha = 0.08f;
    float mGridAlphaSnapFactor = 2.5f;
    float mQuarterLineFactor = 2.8f;
    bool mUpdatingParamBlock = false;
    bool mLinked = false;
    bool mInvertLink = false;
    bool mZeroFirstLast = false;
    bool mZeroLastY = false;
    bool mDisplayFeedbackLine = false;
    int mPlayheadSegment = 0;
    float mPlayheadPosition = 0.0f;
    bool mWriting = false;  // own writes, which come back as parameter changes
    int mIndex = 1;
    int mStatus = 3;
    juce::Colour mConfiguredSegmentColour;
    juce::Colour mDisplayColour;
    juce::Colour mHighlightColour;
    boost::signals2::signal<void(int)> mIsFirstPointSelected;
    boost::signals2::signal<void(int)> mIsLastPointSelected;
    boost::signals2::signal<void(double)> mSendLastPtPosition;
};

}  // namespace Velmara::JuceVelmaraLib
