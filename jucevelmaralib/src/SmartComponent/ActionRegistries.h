#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// The signal and slot registries of an action that owns a parameter binding: names they do not
// know go to the binding. A base, so it outlives the binding on both ends.
class ActionRegistries : public DeclarativeUI::Slots,
                         public DeclarativeUI::Signals,
                         public DeclarativeUI::IViewControlledOwner {
public:
    explicit ActionRegistries(std::string name) : mName(std::move(name)) {}

    DeclarativeUI::SmartComponent* GetSmartComponent() override { return nullptr; }
    const std::string& GetComponentName() const override { return mName; }
    DeclarativeUI::Signals& GetSignals() override { return *this; }
    DeclarativeUI::Slots& GetSlots() override { return *this; }
    void SetOnDemandListener(DeclarativeUI::IRegisterSignalSlotListener* listener) override
    {
        mOnDemand = listener;
    }
    bool RegisterSignalOnDemand(const std::string& name) override
    {
        return mOnDemand != nullptr && mOnDemand->RegisterSignalOnDemand(nullptr, name);
    }
    bool RegisterSlotOnDemand(const std::string& name) override
    {
        return mOnDemand != nullptr && mOnDemand->RegisterSlotOnDemand(nullptr, name);
    }

private:
    std::string mName;
    DeclarativeUI::IRegisterSignalSlotListener* mOnDemand = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib
