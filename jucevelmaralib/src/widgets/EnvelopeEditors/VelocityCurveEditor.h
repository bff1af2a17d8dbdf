#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/BasicCurveEditor.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/CurveGeometry.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
class IWidgetTimer;
}

// The velocity response curve (element "velocitycurveeditor") over a curve editor. The "param"
// list: 128 feedback parameters (a velocity in (0, 1] reported there shows a grey bar for 20 ticks
// of 60 ms), the point count, then an x and a y parameter per point; as many points as pairs. The
// end points are pinned to the edges when read; positions are written in 1/127 steps.
class VelocityCurveEditor : public BasicCurveEditor, public DeclarativeUI::IViewControlled {
public:
    static constexpr int kFeedbackCount = 128;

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
    const VelocityFeedback& GetFeedback() const { return mFeedback; }
    bool IsFeedbackShown() const;

private:
    int PairCount() const { return static_cast<int>(mCurveParamIds.size() / 2); }
    float ParamAt(std::size_t entry);
    void ReadPoint(int k);
    void ReadPointCount();
    void ReportFeedback(int i);
    void TickFeedback();
    void DrawFeedback(juce::Graphics& g) const;

    std::vector<int> mFeedbackParamIds;
    int mPointCountParamId = -1;
    std::vector<int> mCurveParamIds;
    VelocityFeedback mFeedback;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mTimer;
};

}  // namespace Velmara::JuceVelmaraLib
