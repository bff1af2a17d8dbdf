#pragma once

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// An action whose signals carry a state (a flag it keeps) and that sends that state again when
// asked. A connection from it to a component whose page is not built yet then waits for that page
// instead of building it: once connected, the action sends its state again.
class IResendsSignals {
public:
    virtual ~IResendsSignals() = default;
    virtual void ResendSignals() = 0;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
