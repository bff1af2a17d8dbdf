/*
 * Reads the looks and per-source lists of a source editor from its XML element, with the style as
 * a second place to look. The constructor passes each member's default as the fallback, so an
 * absent attribute leaves it unchanged. The list attributes go through SplitItemList and are then
 * checked against nbSrc, because the editor indexes them by source. A colour is required for every
 * source, while tooltips may be left out altogether.
 */
#include "jucevelmaralib/src/ModulationQuickEdit/SourceEditorAttributes.h"

#include "jucevelmaralib/src/graphics/AColour.h"

#include "basictools/core/CException.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <climits>
#include <numeric>

namespace Velmara::JuceVelmaraLib {

namespace {

// An absent attribute gives the same empty list as an empty one; callers that must tell them apart
// look the attribute up themselves.
std::vector<std::string> ReadList(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared,
                                  const char* name)
{
    return SplitItemList(GetStyledOptionalStringAttribute(shared, name, &node, style).value_or(""));
}

std::vector<std::uint8_t> ReadDisplayed(const XmlNode& node, const XmlNode* style,
                                        DeclarativeUI::SShared& shared, std::uint32_t nbSrc)
{
    std::vector<std::uint8_t> displayed;
    for (const std::string& item : ReadList(node, style, shared, "src-displayed"))
        displayed.push_back(static_cast<std::uint8_t>(std::stoi(item)));
    // Without the attribute every source is displayed, in order; an attribute that is present but
    // empty displays none.
    if (FindStyledAttribute(style, &node, "src-displayed") == nullptr) {
        // Indices are stored in 8 bits, so the list stops at 256 entries, 0 to 255.
        displayed.resize(std::min<std::uint32_t>(nbSrc, 256));
        std::iota(displayed.begin(), displayed.end(), std::uint8_t{0});
    }
    return displayed;
}

std::vector<bool> ReadBipolar(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared,
                              std::uint32_t nbSrc)
{
    std::vector<bool> bipolar(nbSrc, false);
    for (const std::string& item : ReadList(node, style, shared, "src-bipolar")) {
        const long index = std::stol(item);
        // Checked while still signed, before the cast would turn a negative index into a huge one.
        // With 4 sources, 0 to 3 pass.
        if (index < 0 || index >= static_cast<long>(nbSrc))
            VELMARA_THROW("[SourceEditorBase] source index " + item + " out of range");
        // Listing a source twice has no further effect.
        bipolar[static_cast<std::size_t>(index)] = true;
    }
    return bipolar;
}

}  // namespace

std::vector<std::string> SplitItemList(const std::string& text)
{
    std::vector<std::string> items;
    // Text of blanks alone counts as empty, so it doesn't yield one blank item.
    if (juce::String(text).trim().isEmpty())
        return items;
    juce::StringArray parts;
    // No quote characters are given, so a comma inside quotes splits as well: "a, b" gives a and
    // b.
    parts.addTokens(juce::String::fromUTF8(text.c_str()), ",", "");
    for (const juce::String& part : parts)
        items.push_back(part.trim().toStdString());
    return items;
}

SourceEditorAttributes::SourceEditorAttributes(const XmlNode& node, const XmlNode* style,
                                               DeclarativeUI::SShared& shared, std::uint32_t nbSrc)
{
    const ConstantTable& constants = shared.numericConstants;
    knobSize = XMLUtils::GetBoundedIntAttribute(&node, style, "knob-size", knobSize, INT_MAX, constants);
    sidechainKnobSize = XMLUtils::GetBoundedIntAttribute(&node, style, "sidechain-knob-size",
                                                         sidechainKnobSize, INT_MAX, constants);
    spaceBetweenKnobs =
        XMLUtils::GetBoundedIntAttribute(&node, style, "space-between-knobs", 0, INT_MAX, constants);
    // The bound of 255 makes the cast to 8 bits lossless.
    maxKnobPerRow = static_cast<std::uint8_t>(XMLUtils::GetBoundedUnsignedAttribute(
        &node, style, "max-knob-per-row", maxKnobPerRow, 255, constants));
    if (maxKnobPerRow == 0)
        VELMARA_THROW("[SourceEditorBase] max-knob-per-row must be at least 1");
    bgMargin = XMLUtils::GetBoundedIntAttribute(&node, style, "bg-margin", bgMargin, INT_MAX, constants);
    margin = XMLUtils::GetBoundedIntAttribute(&node, style, "margin", margin, INT_MAX, constants);
    sidechainZoneBgColour =
        AColour::ReadColourAttribute(&node, "sidechain-zone-bg-color", style, sidechainZoneBgColour, shared);
    tooltipExtraInfoColour = AColour::ReadColourAttribute(&node, "tooltip-extra-info-color", style,
                                                          tooltipExtraInfoColour, shared);
    for (const std::string& colour : ReadList(node, style, shared, "src-colors"))
        srcColours.push_back(AColour::ParseColourString(shared, colour));
    // This also rejects a missing attribute, unless there are no sources.
    if (srcColours.size() != nbSrc)
        VELMARA_THROW(
            "[SourceEditorBase] must define a color for each source through the attribute src-colors");
    srcTooltips = ReadList(node, style, shared, "src-tooltips");
    // All or none: an empty list turns the tooltips off, a partial one would leave sources without
    // a name.
    if (!srcTooltips.empty() && srcTooltips.size() != nbSrc)
        VELMARA_THROW(
            "[SourceEditorBase] must define a tooltip for each source through the attribute src-tooltips");
    srcDisplayed = ReadDisplayed(node, style, shared, nbSrc);
    srcBipolar = ReadBipolar(node, style, shared, nbSrc);
    subsystem = GetStyledBoolAttribute(&node, style, "subsystem", false, constants);
}

}  // namespace Velmara::JuceVelmaraLib
