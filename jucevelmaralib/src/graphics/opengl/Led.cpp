/*
 * Shows one parameter's value as a light, by the opacity of an image or, without one, of a filled
 * rectangle. Create reads the parameter id and the image name from the XML node. Each model update
 * asks for a repaint and passes the value on through the signal, and Draw fetches the value again
 * from the controller. Until the first update nothing is painted.
 */
#include "jucevelmaralib/src/graphics/opengl/Led.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

#include "basictools/core/CException.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

Led::Led(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator, int paramId)
    : SmartComponent(name), IViewControlled(generator, {paramId}, this)
{}

std::unique_ptr<Led> Led::Create(const XmlNode& node, const std::string& title,
                                 DeclarativeUI::SShared& context)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(node, parameters, title, context);
    const std::string image =
        GetStyledOptionalStringAttribute(context, kImage, &node, context.GetPredefinedStyleNode(&node))
            .value_or("");
    auto led = std::make_unique<Led>(title, context.controllerGenerator, parameters.paramId);
    // A Led without an image name is valid and draws rectangles; a name that cannot be loaded is
    // an error.
    if (!image.empty() && !led->SetImageAttribute(image, false, kImage))
        throw CException("Can't find image " + image + " for Led " + title,
                         "Velmara::JuceVelmaraLib::Led::Create", 77);
    return led;
}

void Led::UpdateViewFromModel(std::uint32_t)
{
    mHasValue = true;
    repaint();
    if (mParameterValueChangedSignal)
        (*mParameterValueChangedSignal)(CurrentValue());
}

float Led::CurrentValue()
{
    const IParameterController* controller = GetParamController(-1);
    // Without a controller the value reads as 0, which draws the light unlit.
    return controller != nullptr ? controller->GetValue() : 0.0f;
}

void Led::Draw(juce::Graphics& g)
{
    if (!mHasValue)
        return;
    const float value = CurrentValue();
    if (HasImageAttribute(kImage)) {
        SmartComponent::Draw(g);
        // Affects only the image drawn next; the base drawing above is already done. The clamp
        // keeps the opacity in JUCE's range of 0 to 1.
        g.setOpacity(std::clamp(value, 0.0f, 1.0f));
        g.drawImage(GetImageFromAttribute(kImage), getLocalBounds().toFloat());
        return;
    }
    g.setColour(Background().GetColour());
    g.fillRect(getLocalBounds());
    // 15 % of the width on all four sides, also above and below: 100 x 40 leaves a light of 70 x
    // 10.
    const auto inset = static_cast<float>(getWidth()) * 0.15f;
    // The ends are handled before the cast because a byte would wrap: 1.2 gives 306, which would
    // become 50. The result replaces the foreground colour's own alpha.
    const auto alpha = static_cast<juce::uint8>(value <= 0.0f   ? 0
                                                : value >= 1.0f ? 255
                                                                : juce::roundToInt(value * 255.0f));
    g.setColour(Foreground().GetColour().withAlpha(alpha));
    g.fillRect(getLocalBounds().toFloat().reduced(inset));
}

}  // namespace Velmara::JuceVelmaraLib
