#include "jucevelmaralib/src/dialogs/PopupComponent.h"

namespace Velmara::JuceVelmaraLib {

PopupComponent::PopupComponent(const std::string& name, int topLevelFlags)
    : SmartComponent(name), mTopLevelFlags(topLevelFlags)
{
    SetLayoutMode(DeclarativeUI::LayoutMode::scaled);
}

void PopupComponent::LayoutOwnedChildren()
{
    if (IsLayoutInProgress())
        return;
    SmartComponent::LayoutOwnedChildren();
    StoreChromeHeight();
}

void PopupComponent::Show()
{
    SmartComponent::Show();
    toFront(false);
}

}  // namespace Velmara::JuceVelmaraLib
