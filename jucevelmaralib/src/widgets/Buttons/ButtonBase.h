#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/graphics/effects/Shadower.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// The common interface of the library's buttons: what controller groups, popups, selectors and
// the shadow wrappers drive or read a button through.
class ButtonBase : public DeclarativeUI::SmartComponent, public IToggleable {
public:
    explicit ButtonBase(const std::string& name) : SmartComponent(name) {}

    virtual bool GetToggleState() const = 0;
    virtual void SetToggleState(bool on) = 0;
    bool IsToggledOn() const override { return GetToggleState(); }
};

}  // namespace Velmara::JuceVelmaraLib
