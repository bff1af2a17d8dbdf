/*
 * Reshapes a browser tree in place: children move by rule, and leaves that share the first part of
 * their names fold into one folder. ApplyOrder and RegroupAndRename send their moves through
 * MoveNodeByRule, which takes the child out of its source and appends it at the destination. A
 * released child leaves an empty slot behind, so the callers run PruneEmpty once their moves are
 * done. MergeSimilarNodes holds the leaves outside the tree between taking them and adding them to
 * their folders.
 */
#include "jucevelmaralib/src/Browser/MCBTreeNode.h"

#include "basictools/stlutils/stlutils.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace Velmara::JuceVelmaraLib {

namespace MCBTreeRuleSteps {

// As a destination this deletes the child instead of moving it.
constexpr const char* kLegacyDestination = "##LEGACY";
constexpr const char* kRootFolder = "##ROOT";

// Lower-case order over the shorter length; on equal prefixes the shorter name first.
struct CaseInsensitiveLess {
    bool operator()(const std::string& left, const std::string& right) const
    {
        // The bytes are taken as unsigned char because std::tolower is undefined for negative
        // values other than EOF.
        return std::lexicographical_compare(
            left.begin(), left.end(), right.begin(), right.end(),
            [](unsigned char a, unsigned char b) { return std::tolower(a) < std::tolower(b); });
    }
};

struct Group {
    std::string name;  // as first met
    std::vector<std::unique_ptr<MCBTreeNode>> leaves;
};

using Groups = std::map<std::string, Group, CaseInsensitiveLess>;

// The group of "<group><delimiter><rest>", or nothing when the name holds no delimiter.
std::optional<std::pair<std::string, std::string>> SplitAtDelimiter(std::string_view name,
                                                                    const std::string& delimiter)
{
    const std::size_t at = name.find(delimiter);
    // An empty delimiter is found at position 0 of any name, so it has to be ruled out here.
    if (delimiter.empty() || at == std::string_view::npos)
        return std::nullopt;
    // The cut is at the first delimiter: "Bass - Sub - Deep" gives "Bass" and "Sub - Deep".
    return std::pair{std::string(name.substr(0, at)), std::string(name.substr(at + delimiter.size()))};
}

std::vector<std::string> NamesOfChildren(const MCBTreeNode& folder, std::string_view prefix = {})
{
    // The names are copied so that callers can move children while they go through the list.
    std::vector<std::string> names;
    for (const auto& child : folder.children)
        if (child && child->GetName().starts_with(prefix))
            names.emplace_back(child->GetName());
    return names;
}

MCBTreeNode* ChildNamed(const MCBTreeNode& folder, std::string_view name)
{
    const auto found = folder.childIndex.find(name);
    return found != folder.childIndex.end() ? found->second : nullptr;
}

// The last node of the "/"-separated path that exists already below root.
const MCBTreeNode& DeepestExisting(const MCBTreeNode& root, const std::string& path)
{
    std::vector<std::string_view> pieces;
    stlutils::split_views(pieces, path, "/");
    const MCBTreeNode* node = &root;
    for (std::string_view piece : pieces) {
        const MCBTreeNode* child = ChildNamed(*node, piece);
        if (child == nullptr)
            break;
        node = child;
    }
    return *node;
}

// Sends every child of the group to the destination below folder, then drops the group's empty
// slots and folders.
void MoveEveryChild(MCBTreeNode& folder, MCBTreeNode& group, const std::string& destination)
{
    // folder is passed as the root, so the destination is made below it and not below the whole
    // tree.
    for (const std::string& childName : NamesOfChildren(group))
        if (const MCBTreeNode* child = ChildNamed(group, childName))
            MCBTreeNode::MoveNodeByRule(folder, group, destination, child->path.filename().string());
    group.PruneEmpty();
}

// Releases the node's leaves named "<group><delimiter><rest>" as "<rest>" into their groups; a
// leaf named like the group keeps them in place.
Groups TakeSimilarLeaves(MCBTreeNode& node, const std::string& delimiter)
{
    Groups groups;
    for (auto& slot : node.children) {
        const auto split = slot && slot->IsLeaf() ? SplitAtDelimiter(slot->GetName(), delimiter)
                                                  : std::nullopt;
        if (!split)
            continue;
        const auto known = groups.find(split->first);
        const MCBTreeNode* namesake =
            ChildNamed(node, known != groups.end() ? known->second.name : split->first);
        if (namesake != nullptr && namesake->IsLeaf())
            continue;
        // Releasing empties the slot but keeps the vector's length, so the loop stays valid.
        std::unique_ptr<MCBTreeNode> leaf = node.ReleaseChild(*slot);
        leaf->SetName(split->second);
        // One level for the group's folder and one for the leaf: under a root of depth -1 the leaf
        // gets 1.
        leaf->depth = node.depth + 2;
        groups.try_emplace(split->first, Group{split->first, {}})
            .first->second.leaves.push_back(std::move(leaf));
    }
    return groups;
}

// The node's folder of that name, made at its end when missing; an existing one with a path of
// its own hands it down to its children.
MCBTreeNode& FolderOfGroup(MCBTreeNode& node, const std::string& name)
{
    MCBTreeNode* folder = ChildNamed(node, name);
    if (folder == nullptr) {
        auto made = MCBTreeNode::MakeTreeNode(name, false);
        made->depth = node.depth + 1;
        return node.AddChild(std::move(made));
    }
    // The path is copied to the children before it is cleared: "Factory/Bass" and "Old" become
    // "Factory/Bass/Old".
    if (!folder->PathText().empty()) {
        for (const auto& child : folder->children)
            if (child)
                child->SetPath(folder->PathText() + "/" + child->PathText());
        folder->SetPath({});
    }
    return *folder;
}

}  // namespace MCBTreeRuleSteps

using namespace MCBTreeRuleSteps;

MCBTreeNode* MCBTreeNode::MoveNodeByRule(MCBTreeNode& root, MCBTreeNode& source,
                                         const std::string& destination, const std::string& childName)
{
    MCBTreeNode* child = ChildNamed(source, childName);
    // Tested before EnsurePath, which would otherwise make a folder of this name.
    if (destination == kLegacyDestination) {
        if (child != nullptr)
            source.RemoveChildAt(child->indexInParent ? static_cast<std::size_t>(*child->indexInParent)
                                                      : source.children.size());
        return nullptr;
    }
    // A node never moves into its own subtree.
    if (child == nullptr || DeepestExisting(root, destination).IsInSubtreeOf(*child))
        return nullptr;
    // Made only after the checks, so a refused move leaves no new folders behind.
    MCBTreeNode& target = root.EnsurePath(destination);
    std::unique_ptr<MCBTreeNode> moved = source.ReleaseChild(*child);
    // A child taken from a node without a parent keeps its path as it is.
    const bool keepsSourcePath = !childName.empty() && source.parent != nullptr;
    // A file below the first column holds only its name: the moved child takes the whole path.
    const bool isFile = dynamic_cast<const MCBFileBrowserTreeNode*>(&source) != nullptr;
    const std::filesystem::path start = !keepsSourcePath ? std::filesystem::path()
                                        : isFile         ? std::filesystem::path(source.GetPath(false))
                                                         : source.path;
    // operator/ drops start when the child's path is already absolute.
    moved->SetPath((start / moved->path).string());
    moved->hasAbsolutePath = true;
    return &target.AddChild(std::move(moved));
}

void MCBTreeNode::ApplyOrder(const std::vector<BrowserRule>& rules)
{
    for (const BrowserRule& rule : rules) {
        MCBTreeNode* folder = rule.path == kRootFolder ? this : FindByPath(rule.path);
        if (folder == nullptr)
            continue;
        for (const auto& [text, destination] : rule.entries) {
            // The destination of a plain entry is counted from this node, that of a group entry
            // from the rule's folder.
            if (!text.ends_with("*")) {
                MoveNodeByRule(*this, *folder, destination, text);
                continue;
            }
            if (MCBTreeNode* group = FindByPath(text.size() < 2 ? text : text.substr(0, text.size() - 2)))
                MoveEveryChild(*folder, *group, destination);
        }
        folder->PruneEmpty();
    }
    // Pruning a rule's folder does not remove that folder itself, which only a pass from above can
    // do.
    PruneEmpty();
}

void MCBTreeNode::RegroupAndRename(const std::vector<BrowserRule>& rules)
{
    for (const BrowserRule& rule : rules) {
        MCBTreeNode* source = FindByPath(rule.path);
        if (source == nullptr)
            continue;
        // The pair is read the other way round than in ApplyOrder: destination first, then the
        // prefix.
        for (const auto& [destination, prefix] : rule.entries) {
            for (const std::string& childName : NamesOfChildren(*source, prefix)) {
                MCBTreeNode* moved = MoveNodeByRule(*this, *source, destination, childName);
                // With prefix "BS", "BS_Deep" becomes "Deep"; "BS_" has 3 characters, not more
                // than 2 + 1, and keeps its name instead of losing all of it.
                if (moved != nullptr && childName.size() > prefix.size() + 1)
                    moved->SetName(childName.substr(prefix.size() + 1));
            }
            source->PruneEmpty();
        }
    }
}

void MCBTreeNode::MergeSimilarNodes(const std::string& delimiter)
{
    Groups groups = TakeSimilarLeaves(*this, delimiter);
    PruneEmpty();
    // The map's order puts new folders after the kept children, sorted without regard to case.
    for (auto& [key, group] : groups) {
        MCBTreeNode& folder = FolderOfGroup(*this, group.name);
        for (auto& leaf : group.leaves)
            folder.AddChild(std::move(leaf));
    }
}

}  // namespace Velmara::JuceVelmaraLib
