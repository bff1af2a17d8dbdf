#include "jucevelmaralib/src/widgets/sliders/features/WithVaryingColor.h"

#include "jucevelmaralib/src/graphics/AColour.h"

#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr juce::uint32 kNoColour = 0x00FFFFFF;

[[noreturn]] void Fail(const std::string& title, const char* what, int line)
{
    ThrowXmlError("(" + title + ") WithVaryingColor: " + what, "widgets/sliders/WithVaryingColor", line);
}

// One 8-bit channel of end x e + neutral x (1 - e), truncated.
juce::uint32 Channel(juce::uint32 end, juce::uint32 neutral, int shift, double e)
{
    const double mixed = static_cast<double>((end >> shift) & 0xFF) * e +
                         static_cast<double>((neutral >> shift) & 0xFF) * (1.0 - e);
    return (static_cast<juce::uint32>(static_cast<std::int64_t>(mixed)) & 0xFF) << shift;
}

}  // namespace

void WithVaryingColor::RegisterAttributes(AttributesHolder::AttributeTable& table)
{
    table.AddRealMember<WithVaryingColor>("min-alpha", &WithVaryingColor::mMinAlpha, 0.5f)
        .AddRealMember<WithVaryingColor>("max-alpha", &WithVaryingColor::mMaxAlpha, 1.0f)
        .AddRealMember<WithVaryingColor>("alpha-origin", &WithVaryingColor::mAlphaOrigin, 0.5f)
        .AddColourMember<WithVaryingColor>("positive-color", &WithVaryingColor::mPositiveColour,
                                           juce::Colour(kNoColour))
        .AddColourMember<WithVaryingColor>("neutral-color", &WithVaryingColor::mNeutralColour,
                                           juce::Colour(kNoColour))
        .AddColourMember<WithVaryingColor>("negative-color", &WithVaryingColor::mNegativeColour,
                                           juce::Colour(kNoColour));
}

void WithVaryingColor::ReadXml(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                               const DeclarativeUI::ParametersAttributes&)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(node);
    const auto number = [&](const char* name, float fallback) {
        return static_cast<float>(
            GetBoundedNumberAttribute(node, style, name, shared.numericConstants, fallback, FLT_MAX));
    };
    mMinAlpha = number("min-alpha", 0.5f);
    if (mMinAlpha < 0.0f || mMinAlpha > 1.0f)
        Fail(title, "Invalid min alpha", __LINE__);
    mMaxAlpha = number("max-alpha", 1.0f);
    if (mMaxAlpha > 1.0f || mMaxAlpha < mMinAlpha)
        Fail(title, "Invalid max alpha", __LINE__);
    mAlphaOrigin = number("alpha-origin", 0.5f);
    if (mAlphaOrigin < 0.0f || mAlphaOrigin > 1.0f)
        Fail(title, "Invalid alpha origin", __LINE__);
    mPositiveColour = AColour::ReadColourAttribute(node, "positive-color", style, mPositiveColour, shared);
    mNeutralColour = AColour::ReadColourAttribute(node, "neutral-color", style, mNeutralColour, shared);
    mNegativeColour = AColour::ReadColourAttribute(node, "negative-color", style, mNegativeColour, shared);
    mAlphaSpan = std::max(mAlphaOrigin - mMinAlpha, mMaxAlpha - mAlphaOrigin);
}

juce::Colour WithVaryingColor::BlendedColour(float value) const
{
    const juce::uint32 end = (value < 0.5f ? mNegativeColour : mPositiveColour).getARGB();
    const juce::uint32 neutral = mNeutralColour.getARGB();
    const double e = std::abs(2.0 * static_cast<double>(value) - 1.0);
    return juce::Colour(Channel(end, neutral, 24, e) | Channel(end, neutral, 16, e) |
                        Channel(end, neutral, 8, e) | Channel(end, neutral, 0, e));
}

juce::Colour WithVaryingColor::AlphaColour(float value) const
{
    float t = std::abs(value - mAlphaOrigin) / mAlphaSpan;
    t = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
    const float alpha = mMinAlpha + t * (mMaxAlpha - mMinAlpha);
    // The drawable's colour now: the builder's "bg-color" or a colour slot may have replaced ours.
    const juce::Colour base = GetSlider()->Background().GetColour();
    juce::uint8 byte = 0;
    if (alpha >= 1.0f)
        byte = 255;
    else if (alpha > 0.0f)
        byte = static_cast<juce::uint8>(std::nearbyint(alpha * 255.0f));
    return base.withAlpha(byte);
}

void WithVaryingColor::OnParameterChanged(int paramId)
{
    ISlider& slider = *GetSlider();
    if (paramId != slider.GetPaintedParameterId())
        return;
    const float value = slider.GetDisplayedValue(paramId);
    const bool colourMode = !mPositiveColour.isTransparent() || !mNeutralColour.isTransparent() ||
                            !mNegativeColour.isTransparent();
    const juce::Colour colour = colourMode ? BlendedColour(value) : AlphaColour(value);
    if (!mColourSet || slider.Background().GetColour() != colour) {
        mColourSet = true;
        slider.Background().SetColour(colour);
    }
    slider.repaint();
}

}  // namespace Velmara::JuceVelmaraLib
