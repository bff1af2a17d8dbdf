#pragma once

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"

#include "jucevelmaralib/src/graphics/Gradient.h"
#include "jucevelmaralib/src/graphics/effects/ShadowEffect.h"

#include <optional>
#include <string>

namespace Velmara::JuceVelmaraLib {

class BaseLookAndFeel;

// The "softknob" kind: a vector knob. A ring (track, outline rims, value arc, end marks, shadows)
// around an optional centre disc (colour or gradient, three outline rings, shadow, a value needle
// or an icon glyph, a text). Sizes are fractions of the knob radius R; angles are radians from
// 12 o'clock, clockwise. Colour 0x00FFFFFF means "not set".
class SoftKnob : public ISlider {
public:
    static constexpr std::string_view kViewName = "softknob";
    static constexpr juce::uint32 kNoColour = 0x00FFFFFF;
    // The most dots a discrete ring paints (one ellipse each, every paint); more would not be
    // told apart on any knob.
    static constexpr int kMaxRingDiscreteValues = 1024;

    enum class MouseZone : int { Center = 0, Ring = 1, None = 2 };
    enum CenterLayerPosition : int { kUnderEverything = 0, kOverOutlines = 1, kOverOutlinesRing = 2 };
    enum RingShadowPosition : int { kAllArcs = 0, kForegroundArcs = 1, kBackgroundArcs = 2 };

    // One of the three centre outline rings ("center-outline", "center-outer-outline",
    // "center-extra-outline").
    struct OutlineFamily {
        float thickness = 0.0f;
        juce::Colour colour{kNoColour};
        juce::Colour hoverColour{kNoColour};
        float contrast = 0.1f;
        bool gradient = false;
        bool gradientFollowValue = false;
        float gradientSize = 1.0f;
        float gradientAngle = 0.0f;
        juce::Colour gradientStartColour{kNoColour};
        juce::Colour gradientEndColour{kNoColour};
    };

    // How one ring element is drawn by DrawArc: A (radius) and B (thickness) are fractions of R.
    struct ArcStyle {
        juce::Colour colour;
        float radius = 1.0f;
        float thickness = 0.0f;
        bool fill = true;
        float strokeWidth = 1.0f;
        float glow = 0.0f;
        bool clamp = true;
        const Gradient* gradient = nullptr;
        bool fitGradient = false;
    };

    // The needle glyph of the icon font.
    static std::string DefaultIconText();

    SoftKnob(const std::string& title, const ISliderAttribute& settings,
             DeclarativeUI::IParameterControllerGenerator* generator, const std::vector<int>& paramIds);

    // juce::Component.
    void mouseMove(const juce::MouseEvent& e) override;
    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    bool hitTest(int x, int y) override;

    // ISlider.
    void Draw(juce::Graphics& g) override;
    bool IsBipolar() override { return mBipolar; }
    juce::Rectangle<float> GetValueBounds(float value, float size) override;
    // `alpha` scales the colour's opacity; a disabled knob lays "disable-color" over it.
    void DrawValueSpan(juce::Graphics& g, float start, float length, juce::Colour colour, float alpha,
                       bool mirrored) override;
    // `withMarks` draws the halo and, on a knob smaller than its bounds, the end marks.
    void DrawValueInterval(juce::Graphics& g, float from, float to, juce::Colour colour, float alpha,
                           bool withMarks) override;
    void DrawValueMarker(juce::Graphics& g, float value, juce::Colour colour, float alpha,
                         float value2) override;
    void RepaintValueChange(float oldValue, float newValue) override;
    // Two intervals, each two values.
    void RepaintValueRange(const float* intervalA, const float* intervalB) override;
    void DrawValueBand(juce::Graphics& g, const ValueBand& band, juce::Colour colour, float alpha,
                       float value2) override;
    void ReadXml(const XmlNode* node, DeclarativeUI::SShared& shared) override;
    bool HandleMouseHook(int eventKind, const juce::MouseEvent& e, int& paramId) override;
    bool AllowsFeatureMouseHooks() override;
    bool ShowAsActive() override;

    const AttributeTable& GetAttributesTable() const override;
    bool RegisterSlotOnDemand(const std::string& name) override;

    // Drawing steps that derived knobs replace.
    virtual void DrawBackgroundImage(juce::Graphics& g);
    virtual void DrawCenter(juce::Graphics& g, bool centerHovered);
    virtual void DrawCenterText(juce::Graphics& g);
    virtual void DrawCenterOuterOutlines(juce::Graphics& g, bool hovered, juce::Colour centerColour);
    virtual void DrawCenterShadow(juce::Graphics& g, bool hovered);
    virtual void AddRingSegment(juce::Path& path, float x, float y, float w, float h, float fromAngle,
                                float toAngle, float innerProportion);
    virtual void DrawRingTrack(juce::Graphics& g);

    // The single primitive of every ring element, from value `start` over `length`.
    void DrawArc(juce::Graphics& g, float start, float length, const ArcStyle& style);

    // State read by tests and derived knobs.
    bool HasCenter() const { return mHasCenter; }
    MouseZone GetMouseZone() const { return mZone; }
    float GetRingThickness() const { return mRingThickness; }
    float GetCenterSize() const { return mCenterSize; }
    float GetHoverRingThickness() const { return mHoverRingThickness; }
    float GetHoverCenterSize() const { return mHoverCenterSize; }

protected:
    // Geometry, with the hover blend of plain and hovered settings.
    bool IsHoveredOrDragged() const;
    float HoverBlend(float plain, float hovered) const;
    float KnobRadius() const;
    float CurrentRingThickness() const;
    float CurrentCenterSize() const;
    float AngleOf(float value) const;
    float ClampedAngleOf(float value) const;
    juce::Point<float> PointAtAngle(float angle, float radius) const;
    juce::Point<float> PointAt(float value, float radius) const;
    juce::Point<float> Centre() const;
    float PaintedValue();
    float MainValue();
    float LoadScale() const;
    // Overlays the disabled colour when the knob is disabled.
    juce::Colour WithDisabledOverlay(juce::Colour colour) const;
    float GetAngle() const { return mAngle; }
    float GetLeftAngle() const { return mLeftAngle; }
    juce::Colour ForegroundColour();
    juce::Colour BackgroundColour();
    // The needle or icon of the centre value, with the learn colour laid over it.
    void DrawCenterValue(juce::Graphics& g, juce::Colour learn);

private:
    struct ReadContext;

    void ReadRing(ReadContext& read);
    void ReadCenter(ReadContext& read);
    void ReadCenterLook(ReadContext& read);
    static void ReadOutlineFamily(ReadContext& read, const std::string& prefix, OutlineFamily& family,
                                  bool gradientDefault, bool hoverFromColour,
                                  std::optional<juce::Colour> startColourDefault);
    static int ReadCenterLayer(const std::string& text, const std::string& owner,
                               const std::string& attribute);
    static int ReadRingShadowPosition(const std::string& text, const std::string& owner);
    static void ReadShadowRecord(ReadContext& read, const std::string& prefix, ShadowEffect& shadow);
    void ApplySizeRule();
    void UpdateHasCenter();
    void AfterSetting();
    void UpdateZone(const juce::MouseEvent& e);
    void SetZone(MouseZone zone);

    // Drawing helpers.
    void DrawCenterOutline(juce::Graphics& g, const OutlineFamily& family, float thickness, juce::Colour base,
                           bool hovered);
    void DrawSpanOutline(juce::Graphics& g, juce::Colour colour, float from, float to, float glow);
    void DrawRingShadow(juce::Graphics& g, const ShadowEffect& shadow, const juce::Path& path, float width,
                        bool roundedEnds);
    void SetArcFill(juce::Graphics& g, const ArcStyle& style, float a0, float a1, float r, bool reversed);
    void DrawDiscreteDots(juce::Graphics& g, float end, float r);
    juce::Path MarkerPath(float value) const;
    juce::Path BandArc(float from, float to) const;
    juce::Colour LearnColour();
    BaseLookAndFeel* GlowLookAndFeel();

    // Ring geometry and look.
    float mAngle = 2.6703539f;
    float mLeftAngle = 2.6703539f;
    float mRadius = 1.0f;
    float mHoverRadius = 1.0f;
    float mRingThickness = 0.4f;
    float mHoverRingThickness = 0.4f;
    bool mRingGradientFit = true;
    bool mRingRoundedCorners = false;
    bool mRingDiscrete = false;
    int mRingDiscreteNbValues = 0;
    float mRingDiscreteValuesRadius = 10.0f;
    float mRingOutlineThickness = 0.0f;
    bool mRingOutline3D = false;
    juce::Colour mRingOutlineColour{0xFF808080};
    juce::Colour mRingHoverColour{kNoColour};
    float mInnerRingThickness = 0.133f;
    bool mBipolar = false;
    bool mReverseRingDrawing = false;
    bool mHoverColourOnRing = true;
    juce::Colour mMaxAngleColour{kNoColour};
    juce::Colour mBorderHoverColour{kNoColour};
    Gradient mRingGradient;

    // Spans and markers.
    bool mShowSpanOutline = false;
    float mSpanGlow = 0.0f;
    float mSpanHoverGlow = 0.0f;
    float mValueMarkerWidth = 0.03f;
    bool mValueMarkerRounded = false;
    float mBipolarSideOpacity = 1.0f;
    float mBackgroundSpanMin = 0.0f;
    float mBackgroundSpanMax = 1.0f;

    // Centre disc.
    float mCenterSize = 0.0f;
    float mHoverCenterSize = 0.0f;
    juce::Colour mCenterColour{kNoColour};
    juce::Colour mCenterHoverColour{kNoColour};
    bool mCenterGradient = false;
    Gradient mCenterGradientFill;
    bool mCenterShadow = false;
    bool mCenterHoverShadow = false;
    int mCenterShadowPosition = kUnderEverything;
    int mCenterPosition = kOverOutlinesRing;
    float mCenterShadowSize = 0.0f;
    juce::Colour mShadowColour{0x90000000};
    juce::Colour mShadowHoverColour{0x90000000};
    float mShadowOffsetXFactor = 4.0f;
    float mShadowOffsetYFactor = 4.0f;

    // Centre value needle or icon.
    juce::Colour mCenterValueColour{kNoColour};
    juce::Colour mCenterValueMinColour{kNoColour};
    juce::Colour mCenterValueMaxColour{kNoColour};
    float mCenterValueThickness = 0.2f;
    float mCenterValueWidth = 0.6f;
    float mCenterValueStart = 0.0f;
    bool mRoundedCenterValue = false;
    bool mCenterValueDisplayAsIcon = false;
    std::string mCenterValueIconText;
    juce::Colour mCenterValueIconColour{kNoColour};
    float mCenterValueIconSize = 20.0f;
    float mCenterValueIconPosition = 1.0f;

    // Centre text.
    bool mCenterTextDisplay = false;
    bool mCenterTextDisplayValue = false;
    bool mCenterTextValueUnitDisplay = false;
    bool mCenterTextValueDisplayMapping = true;
    bool mCenterTextAutoRotate = false;
    std::string mCenterText;
    float mCenterTextSize = 20.0f;
    juce::Colour mCenterTextColour{0xFFFFFFFF};
    juce::Font mCenterTextFont;
    juce::Font mIconFont;

    // Centre texture.
    bool mCenterNoise = false;
    float mCenterNoiseAlpha = 1.0f;

    // Centre outlines.
    OutlineFamily mCenterOutline;
    OutlineFamily mCenterOuterOutline;
    OutlineFamily mCenterExtraOutline;

    // Shadows.
    ShadowEffect mRingInnerShadow;
    ShadowEffect mRingDropShadow;
    ShadowEffect mCenterValueDropShadow;
    int mRingInnerShadowPosition = kAllArcs;
    int mRingDropShadowPosition = kAllArcs;

    // Mouse.
    float mHitTestRadius = 0.0f;
    bool mFeaturesInterceptCenter = false;
    bool mHasCenter = false;
    MouseZone mZone = MouseZone::None;
};

template <>
inline constexpr bool kSliderPartBuilt<SoftKnob> = true;

}  // namespace Velmara::JuceVelmaraLib
