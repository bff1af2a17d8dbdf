/*
 * Builds the two patch-cable jacks from their elements. Each Create makes the component with its
 * title alone, and ReadJackAttributes then fills in the connection data, so a jack holds only its
 * member defaults between the two steps. Nothing is drawn or connected here; the values are just
 * kept for the getters.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/CableJacks.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/graphics/AColour.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <climits>

namespace Velmara::JuceVelmaraLib {

std::unique_ptr<DeclarativeUI::SmartComponent> CableInput::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    auto jack = std::make_unique<CableInput>(creation.title);
    jack->ReadJackAttributes(creation);
    return jack;
}

void CableInput::ReadJackAttributes(const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    mParamId = attributes.paramId;
    // The lower bound is -1, the value that also stands for an absent attribute, so "not given"
    // cannot be confused with a discrete index, which starts at 0.
    const auto integer = [&](std::string_view name) {
        return XMLUtils::GetBoundedIntAttribute(&creation.node, style, name, -1, INT_MAX,
                                                creation.shared.numericConstants);
    };
    mNoneIndex = integer("none-index");
    mBypassIndex = integer("bypass-index");
}

std::unique_ptr<DeclarativeUI::SmartComponent> CableOutput::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    auto jack = std::make_unique<CableOutput>(creation.title);
    jack->ReadJackAttributes(creation);
    return jack;
}

void CableOutput::ReadJackAttributes(const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    // Unlike the colour below, the target is read with no style node.
    mOutTarget = XMLUtils::GetRequiredStringAttribute(creation.shared, "out-target", &creation.node, nullptr,
                                                      creation.title);
    // A default juce::Colour is transparent black, so an output without "cable-color" stores 0,
    // while "ff00ff00" stores 0xff00ff00.
    mCableColour =
        AColour::ReadColourAttribute(&creation.node, "cable-color", style, juce::Colour(), creation.shared)
            .getARGB();
}

}  // namespace Velmara::JuceVelmaraLib
