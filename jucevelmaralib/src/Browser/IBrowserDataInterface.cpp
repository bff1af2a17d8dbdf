/*
 * Searches a browser tree and reshapes it with rules read from the XML attributes. ReadAttributes
 * fills the content member, a derived CreateModel supplies the tree, and ApplyContentFiles then
 * runs the reshaping passes, each working on what the previous one left. Moving a child leaves a
 * null entry in its old list, so positions stay valid while a loop runs; the list is compacted
 * afterwards. Code that walks children in the middle of a pass must therefore expect null entries.
 * Nodes are owned by their parent's list, and a raw pointer to one stays valid when it moves.
 */
#include "jucevelmaralib/src/Browser/IBrowserDataInterface.h"

#include "jucevelmaralib/src/Browser/BrowserContentFiles.h"

#include "basictools/stlutils/stlutils.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace BrowserModelSteps {

constexpr const char* kContext = "filebrowser";

// The first non-empty child of that name, or null.
BrowserNode* FindChild(const BrowserNode& parent, const std::string& name)
{
    for (const auto& child : parent.children)
        if (child && child->name == name)
            return child.get();
    return nullptr;
}

// Climbs the parent links, starting with the node itself, so a node counts as inside itself.
bool IsInside(const BrowserNode* node, const BrowserNode& ancestor)
{
    for (; node != nullptr; node = node->parent)
        if (node == &ancestor)
            return true;
    return false;
}

// Moves the entry at index of parent to the end of destination's children, leaving the entry
// empty. A node is never moved into its own subtree.
void MoveEntry(BrowserNode& parent, std::size_t index, BrowserNode& destination)
{
    // The entry must not be null, as it is dereferenced here. If "Lead" is to move to
    // "Synths/Lead/Inner", the climb from Inner meets Lead and the move is dropped; otherwise the
    // subtree would own itself and be cut off from the root.
    if (IsInside(&destination, *parent.children[index]))
        return;
    destination.AddChild(std::move(parent.children[index]));
}

std::vector<std::string> ReadCategories(const std::string& fileName)
{
    return BrowserContentFiles::ReadLines(BrowserContentFiles::ResourcePath(fileName));
}

}  // namespace BrowserModelSteps

using namespace BrowserModelSteps;

IBrowserDataInterface::~IBrowserDataInterface() = default;

void IBrowserDataInterface::ReadAttributes(const XmlNode& node, const XmlNode* style,
                                           DeclarativeUI::SShared& shared)
{
    const auto text = [&](const char* name, const std::string& fallback = {}) {
        return XMLUtils::GetAttributeString(shared, name, &node, style, fallback);
    };
    // The present value is the fallback, so a missing attribute leaves the delimiter unchanged.
    content.similarLeavesDelimiter = text("similar-leaves-delimiter", content.similarLeavesDelimiter);
    // The name of the unlisted node is required only with a categories file, since ApplyCategories
    // is the one pass that uses it.
    if (const std::string categories = text("categories-file"); !categories.empty()) {
        content.categories = ReadCategories(categories);
        content.unlistedCategoryName =
            XMLUtils::GetRequiredStringAttribute(shared, "unlisted-category-name", &node, style, kContext);
    }
    if (const std::string regroup = text("regroup-and-rename-file"); !regroup.empty())
        BrowserContentFiles::ReadRegroupRules(BrowserContentFiles::ResourcePath(regroup),
                                              content.regroupRules);
    if (const std::string reorder = text("reorder-file"); !reorder.empty())
        BrowserContentFiles::ReadReorderRules(BrowserContentFiles::ResourcePath(reorder),
                                              content.reorderRules);
    if (const std::string legacy = text("legacy-content-file"); !legacy.empty())
        content.legacyContent =
            BrowserContentFiles::ReadLegacyContent(BrowserContentFiles::ResourcePath(legacy));
}

bool IBrowserDataInterface::RegisterSlotOnDemand(DeclarativeUI::Slots& /*slots*/, const std::string& /*name*/)
{
    return false;
}

bool IBrowserDataInterface::RegisterSignalOnDemand(DeclarativeUI::Signals& /*signals*/,
                                                   const std::string& /*name*/)
{
    return false;
}

void IBrowserDataInterface::Reload()
{
    mTree.reset();
    CreateModel();
}

void IBrowserDataInterface::ApplyContentFiles()
{
    BrowserNode* root = GetRoot();
    if (root == nullptr)
        return;
    // Grouping comes first so that later rules can name the groups: "Bass - A" has to become a
    // folder Bass before a category "Bass" can keep it.
    if (!content.similarLeavesDelimiter.empty())
        VisitTree(*root, [this](BrowserNode& node) { GroupSimilarLeaves(node); });
    if (!content.reorderRules.empty())
        ApplyReorderRules();
    // Runs after the reorder rules, so a first-column node they created is also checked against
    // the categories.
    if (!content.categories.empty())
        ApplyCategories();
    // Runs after the categories, so first-column nodes made by regrouping stay there even when no
    // category names them. A folder already moved to the unlisted node is no longer in the first
    // column, and its regroup rules are skipped.
    if (!content.regroupRules.empty())
        ApplyRegroupRules();
    // Legacy paths are compared with the tree as the earlier passes left it, so they must name the
    // final position of a leaf.
    if (!content.legacyActivated)
        RemoveLegacyContent();
}

BrowserNode* IBrowserDataInterface::FindNodeByPath(const std::string& path, BrowserNode* start) const
{
    // The empty path names nothing: a grouping node has no source of its own to be found by.
    if (!mTree || path.empty())
        return nullptr;
    BrowserNode* node = start != nullptr ? start : mTree->root.get();
    if (node == nullptr)
        return nullptr;
    if (node->MatchesPath(path))
        return node;
    // Skipping null entries also keeps the recursion finite: a null start means the root, and the
    // search would begin again from the top.
    for (const auto& child : node->children)
        if (child)
            if (BrowserNode* found = FindNodeByPath(path, child.get()))
                return found;
    return nullptr;
}

BrowserNode& IBrowserDataInterface::GetOrCreatePath(const std::string& path)
{
    std::vector<std::string_view> pieces;
    stlutils::split_views(pieces, path, "/");
    // A root must exist, because the pieces are resolved against it without a check.
    BrowserNode* node = GetRoot();
    for (std::string_view piece : pieces)
        node = &GetOrCreateChild(*node, std::string(piece));
    return *node;
}

void IBrowserDataInterface::VisitTree(BrowserNode& node, const Visitor& pre, const Visitor& post)
{
    if (pre)
        pre(node);
    // The size is read again on every turn and the children are reached by index, because a
    // visitor may append to this list and so reallocate it. GroupSimilarLeaves relies on this to
    // have its new groups visited.
    for (std::size_t index = 0; index < node.children.size(); ++index)
        if (node.children[index])
            VisitTree(*node.children[index], pre, post);
    if (post)
        post(node);
}

void IBrowserDataInterface::RemoveIf(BrowserNode& node, const Predicate& predicate)
{
    auto& children = node.children;
    // Descending before testing lets one call clear a nested chain: in "D/E/", E is removed first,
    // which leaves D empty when its own turn comes. The node passed in is not tested itself, and
    // null entries are dropped along the way.
    for (auto& child : children)
        if (child)
            RemoveIf(*child, predicate);
    std::erase_if(children, [&](const auto& child) { return !child || predicate(*child); });
}

void IBrowserDataInterface::EraseEmptyEntries(BrowserNode& node)
{
    std::erase_if(node.children, [](const auto& child) { return !child; });
}

// The delimiter must not be empty, since find would then match at 0 in every name;
// ApplyContentFiles checks this. Groups appended to the list are reached by the same loop but left
// alone, because the text before the first delimiter cannot contain it.
void IBrowserDataInterface::GroupSimilarLeaves(BrowserNode& node)
{
    const std::string& delimiter = content.similarLeavesDelimiter;
    for (std::size_t index = 0; index < node.children.size(); ++index) {
        BrowserNode* child = node.children[index].get();
        const std::size_t at = child != nullptr ? child->name.find(delimiter) : std::string::npos;
        if (at == std::string::npos)
            continue;
        // For "Bass - A" and " - ", the match is at 4: the group is "Bass" and the child becomes
        // "A", the text from 7 on. The group's name must be taken before the child is renamed. "A
        // - B - C" becomes "B - C" under A and is split again when A is visited.
        BrowserNode& group = GetOrCreateChild(node, child->name.substr(0, at));
        child->name = child->name.substr(at + delimiter.size());
        MoveEntry(node, index, group);
    }
    EraseEmptyEntries(node);
}

void IBrowserDataInterface::ForEachRule(const BrowserMoveRules& rules, const RuleStep& step)
{
    for (const auto& [folderName, destinations] : rules) {
        BrowserNode* folder = FindChild(*GetRoot(), folderName);
        if (folder == nullptr)
            continue;
        // The destination is created before any name is looked up, so it appears even when no item
        // matches. Both levels of the rules are hash maps, so the order in which new destinations
        // are added is not fixed.
        for (const auto& [destinationPath, names] : destinations) {
            BrowserNode& destination = GetOrCreatePath(destinationPath);
            for (const std::string& name : names) {
                step(*folder, destination, name);
                // Compacting after each name means the next step, or the next destination path
                // leading through this folder, starts from a list without null entries.
                EraseEmptyEntries(*folder);
            }
        }
    }
}

void IBrowserDataInterface::ApplyReorderRules()
{
    ForEachRule(
        content.reorderRules, [](BrowserNode& folder, BrowserNode& destination, const std::string& item) {
            auto& children = folder.children;
            // Only the first child of that name is moved; a second one with the same name stays.
            const auto found = std::find_if(children.begin(), children.end(),
                                            [&](const auto& child) { return child && child->name == item; });
            if (found != children.end())
                MoveEntry(folder, static_cast<std::size_t>(found - children.begin()), destination);
        });
}

void IBrowserDataInterface::ApplyCategories()
{
    BrowserNode& root = *GetRoot();
    BrowserNode* unlisted = FindChild(root, content.unlistedCategoryName);
    // An existing node of that name is reused in its place, otherwise one is appended. The raw
    // pointer remains right when the list is compacted below.
    if (unlisted == nullptr)
        unlisted = root.children[AddRootChild(content.unlistedCategoryName)].get();
    const auto& categories = content.categories;
    for (std::size_t index = 0; index < root.children.size(); ++index) {
        const BrowserNode* child = root.children[index].get();
        // The unlisted node is exempt, as its name need not be a category. With categories Bass
        // and Keys, the nodes Pads and Drums move into it in their present order. Entries can be
        // read without a null check because earlier passes compact the list and the loop does not
        // return to those it empties.
        if (child != unlisted &&
            std::find(categories.begin(), categories.end(), child->name) == categories.end())
            MoveEntry(root, index, *unlisted);
    }
    EraseEmptyEntries(root);
}

void IBrowserDataInterface::ApplyRegroupRules()
{
    ForEachRule(
        content.regroupRules, [](BrowserNode& folder, BrowserNode& destination, const std::string& prefix) {
            for (std::size_t index = 0; index < folder.children.size(); ++index) {
                BrowserNode* child = folder.children[index].get();
                // The subtree test is made here as well as in MoveEntry because the prefix is cut
                // before the move: a refused move would otherwise leave the child in place with a
                // shortened name. With the prefix "GP ", "GP Bright" arrives as "Bright".
                if (child == nullptr || !child->name.starts_with(prefix) || IsInside(&destination, *child))
                    continue;
                child->name.erase(0, prefix.size());
                MoveEntry(folder, index, destination);
            }
        });
}

void IBrowserDataInterface::RemoveLegacyContent()
{
    const auto& legacy = content.legacyContent;
    if (legacy.empty())
        return;
    // A folder whose path is listed stays; only leaves are hidden. Listed paths need the form
    // GetTreePath gives, with a leading slash as in "/Bass/Old Sub". RemoveIf tests a node while
    // its ancestors are still in place, so the path is complete.
    RemoveIf(*GetRoot(), [&](const BrowserNode& node) {
        return node.IsLeaf() && std::find(legacy.begin(), legacy.end(), node.GetTreePath()) != legacy.end();
    });
}

}  // namespace Velmara::JuceVelmaraLib
