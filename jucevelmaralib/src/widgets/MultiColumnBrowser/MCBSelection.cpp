/*
 * Keeps the current and pre-selected nodes of a column browser in step with the host's column
 * lists. A click, key or step finds its target through index paths, then goes through the host's
 * SelectNode, which by default comes back to SelectNodeInColumns to fill the lists, move the
 * pointers and report a selected leaf. Giving a list a new row count drops its marks, so rows are
 * set before they are marked. Column counts follow from node depth, with first-column nodes at
 * depth 0.
 */
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBSelection.h"

#include "jucevelmaralib/src/Browser/MCBContentFiles.h"
#include "jucevelmaralib/src/Browser/MCBTreeNode.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

namespace Velmara::JuceVelmaraLib {

namespace {

// A node without a position gives -1, the value the columns use for no row.
int RowOf(const MCBTreeNode& node)
{
    return node.indexInParent.value_or(-1);
}

int ChildCountOf(const MCBTreeNode* node)
{
    return node != nullptr ? static_cast<int>(node->children.size()) : 0;
}

bool HasChildren(const MCBTreeNode& node)
{
    return !node.children.empty();
}

// Climbs the parent links starting at the node itself, so a node is within itself and a null node
// is within nothing. RemoveNode adds its own check where the node itself must not match.
bool IsWithin(const MCBTreeNode* node, const MCBTreeNode& ancestor)
{
    for (; node != nullptr; node = node->parent)
        if (node == &ancestor)
            return true;
    return false;
}

// Whether every level the two paths share holds the same row (an empty node path agrees).
bool PathsAgree(const std::vector<std::int32_t>& current, const std::vector<std::int32_t>& node)
{
    // Comparing only the shared levels keeps both ranges in bounds: {0, 1, 2} agrees with {0, 1},
    // while {0, 2} does not.
    const std::size_t common = std::min(current.size(), node.size());
    return std::equal(node.begin(), node.begin() + static_cast<std::ptrdiff_t>(common), current.begin());
}

}  // namespace

// Tries the slot equal to the index first, and searches all children only when that slot is
// absent, empty or holds a child with another index.
MCBTreeNode* ChildWithIndex(const MCBTreeNode& node, std::int32_t index)
{
    // -1 stands for no row and must stop here, since the cast below would turn it into a huge
    // position.
    if (index < 0)
        return nullptr;
    const auto at = static_cast<std::size_t>(index);
    if (at < node.children.size() && node.children[at] && node.children[at]->indexInParent == index)
        return node.children[at].get();
    for (const auto& child : node.children)
        if (child && child->indexInParent == index)
            return child.get();
    return nullptr;
}

bool IsAttached(const MCBTreeNode& node)
{
    return node.parent != nullptr && node.indexInParent.has_value();
}

// The default pick takes a remainder by count, so count must not be zero; SelectRandom returns
// before picking when there are no leaves.
MCBSelection::MCBSelection(IMCBColumnHost& host)
    : mHost(host), mPick([](std::size_t count) { return static_cast<std::size_t>(std::rand()) % count; })
{}

void MCBSelection::ClearNodes()
{
    mCurrent = nullptr;
    mPreSelected = nullptr;
}

// Fills no rows and emits nothing; RefreshColumns does the filling. With pre-selection off the
// pre-selected node stays as it was, and a null node leaves the column count alone.
void MCBSelection::ResetSelection(MCBTreeNode* node)
{
    mCurrent = node;
    if (mOptions.preSelection)
        mPreSelected = node;
    if (node != nullptr)
        mHost.SetColumnCount(node->depth + (node->IsLeaf() ? 1 : 2));
}

// Zero levels give the root. Levels beyond the end of the path take the child with index 0, so
// path {1} with 2 levels gives the first child of node 1. Any missing step gives null.
MCBTreeNode* MCBSelection::NodeAtPath(const std::vector<std::int32_t>& path, std::size_t levels) const
{
    MCBTreeNode* node = mRoot;
    for (std::size_t level = 0; node != nullptr && level < levels; ++level)
        node = ChildWithIndex(*node, level < path.size() ? path[level] : 0);
    return node;
}

// For column 2 this follows the marked rows of lists 0 and 1, then looks up the row among the
// children of the node reached. A list with no marked row gives -1, which ChildWithIndex turns
// into null, ending the walk.
MCBTreeNode* MCBSelection::FindNode(int columnIndex, int row) const
{
    if (mRoot == nullptr || columnIndex < 0)
        return nullptr;
    MCBTreeNode* node = mRoot;
    for (std::size_t position = 0; node != nullptr && position < static_cast<std::size_t>(columnIndex);
         ++position) {
        const IMCBColumn* list = mHost.GetList(position);
        if (list == nullptr || node->IsLeaf())
            return nullptr;
        node =
            ChildWithIndex(*node, mOptions.preSelection ? list->GetPreSelectedRow() : list->GetSelectedRow());
    }
    if (node == nullptr || node->IsLeaf())
        return nullptr;
    return ChildWithIndex(*node, row);
}

// ShowNodeInColumns marks the row and opens the children; the rest settles the column count, the
// pointer for the requested mode and the reports for a leaf. With pre-selection on, a real
// selection moves both pointers: ShowNodeInColumns sets mPreSelected and the branch below sets
// mCurrent.
void MCBSelection::SelectNodeInColumns(MCBTreeNode* node, bool preSelectOnly)
{
    if (node == nullptr || node->depth < 0)
        return;
    mHost.GetOrCreateList(static_cast<std::size_t>(node->depth));
    ShowNodeInColumns(node, preSelectOnly);
    // A folder without children gets no column of its own, so it closes the columns after it just
    // as a leaf does.
    const bool closes = node->IsLeaf() || !HasChildren(*node);
    mHost.SetColumnCount(node->depth + (closes ? 1 : 2));
    // Looked up after the column count has changed, so that the pointer belongs to the final set
    // of lists.
    IMCBColumn* list = mHost.GetList(static_cast<std::size_t>(node->depth));
    const int row = RowOf(*node);
    if (preSelectOnly) {
        if (IsAttached(*node))
            mPreSelected = node;
        // A row whose component has not been made is skipped here, while the real selection below
        // makes it first.
        if (list != nullptr && list->HasRow(row)) {
            list->ScrollRowTopIntoView(row);
            list->SetPreSelectedRow(row);
        }
    } else {
        if (IsAttached(*node))
            mCurrent = node;
        if (list != nullptr) {
            list->EnsureRow(row);
            list->SetSelectedRow(row, true);
        }
        if (node->IsLeaf())
            EmitLeafSignals(*node);
    }
    WriteLeafParameters(*node, preSelectOnly);
    // A first-column node has no ancestors' rows to mark, and its own row was selected above.
    if (node->parent != mRoot && !preSelectOnly)
        MarkCurrentPathSelected();
    for (std::size_t position = 0; position < mHost.GetListCount(); ++position)
        if (IMCBColumn* each = mHost.GetList(position))
            each->RepaintRows();
}

// For Keys/Piano this sends Keys, Keys, Piano and then the path. The default item is named here
// like any other, although its parameters are written empty.
void MCBSelection::EmitLeafSignals(MCBTreeNode& node)
{
    if (node.parent != nullptr) {
        mHost.EmitNamedSignal("ParentItemNameChanged", std::string(node.parent->GetDisplayName()));
        mHost.EmitNamedSignal("FirstColumnItemNameChanged",
                              std::string(node.GetFirstColumnAncestor()->GetDisplayName()));
    }
    mHost.EmitNamedSignal("ItemNameChanged", std::string(node.GetDisplayName()));
    mHost.EmitNamedSignal("ItemPathChanged", node.GetPath(false));
}

// Folders write nothing, so the parameters keep the last leaf while the user browses through
// folders.
void MCBSelection::WriteLeafParameters(MCBTreeNode& node, bool preSelectOnly)
{
    if (!mOptions.notifyParamChange || !node.IsLeaf())
        return;
    const std::string path = node.isDefault ? std::string() : node.GetPath(false);
    const std::string name = node.isDefault ? std::string() : std::string(node.GetDisplayName());
    mHost.WriteParameter(preSelectOnly ? MCBParam::PreSelectedItem : MCBParam::SelectedItem, path);
    mHost.WriteParameter(preSelectOnly ? MCBParam::PreSelectedItemName : MCBParam::SelectedItemName, name);
}

// Pre-selecting moves no selected rows in the ancestor columns, so a choice made afterwards has to
// mark them. A current path of {0, 0, 0} selects row 0 in each of the first three lists, without
// notifying, and the smaller of list count and path length keeps it from creating columns.
void MCBSelection::MarkCurrentPathSelected()
{
    if (mCurrent == nullptr)
        return;
    const std::vector<std::int32_t> path = mCurrent->GetIndexPath();
    const std::size_t levels = std::min(mHost.GetListCount(), path.size());
    for (std::size_t level = 0; level < levels; ++level)
        mHost.GetOrCreateList(level).SetSelectedRow(path[level], false);
}

void MCBSelection::ShowNodeInColumns(MCBTreeNode* node, bool preSelect)
{
    if (node == nullptr || node->parent == nullptr || node->depth < 0)
        return;
    IMCBColumn& list = mHost.GetOrCreateList(static_cast<std::size_t>(node->depth));
    const int row = RowOf(*node);
    list.EnsureRow(row);
    // With the option on, the pre-selected node moves whatever the argument says; the current node
    // moves here only when both are off.
    if (mOptions.preSelection || preSelect) {
        mPreSelected = node;
        list.SetPreSelectedRow(row);
    } else {
        mCurrent = node;
        list.SetSelectedRow(row, true);
        list.RepaintRows();
    }
    // Read after the branch above, which may have just made this node the current one.
    const std::vector<std::int32_t> currentPath = mCurrent != nullptr ? mCurrent->GetIndexPath()
                                                                      : std::vector<std::int32_t>{};
    OpenFolderColumn(*node, PathsAgree(currentPath, node->GetIndexPath()));
    // The column follows the pointer that the option names, not the preSelect argument.
    MCBTreeNode* moved = mOptions.preSelection ? mPreSelected : mCurrent;
    if (moved != nullptr)
        mCurrentColumn = moved->depth;
    UpdateColumnCountAfterShow(*node);
}

// Fills the column after the folder with its children and marks the row on the current path there,
// but only when the folder itself lies on that path. With the current node at {0, 1} and folder
// {0}, row 1 is selected in column 1; for folder {1} no row is.
void MCBSelection::OpenFolderColumn(MCBTreeNode& node, bool pathsAgree)
{
    if (node.IsLeaf() || ChildWithIndex(node, 0) == nullptr)
        return;
    const auto depth = static_cast<std::size_t>(node.depth);
    IMCBColumn& next = mHost.GetOrCreateList(depth + 1);
    next.SetRowCount(ChildCountOf(&node));
    next.SetSelectedRow(-1, true);
    next.RepaintRows();
    const std::vector<std::int32_t> currentPath = mCurrent != nullptr ? mCurrent->GetIndexPath()
                                                                      : std::vector<std::int32_t>{};
    // The path must reach into the opened column, or there would be no entry at depth + 1 to read.
    if (pathsAgree && currentPath.size() > depth + 1)
        next.SetSelectedRow(currentPath[depth + 1], true);
}

void MCBSelection::UpdateColumnCountAfterShow(MCBTreeNode& node)
{
    if (node.IsLeaf()) {
        mHost.SetColumnCount(node.depth + 1);
        return;
    }
    // When the first child is itself a folder the count is left as it is, and the caller sets it.
    const MCBTreeNode* first = ChildWithIndex(node, 0);
    if (first == nullptr || first->IsLeaf())
        mHost.SetColumnCount(node.depth + 2);
}

// Takes the start from the pointer that preSelect names, refills the columns if the target lies
// under another parent, then selects it through the host. The sign of steps gives the direction
// and its size the distance.
bool MCBSelection::Navigate(int steps, bool preSelect, bool forceRotation, bool toLeaf)
{
    MCBTreeNode* start = preSelect ? mPreSelected : mCurrent;
    if (start == nullptr)
        return false;
    const bool rotation = mOptions.useBrowsingRotation || forceRotation;
    MCBTreeNode* target =
        MCBTreeNode::StepNode(start, static_cast<std::size_t>(std::abs(steps)), steps > 0, rotation, toLeaf);
    if (target == nullptr || target->depth < 0)
        return false;
    // Copied before anything moves, because the scroll direction is worked out against where the
    // step began.
    const std::vector<std::int32_t> startPath = start->GetIndexPath();
    const std::vector<std::int32_t> targetPath = target->GetIndexPath();
    // Same column means the same parent: {0, 1} to {0, 2} shares the prefix {0}, but {0, 1} to {1,
    // 0} does not and needs new rows. The size check comes first so that the comparison stays
    // inside both paths.
    const bool sameColumn = targetPath.size() == startPath.size() && !targetPath.empty() &&
                            std::equal(targetPath.begin(), targetPath.end() - 1, startPath.begin());
    if (!sameColumn)
        FillColumnsAlong(*target, startPath, preSelect);
    mCurrentColumn = static_cast<int>(targetPath.size()) - 1;
    mHost.SelectNode(target, preSelect, 1);
    // Read again because SelectNode can change mCurrentColumn on its way through
    // ShowNodeInColumns.
    if (mCurrentColumn >= 0)
        if (IMCBColumn* list = mHost.GetList(static_cast<std::size_t>(mCurrentColumn)))
            list->ScrollToPreSelected(false, steps < 0);
    if (!target->IsLeaf())
        ShowFirstChildChain(*target, preSelect);
    return true;
}

void MCBSelection::FillColumnsAlong(MCBTreeNode& target, const std::vector<std::int32_t>& startPath,
                                    bool preSelect)
{
    const std::vector<std::int32_t> targetPath = target.GetIndexPath();
    for (std::size_t level = 0; level < targetPath.size(); ++level) {
        MCBTreeNode* node = NodeAtPath(targetPath, level + 1);
        if (node == nullptr || !IsAttached(*node))
            continue;
        // Worked out afresh at each level and before ShowNodeInColumns, which moves the current
        // node when pre-selection is off.
        const std::vector<std::int32_t> currentPath = mCurrent != nullptr ? mCurrent->GetIndexPath()
                                                                          : std::vector<std::int32_t>{};
        MCBTreeNode* onCurrentPath = level < currentPath.size() ? NodeAtPath(currentPath, level + 1)
                                                                : nullptr;
        IMCBColumn& list = mHost.GetOrCreateList(level);
        list.SetRowCount(ChildCountOf(node->parent));
        ShowNodeInColumns(node, false);
        // A smaller row than the starting one at the same level counts as moving up: from {1, 0}
        // to {0, 1}, column 0 scrolls up and column 1 down.
        const bool upward = level < startPath.size() && targetPath[level] < startPath[level];
        list.ScrollToPreSelected(false, upward);
        list.RepaintRows();
        // The new row count dropped the mark of the current choice, so it is put back when that
        // choice's path runs through this same list of siblings. The row is meaningless under
        // another parent.
        if (onCurrentPath != nullptr && onCurrentPath->parent == node->parent)
            list.SetSelectedRow(currentPath[level], !preSelect);
    }
    mHost.SetColumnCount(static_cast<int>(targetPath.size()));
}

// Follows the child with index 0 from folder to folder until a leaf or an empty folder, filling
// one column per level, and sizes the browser to the last node reached. Neither the current nor
// the pre-selected node moves.
void MCBSelection::ShowFirstChildChain(MCBTreeNode& target, bool preSelect)
{
    const std::vector<std::int32_t> currentPath = mCurrent != nullptr ? mCurrent->GetIndexPath()
                                                                      : std::vector<std::int32_t>{};
    MCBTreeNode* last = nullptr;
    for (MCBTreeNode* node = ChildWithIndex(target, 0); node != nullptr;
         node = node->IsLeaf() ? nullptr : ChildWithIndex(*node, 0)) {
        const auto depth = static_cast<std::size_t>(node->depth);
        IMCBColumn& list = mHost.GetOrCreateList(depth);
        list.SetRowCount(ChildCountOf(node->parent));
        if (mCurrent != nullptr && mCurrent->parent == node->parent && depth < currentPath.size())
            list.SetSelectedRow(currentPath[depth], !preSelect);
        last = node;
    }
    if (last != nullptr)
        mHost.SetColumnCount(last->depth + 1);
}

void MCBSelection::CommitLeaf()
{
    MCBTreeNode* leaf = Anchor();
    if (leaf == nullptr || !leaf->IsLeaf())
        return;
    // Set here and not left to SelectNode, which a derived browser may replace.
    mCurrent = leaf;
    mHost.SelectNode(leaf, false, 0);
}

// Finds the clicked node from the anchor's path and not from the marked rows. With the anchor at
// {0, 1}, a click on row 1 of column 0 walks no levels and takes child 1 of the root, while a
// click in column 1 looks among the children of node 0.
void MCBSelection::ItemClicked(int columnIndex, int row)
{
    MCBTreeNode* selectedForReal = nullptr;
    if (columnIndex >= 0 && static_cast<std::size_t>(columnIndex) < mHost.GetListCount()) {
        const MCBTreeNode* anchor = Anchor();
        const std::vector<std::int32_t> path = anchor != nullptr ? anchor->GetIndexPath()
                                                                 : std::vector<std::int32_t>{};
        MCBTreeNode* shown = NodeAtPath(path, static_cast<std::size_t>(columnIndex));
        MCBTreeNode* clicked = shown != nullptr && !shown->IsLeaf() ? ChildWithIndex(*shown, row) : nullptr;
        if (clicked != nullptr) {
            const bool leaf = clicked->IsLeaf();
            // Either option makes a leaf click a real selection, so a browser that closes on a
            // click closes with the leaf chosen. A folder click only pre-selects when
            // pre-selection is on.
            const bool real = leaf && (mOptions.closeOnClick || mOptions.selectOnClick);
            mHost.SelectNode(clicked, !real && mOptions.preSelection, 0);
            if (real || !mOptions.preSelection)
                selectedForReal = clicked;
        }
    }
    // A click that already selected its leaf does not select it a second time.
    if (mOptions.selectOnClick && Anchor() != selectedForReal)
        CommitLeaf();
    const MCBTreeNode* shownNode = Anchor();
    // A click on a folder leaves the browser open so that its children can be browsed.
    if (mOptions.closeOnClick && shownNode != nullptr && shownNode->IsLeaf())
        mHost.HideBrowser();
}

void MCBSelection::ValidateSelection(bool fromDoubleClick)
{
    CommitLeaf();
    if (!fromDoubleClick || !mOptions.closeOnDoubleClick)
        return;
    // With pre-selection on, a double click on a folder must not close the browser before a leaf
    // is chosen.
    if (!mOptions.preSelection || (mPreSelected != nullptr && mPreSelected->IsLeaf()))
        mHost.HideBrowser();
}

void MCBSelection::StepToLeaf(int steps)
{
    // Steps only pre-select when the user can see the candidate and clicks do not select;
    // otherwise each step makes the leaf current at once.
    const bool preSelect = mOptions.preSelection && mHost.IsShowingOnScreen() && !mOptions.selectOnClick;
    Navigate(steps, preSelect, false, true);
}

void MCBSelection::Validate()
{
    // Without a pre-selected leaf there is nothing to commit, so validating moves one column
    // deeper instead.
    if (mPreSelected == nullptr || !mPreSelected->IsLeaf())
        GoToChildColumn(true);
    else
        CommitLeaf();
}

void MCBSelection::Back()
{
    const MCBTreeNode* node = Anchor();
    if (node != nullptr && node->parent != nullptr)
        GoToParentColumn(mOptions.preSelection);
}

// Refuses in the first column, whose parent is the root and has no row of its own. From Keys/Organ
// in column 1 it selects Keys and moves the focus to column 0.
bool MCBSelection::GoToParentColumn(bool preSelect)
{
    MCBTreeNode* node = preSelect ? mPreSelected : mCurrent;
    if (node == nullptr || node->parent == nullptr || node->parent == mRoot || mCurrentColumn <= 0 ||
        !IsAttached(*node))
        return false;
    IMCBColumn* column = mHost.GetList(static_cast<std::size_t>(mCurrentColumn));
    if (column == nullptr || mHost.GetList(static_cast<std::size_t>(mCurrentColumn - 1)) == nullptr)
        return false;
    column->SetRowNormal(RowOf(*node));
    column->SetFocused(false);
    mHost.SelectNode(node->parent, preSelect, 0);
    // SelectNode has moved mCurrentColumn by now, so this finds the column of the parent.
    if (IMCBColumn* now = mHost.GetList(static_cast<std::size_t>(std::max(0, mCurrentColumn))))
        now->SetFocused(true);
    return true;
}

// The next column must already be there: this enters a folder that is open and does not open one.
bool MCBSelection::GoToChildColumn(bool preSelect)
{
    MCBTreeNode* node = preSelect ? mPreSelected : mCurrent;
    if (node == nullptr || node->IsLeaf() || mCurrentColumn < 0 || node->depth < 0)
        return false;
    IMCBColumn* column = mHost.GetList(static_cast<std::size_t>(mCurrentColumn));
    if (column == nullptr || mHost.GetList(static_cast<std::size_t>(mCurrentColumn) + 1) == nullptr ||
        mHost.GetList(static_cast<std::size_t>(node->depth)) == nullptr)
        return false;
    column->SetFocused(false);
    mHost.SelectNode(ChildWithIndex(*node, 0), preSelect, 0);
    if (IMCBColumn* now = mHost.GetList(static_cast<std::size_t>(std::max(0, mCurrentColumn)))) {
        now->SetFocused(true);
        now->ScrollToPreSelected(true, false);
    }
    return true;
}

std::vector<MCBTreeNode*> MCBSelection::RandomCandidates() const
{
    if (mRoot == nullptr)
        return {};
    // The qualified name reaches the namespace function; the bare name would find this member. The
    // restriction is read again on each call.
    return JuceVelmaraLib::RandomCandidates(mHost.ReadRandomRestriction(), *mRoot, mCurrent);
}

void MCBSelection::SelectRandom()
{
    if (Anchor() == nullptr)
        return;
    const std::vector<MCBTreeNode*> leaves = MCBTreeNode::CollectLeaves(RandomCandidates());
    if (leaves.empty())
        return;
    // The remainder keeps a pick supplied through SetRandomPick inside the list, whatever it
    // answers.
    MCBTreeNode* leaf = leaves[mPick(leaves.size()) % leaves.size()];
    // The columns before the leaf show its folders, not those of the previous choice.
    FillColumnsAlong(*leaf, Anchor()->GetIndexPath(), false);
    // FillColumnsAlong may have put the old choice's row back as the marked one, so the leaf is
    // shown once more before it is committed.
    ShowNodeInColumns(leaf, false);
    CommitLeaf();
}

// The selection steps away while the node is still in the tree, because stepping needs its place
// among its siblings. The node is detached last, and its path is read before that.
bool MCBSelection::RemoveNode(MCBTreeNode* node)
{
    if (node == nullptr)
        return false;
    // A current node below the removed one would vanish with it, and no sibling step applies, so
    // it is forgotten.
    if (mCurrent != nullptr && mCurrent != node && IsWithin(mCurrent, *node))
        mCurrent = nullptr;
    if (!mHost.RemoveItem(*node))
        return false;
    if (node == mCurrent) {
        IMCBColumn* column = node->depth >= 0 ? mHost.GetList(static_cast<std::size_t>(node->depth))
                                              : nullptr;
        if (column != nullptr) {
            // An only row has no sibling to move to, so the step goes back into the group before.
            // Otherwise it goes forward with rotation: removing the last of three rows lands on
            // the first.
            if (column->GetRowCount() < 2)
                Navigate(-1, false, false, false);
            else
                Navigate(+1, false, true, false);
        }
        // The step found no target, so nothing can take the node's place.
        if (mCurrent == node)
            mCurrent = nullptr;
    }
    // The pre-selection must not outlive the node it names.
    if (IsWithin(mPreSelected, *node))
        mPreSelected = mCurrent;
    const std::vector<std::int32_t> path = node->GetIndexPath();
    // Detaches the node only if its path still leads to it, in case it has already left its place.
    MCBTreeNode* found = NodeAtPath(path, path.size());
    if (found == node && IsAttached(*node))
        node->parent->RemoveChildAt(static_cast<std::size_t>(RowOf(*node)));
    mCurrent = mPreSelected;
    RefreshColumns();
    // A chosen folder's own rows are not on its path: its column loses the removed row too.
    if (mCurrent != nullptr && !mCurrent->IsLeaf() && mHost.IsShowingOnScreen())
        if (IMCBColumn* rows = mHost.GetList(static_cast<std::size_t>(mCurrent->depth + 1)))
            rows->SetRowCount(ChildCountOf(mCurrent));
    return true;
}

// Refills one list per level of the current path and stops at the first missing child. It does not
// fill the column of a chosen folder's children.
void MCBSelection::RefreshColumns()
{
    mColumnsPending = !mHost.IsShowingOnScreen();
    if (mColumnsPending)
        return;
    if (mRoot == nullptr || mCurrent == nullptr) {
        mHost.SetColumnCount(0);
    } else {
        const std::vector<std::int32_t> path = mCurrent->GetIndexPath();
        MCBTreeNode* node = mRoot;
        for (std::size_t level = 0; level < path.size(); ++level) {
            IMCBColumn& list = mHost.GetOrCreateList(level);
            MCBTreeNode* child = node->IsLeaf() ? nullptr : ChildWithIndex(*node, path[level]);
            if (child == nullptr)
                break;
            // Comes before the marks, which a new row count clears.
            list.SetRowCount(ChildCountOf(node));
            list.SetSelectedRow(path[level], true);
            list.ScrollToPreSelected(true, false);
            list.SetPreSelectedRow(path[level]);
            node = child;
        }
    }
    for (std::size_t position = 0; position < mHost.GetListCount(); ++position)
        if (IMCBColumn* each = mHost.GetList(position))
            each->RepaintRows();
}

// Return counts as handled even when there is no leaf to commit. Left, Right, Up and Down report
// whether the selection moved, so a key at the edge stays free for others.
bool MCBSelection::HandleKey(MCBKey key)
{
    if (!mKeyboardNavigation)
        return false;
    switch (key) {
        case MCBKey::Return:
            CommitLeaf();
            if (mOptions.closeOnReturn)
                mHost.HideBrowser();
            return true;
        case MCBKey::Escape:
            if (mOptions.closeOnEscape)
                mHost.HideBrowser();
            return mOptions.closeOnEscape;
        case MCBKey::Left:
            return GoToParentColumn(mOptions.preSelection);
        case MCBKey::Right:
            return GoToChildColumn(mOptions.preSelection);
        case MCBKey::Up:
            return Navigate(-1, mOptions.preSelection, false, false);
        case MCBKey::Down:
            return Navigate(+1, mOptions.preSelection, false, false);
    }
    return false;
}

}  // namespace Velmara::JuceVelmaraLib
