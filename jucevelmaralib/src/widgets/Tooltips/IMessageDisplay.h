#pragma once

#include "jucevelmaralib/src/widgets/Tooltips/TooltipItem.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
class SmartComponent;
class IViewControlled;
}  // namespace DeclarativeUI

// What the tooltip managers drive of the window's message manager: its tooltip popup (with its
// show-delay timer) and its description line. A message manager component implements it; the
// managers find it by a dynamic cast of their display.
class IMessageDisplay {
public:
    virtual ~IMessageDisplay() = default;
    // The message manager that does the showing: its delegate when it has one, else itself.
    virtual IMessageDisplay& GetShowingManager() { return *this; }
    virtual bool IsPopupActive() const = 0;
    virtual bool IsTextPopupActive() const = 0;
    // 0: names only, 1: short descriptions, 2: with the short names added.
    virtual int GetShowDescriptionMode() const = 0;
    // Bound to parameters itself: it shows the hovered control's description.
    virtual bool IsControlled() const { return false; }
    virtual void SetHoveredControl(DeclarativeUI::IViewControlled* /*control*/) {}
    virtual void SetTooltipAllowed(bool allowed) = 0;
    virtual void SetTooltipSource(DeclarativeUI::SmartComponent* widget) = 0;
    virtual bool IsPopupDelayRunning() const = 0;
    virtual void StartPopupDelay(int ms) = 0;
    virtual void StopPopupDelay() = 0;
    virtual juce::Colour GetPopupTextColour() const = 0;
    // The description line.
    virtual void ShowText(const std::string& text) = 0;
    // The popup's items, shown in the container (the widget's tooltip container, may be null).
    virtual void ShowTooltips(const std::vector<TooltipItem>& items,
                              DeclarativeUI::SmartComponent* container) = 0;
    virtual void HideAll() = 0;
};

}  // namespace Velmara::JuceVelmaraLib
