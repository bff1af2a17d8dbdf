#pragma once

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"

namespace Velmara::JuceVelmaraLib {

// The "softbar" kind: a vector bar. Inside the component lies the centred inner bar; the value fills
// it from the start, from the far end ("reverse-bar-drawing") or from the middle ("bipolar"), with
// an optional centre line, the MIDI-learn overlay and the disabled overlay.
class SoftBar : public ISlider {
public:
    static constexpr std::string_view kViewName = "softbar";

    using ISlider::ISlider;

    void ReadXml(const XmlNode* node, DeclarativeUI::SShared& shared) override;
    void UpdateAfterChildrenLoading() override;
    void Draw(juce::Graphics& g) override;
    bool IsBipolar() override { return mBipolar; }
    juce::Rectangle<float> GetValueBounds(float value, float thumbLength) override;

    // The inner bar in component pixels.
    juce::Rectangle<float> GetInnerBar() const;
    float GetInnerWidth() const { return mInnerWidth; }
    float GetInnerHeight() const { return mInnerHeight; }

private:
    // Pixels (above 1) or a margin (below 0) become the fraction of the component's size.
    static float ToFraction(float size, int componentSize);
    void DrawValueBar(juce::Graphics& g, juce::Rectangle<float> inner, float value, float corner);

    float mInnerWidth = 1.0f;
    float mInnerHeight = 1.0f;
    bool mBipolar = false;
    bool mFullPosition = true;
    juce::Colour mBarHoverColour{0x00FFFFFFu};
    juce::Colour mCentreColour{0x00FFFFFFu};
    bool mInnerCentre = false;
    float mCentreThickness = 1.0f;
    bool mReverseBarDrawing = false;
};

template <>
inline constexpr bool kSliderPartBuilt<SoftBar> = true;

}  // namespace Velmara::JuceVelmaraLib
