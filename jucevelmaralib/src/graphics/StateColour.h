#pragma once

#include "declarativecore/BasicShared.h"

#include <juce_graphics/juce_graphics.h>

#include <optional>
#include <string>

namespace Velmara::JuceVelmaraLib {

// What a state colour asks of the widget whose state selects it (the widget layer implements it).
class IColourState {
public:
    virtual ~IColourState() = default;
    // Disabled itself or through a disabled parent.
    virtual bool IsDisabled() const = 0;
    virtual bool IsHovered() const = 0;
};

// A colour with optional hover and disabled variants, chosen by a widget's state.
struct StateColour {
    juce::Colour normal;
    std::optional<juce::Colour> hover;
    std::optional<juce::Colour> disabled;
    const IColourState* component = nullptr;  // not owned

    // `name` (default: the current normal colour), "hover-" + name and "disable-" + name.
    void InitFromXML(const XmlNode* node, const XmlNode* style, BasicShared& context,
                     const IColourState* owner, const std::string& name);
    // Transparent black without a component; else the disabled, hover or normal colour.
    juce::Colour Get() const;
};

}  // namespace Velmara::JuceVelmaraLib
