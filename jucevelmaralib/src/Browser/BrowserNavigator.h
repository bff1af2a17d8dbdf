#pragma once

#include "jucevelmaralib/src/Browser/IBrowserDataInterface.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The parameters a browser binds, by their position in its parameter list.
enum class BrowserParam { selectedItem = 0, focusedItem, selectedItemName, focusedItemName, legacyActivated };

// What the navigator asks of the browser that shows its tree.
class IBrowserView {
public:
    virtual ~IBrowserView() = default;
    // The columns down to the node, the node marked focused.
    virtual void ShowFocusPath(BrowserNode& node) = 0;
    // Every column forgets its focused item (it shows selected again when it is the selected one).
    virtual void ForgetFocusedItems() = 0;
    // The columns down to the node, the node marked selected; the name signals of the browser.
    virtual void OnSelectionShown(BrowserNode& node) = 0;
    // The text into the bound parameter; nothing when it is unbound.
    virtual void WriteParameter(BrowserParam param, const std::string& text) = 0;
    // After a rebuild of the tree: the scroll stopped, the columns made anew from the root.
    virtual void ShowRebuiltTree() = 0;
};

// The selected node (the chosen item) and the focused node (where the keys or the pointer are) of
// a browser, and every move between them. Owns the model. The paths of both survive rebuilds; the
// node pointers live in the model's tree. "use-focus" (default 1): moves focus folders and leaves
// alike; off, a move onto a leaf selects it. "random-restriction-file": lines of first-column names
// that SelectRandom keeps together. Signals "ItemNameChanged" and "ItemPathChanged". GUI thread.
class BrowserNavigator {
public:
    BrowserNavigator(std::unique_ptr<IBrowserDataInterface> model, IBrowserView& view);
    ~BrowserNavigator();

    void ReadAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    bool RegisterSignalOnDemand(DeclarativeUI::Signals& signals, const std::string& name);

    // Keeps the path, sends the two name signals and selects the node of that path, when there is
    // one, without writing the parameters.
    void SetSelectedPath(const std::string& path);
    void SetFocusedPath(const std::string& path);
    void FocusNode(BrowserNode& node, bool writeParameters);
    void SelectNode(BrowserNode& node, bool writeParameters);
    // Down/Up: the focused (else selected) node's next or previous sibling, no wrap.
    void NavigateSibling(bool forward);
    // "Next"/"Previous": the selected node's sibling is selected, folder or leaf.
    void SelectSibling(bool forward);
    // Left, "Back": the parent of the focused (else selected) node, first-column nodes staying.
    void FocusParent();
    // Right: into the first child of the focused (else selected) node.
    void EnterFirstChild();
    // Return: a focused folder passes the focus (or, without use-focus, the selection) inward, a
    // focused leaf is selected.
    void Validate();
    // A random leaf of the selection's random group (the whole tree outside every group).
    void SelectRandom();
    // The tree rebuilt from its source, the selection and focus found again by path.
    void Refresh();

    // "ItemNameChanged" with the name (a model's save under a new name).
    void SendItemName(const std::string& name) { mItemNameChanged(name); }

    IBrowserDataInterface& GetModel() const { return *mModel; }
    bool UsesFocus() const { return mUseFocus; }
    void SetUsesFocus(bool useFocus) { mUseFocus = useFocus; }
    void SetRandomGroups(std::vector<std::vector<std::string>> groups) { mRandomGroups = std::move(groups); }
    const std::string& GetSelectedPath() const { return mSelectedPath; }
    const std::string& GetFocusedPath() const { return mFocusedPath; }
    BrowserNode* GetSelected() const;
    BrowserNode* GetFocused() const;

private:
    BrowserNode* FocusedElseSelected() const;
    // Focus, or selection when use-focus is off and the node is a leaf.
    void MoveOnto(BrowserNode& node);
    void SendNames(const std::string& path);
    std::vector<BrowserNode*> RandomCandidates(const BrowserNode& selected) const;

    std::unique_ptr<IBrowserDataInterface> mModel;
    IBrowserView& mView;
    std::vector<std::vector<std::string>> mRandomGroups;
    bool mUseFocus = true;
    std::string mSelectedPath;
    std::string mFocusedPath;
    boost::signals2::signal<void(const std::string&)> mItemNameChanged;
    boost::signals2::signal<void(const std::string&)> mItemPathChanged;
};

// The node's sibling in the given direction; the node itself at either end or without a parent.
BrowserNode& SiblingOf(BrowserNode& node, bool forward);
// The node's ancestor in the first column (the node itself there); null for the root.
BrowserNode* FirstColumnAncestor(BrowserNode& node);

}  // namespace Velmara::JuceVelmaraLib
