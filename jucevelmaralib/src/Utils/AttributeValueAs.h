#pragma once

#include "jucevelmaralib/src/Utils/AttributeValue.h"

#include <juce_graphics/juce_graphics.h>

#include <string>
#include <type_traits>

namespace Velmara::JuceVelmaraLib {

// A table entry's value converted to the type of the field it is written to (enums as integers).
template <typename T>
T AttributeValueAs(const AttributeValue& value)
{
    if constexpr (std::is_same_v<T, bool>)
        return value.ToBool();
    else if constexpr (std::is_same_v<T, int>)
        return value.ToInt();
    else if constexpr (std::is_same_v<T, float>)
        return value.ToFloat();
    else if constexpr (std::is_same_v<T, juce::Colour>)
        return value.AsColour();
    else if constexpr (std::is_enum_v<T>)
        return static_cast<T>(value.ToInt());
    else
        return value.AsString();
}

}  // namespace Velmara::JuceVelmaraLib
