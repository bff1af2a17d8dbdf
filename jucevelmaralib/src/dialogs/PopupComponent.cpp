/*
 * Joins the top-level part with the popup part: a layout pass also places the popup and refreshes
 * the chrome height, and clicks are split between the two by sender.
 */
#include "jucevelmaralib/src/dialogs/PopupComponent.h"

namespace Velmara::JuceVelmaraLib {

PopupComponent::PopupComponent(const std::string& name, int topLevelFlags)
    : ATopLevelComponent(name, static_cast<std::uint8_t>(topLevelFlags))
{
    SetLayoutMode(DeclarativeUI::LayoutMode::scaled);
}

void PopupComponent::LayoutOwnedChildren()
{
    // Returning here also keeps mChromeHeight constant during the fitting.
    if (IsLayoutInProgress())
        return;
    SmartComponent::LayoutOwnedChildren();
    UpdatePosition();
    StoreChromeHeight();
}

void PopupComponent::ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e)
{
    if (component == &GetTransparentPanel())
        ATopLevelComponent::ComponentClicked(component, e);
    else
        IMessagePopup::ComponentClicked(component, e);
}

}  // namespace Velmara::JuceVelmaraLib
