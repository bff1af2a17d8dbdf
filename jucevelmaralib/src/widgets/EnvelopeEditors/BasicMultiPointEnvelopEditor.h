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
// Point", "Bipolar", "Added Point", "Removed Point", "Scale" or "Snap To Grid" take that role.
// With a "Snap To Grid" parameter, "grid-size" is required and "magnetism" (0..0.5, default 0.2)
// pulls x onto the grid columns. Adding or removing a point is one undo step when the preset
// manager keeps a history. Slots: "Status" (index, status), "SetGridSize" (double, double),
// "SetEditedPoint" (int), "ResetEditedPoint", "UpdatingParamBlock" (int). Signals:
// "IsFirstPointSelected", "IsLastPointSelected" (int).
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
    bool CanRemoveEdgePoint() override { return !mConstrainedLastPoint; }
    void SelectPoint(int index, bool notify) override;
    int ClampPointXPixel(int index, int x) override;

    void UpdateViewFromModel(std::uint32_t paramId) override;

    virtual void SetStatus(int status);
    int GetStatus() const { return mStatus; }
    int GetGridSize() const { return mGridSize; }
    bool IsSnapActive() const { return mSnapActive; }

protected:
    // The parameter at a position of the list, or -1.
    int ParamAt(int position) const;
    float ValueAt(int position);
    void WriteAt(int position, float value);
    int XPosition(int index) const { return mWithLevel ? 2 * index : index; }
    int CurvePosition(int index) const { return 2 * GetMaxPoints() + index; }

private:
    enum Role { lastActive, editedPoint, bipolar, addedPoint, removedPoint, scale, snapToGrid, roleCount };

    void ReadBasicAttributes(const XmlNode& node, DeclarativeUI::SShared& shared);
    void FindRoles();
    void RegisterEditorSlots();
    // Runs the writes of one added or removed point as one undo step.
    void InUndoStep(const std::string& what, const std::function<void()>& writes);
    void WriteEditedPoint();
    float SnapCells(float cells) const;
    void OnPointParamChanged(int position);
    void DrawUnderCurve(juce::Graphics& g) override;

    std::vector<int> mParamIds;
    IPresetManager* mPresetManager;
    int mRoles[roleCount];
    float mMagnetism = 0.2f;
    bool mSnapActive = false;
    int mGridSize = -1;
    int mGridSizeY = -1;
    bool mDisplayGrid = true;
    float mGridAlpha = 0.08f;
    float mGridAlphaSnapFactor = 2.5f;
    float mQuarterLineFactor = 2.8f;
    bool mUpdatingParamBlock = false;
    bool mWriting = false;  // own writes, which come back as parameter changes
    int mIndex = 1;
    int mStatus = 3;
    juce::Colour mConfiguredSegmentColour;
    juce::Colour mDisplayColour;
    juce::Colour mHighlightColour;
    boost::signals2::signal<void(int)> mIsFirstPointSelected;
    boost::signals2::signal<void(int)> mIsLastPointSelected;
};

}  // namespace Velmara::JuceVelmaraLib
