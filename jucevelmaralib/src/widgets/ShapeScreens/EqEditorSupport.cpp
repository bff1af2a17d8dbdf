/*
 * Supplies the parts that equaliser editors have in common: reading their XML attributes, checking
 * and reading their band parameters, and turning computed curve columns into drawable paths.
 * Attribute lookups go through the element and its predefined style, with a default for what is
 * absent. Parameter lookups go from a slot position to an id and then to a bound controller, and
 * keep the present value if any link is missing.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/EqEditorSupport.h"

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/graphics/AColour.h"

#include "basictools/core/CException.h"
#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlAccess.h"

#include <cmath>
#include <cstdlib>

namespace Velmara::JuceVelmaraLib {
namespace {

bool ReadSwitch(const XmlNode& node, const XmlNode* style, const char* name, bool defaultValue)
{
    const XmlAttribute* attribute = FindStyledAttribute(style, &node, name);
    // The default applies to an absent attribute only; a present one with any text but "1", such
    // as "true", turns the switch off even where the default is on.
    return attribute ? std::string_view(attribute->value()) == "1" : defaultValue;
}

float ValueOf(DeclarativeUI::IViewControlled& view, const std::vector<int>& ids, int position, float current)
{
    // The position indexes ids and may be negative or past the end for a slot without a parameter;
    // the band then keeps its value.
    if (position < 0 || position >= static_cast<int>(ids.size()))
        return current;
    IParameterController* controller = view.FindBoundController(ids[static_cast<std::size_t>(position)]);
    return controller ? controller->GetValue() : current;
}

}  // namespace

int ReadLeadingInt(const XmlNode& node, const XmlNode* style, const char* name, int defaultValue)
{
    const XmlAttribute* attribute = FindStyledAttribute(style, &node, name);
    // atoi stops at the first character that is not a digit: "12px" gives 12 and "px" gives 0, not
    // the default.
    return attribute ? std::atoi(attribute->value()) : defaultValue;
}

ParamEQAttributes ReadParamEQAttributes(const XmlNode& node, DeclarativeUI::SShared& shared,
                                        int defaultFrequencyLines)
{
    const XmlNode* style = DeclarativeUI::GetPredefinedStyleNode(shared, &node);
    ParamEQAttributes attributes;
    if (const XmlAttribute* colour = FindStyledAttribute(style, &node, "color"))
        attributes.colour = AColour::ColourFromXmlAttribute(colour, shared);
    attributes.pointSize = ReadLeadingInt(node, style, "point-size", 10);
    attributes.levelLines = ReadLeadingInt(node, style, "dB-lines", 2);
    attributes.frequencyLines = ReadLeadingInt(node, style, "freq-lines", defaultFrequencyLines);
    attributes.drawGrid = ReadSwitch(node, style, "draw-grid", true);
    attributes.drawGlow = ReadSwitch(node, style, "draw-glow", false);
    attributes.invertedQ = ReadSwitch(node, style, "inverted-q", false);
    if (const XmlAttribute* pin = FindStyledAttribute(style, &node, "pin-image"))
        attributes.pinImage = shared.ResolveConstants(std::string_view(pin->value()));
    return attributes;
}

void CheckParamCount(const std::vector<int>& ids, std::size_t count, const std::string& what,
                     const std::string& name)
{
    // This is a minimum: a longer list passes.
    if (ids.size() < count)
        VELMARA_THROW(what + " " + name + ": needs " + std::to_string(count) + " parameters, has " +
                      std::to_string(ids.size()) + ".");
}

void ReadBandValues(DeclarativeUI::IViewControlled& view, const std::vector<int>& ids,
                    ParamEq::BandState& band)
{
    band.frequency = ValueOf(view, ids, band.slots.frequency, band.frequency);
    band.gain = ValueOf(view, ids, band.slots.gain, band.gain);
    band.q = ValueOf(view, ids, band.slots.q, band.q);
    const float on = ValueOf(view, ids, band.slots.on, static_cast<float>(band.on));
    // The ceiling turns any value above 0 and up to 1 into 1, so 0.2 counts as on; an unbound
    // switch passes through as the same whole number.
    band.on = static_cast<int>(std::ceil(on));
}

void BuildEqPaths(const ParamEq::CurveColumns& columns, float left, float width, float mid, juce::Path& curve,
                  juce::Path& area)
{
    // Both paths are emptied first, so a caller can reuse the same objects for each rebuild.
    curve.clear();
    area.clear();
    curve.startNewSubPath(left, columns.startY);
    // The area starts at x = 0 even where the curve starts at `left`, and runs on to `width` at
    // the last y. With startY 50, mid 60, width 100 and columns (10, 30), (20, 40) it goes (0,
    // 60), (0, 50), (10, 30), (20, 40), (100, 40), (100, 60).
    area.startNewSubPath(0.0f, mid);
    area.lineTo(0.0f, columns.startY);
    for (std::size_t i = 0; i < columns.xs.size(); ++i) {
        curve.lineTo(columns.xs[i], columns.ys[i]);
        area.lineTo(columns.xs[i], columns.ys[i]);
    }
    area.lineTo(width, columns.ys.empty() ? columns.startY : columns.ys.back());
    area.lineTo(width, mid);
    area.closeSubPath();
}

}  // namespace Velmara::JuceVelmaraLib
