/*
 * Draws one tag row on top of the button's own look, from two pieces of state: the row's copy of
 * the tag entry and the look set by the list. The setters only store and ask for a repaint; Draw
 * then reads both.
 */
#include "jucevelmaralib/src/PresetWidgets/TagDetailComponent.h"

#include "jucevelmaralib/src/PresetWidgets/TagsListModel.h"
#include "jucevelmaralib/src/graphics/AColour.h"

namespace Velmara::JuceVelmaraLib {

namespace {

juce::Rectangle<float> ToRectangle(const TagBox& box)
{
    return {box.x, box.y, box.width, box.height};
}

}  // namespace

TagDetailComponent::TagDetailComponent(const std::string& name, TagsController::TagEntry entry,
                                       const std::string& description)
    : Button(name, true), mEntry(std::move(entry))
{
    // Reads the member, because the parameter has been moved from by now.
    SetAccessibilityTexts(mEntry.displayName, description, {}, false);
}

void TagDetailComponent::SetLook(const Look& look)
{
    mLook = look;
    repaint();
}

void TagDetailComponent::SetShownInMenu(bool shown)
{
    // Changes this row's copy only, which moves the switch.
    mEntry.showInMenu = shown;
    repaint();
}

void TagDetailComponent::Draw(juce::Graphics& g)
{
    // The base goes first, or its background would cover the dot and the switch.
    Button::Draw(g);
    DrawDot(g);
    if (mLook.showSwitch)
        DrawSwitch(g);
}

juce::Colour TagDetailComponent::TagColour() const
{
    // The parse result is empty for text that is no hex colour.
    if (const auto colour = AColour::TryParseHexColour(mEntry.color))
        return *colour;
    return Text().GetTextColour();
}

void TagDetailComponent::DrawDot(juce::Graphics& g) const
{
    const juce::Rectangle<float> dot = ToRectangle(TagDotBox(getHeight(), mLook.iconX));
    g.setColour(TagColour());
    if (mLook.selected)
        g.fillEllipse(dot);
    else
        g.drawEllipse(dot, 1.0f);
}

void TagDetailComponent::DrawSwitch(juce::Graphics& g) const
{
    const TagSwitchGeometry geometry = TagSwitchBox(
        static_cast<float>(getWidth()), static_cast<float>(getHeight()), mLook.margin, mEntry.showInMenu);
    g.setColour(mEntry.showInMenu ? mLook.switchColour : juce::Colour(kSwitchOffColour));
    g.fillRoundedRectangle(ToRectangle(geometry.track), geometry.cornerRadius);
    g.setColour(juce::Colours::white);
    g.fillEllipse(ToRectangle(geometry.knob));
}

}  // namespace Velmara::JuceVelmaraLib
