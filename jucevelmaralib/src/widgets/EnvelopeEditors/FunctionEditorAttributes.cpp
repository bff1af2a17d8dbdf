/*
 * Fills the function editor's look from an XML element and its predefined style, with a default
 * for each value given in neither. The base class reads the pin attributes first; flags, numbers
 * and colours follow, then the feedback kind and the folders. Some reads use earlier results, so
 * their order matters: the selected fill colour defaults to the point colour, and the preset
 * folder extends the root folder. An unknown feedback type throws midway, leaving the folders
 * unset.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionEditorAttributes.h"

#include "jucevelmaralib/src/graphics/AColour.h"

#include "basictools/core/CException.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <cfloat>
#include <climits>

namespace Velmara::JuceVelmaraLib {

void FunctionEditorAttributes::Read(const XmlNode& node, DeclarativeUI::SShared& shared)
{
    LooperPinAttributes::Read(node, shared);
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const ConstantTable& constants = shared.numericConstants;
    // These three helpers bind the element, style and constants, so each attribute below needs
    // just its name and its default. The two numeric ones also pass the largest value of their
    // type as the upper bound.
    const auto flag = [&](const char* name, bool value) {
        return GetStyledBoolAttribute(&node, style, name, value, constants);
    };
    const auto number = [&](const char* name, float value) {
        return XMLUtils::GetBoundedFloatAttribute(&node, style, name, value, FLT_MAX, constants);
    };
    const auto whole = [&](const char* name, int value) {
        return XMLUtils::GetBoundedIntAttribute(&node, style, name, value, INT_MAX, constants);
    };
    edgeContinuity = flag("edge-continuity", true);
    resetValue = number("reset-value", 0.0f);
    ReadColours(node, style, shared);
    pointSize = whole("point-size", 40);
    pointBorderSize = number("point-border-size", 2.0f);
    selectedPointCircleAround = flag("selected-point-circle-around", true);
    segmentHandleSize = whole("segment-handle-size", 30);
    pointsLimit =
        XMLUtils::GetBoundedUnsignedAttribute(&node, style, "points-limit", 32, UINT_MAX, constants);
    maxTension = number("max-tension", 1000.0f);
    stereoFeedback = flag("stereo-feedback", false);
    feedbackWidth = number("feedback-width", -1.0f);
    midiCurve = flag("midi-curve", false);
    ReadFeedbackType(node, style, shared);
    // The root folder must be set before the preset folder, which is plain concatenation: no
    // separator is added here between the two parts.
    rootFolder = flag("is-sample-path", false) ? shared.GetSamplesFolder() : shared.guiFolder;
    presetFolder = rootFolder + XMLUtils::GetAttributeString(shared, "preset-folder", &node, style, "");
}

void FunctionEditorAttributes::ReadColours(const XmlNode& node, const XmlNode* style,
                                           DeclarativeUI::SShared& shared)
{
    const auto colour = [&](const char* name, juce::Colour value) {
        return AColour::ReadColourAttribute(&node, name, style, value, shared);
    };
    // Each field's current value serves as its default, so the initial colours in the header apply
    // when an attribute is absent.
    pointColour = colour("point-color", pointColour);
    unselectedFillColour = colour("unselected-fill-point-color", unselectedFillColour);
    // Falls back to the point colour just read, not to this field's own initial value, so it has
    // to come after that line.
    selectedFillColour = colour("selected-fill-point-color", pointColour);
    specificPointColour = colour("point-specific-color", specificPointColour);
    curveColour = colour("curve-color", curveColour);
    gridColour = colour("grid-color", gridColour);
    feedbackColour = colour("feedback-color", feedbackColour);
}

void FunctionEditorAttributes::ReadFeedbackType(const XmlNode& node, const XmlNode* style,
                                                DeclarativeUI::SShared& shared)
{
    static const char* const kTypes[] = {"smooth-scanner", "hard-scanner", "vertical-bar", "point"};
    const std::string type = XMLUtils::GetAttributeString(shared, "feedback-type", &node, style, "");
    // Without the attribute the type keeps its initial value 0, the smooth scanner.
    if (type.empty())
        return;
    const auto found = std::find(std::begin(kTypes), std::end(kTypes), type);
    if (found == std::end(kTypes))
        VELMARA_THROW("[FunctionEditor] Unknown feedback type " + type);
    // The position in kTypes becomes the stored number, so "vertical-bar" gives 2. Reordering the
    // names would change what the drawing code sees.
    feedbackType = static_cast<int>(found - std::begin(kTypes));
    // Index 3 is "point", the one kind whose size attribute is read; the others leave the size as
    // it was.
    if (feedbackType == 3)
        feedbackPointSize = XMLUtils::GetBoundedIntAttribute(&node, style, "feedback-point-size", 35, INT_MAX,
                                                             shared.numericConstants);
}

}  // namespace Velmara::JuceVelmaraLib
