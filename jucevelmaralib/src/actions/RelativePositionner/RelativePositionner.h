#pragma once

#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"

#include "declarativecore/SShared.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ActionCreation;
}

// One way of placing the target: against a side of the reference, shifted by a fraction of the
// target's own height (top, bottom) or width (left, right), while `condition` (when set) is visible.
struct RelativePositionCondition {
    enum Direction : int { kTop = 0, kBottom = 1, kLeft = 2, kRight = 3 };

    DeclarativeUI::SmartComponent* reference = nullptr;  // not owned
    int direction = kTop;
    float offset = 0.0f;
    bool adaptSize = false;                              // takes the reference's extent across the side
    bool adaptVisibility = true;                         // the target shows exactly when the reference does
    DeclarativeUI::SmartComponent* condition = nullptr;  // not owned
};

// Reads one condition: "reference_comp", "if_comp", "direction" ("top", "bottom", "left",
// "right"), "offset", "adapt_size", "adapt_visibility". Unknown components and directions, and
// placement attributes without "reference_comp", throw CException.
RelativePositionCondition GetInfo(XmlNode& node, const std::string& title, DeclarativeUI::SShared& shared);

// The action "relative-positionner": keeps the component "comp" against a side of a reference, the
// first of its "condition" children (or of the element itself) whose "if_comp" is visible. It
// places again whenever a reference or an enabling component moves, is resized, shown or hidden,
// once the interface is built, and on the slot "reposition". Once one of them is deleted it never
// moves the target again. Message thread only.
class RelativePositionner : public DeclarativeUI::ISmartComponentListener, public DeclarativeUI::Slots {
public:
    static std::unique_ptr<RelativePositionner> Create(const DeclarativeUI::ActionCreation& creation);

    RelativePositionner(const std::string& title, DeclarativeUI::SmartComponent* target,
                        std::vector<RelativePositionCondition> conditions);

    // Applies the first condition that can be applied; none leaves the target as it is.
    void Reposition();

    void Resized(DeclarativeUI::SmartComponent*) override { Reposition(); }
    void LayoutChanged(DeclarativeUI::SmartComponent*) override { Reposition(); }
    void Moved(DeclarativeUI::SmartComponent*) override { Reposition(); }
    void VisibilityChanged(DeclarativeUI::SmartComponent*, bool) override { Reposition(); }
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;
    void onAllGUILoaded() override { Reposition(); }

private:
    bool Apply(const RelativePositionCondition& condition);

    DeclarativeUI::SmartComponent* mTarget;
    std::vector<RelativePositionCondition> mConditions;
    bool mDisabled = false;
    bool mPlacing = false;  // placing the target can reach the listeners again
};

}  // namespace Velmara::JuceVelmaraLib
