/*
 * Sorts nodes into numbered groups, keeping each node's group in its parameter and only the member
 * counts in the tally. Create reads the nodes, and the constructor listens to their components and
 * registers the signals and slots. A click goes through SetGroup into the parameter and is then
 * reported from the node's old and new group. A parameter change arrives in UpdateViewFromModel,
 * which repaints the node's borders and reports the groups again. Edit mode is stored as a flag
 * first and reaches the components' enabled state and mouse handling when ApplyEditState runs.
 */
#include "jucevelmaralib/src/actions/GroupDispatcher/GroupDispatcher.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/ControlNodes.h"
#include "declarativecore/IParameterController.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

namespace {

using DeclarativeUI::SmartComponent;

std::vector<int> ParamIdsOf(const std::vector<GroupDispatcher::Node>& nodes)
{
    std::vector<int> ids;
    for (const GroupDispatcher::Node& node : nodes)
        ids.push_back(node.paramId);
    return ids;
}

// A component of a node that is waiting to be built.
struct LaterComponent {
    // A position rather than a pointer, since the node list still grows while it is read and is
    // then moved into the dispatcher.
    std::size_t node;
    std::string name;
};

// Throws on the first fault, so Create yields no dispatcher with a half-read node. The index is
// the position the node will take in the caller's list.
GroupDispatcher::Node ReadNode(XmlNode& element, DeclarativeUI::SShared& shared, const std::string& title,
                               std::size_t index, std::vector<LaterComponent>& later)
{
    GroupDispatcher::Node node;
    node.name = XMLUtils::GetAttributeString(shared, "name", &element, nullptr, "");
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(element, parameters, title, shared, "param");
    if (parameters.paramId < 0)
        VELMARA_THROW("[Group Dispatcher] " + title + " : The node " + node.name +
                      " does not have a parameter ");
    node.paramId = parameters.paramId;
    DeclarativeUI::ProcessChildNodes(
        element, shared, "component",
        [&](XmlNode* child) {
            // A built component wins over a waiting one of the same name; a name found in neither
            // place throws.
            const std::string name = XMLUtils::GetAttributeString(shared, "name", child, nullptr, "");
            // Looked up without building: a page not shown yet stays unbuilt.
            if (const auto built = shared.components.find(name); built != shared.components.end())
                node.components.push_back(built->second.component);
            else if (shared.deferredChildren && shared.deferredChildren->Holds(name))
                later.push_back({index, name});
            else
                VELMARA_THROW("[Group Dispatcher] " + title + " : Child component " + name + " of node " +
                              node.name + " does not exist.");
        },
        DeclarativeUI::kNoControlNodeFlags);
    return node;
}

}  // namespace

// The bases are initialised before mNodes, so ParamIdsOf still sees the full list before it is
// moved from.
GroupDispatcher::GroupDispatcher(const std::string& title,
                                 DeclarativeUI::IParameterControllerGenerator* generator,
                                 std::vector<Node> nodes)
    : ActionRegistries(title),
      IViewControlled(generator, ParamIdsOf(nodes), this),
      ISmartComponentListener(title),
      mNodes(std::move(nodes))
{
    for (const Node& node : mNodes)
        for (SmartComponent* component : node.components)
            component->AddListener(this);
    RegisterSignal("GroupChanged", &mGroupChanged);
    RegisterSignal("SelectGroup", &mSelectGroup);
    RegisterSignal("GroupIsEmpty", &mGroupIsEmpty);
    RegisterSignal("GroupIsNonEmpty", &mGroupIsNonEmpty);
    RegisterSlots();
}

std::unique_ptr<GroupDispatcher> GroupDispatcher::Create(const DeclarativeUI::ActionCreation& creation)
{
    std::vector<Node> nodes;
    std::vector<LaterComponent> later;
    DeclarativeUI::ProcessChildNodes(
        creation.node, creation.shared, "node",
        [&](XmlNode* element) {
            nodes.push_back(ReadNode(*element, creation.shared, creation.title, nodes.size(), later));
        },
        DeclarativeUI::kNoControlNodeFlags);
    // The dispatcher must exist before the waiting components are registered, because their
    // callbacks hold its address and a weak reference to mAlive.
    auto dispatcher = std::make_unique<GroupDispatcher>(creation.title, creation.shared.controllerGenerator,
                                                        std::move(nodes));
    for (LaterComponent& component : later)
        creation.builder.WhenBuilt(component.name,
                                   [alive = std::weak_ptr<bool>(dispatcher->mAlive), self = dispatcher.get(),
                                    node = component.node](SmartComponent& built) {
                                       // A build can come after the dispatcher is gone, and self
                                       // is a raw pointer, so this test must precede its use.
                                       if (!alive.expired())
                                           self->Attach(node, built);
                                   });
    return dispatcher;
}

void GroupDispatcher::Attach(std::size_t node, SmartComponent& component)
{
    mNodes[node].components.push_back(&component);
    component.AddListener(this);
    // Until ApplyEditState has run once, the dispatcher has not touched the other components'
    // enabled state, so a late one keeps its own too.
    if (mEditStateApplied) {
        component.setEnabled(mEditMode);
        component.setInterceptsMouseClicks(mEditMode, !mEditMode);
    }
    ShowGroup(mNodes[node]);
}

void GroupDispatcher::RegisterSlots()
{
    // This slot also brings a newly entered edit mode to the components, as EditModeChanged only
    // stores it.
    RegisterSlot<void(int)>("CurrentGroupNumberChanged", [this](int group) {
        if (!IsKnownGroup(group, "CurrentGroupNumberChanged"))
            return;
        mCurrentGroup = group;
        ApplyEditState();
    });
    // Needs no range check: mCurrentGroup starts at 0 and changes only after IsKnownGroup has
    // accepted the value.
    RegisterSlot<void()>("ClearGroup", [this] { ClearGroup(mCurrentGroup); });
    RegisterSlot<void(int)>("ClearGroupInt", [this](int group) {
        if (IsKnownGroup(group, "ClearGroupInt"))
            ClearGroup(group);
    });
    // Leaving edit mode applies at once; entering it waits for the next CurrentGroupNumberChanged.
    RegisterSlot<void(int)>("EditModeChanged", [this](int on) {
        mEditMode = on != 0;
        if (!mEditMode)
            ApplyEditState();
    });
    RegisterSlot<void(int)>("RefreshGroup", [this](int index) {
        // The sign is tested before the cast, since -1 as std::size_t would be a huge number.
        if (index >= 0 && static_cast<std::size_t>(index) < mNodes.size())
            mGroupChanged(index, GroupOf(static_cast<std::size_t>(index)));
    });
    RegisterSlot<void()>("RefreshEmptyness", [this] { Recount(); });
}

bool GroupDispatcher::IsKnownGroup(int group, const std::string& context) const
{
    if (group >= 0 && group <= kGroupCount)
        return true;
    LOG_ERROR("gui", "[Group Dispatcher] ", GetComponentName(), " : group ", group, " of ", context,
              " is outside 0 to ", kGroupCount, "; nothing changed");
    return false;
}

// Rounding gives the group of a parameter without items, so a mapped value of 2.6 is group 3. The
// result is not range-checked here.
int GroupDispatcher::GroupOf(std::size_t node)
{
    const IParameterController* controller = GetParamController(mNodes[node].paramId);
    if (controller->GetNbItems() > 0)
        return controller->GetDiscreteIndex();
    return static_cast<int>(std::lround(controller->GetMappedRange().ToValue(controller->GetValue())));
}

// Converts the group to the normalised value the parameter takes. Among 5 items group 2 becomes 2
// / 4 = 0.5; a single item leaves 0, which avoids dividing by zero.
void GroupDispatcher::SetGroup(const Node& node, int group)
{
    IParameterController* controller = GetParamController(node.paramId);
    const int items = controller->GetNbItems();
    float value = 0.0f;
    if (items > 1)
        value = static_cast<float>(group) / static_cast<float>(items - 1);
    else if (items <= 0)
        value = controller->GetMappedRange().ToNormalised(static_cast<float>(group));
    SetParamValue(node.paramId, value, true);
}

// Matches components by name, not by address, and stops at the first node that has the name. Edit
// mode is not tested here: the mouse interception set on the components governs which clicks reach
// them.
void GroupDispatcher::ComponentClicked(SmartComponent* component, const juce::MouseEvent&)
{
    for (std::size_t index = 0; index < mNodes.size(); ++index) {
        const auto& components = mNodes[index].components;
        if (std::ranges::none_of(
                components, [&](const SmartComponent* c) { return c->GetName() == component->GetName(); }))
            continue;
        // Must be read before SetGroup overwrites it, as Moved needs both ends of the move. A
        // group out of range ends the click without a write.
        const int oldGroup = GroupOf(index);
        if (!IsKnownGroup(oldGroup, "the node " + mNodes[index].name))
            return;
        SetGroup(mNodes[index], ClickedGroup(oldGroup, mCurrentGroup));
        // The write may have recounted already, through this action's own model update.
        Tell(mTally.Moved(oldGroup, GroupOf(index), Groups()));
        return;
    }
}

// Ignores ids that belong to no node and takes the first node if several share one. The group is
// checked before anything is painted or signalled, so a bad value leaves borders and counts as
// they were.
void GroupDispatcher::UpdateViewFromModel(std::uint32_t paramId)
{
    const auto node = std::ranges::find(mNodes, static_cast<int>(paramId), &Node::paramId);
    if (node == mNodes.end())
        return;
    const auto index = static_cast<std::size_t>(node - mNodes.begin());
    const int group = GroupOf(index);
    if (!IsKnownGroup(group, "the node " + node->name))
        return;
    ShowGroup(*node);
    mGroupChanged(static_cast<int>(index), group);
    Recount();
}

void GroupDispatcher::ShowGroup(const Node& node)
{
    // The position comes from the address, so the node must be an element of mNodes itself, not a
    // copy.
    const auto index = static_cast<std::size_t>(&node - mNodes.data());
    const GroupBorder border = BorderOfGroup(GroupOf(index), mEditMode);
    for (SmartComponent* component : node.components) {
        component->Border().SetColour(juce::Colour(border.colour));
        component->Border().SetDashLength(border.dashLength);
        component->repaint();
    }
}

void GroupDispatcher::ApplyEditState()
{
    mEditStateApplied = true;
    for (const Node& node : mNodes) {
        for (SmartComponent* component : node.components) {
            // In edit mode a component takes clicks itself and keeps them from its children;
            // outside it the children get them instead.
            component->setEnabled(mEditMode);
            component->setInterceptsMouseClicks(mEditMode, !mEditMode);
        }
        ShowGroup(node);
    }
}

// Finds the members by reading the parameters again, not from the tally. GroupIsEmpty is sent even
// if the group had no members, and mCurrentGroup is not changed here; SelectGroup only announces
// 0.
void GroupDispatcher::ClearGroup(int group)
{
    for (std::size_t index = 0; index < mNodes.size(); ++index)
        if (GroupOf(index) == group)
            SetGroup(mNodes[index], 0);
    mTally.Clear(group);
    mGroupIsEmpty(group);
    mSelectGroup(0);
}

std::vector<int> GroupDispatcher::Groups()
{
    std::vector<int> groups;
    for (std::size_t index = 0; index < mNodes.size(); ++index)
        groups.push_back(GroupOf(index));
    return groups;
}

// Reports groups 1 to kGroupCount whether or not they changed, unlike a click, which reports only
// those it filled or emptied.
void GroupDispatcher::Recount()
{
    Tell(mTally.Recount(Groups()));
}

void GroupDispatcher::Tell(const std::vector<GroupEmptiness>& changes)
{
    for (const GroupEmptiness& change : changes)
        (change.empty ? mGroupIsEmpty : mGroupIsNonEmpty)(change.group);
}

}  // namespace Velmara::JuceVelmaraLib
