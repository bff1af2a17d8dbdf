#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

struct PresetDataId;

// A reshaping rule of a multi-column browser: a "/"-separated folder path and its entries in file
// order. ApplyOrder reads an entry as (child name or "<group>/*", destination path), RegroupAndRename
// as (destination path, name prefix).
struct BrowserRule {
    std::string path;
    std::vector<std::pair<std::string, std::string>> entries;
};

// One node of a multi-column browser's tree. The root (depth -1) is never shown; its children fill
// the first column (depth 0), theirs the second, and so on. A node owns its children; a slot of
// `children` may stay empty after a move released its child, until PruneEmpty. `childIndex` finds a
// child by name (the key views the child's own name; a later child of the same name wins). Pointers
// into a tree are non-owning and die with it. GUI thread only.
class MCBTreeNode {
public:
    using Predicate = std::function<bool(const MCBTreeNode&)>;
    using Visitor = std::function<void(MCBTreeNode&)>;

    // The path holds the same text as the name.
    MCBTreeNode(const std::string& nodeName, bool leaf);
    MCBTreeNode(const std::string& nodeName, const std::string& pathText, bool leaf);
    virtual ~MCBTreeNode();
    MCBTreeNode(const MCBTreeNode&) = delete;
    MCBTreeNode& operator=(const MCBTreeNode&) = delete;

    virtual std::string_view GetName() const { return name; }
    virtual std::string_view GetDisplayName() const { return name; }
    // The parent's whole path followed directly by this node's path part; folderOnly is not used.
    virtual std::string GetPath(bool folderOnly) const;

    // Takes the child as the last one, re-indexed and with its subtree's depths shifted below this
    // node. A leaf reports an assertion on "gui" (which may throw std::logic_error, destroying the
    // child); when it does not throw, the child is added all the same.
    MCBTreeNode& AddChild(std::unique_ptr<MCBTreeNode> child);
    bool IsLeaf() const { return isLeaf; }
    // Renames the node and keeps its parent's index in step.
    void SetName(const std::string& text);
    void SetPath(const std::string& utf8Text);
    std::string PathText() const;

    // This node, then every descendant, pre-order; children added meanwhile are visited too.
    void ForEachInSubtree(const Visitor& visit);
    // The ancestor (or this node) whose parent is the root; needs a parent.
    MCBTreeNode* GetFirstColumnAncestor();
    // The positions from the first column down to this node; empty for the root or a node without
    // a position.
    std::vector<std::int32_t> GetIndexPath() const;
    // Every leaf among the nodes and below them, depth-first in list order.
    static std::vector<MCBTreeNode*> CollectLeaves(const std::vector<MCBTreeNode*>& nodes);
    // Descends through the "/"-separated names (empty pieces skipped); null at the first missing one.
    MCBTreeNode* FindByPath(const std::string& text) const;
    // The same, making each missing piece a folder; returns the last node.
    MCBTreeNode& EnsurePath(const std::string& text);
    // A node with an empty path.
    static std::unique_ptr<MCBTreeNode> MakeTreeNode(const std::string& nodeName, bool leaf);
    // Descendants only, pre-order: a node is tested before its subtree.
    void CollectIf(std::vector<MCBTreeNode*>& found, const Predicate& predicate);
    MCBTreeNode* FindFirstIf(const Predicate& predicate);
    bool AnyIf(const Predicate& predicate) { return FindFirstIf(predicate) != nullptr; }
    // The first descendant leaf whose display name is exactly the text.
    MCBTreeNode* FindLeafByDisplayName(std::string_view text);
    // This node when it is a leaf, else its first leaf depth-first; null without one.
    MCBTreeNode* FirstLeaf();
    // Destroys the child at that position and moves the later ones up; out of range or an empty
    // slot does nothing.
    void RemoveChildAt(std::size_t index);
    // Takes the child out of its slot (which stays, empty, until PruneEmpty) and out of the index;
    // null when it is not a child of this node.
    std::unique_ptr<MCBTreeNode> ReleaseChild(MCBTreeNode& child);
    // Destroys empty slots and childless folders of this level and renumbers the rest 0, 1, 2...
    void PruneEmpty();

    // The neighbour at the node's depth, all groups of the column read as one list that wraps
    // around at its ends; with wrapInGroup the node's own group wraps instead. Empty folders are
    // stepped over; null for a node without a parent.
    static MCBTreeNode* PreviousNode(MCBTreeNode* node, bool wrapInGroup);
    static MCBTreeNode* NextNode(MCBTreeNode* node, bool wrapInGroup);
    // Descends through the last / first children while the node is a non-empty folder above the
    // depth limit (-1: none); null when the child at that position is missing.
    static MCBTreeNode* LastDescendant(MCBTreeNode* node, std::int32_t depthLimit);
    static MCBTreeNode* FirstDescendant(MCBTreeNode* node, std::int32_t depthLimit);
    // Up to count neighbours on, stopping at the last node reached when a step finds none; with
    // toLeaf a folder reached ends on its first (forward) or last (backward) leaf.
    static MCBTreeNode* StepNode(MCBTreeNode* node, std::size_t count, bool forward, bool wrapInGroup,
                                 bool toLeaf);

    // Moves source's child of that name to the end of root's folder at the destination path (made
    // when missing) with its path made whole; "##LEGACY" destroys the child instead. Returns the
    // moved child; null when none was moved (no such child, or a destination inside the child).
    static MCBTreeNode* MoveNodeByRule(MCBTreeNode& root, MCBTreeNode& source, const std::string& destination,
                                       const std::string& childName);
    // Order rules: each rule's folder ("##ROOT": this node) sends the listed children, or every
    // child of a "<group>/*" entry, to the end of their destinations; emptied folders are pruned.
    void ApplyOrder(const std::vector<BrowserRule>& rules);
    // Moves the children of each rule's folder whose names start with an entry's prefix to the
    // entry's destination, without the prefix and the one separator after it.
    void RegroupAndRename(const std::vector<BrowserRule>& rules);
    // Leaves named "<group><delimiter><rest>" become "<rest>" in a folder "<group>" (groups that
    // differ only in case are one, named as first met), appended after the other children in that
    // order; an existing folder of that name takes them. A leaf named like the group keeps them
    // where they are.
    void MergeSimilarNodes(const std::string& delimiter);

    std::vector<std::unique_ptr<MCBTreeNode>> children;
    std::unordered_map<std::string_view, MCBTreeNode*> childIndex;
    std::optional<std::int32_t> indexInParent;
    bool hasAbsolutePath = false;
    std::string name;
    std::filesystem::path path;
    MCBTreeNode* parent = nullptr;
    std::int32_t depth = 0;
    bool isLeaf = false;
    bool isFactory = true;
    bool isDefault = false;

private:
    void ForgetInIndex(const MCBTreeNode& child);
    // Whether the index finds this child under its name (another child of that name may hold it).
    bool IndexesUnderItsName(const MCBTreeNode& child) const;
    void ShiftDepth(std::int32_t amount);
    bool IsEmptyFolder() const { return !isLeaf && children.empty(); }
    bool IsInSubtreeOf(const MCBTreeNode& ancestor) const;
    MCBTreeNode* ChildAt(std::size_t index) const;
};

// A node of the file browser: its display name is the file name's stem, its path is relative to
// its parent's (joined with "/") unless hasAbsolutePath.
class MCBFileBrowserTreeNode : public MCBTreeNode {
public:
    using MCBTreeNode::MCBTreeNode;

    // The part after the last "/" or "\" up to its last "."; ".hidden" shows "".
    std::string_view GetDisplayName() const override;
    // Absolute or without parent: "" for folderOnly, else the path. Otherwise the parent's path,
    // "/" and (unless folderOnly) this node's path.
    std::string GetPath(bool folderOnly) const override;

    bool isUserFolder = false;
};

// A node of the toolbar preset browser standing for one preset of its lists.
class MCBPresetTreeNode : public MCBTreeNode {
public:
    using MCBTreeNode::MCBTreeNode;
    ~MCBPresetTreeNode() override;

    const PresetDataId* presetRecord = nullptr;  // not owned
};

}  // namespace Velmara::JuceVelmaraLib
