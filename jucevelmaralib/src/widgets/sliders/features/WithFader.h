#pragma once

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/SliderFeature.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

#include "declarativecore/SShared.h"

#include <optional>
#include <string>

namespace Velmara::JuceVelmaraLib {

enum class FaderShape : int { Rectangle = 0, Circle = 1, MoustacheBox = 2 };

// The "fader" feature: a cap drawn at the main value (an image, or a vector rectangle, circle or
// moustache box with glow, shadow, border, text and arrow glyphs). A press off the cap makes the
// value jump to the pointer; a press on it drags as usual.
class WithFader : public SliderFeature {
public:
    static void RegisterAttributes(AttributesHolder::AttributeTable& table);
    static int ParseShape(const std::string& text, const std::string& owner);

    void ReadXml(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                 const DeclarativeUI::ParametersAttributes& parameters);
    void Paint(juce::Graphics& g);
    bool HitTest(int x, int y);
    bool HandleMouseHook(int eventKind, const juce::MouseEvent& e, int& paramId);
    float GetDragSensitivity(const juce::MouseEvent& e, int paramId);
    juce::Point<int> GetPopupPosition() override;

    // The cap's rectangle at the current value, in slider pixels.
    juce::Rectangle<float> GetCapBounds();

    // The features derived from the fader draw its cap and animate its paddings.
protected:
    float MainValue();
    float HeightRatio();
    float EffectiveSize();
    bool InHoverState();
    juce::Rectangle<float> ValueRectangle(float value, float length);
    void SetCapImage(const std::string& name, const std::string& title);
    void SetStateImage(const std::string& attribute, const std::string& name, const std::string& title,
                       const std::string& capImageName);
    void RegisterSlots(const std::string& title, const std::string& capImageName);
    void ReadArrows(const XmlNode* node, const XmlNode* style, DeclarativeUI::SShared& shared);
    void DrawImageCap(juce::Graphics& g, juce::Rectangle<float> cap, const juce::Image& image, bool overlay);
    void DrawVectorCap(juce::Graphics& g, juce::Rectangle<float> cap, juce::Colour fill);
    juce::Path CapPath(juce::Rectangle<float> cap, juce::Rectangle<float> inner);
    void DrawBorder(juce::Graphics& g, juce::Rectangle<float> cap, juce::Rectangle<float> inner);
    void DrawText(juce::Graphics& g, juce::Rectangle<float> inner);
    void DrawArrows(juce::Graphics& g, juce::Rectangle<float> cap);

    int GetShape() const { return static_cast<int>(mShape); }
    void SetShape(int shape) { mShape = static_cast<FaderShape>(shape); }
    std::string GetNextIcon() const { return mNextIcon; }
    void SetNextIcon(const std::string& icon) { mNextIcon = icon; }
    std::string GetPreviousIcon() const { return mPreviousIcon; }
    void SetPreviousIcon(const std::string& icon) { mPreviousIcon = icon; }

    FaderShape mShape = FaderShape::Rectangle;
    float mSize = 0.0f;
    float mHoverSizeRatio = 1.0f;
    float mMoustacheExternalSize = 0.0f;
    juce::Colour mColour{0x00000000u};
    juce::Colour mHoverColour{0x00000000u};
    juce::Colour mBorderColour{0x00000000u};
    juce::Colour mHoverBorderColour{0x00000000u};
    bool mGlow = false;
    float mGlowSize = 17.0f;
    float mCornersSize = 0.0f;
    int mPaddingWidth = 0;
    int mPaddingHeight = 0;
    juce::Colour mShadowColour{0xFF000000u};
    float mShadowSize = 0.0f;
    float mShadowX = 0.0f;
    float mShadowY = 0.0f;
    float mBorderThickness = 0.0f;
    float mHoverBorderThickness = 0.0f;
    bool mJumpToMouse = true;
    bool mWithText = false;
    bool mWithStaticText = false;
    bool mHitTestEnabled = false;
    float mHitBoxExpand = 0.0f;
    std::optional<DragReleasePos> mSavedDragReleasePos;
    bool mForceDragReleasePos = false;
    bool mDisplayArrows = false;
    bool mDisplayArrowsOnHoverOnly = false;
    // Loaded only when arrows are shown, so a fader without arrows needs no icon font.
    juce::Font mArrowsFont;
    float mArrowsSize = 15.0f;
    juce::Colour mArrowsColour{0xFFFFFFFFu};
    std::string mNextIcon;
    std::string mPreviousIcon;
    float mArrowsSpacing = 0.0f;
    bool mTooltipTracking = false;
};

template <>
inline constexpr bool kSliderPartBuilt<WithFader> = true;

template <>
struct SliderFeatureTraits<WithFader> : SliderFeatureTraits<WithNoFeature> {
    static constexpr bool hitTest = true;
    static constexpr bool paint = true;
    static constexpr bool mouseHook = true;
    static constexpr bool dragSensitivity = true;
    static constexpr bool attributes = true;
    static constexpr bool reader = true;
};

}  // namespace Velmara::JuceVelmaraLib
