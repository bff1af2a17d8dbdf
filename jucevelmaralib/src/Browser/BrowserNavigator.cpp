/*
 * Moves the focus and the selection of a browser through the model's tree. A move such as
 * NavigateSibling or Validate picks a start node, finds its target and ends in FocusNode or
 * SelectNode, which change the tree's pointers, the kept path and the view together, and write the
 * bound parameters when asked. The pointers belong to one build of the tree while the path strings
 * outlast it, so Refresh can look the nodes up again. Selecting clears the focus, so code that
 * restores both has to select first.
 */
#include "jucevelmaralib/src/Browser/BrowserNavigator.h"

#include "jucevelmaralib/src/Browser/BrowserContentFiles.h"
#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"

#include "basictools/stlutils/stlutils.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cstdlib>

namespace Velmara::JuceVelmaraLib {

BrowserNode& SiblingOf(BrowserNode& node, bool forward)
{
    if (node.parent == nullptr)
        return node;
    const auto& siblings = node.parent->children;
    // Compares addresses, not names, because siblings can share a name: Fat.xml and Fat.txt both
    // give nodes called Fat.
    const auto at =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == &node; });
    if (at == siblings.end())
        return node;
    if (forward)
        return at + 1 == siblings.end() ? node : **(at + 1);
    return at == siblings.begin() ? node : **(at - 1);
}

// Climbs until the parent is the root, so /Bass/Sub/Deep passes Sub and ends at Bass.
BrowserNode* FirstColumnAncestor(BrowserNode& node)
{
    BrowserNode* top = &node;
    if (top->parent == nullptr)
        return nullptr;
    while (top->parent->parent != nullptr)
        top = top->parent;
    return top;
}

BrowserNavigator::BrowserNavigator(std::unique_ptr<IBrowserDataInterface> model, IBrowserView& view)
    : mModel(std::move(model)), mView(view)
{
    // Runs after every member is constructed, so the model may already call back here.
    mModel->SetNavigator(this);
}

// Members are destroyed in reverse order, so the signals and paths are gone before mModel is; a
// model's destructor must not call the navigator.
BrowserNavigator::~BrowserNavigator() = default;

void BrowserNavigator::ReadAttributes(const XmlNode& node, const XmlNode* style,
                                      DeclarativeUI::SShared& shared)
{
    mUseFocus = GetStyledBoolAttribute(&node, style, "use-focus", mUseFocus, shared.numericConstants);
    const std::string file =
        XMLUtils::GetAttributeString(shared, "random-restriction-file", &node, style, "");
    // A line "Bass;Keys" becomes one group of two names. Groups are appended, so reading a second
    // file adds to those already held.
    if (!file.empty())
        for (const std::string& line :
             BrowserContentFiles::ReadLines(BrowserContentFiles::ResourcePath(file))) {
            std::vector<std::string> group;
            stlutils::split(group, false, line, ";");
            mRandomGroups.push_back(std::move(group));
        }
    mModel->ReadAttributes(node, style, shared);
}

bool BrowserNavigator::RegisterSignalOnDemand(DeclarativeUI::Signals& signals, const std::string& name)
{
    if (name == "ItemNameChanged")
        signals.RegisterSignal(name, &mItemNameChanged);
    else if (name == "ItemPathChanged")
        signals.RegisterSignal(name, &mItemPathChanged);
    else
        return false;
    return true;
}

BrowserNode* BrowserNavigator::GetSelected() const
{
    return mModel->GetTree() != nullptr ? mModel->GetTree()->selected : nullptr;
}

BrowserNode* BrowserNavigator::GetFocused() const
{
    return mModel->GetTree() != nullptr ? mModel->GetTree()->focused : nullptr;
}

BrowserNode* BrowserNavigator::FocusedElseSelected() const
{
    BrowserNode* focused = GetFocused();
    return focused != nullptr ? focused : GetSelected();
}

void BrowserNavigator::SendNames(const std::string& path)
{
    mItemNameChanged(mModel->GetNameFromPath(path));
    mItemPathChanged(path);
}

// The signals go out before the lookup, so listeners hear of a path that has no node in the tree.
// Refresh passes mSelectedPath itself, which SelectNode assigns again; do not read the path after
// that call.
void BrowserNavigator::SetSelectedPath(const std::string& path)
{
    mSelectedPath = path;
    SendNames(path);
    if (mModel->GetRoot() != nullptr)
        if (BrowserNode* node = mModel->FindNodeByPath(path))
            SelectNode(*node, false);
}

void BrowserNavigator::SetFocusedPath(const std::string& path)
{
    mFocusedPath = path;
    if (mModel->GetRoot() != nullptr)
        if (BrowserNode* node = mModel->FindNodeByPath(path))
            FocusNode(*node, false);
}

// Leaves the selected node as it is. The node has to belong to the model's current tree, as the
// pointer to it is kept.
void BrowserNavigator::FocusNode(BrowserNode& node, bool writeParameters)
{
    mModel->GetTree()->focused = &node;
    mFocusedPath = node.GetPath();
    mView.ShowFocusPath(node);
    if (!writeParameters)
        return;
    mView.WriteParameter(BrowserParam::focusedItem, mFocusedPath);
    mView.WriteParameter(BrowserParam::focusedItemName, node.name);
}

void BrowserNavigator::SelectNode(BrowserNode& node, bool writeParameters)
{
    BrowserTree& tree = *mModel->GetTree();
    // The focus is cleared before the view is told to forget it, and the old selection is still in
    // place then. The new node and path are set before OnSelectionShown, so a view that asks the
    // navigator there gets the new selection.
    tree.focused = nullptr;
    mView.ForgetFocusedItems();
    tree.selected = &node;
    mSelectedPath = node.GetPath();
    mView.OnSelectionShown(node);
    if (writeParameters) {
        mView.WriteParameter(BrowserParam::selectedItem, mSelectedPath);
        mView.WriteParameter(BrowserParam::selectedItemName, node.name);
    }
    mModel->OnNodeSelected(node);
}

void BrowserNavigator::MoveOnto(BrowserNode& node)
{
    if (!mUseFocus && node.IsLeaf())
        SelectNode(node, true);
    else
        FocusNode(node, true);
}

void BrowserNavigator::NavigateSibling(bool forward)
{
    BrowserNode* start = FocusedElseSelected();
    if (start == nullptr)
        return;
    BrowserNode& sibling = SiblingOf(*start, forward);
    // Getting the start node back means the end of the list: nothing is shown or written again.
    if (&sibling != start)
        MoveOnto(sibling);
}

void BrowserNavigator::SelectSibling(bool forward)
{
    BrowserNode* start = GetSelected();
    if (start == nullptr)
        return;
    BrowserNode& sibling = SiblingOf(*start, forward);
    if (&sibling != start)
        SelectNode(sibling, true);
}

void BrowserNavigator::FocusParent()
{
    BrowserNode* start = FocusedElseSelected();
    // A parent without a parent is the root, which has no column to show it, so first-column nodes
    // stay where they are.
    if (start != nullptr && start->parent != nullptr && start->parent->parent != nullptr)
        FocusNode(*start->parent, true);
}

void BrowserNavigator::EnterFirstChild()
{
    BrowserNode* start = FocusedElseSelected();
    // Both tests are needed: an empty folder on disk is not a leaf, yet front() on its empty list
    // would be undefined.
    if (start == nullptr || start->IsLeaf() || start->children.empty())
        return;
    MoveOnto(*start->children.front());
}

void BrowserNavigator::Validate()
{
    BrowserNode* focused = GetFocused();
    if (focused == nullptr)
        return;
    // Asks for children rather than IsLeaf, so with use-focus an empty folder is selected like a
    // leaf.
    if (focused->children.empty()) {
        if (mUseFocus)
            SelectNode(*focused, true);
        return;
    }
    BrowserNode& first = *focused->children.front();
    if (mUseFocus || !first.children.empty())
        FocusNode(first, true);
    else
        SelectNode(first, true);
}

std::vector<BrowserNode*> BrowserNavigator::RandomCandidates(const BrowserNode& top) const
{
    BrowserNode& root = *mModel->GetRoot();
    const auto inGroup = [](const std::vector<std::string>& group, const std::string& name) {
        return std::find(group.begin(), group.end(), name) != group.end();
    };
    // The first group that names the selection's first-column node wins, even if a later one names
    // it too.
    const auto group = std::find_if(mRandomGroups.begin(), mRandomGroups.end(),
                                    [&](const auto& names) { return inGroup(names, top.name); });
    if (group == mRandomGroups.end())
        return {&root};
    std::vector<BrowserNode*> candidates;
    for (const auto& child : root.children)
        if (inGroup(*group, child->name))
            candidates.push_back(child.get());
    return candidates;
}

void BrowserNavigator::SelectRandom()
{
    BrowserNode* selected = GetSelected();
    BrowserNode* top = selected != nullptr ? FirstColumnAncestor(*selected) : nullptr;
    if (top == nullptr)
        return;
    std::vector<BrowserNode*> leaves;
    for (BrowserNode* candidate : RandomCandidates(*top))
        candidate->CollectLeaves(leaves);
    // With 5 leaves, a draw of 12 picks index 2. The check for an empty list also keeps the modulo
    // from dividing by zero.
    if (!leaves.empty())
        SelectNode(*leaves[static_cast<std::size_t>(std::rand()) % leaves.size()], true);
}

void BrowserNavigator::Refresh()
{
    mModel->Reload();
    mView.ShowRebuiltTree();
    // A copy, so the path survives even if the view or model moves the focus while the selection
    // is restored.
    const std::string focusedPath = mFocusedPath;
    // Selecting sets the tree's focus to null, so the focus has to be restored after it.
    SetSelectedPath(mSelectedPath);
    SetFocusedPath(focusedPath);
}

}  // namespace Velmara::JuceVelmaraLib
