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
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    auto jack = std::make_unique<CableInput>(creation.title);
    jack->mParamId = attributes.paramId;
    const auto integer = [&](std::string_view name) {
        return XMLUtils::GetBoundedIntAttribute(&creation.node, style, name, -1, INT_MAX,
                                                creation.shared.numericConstants);
    };
    jack->mNoneIndex = integer("none-index");
    jack->mBypassIndex = integer("bypass-index");
    return jack;
}

std::unique_ptr<DeclarativeUI::SmartComponent> CableOutput::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    auto jack = std::make_unique<CableOutput>(creation.title);
    jack->mOutTarget = XMLUtils::GetRequiredStringAttribute(creation.shared, "out-target", &creation.node,
                                                            nullptr, creation.title);
    jack->mCableColour =
        AColour::ReadColourAttribute(&creation.node, "cable-color", style, juce::Colour(), creation.shared)
            .getARGB();
    return jack;
}

}  // namespace Velmara::JuceVelmaraLib
