#pragma once

#include "jucevelmaralib/src/dialogs/IMessagePopup.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// The base of the popup classes: a SmartComponent with the IMessagePopup part, laid out in scaled
// mode, whose own layout pass waits while the popup fits itself to its message. The top-level
// flags are the ones each popup class passes (kept for the top-level window behaviour).
class PopupComponent : public DeclarativeUI::SmartComponent, public IMessagePopup {
public:
    PopupComponent(const std::string& name, int topLevelFlags);
    using IMessagePopup::SetTitle;

    DeclarativeUI::SmartComponent* GetComponent() override { return this; }
    const DeclarativeUI::SmartComponent* GetComponent() const override { return this; }
    void LayoutOwnedChildren() override;
    // Shows the popup in front of its siblings.
    void Show() override;
    int GetTopLevelFlags() const { return mTopLevelFlags; }

private:
    int mTopLevelFlags;
};

}  // namespace Velmara::JuceVelmaraLib
