#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// The common interface of the library's buttons: what controller groups, popups and selectors
// drive a button through.
class ButtonBase : public DeclarativeUI::SmartComponent {
public:
    explicit ButtonBase(const std::string& name) : SmartComponent(name) {}

    virtual bool GetToggleState() const = 0;
    virtual void SetToggleState(bool on) = 0;
};

}  // namespace Velmara::JuceVelmaraLib
