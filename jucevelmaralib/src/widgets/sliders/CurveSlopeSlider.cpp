/*
 * Draws a slider's value as a quadratic curve whose ends are fixed corners of a centred square and
 * whose control point slides along the other diagonal. ReadXml ties the reverse setting to the
 * curve's direction, GetCurvePoints turns the value into geometry, and Draw strokes it in the text
 * colour.
 */
#include "jucevelmaralib/src/widgets/sliders/CurveSlopeSlider.h"

#include "jucevelmaralib/src/widgets/sliders/SliderCursor.h"

#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cfloat>

namespace Velmara::JuceVelmaraLib {

void CurveSlopeSlider::ReadXml(const XmlNode* node, DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(node);
    const ConstantTable& constants = shared.numericConstants;
    mRising = GetStyledPlainBoolAttribute(node, style, "rising", true);
    mMargin = XMLUtils::GetBoundedFloatAttribute(node, style, "margin", 6.0f, FLT_MAX, constants);
    mCurveSize = XMLUtils::GetBoundedFloatAttribute(node, style, "curve-size", 4.0f, FLT_MAX, constants);
    // Must follow the reading of mRising; it overrides whatever reverse setting the slider was
    // built with.
    mReverse = mRising;
}

void CurveSlopeSlider::UpdateAfterChildrenLoading()
{
    ApplyValueDragCursor(*this);
}

void CurveSlopeSlider::enablementChanged()
{
    ApplyValueDragCursor(*this);
    SmartComponent::enablementChanged();
}

juce::Rectangle<float> CurveSlopeSlider::GetCurveSquare() const
{
    const auto w = static_cast<float>(getWidth());
    const auto h = static_cast<float>(getHeight());
    // At scale 1, a 100 x 60 slider with margin 6 gives a side of 60 - 12 = 48 at (26, 6).
    const float m = GetScaleFactor() * mMargin;
    const float side = std::min(w, h) - 2.0f * m;
    return {(w - side) * 0.5f, (h - side) * 0.5f, side, side};
}

CurveSlopeSlider::CurvePoints CurveSlopeSlider::GetCurvePoints()
{
    const juce::Rectangle<float> square = GetCurveSquare();
    const float x0 = square.getX();
    const float y0 = square.getY();
    const float s = square.getWidth();
    const float v = GetParamController(GetMainParameterId())->GetNormalizedValue();
    const float d = mReverse ? 1.0f - v : v;
    if (mRising) {
        // Undoes the flip above when mReverse is set, so t equals v: 0 bends towards the top-left,
        // 1 towards the bottom-right, and 0.5 lies on the straight line.
        const float t = 1.0f - d;
        return {{x0, y0 + s}, {x0 + s * t, y0 + s * t}, {x0 + s, y0}};
    }
    const float t = d;
    return {{x0, y0}, {x0 + s * t, y0 + (1.0f - t) * s}, {x0 + s, y0 + s}};
}

void CurveSlopeSlider::Draw(juce::Graphics& g)
{
    SmartComponent::Draw(g);
    const CurvePoints points = GetCurvePoints();
    juce::Path curve;
    curve.startNewSubPath(points.start);
    curve.quadraticTo(points.control, points.end);
    g.setColour(Text().GetTextColour());
    g.strokePath(curve, juce::PathStrokeType(GetScaleFactor() * mCurveSize, juce::PathStrokeType::curved,
                                             juce::PathStrokeType::butt));
}

const AttributesHolder::AttributeTable& CurveSlopeSlider::GetAttributesTable() const
{
    // Built once and shared by all instances. Entries are member pointers, so setting "rising"
    // here changes mRising and leaves mReverse alone.
    static const AttributeTable table = [this] {
        AttributeTable built(ISlider::GetAttributesTable(), std::string(kViewName));
        built.AddRealMember("curve-size", &CurveSlopeSlider::mCurveSize, 4.0f)
            .AddRealMember("margin", &CurveSlopeSlider::mMargin, 6.0f)
            .AddBoolMember("rising", &CurveSlopeSlider::mRising, true);
        return built;
    }();
    return table;
}

}  // namespace Velmara::JuceVelmaraLib
