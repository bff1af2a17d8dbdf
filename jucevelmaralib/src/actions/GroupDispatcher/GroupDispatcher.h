#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/ActionRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"
#include "jucevelmaralib/src/actions/GroupDispatcher/GroupTally.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The action of a "group_dispatcher" element: sorts its "node" children, each with a group
// parameter ("param": 0 no group, 1 to kGroupCount) and the components that show it ("component"
// children by "name"; one in children not built yet joins its node once built), into numbered
// groups. In edit mode a click on a node's
// component puts the node into the current group, or back to none. Each node's components show its
// group on their border. Signals "GroupChanged" (node index, group), "SelectGroup" (group),
// "GroupIsEmpty" and "GroupIsNonEmpty" (group); slots "CurrentGroupNumberChanged" (int),
// "ClearGroup", "ClearGroupInt" (int), "EditModeChanged" (int), "RefreshGroup" (node index),
// "RefreshEmptyness". A group parameter with items has its item index as group; one without
// items, its mapped value rounded. A group outside 0 to kGroupCount, given to a slot or read from a
// node's parameter, is logged and changes nothing. Message thread only.
class GroupDispatcher : public ActionRegistries,
                        public DeclarativeUI::IViewControlled,
                        public DeclarativeUI::ISmartComponentListener {
public:
    struct Node {
        std::string name;
        int paramId = -1;
        std::vector<DeclarativeUI::SmartComponent*> components;  // not owned
    };

    GroupDispatcher(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                    std::vector<Node> nodes);

    // CException for a node without a parameter or with a component that is neither built nor
    // waiting to be.
    static std::unique_ptr<GroupDispatcher> Create(const DeclarativeUI::ActionCreation& creation);

    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent&) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;

    // The group of the node at that index.
    int GroupOf(std::size_t node);
    int GetCurrentGroup() const { return mCurrentGroup; }
    bool IsInEditMode() const { return mEditMode; }
    int MemberCount(int group) const { return mTally.Count(group); }

private:
    // A component of the node at that index built after the dispatcher: shows its group and takes
    // the edit state the others have.
    void Attach(std::size_t node, DeclarativeUI::SmartComponent& component);
    void RegisterSlots();
    // Whether the group is 0 to kGroupCount; logs the one that is not, naming where it came from.
    bool IsKnownGroup(int group, const std::string& context) const;
    void SetGroup(const Node& node, int group);
    void ShowGroup(const Node& node);
    void ApplyEditState();
    void ClearGroup(int group);
    std::vector<int> Groups();
    void Recount();
    void Tell(const std::vector<GroupEmptiness>& changes);

    std::vector<Node> mNodes;
    GroupTally mTally;
    int mCurrentGroup = 0;
    bool mEditMode = false;
    bool mEditStateApplied = false;
    // Expires with the dispatcher, for the builds it waits for.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
    boost::signals2::signal<void(int, int)> mGroupChanged;
    boost::signals2::signal<void(int)> mSelectGroup;
    boost::signals2::signal<void(int)> mGroupIsEmpty;
    boost::signals2::signal<void(int)> mGroupIsNonEmpty;
};

}  // namespace Velmara::JuceVelmaraLib
