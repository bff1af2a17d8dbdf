/*
 * Draws a switch knob whose place and look follow the button's state. SetAttributes reads the
 * drawables, the shadow and the two sides, then asks PlaceKnobs for positions; if the button has
 * no size yet, a later LayoutFeature does that instead. DrawFeature paints whichever knob
 * CurrentKnob picks, with its shadow.
 */
#include "jucevelmaralib/src/widgets/Buttons/features/WithToggleSwitch.h"

#include "jucevelmaralib/src/widgets/Buttons/IButton.h"

#include "declarativecore/XMLUtils.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

// Same order as the Knob enum, whose values index mKnobs.
constexpr std::array<const char*, 6> kSwitchPrefixes{
    "switch-",        "switch-hover-",        "switch-disable-",
    "switch-active-", "switch-hover-active-", "switch-disable-active-"};

}  // namespace

juce::Rectangle<float> PlaceKnob(juce::Point<float> area, juce::Point<float> knob, int sides)
{
    // The smaller gap is used on both axes: a 16 by 16 knob in a 60 by 20 button has margin 2, so
    // it sits at (2, 2) on the left and at (42, 2) on the right.
    const float margin = std::min((area.y - knob.y) / 2.0f, (area.x - knob.x) / 2.0f);
    juce::Point<float> at;
    switch (sides) {
        case SideTop:
        case SideLeft:
            at = {margin, margin};
            break;
        case SideBottom:
            at = {margin, area.y - knob.y - margin};
            break;
        case SideRight:
            at = {area.x - knob.x - margin, margin};
            break;
        default:
            break;
    }
    return {at.x, at.y, knob.x, knob.y};
}

WithToggleSwitch::WithToggleSwitch()
{
    for (std::size_t i = 0; i < mKnobs.size(); ++i)
        mKnobs[i].SetName(kSwitchPrefixes[i]);
    // PlaceKnobs positions only the normal and active knobs; the other four are tied to one of
    // these two as their parent.
    for (const Knob knob : {hover, disable, active})
        mKnobs[knob].SetParent(&mKnobs[normal]);
    for (const Knob knob : {hoverActive, disableActive})
        mKnobs[knob].SetParent(&mKnobs[active]);
}

void WithToggleSwitch::SetAttributes(const XmlNode& node, const XmlNode* style,
                                     DeclarativeUI::SShared& shared)
{
    IButton& button = GetButton();
    mKnobs[normal].SetRepaintHandler(&button);
    mKnobs[normal].SetAbsoluteBounds(button.getLocalBounds().toFloat());
    for (std::size_t i = 0; i < mKnobs.size(); ++i)
        mKnobs[i].InitFromXML(&node, style, shared, kSwitchPrefixes[i], true);

    mShadow.InitFromXML(&node, style, shared, "switch-drop-");

    // An absent or empty attribute keeps the current side, at first left for inactive and right
    // for active.
    for (auto [name, sides] :
         {std::pair{"switch-pos", &mKnobPosition}, std::pair{"switch-active-pos", &mActiveKnobPosition}}) {
        const std::string text = shared.ResolveConstants(GetStyledStringAttribute(&node, name, style, ""));
        if (!text.empty())
            *sides = GetSidesFromAttribute(text, button.GetName(), 1);
    }
    // Knobs read anew need placing anew, so the flag is cleared before the call.
    mPlaced = false;
    PlaceKnobs();
}

void WithToggleSwitch::PlaceKnobs()
{
    // The knobs keep their place as fractions of the button, so it is taken once the button has a size.
    const juce::Rectangle<float> area = GetButton().getLocalBounds().toFloat();
    if (mPlaced || area.isEmpty())
        return;
    // Set only once the area is non-empty, so an early layout without a size doesn't use up the
    // single placement.
    mPlaced = true;
    for (auto [knob, sides] : {std::pair{normal, mKnobPosition}, std::pair{active, mActiveKnobPosition}}) {
        const juce::Rectangle<float> own = mKnobs[knob].GetBounds();
        mKnobs[knob].SetRelativeBounds(
            PlaceKnob({area.getWidth(), area.getHeight()}, {own.getWidth(), own.getHeight()}, sides));
    }
}

void WithToggleSwitch::LayoutFeature()
{
    IButton& button = GetButton();
    // Scale and bounds are brought up to date first, because PlaceKnobs reads the knobs' sizes.
    mKnobs[normal].SetScaleProvider(button.GetScaleProvider());
    mKnobs[normal].SetAbsoluteBounds(button.getLocalBounds().toFloat());
    PlaceKnobs();
}

ADrawable& WithToggleSwitch::CurrentKnob()
{
    const IButton& button = GetButton();
    const bool on = button.GetToggleState();
    // Disabled is tested before hovered, so a disabled button doesn't show a hover knob.
    if (button.IsDisabled())
        return mKnobs[on ? disableActive : disable];
    if (button.IsHovered())
        return mKnobs[on ? hoverActive : hover];
    return mKnobs[on ? active : normal];
}

void WithToggleSwitch::DrawFeature(juce::Graphics& g)
{
    ADrawable& knob = CurrentKnob();
    // The shadow follows the current knob's own outline and is painted first, so that the knob
    // covers it.
    mShadow.DrawForPath(knob.GetScaleFactor(), g, knob.GetShapePath().ToPath());
    knob.Draw(g);
}

}  // namespace Velmara::JuceVelmaraLib
