#pragma once

namespace Velmara::JuceVelmaraLib {

class IButton;

// The base of the features a composed button adds to IButton; the composer is the button.
class ButtonFeature {
public:
    virtual ~ButtonFeature() = default;
    virtual IButton& GetButton() = 0;
    virtual const IButton& GetButton() const = 0;
};

}  // namespace Velmara::JuceVelmaraLib
