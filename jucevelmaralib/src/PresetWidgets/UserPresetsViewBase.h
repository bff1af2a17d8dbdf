#pragma once

#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/dialogs/PopupsHelper.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <boost/signals2/signal.hpp>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class Button;

// The base of the lists of the user's own preset collections (tags, playlists, a playlist's
// rows): a vertical list of toggle-button items styled alike, an ordered selection, an anchor and a
// keyboard-focus index, a 3-pixel dragging line marking a drop position, the shared popups and the
// signal "IsEmpty" (1 when the list is emptied, 0 when an item is added). The derived list decides
// what the items are and what clicks, keys and drops do; it listens to its items as
// title + "_Listener". Message thread only.
// Attributes read by InitFromNode (the element's, else its predefined style's; an absent one leaves
// the value as it is): "minimum-height-component", "item-hover-color" (FFFFFF: no hover colour),
// "item-active-color", "text-color-hover", "text-color-active", "text-color-grey",
// "separator-color", "item-h" (an expression, 85 by default), "dragging-line-color",
// "item-rounded-corners-size" and "item-spacing".
class UserPresetsViewBase : public DeclarativeUI::SmartComponent,
                            public PopupsHelper,
                            public DeclarativeUI::ISmartComponentListener,
                            public juce::DragAndDropTarget {
public:
    static constexpr int kDefaultItemHeight = 85;
    static constexpr int kDraggingLineHeight = 3;
    // A press that moved farther than this starts a drag; one that moved no farther is a click.
    // The exact distance counts: JUCE's whole-pixel one is rounded (a move of (5, 4) would be 6).
    static constexpr float kDragStartDistance = 6.0f;
    static bool IsDragMove(const juce::MouseEvent& e)
    {
        return e.mouseDownPosition.getDistanceFrom(e.position) > kDragStartDistance;
    }

    explicit UserPresetsViewBase(const std::string& title);
    ~UserPresetsViewBase() override;

    // A bad colour, expression or a number above the float range throws: the build fails.
    void InitFromNode(const XmlNode& node, DeclarativeUI::SShared& shared);

    // Styles the item from the view, makes it a focusable child the view listens to, and emits
    // "IsEmpty" 0.
    void AddItem(std::unique_ptr<Button> item);
    // Shows the dragging line across the list at y - 1, kept inside the list.
    void ShowDraggingLine(int y);
    void HideDraggingLine();

    // Deletes the items, empties the selection and emits "IsEmpty" 1. While a mouse button is held
    // on an item, that item is kept alive and hidden (a drag from it goes on) until the next clear
    // after the button is released.
    virtual void ClearItems();
    // Every item's toggle state becomes IsItemHighlighted of its index.
    virtual void RefreshItemStates();
    virtual bool IsItemHighlighted(int index) const;
    // A click on the item at the index, and an item's context menu; nothing here.
    virtual void ActivateItem(int /*index*/) {}
    virtual void ShowItemMenu(DeclarativeUI::SmartComponent& /*item*/) {}

    // Finds "minimum-height-component" and the shared popups.
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    // The separators under the visible items.
    void DrawOverlay(juce::Graphics& g) override;

    void itemDragEnter(const SourceDetails&) override {}
    void itemDragMove(const SourceDetails&) override {}
    void itemDragExit(const SourceDetails&) override {}
    bool shouldDrawDragImageWhenOver() override { return true; }

    const std::vector<std::unique_ptr<Button>>& GetItems() const { return mItems; }
    // The item's position in the list; -1 for a component that is no item.
    int IndexOfItem(const juce::Component* component) const;
    const std::set<int>& GetSelection() const { return mSelection; }
    int GetAnchor() const { return mAnchor; }
    int GetFocusIndex() const { return mFocusIndex; }
    const Button* GetKeptItem() const { return mKeptItem.get(); }
    DeclarativeUI::SmartComponent& GetDraggingLine() { return *mDraggingLine; }
    // itemHeight times the scale, truncated.
    int GetScaledItemHeight() const;
    int GetScaledItemSpacing() const;
    // The separators' thickness: the scale truncated, at least 1.
    int GetSeparatorThickness() const;
    juce::Colour GetItemHoverColour() const { return mItemHoverColour; }
    juce::Colour GetTextColourGrey() const { return mTextColourGrey; }
    juce::Component* GetMinimumHeightComponent() const { return mMinimumHeightComponent; }

protected:
    // Lays the items out from y 0 down, each the list's width and the scaled item height, separated
    // by the scaled spacing; hidden items take no place. Answers the height they take.
    int LayOutItemsVertically();
    // The item's text placement: the list's text inset on the left, the item's full height.
    void PlaceItemText(Button& item) const;
    // The item the mouse is held down on, if any.
    virtual Button* FindItemHeldByMouse();
    void SetShowSeparators(bool show) { mShowSeparators = show; }
    std::set<int>& Selection() { return mSelection; }
    void SetAnchor(int anchor) { mAnchor = anchor; }
    void SetFocusIndex(int index) { mFocusIndex = index; }

private:
    void ReadColours(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    void ReadSizes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    void StyleItem(Button& item) const;
    void KeepHeldItem();
    void DeleteItems();

    std::vector<std::unique_ptr<Button>> mItems;
    bool mShowSeparators = true;
    int mAnchor = -1;
    std::set<int> mSelection;
    int mFocusIndex = -1;
    std::unique_ptr<DeclarativeUI::SmartComponent> mDraggingLine;
    juce::Colour mItemHoverColour{0u};
    juce::Colour mItemActiveColour{0u};
    juce::Colour mTextColourHover{0u};
    juce::Colour mTextColourActive{0u};
    juce::Colour mTextColourGrey{0u};
    juce::Colour mSeparatorColour{0u};
    int mItemHeight = kDefaultItemHeight;
    float mItemCornerSize = 0.0f;
    float mItemSpacing = 0.0f;
    std::string mMinimumHeightComponentName;
    juce::Component* mMinimumHeightComponent = nullptr;
    boost::signals2::signal<void(int)> mIsEmpty;
    std::unique_ptr<Button> mKeptItem;
};

}  // namespace Velmara::JuceVelmaraLib
