/*
 * Turns an XML node into a listener that tells which of its watched components comes first among
 * the visible ones. Create collects the component pointers in the order it reads them, the
 * constructor subscribes to them, and after that the components' callbacks drive everything. The
 * emitted index is a position in mComponents, so the order of that list must stay as it was read.
 */
#include "jucevelmaralib/src/actions/MultiComponentListener/MultiComponentListener.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"

#include "basictools/core/CException.h"
#include "declarativecore/ReplaceNodes.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

namespace {

struct ConstantsRestorer {
    DeclarativeUI::SShared& shared;
    const StringConstants saved;
    ~ConstantsRestorer() { shared.stringConstants = saved; }
};

SmartComponent* ReadWatchedComponent(XmlNode& child, DeclarativeUI::SShared& shared)
{
    if (NameOf(child) != "smartcomponent")
        VELMARA_THROW("[MultiComponentListener] Unknown node " + std::string(NameOf(child)));
    const std::string title = XMLUtils::GetRequiredStringAttribute(shared, "title", &child, nullptr, "");
    SmartComponent* component = shared.FindComponent(title);
    if (!component)
        VELMARA_THROW("The component " + title + " has not been found.");
    return component;
}

}  // namespace

std::unique_ptr<MultiComponentListener> MultiComponentListener::Create(
    const DeclarativeUI::ActionCreation& creation)
{
    DeclarativeUI::SShared& shared = creation.shared;
    std::vector<SmartComponent*> components;
    // Each copy's aliases join the constants while its children are read; the constants are put
    // back afterwards, also when reading fails.
    const ConstantsRestorer restorer{shared, shared.stringConstants};
    for (const auto& [aliases, source] : ReplaceNodeGetListOfAliasMap(creation.node, shared)) {
        // Going back to the saved constants first keeps the aliases of one copy from leaking into
        // the next.
        shared.stringConstants = restorer.saved;
        for (const auto& [name, text] : aliases)
            shared.stringConstants[name] = shared.ResolveConstants(text);
        // Text and comment nodes, replace and group are passed over here, because
        // ReadWatchedComponent throws on any name but smartcomponent.
        for (XmlNode* child = source->first_node(); child; child = child->next_sibling())
            if (child->type() == rapidxml::node_element && NameOf(*child) != "replace" &&
                NameOf(*child) != "group")
                components.push_back(ReadWatchedComponent(*child, shared));
    }
    return std::make_unique<MultiComponentListener>(creation.title, std::move(components));
}

MultiComponentListener::MultiComponentListener(const std::string& title,
                                               std::vector<SmartComponent*> components)
    : ISmartComponentListener(title), mComponents(std::move(components))
{
    RegisterSignal("sendfirstvisible", &mSendFirstVisible);
    for (SmartComponent* component : mComponents)
        component->AddListener(this);
}

void MultiComponentListener::VisibilityChanged(SmartComponent*, bool)
{
    // The arguments are ignored and the list is searched afresh: with hidden, shown, shown it
    // emits 1, and hiding the second then gives 2. A change further down the list emits the same
    // index again.
    const auto first = std::find_if(mComponents.begin(), mComponents.end(),
                                    [](const SmartComponent* component) { return component->isVisible(); });
    if (first != mComponents.end())
        mSendFirstVisible(static_cast<int>(first - mComponents.begin()));
}

void MultiComponentListener::ComponentDeleted(SmartComponent*)
{
    // Removing just the deleted pointer would shift the indexes behind it, and keeping it would
    // let the search read a dead component. An empty list makes the search find nothing.
    mComponents.clear();
}

}  // namespace Velmara::JuceVelmaraLib
