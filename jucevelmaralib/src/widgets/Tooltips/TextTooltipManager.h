#pragma once

#include "jucevelmaralib/src/widgets/Tooltips/TooltipManager.h"

namespace Velmara::JuceVelmaraLib {
class Tooltip;
}

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// Shows a widget's "tooltip" text: in the message manager's description line (and its popup when
// text tooltips are on), or in a Tooltip bubble pointing at the widget.
class TextTooltipManager : public TooltipManager<SmartComponent> {
public:
    using TooltipManager::TooltipManager;

    void ShowTooltip(SmartComponent* widget) override;
    void MouseEntered(SmartComponent* widget, const juce::MouseEvent& e) override;
    void MouseDragged(SmartComponent*, const juce::MouseEvent&) override {}
    void MouseMoved(SmartComponent*, const juce::MouseEvent&) override {}

protected:
    void HideBubble() override;

private:
    Tooltip* GetBubble() const;
};

// Shows the names and values of the parameters a widget is bound to, while it is hovered or
// dragged, in the message manager.
class ParamTooltipManager : public TooltipManager<IViewControlled> {
public:
    using TooltipManager::TooltipManager;

    void ShowTooltip(IViewControlled* view) override;
    void MouseEntered(SmartComponent* widget, const juce::MouseEvent& e) override;
    void MouseExited(SmartComponent* widget, const juce::MouseEvent& e) override;
    void MouseMoved(SmartComponent* widget, const juce::MouseEvent& e) override;
    void MouseDragged(SmartComponent* widget, const juce::MouseEvent& e) override;

private:
    // The widget's own binding, else its registered one.
    IViewControlled* ViewOf(SmartComponent* widget) const;
    void Hover(SmartComponent* widget);
    // The description line's text of the view.
    std::string Describe(IViewControlled& view, int mode, bool controlled);

    std::vector<ParameterDescription> mPopupItems;
    std::vector<ParameterDescription> mDescriptionItems;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
