#pragma once

#include "jucevelmaralib/src/dialogs/IMessagePopup.h"
#include "jucevelmaralib/src/windows/TopLevelComponent.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// The base of the popup classes: a top-level component (hidden until shown, over a transparent
// panel that may darken the parent, centred or placed against a reference) with the IMessagePopup
// part, laid out in scaled mode. Its own layout pass waits while the popup fits itself to its
// message; otherwise it places the popup again after every resize.
class PopupComponent : public ATopLevelComponent, public IMessagePopup {
public:
    PopupComponent(const std::string& name, int topLevelFlags);
    using IMessagePopup::SetTitle;

    DeclarativeUI::SmartComponent* GetComponent() override { return this; }
    const DeclarativeUI::SmartComponent* GetComponent() const override { return this; }
    void LayoutOwnedChildren() override;
    // A click on the transparent panel is the top-level's; the others go to the popup's buttons.
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    int GetTopLevelFlags() const { return GetFlags(); }
    // The listener part that hears the popup's own widgets (the top-level part hears its panel and
    // its parent).
    DeclarativeUI::ISmartComponentListener* WidgetListener() { return static_cast<IMessagePopup*>(this); }
};

}  // namespace Velmara::JuceVelmaraLib
