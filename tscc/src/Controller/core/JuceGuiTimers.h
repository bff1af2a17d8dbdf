#pragma once

#include "tscc/src/StateControllers/GuiTimers.h"

#include <juce_events/juce_events.h>

namespace Velmara::Tessaro {

// The state controllers' GUI-thread timers on the JUCE message loop: one juce::MultiTimer timer
// per id. An exception from the callback is logged and goes no further. Destroyed on the GUI
// thread, like the state controllers that use it.
class JuceGuiTimers : public IGuiTimers, private juce::MultiTimer {
public:
    void SetCallback(std::function<void(int id)> callback) override;
    void Start(int id, int intervalMs) override;
    void Stop(int id) override;

private:
    void timerCallback(int id) override;

    std::function<void(int)> mCallback;
};

}  // namespace Velmara::Tessaro
