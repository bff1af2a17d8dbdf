#pragma once

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"

#include <string_view>

namespace Velmara::JuceVelmaraLib {

// The "curveslopeslider" kind: the value as the bend of a quadratic curve across a centred square,
// straight at the middle value. A rising curve goes from the bottom-left corner to the top-right
// one, a falling curve from the top-left to the bottom-right; "rising" also reverses the slider,
// so that a rising curve's control point follows the value.
class CurveSlopeSlider : public ISlider {
public:
    static constexpr std::string_view kViewName = "curveslopeslider";

    using ISlider::ISlider;

    void enablementChanged() override;
    void UpdateAfterChildrenLoading() override;
    void Draw(juce::Graphics& g) override;
    void ReadXml(const XmlNode* node, DeclarativeUI::SShared& shared) override;
    const AttributeTable& GetAttributesTable() const override;

    // The square the curve spans, in component pixels.
    juce::Rectangle<float> GetCurveSquare() const;
    // The curve's start, control point and end.
    struct CurvePoints {
        juce::Point<float> start;
        juce::Point<float> control;
        juce::Point<float> end;
    };
    CurvePoints GetCurvePoints();
    bool IsRising() const { return mRising; }

private:
    bool mRising = true;
    float mMargin = 6.0f;
    float mCurveSize = 4.0f;
};

template <>
inline constexpr bool kSliderPartBuilt<CurveSlopeSlider> = true;

}  // namespace Velmara::JuceVelmaraLib
