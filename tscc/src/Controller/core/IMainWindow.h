#pragma once

namespace Velmara::Tessaro {

// The program's main window as the agent's window commands reach it. Called on the IPC thread:
// the implementation takes the actions to the GUI thread and returns at once.
class IMainWindow {
public:
    virtual ~IMainWindow() = default;
    virtual bool IsShown() const = 0;
    // Restores the window and brings it to the front.
    virtual void Raise() = 0;
    // Quits the program, as its close button does.
    virtual void Close() = 0;
};

}  // namespace Velmara::Tessaro
