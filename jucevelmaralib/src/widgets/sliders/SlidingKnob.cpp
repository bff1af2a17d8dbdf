/*
 * Draws a knob's value as a short arc that moves along the ring. ReadXml lets the soft knob read
 * its part, then takes the thumb's angle and position; GetThumb turns these and the value into a
 * range in value units, which Draw passes to the inherited arc drawing. The attribute table
 * exposes the same two fields, using the same text parser as the reader.
 */
#include "jucevelmaralib/src/widgets/sliders/SlidingKnob.h"

#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include <cfloat>

namespace Velmara::JuceVelmaraLib {

namespace {

// Names the source in the errors thrown below.
constexpr const char* kSlidingKnobOrigin = "widgets/sliders/SlidingKnob";

}  // namespace

SlidingKnob::ThumbPosition SlidingKnob::ParseThumbPosition(const std::string& text, const std::string& owner)
{
    if (text == "standard")
        return ThumbPosition::Standard;
    if (text == "centered")
        return ThumbPosition::Centered;
    if (text == "left")
        return ThumbPosition::Left;
    if (text == "right")
        return ThumbPosition::Right;
    ThrowXmlError(owner + ": thumb-position unknown: '" + text + "'.", kSlidingKnobOrigin, __LINE__);
}

// An unchanged index causes no repaint. GetThumb treats a value outside the four enumerators like
// Standard, since its switch then matches no case.
void SlidingKnob::SetThumbPositionIndex(int index)
{
    if (index == GetThumbPositionIndex())
        return;
    mThumbPosition = static_cast<ThumbPosition>(index);
    repaint();
}

void SlidingKnob::ReadXml(const XmlNode* node, DeclarativeUI::SShared& shared)
{
    // Has to run first: the bipolar test below relies on what the base reader has read.
    SoftKnob::ReadXml(node, shared);
    const std::string title = GetName();
    if (IsBipolar())
        ThrowXmlError(title + ": SlidingKnob can't be bipolar.", kSlidingKnobOrigin, __LINE__);
    const XmlNode* style = shared.GetPredefinedStyleNode(node);
    // The current angle is passed as the default, so a missing attribute keeps the member's
    // initial value.
    mThumbAngle = XMLUtils::GetBoundedFloatAttribute(node, style, "thumb-angle", mThumbAngle, FLT_MAX,
                                                     shared.numericConstants);
    mThumbPosition = ParseThumbPosition(
        XMLUtils::GetAttributeString(shared, "thumb-position", node, style, "standard"), title);
}

juce::Range<float> SlidingKnob::GetThumb(float v) const
{
    // The thumb's share of the whole sweep. A thumb of 0.15 pi on a knob with 0.75 pi on each side
    // gives 0.15 / 1.5 = 0.1.
    const float length = mThumbAngle / (GetAngle() + GetLeftAngle());
    switch (mThumbPosition) {
        case ThumbPosition::Centered:
            return juce::Range<float>::withStartAndLength(v - length / 2.0f, length);
        case ThumbPosition::Left:
            return juce::Range<float>::withStartAndLength(v - length, length);
        case ThumbPosition::Right:
            return juce::Range<float>::withStartAndLength(v, length);
        case ThumbPosition::Standard:
            break;
    }
    // The offset grows with the value, so the thumb stays within the ring for values from 0 to 1.
    // With length 0.1 it covers 0 to 0.1 at v = 0, 0.45 to 0.55 at 0.5, and 0.9 to 1 at 1. The
    // other positions can reach past an end.
    return juce::Range<float>::withStartAndLength(v - length * v, length);
}

void SlidingKnob::Draw(juce::Graphics& g)
{
    const float t = GetRingThickness();
    DrawArc(g, 0.0f, 1.0f, ArcStyle{BackgroundColour(), 1.0f, t});
    const juce::Range<float> thumb = GetThumb(GetDisplayedValue(GetPaintedParameterId()));
    DrawArc(g, thumb.getStart(), thumb.getLength(), ArcStyle{ForegroundColour(), 1.0f, t});
    // Drawn last and over the full ring, so an active learn colour covers both track and thumb;
    // zero alpha means there is none.
    if (const juce::Colour learn = ActiveLearnColour(); learn.getAlpha() != 0)
        DrawArc(g, 0.0f, 1.0f, ArcStyle{learn, 1.0f, t});
}

const AttributesHolder::AttributeTable& SlidingKnob::GetAttributesTable() const
{
    // Built once on the first call and then shared; the entries refer to members, not to the knob
    // that happened to build the table.
    static const AttributeTable table = [this] {
        AttributeTable built(SoftKnob::GetAttributesTable(), std::string(kViewName));
        built.AddFloatMemberAttribute("thumb-angle", &SlidingKnob::mThumbAngle, 0.15707964f)
            .AddParsedIntAttribute("thumb-position", &SlidingKnob::GetThumbPositionIndex,
                                   &SlidingKnob::SetThumbPositionIndex,
                                   static_cast<int>(ThumbPosition::Standard),
                                   [](const std::string& text, const std::string& owner) {
                                       return static_cast<int>(ParseThumbPosition(text, owner));
                                   });
        return built;
    }();
    return table;
}

}  // namespace Velmara::JuceVelmaraLib
