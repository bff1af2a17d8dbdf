/*
 * Turns two normalised cuts into a line of corner points and strokes it. Model updates only store
 * the cuts and request a repaint; the outline is computed again on each draw from the current
 * size, scale and cuts, so no stored points can go stale. The geometry needs no component and can
 * be called alone.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/EQIconVisualizer.h"

#include "basictools/core/CException.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cfloat>

namespace Velmara::JuceVelmaraLib {

// Gives 2 points for the flat line, 4 when one cut is active and 6 when both are, so the result is
// never empty.
std::vector<juce::Point<float>> EqIconOutline(juce::Rectangle<float> size, float scale,
                                              const EqIconCurve& curve, float lowCut, float highCut)
{
    const float stroke = scale * curve.thickness;
    // Half the stroke is added because the line is centred on its points: a thickness of 2 puts
    // the centre at 1 and the outer edge on the padding.
    const float x0 = scale * curve.paddingX + stroke / 2.0f;
    const float y0 = scale * curve.paddingY + stroke / 2.0f;
    // Padding wider than the component would give a negative size, so it stops at 0.
    const float innerWidth = std::max(0.0f, size.getWidth() - (2.0f * scale * curve.paddingX + stroke));
    const float innerHeight = std::max(0.0f, size.getHeight() - (2.0f * scale * curve.paddingY + stroke));
    const float bottom = y0 + innerHeight;
    // The comparison is exact: a low cut just above 0 already gets a rising edge.
    if (lowCut == 0.0f && highCut == 1.0f)
        return {{x0, y0}, {x0 + innerWidth, y0}};

    const float slope = scale * curve.slope;
    // One slope is reserved on each side so that the feet of the edges stay inside. An inner width
    // of 48 with slope 5 leaves 38, and a cut of 0.5 lands at 1 + 5 + 19 = 25.
    const float span = innerWidth - 2.0f * slope;
    // A low cut above the high cut is pulled down to it, so the rise never ends to the right of
    // the fall: 0.8 and 0.3 both give 0.3.
    const float xLow = x0 + slope + std::min(lowCut, highCut) * span;
    const float xHigh = x0 + slope + highCut * span;
    std::vector<juce::Point<float>> points;
    if (lowCut != 0.0f)
        points = {{x0, bottom}, {xLow - slope, bottom}, {xLow, y0}};
    else
        points = {{x0, y0}};
    float end = y0;
    if (highCut != 1.0f) {
        points.insert(points.end(), {{xHigh, y0}, {xHigh + slope, bottom}});
        end = bottom;
    }
    points.emplace_back(x0 + innerWidth, end);
    return points;
}

namespace {

// Without a parameter list the single id is used, so the result has at least one entry; an id of
// -1 is left for the constructor to refuse.
std::vector<int> ListedIds(const DeclarativeUI::ParametersAttributes& attributes)
{
    return attributes.paramIds.empty() ? std::vector<int>{attributes.paramId} : attributes.paramIds;
}

}  // namespace

EQIconVisualizer::EQIconVisualizer(const std::string& name,
                                   DeclarativeUI::IParameterControllerGenerator* generator,
                                   const std::vector<int>& paramIds)
    : SmartComponent(name), IViewControlled(generator, paramIds, this)
{
    // UpdateViewFromModel uses entries 0 and 1 without checking the size, so construction must
    // fail when either is absent. The size test comes first to keep the index valid.
    for (std::size_t index : {0u, 1u})
        if (index >= paramIds.size() || paramIds[index] == -1)
            throw CException(name + ": Missing required parameter " + ".",
                             "EQIconVisualizer::EQIconVisualizer", __LINE__);
}

std::unique_ptr<DeclarativeUI::SmartComponent> EQIconVisualizer::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    auto icon = std::make_unique<EQIconVisualizer>(creation.title, attributes.builder, ListedIds(attributes));
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    const ConstantTable& constants = creation.shared.numericConstants;
    EqIconCurve& curve = icon->mCurve;
    // The pointers lead into the icon's own curve, so each value read replaces the default in
    // place.
    for (auto [attribute, value] :
         {std::pair{"curve-padding-x", &curve.paddingX}, std::pair{"curve-padding-y", &curve.paddingY},
          std::pair{"curve-thickness", &curve.thickness}, std::pair{"curve-slope-in-pixels", &curve.slope}})
        *value =
            XMLUtils::GetBoundedFloatAttribute(&creation.node, style, attribute, *value, FLT_MAX, constants);
    return icon;
}

void EQIconVisualizer::UpdateViewFromModel(std::uint32_t paramId)
{
    const int id = static_cast<int>(paramId);
    const std::vector<DeclarativeUI::ParamEntry>& params = GetParams();
    // Both entries are tested even after a match, so one parameter used for both cuts updates
    // both. Without a controller the last value stays.
    for (std::size_t index : {0u, 1u})
        if (params[index].paramId == id && params[index].controller)
            (index == 0 ? mLowCut : mHighCut) = params[index].controller->GetValue();
    repaint();
}

void EQIconVisualizer::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    // The outline depends on the bounds and the scale, so a new layout needs a new drawing.
    repaint();
}

void EQIconVisualizer::Draw(juce::Graphics& g)
{
    SmartComponent::Draw(g);
    const float scale = GetScaleFactor();
    const std::vector<juce::Point<float>> points =
        EqIconOutline(getLocalBounds().toFloat(), scale, mCurve, mLowCut, mHighCut);
    juce::Path path;
    path.startNewSubPath(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    g.setColour(FindStateStyle().Text().GetTextColour());
    g.strokePath(path, juce::PathStrokeType(scale * mCurve.thickness, juce::PathStrokeType::curved,
                                            juce::PathStrokeType::rounded));
}

}  // namespace Velmara::JuceVelmaraLib
