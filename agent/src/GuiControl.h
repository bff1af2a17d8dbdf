#pragma once

#include <string>

namespace Velmara::USB {
class UniqueDeviceIdentifier;
}

namespace Velmara::Agent {

// The control center's window as the agent reaches it: commands on the control center's IPC
// server. Every call is bounded by the client's wait limit.
class IGuiWindowControl {
public:
    virtual ~IGuiWindowControl() = default;
    // Whether the control center runs with its window shown.
    virtual bool WindowExists() = 0;
    // Asks the control center to show the device; false when it did not confirm.
    virtual bool SwitchDevice(const USB::UniqueDeviceIdentifier& device) = 0;
    virtual bool RaiseWindow() = 0;
    // Asks the control center to quit, as its close button does.
    virtual bool CloseWindow() = 0;
};

// Starts the control center.
class IGuiLauncher {
public:
    virtual ~IGuiLauncher() = default;
    // Starts it for the unit of that serial (no argument when empty); false when it did not start.
    virtual bool Launch(const std::string& serial) = 0;
};

}  // namespace Velmara::Agent
