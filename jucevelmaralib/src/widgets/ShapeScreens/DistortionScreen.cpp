/*
 * Draws a distortion curve over four filled quadrants, with the drive taken from the first bound
 * parameter. A parameter change stores the value and requests a repaint; Draw then computes the
 * curve afresh from that value, the current size and the line thickness set at layout.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/DistortionScreen.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/ScreenShapes.h"

namespace Velmara::JuceVelmaraLib {

DistortionScreen::DistortionScreen(const std::string& name,
                                   DeclarativeUI::IParameterControllerGenerator* generator,
                                   const std::vector<int>& paramIds)
    : SmartComponent(name), IViewControlled(generator, paramIds, this)
{
    // Fetches the starting value, so the first paint does not wait for a parameter change. The id
    // passed is irrelevant, as UpdateViewFromModel ignores its argument.
    UpdateViewFromModel(static_cast<std::uint32_t>(-1));
}

DistortionScreen::~DistortionScreen() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> DistortionScreen::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared);
    // An id of -1 stands for no parameter and becomes an empty list.
    const std::vector<int> main = parameters.paramId == -1 ? std::vector<int>{}
                                                           : std::vector<int>{parameters.paramId};
    return std::make_unique<DistortionScreen>(creation.title, parameters.builder, main);
}

void DistortionScreen::UpdateViewFromModel(std::uint32_t)
{
    IParameterController* controller = FindBoundController(GetParamIdFromIdx(0));
    mValue = controller ? controller->GetValue() : 0.0f;
    repaint();
}

void DistortionScreen::LayoutOwnedChildren()
{
    // Without a scale provider the thickness keeps its previous value, at first 3.
    if (GetScaleProvider() != nullptr)
        mLineThickness = 3.0f * GetScaleFactor();
}

void DistortionScreen::Draw(juce::Graphics& g)
{
    const float w = static_cast<float>(getWidth()), h = static_cast<float>(getHeight()), t = mLineThickness;
    // The quadrants leave a gap of t in the middle: with w = 103 and t = 3 each is 50 wide and the
    // right one starts at 53.
    const float qw = (w - t) / 2.0f, qh = (h - t) / 2.0f, right = w / 2.0f + t / 2.0f,
                lower = h / 2.0f + t / 2.0f;
    g.setColour(Background().GetColour());
    g.fillRect(0.0f, 0.0f, qw, qh);
    g.fillRect(right, 0.0f, qw, qh);
    g.fillRect(right, lower, qw, qh);
    g.fillRect(0.0f, lower, qw, qh);
    const std::vector<float> ys =
        ScreenShapes::DistortionCurve(getWidth(), getHeight(), t, ScreenShapes::DistortionDrive(mValue));
    // front() below needs at least one value; the quadrants are already painted by then.
    if (ys.empty())
        return;
    juce::Path curve;
    curve.startNewSubPath(0.0f, ys.front());
    // There is one y per pixel column, so the index serves as x.
    for (std::size_t i = 1; i < ys.size(); ++i)
        curve.lineTo(static_cast<float>(i), ys[i]);
    g.setColour(Foreground().GetColour());
    g.strokePath(curve, juce::PathStrokeType(t, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}

}  // namespace Velmara::JuceVelmaraLib
