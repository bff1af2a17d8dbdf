#pragma once

#include "jucevelmaralib/src/Browser/BrowserNode.h"

#include "declarativecore/XmlAccess.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class BrowserNavigator;
class IMessagePopup;
class IParameterController;
class TextInputPopup;

namespace DeclarativeUI {
class Signals;
class Slots;
struct SShared;
}  // namespace DeclarativeUI

// Rules of the content files: first-column folder -> destination path -> names (prefixes for the
// regroup rules, item names for the reorder rules), inner lists in file order.
using BrowserMoveRules =
    std::unordered_map<std::string, std::unordered_map<std::string, std::vector<std::string>>>;

// What the content files ask of a tree (BrowserContentFiles.h reads them).
struct BrowserContent {
    std::string similarLeavesDelimiter{};   // empty: names are not split
    std::vector<std::string> categories{};  // first-column names kept; empty: no unlisted node
    std::string unlistedCategoryName{};
    BrowserMoveRules regroupRules{};
    BrowserMoveRules reorderRules{};
    std::vector<std::string> legacyContent{};  // tree paths of leaves hidden unless activated
    bool legacyActivated = false;
};

// The data model of a generic browser: it builds the tree, knows where its content comes from and
// reshapes the tree with the content files. The navigator owns it; everything runs on the GUI
// thread. A rebuild replaces the whole tree, so no node pointer survives CreateModel.
class IBrowserDataInterface {
public:
    using Visitor = std::function<void(BrowserNode&)>;
    using Predicate = std::function<bool(const BrowserNode&)>;
    using NameSender = std::function<void(const std::string&)>;

    IBrowserDataInterface() = default;
    virtual ~IBrowserDataInterface();
    IBrowserDataInterface(const IBrowserDataInterface&) = delete;
    IBrowserDataInterface& operator=(const IBrowserDataInterface&) = delete;

    // The content attributes and their files (relative to the resources folder). A
    // "categories-file" without "unlisted-category-name" throws CException.
    virtual void ReadAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    // The model's own slots and signals; false for a name the model does not know.
    virtual bool RegisterSlotOnDemand(DeclarativeUI::Slots& slots, const std::string& name);
    virtual bool RegisterSignalOnDemand(DeclarativeUI::Signals& signals, const std::string& name);

    // Builds a new tree (the old one is destroyed first).
    virtual void CreateModel() = 0;
    // Drops the tree, then CreateModel.
    virtual void Reload();
    // Removes the node's source; the tree is left as it is. True when something was removed.
    virtual bool DeleteNode(BrowserNode& node) = 0;
    // Appends a grouping node to the root; its position in the root's children.
    virtual std::size_t AddRootChild(const std::string& name) = 0;
    // The content rules applied in order: similar leaves, reorder, categories, regroup, legacy.
    virtual void ApplyContentFiles();
    virtual void OnNodeSelected(BrowserNode& /*node*/) {}
    virtual bool SaveAs(TextInputPopup* input, IMessagePopup* message, const NameSender& sendItemName) = 0;
    virtual void Save() = 0;
    // The name the navigator sends for a selected path; the text itself here.
    virtual std::string GetNameFromPath(const std::string& path) const { return path; }
    // Parameter names bound after the browser's own.
    virtual std::vector<std::string> GetExtraParamNames() const { return {}; }
    virtual void OnParamChanged(IParameterController* /*controller*/, const std::vector<int>& /*ids*/,
                                int /*id*/)
    {}
    virtual void AfterCreate() {}
    // The parent's child of that name, made when missing.
    virtual BrowserNode& GetOrCreateChild(BrowserNode& parent, const std::string& name) = 0;

    // The first node in pre-order below start (the root for null) whose MatchesPath accepts the
    // text; null without a tree, a root or a match, and for the empty text.
    BrowserNode* FindNodeByPath(const std::string& path, BrowserNode* start = nullptr) const;
    // Walks "/"-separated names down from the root, creating what is missing; the root for "".
    BrowserNode& GetOrCreatePath(const std::string& path);
    // Pre-visitor, the children (those appended during the walk included), post-visitor.
    static void VisitTree(BrowserNode& node, const Visitor& pre, const Visitor& post = {});
    // Removes, bottom-up, every node below node for which the predicate holds.
    static void RemoveIf(BrowserNode& node, const Predicate& predicate);

    BrowserTree* GetTree() const { return mTree.get(); }
    BrowserNode* GetRoot() const { return mTree ? mTree->root.get() : nullptr; }
    void SetNavigator(BrowserNavigator* navigator) { mNavigator = navigator; }
    BrowserNavigator* GetNavigator() const { return mNavigator; }

    BrowserContent content;

protected:
    // Moves the children a reshaping step emptied out of the list.
    static void EraseEmptyEntries(BrowserNode& node);
    void GroupSimilarLeaves(BrowserNode& node);
    using RuleStep =
        std::function<void(BrowserNode& folder, BrowserNode& destination, const std::string& name)>;
    // The step for every name of every rule whose first-column folder exists, destinations made.
    void ForEachRule(const BrowserMoveRules& rules, const RuleStep& step);
    void ApplyReorderRules();
    void ApplyCategories();
    void ApplyRegroupRules();
    void RemoveLegacyContent();

    BrowserNavigator* mNavigator = nullptr;
    std::unique_ptr<BrowserTree> mTree;
};

}  // namespace Velmara::JuceVelmaraLib
