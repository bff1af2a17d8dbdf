#pragma once

#include <functional>
#include <memory>
#include <string>

// The reboot confirmations of the 0xE502 controller: a modal question and the timers that show it.
namespace Velmara::Tessaro::TS2 {

class IRebootPrompt {
public:
    virtual ~IRebootPrompt() = default;
    // Shows the question modally; true when the user confirmed. Without cancel the user can only
    // acknowledge (and the answer is true).
    virtual bool Ask(const std::string& title, const std::string& message, bool withCancel) = 0;
};

// One-shot timers by id; the callback runs on the GUI thread.
class IPromptTimers {
public:
    virtual ~IPromptTimers() = default;
    virtual void SetCallback(std::function<void(int id)> callback) = 0;
    // (Re)starts the timer: it fires once after the interval unless stopped.
    virtual void Start(int id, int intervalMs) = 0;
    virtual void Stop(int id) = 0;
};

// The program's forms: an OK/Cancel alert window and JUCE timers.
std::unique_ptr<IRebootPrompt> CreateAlertPrompt();
std::unique_ptr<IPromptTimers> CreateJuceTimers();

}  // namespace Velmara::Tessaro::TS2
