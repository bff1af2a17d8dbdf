/*
 * Draws a fader together with the random value that an amount and a deviation would give it.
 * ReadXml finds the parameter indices and colours, OnParameterChanged then caches amount,
 * deviation and lock, and painting and tooltip work from those cached members, while the main
 * value is read from the slider at each use. Offset turns the deviation into a distance from the
 * value, and StepIndex puts the result on the steps of a discrete parameter. The second class
 * reuses these helpers but paints two caps in place of band and marker.
 */
#include "jucevelmaralib/src/widgets/sliders/features/WithFaderRandom.h"

#include "jucevelmaralib/src/graphics/AColour.h"

#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

namespace Velmara::JuceVelmaraLib {

namespace {

// Alphas out of 255: 76 is about 30 % and 51 is 20 %.
constexpr juce::uint8 kMarkerAlpha = 76;
constexpr juce::uint8 kGhostAlpha = 51;

}  // namespace

void WithFaderRandom::ReadXml(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                              const DeclarativeUI::ParametersAttributes& parameters)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(node);
    const ConstantTable& constants = shared.numericConstants;
    // Runs before the colours are read because the marker colour falls back to mColour, a member
    // of the base, at a lower alpha.
    WithFader::ReadXml(node, title, shared, parameters);
    mAmountIndex = parameters.GetParamIndexByName("rand-amount");
    mDeviationIndex = parameters.GetParamIndexByName("deviation");
    mLockIndex = parameters.GetParamIndexByName("rand-lock");
    mRandomColour = AColour::ReadColourAttribute(node, "rand-color", style, mRandomColour, shared);
    mRandomMarkerColour = AColour::ReadColourAttribute(node, "rand-fader-color", style,
                                                       mColour.withAlpha(kMarkerAlpha), shared);
    // This amount holds until the "rand-amount" parameter first reports a change, and for good
    // when the element has no such parameter.
    mAmount =
        XMLUtils::GetBoundedFloatAttribute(node, style, "rand-default-value", mAmount, FLT_MAX, constants);
    mTriangleRandom = GetStyledBoolAttribute(node, style, "triangle-random", mTriangleRandom, constants);
    mShowRandomBackground =
        GetStyledBoolAttribute(node, style, "show-random-background", mShowRandomBackground, constants);
    mScaledRandomAmount =
        GetStyledBoolAttribute(node, style, "scaled-rand-amount", mScaledRandomAmount, constants);
    GetSlider()->RegisterSlot<void(int)>("ShowRandomBackground", [this](int value) {
        mShowRandomBackground = value > 0;
        GetSlider()->repaint();
    });
}

// A deviation parameter of 0..1 is stretched to -1..1, so 0.75 is cached as 0.5 and 0.5 as 0, no
// deviation. A change of another parameter returns before the repaint.
void WithFaderRandom::OnParameterChanged(int paramId)
{
    ISlider& slider = *GetSlider();
    // Index -1 marks a parameter the element doesn't have; it is tested first so that it is never
    // looked up.
    const auto matches = [&](int index) { return index != -1 && slider.GetParamIdFromIdx(index) == paramId; };
    const auto value = [&] { return slider.GetDisplayedValue(paramId); };
    if (matches(mAmountIndex))
        mAmount = value();
    else if (matches(mDeviationIndex))
        mDeviation = 2.0f * value() - 1.0f;
    else if (matches(mLockIndex))
        mLocked = value() > 0.5f;
    else
        return;
    slider.repaint();
}

float WithFaderRandom::ShownValue()
{
    ISlider& slider = *GetSlider();
    return slider.GetDisplayedValue(slider.GetMainParameterId());
}

float WithFaderRandom::Offset(float value)
{
    // The plain deviation is a fraction in -1..1 that the caller may still scale by mAmount.
    if (!mTriangleRandom)
        return mDeviation;
    const float lo = -mAmount * value;
    const float hi = mAmount * (1.0f - value);
    // The span works out to mAmount, so an amount of 0 leaves no width, and returning here avoids
    // dividing by it below.
    const float span = hi - lo;
    if (span <= 0.0f)
        return 0.0f;
    // The deviation becomes a probability t in 0..1, and -lo / span is the share of the triangle
    // below its mode. With amount 1 and value 0.25, lo is -0.25 and hi 0.75: t = 0 takes the lower
    // branch and gives -0.25, t = 1 the upper one and gives 0.75. Both branches give 0 where they
    // meet.
    const float t = (mDeviation + 1.0f) * 0.5f;
    if (-lo / span > t)
        return lo + std::sqrt(t * span * -lo);
    return hi - std::sqrt((1.0f - t) * span * hi);
}

int WithFaderRandom::StepIndex(float value, int items)
{
    if (items <= 0)
        return 0;
    // The upper clamp is for value 1.0, which with 4 items would give index 4, one past the last.
    return std::max(0, std::min(static_cast<int>(static_cast<float>(items) * value), items - 1));
}

float WithFaderRandom::Quantised(float value)
{
    ISlider& slider = *GetSlider();
    const int main = slider.GetMainParameterId();
    if (!slider.IsParamDiscrete(main))
        return value;
    const int items = slider.GetParamNbItems(main);
    // Dividing by items - 1 puts the last step at 1.0: 0.5 with 4 items is step 2, so 2/3. One
    // item or none gives 0 and avoids a division by zero.
    return items <= 1 ? 0.0f : static_cast<float>(StepIndex(value, items)) / static_cast<float>(items - 1);
}

void WithFaderRandom::Paint(juce::Graphics& g)
{
    // A random colour of 0 switches off the marker as well as the band, not only the fill it is
    // used for.
    if (mRandomColour.getARGB() != 0 && mAmount > 0.0f && !mLocked) {
        ISlider& slider = *GetSlider();
        const float v = ShownValue();
        const float size = mSize * HeightRatio();
        if (mShowRandomBackground) {
            const juce::Rectangle<float> low =
                slider.GetValueBounds(std::clamp(v - mAmount, 0.0f, 1.0f), size);
            const juce::Rectangle<float> high =
                slider.GetValueBounds(std::clamp(v + mAmount, 0.0f, 1.0f), size);
            g.setColour(mRandomColour);
            // Higher values lie further right on a horizontal slider but further up on a vertical
            // one, so the vertical band starts at the top of the high bounds and ends at the
            // bottom of the low ones.
            if (slider.mHorizontal == 1)
                g.fillRect(juce::Rectangle<float>(low.getX(), low.getY(), high.getRight() - low.getX(),
                                                  low.getHeight()));
            else
                g.fillRect(juce::Rectangle<float>(low.getX(), high.getY(), low.getWidth(),
                                                  low.getBottom() - high.getY()));
        }
        const float offset = mScaledRandomAmount ? Offset(v) * mAmount : Offset(v);
        const float generated = Quantised(std::clamp(v + offset, 0.0f, 1.0f));
        // A bar 2 thick supplies the shape, but its centre comes from the bounds at cap size, so
        // that it lines up with where the cap would sit at that value.
        const juce::Rectangle<float> marker = slider.GetValueBounds(generated, 2.0f);
        g.setColour(mRandomMarkerColour);
        g.fillRect(marker.withCentre(slider.GetValueBounds(generated, size).getCentre()));
    }
    // The ordinary fader is painted last, so its cap lies over band and marker.
    WithFader::Paint(g);
}

void WithFaderRandomAndTooltip::ReadXml(const XmlNode* node, const std::string& title,
                                        DeclarativeUI::SShared& shared,
                                        const DeclarativeUI::ParametersAttributes& parameters)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(node);
    mIsOctave = GetStyledBoolAttribute(node, style, "is-octave", mIsOctave, shared.numericConstants);
    // Sets mDeviationIndex, which decides below whether the reset slot is registered.
    WithFaderRandom::ReadXml(node, title, shared, parameters);
    // Emptied first so that a second read replaces the list instead of extending it.
    mDiscreteColours.clear();
    for (const std::string& item : shared.GetStyledAttributeList(node, style, "discrete-colors", ","))
        mDiscreteColours.push_back(AColour::ParseColourString(shared, item));
    mOffColour = AColour::ReadColourAttribute(node, "off-color", style, mOffColour, shared);
    ISlider& slider = *GetSlider();
    if (mDeviationIndex >= 0)
        slider.RegisterSlot<void()>("ResetDeviation", [this] { ResetDeviation(); });
    // The slot exists only when an off colour was given, so mOff cannot be set while mOffColour is
    // still kNoColour.
    if (mOffColour.getARGB() != kNoColour)
        slider.RegisterSlot<void(int)>("SetOff", [this](int value) {
            mOff = value == 1;
            GetSlider()->repaint();
        });
}

// Writes 0.5 to the parameter, which OnParameterChanged maps to a deviation of 0. The cached
// mDeviation is not touched here and follows only through that call.
void WithFaderRandomAndTooltip::ResetDeviation()
{
    if (mDeviationIndex < 0)
        return;
    ISlider& slider = *GetSlider();
    const int deviation = slider.GetParamIdFromIdx(mDeviationIndex);
    slider.ApplyValue(0.5f, deviation, slider.GetRange(deviation), false);
}

float WithFaderRandomAndTooltip::GeneratedValue()
{
    const float v = ShownValue();
    return std::clamp(mAmount * Offset(v) + v, 0.0f, 1.0f);
}

juce::Colour WithFaderRandomAndTooltip::CapColour(float value, juce::Colour base)
{
    // Off wins over the discrete colours, and a step beyond the end of the colour list keeps the
    // base colour.
    if (mOff)
        return mOffColour;
    ISlider& slider = *GetSlider();
    const int main = slider.GetMainParameterId();
    if (slider.IsParamDiscrete(main)) {
        const auto index = static_cast<std::size_t>(StepIndex(value, slider.GetParamNbItems(main)));
        if (index < mDiscreteColours.size())
            return mDiscreteColours[index];
    }
    return base;
}

void WithFaderRandomAndTooltip::Paint(juce::Graphics& g)
{
    ISlider& slider = *GetSlider();
    const float size = EffectiveSize() * HeightRatio();
    const juce::Colour base = InHoverState() && mHoverColour.getARGB() != 0 ? mHoverColour : mColour;
    const float v = ShownValue();
    float generated = GeneratedValue();
    // Truncation pulls the value towards the centre onto one of five positions a quarter apart:
    // 0.45 gives 0.5, 0.9 gives 0.75 and 0.1 gives 0.25.
    if (mIsOctave)
        generated = (2.0f - std::trunc(2.0f - 4.0f * generated)) * 0.25f;
    else
        generated = Quantised(generated);
    const float full = mLocked ? v : generated;
    const float faint = mLocked ? generated : v;
    DrawVectorCap(g, slider.GetValueBounds(full, size), CapColour(full, base));
    // Drawn second, so the faint cap tints the full one where they overlap; withAlpha replaces
    // whatever alpha the chosen colour had.
    g.setColour(CapColour(faint, base).withAlpha(kGhostAlpha));
    g.fillRect(slider.GetValueBounds(faint, size));
}

std::string WithFaderRandomAndTooltip::GeneratedText()
{
    if (mLocked)
        return {};
    ISlider& slider = *GetSlider();
    const int main = slider.GetMainParameterId();
    const float v = ShownValue();
    const float generated = GeneratedValue();
    const auto text = [](const std::string& number) { return "Generated: " + number + " / Initial: @"; };
    if (slider.IsParamDiscrete(main)) {
        const int items = slider.GetParamNbItems(main);
        int index = StepIndex(generated, items);
        int shown = index + 1;
        // Octaves count from -2 to 2 around the centre, so 0.25 shows -1. Adding 2 turns that into
        // a step index that can be compared with the current value's.
        if (mIsOctave) {
            shown = static_cast<int>(std::trunc(4.0f * generated - 2.0f));
            index = shown + 2;
        }
        return index != StepIndex(v, items) ? text(std::to_string(shown)) : std::string();
    }
    // Differences of up to 0.01 of the normalised range count as no change and give no text.
    if (std::abs(generated - v) <= 0.01f)
        return {};
    const float mapped = slider.GetParamController(main)->GetMappedRange().ToValue(generated);
    char number[64];
    std::snprintf(number, sizeof number, "%.0f", static_cast<double>(mapped));
    return text(number);
}

bool WithFaderRandomAndTooltip::HandleMouseHook(int eventKind, const juce::MouseEvent& e, int& paramId)
{
    ISlider& slider = *GetSlider();
    const bool worked = eventKind == ISlider::kPress || eventKind == ISlider::kRelease ||
                        eventKind == ISlider::kDrag;
    // Only press, drag and release on the main parameter reset the deviation; a plain move just
    // refreshes the text below.
    if (worked && paramId == slider.GetMainParameterId())
        ResetDeviation();
    slider.mShowStandardTooltip = GeneratedText();
    return WithFader::HandleMouseHook(eventKind, e, paramId);
}

}  // namespace Velmara::JuceVelmaraLib
