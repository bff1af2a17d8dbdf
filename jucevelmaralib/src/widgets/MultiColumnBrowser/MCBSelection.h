#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class MCBTreeNode;

// The bound parameters of a multi-column browser, by their place in its parameter list.
enum class MCBParam { SelectedItem = 0, PreSelectedItem = 1, SelectedItemName = 2, PreSelectedItemName = 3 };

// The keys a multi-column browser handles.
enum class MCBKey { Return, Escape, Left, Right, Up, Down };

// One column list as the selection drives it. Rows out of range are ignored.
class IMCBColumn {
public:
    virtual ~IMCBColumn() = default;
    virtual int GetRowCount() const = 0;
    // A new content of that many rows, none selected or pre-selected.
    virtual void SetRowCount(int count) = 0;
    // Makes the row's component when it is missing.
    virtual void EnsureRow(int row) = 0;
    virtual bool HasRow(int row) const = 0;
    // -1 for none.
    virtual int GetSelectedRow() const = 0;
    virtual int GetPreSelectedRow() const = 0;
    virtual void SetSelectedRow(int row, bool notify) = 0;
    virtual void SetPreSelectedRow(int row) = 0;
    // Puts the row back in the normal look.
    virtual void SetRowNormal(int row) = 0;
    virtual void ScrollRowTopIntoView(int row) = 0;
    virtual void ScrollToPreSelected(bool centred, bool upward) = 0;
    virtual void RepaintRows() = 0;
    virtual void SetFocused(bool focused) = 0;
};

// What the selection asks of its browser: the columns by position, the signals and parameters,
// hiding, and the operations a derived browser may replace.
class IMCBColumnHost {
public:
    virtual ~IMCBColumnHost() = default;
    virtual std::size_t GetListCount() const = 0;
    // Null when no list stands at the position.
    virtual IMCBColumn* GetList(std::size_t position) = 0;
    // The list at the position, making the missing ones; throws CException when none can be made.
    virtual IMCBColumn& GetOrCreateList(std::size_t position) = 0;
    virtual void SetColumnCount(int count) = 0;
    virtual bool IsShowingOnScreen() const = 0;
    virtual void EmitNamedSignal(const std::string& name, const std::string& text) = 0;
    // Writes a bound parameter; an unbound one is skipped.
    virtual void WriteParameter(MCBParam param, const std::string& text) = 0;
    virtual void HideBrowser() = 0;
    // Moves the current or pre-selected node; a browser that does not replace it calls
    // MCBSelection::SelectNodeInColumns.
    virtual void SelectNode(MCBTreeNode* node, bool preSelectOnly, int extra) = 0;
    // Removes the node's data (a file, say); false leaves everything as it was.
    virtual bool RemoveItem(MCBTreeNode& node) = 0;
    // The lines of the random-restriction file split into names; empty without one.
    virtual std::vector<std::vector<std::string>> ReadRandomRestriction() = 0;
};

struct MCBSelectionOptions {
    bool preSelection = true;
    bool selectOnClick = true;
    bool closeOnClick = true;
    bool closeOnDoubleClick = true;
    bool closeOnReturn = true;
    bool closeOnEscape = true;
    bool useBrowsingRotation = false;
    bool notifyParamChange = true;
};

// The selection of a multi-column browser over its tree (not owned): the current node (the
// choice) and the pre-selected node (a highlighted candidate; with pre-selection on, clicks and
// arrows move it and a validation makes a pre-selected leaf current). It moves both, shows them in
// the host's columns, and emits the signals and writes the parameters of a selected leaf once per
// selection. Node pointers stay valid until the tree is rebuilt (ClearNodes) or a node removed.
// GUI thread only.
class MCBSelection {
public:
    // Answers a position below count.
    using RandomPick = std::function<std::size_t(std::size_t count)>;

    explicit MCBSelection(IMCBColumnHost& host);

    void SetRoot(MCBTreeNode* root) { mRoot = root; }
    MCBTreeNode* GetRoot() const { return mRoot; }
    MCBSelectionOptions& Options() { return mOptions; }
    const MCBSelectionOptions& Options() const { return mOptions; }
    void SetRandomPick(RandomPick pick) { mPick = std::move(pick); }
    // Off (a column of several sub-columns) makes HandleKey handle nothing.
    void SetKeyboardNavigation(bool on) { mKeyboardNavigation = on; }
    bool HasKeyboardNavigation() const { return mKeyboardNavigation; }

    MCBTreeNode* GetCurrentNode() const { return mCurrent; }
    MCBTreeNode* GetPreSelectedNode() const { return mPreSelected; }
    int GetCurrentColumn() const { return mCurrentColumn; }
    void SetCurrentColumn(int column) { mCurrentColumn = column; }
    // Forgets both nodes (before the tree is rebuilt).
    void ClearNodes();
    // Makes the node current (and pre-selected with pre-selection on) and sizes the columns for it.
    void ResetSelection(MCBTreeNode* node);

    // The node of row in the column, walking the selected rows (pre-selected with pre-selection
    // on) of the lists before it; null when a list or a step is missing or the node reached is a leaf.
    MCBTreeNode* FindNode(int columnIndex, int row) const;

    // The base of SelectNode: shows the node, moves the current (or pre-selected) node to it and,
    // for a leaf, emits "ParentItemNameChanged", "FirstColumnItemNameChanged", "ItemNameChanged" and
    // "ItemPathChanged" and writes the path and name parameters (empty for the default item).
    void SelectNodeInColumns(MCBTreeNode* node, bool preSelectOnly);
    // Marks the node's row and opens its first level of children.
    void ShowNodeInColumns(MCBTreeNode* node, bool preSelect);
    // Steps |steps| nodes (to a leaf with toLeaf) and refills the columns along the way; false when
    // there is no start or target.
    bool Navigate(int steps, bool preSelect, bool forceRotation, bool toLeaf);
    bool GoToParentColumn(bool preSelect);
    bool GoToChildColumn(bool preSelect);
    // Refills the columns along the current node's path; nothing while the browser is not showing.
    void RefreshColumns();
    // Whether a RefreshColumns came while the browser was not on screen: it is due once it is.
    bool AreColumnsPending() const { return mColumnsPending; }

    void ItemClicked(int columnIndex, int row);
    void ValidateSelection(bool fromDoubleClick);
    void Previous() { StepToLeaf(-1); }
    void Next() { StepToLeaf(+1); }
    void NavigateToPrevious() { Navigate(-1, mOptions.preSelection, false, false); }
    void NavigateToNext() { Navigate(+1, mOptions.preSelection, false, false); }
    void Validate();
    void Back();
    // A leaf drawn by the random pick from the first-column entries that the restriction file
    // groups with the current one, or from the whole tree.
    void SelectRandom();
    // Removes the node (after RemoveItem agreed), moving the selection away from it first.
    bool RemoveNode(MCBTreeNode* node);
    // Whether the key was handled.
    bool HandleKey(MCBKey key);

private:
    void StepToLeaf(int steps);
    // The pre-selected leaf (the current one with pre-selection off) becomes current and selected.
    void CommitLeaf();
    void EmitLeafSignals(MCBTreeNode& node);
    void WriteLeafParameters(MCBTreeNode& node, bool preSelectOnly);
    void MarkCurrentPathSelected();
    void OpenFolderColumn(MCBTreeNode& node, bool pathsAgree);
    void UpdateColumnCountAfterShow(MCBTreeNode& node);
    // Refills the columns of each level of the target's path, scrolling in the direction of travel.
    void FillColumnsAlong(MCBTreeNode& target, const std::vector<std::int32_t>& startPath, bool preSelect);
    void ShowFirstChildChain(MCBTreeNode& target, bool preSelect);
    std::vector<MCBTreeNode*> RandomCandidates() const;
    MCBTreeNode* NodeAtPath(const std::vector<std::int32_t>& path, std::size_t levels) const;
    MCBTreeNode* Anchor() const { return mOptions.preSelection ? mPreSelected : mCurrent; }

    IMCBColumnHost& mHost;
    MCBSelectionOptions mOptions;
    RandomPick mPick;
    MCBTreeNode* mRoot = nullptr;
    MCBTreeNode* mCurrent = nullptr;
    MCBTreeNode* mPreSelected = nullptr;
    int mCurrentColumn = -1;
    bool mKeyboardNavigation = true;
    bool mColumnsPending = false;
};

// The child at that position (its index, not its slot); null when none.
MCBTreeNode* ChildWithIndex(const MCBTreeNode& node, std::int32_t index);
// Whether the node has a parent and a position in it.
bool IsAttached(const MCBTreeNode& node);

}  // namespace Velmara::JuceVelmaraLib
