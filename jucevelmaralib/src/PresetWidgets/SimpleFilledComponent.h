#pragma once

#include "jucevelmaralib/src/PresetWidgets/EditableButton.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <boost/signals2/signal.hpp>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A grid of names shown as toggle items (element "simplefilledcomponent"), in a fixed number of
// columns ("elem-by-row" > 0, optionally paged by "max-rows") or in flowing rows. The user turns
// items on and off; the grid reports the selection through "SelectedNames", "AddOrRemoveNames",
// "ElementClicked" and "ElementClickedString", and is filled through "FillWithNames". Attributes
// (element, then its "predefined-style"): "item-h" (required), "elem-by-row", "max-rows",
// "padding", "bottom-padding", the item colours ("item-active-color", "item-bg-color",
// "item-hover-color", "hover-active-color", "item-disable-color", "text-color-active",
// "text-color-hover", "border-color-active", "border-hover-color", "title-text-color",
// "title-text-selected-color"), "item-rounded-corners-size", "item-border-thickness",
// "default-selected", "not-matching" (show, obscure, hide), "multiple-selection-using-command",
// "nb-char-before-ellipsize", the item images "item-bg-img-on", "-off", "-on-hover", "-off-hover",
// "-disable", "last-element", "last-element-name", "dynamic-width",
// "display-title-out-of-element", "title-bounds", "title-fontsize-ratio", "title-justification"
// (centred unless set), "element-resize", "element-bounds", "image-path", "image-type", "separator",
// "separator-color", "cross", "highlight-alpha", "adapt-to-children-width", "preview-panel", "close-on-click"
// and "is-title-button" (titles beside items are toggle buttons that select their item's name). Items stay
// alive when the names shrink (hidden beyond the count). The arrow keys move between items, Home and End to
// the ends.
class SimpleFilledComponent : public DeclarativeUI::SmartComponent,
                              public DeclarativeUI::ISmartComponentListener {
public:
    static constexpr juce::uint32 kUnset = 0x00FFFFFF;
    enum class NotMatching { Show, Obscure, Hide };

    struct Attributes {
        int perRow = 0;
        int maxRows = 0;
        int padding = 0;
        bool bottomPadding = false;
        int itemHeight = 0;
        juce::uint32 itemActive = kUnset, itemBackground = kUnset, itemHover = kUnset, hoverActive = kUnset,
                     itemDisabled = kUnset, itemBackgroundDisabled = kUnset, itemBorderDisabled = kUnset,
                     textActive = kUnset, textHover = kUnset, borderActive = kUnset, borderHover = kUnset,
                     titleText = kUnset, titleTextSelected = kUnset;
        int cornerSize = 0;
        int borderThickness = 0;
        std::string defaultSelected;
        NotMatching notMatching = NotMatching::Obscure;
        bool commandSelection = true;
        int ellipsisLength = 0;
        std::string imageOn, imageOff, imageOnHover, imageOffHover, imageDisabled;
        bool lastElement = false;
        std::string lastElementName;
        bool dynamicWidth = false, titleOutside = false, elementResize = false;
        std::optional<std::array<int, 4>> titleBounds, elementBounds;
        float titleFontRatio = 1.0f;
        int titleJustification = juce::Justification::centred;
        std::string imagePath;
        std::string imageType = "png";
        bool separator = false;
        juce::uint32 separatorColour = kUnset;
        bool cross = false;
        float highlightAlpha = 0.6f;
        bool previewPanel = false, closeOnClick = true, adaptWidth = false, isTitleButton = false;
    };

    // The record every grid creator reads; a missing "item-h" throws CException "Attribute (item-h)
    // required not defined", a bounds piece that is no number a conversion error.
    static Attributes ReadAttributes(const XmlNode& node, DeclarativeUI::SShared& shared);
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
    // A grid of the family made from its element's name and attribute record.
    template <typename Grid>
    static std::unique_ptr<DeclarativeUI::SmartComponent> CreateGrid(
        const DeclarativeUI::ComponentCreation& creation)
    {
        return std::make_unique<Grid>(creation.title, ReadAttributes(creation.node, creation.shared));
    }

    // The grid's height becomes the item height.
    SimpleFilledComponent(const std::string& name, Attributes attributes);
    ~SimpleFilledComponent() override;

    // The texts of the items that are on, without the additional item and the last element, sorted.
    virtual std::vector<std::string> GetSelectedNames() const;
    // The texts of every item in position order, hidden ones beyond the count included.
    virtual std::vector<std::string> GetNames() const;
    // The names of the last fill: the items below the count without the last element.
    std::vector<std::string> GetFilledNames() const;
    virtual bool IsNameAvailable(const std::string& name) const;
    virtual bool IsNameSelected(const std::string& name) const;
    virtual bool IsNameDisabled(const std::string& name) const;
    // The user typed a new name into the additional item: it turns on, the list gets a fresh " + ".
    virtual void CommitNewName(const std::string& name);
    virtual void FocusFirstItem(bool forward);
    virtual void GrabFocus();
    // The names (and the last element) become the items, then the grid lays out again.
    virtual void SetNames(const std::vector<std::string>& names, bool trackChanges, bool resetChanges);
    // Creates the missing items, shows or hides the others; emits "IsEmpty", "DisableNext" and
    // "HideSeeAll".
    virtual void SetItemCount(int count);
    // Refreshes the item's state, look and title; std::out_of_range outside the item list.
    virtual void UpdateItem(int index);
    virtual void HighlightItem(int index);
    virtual void ScrollToItem(int index);
    virtual void Relayout();
    virtual std::string GetAdditionalItemText() const { return " + "; }
    virtual void OnItemToggled(bool state, const std::string& name, bool command, bool notify);
    virtual void ToggleNames(const std::vector<std::string>& names, bool command, bool notify);
    virtual void ClearSelection(bool refilter);
    virtual juce::Colour GetItemBackgroundColour(int index, bool selected) const;
    // The item's picture from "image-path" (hover pictures under "hover/"), else "default" with
    // withDefault; empty when none. Cached by name.
    virtual std::string GetElementImage(const std::string& name, bool hover, bool withDefault);
    virtual void PlaceItemExtras(int index);
    virtual void DecorateItem(EditableButton& item, const std::string& name, bool selected, bool available);
    // Gives a new item the grid's size, font, colours, images, edit limits and border; derived
    // grids extend it.
    virtual void SetupItem(EditableButton& item);

    void RenameItem(int index, const std::string& name);
    void SelectNames(const std::vector<std::string>& names, bool notify);
    void SetEditRestrictions(int maxLength);
    std::set<std::string> GetVisibleNames() const;
    // The hexadecimal colour (unparsable: unset) becomes the active text and title colour.
    void SetTextColourActive(const std::string& colourText);
    void ScrollPage(bool next);
    void ClearHighlight();

    int GetItemCount() const { return mCount; }
    int GetItemListSize() const { return static_cast<int>(mItems.size()); }
    EditableButton& GetItem(int index) const { return *mItems.at(static_cast<std::size_t>(index)); }
    // The title beside the item, or null.
    DeclarativeUI::SmartComponent* GetTitle(int index) const;
    const Attributes& GetAttributes() const { return mAttributes; }
    int GetFirstVisible() const { return mFirstVisible; }
    int GetRows() const { return mRows; }
    int GetFocusedIndex() const { return mFocusedIndex; }
    // The item in its hover look by keyboard navigation; none without a highlight.
    std::optional<int> GetHighlightedIndex() const
    {
        return mHasHighlight ? std::optional<int>(mHighlightedIndex) : std::nullopt;
    }
    bool IsShowingAll() const { return mShowAll; }
    void SetArrowNavigation(bool on) { mArrowNavigation = on; }
    void SetTabConsumed(bool consumed) { mTabConsumed = consumed; }
    void SetItemHint(std::string hint) { mItemHint = std::move(hint); }
    const std::string& GetItemHint() const { return mItemHint; }
    const std::vector<std::pair<std::string, int>>& GetChangeLog() const { return mChanges; }
    void MarkInitialised() { mInitialised = true; }

    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void LayoutOwnedChildren() override;
    bool keyPressed(const juce::KeyPress& key) override;
    // A button for the arrow keys' grid; ignored when its items are Tab stops of their own.
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void ComponentDoubleClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void FocusGained(DeclarativeUI::SmartComponent* component) override;
    void FocusLost(DeclarativeUI::SmartComponent* component) override;

protected:
    // The key with that code and no modifier.
    static bool IsPlainKey(const juce::KeyPress& key, int code);
    int PositionOf(const DeclarativeUI::SmartComponent* component) const;
    void EmitListenersColour();
    void EmitSelectedNames();
    void SetLastItemEditWidth(int width) { mLastItemEditWidth = width; }
    void SetCommandClick(bool on) { mCommandClick = on; }
    bool IsUpdatingItem() const { return mUpdatingItem; }
    bool IsInitialised() const { return mInitialised; }
    juce::Colour GridTextColour() const;
    bool HasItemBorder() const;
    // An item whose text is the additional item or the last element counts as no name.
    bool IsExtraName(const std::string& name) const;
    void SetItemHighlighted(DeclarativeUI::SmartComponent& item, bool on);
    // The item's images are looked up again when next needed.
    void ForgetItemImage(const std::string& name);

    boost::signals2::signal<void(const std::string&, int)> mAddOrRemoveNames;
    boost::signals2::signal<void()> mLastAdditionalElementClicked;

private:
    void RegisterSignalsAndSlots();
    // The items' colours by state from the attributes; items toggle on the press, left button only.
    ButtonToggleAttributes ItemStateColours() const;
    void ApplyItemColours(Button& item);
    void ApplyItemBorder(EditableButton& item);
    // Whether a paged grid's item lies outside the page shown (a refresh leaves it hidden).
    bool IsPagedOut(int index) const;
    void UpdateItemState(int index, const std::string& text, bool selected, bool available);
    void UpdateTitle(int index, const std::string& text, bool selected, bool available);
    // A plain title, or with "is-title-button" a toggle button the grid listens to.
    std::unique_ptr<DeclarativeUI::SmartComponent> MakeTitle(int index, const std::string& name);
    void PlaceTitle(int index);
    void UpdateElementImage(EditableButton& item, const std::string& text);
    void PlaceElement(int index, juce::Rectangle<int> cell);
    void CreateSeparators(int oldCount, int count);
    void PositionSeparators();
    int LayoutGrid();
    int LayoutFlow();
    int FlowWidth(int position, float corner);
    void ResizeToRows(int rows, int adaptedWidth);
    void FitItemsToHeight();
    float Scale() const;
    int ScaledItemHeight() const;
    double Spacing() const;
    void MoveItemFocus(bool forward);
    void FocusItem(int index);
    bool IsEligibleForFocus(int index) const;
    // A click on an item or on a title button: the name toggled as the button now shows it.
    void HandleNameClick(const std::string& text, bool state, const juce::MouseEvent& e);
    // Without arrow navigation each item is a Tab stop of the grid's accessibility layer, after the
    // grid and the items that joined before it.
    void JoinAccessibilityLayer(EditableButton& item);
    void ShowAll(int value);

    Attributes mAttributes;
    std::vector<std::unique_ptr<EditableButton>> mItems;
    std::map<int, std::unique_ptr<DeclarativeUI::SmartComponent>> mTitles;  // by position
    std::vector<std::unique_ptr<DeclarativeUI::SmartComponent>> mSeparators;
    std::map<std::string, std::string> mImageCache;
    int mCount = 0;
    int mFirstVisible = -1;
    bool mShowAll = true;
    int mRows = 0;
    bool mArrowNavigation = true;
    bool mTabConsumed = true;
    bool mCommandClick = true;
    int mFocusedIndex = 0;
    int mFocusInsertPosition = 1;
    int mHighlightedIndex = 0;
    bool mHasHighlight = false;
    std::string mItemHint = ", use arrow keys to navigate through.";
    int mLastItemEditWidth = 0;
    int mRenameMaxLength = 0;
    bool mInitialised = false;
    bool mInLayout = false;
    bool mUpdatingItem = false;
    bool mTrackChanges = false;
    std::vector<std::pair<std::string, int>> mChanges;

    boost::signals2::signal<void(const std::string&)> mSelectedNamesSignal;
    boost::signals2::signal<void()> mElementClicked;
    boost::signals2::signal<void(const std::string&)> mElementClickedString;
    boost::signals2::signal<void(const std::string&)> mUpdateListenersColour;
    boost::signals2::signal<void(int)> mIsEmpty;
    boost::signals2::signal<void()> mReorganized;
    boost::signals2::signal<void(const std::string&)> mComponentChanged;
    boost::signals2::signal<void(int)> mDisablePrevious;
    boost::signals2::signal<void(int)> mDisableNext;
    boost::signals2::signal<void(int)> mHideSeeAll;
};

}  // namespace Velmara::JuceVelmaraLib
