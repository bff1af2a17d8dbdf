#include "jucevelmaralib/src/widgets/LiveDisplays/EnvFollowerVisualizer.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/LiveDrawing.h"

#include "declarativecore/XMLUtils.h"

#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr std::size_t kThresholdRole = 2;

}  // namespace

EnvFollowerVisualizer::EnvFollowerVisualizer(const std::string& title,
                                             DeclarativeUI::IParameterControllerGenerator* generator,
                                             const DeclarativeUI::ParamList& params)
    : StreamFeedbackTracer(title, generator, params, {4.0f, 1, 1})
{
    RegisterSlot<void(int)>("DisplayEnvFollowerThreshold", [this](int value) {
        mDisplayThreshold = value > 0;
        repaint();
        TriggerOpenGLRepaint();
    });
}

std::unique_ptr<DeclarativeUI::SmartComponent> EnvFollowerVisualizer::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    const DeclarativeUI::ParamList params =
        DeclarativeUI::MakeParamList(attributes, {"audio-in", "env-follower-out", "threshold"});
    return std::make_unique<EnvFollowerVisualizer>(creation.title, attributes.builder, params);
}

void EnvFollowerVisualizer::ReadStreamAttributes(const XmlNode& element, const XmlNode* style,
                                                 DeclarativeUI::SShared& shared)
{
    StreamFeedbackTracer::ReadStreamAttributes(element, style, shared);
    mThresholdColour = AColour::ReadColourAttribute(&element, "threshold-color", style,
                                                    juce::Colour(mThresholdColour), shared)
                           .getARGB();
    mDisplayThreshold = GetStyledBoolAttribute(&element, style, "DisplayEnvFollowerThreshold",
                                               mDisplayThreshold, shared.numericConstants);
}

void EnvFollowerVisualizer::UpdateViewFromModel(std::uint32_t paramId)
{
    const int thresholdId = GetRoleParamId(kThresholdRole);
    if (thresholdId == -1 || static_cast<int>(paramId) != thresholdId) {
        StreamFeedbackTracer::UpdateViewFromModel(paramId);
        return;
    }
    const IParameterController* controller = FindBoundController(thresholdId);
    const float decibels = controller->GetMappedRange().ToValue(controller->GetValue());
    const float threshold = std::pow(10.0f, decibels * 0.05f);
    if (threshold != mThreshold && mDisplayThreshold) {
        repaint();
        TriggerOpenGLRepaint();
    }
    mThreshold = threshold;
}

juce::Rectangle<float> EnvFollowerVisualizer::ThresholdLine() const
{
    const float scale = GetScaleFactor();
    return {0.0f, (static_cast<float>(getHeight()) - 2.0f * scale) * mThreshold,
            static_cast<float>(getWidth()), 2.0f * scale};
}

void EnvFollowerVisualizer::Draw(juce::Graphics& g)
{
    StreamFeedbackTracer::Draw(g);
    if (!mDisplayThreshold || RendersThroughOpenGL())
        return;
    const juce::Rectangle<float> line = ThresholdLine();
    g.setColour(juce::Colour(mThresholdColour));
    g.fillRect(line.withY(static_cast<float>(getHeight()) - line.getBottom()));
}

void EnvFollowerVisualizer::RenderOpenGL()
{
    StreamFeedbackTracer::RenderOpenGL();
    if (mDisplayThreshold)
        OpenGLGraphicalUtility::MakeQuadVertices(ThresholdLine(), mThresholdColour);
}

}  // namespace Velmara::JuceVelmaraLib
