/*
 * Hides a slider that rests at its default value, in one of two ways chosen by ReadXml. In
 * component mode each parameter change sets the alpha of the whole slider and Paint does nothing;
 * otherwise Paint lays a filled shape over it.
 */
#include "jucevelmaralib/src/widgets/sliders/features/WithHideOnDefaultValue.h"

#include "jucevelmaralib/src/graphics/AColour.h"

#include "declarativecore/XMLUtils.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

void WithHideOnDefaultValue::RegisterAttributes(AttributesHolder::AttributeTable& table)
{
    table.AddColourMember<WithHideOnDefaultValue>("hidding-color", &WithHideOnDefaultValue::mHidingColour,
                                                  juce::Colour(0xFF555555u));
}

void WithHideOnDefaultValue::ReadXml(const XmlNode* node, const std::string&, DeclarativeUI::SShared& shared,
                                     const DeclarativeUI::ParametersAttributes&)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(node);
    mHidingColour = AColour::ReadColourAttribute(node, "hidding-color", style, mHidingColour, shared);
    mHideComponent =
        GetStyledBoolAttribute(node, style, "hide-component-mode", false, shared.numericConstants);
}

bool WithHideOnDefaultValue::AtDefault()
{
    ISlider& slider = *GetSlider();
    const int paramId = slider.GetPaintedParameterId();
    // Compared exactly, so a value just beside the default counts as changed.
    return slider.GetDisplayedValue(paramId) == slider.GetParamDefaultValue(paramId);
}

void WithHideOnDefaultValue::OnParameterChanged(int)
{
    UpdateAlpha();
}

void WithHideOnDefaultValue::UpdateAlpha()
{
    if (mHideComponent)
        GetSlider()->setAlpha(AtDefault() ? 0.0f : 1.0f);
}

void WithHideOnDefaultValue::Paint(juce::Graphics& g)
{
    if (mHideComponent)
        return;
    ISlider& slider = *GetSlider();
    const juce::Component* focused = juce::Component::getCurrentlyFocusedComponent();
    // The cover gives way while the button is down or a child of the slider has the focus; focused
    // is null when no component has it.
    const bool covered = AtDefault() && !slider.mButtonDown && !(focused && slider.isParentOf(focused));
    if (!covered || mHidingColour.isTransparent())
        return;
    const float thickness = slider.Border().GetThickness();
    // Keeps the border visible. A thin one still gets an inset of 0.1, while no border or zero
    // thickness gives 0.
    const float inset = slider.HasBorder() && thickness > 0.0f ? std::max(thickness, 0.1f) : 0.0f;
    const juce::Rectangle<float> area = slider.getLocalBounds().toFloat().reduced(inset);
    g.setColour(mHidingColour);
    if (const float corners = slider.GetRoundedCornersSize(); corners > 0.0f)
        g.fillRoundedRectangle(area, corners);
    else
        g.fillRect(area);
}

}  // namespace Velmara::JuceVelmaraLib
