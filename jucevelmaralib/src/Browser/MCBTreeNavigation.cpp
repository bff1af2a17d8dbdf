#include "jucevelmaralib/src/Browser/MCBTreeNode.h"

#include <unordered_set>

namespace Velmara::JuceVelmaraLib {

namespace MCBTreeNavigationSteps {

using NeighbourFunction = MCBTreeNode* (*)(MCBTreeNode*, bool);
using DescendFunction = MCBTreeNode* (*)(MCBTreeNode*, std::int32_t);

// One direction of travel: backward reads index - 1, the last child and LastDescendant.
struct Direction {
    bool forward;
    NeighbourFunction neighbour;
    DescendFunction descend;
};

bool IsChildlessFolder(const MCBTreeNode* node)
{
    return node != nullptr && !node->IsLeaf() && node->children.empty();
}

// The next sibling position in the direction, wrapping at the group's ends when asked.
std::optional<std::size_t> SiblingAfter(std::size_t index, std::size_t count, bool forward, bool wrap)
{
    const bool atEnd = forward ? index + 1 >= count : index == 0;
    if (atEnd && !wrap)
        return std::nullopt;
    if (atEnd)
        return forward ? 0 : count - 1;
    return forward ? index + 1 : index - 1;
}

// The first sibling in the direction that is a leaf or a non-empty folder, each tried once.
MCBTreeNode* SiblingStep(const MCBTreeNode& node, const Direction& direction, bool wrap)
{
    if (!node.indexInParent || node.parent == nullptr)
        return nullptr;
    const auto& siblings = node.parent->children;
    auto index = static_cast<std::size_t>(*node.indexInParent);
    for (std::size_t tried = 0; tried < siblings.size(); ++tried) {
        const std::optional<std::size_t> target =
            SiblingAfter(index, siblings.size(), direction.forward, wrap);
        if (!target)
            return nullptr;
        index = *target;
        MCBTreeNode* sibling = siblings[index].get();
        if (sibling != nullptr && !IsChildlessFolder(sibling))
            return sibling;
    }
    return nullptr;
}

// The neighbour of node, stepping over empty folders; null when every candidate was empty.
MCBTreeNode* NonEmptyNeighbour(MCBTreeNode* node, const Direction& direction, bool wrap)
{
    std::unordered_set<const MCBTreeNode*> seen{node};
    MCBTreeNode* found = direction.neighbour(node, wrap);
    while (IsChildlessFolder(found)) {
        if (!seen.insert(found).second)
            return nullptr;
        found = direction.neighbour(found, wrap);
    }
    return found;
}

// Past the end of the whole column: from the parent down through the first / last children to
// the other end.
MCBTreeNode* AroundTheColumn(const MCBTreeNode& node, bool forward)
{
    MCBTreeNode* end = node.parent;
    while (end != nullptr && !end->IsLeaf() && !end->children.empty() &&
           (end->depth < node.depth || end->parent == nullptr)) {
        MCBTreeNode* child = (forward ? end->children.front() : end->children.back()).get();
        if (child == nullptr)
            break;
        end = child;
    }
    return end;
}

MCBTreeNode* Neighbour(MCBTreeNode* node, bool wrap, const Direction& direction)
{
    if (node == nullptr || node->parent == nullptr)
        return nullptr;
    if (MCBTreeNode* sibling = SiblingStep(*node, direction, wrap))
        return sibling;
    for (MCBTreeNode* ancestor = node->parent; ancestor != nullptr; ancestor = ancestor->parent)
        if (MCBTreeNode* group = NonEmptyNeighbour(ancestor, direction, wrap))
            return direction.descend(group, node->depth);
    // Around the column's end, empty folders there are stepped over too.
    MCBTreeNode* end = AroundTheColumn(*node, direction.forward);
    if (end != node && IsChildlessFolder(end))
        if (MCBTreeNode* sibling = SiblingStep(*end, direction, false))
            return sibling;
    return end;
}

MCBTreeNode* Descendant(MCBTreeNode* node, std::int32_t depthLimit, bool first)
{
    while (node != nullptr && !node->IsLeaf() && !node->children.empty() &&
           static_cast<std::uint32_t>(node->depth) < static_cast<std::uint32_t>(depthLimit)) {
        const auto wanted = static_cast<std::int32_t>(first ? 0 : node->children.size() - 1);
        MCBTreeNode* next = nullptr;
        for (const auto& child : node->children)
            if (child && child->indexInParent == wanted)
                next = child.get();
        node = next;
    }
    return node;
}

const Direction kBackward{false, &MCBTreeNode::PreviousNode, &MCBTreeNode::LastDescendant};
const Direction kForward{true, &MCBTreeNode::NextNode, &MCBTreeNode::FirstDescendant};

}  // namespace MCBTreeNavigationSteps

using namespace MCBTreeNavigationSteps;

MCBTreeNode* MCBTreeNode::PreviousNode(MCBTreeNode* node, bool wrapInGroup)
{
    return Neighbour(node, wrapInGroup, kBackward);
}

MCBTreeNode* MCBTreeNode::NextNode(MCBTreeNode* node, bool wrapInGroup)
{
    return Neighbour(node, wrapInGroup, kForward);
}

MCBTreeNode* MCBTreeNode::LastDescendant(MCBTreeNode* node, std::int32_t depthLimit)
{
    return Descendant(node, depthLimit, false);
}

MCBTreeNode* MCBTreeNode::FirstDescendant(MCBTreeNode* node, std::int32_t depthLimit)
{
    return Descendant(node, depthLimit, true);
}

MCBTreeNode* MCBTreeNode::StepNode(MCBTreeNode* node, std::size_t count, bool forward, bool wrapInGroup,
                                   bool toLeaf)
{
    for (std::size_t step = 0; step < count; ++step) {
        MCBTreeNode* next = forward ? NextNode(node, wrapInGroup) : PreviousNode(node, wrapInGroup);
        if (next == nullptr)
            break;
        node = next;
    }
    if (toLeaf && node != nullptr && !node->IsLeaf())
        return forward ? FirstDescendant(node, -1) : LastDescendant(node, -1);
    return node;
}

}  // namespace Velmara::JuceVelmaraLib
