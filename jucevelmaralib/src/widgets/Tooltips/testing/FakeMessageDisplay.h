/*
 * Public fields hold both the answers given to a manager and the requests it made, so a test sets
 * popupActive, mode or controlled first and reads the rest afterwards. Texts accumulate, whereas
 * items hold just the latest popup.
 */
#pragma once

// Test support: a message display that records what the tooltip managers ask of it and writes the
// description line into a "Toolbar_bottom_Description" component.

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/widgets/Tooltips/IMessageDisplay.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

class FakeMessageDisplay : public juce::Component, public IMessageDisplay {
public:
    bool IsPopupActive() const override { return popupActive; }
    bool IsTextPopupActive() const override { return textPopupActive; }
    int GetShowDescriptionMode() const override { return mode; }
    bool IsControlled() const override { return controlled; }
    void SetHoveredControl(DeclarativeUI::IViewControlled* control) override { hovered = control; }
    void SetTooltipAllowed(bool isAllowed) override { allowed = isAllowed; }
    void SetTooltipSource(DeclarativeUI::SmartComponent* widget) override { source = widget; }
    // No timer runs: a delay counts as running from a start with a positive time until
    // StopPopupDelay.
    bool IsPopupDelayRunning() const override { return delayMs > 0; }
    void StartPopupDelay(int ms) override { delayMs = ms; }
    void StopPopupDelay() override { delayMs = 0; }
    juce::Colour GetPopupTextColour() const override { return juce::Colours::white; }
    void ShowText(const std::string& text) override
    {
        description.SetText(text);
        texts.push_back(text);
    }
    // The container argument is dropped, so tests cannot see which one was chosen.
    void ShowTooltips(const std::vector<TooltipItem>& shown, DeclarativeUI::SmartComponent*) override
    {
        items = shown;
    }
    // Leaves texts untouched, so hiding is visible through hides and the blank description.
    void HideAll() override
    {
        description.SetText("");
        items.clear();
        ++hides;
    }

    // By default parameter popups are active and text popups are not.
    bool popupActive = true;
    bool textPopupActive = false;
    int mode = 1;
    bool controlled = false;
    bool allowed = false;
    int delayMs = 0;
    int hides = 0;
    // Recorded pointers are not owned, and HideAll does not reset them.
    DeclarativeUI::SmartComponent* source = nullptr;
    DeclarativeUI::IViewControlled* hovered = nullptr;
    DeclarativeUI::SmartComponent description{"Toolbar_bottom_Description"};
    std::vector<std::string> texts;
    std::vector<TooltipItem> items;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
