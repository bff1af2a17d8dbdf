#pragma once

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"

#include "jucevelmaralib/src/graphics/effects/ShadowEffect.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// What the colour-stop parser reads of a build context (constants and the colour parser), copied
// at reading so that a slot can parse colours after the builder that created the bar is gone.
class ColourParsingContext final : public BasicShared {
public:
    explicit ColourParsingContext(const BasicShared& source);
    DeclarativeUI::Signals* GetSignalsByName(const std::string&) override { return nullptr; }
    DeclarativeUI::Slots* GetSlotsByName(const std::string&) override { return nullptr; }
};

// Where the pointer is over a bar: outside the inner bar, on the main value, or taken by a feature
// for another parameter.
enum class BarMouseZone : int { None = 0, Main = 1, Feature = 2 };
// Which bar rectangles a shadow is drawn for.
enum class BarShadowPosition : int { All = 0, Foreground = 1, Background = 2 };

// The "softbar" kind: a vector bar. Inside the component lies the centred inner bar; the value fills
// it from the start, from the far end ("reverse-bar-drawing") or from the middle ("bipolar"), with
// an optional centre line, shadows, a border, a hover look, the MIDI-learn overlay and the disabled
// overlay. Features draw their extra values through the span, interval, marker and band hooks.
class SoftBar : public ISlider {
public:
    static constexpr std::string_view kViewName = "softbar";

    using ISlider::ISlider;

    void ReadXml(const XmlNode* node, DeclarativeUI::SShared& shared) override;
    void UpdateAfterChildrenLoading() override;
    void Draw(juce::Graphics& g) override;
    bool IsBipolar() override { return mBipolar; }
    juce::Rectangle<float> GetValueBounds(float value, float thumbLength) override;
    void DrawValueSpan(juce::Graphics& g, float start, float length, juce::Colour colour, float alpha,
                       bool mirrored) override;
    void DrawValueInterval(juce::Graphics& g, float from, float to, juce::Colour colour, float alpha,
                           bool) override;
    void DrawValueMarker(juce::Graphics& g, float value, juce::Colour colour, float alpha, float) override;
    void RepaintValueChange(float oldValue, float newValue) override;
    void DrawValueBand(juce::Graphics& g, const ValueBand& band, juce::Colour colour, float alpha,
                       float value2) override;
    bool HandleMouseHook(int eventKind, const juce::MouseEvent& e, int& paramId) override;
    bool ShowAsActive() override { return mMouseZone == BarMouseZone::Feature; }
    void mouseMove(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    const AttributeTable& GetAttributesTable() const override;
    bool RegisterSlotOnDemand(const std::string& name) override;

    // The inner bar in component pixels.
    juce::Rectangle<float> GetInnerBar() const;
    float GetInnerWidth() const { return mInnerWidth; }
    float GetInnerHeight() const { return mInnerHeight; }
    BarMouseZone GetMouseZone() const { return mMouseZone; }
    juce::Rectangle<float> GetMarkerBounds(float value) const;

private:
    template <typename T>
    friend struct SoftBarField;

    // Pixels (above 1) or a margin (below 0) become the fraction of the component's size.
    static float ToFraction(float size, int componentSize);
    static BarShadowPosition ReadShadowPosition(const std::string& text, const XmlNode& node);
    // The value bar's rectangle, filled with the current fill.
    juce::Rectangle<float> DrawValueBar(juce::Graphics& g, juce::Rectangle<float> inner, float value,
                                        float corner);
    void SetBarFill(juce::Graphics& g, juce::Rectangle<float> inner, juce::Colour barColour);
    void DrawBarShadows(juce::Graphics& g, juce::Rectangle<float> area, float corner, bool valueBar) const;
    void DrawBackground(juce::Graphics& g, juce::Rectangle<float> inner, float corner, juce::Colour colour);
    void DrawSpanBar(juce::Graphics& g, float start, float length, float thickness);
    void DrawSpanOutline(juce::Graphics& g, float start, float length);
    void DrawBorder(juce::Graphics& g, juce::Rectangle<float> inner);
    bool HoverLookApplies() const;
    void UpdateMouseZone(const juce::MouseEvent& e);
    void UpdateMouseCursor();
    void SetForegroundGradientColour(const std::string& text);

    BarMouseZone mMouseZone = BarMouseZone::None;
    float mInnerWidth = 1.0f;
    float mInnerHeight = 1.0f;
    float mSpanThickness = 1.0f;
    float mSpanGap = 0.0f;
    float mMarkerSize = 1.0f;
    float mMainHandleSize = 0.0f;
    bool mBipolar = false;
    bool mBipolarEqualThickness = false;
    bool mShowSpanOutline = false;
    bool mFullPosition = true;
    juce::Colour mBarHoverColour{0x00FFFFFFu};
    juce::Colour mCentreColour{0x00FFFFFFu};
    bool mInnerCentre = false;
    float mCentreThickness = 1.0f;
    juce::Colour mBorderHoverColour{0x00FFFFFFu};
    int mHoverBehaviour = 0;
    bool mReverseBarDrawing = false;
    std::unique_ptr<ColourParsingContext> mColourContext;
    ShadowEffect mInnerShadow{true, juce::Colour(0xFF000000u), 0.0f, 0, 0, true};
    ShadowEffect mDropShadow{true, juce::Colour(0xFF000000u), 0.0f, 0, 0, false};
    BarShadowPosition mInnerShadowPosition = BarShadowPosition::All;
    BarShadowPosition mDropShadowPosition = BarShadowPosition::All;
};

template <>
inline constexpr bool kSliderPartBuilt<SoftBar> = true;

}  // namespace Velmara::JuceVelmaraLib
