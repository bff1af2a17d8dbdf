#pragma once

#include "jucevelmaralib/src/widgets/sliders/SoftKnob.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// The "slidingknob" kind: a soft knob whose value is a short thumb arc sliding along the ring
// track, instead of an arc growing from the start.
class SlidingKnob : public SoftKnob {
public:
    static constexpr std::string_view kViewName = "slidingknob";
    // How the thumb sits relative to the value.
    enum class ThumbPosition : int { Standard = 0, Centered = 1, Left = 2, Right = 3 };

    using SoftKnob::SoftKnob;

    void Draw(juce::Graphics& g) override;
    void ReadXml(const XmlNode* node, DeclarativeUI::SShared& shared) override;
    const AttributeTable& GetAttributesTable() const override;

    // Exact, case-sensitive: "standard", "centered", "left", "right"; other texts throw.
    static ThumbPosition ParseThumbPosition(const std::string& text, const std::string& owner);
    // The thumb's start and length in value units at the slider value v.
    juce::Range<float> GetThumb(float v) const;

private:
    int GetThumbPositionIndex() const { return static_cast<int>(mThumbPosition); }
    void SetThumbPositionIndex(int index);

    float mThumbAngle = 0.15707964f;
    ThumbPosition mThumbPosition = ThumbPosition::Standard;
};

template <>
inline constexpr bool kSliderPartBuilt<SlidingKnob> = true;

}  // namespace Velmara::JuceVelmaraLib
