/*
 * Turns numbered child components into a selectable list and reports the selection through
 * signals. Clicks arrive through the listener interface, keys through keyStateChanged and outside
 * requests through a slot, and most of them end in ClearSelection followed by Select. The current
 * index is shared by these paths: Shift clicks use it as their anchor and key moves as their
 * start. Separately, resizing an item can restack the items below it, with a flag that keeps the
 * stacking from triggering itself.
 */
#include "jucevelmaralib/src/widgets/lists/SCList.h"

#include "basictools/log/CLog.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"
#include "jucevelmaralib/src/graphics/AColour.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

SCList::SCList(const std::string& name) : SmartComponent(name), ISmartComponentListener(name + "_Listener")
{
    setWantsKeyboardFocus(true);
    RegisterSignal<void(const std::string&, int)>("SCList_LastActive", &mLastActive);
    RegisterSignal<void(const std::string&, int)>("SCList_CleanItem", &mCleanItem);
    // Goes through Select with notify set, so a change requested from outside is emitted as
    // SCList_LastActive too.
    RegisterSlot<void(int)>("SCList_UpdateLastActive", [this](int index) {
        ClearSelection();
        Select(index, true);
    });
}

SCList::~SCList()
{
    for (const Item& item : mItems) {
        if (item.component == nullptr)
            continue;
        if (item.clean != nullptr)
            item.clean->RemoveListener(this);
        item.component->RemoveListener(this);
    }
}

std::unique_ptr<DeclarativeUI::SmartComponent> SCList::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    auto list = std::make_unique<SCList>(creation.title);
    list->ReadAttributes(creation.node, creation.shared.GetPredefinedStyleNode(&creation.node),
                         creation.shared);
    return list;
}

void SCList::ReadAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    const auto flag = [&](const char* attribute, bool current) {
        return GetStyledBoolAttribute(&node, style, attribute, current, constants);
    };
    mFitOnChildResize = flag("fit-on-child-resize", mFitOnChildResize);
    mAllowEmptySelection = flag("allow-empty-selection", mAllowEmptySelection);
    mAllowMultipleSelection = flag("allow-multiple-selection", mAllowMultipleSelection);
    // The value maps inversely: true gives mode 0 and false gives mode 1, while an absent
    // attribute leaves the mode as it was.
    if (const auto order = GetStyledOptionalBoolAttribute(&node, "multi-select-order", style, constants))
        mMultiSelectMode = *order ? 0 : 1;
    mActiveColour = AColour::ReadColourAttribute(&node, "active-color", style, mActiveColour, shared);
    mHasActiveColour = mActiveColour.getARGB() != 0;
}

namespace {

// The direct owned child of that name, or null; a miss is not logged.
DeclarativeUI::SmartComponent* FindDirectChild(const DeclarativeUI::SmartComponent& parent,
                                               const std::string& name)
{
    for (std::size_t i = 0; i < parent.GetOwnedChildCount(); ++i)
        if (parent.GetOwnedChildAt(i)->GetName() == name)
            return parent.GetOwnedChildAt(i);
    return nullptr;
}

}  // namespace

// Item numbers count from 1, so L_Item_1 becomes index 0, and the first missing number ends the
// search. Entries are appended without clearing, so this must run once, after the children exist.
void SCList::UpdateAfterChildrenLoading()
{
    for (int n = 1;; ++n) {
        const std::string name = GetName() + "_Item_" + std::to_string(n);
        SmartComponent* child = FindDirectChild(*this, name);
        if (child == nullptr)
            break;
        SmartComponent* clean = FindDirectChild(*child, name + "_Clean");
        mItems.push_back({true, child, clean});
        ++mVisibleCount;
        child->AddListener(this);
        if (clean != nullptr)
            clean->AddListener(this);
    }
}

// Ignores an index that matches no item. ClearSelection relies on this, because the selection can
// hold -1 or the item count.
void SCList::SetItemColour(int index, bool selected)
{
    if (!mHasActiveColour || index < 0 || index >= static_cast<int>(mItems.size()))
        return;
    SmartComponent* item = mItems[static_cast<std::size_t>(index)].component;
    if (item == nullptr)
        return;
    // One normal colour serves the whole list. It is read from the first item selected, before
    // that item is painted, and is later given to every item that is deselected. Zero means not
    // captured yet.
    if (selected && mNormalColour.getARGB() == 0)
        mNormalColour = item->Background().GetColour();
    const juce::Colour wanted = selected ? mActiveColour : mNormalColour;
    if (item->Background().GetColour() != wanted) {
        item->Background().SetColour(wanted);
        item->RepaintDrawable(item->Background());
    }
    item->repaint();
}

void SCList::Select(int index, bool notify)
{
    SetItemColour(index, true);
    mCurrentIndex = std::clamp(index, -1, static_cast<int>(mItems.size()));
    mSelection.push_back(mCurrentIndex);
    if (notify)
        EmitLastActive();
}

// The colours are restored first, since mSelection is the only record of which items were
// selected. No signal is sent; callers notify afterwards.
void SCList::ClearSelection()
{
    for (int index : mSelection)
        SetItemColour(index, false);
    mSelection.clear();
    mCurrentIndex = -1;
}

void SCList::ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e)
{
    for (std::size_t i = 0; i < mItems.size(); ++i) {
        const Item& item = mItems[i];
        if (item.component == nullptr)
            continue;
        if (item.clean != nullptr && component == item.clean) {
            mCleanItem(GetName(), static_cast<int>(i));
            return;
        }
        if (component == item.component) {
            ClickItem(static_cast<int>(i), e.mods);
            return;
        }
    }
}

// Ctrl wins over Shift when both are held. Without multiple selection, or on a Shift click with no
// current item to serve as anchor, the click selects a single item.
void SCList::ClickItem(int index, const juce::ModifierKeys& mods)
{
    if (mods.isCommandDown() && mAllowMultipleSelection) {
        ToggleWithCtrl(index);
    } else if (mods.isShiftDown() && mAllowMultipleSelection && mCurrentIndex > -1) {
        // Copied first because ClearSelection resets mCurrentIndex to -1. Selecting the anchor
        // last keeps it current and sends one signal for the whole range: anchor 2 and a click on
        // 5 give 3, 4, 5, 2.
        const int anchor = mCurrentIndex;
        ClearSelection();
        for (int j = std::min(index, anchor); j <= std::max(index, anchor); ++j)
            if (j != anchor)
                Select(j, false);
        Select(anchor, true);
    } else {
        ClearSelection();
        Select(index, true);
    }
}

void SCList::ToggleWithCtrl(int index)
{
    const auto found = std::find(mSelection.begin(), mSelection.end(), index);
    if (found == mSelection.end()) {
        if (mMultiSelectMode == 1) {
            Select(index, true);
        } else {
            // Bypassing Select leaves mCurrentIndex alone, so the signal carries the current item
            // and not the clicked one.
            mSelection.push_back(index);
            EmitLastActive();
        }
        return;
    }
    // When an empty selection is not allowed, the last selected item cannot be toggled off, and no
    // signal is sent.
    if (mSelection.size() == 1 && !mAllowEmptySelection)
        return;
    SetItemColour(index, false);
    std::erase(mSelection, index);
    // With nothing left, the current index returns to -1. Otherwise the last remaining entry
    // becomes current, unless mode 0 is on and the removed item was not the current one.
    if (mSelection.empty())
        ClearSelection();
    else if (index == mCurrentIndex || mMultiSelectMode == 1)
        mCurrentIndex = mSelection.back();
    EmitLastActive();
}

// The product must be rounded to float before ceil: 20 x 0.1f is then exactly 2, whereas in double
// it lies just above 2 and would give 3.
int SCList::PageStep(int itemCount)
{
    return static_cast<int>(std::ceil(static_cast<float>(itemCount) * 0.1f));
}

bool SCList::MoveByKey(int keyCode)
{
    // Moves stop at 0 and n - 1 without wrapping. With n = 25 the page step is 3, so Page Down
    // from 23 gives min(26, 24) = 24.
    const int n = std::min(static_cast<int>(mItems.size()), mVisibleCount);
    const int step = PageStep(n);
    int next = 0;
    const char* what = nullptr;
    if (keyCode == juce::KeyPress::upKey) {
        next = std::max(mCurrentIndex - 1, 0);
        what = "Upkey pressed on SCList ";
    } else if (keyCode == juce::KeyPress::downKey) {
        next = std::min(mCurrentIndex + 1, n - 1);
        what = "Downkey pressed on SCList ";
    } else if (keyCode == juce::KeyPress::pageUpKey) {
        next = std::max(mCurrentIndex - step, 0);
        what = "pageUpKey pressed on SCList ";
    } else if (keyCode == juce::KeyPress::pageDownKey) {
        next = std::min(mCurrentIndex + step, n - 1);
        what = "pageDownKey pressed on SCList ";
    } else {
        return false;
    }
    ClearSelection();
    Select(next, true);
    LOG_NOTICE("gui", what, GetName(), ", current idx = ", mCurrentIndex);
    return true;
}

bool SCList::keyStateChanged(bool /*isKeyDown*/)
{
    // The keys are polled in this order, so the first one found down wins when several are held.
    for (int key : {juce::KeyPress::upKey, juce::KeyPress::downKey, juce::KeyPress::pageUpKey,
                    juce::KeyPress::pageDownKey})
        if (juce::KeyPress::isKeyCurrentlyDown(key))
            return MoveByKey(key);
    return false;
}

// Stacking starts at the bottom edge of item first - 1, so the items above must already be in
// place. An index equal to the item count is valid: no item moves and the height ends at the last
// item's bottom.
void SCList::ReorganizeToFit(int first)
{
    if (mReorganizing || first < 0)
        return;
    // Moving items can call back into Resized, which returns at once while this is set. Every exit
    // below has to clear it, or the list would never stack again.
    mReorganizing = true;
    mVisibleCount = 0;
    const auto count = static_cast<int>(mItems.size());
    const bool valid = first == 0 ||
                       (first - 1 < count && mItems[static_cast<std::size_t>(first - 1)].component);
    if (!valid) {
        LOG_ERROR("gui", "SCList: ReorganizeToFit called with invalid index ", first, " (size = ", count,
                  ")");
        mReorganizing = false;
        return;
    }
    int y = first == 0 ? 0 : mItems[static_cast<std::size_t>(first - 1)].component->getBottom();
    for (int i = first; i < count; ++i) {
        const Item& item = mItems[static_cast<std::size_t>(i)];
        if (item.component == nullptr || !item.enabled || !item.component->isVisible())
            continue;
        ++mVisibleCount;
        if (item.component->getY() != y)
            item.component->setTopLeftPosition(item.component->getX(), y);
        y = item.component->getBottom();
    }
    setBounds(getX(), getY(), getWidth(), y);
    mReorganizing = false;
}

void SCList::LayoutOwnedChildren()
{
    if (!mFitOnChildResize) {
        SmartComponent::LayoutOwnedChildren();
        return;
    }
    // Each item keeps its place and height and takes the list's width; the SmartComponent layout
    // then keeps those places.
    for (const Item& item : mItems)
        if (item.component != nullptr)
            SetOwnedChildRelativeBounds(item.component, item.component->getBounds().withWidth(getWidth()));
    SmartComponent::LayoutOwnedChildren();
}

void SCList::Resized(DeclarativeUI::SmartComponent* component)
{
    if (!mFitOnChildResize || mReorganizing)
        return;
    for (std::size_t i = 0; i < mItems.size(); ++i)
        if (mItems[i].component == component)
            ReorganizeToFit(static_cast<int>(i));
}

// Compares with the state before the change, so a request that changes nothing leaves the count
// alone.
bool SCList::CanChangeVisibility(DeclarativeUI::SmartComponent* component, bool newVisibility)
{
    if (component->isVisible() != newVisibility)
        mVisibleCount += newVisibility ? 1 : -1;
    return true;
}

// The entries are plain pointers that own nothing, so none are kept once a component goes. The
// selection holds indices into mItems and has to go with them.
void SCList::ComponentDeleted(DeclarativeUI::SmartComponent* /*component*/)
{
    mItems.clear();
    mSelection.clear();
}

}  // namespace Velmara::JuceVelmaraLib
