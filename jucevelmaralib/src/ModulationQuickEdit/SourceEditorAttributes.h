#pragma once

#include "declarativecore/XmlAccess.h"

#include <juce_graphics/juce_graphics.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct SShared;
}

// The looks of a source editor, read from its element (or its "predefined-style"); sizes are
// unscaled pixels. One colour per source is required ("src-colors"); "src-tooltips", when given,
// names every source; "src-bipolar" lists source indices below nbSrc. Faults throw CException, and
// so does "max-knob-per-row" 0 (a row must hold a knob).
struct SourceEditorAttributes {
    SourceEditorAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared,
                           std::uint32_t nbSrc);

    int knobSize = 60;
    int sidechainKnobSize = 30;
    int spaceBetweenKnobs = 0;
    std::uint8_t maxKnobPerRow = 4;
    int bgMargin = 15;
    int margin = 10;
    juce::Colour sidechainZoneBgColour{0xff2b2b2b};
    std::vector<juce::Colour> srcColours;
    std::vector<std::string> srcTooltips;
    std::vector<std::uint8_t> srcDisplayed;
    juce::Colour tooltipExtraInfoColour{0xff00c1fa};
    std::vector<bool> srcBipolar;  // one flag per source
    bool subsystem = false;
};

// The items of a "," list, blanks around each trimmed; none for an empty text.
std::vector<std::string> SplitItemList(const std::string& text);

}  // namespace Velmara::JuceVelmaraLib
