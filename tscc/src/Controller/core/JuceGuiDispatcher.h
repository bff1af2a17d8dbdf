#pragma once

#include "tscc/src/Controller/core/GuiDispatcher.h"

#include <juce_events/juce_events.h>

namespace Velmara::Tessaro {

// A call posted to the GUI thread.
class CallInGuiThreadMessage : public juce::Message {
public:
    explicit CallInGuiThreadMessage(std::function<bool()> call) : mCall(std::move(call)) {}
    const std::function<bool()>& GetCall() const { return mCall; }

private:
    std::function<bool()> mCall;
};

// Posts to the JUCE message loop. Calls still queued when the listener is destroyed or the loop
// ends are dropped.
class JuceGuiDispatcher : public IGuiDispatcher, private juce::MessageListener {
public:
    JuceGuiDispatcher();

    bool IsGuiThread() const override;
    bool Post(std::function<bool()> call) override;

private:
    void handleMessage(const juce::Message& message) override;
};

}  // namespace Velmara::Tessaro
