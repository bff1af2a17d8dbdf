#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// "sclist": its children "<name>_Item_1", "<name>_Item_2", ... become a selectable list. A click
// selects one item, Ctrl and Shift clicks extend the selection, the arrow and page keys move it;
// selected items take "active-color" as background. With "fit-on-child-resize" the items are
// stacked and the list's height follows them.
class SCList : public DeclarativeUI::SmartComponent, public DeclarativeUI::ISmartComponentListener {
public:
    struct Item {
        bool enabled = true;
        DeclarativeUI::SmartComponent* component = nullptr;
        // Its child "<item name>_Clean", when it has one.
        DeclarativeUI::SmartComponent* clean = nullptr;
    };

    explicit SCList(const std::string& name);
    ~SCList() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Colours the item, makes it current (clamped to -1..item count), appends it to the
    // selection and, with notify, emits "SCList_LastActive".
    virtual void Select(int index, bool notify);
    virtual void ClearSelection();
    // Stacks the visible items from `first` on and fits the height to them; a bad index is logged.
    void ReorganizeToFit(int first);
    // The selection step of a navigation key (Up, Down, Page Up, Page Down); false for other keys.
    bool MoveByKey(int keyCode);

    int GetCurrentIndex() const { return mCurrentIndex; }
    const std::vector<int>& GetSelection() const { return mSelection; }
    const std::vector<Item>& GetItems() const { return mItems; }
    int GetVisibleCount() const { return mVisibleCount; }
    // Page Up / Page Down move by ceil(n x 0.1) items, the product taken in single precision.
    static int PageStep(int itemCount);

    bool keyStateChanged(bool isKeyDown) override;
    void UpdateAfterChildrenLoading() override;
    void LayoutOwnedChildren() override;

    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void Resized(DeclarativeUI::SmartComponent* component) override;
    bool CanChangeVisibility(DeclarativeUI::SmartComponent* component, bool newVisibility) override;
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;

protected:
    // "fit-on-child-resize", "allow-empty-selection", "allow-multiple-selection",
    // "multi-select-order" and "active-color".
    void ReadAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);

private:
    void ClickItem(int index, const juce::ModifierKeys& mods);
    void ToggleWithCtrl(int index);
    void SetItemColour(int index, bool selected);
    void EmitLastActive() { mLastActive(GetName(), mCurrentIndex); }

    int mCurrentIndex = -1;
    std::vector<int> mSelection;
    bool mFitOnChildResize = false;
    bool mReorganizing = false;
    juce::Colour mActiveColour{0};
    juce::Colour mNormalColour{0};
    int mVisibleCount = 0;
    bool mHasActiveColour = false;
    bool mAllowEmptySelection = true;
    bool mAllowMultipleSelection = true;
    // 1: a Ctrl-click makes the clicked item current; 0: the current item stays.
    int mMultiSelectMode = 1;
    std::vector<Item> mItems;
    boost::signals2::signal<void(const std::string&, int)> mLastActive;
    boost::signals2::signal<void(const std::string&, int)> mCleanItem;
};

}  // namespace Velmara::JuceVelmaraLib
