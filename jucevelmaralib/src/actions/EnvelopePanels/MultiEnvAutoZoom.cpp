/*
 * Answers a request for the last point position with the largest value among a set of editors.
 * Create fills the set from the element's children, and the slot works the value out anew at each
 * call and sends it through the signal before it returns.
 */
#include "jucevelmaralib/src/actions/EnvelopePanels/MultiEnvAutoZoom.h"

#include "basictools/core/CException.h"
#include "declarativecore/ControlNodes.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

MultiEnvAutoZoom::MultiEnvAutoZoom(const std::string& title)
    : ActionRegistries(title), ISmartComponentListener(title)
{
    RegisterSignal("SendLastPtPosition", &mSendLastPosition);
    RegisterSlot<void()>("LastPtPositionAsked", [this] { mSendLastPosition(LastPointPosition()); });
}

std::unique_ptr<MultiEnvAutoZoom> MultiEnvAutoZoom::Create(const DeclarativeUI::ActionCreation& creation)
{
    auto action = std::make_unique<MultiEnvAutoZoom>(creation.title);
    DeclarativeUI::ForEachChildNode(
        creation.node, creation.shared, DeclarativeUI::kNoControlNodeFlags, [&](XmlNode* child) {
            // Built from pointer and length, so the name need not end in a null character.
            const std::string element(child->name(), child->name_size());
            const XmlAttribute* name = child->first_attribute("name");
            if (element != "comp" || name == nullptr)
                VELMARA_THROW("[MultiEnvAutoZoom] Unknown node " + element + ", or missing name attribute");
            // Constants are replaced before the lookup, so a name may be given through one.
            const std::string text = creation.shared.ResolveConstants(ValueOf(*name));
            DeclarativeUI::SmartComponent* component = creation.shared.FindComponent(text);
            if (component == nullptr)
                VELMARA_THROW("The component " + text + " has not been found.");
            // A cast across to another base: the component must also implement Owner, or the
            // result is null.
            auto* owner = dynamic_cast<DraggablePoint::Owner*>(component);
            if (owner == nullptr)
                VELMARA_THROW("[MultiEnvAutoZoom] Node " + element + " is not a DraggablePoint::Owner");
            action->AddEditor(*owner);
        });
    return action;
}

double MultiEnvAutoZoom::LastPointPosition() const
{
    // Starts at 0, so no editors or negative positions alone give 0; 0.25 and 0.75 give 0.75.
    float last = 0.0f;
    for (DraggablePoint::Owner* editor : mEditors)
        last = std::max(last, editor->GetPointExtraValue());
    return last;
}

}  // namespace Velmara::JuceVelmaraLib
