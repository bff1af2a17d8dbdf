/*
 * Implements the reboot question and its timers with JUCE, behind interfaces that callers get from
 * the two factory functions.
 */
#include "tscc/src/StateControllers/Tessaro2/RebootPrompts.h"

#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <mutex>

namespace Velmara::Tessaro::TS2 {

namespace {

class AlertPrompt : public IRebootPrompt {
public:
    bool Ask(const std::string& title, const std::string& message, bool withCancel) override
    {
        // An acknowledgement has just one outcome, so the answer is true however the box was
        // closed.
        if (!withCancel) {
            juce::AlertWindow::showMessageBox(juce::MessageBoxIconType::WarningIcon, title, message, "OK");
            return true;
        }
        return juce::AlertWindow::showOkCancelBox(juce::MessageBoxIconType::WarningIcon, title, message, "OK",
                                                  "Cancel", nullptr, nullptr);
    }
};

// A multi-timer whose timers stop themselves before the callback runs.
class JuceTimers : public IPromptTimers, private juce::MultiTimer {
public:
    ~JuceTimers() override
    {
        // Ids 0 to 2 are stopped while the callback member still exists.
        for (int id = 0; id < 3; ++id)
            stopTimer(id);
    }
    void SetCallback(std::function<void(int)> callback) override { mCallback = std::move(callback); }
    // An interval of zero or less becomes 1 ms, so the callback still comes from the timer and not
    // from within Start.
    void Start(int id, int intervalMs) override { startTimer(id, intervalMs > 0 ? intervalMs : 1); }
    void Stop(int id) override { stopTimer(id); }

private:
    void timerCallback(int id) override
    {
        // Stopping first makes the timer fire once and lets the callback start the same id again;
        // stopping afterwards would cancel that new start.
        stopTimer(id);
        if (mCallback)
            mCallback(id);
    }

    std::function<void(int)> mCallback;
};

}  // namespace

std::unique_ptr<IRebootPrompt> CreateAlertPrompt()
{
    return std::make_unique<AlertPrompt>();
}

std::unique_ptr<IPromptTimers> CreateJuceTimers()
{
    return std::make_unique<JuceTimers>();
}

}  // namespace Velmara::Tessaro::TS2
