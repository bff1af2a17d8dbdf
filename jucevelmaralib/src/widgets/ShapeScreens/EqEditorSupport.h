#pragma once

#include "jucevelmaralib/src/widgets/ShapeScreens/ParamEqResponse.h"

#include "declarativecore/SShared.h"

#include <juce_graphics/juce_graphics.h>

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
class IViewControlled;
}

// The attributes the parametric equalisers share, each read from the element, then from its
// "predefined-style": "color" (transparent black), "point-size" (10), "dB-lines" (2),
// "freq-lines", "draw-grid" (on), "draw-glow" (off), "pin-image" (constants resolved),
// "inverted-q" (off). Numbers are their leading decimal digits (0 without), switches are on only
// for "1".
struct ParamEQAttributes {
    juce::Colour colour{0x00000000u};
    int pointSize = 10;
    int levelLines = 2;
    int frequencyLines = 1;
    bool drawGrid = true;
    bool drawGlow = false;
    bool invertedQ = false;
    std::string pinImage;
};
ParamEQAttributes ReadParamEQAttributes(const XmlNode& node, DeclarativeUI::SShared& shared,
                                        int defaultFrequencyLines);
// The leading decimal digits of a styled attribute (an optional sign first), the default when absent.
int ReadLeadingInt(const XmlNode& node, const XmlNode* style, const char* name, int defaultValue);

// Throws CException "<what> <name>: needs <count> parameters, has <n>." for a short list.
void CheckParamCount(const std::vector<int>& ids, std::size_t count, const std::string& what,
                     const std::string& name);
// The band's values from its bound parameters (switch: the ceiling); unbound ones keep theirs.
void ReadBandValues(DeclarativeUI::IViewControlled& view, const std::vector<int>& ids,
                    ParamEq::BandState& band);

// The curve through the columns and the area between it and the middle line `mid`, over `width`.
void BuildEqPaths(const ParamEq::CurveColumns& columns, float left, float width, float mid, juce::Path& curve,
                  juce::Path& area);

}  // namespace Velmara::JuceVelmaraLib
