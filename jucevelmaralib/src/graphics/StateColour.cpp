/*
 * Reads a colour and its state variants from XML and picks one at each Get by asking the widget,
 * so a state change needs no update here; the widget must outlive this object's use of it.
 */
#include "jucevelmaralib/src/graphics/StateColour.h"

#include "jucevelmaralib/src/graphics/AColour.h"

namespace Velmara::JuceVelmaraLib {

void StateColour::InitFromXML(const XmlNode* node, const XmlNode* style, BasicShared& context,
                              const IColourState* owner, const std::string& name)
{
    normal = AColour::ReadColourAttribute(node, name, style, normal, context);
    hover = AColour::ReadOptionalPrefixedColourAttribute(node, name, "hover-", style, context);
    disabled = AColour::ReadOptionalPrefixedColourAttribute(node, name, "disable-", style, context);
    component = owner;
}

juce::Colour StateColour::Get() const
{
    if (component == nullptr)
        return juce::Colour(0x00000000u);
    // Disabled comes before hover, but a variant that was not given is passed over.
    if (component->IsDisabled() && disabled)
        return *disabled;
    if (component->IsHovered() && hover)
        return *hover;
    return normal;
}

}  // namespace Velmara::JuceVelmaraLib
