/*
 * Decides what a hovered or dragged widget shows, and sends it to a message display or, for plain
 * texts, to a bubble. Mouse handlers first settle whether a delayed popup is allowed, then make
 * the widget current, which leads to ShowTooltip. For parameters, ShowTooltip asks the view to
 * describe itself and builds a description line and popup items separately. When the display is
 * controlled, the parameter manager goes through Hover, which shows at once and reports the
 * hovered view. The current widget is shared state: it selects the popup container and the
 * names-only setting, so it has to be set before showing.
 */
#include "jucevelmaralib/src/widgets/Tooltips/AttributedTooltip.h"
#include "jucevelmaralib/src/widgets/Tooltips/TextTooltipManager.h"
#include "jucevelmaralib/src/widgets/Tooltips/Tooltip.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

// The separator depends on the text so far, not on the part: {"", "a"} gives "a", while {"a", "",
// "b"} gives "a, , b".
std::string Join(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

// The value text of a described value, else the short name.
const std::string& SecondText(const ParameterDescription& item)
{
    // Both branches are members of item, so the reference is valid only as long as item is.
    return item.valueText.empty() ? item.shortName : item.valueText;
}

// The template the widget's popup shows in ("tooltip-container"), none without a widget.
SmartComponent* TooltipContainer(const SmartComponent* widget)
{
    return widget != nullptr ? widget->GetTooltipSettings().container : nullptr;
}

}  // namespace

// Null when the display is not a Tooltip, which callers take as having no bubble.
Tooltip* TextTooltipManager::GetBubble() const
{
    return dynamic_cast<Tooltip*>(GetDisplay());
}

void TextTooltipManager::HideBubble()
{
    // The bubble gets 50 ms more instead of vanishing at once.
    if (Tooltip* bubble = GetBubble())
        bubble->ShowFor(50);
}

void TextTooltipManager::MouseEntered(SmartComponent* widget, const juce::MouseEvent&)
{
    IMessageDisplay* manager = GetManager();
    if (manager != nullptr && manager->IsTextPopupActive()) {
        const bool registered = IsRegistered(widget);
        manager->SetTooltipAllowed(registered);
        if (registered) {
            manager->SetTooltipSource(widget);
            // Stopping first makes the countdown start afresh with this widget's own delay.
            manager->StopPopupDelay();
            manager->StartPopupDelay(widget->GetTooltipDelayMs());
        }
    }
    MakeCurrent(widget);
}

// A message display takes precedence and ends the call; the bubble is used only without one. The
// description text is sent in either popup state, the popup item only while text popups are
// active.
void TextTooltipManager::ShowTooltip(SmartComponent* widget)
{
    if (!IsEnabled() || widget == nullptr)
        return;
    const std::string& text = widget->GetTooltip();
    if (IMessageDisplay* manager = GetManager()) {
        manager->ShowText(text);
        if (manager->IsTextPopupActive()) {
            TooltipItem item;
            item.text = text;
            item.colour = manager->GetPopupTextColour();
            manager->ShowTooltips({item}, TooltipContainer(widget));
        }
        return;
    }
    if (Tooltip* bubble = GetBubble()) {
        // The text is UTF-8, which juce::String does not assume when built from a plain char
        // pointer.
        bubble->SetText(juce::String::fromUTF8(text.c_str()));
        // The bubble is placed by the current widget; the argument serves when ShowTooltip is
        // called with none current.
        bubble->setPosition(GetCurrent() != nullptr ? GetCurrent() : widget);
        // Polling repeats this call, so the window is created only if it is not there yet.
        if (!bubble->isOnDesktop())
            bubble->addToDesktop(juce::ComponentPeer::windowIsTemporary |
                                 juce::ComponentPeer::windowIgnoresKeyPresses);
        bubble->setVisible(true);
        // Full opacity is set each time so that a bubble that was fading out comes back whole.
        bubble->setAlpha(1.0f);
        bubble->repaint();
    }
}

// A widget that is itself a view describes itself; otherwise the source registered for it does.
IViewControlled* ParamTooltipManager::ViewOf(SmartComponent* widget) const
{
    if (auto* own = dynamic_cast<IViewControlled*>(widget))
        return own;
    return FindSource(widget);
}

void ParamTooltipManager::MouseEntered(SmartComponent* widget, const juce::MouseEvent&)
{
    IMessageDisplay* manager = GetManager();
    if (manager == nullptr)
        return;
    if (manager->IsPopupActive()) {
        // FindSource rather than ViewOf: a widget that was not registered gets no popup, even if
        // it is a view itself.
        IViewControlled* view = FindSource(widget);
        const bool allowed = view != nullptr && view->GetTooltipFlags().popup;
        manager->SetTooltipAllowed(allowed);
        if (allowed) {
            manager->SetTooltipSource(widget);
            manager->StopPopupDelay();
            manager->StartPopupDelay(widget->GetTooltipDelayMs());
        }
    }
    if (manager->IsControlled())
        Hover(widget);
    else
        MakeCurrent(widget);
}

void ParamTooltipManager::MouseExited(SmartComponent* widget, const juce::MouseEvent&)
{
    IMessageDisplay* manager = GetManager();
    if (manager == nullptr || !manager->IsControlled()) {
        HideTooltip();
        return;
    }
    IViewControlled* view = ViewOf(widget);
    // Only the current widget may clear the tooltip. If B became current before A's exit arrives,
    // that exit leaves B's tooltip alone.
    if (widget == GetCurrent() && view != nullptr && view->GetTooltipFlags().show) {
        SetCurrent(nullptr);
        ShowTooltip(nullptr);
        manager->SetHoveredControl(nullptr);
    }
}

void ParamTooltipManager::MouseMoved(SmartComponent* widget, const juce::MouseEvent&)
{
    IMessageDisplay* manager = GetManager();
    // Moving refreshes a tooltip already under way but does not start one.
    if (manager != nullptr && manager->IsControlled() && GetCurrent() != nullptr)
        Hover(widget);
}

void ParamTooltipManager::MouseDragged(SmartComponent* widget, const juce::MouseEvent& e)
{
    IMessageDisplay* manager = GetManager();
    // A drag cancels a pending popup countdown.
    if (manager != nullptr && manager->IsPopupDelayRunning())
        manager->StopPopupDelay();
    if (manager != nullptr && manager->IsControlled())
        Hover(widget);
    else
        TooltipManager::MouseDragged(widget, e);
}

void ParamTooltipManager::Hover(SmartComponent* widget)
{
    IViewControlled* view = ViewOf(widget);
    if (view == nullptr || !view->GetTooltipFlags().show)
        return;
    // Set before ShowTooltip, because Describe and the popup container both read the current
    // widget.
    SetCurrent(widget);
    ShowTooltip(view);
    if (IMessageDisplay* manager = GetManager())
        manager->SetHoveredControl(view);
}

std::string ParamTooltipManager::Describe(IViewControlled& view, int mode, bool controlled)
{
    mDescriptionItems.clear();
    if (mode == 1)
        view.DescribeParameter(mDescriptionItems);
    else
        view.DescribeParameterWithValue(mDescriptionItems);
    SmartComponent* widget = GetCurrent();
    const bool namesOnly = mode == 0 || (widget != nullptr && widget->GetTooltipShowsParamNameOnly());
    std::vector<std::string> parts;
    // With neither value text nor short name, the display name stands alone, without a dangling
    // colon.
    for (const ParameterDescription& item : mDescriptionItems)
        parts.push_back(SecondText(item).empty() || namesOnly ? item.displayName
                                                              : item.displayName + ": " + SecondText(item));
    std::string text = Join(parts);
    if (mode == 2) {
        mDescriptionItems.clear();
        view.DescribeParameter(mDescriptionItems);
        std::vector<std::string> names;
        for (const ParameterDescription& item : mDescriptionItems)
            names.push_back(item.shortName);
        const std::string shortNames = Join(names);
        // If no item has a short name, the text stays as built, even when controlled.
        if (!shortNames.empty())
            text = controlled ? shortNames : text + " [" + shortNames + "]";
    }
    return text;
}

void ParamTooltipManager::ShowTooltip(IViewControlled* view)
{
    IMessageDisplay* manager = GetManager();
    if (!IsEnabled() || manager == nullptr)
        return;
    // Checked before IsPopupActive, so hiding also works while popups are inactive.
    if (view == nullptr || !view->GetTooltipFlags().show) {
        manager->HideAll();
        return;
    }
    if (!manager->IsPopupActive())
        return;
    if (view->GetTooltipFlags().description)
        manager->ShowText(Describe(*view, manager->GetShowDescriptionMode(), manager->IsControlled()));
    if (view->GetTooltipFlags().popup) {
        mPopupItems.clear();
        // The popup asks for the value in every description mode; the mode affects the description
        // line only.
        view->DescribeParameterWithValue(mPopupItems);
        std::vector<TooltipItem> items = ToTooltipItems(mPopupItems);
        if (const auto* rich = dynamic_cast<const AttributedTooltip*>(view))
            if (rich->GetAttributedTooltip().getNumAttributes() > 0)
                for (TooltipItem& item : items)
                    item.attributed = rich->GetAttributedTooltip();
        manager->ShowTooltips(items, TooltipContainer(GetCurrent()));
    }
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
