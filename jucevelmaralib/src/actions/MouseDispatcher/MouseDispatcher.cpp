/*
 * Relays the mouse events of one mask component to a list of target components chosen by button.
 * Create finds the mask, then fills the list from the child nodes, and the object listens to the
 * mask and the targets alike. The three mouse handlers share Dispatch, which filters by sender and
 * button and calls the matching method on each target. ComponentDeleted keeps the stored raw
 * pointers in step with the components that still exist.
 */
#include "jucevelmaralib/src/actions/MouseDispatcher/MouseDispatcher.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"

#include "basictools/core/CException.h"
#include "declarativecore/XMLUtils.h"

#include <vector>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

std::unique_ptr<MouseDispatcher> MouseDispatcher::Create(const DeclarativeUI::ActionCreation& creation)
{
    DeclarativeUI::SShared& shared = creation.shared;
    const std::string maskName =
        XMLUtils::GetRequiredStringAttribute(shared, "mask-name", &creation.node, nullptr, "");
    SmartComponent* mask = shared.FindComponent(maskName);
    if (!mask)
        VELMARA_THROW("Maskcomponent " + maskName + " not found for MouseDispatcher " + creation.title);
    auto dispatcher = std::make_unique<MouseDispatcher>(creation.title, mask);
    GetDispatcherTargets(shared, creation.node, *dispatcher);
    return dispatcher;
}

void MouseDispatcher::GetDispatcherTargets(DeclarativeUI::SShared& shared, XmlNode& node,
                                           MouseDispatcher& dispatcher)
{
    // Targets are stored in document order, which is also the order in which they later receive
    // events. Nodes that are not elements, such as text or comments, are skipped instead of being
    // refused as unknown.
    for (XmlNode* child = node.first_node(); child; child = child->next_sibling()) {
        if (child->type() != rapidxml::node_element)
            continue;
        if (NameOf(*child) != "smartcomponent")
            VELMARA_THROW("[MOUSE DISPATCHER] Unknown node " + std::string(NameOf(*child)));
        const std::string title = XMLUtils::GetRequiredStringAttribute(shared, "title", child, nullptr, "");
        SmartComponent* target = shared.FindComponent(title);
        if (!target)
            VELMARA_THROW("The MouseDispatcher target component " + title + " has not been found.");
        const XmlAttribute* kind = child->first_attribute("event_type");
        // Throws when the attribute is absent, so it has to come before the dereference of kind in
        // the next statement.
        XMLUtils::GetAttributeRequired(__FILE__, __LINE__, kind, "event_type", "");
        dispatcher.AddTarget(target, ValueOf(*kind) == "right_click" ? kRightButton : kLeftButton);
    }
}

MouseDispatcher::MouseDispatcher(const std::string& title, SmartComponent* mask)
    : ISmartComponentListener(title), mMask(mask)
{
    if (mMask)
        mMask->AddListener(this);
}

void MouseDispatcher::AddTarget(SmartComponent* target, ButtonKind kind)
{
    mTargets.emplace_back(target, kind);
    // Heard only to learn of its deletion.
    target->AddListener(this);
}

template <typename Pass>
void MouseDispatcher::Dispatch(SmartComponent* component, const juce::MouseEvent& e, Pass pass)
{
    // The dispatcher is a listener of its targets too, so their own mouse events also arrive here.
    // Without the comparison with the mask, an event passed to a target would be dispatched again.
    if (!mMask || component != mMask)
        return;
    // The buttons come from the event's modifiers. This also works for a release, because JUCE
    // reports there the buttons held just before it. With both buttons down the targets of both
    // kinds are called.
    for (const auto& [kind, held] : {std::pair{kRightButton, e.mods.isRightButtonDown()},
                                     std::pair{kLeftButton, e.mods.isLeftButtonDown()}})
        if (held)
            for (const auto& [target, targetKind] : mTargets)
                if (targetKind == kind)
                    pass(*target);
}

void MouseDispatcher::MouseDown(SmartComponent* component, const juce::MouseEvent& e)
{
    Dispatch(component, e, [&e](SmartComponent& target) { target.mouseDown(e); });
}

void MouseDispatcher::MouseUp(SmartComponent* component, const juce::MouseEvent& e)
{
    Dispatch(component, e, [&e](SmartComponent& target) { target.mouseUp(e); });
}

void MouseDispatcher::MouseDragged(SmartComponent* component, const juce::MouseEvent& e)
{
    Dispatch(component, e, [this, &e](SmartComponent& target) {
        // The mask goes back on top after each target, not once at the end, so every target starts
        // from the same stacking. If it stayed below, the target would cover it and take the next
        // press itself.
        target.toFront(true);
        target.mouseDrag(e);
        mMask->toFront(true);
    });
}

void MouseDispatcher::ComponentDeleted(SmartComponent* component)
{
    if (component == mMask) {
        mMask = nullptr;
        // Without a mask no event can pass Dispatch again, so the targets are dropped as well.
        mTargets.clear();
        return;
    }
    // Removes every entry of the component, since AddTarget does not prevent the same one from
    // being listed twice, for example once per button.
    std::erase_if(mTargets, [component](const Target& target) { return target.first == component; });
}

}  // namespace Velmara::JuceVelmaraLib
