#pragma once

#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ActionCreation;
}

// The action "multicomponentlistener": whenever one of its components (the "title" of each
// "smartcomponent" child, read through the replace and group expansion) is shown or hidden, emits
// "sendfirstvisible" (int) with the index of the first visible one; nothing when none is visible.
// Once one of them is deleted it emits nothing more. Message thread only.
class MultiComponentListener : public DeclarativeUI::ISmartComponentListener,
                               public DeclarativeUI::Signals,
                               public DeclarativeUI::Slots {
public:
    // A child other than "smartcomponent" or an unknown component throws CException.
    static std::unique_ptr<MultiComponentListener> Create(const DeclarativeUI::ActionCreation& creation);

    MultiComponentListener(const std::string& title, std::vector<DeclarativeUI::SmartComponent*> components);

    void VisibilityChanged(DeclarativeUI::SmartComponent* component, bool showing) override;
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;

private:
    std::vector<DeclarativeUI::SmartComponent*> mComponents;
    boost::signals2::signal<void(int)> mSendFirstVisible;
};

}  // namespace Velmara::JuceVelmaraLib
