#pragma once

#include <string>

// The reboot confirmations of the 0xE502 controller.
namespace Velmara::Tessaro::TS2 {

// A modal question; the program shows an OK/Cancel alert window, tests answer it themselves.
class IRebootPrompt {
public:
    virtual ~IRebootPrompt() = default;
    // Shows the question modally; true when the user confirmed. Without cancel the user can only
    // acknowledge (and the answer is true).
    virtual bool Ask(const std::string& title, const std::string& message, bool withCancel) = 0;
};

}  // namespace Velmara::Tessaro::TS2
