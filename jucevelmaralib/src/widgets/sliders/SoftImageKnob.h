#pragma once

#include "jucevelmaralib/src/widgets/sliders/SoftKnob.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// The "softimageknob" kind: a soft knob whose centre is an image ("center-image", with a
// "center-hover-image" variant) instead of a drawn disc, whose background image ("bg-image") can
// be tinted, and which shows the "span-hover-image" while the pointer is over the ring.
class SoftImageKnob : public SoftKnob {
public:
    static constexpr std::string_view kViewName = "softimageknob";

    using SoftKnob::SoftKnob;

    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void UpdateAfterChildrenLoading() override;
    void ReadXml(const XmlNode* node, DeclarativeUI::SShared& shared) override;
    void DrawBackgroundImage(juce::Graphics& g) override;
    void DrawCenter(juce::Graphics& g, bool centerHovered) override;
    const AttributeTable& GetAttributesTable() const override;

    // The centre image's rectangle at the load size (fractions of the component until loading
    // finishes when it was given relative).
    juce::Rectangle<float> GetCenterImageBounds() const
    {
        return {mCenterX, mCenterY, mCenterWidth, mCenterHeight};
    }

private:
    juce::Colour mBgImageColour{kNoColour};
    juce::Colour mSpanHoverImageColour{kNoColour};
    float mCenterX = 0.0f;
    float mCenterY = 0.0f;
    float mCenterWidth = 0.0f;
    float mCenterHeight = 0.0f;
    bool mRelative = false;
};

template <>
inline constexpr bool kSliderPartBuilt<SoftImageKnob> = true;

}  // namespace Velmara::JuceVelmaraLib
