#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// The owner side of a parameter binding over the owner's own registries (an action, a shared object). A base
// placed before the binding, so the binding can call it while it is constructed.
class BindingOwner : public DeclarativeUI::IViewControlledOwner {
public:
    BindingOwner(const std::string& name, DeclarativeUI::Signals& signals, DeclarativeUI::Slots& slots)
        : mName(name), mSignals(signals), mSlots(slots)
    {}

    DeclarativeUI::SmartComponent* GetSmartComponent() override { return nullptr; }
    const std::string& GetComponentName() const override { return mName; }
    DeclarativeUI::Signals& GetSignals() override { return mSignals; }
    DeclarativeUI::Slots& GetSlots() override { return mSlots; }
    // The action answers its own names only.
    void SetOnDemandListener(DeclarativeUI::IRegisterSignalSlotListener*) override {}

private:
    std::string mName;
    DeclarativeUI::Signals& mSignals;
    DeclarativeUI::Slots& mSlots;
};

}  // namespace Velmara::JuceVelmaraLib
