#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/BasicCurveEditor.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/VelocityFeedbackDisplay.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The velocity response curve (element "velocitycurveeditor") over a curve editor. The "param"
// list: 128 feedback parameters (a velocity in (0, 1] reported there shows a grey bar for 20 ticks
// of 60 ms), the point count, then an x and a y parameter per point; as many points as pairs. The
// end points are pinned to the edges when read; positions are written in 1/127 steps.
class VelocityCurveEditor : public BasicCurveEditor, public DeclarativeUI::IViewControlled {
public:
    // Throws CException for fewer than 129 parameters or an odd number after them.
    VelocityCurveEditor(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                        const std::vector<int>& paramIds, Flags flags);
    ~VelocityCurveEditor() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void UpdateAfterChildrenLoading() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void Draw(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void OnPointDragged(DraggablePoint& point, int index, int x, int y, const juce::MouseEvent& e) override;
    void OnPointPressed(DraggablePoint& point, int index, int x, int y, const juce::MouseEvent& e) override;

    // The point count, then every point's x and y, written without notification.
    void WriteCurveToParameters();
    const VelocityFeedbackDisplay& GetFeedback() const { return mFeedback; }

private:
    float ParamAt(std::size_t entry);
    void ReadPoint(int k);
    void ReadPointCount();

    VelocityParamIds mIds;
    VelocityFeedbackDisplay mFeedback;
};

}  // namespace Velmara::JuceVelmaraLib
