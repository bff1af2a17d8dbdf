#pragma once

#include "jucevelmaralib/src/SampleBrowser/NewSampleBrowserItem.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class IMessagePopup;
class ZoomableComponent;

// The base of the sample browser's lists: rows of the same style over a root folder, one
// selection, a confirmation before a row is removed, and the scrolling parent (a
// "zoomablecomponent", required, as is the GUI's "MessagePopup"). Attributes read by the derived
// creators (ReadListAttributes): "text-color-selected", "border-color-selected", "bg-color-selected",
// "item-height", "item-padding-x", "item-padding-y", "fontsize", "display-icon", "sample-icon",
// "folder-icon"; slots "SetTextColorSelected", "SetBorderColorSelected", "SetBgColorSelected".
class NewSampleBrowserList : public DeclarativeUI::SmartComponent,
                             public DeclarativeUI::ISmartComponentListener,
                             public NewSampleBrowserItem::Container {
public:
    using ItemStyle = SampleRowStyle;

    explicit NewSampleBrowserList(const std::string& name);
    ~NewSampleBrowserList() override;

    // Selects the row whose name equals the name, "\" and "/" alike (the last of several); an
    // empty name clears the selection. The flag belongs to the derived list.
    virtual void SelectItemByName(const std::string& name, bool flag);
    virtual int GetSelectedIndex(bool flag) const;
    virtual void SetSelectedIndex(int index, bool flag);
    // Places the rows; the content height.
    virtual int LayoutItems() = 0;
    // Creates the rows from the root folder.
    virtual void Populate(bool a, bool b) = 0;
    virtual void RemoveItemConfirmed(const std::string& name) = 0;
    virtual void ItemChosen(NewSampleBrowserItem* item, bool notify) = 0;
    virtual std::string GetRemoveConfirmationText(const std::string& name) const = 0;
    // Called for every row before it is deleted.
    virtual void OnItemRemoved(NewSampleBrowserItem& /*item*/) {}

    // Rebuilds the rows when the path differs or force is set; a missing folder gives no rows.
    void SetRootFolder(const std::string& path, bool force, bool a, bool b);
    const std::string& GetRootFolder() const { return mRootFolder; }
    void ClearSelection();
    // Records the focus wish and grabs the keyboard focus (focusLost restores the wish).
    void TakeKeyboardFocus();
    // Steps from the selection (see SampleBrowserModel::WrapTarget) and chooses the row reached.
    void SelectWithWrap(int target, bool notify, bool which = true);

    // Asks the "Delete" question and removes the row's name on Ok.
    void OnRemoveItemClicked(NewSampleBrowserItem& item) override;
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& event) override;

    void focusLost(FocusChangeType cause) override;
    void UpdateAfterChildrenLoading() override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void LayoutOwnedChildren() override;
    void NotifyVisibilityChanged(bool showing) override;

    // Reads the list attributes of the element (then its style) into the style.
    void ReadListAttributes(const XmlNode& node, DeclarativeUI::SShared& shared);

    std::size_t GetItemCount() const { return mItems.size(); }
    NewSampleBrowserItem* GetItem(std::size_t index) const;
    const std::string& GetSelectedName() const { return mSelectedName; }
    ItemStyle& GetStyle() { return mStyle; }
    void SetSampleType(std::string type) { mSampleType = std::move(type); }
    ZoomableComponent* GetZoomableParent() const { return mZoomableParent; }

protected:
    // A row of the given kind, shown and listened to, appended or inserted at the position.
    NewSampleBrowserItem& AddItem(const std::string& name, NewSampleBrowserItem::Kind kind, bool removable);
    NewSampleBrowserItem& InsertItem(std::size_t position, const std::string& name,
                                     NewSampleBrowserItem::Kind kind, bool removable);
    // Deletes the rows after the position while their depth is above the given one.
    void RemoveItemsBelow(std::size_t position, std::uint32_t depth);
    // Resizes to the content height without running the layout hook again.
    void ResizeToContent();
    void ScrollToRow(const NewSampleBrowserItem& item);
    const std::vector<std::unique_ptr<NewSampleBrowserItem>>& Items() const { return mItems; }
    int IndexOf(const NewSampleBrowserItem& item) const;
    const std::string& GetSampleType() const { return mSampleType; }
    int& SelectedIndexField() { return mSelectedIndex; }
    std::string& SelectedNameField() { return mSelectedName; }

private:
    void ClearItems();
    void RefreshStyleFromLook();
    void RegisterColourSlots();

    std::string mRootFolder;
    std::vector<std::unique_ptr<NewSampleBrowserItem>> mItems;
    std::string mSelectedName;
    int mSelectedIndex = -1;
    std::string mSampleType = "sample";
    ZoomableComponent* mZoomableParent = nullptr;
    IMessagePopup* mMessagePopup = nullptr;
    DeclarativeUI::SShared* mShared = nullptr;
    ItemStyle mStyle;
    bool mInLayout = false;
    bool mSavedFocusWish = false;
    bool mSoundDesignMode = false;
};

// Whether two row names are the same path, "\" and "/" alike.
bool SameRowName(const std::string& a, const std::string& b);

// The look's border thickness, a positive one below 0.1 raised to 0.1; 0 without a border.
float VisibleBorderThickness(const ADrawable& look);

}  // namespace Velmara::JuceVelmaraLib
