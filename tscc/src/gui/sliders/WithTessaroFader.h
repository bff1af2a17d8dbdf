#pragma once

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/SliderFeature.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

#include "declarativecore/SShared.h"

#include <array>
#include <string>

namespace Velmara::JuceVelmaraLib::Tessaro {

// The appearance of a centre-zero fader: a zero bar across the slider and a cap (two circles with
// a glow, or an image) at the value. Colour groups are indexed by CapState.
struct TessaroFaderBase {
    enum CapState { kNormal = 0, kHover = 1, kActive = 2, kDisabled = 3 };
    using StateColours = std::array<juce::Colour, 4>;

    float zeroPosition = 0.5f;
    StateColours innerColours{juce::Colour(0xFFFFFFFFu), juce::Colour(0xFFFFFFFFu), juce::Colour(0xFF00FFFFu),
                              juce::Colour(0xFF808080u)};
    StateColours innerBorderColours{juce::Colour(0x00FFFFFFu), juce::Colour(0x00FFFFFFu),
                                    juce::Colour(0x00FFFFFFu), juce::Colour(0x00FFFFFFu)};
    StateColours outerColours{juce::Colour(0x00FFFFFFu), juce::Colour(0x00FFFFFFu), juce::Colour(0x00FFFFFFu),
                              juce::Colour(0x00FFFFFFu)};
    StateColours outerBorderColours{juce::Colour(0xFFFFFFFFu), juce::Colour(0xFFFFFFFFu),
                                    juce::Colour(0xFF00FFFFu), juce::Colour(0xFF808080u)};
    float innerSize = 0.45f;
    float innerHoverSize = 0.8f;
    int outerWidth = -1;
    juce::Colour zeroBarColour{0xFF808080u};
    juce::Colour zeroBarActiveColour{0xFF00FFFFu};
    bool displayZeroBar = true;
    bool splitZeroBar = false;
    int zeroBarWidth = -1;
    std::string capImage;
    std::string capHoverImage;
    std::string capZeroImage;
};

// The "tsfader" drawing: for parameters whose range runs through zero, a zero bar at the value 0
// and a cap at the value that changes colour at zero, under the mouse and when disabled.
class WithTessaroFader : public SliderFeature, public TessaroFaderBase {
public:
    static void RegisterAttributes(AttributesHolder::AttributeTable& table);

    // Throws CException when the main parameter's range does not contain 0 or an image is unknown.
    void ReadXml(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                 const DeclarativeUI::ParametersAttributes& parameters);
    void Paint(juce::Graphics& g);

private:
    CapState StateOf(bool atZero) const;
    void ReadImage(const XmlNode* node, const XmlNode* style, const char* attribute, std::string& name,
                   DeclarativeUI::SShared& shared);
    void PaintZeroBar(juce::Graphics& g, juce::Rectangle<float> zeroRect, bool atZero, float thickness,
                      float ratio) const;
    void PaintCapImage(juce::Graphics& g, juce::Rectangle<float> area, bool atZero) const;
    void PaintCircles(juce::Graphics& g, juce::Rectangle<float> valueRect, bool atZero, float thickness,
                      float ratio) const;
};

}  // namespace Velmara::JuceVelmaraLib::Tessaro

namespace Velmara::JuceVelmaraLib {

template <>
inline constexpr bool kSliderPartBuilt<Tessaro::WithTessaroFader> = true;

template <>
struct SliderFeatureTraits<Tessaro::WithTessaroFader> : SliderFeatureTraits<WithNoFeature> {
    static constexpr bool paint = true;
    static constexpr bool attributes = true;
    static constexpr bool reader = true;
};

}  // namespace Velmara::JuceVelmaraLib
