/*
 * Builds, searches and takes apart a browser tree whose nodes are linked in both directions.
 * AddChild sets a child's parent, position, depth and name entry together; paths are then read
 * upwards through parent, while searches go down through children. Taking a child out has to drop
 * its childIndex entry while its name is still alive and unchanged, because the keys are views of
 * name strings. ReleaseChild leaves an empty slot so that siblings keep their positions, which is
 * why the walks check for null, and PruneEmpty later closes the gaps.
 */
#include "jucevelmaralib/src/Browser/MCBTreeNode.h"

#include "basictools/log/CLog.h"
#include "basictools/stlutils/stlutils.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace MCBTreeNodeParts {

// The pieces are views into text, so text has to outlive them.
std::vector<std::string_view> PathPieces(const std::string& text)
{
    std::vector<std::string_view> pieces;
    stlutils::split_views(pieces, text, "/");
    return pieces;
}

}  // namespace MCBTreeNodeParts

MCBTreeNode::MCBTreeNode(const std::string& nodeName, bool leaf) : MCBTreeNode(nodeName, nodeName, leaf) {}

MCBTreeNode::MCBTreeNode(const std::string& nodeName, const std::string& pathText, bool leaf)
    : name(nodeName), path(pathText), isLeaf(leaf)
{}

MCBTreeNode::~MCBTreeNode() = default;

// The parts are joined as they stand, so a folder's part has to carry its own slash: "lib/",
// "Synth/" and "a.xml" give "lib/Synth/a.xml".
std::string MCBTreeNode::GetPath(bool /*folderOnly*/) const
{
    if (parent == nullptr)
        return PathText();
    return parent->GetPath(false) + PathText();
}

MCBTreeNode& MCBTreeNode::AddChild(std::unique_ptr<MCBTreeNode> child)
{
    // Checked before any link is set, so an assertion that throws leaves this node unchanged.
    VELMARA_ASSERT("gui", !IsLeaf(), "MCBTreeNode::AddChild: node cannot be a leaf (dangles the unique_ptr)");
    child->parent = this;
    child->indexInParent = static_cast<std::int32_t>(children.size());
    // The amount can be negative: a branch at depth 5 put below a node at depth 0 shifts by 0 + 1
    // - 5 = -4. A depth that already fits saves the walk over the subtree.
    if (child->depth != depth + 1)
        child->ShiftDepth(depth + 1 - child->depth);
    // The reference is taken first because the move empties child. A new key views the node's own
    // name, which stays put when the vector reallocates, as the node lives on the heap.
    MCBTreeNode& added = *child;
    childIndex[added.GetName()] = &added;
    children.push_back(std::move(child));
    return added;
}

void MCBTreeNode::SetName(const std::string& text)
{
    // Looked up and erased under the old name: the key views that string, so assigning the new
    // text first would change the key beneath the map.
    MCBTreeNode* indexing = parent != nullptr && parent->IndexesUnderItsName(*this) ? parent : nullptr;
    if (indexing != nullptr)
        indexing->childIndex.erase(GetName());
    name = text;
    if (indexing != nullptr)
        indexing->childIndex[GetName()] = this;
}

void MCBTreeNode::SetPath(const std::string& utf8Text)
{
    path = std::filesystem::path(utf8Text);
}

std::string MCBTreeNode::PathText() const
{
    return path.string();
}

void MCBTreeNode::ForEachInSubtree(const Visitor& visit)
{
    visit(*this);
    // Runs by index and reads the size anew, since a visitor that adds children may reallocate the
    // vector.
    for (std::size_t index = 0; index < children.size(); ++index)
        if (MCBTreeNode* child = ChildAt(index))
            child->ForEachInSubtree(visit);
}

MCBTreeNode* MCBTreeNode::GetFirstColumnAncestor()
{
    MCBTreeNode* node = this;
    while (node->parent != nullptr && node->parent->parent != nullptr)
        node = node->parent;
    return node;
}

std::vector<std::int32_t> MCBTreeNode::GetIndexPath() const
{
    std::vector<std::int32_t> indices;
    if (!indexInParent)
        return indices;
    // Collected from the node upwards, hence the reversal: positions 2, 0, 1 become 1, 0, 2.
    for (const MCBTreeNode* node = this; node->parent != nullptr && node->indexInParent; node = node->parent)
        indices.push_back(*node->indexInParent);
    std::reverse(indices.begin(), indices.end());
    return indices;
}

std::vector<MCBTreeNode*> MCBTreeNode::CollectLeaves(const std::vector<MCBTreeNode*>& nodes)
{
    std::vector<MCBTreeNode*> leaves;
    // A leaf listed together with a folder above it is collected twice.
    for (MCBTreeNode* node : nodes) {
        if (node == nullptr)
            continue;
        if (node->IsLeaf())
            leaves.push_back(node);
        else
            node->CollectIf(leaves, [](const MCBTreeNode& candidate) { return candidate.IsLeaf(); });
    }
    return leaves;
}

MCBTreeNode* MCBTreeNode::FindByPath(const std::string& text) const
{
    const MCBTreeNode* node = this;
    // Matching is case-sensitive, one level per piece; a text without pieces returns this node.
    for (std::string_view piece : MCBTreeNodeParts::PathPieces(text)) {
        const auto found = node->childIndex.find(piece);
        if (found == node->childIndex.end())
            return nullptr;
        node = found->second;
    }
    return const_cast<MCBTreeNode*>(node);
}

MCBTreeNode& MCBTreeNode::EnsurePath(const std::string& text)
{
    MCBTreeNode* node = this;
    for (std::string_view piece : MCBTreeNodeParts::PathPieces(text)) {
        const auto found = node->childIndex.find(piece);
        // New folders are plain MCBTreeNodes with an empty path, whatever the type of this node. A
        // piece that is found may be a leaf; a missing piece after it then runs into AddChild's
        // assertion.
        node = found != node->childIndex.end() ? found->second
                                               : &node->AddChild(MakeTreeNode(std::string(piece), false));
    }
    return *node;
}

std::unique_ptr<MCBTreeNode> MCBTreeNode::MakeTreeNode(const std::string& nodeName, bool leaf)
{
    return std::make_unique<MCBTreeNode>(nodeName, std::string(), leaf);
}

void MCBTreeNode::CollectIf(std::vector<MCBTreeNode*>& found, const Predicate& predicate)
{
    for (std::size_t index = 0; index < children.size(); ++index) {
        MCBTreeNode* child = ChildAt(index);
        if (child == nullptr)
            continue;
        if (predicate(*child))
            found.push_back(child);
        child->CollectIf(found, predicate);
    }
}

MCBTreeNode* MCBTreeNode::FindFirstIf(const Predicate& predicate)
{
    for (std::size_t index = 0; index < children.size(); ++index) {
        MCBTreeNode* child = ChildAt(index);
        if (child == nullptr)
            continue;
        if (predicate(*child))
            return child;
        if (MCBTreeNode* found = child->FindFirstIf(predicate))
            return found;
    }
    return nullptr;
}

// Display names are virtual: a file node "Bass.wav" is found as "Bass", a plain node by its full
// name.
MCBTreeNode* MCBTreeNode::FindLeafByDisplayName(std::string_view text)
{
    return FindFirstIf(
        [text](const MCBTreeNode& node) { return node.IsLeaf() && node.GetDisplayName() == text; });
}

MCBTreeNode* MCBTreeNode::FirstLeaf()
{
    if (IsLeaf())
        return this;
    return FindFirstIf([](const MCBTreeNode& node) { return node.IsLeaf(); });
}

void MCBTreeNode::RemoveChildAt(std::size_t index)
{
    MCBTreeNode* child = ChildAt(index);
    if (child == nullptr)
        return;
    // The entry goes first, as erase destroys the child and its name. Removing index 1 from a, b,
    // c then takes c from position 2 to 1.
    ForgetInIndex(*child);
    children.erase(children.begin() + static_cast<std::ptrdiff_t>(index));
    for (std::size_t later = index; later < children.size(); ++later)
        if (children[later] && children[later]->indexInParent)
            --*children[later]->indexInParent;
}

void MCBTreeNode::PruneEmpty()
{
    // The predicate also drops the index entry, while the child is still alive. A folder that
    // holds just empty folders is kept, so nested ones need the lower level pruned first.
    std::erase_if(children, [this](const std::unique_ptr<MCBTreeNode>& child) {
        if (child && !child->IsEmptyFolder())
            return false;
        if (child)
            ForgetInIndex(*child);
        return true;
    });
    for (std::size_t index = 0; index < children.size(); ++index)
        children[index]->indexInParent = static_cast<std::int32_t>(index);
}

std::unique_ptr<MCBTreeNode> MCBTreeNode::ReleaseChild(MCBTreeNode& child)
{
    // Found by address, as siblings may share a name. The released node keeps its old depth until
    // AddChild adjusts it.
    const auto slot = std::find_if(children.begin(), children.end(),
                                   [&child](const auto& candidate) { return candidate.get() == &child; });
    if (slot == children.end())
        return nullptr;
    ForgetInIndex(child);
    std::unique_ptr<MCBTreeNode> released = std::move(*slot);
    released->parent = nullptr;
    released->indexInParent.reset();
    return released;
}

void MCBTreeNode::ForgetInIndex(const MCBTreeNode& child)
{
    // Without the check, removing one of two same-named children could drop the other's entry.
    if (IndexesUnderItsName(child))
        childIndex.erase(child.GetName());
}

bool MCBTreeNode::IndexesUnderItsName(const MCBTreeNode& child) const
{
    const auto found = childIndex.find(child.GetName());
    return found != childIndex.end() && found->second == &child;
}

void MCBTreeNode::ShiftDepth(std::int32_t amount)
{
    ForEachInSubtree([amount](MCBTreeNode& node) { node.depth += amount; });
}

bool MCBTreeNode::IsInSubtreeOf(const MCBTreeNode& ancestor) const
{
    for (const MCBTreeNode* node = this; node != nullptr; node = node->parent)
        if (node == &ancestor)
            return true;
    return false;
}

MCBTreeNode* MCBTreeNode::ChildAt(std::size_t index) const
{
    // Null stands for both out of range and an empty slot, so callers need one check.
    return index < children.size() ? children[index].get() : nullptr;
}

std::string_view MCBFileBrowserTreeNode::GetDisplayName() const
{
    // The folder part is cut first, so that a dot in it does not count: "v1.2/Lead" gives "Lead",
    // not "v1".
    std::string_view part = name;
    if (const std::size_t separator = part.find_last_of("/\\"); separator != std::string_view::npos)
        part.remove_prefix(separator + 1);
    const std::size_t dot = part.rfind('.');
    return dot == std::string_view::npos ? part : part.substr(0, dot);
}

std::string MCBFileBrowserTreeNode::GetPath(bool folderOnly) const
{
    if (hasAbsolutePath || parent == nullptr)
        return folderOnly ? std::string() : PathText();
    // The parent is asked for its whole path even with folderOnly, which concerns this node's part
    // alone: s.wav in /lib/F gives "/lib/F/".
    std::string text = parent->GetPath(false) + "/";
    if (!folderOnly)
        text += PathText();
    return text;
}

MCBPresetTreeNode::~MCBPresetTreeNode() = default;

}  // namespace Velmara::JuceVelmaraLib
