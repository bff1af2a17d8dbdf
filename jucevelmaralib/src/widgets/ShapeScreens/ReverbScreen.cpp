/*
 * Shows two parameters as a drawing of a room. Create reads the element's parameters and colour
 * and builds the screen, whose constructor pulls the first values from the controllers. After that
 * UpdateViewFromModel refreshes the two cached values and asks for a repaint, and Draw works from
 * those values alone, leaving the geometry to ScreenShapes.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/ReverbScreen.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/ScreenShapes.h"
#include "jucevelmaralib/src/widgets/Tooltips/ParamTooltipRegistration.h"

namespace Velmara::JuceVelmaraLib {

ReverbScreen::ReverbScreen(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                           const std::vector<int>& paramIds, juce::Colour colour)
    : SmartComponent(name), IViewControlled(generator, paramIds, this), mColour(colour)
{
    SetClickOnMouseDown(true);
    // The id is ignored by the method, so -1 serves as a placeholder for "no particular
    // parameter".
    UpdateViewFromModel(static_cast<std::uint32_t>(-1));
}

ReverbScreen::~ReverbScreen() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> ReverbScreen::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared);
    const XmlNode* style = DeclarativeUI::GetPredefinedStyleNode(creation.shared, &creation.node);
    const juce::Colour colour = AColour::ReadColourAttribute(&creation.node, "color", style,
                                                             juce::Colour(0xff808080u), creation.shared);
    auto screen =
        std::make_unique<ReverbScreen>(creation.title, parameters.builder, parameters.paramIds, colour);
    DeclarativeUI::RegisterParamTooltip(*screen, *screen, parameters, creation.shared);
    return screen;
}

float ReverbScreen::ValueAt(int index)
{
    // An index without a bound controller reads as 0, which draws a half-size room without a fill.
    IParameterController* controller = FindBoundController(GetParamIdFromIdx(index));
    return controller ? controller->GetValue() : 0.0f;
}

void ReverbScreen::UpdateViewFromModel(std::uint32_t)
{
    mRoomSize = ValueAt(0);
    // The fill parameter is optional: index 1 is looked up only when a second id exists.
    mFillAmount = GetParams().size() > 1 ? ValueAt(1) : 0.0f;
    repaint();
}

void ReverbScreen::Draw(juce::Graphics& g)
{
    const ScreenShapes::Room room = ScreenShapes::ReverbRoom(getWidth(), getHeight(), mRoomSize);
    // Both boxes go into one path, so the translucent fill is not laid down twice where they
    // overlap.
    juce::Path path;
    for (const ScreenShapes::Box& box : {room.front, room.back})
        path.addRectangle(static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.width),
                          static_cast<float>(box.height));
    for (const auto& edge : room.edges)
        path.addLineSegment({static_cast<float>(edge[0]), static_cast<float>(edge[1]),
                             static_cast<float>(edge[2]), static_cast<float>(edge[3])},
                            0.5f);
    if (!path.isEmpty() && !g.isClipEmpty()) {
        // The cast selects the overload taking 0 to 255 instead of the one taking a fraction. An
        // amount of 1 gives alpha 128; the outline below keeps the colour's own alpha.
        g.setColour(mColour.withAlpha(static_cast<juce::uint8>(ScreenShapes::ReverbFillAlpha(mFillAmount))));
        g.fillPath(path);
    }
    g.setColour(mColour);
    g.strokePath(path, juce::PathStrokeType(1.0f));
}

}  // namespace Velmara::JuceVelmaraLib
