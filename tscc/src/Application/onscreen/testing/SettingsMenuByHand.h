#pragma once

// Test support: the window's settings menu used as a hand uses it: the X server's pointer clicks the
// toolbar's gear, goes over the submenus of a path and clicks its last item.

#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/gui/TessaroToolbar.h"
#include "tscc/src/gui/TessaroView.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::Tessaro::Testing {

// Runs the action once from the message loop as soon as a modal component (a menu) shows, inside
// the menu's own modal loop.
class WhenModal : private juce::Timer {
public:
    explicit WhenModal(std::function<void()> action) : mAction(std::move(action)) { startTimer(20); }
    ~WhenModal() override { stopTimer(); }

private:
    void timerCallback() override
    {
        if (juce::ModalComponentManager::getInstance()->getNumModalComponents() == 0)
            return;
        stopTimer();
        mAction();
    }
    std::function<void()> mAction;
};

// Clicks the opener, which shows a modal menu at the press or at the click (the menu's own loop then
// runs inside it), goes over each submenu named before the last text and chooses the last one;
// false when a step failed (the pointer's State says which). A menu that did not take the choice is
// closed, so that the test fails instead of waiting.
inline bool ChooseInMenuOf(const JuceVelmaraLib::Testing::ServerPointer& pointer, ApplicationHarness& harness,
                           juce::Component& opener, const std::vector<std::string>& path)
{
    bool chosen = false;
    bool done = false;
    const WhenModal choose([&] {
        chosen = true;
        for (std::size_t i = 0; chosen && i + 1 < path.size(); ++i)
            chosen = pointer.HoverMenuItem(path[i]);
        chosen = chosen && pointer.ChooseMenuItem(path.back());
        if (!chosen)
            juce::PopupMenu::dismissAllActiveMenus();
        done = true;
    });
    pointer.MoveTo(opener.getScreenBounds().getCentre());
    if (!pointer.RunUntil([&] { return opener.isMouseOver(true); }))
        return false;
    pointer.Press();
    pointer.Release();
    return harness.PumpUntil([&] { return done; }) && chosen;
}

// ChooseInMenuOf the window's own settings button (the rack's preset toolbar has a button of the
// same title).
inline bool ChooseInSettingsMenu(const JuceVelmaraLib::Testing::ServerPointer& pointer,
                                 ApplicationHarness& harness, const std::vector<std::string>& path)
{
    return ChooseInMenuOf(pointer, harness,
                          *harness.View().FindBaseComponent(TessaroToolbar::kSettingsButton), path);
}

}  // namespace Velmara::Tessaro::Testing
