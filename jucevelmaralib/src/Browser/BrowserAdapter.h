#pragma once

#include "jucevelmaralib/src/Browser/BrowserNode.h"
#include "jucevelmaralib/src/Browser/BrowserScroll.h"

#include "declarativecore/XmlAccess.h"

#include <juce_graphics/juce_graphics.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace juce {
class Component;
}

namespace Velmara::JuceVelmaraLib {

class Browser;
class MouseListener;
class ZoomableComponent;

namespace DeclarativeUI {
class IWidgetTimer;
class SmartComponent;
class UIBuilder;
struct SShared;
}  // namespace DeclarativeUI

// Calls the function on the component and, depth first, on every SmartComponent below it.
void VisitSmartComponents(juce::Component& component,
                          const std::function<void(DeclarativeUI::SmartComponent&)>& call);

// The component and everything below it leave the keyboard focus to the browser on a click.
void RefuseKeyboardFocus(juce::Component& component);

// One column of a browser: the list component, its scrolling view and item container, the items
// by node and the two marked ones.
struct BrowserListDef {
    struct Item {
        DeclarativeUI::SmartComponent* component = nullptr;
        std::unique_ptr<MouseListener> listener;
    };

    BrowserListDef();
    ~BrowserListDef();

    DeclarativeUI::SmartComponent* list = nullptr;  // owned by the browser's list container
    ZoomableComponent* zoomable = nullptr;
    DeclarativeUI::SmartComponent* container = nullptr;
    std::map<const BrowserNode*, Item> items;
    DeclarativeUI::SmartComponent* focusedItem = nullptr;
    DeclarativeUI::SmartComponent* selectedItem = nullptr;
    const BrowserNode* shownNode = nullptr;
    BrowserScroll scroll;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> timer;
};

// Turns a browser's tree into columns: one list per level along the focused or selected path,
// separators between them, one item per shown child, each built from a template of the UI builder
// ("list-template", "item-template", "separator-template") with the item constants ("name",
// "browser_name", "text", "is_leaf", "is_deletable", "is_factory", "accent_color", "hide" and the
// child "item-constants": "string", "color" or "double" children with "name" and "value"). Items
// are marked with the states "selected" and "focused"; clicks go to the navigator. GUI thread.
class BrowserAdapter {
public:
    using Constant = std::variant<std::string, juce::Colour, double>;
    using Constants = std::map<std::string, Constant>;

    explicit BrowserAdapter(DeclarativeUI::UIBuilder& builder);
    virtual ~BrowserAdapter();
    BrowserAdapter(const BrowserAdapter&) = delete;
    BrowserAdapter& operator=(const BrowserAdapter&) = delete;

    void SetBrowser(Browser* browser) { mBrowser = browser; }
    virtual void ReadAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    // The first column from the root, when the model has a tree.
    virtual void Rebuild();
    virtual BrowserListDef& GetOrCreateList(std::size_t index);
    virtual bool ShouldShowNode(const BrowserNode& /*node*/) const { return true; }
    virtual void FillItemConstants(Constants& constants, const BrowserNode& node) const;
    virtual void PopulateList(std::size_t index, const BrowserNode& node);

    void ClearList(std::size_t index);
    // The columns down to the node, the node's item marked "focused" in its column.
    void ShowFocusPath(const BrowserNode& node);
    // The columns down to the node, each item of the chain marked "selected".
    void ShowSelectionPath(const BrowserNode& node);
    // Every column forgets its focused item.
    void ForgetFocusedItems();
    // The lists from start on are hidden (kept until RemoveHiddenLists); the view scrolls.
    void HideListsFrom(std::size_t start);
    void RemoveHiddenLists();
    void ResetLists();
    void ScrollListToItem(BrowserListDef& list, DeclarativeUI::SmartComponent& item);

    const std::vector<std::unique_ptr<BrowserListDef>>& GetLists() const { return mLists; }
    const std::vector<DeclarativeUI::SmartComponent*>& GetSeparators() const { return mSeparators; }
    const std::vector<std::size_t>& GetHiddenLists() const { return mHiddenLists; }
    const Constants& GetItemConstants() const { return mItemConstants; }

private:
    enum class PathMark { focused, selected };
    void ReadItemConstants(const XmlNode& element, DeclarativeUI::SShared& shared);
    DeclarativeUI::SmartComponent& MakePart(const std::string& name, const std::string& templateName,
                                            juce::Component& parent, const Constants& constants);
    void AddItem(BrowserListDef& list, std::size_t position, const BrowserNode& child);
    void ListenToItem(BrowserListDef::Item& item, const BrowserNode& node);
    void ShowPath(const BrowserNode& node, PathMark mark);
    void MarkInList(BrowserListDef& list, DeclarativeUI::SmartComponent* item, PathMark mark);
    void RemovePart(DeclarativeUI::SmartComponent* part);
    void Unregister(juce::Component& component);
    void ScrollStep(BrowserListDef& list);
    std::string ListName(std::size_t index) const;

    Browser* mBrowser = nullptr;
    DeclarativeUI::UIBuilder& mBuilder;
    Constants mItemConstants;
    std::string mListTemplate;
    std::string mItemTemplate;
    std::string mSeparatorTemplate;
    std::vector<std::unique_ptr<BrowserListDef>> mLists;
    std::vector<std::size_t> mHiddenLists;
    std::vector<DeclarativeUI::SmartComponent*> mSeparators;
};

}  // namespace Velmara::JuceVelmaraLib
