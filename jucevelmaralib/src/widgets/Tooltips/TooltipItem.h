#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"

#include <juce_graphics/juce_graphics.h>

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// One line of a tooltip: a title (the parameter's name), a text (its value text), a colour (the
// none value 0x00FFFFFF means the popup's own), a highlight flag, and for the developer tooltip
// mode the normalised value text and the parameter's internal name.
struct TooltipItem {
    int id = -1;
    std::string title;
    std::string text;
    juce::Colour colour{0x00FFFFFFu};
    int highlight = 0;
    std::string valueText;
    std::string paramName;
    // When it has attributes, shown instead of the text; its opaque black ranges take the popup's
    // text colour.
    juce::AttributedString attributed{};
};

// The items of parameter descriptions, in order.
std::vector<TooltipItem> ToTooltipItems(const std::vector<DeclarativeUI::ParameterDescription>& descriptions);

}  // namespace Velmara::JuceVelmaraLib
