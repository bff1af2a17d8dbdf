#pragma once

namespace Velmara::JuceVelmaraLib {

// A bar that shows how far a task went, as a fraction from 0 to 1.
class IStatusBar {
public:
    virtual ~IStatusBar() = default;
    virtual void SetProgress(float fraction) = 0;
    virtual float GetProgress() const = 0;
};

}  // namespace Velmara::JuceVelmaraLib
