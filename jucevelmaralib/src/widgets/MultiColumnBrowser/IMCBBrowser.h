#pragma once

#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBSelection.h"

#include "jucevelmaralib/src/Browser/BrowserScroll.h"
#include "jucevelmaralib/src/Browser/MCBContentFiles.h"
#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class IMCBBrowserItem;
class IMessagePopup;
class MCBBrowserListContainer;
class MCBSeparator;
class MCBTreeNode;
class ZoomableComponent;

namespace DeclarativeUI {
class IWidgetTimer;
struct ParametersAttributes;
}  // namespace DeclarativeUI

// The base of the multi-column browsers: a tree of MCBTreeNodes that a derived browser builds
// (CreateDataTree), shown one level per column: column 0 lists the root's children, each further
// column the children of the node chosen before it. Columns are declared MCBBrowserListContainers
// or copies of the "list-template"; rows are copies of the "item-template" or of an item naming the
// column in its "list-names"; "separator-template" and declared MCBSeparators give the gaps. The
// columns scroll sideways in the child "zoomable-component" ("animation-duration-ms" 250, 0 jumps;
// "easing" "InQuad"). Choosing a leaf emits "ParentItemNameChanged", "FirstColumnItemNameChanged",
// "ItemNameChanged" and "ItemPathChanged" and writes the parameters "selected-item" and
// "selected-item-name" ("pre-selected-item", "pre-selected-item-name" for a pre-selection;
// "legacy-activated" rebuilds). Attributes: "default-item", "use-browsing-rotation",
// "pre-selection", "select-on-click", "close-on-click", "close-on-double-click", "close-on-return",
// "close-on-escape", "uses-factory-user-path", "notify-param-change", the content files'
// ("random-restriction-file", "merge-similar-node-delimiter", "reorder-file",
// "regroup-and-rename-file", "reorder-unlisted-content", "unlisted-content-category",
// "dummy-item") and the icon texts ("leaf-icon-text", "leaf-icon-text-active", "node-icon-text",
// "node-icon-text-active"). Slots "CloseBrowser", "OpenBrowser", "Previous", "Next",
// "NavigateToPrevious", "NavigateToNext", "Validate", "Back", "ToggleVisibleBrowser",
// "SelectRandom", "RefreshData", "SetItemsBGActiveColor". Needs the shared "MessagePopup".
class IMCBBrowser : public DeclarativeUI::SmartComponent,
                    public DeclarativeUI::IViewControlled,
                    public DeclarativeUI::ISmartComponentListener,
                    protected IMCBColumnHost {
public:
    // What a column shows of a row: without a node all flags are true and the name empty.
    struct ItemInfo {
        bool isFactory = true;
        bool isLeaf = true;
        bool isRemovable = true;
        std::string name;
    };

    // Told of the browser's signals, clicks on the GUI and requests to close (a dispatcher).
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual bool OnSignal(IMCBBrowser& browser, const std::string& signalName,
                              const std::string& text) = 0;
        virtual bool OnBrowserClicked(IMCBBrowser& browser) = 0;
        virtual void OnCloseRequested(IMCBBrowser& browser) = 0;
    };

    // An operation that a slot without argument runs on a browser.
    struct NamedAction {
        const char* slotName;
        void (*run)(IMCBBrowser& browser);
    };
    // "CloseBrowser", "OpenBrowser", "Previous", "Next", "NavigateToPrevious", "NavigateToNext",
    // "Validate", "Back", "ToggleVisibleBrowser", "SelectRandom" and "RefreshData".
    static const std::vector<NamedAction>& Actions();

    // The parameter names in the order of their ids; a lone "param" is "selected-item".
    static const std::vector<std::string>& ParameterNames();
    // The ids of ParameterNames in order, -1 for an unbound one.
    static std::vector<int> BoundParameterIds(const DeclarativeUI::ParametersAttributes& attributes);

    IMCBBrowser(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                std::vector<int> paramIds);
    ~IMCBBrowser() override;

    // Reads the attributes above; call from the derived browser's creation.
    void ReadBrowserAttributes(const XmlNode& element, DeclarativeUI::SShared& shared);

    virtual ItemInfo GetItemInfo(int columnIndex, int row);
    // Asks through the message popup, then removes the node; null does nothing.
    virtual void RequestRemoveItem(MCBTreeNode* node);
    void SelectNode(MCBTreeNode* node, bool preSelectOnly, int extra) override;
    virtual void SaveCurrent() = 0;
    virtual void SortTree() {}

    MCBTreeNode* FindNode(int columnIndex, int row) const { return mSelection.FindNode(columnIndex, row); }
    void ItemClicked(int columnIndex, int row) { mSelection.ItemClicked(columnIndex, row); }
    void ValidateSelection(bool fromDoubleClick) { mSelection.ValidateSelection(fromDoubleClick); }
    // Rebuilds the tree from its source and shows the node to select.
    void RefreshData();
    void RefreshColumns() { mSelection.RefreshColumns(); }
    MCBBrowserListContainer& GetOrCreateColumn(std::size_t position);
    bool RemoveNode(MCBTreeNode* node) { return mSelection.RemoveNode(node); }
    void EmitNamedSignal(const std::string& name, const std::string& text) override;
    void SetColumnCount(int count) override;
    void ScrollToColumn(std::size_t column);

    void UpdateAfterChildrenLoading() override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void Show() override;
    void Hide() override;
    bool RegisterSignalOnDemand(const std::string& name) override;
    bool RegisterSlotOnDemand(const std::string& name) override;
    void mouseEnter(const juce::MouseEvent& e) override;
    // A browser shown before it was on screen fills its columns once it is.
    void parentHierarchyChanged() override;
    void visibilityChanged() override;
    // A click on the GUI's root while this browser shows: it takes the keyboard focus and tells
    // its listener (a hidden browser stays out of it, or a click would activate every one in turn).
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;

    MCBSelection& GetSelection() { return mSelection; }
    MCBTreeNode* GetRoot() const { return mRoot.get(); }
    const std::vector<MCBBrowserListContainer*>& GetLists() const { return mLists; }
    ZoomableComponent* GetZoomable() const { return mZoomable; }
    IMCBBrowserItem* GetItemTemplate() const { return mItemTemplate.get(); }
    void SetListener(Listener* listener) { mListener = listener; }
    bool IsLegacyActivated() const { return mLegacy; }
    bool IsScrolling() const { return mScroll.running; }
    const std::string& GetDefaultItem() const { return mDefaultItem; }
    const MCBContentFiles& GetContentFiles() const { return mContentFiles; }
    bool UsesFactoryUserPath() const { return mUsesFactoryUserPath; }
    const std::string& GetIconText(bool leaf, bool active) const;
    void SetNodeFilter(std::function<bool(MCBTreeNode*)> filter) { mNodeFilter = std::move(filter); }

protected:
    // Builds the root node (mRoot); none leaves the browser empty.
    virtual void CreateDataTree() = 0;
    // The node to show after a build (called only when a root exists); null for none.
    virtual MCBTreeNode* FindNodeToSelect() = 0;
    bool RemoveItem(MCBTreeNode& node) override = 0;
    std::vector<std::vector<std::string>> ReadRandomRestriction() override;
    Listener* GetListener() const { return mListener; }
    // The id bound to the parameter, -1 for an unbound one.
    int ParamId(MCBParam param) const { return mParamIds[static_cast<std::size_t>(param)]; }
    IMessagePopup* GetMessagePopup() const { return mMessagePopup; }
    // The message popup with "Ok" running onOk and "Cancel"; nothing without a popup. An empty title
    // leaves the popup's own.
    void AskToConfirm(int popupType, const std::string& title, const std::string& message,
                      std::function<void()> onOk);

    std::unique_ptr<MCBTreeNode> mRoot;

private:
    // IMCBColumnHost
    std::size_t GetListCount() const override { return mLists.size(); }
    IMCBColumn* GetList(std::size_t position) override;
    IMCBColumn& GetOrCreateList(std::size_t position) override;
    bool IsShowingOnScreen() const override { return isShowing(); }
    void WriteParameter(MCBParam param, const std::string& text) override;
    void HideBrowser() override { Hide(); }

    void BuildData();
    void PruneNodes(MCBTreeNode& node);
    void TakeTemplates();
    void CollectDeclaredLists();
    void GiveListsItemTemplates();
    void GiveListsSeparators();
    void AppendList();
    void RemovePendingLists();
    void ScrollStep();
    void MoveViewTo(int x);
    void SetItemsBackgroundActiveColour(const std::string& text);

    MCBSelection mSelection{*this};
    std::vector<int> mParamIds;
    DeclarativeUI::SShared* mShared = nullptr;
    IMessagePopup* mMessagePopup = nullptr;
    ZoomableComponent* mZoomable = nullptr;
    DeclarativeUI::SmartComponent* mListContainer = nullptr;
    std::unique_ptr<MCBBrowserListContainer> mListTemplate;
    std::unique_ptr<IMCBBrowserItem> mItemTemplate;
    std::unique_ptr<MCBSeparator> mSeparatorTemplate;
    std::vector<MCBBrowserListContainer*> mLists;
    std::vector<MCBBrowserListContainer*> mPendingRemoval;
    BrowserScroll mScroll;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mTimer;
    Listener* mListener = nullptr;
    std::function<bool(MCBTreeNode*)> mNodeFilter;
    std::unordered_map<std::string, boost::signals2::signal<void(const std::string&)>> mSignals;
    std::string mDefaultItem;
    MCBContentFiles mContentFiles;
    std::string mZoomableName;
    std::string mListContainerName;
    std::string mListTemplateName;
    std::string mItemTemplateName;
    std::string mSeparatorTemplateName;
    std::string mIconTexts[4];
    bool mLegacy = false;
    bool mUsesFactoryUserPath = true;
};

}  // namespace Velmara::JuceVelmaraLib
