#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/VelocityFeedbackDisplay.h"
#include "jucevelmaralib/src/widgets/legacy/DeprecatedBasicCurveEditor.h"
#include "jucevelmaralib/src/widgets/legacy/VelocityCurveFile.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The older velocity curve editor, built for "velocitycurveeditor" in the builder's compatibility
// mode: the parameters and feedback bars of VelocityCurveEditor over the older curve editor. A
// pair places a point's corner at (x, 1 - y) of (width - size, height - size), without pinning;
// positions are written back the same way, unrounded; a new count resets the curve and adds the
// extra points at the bottom right for their pairs to place.
class DeprecatedVelocityCurveEditor : public DeprecatedBasicCurveEditor,
                                      public DeclarativeUI::IViewControlled {
public:
    // Throws CException for fewer than 129 parameters or an odd number after them.
    DeprecatedVelocityCurveEditor(const std::string& name,
                                  DeclarativeUI::IParameterControllerGenerator* generator,
                                  const std::vector<int>& paramIds, BasicCurveEditor::Flags flags);
    ~DeprecatedVelocityCurveEditor() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void UpdateAfterChildrenLoading() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void Draw(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void MovePoint(int position, int x, int y) override;
    void OnPointPressed(int position, const juce::MouseEvent& e) override;

    void WriteCurveToParameters();
    // Every point's position as it is written, in point order.
    std::vector<VelocityPoint> GetCurvePoints() const;
    // Replaces the curve by the points (clamped to 0..1) and writes it.
    void SetCurvePoints(const std::vector<VelocityPoint>& points);
    // Set by the user's edits.
    bool IsModified() const { return mModified; }
    void ClearModified() { mModified = false; }
    const VelocityFeedbackDisplay& GetFeedback() const { return mFeedback; }

private:
    float ParamAt(std::size_t entry);
    void ReadPoint(int k);
    void ReadPointCount();
    void Edited();

    VelocityParamIds mIds;
    VelocityFeedbackDisplay mFeedback;
    bool mModified = false;
};

}  // namespace Velmara::JuceVelmaraLib
