// The filter grid's clicks, keyboard navigation and highlight.
#include "jucevelmaralib/src/PresetWidgets/SimpleFilledComponent.h"

#include "jucevelmaralib/src/PresetWidgets/FilterGridLayout.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "jucevelmaralib/src/widgets/accessibility/AccessibilityLayer.h"

#include <boost/any.hpp>

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

namespace {

// Arrows with a modifier held do not count, so keyPressed leaves them to the base class.
bool IsGridArrowKey(const juce::KeyPress& key)
{
    const int code = key.getKeyCode();
    const bool arrow = code == juce::KeyPress::leftKey || code == juce::KeyPress::rightKey ||
                       code == juce::KeyPress::upKey || code == juce::KeyPress::downKey;
    return arrow && !key.getModifiers().isAnyModifierKeyDown();
}

}  // namespace

bool SimpleFilledComponent::IsPlainKey(const juce::KeyPress& key, int code)
{
    return key.getKeyCode() == code && !key.getModifiers().isAnyModifierKeyDown();
}

// Compares addresses, so titles, separators and a null pointer give -1.
int SimpleFilledComponent::PositionOf(const SmartComponent* component) const
{
    for (std::size_t i = 0; i < mItems.size(); ++i)
        if (mItems[i].get() == component)
            return static_cast<int>(i);
    return -1;
}

void SimpleFilledComponent::ComponentClicked(SmartComponent* component, const juce::MouseEvent& e)
{
    const int position = PositionOf(component);
    // The check for a position of 0 or more is needed for an empty grid: there mCount - 1 is -1,
    // which equals the position of an unknown component.
    if (position == mCount - 1 && position >= 0 && mAttributes.lastElement) {
        mLastAdditionalElementClicked();
        return;
    }
    auto* button = dynamic_cast<ButtonBase*>(component);
    // A title button is recognised by the name UpdateTitle gave it and acts through its text, as
    // its item would. Titles have no position, so the item branch below does not handle the click
    // again.
    if (button != nullptr && component->GetName().find(GetName() + " title ") != std::string::npos)
        HandleNameClick(component->GetText(), button->GetToggleState(), e);
    if (auto* item = dynamic_cast<EditableButton*>(component); item && position >= 0)
        HandleNameClick(item->GetText(), item->GetToggleState(), e);
}

// Command selection needs the mCommandClick flag, the attribute and the key together. The toggle
// is handled before the signals go out, so their receivers run after the grid has taken in the
// click.
void SimpleFilledComponent::HandleNameClick(const std::string& text, bool state, const juce::MouseEvent& e)
{
    const bool command = mCommandClick && mAttributes.commandSelection && e.mods.isCommandDown();
    OnItemToggled(state, text, command, true);
    mElementClicked();
    mElementClickedString(text);
}

// Listeners are given the grid as the source, not the item that was double-clicked.
void SimpleFilledComponent::ComponentDoubleClicked(SmartComponent*, const juce::MouseEvent& e)
{
    ForEachListener(
        [this, &e](ISmartComponentListener& listener) { listener.ComponentDoubleClicked(this, e); });
}

// Keeps mFocusedIndex in step with focus gained in other ways than the arrow keys, so the next
// arrow starts from the item that really has it.
void SimpleFilledComponent::FocusGained(SmartComponent* component)
{
    if (const int position = PositionOf(component); position >= 0)
        mFocusedIndex = position;
}

// With arrow navigation an item wants the focus only while it holds it. FocusItem switches this on
// again before each grab.
void SimpleFilledComponent::FocusLost(SmartComponent* component)
{
    if (mArrowNavigation && PositionOf(component) >= 0)
        component->setWantsKeyboardFocus(false);
}

bool SimpleFilledComponent::IsEligibleForFocus(int index) const
{
    const EditableButton& item = GetItem(index);
    return item.isVisible() && item.isEnabled();
}

void SimpleFilledComponent::FocusItem(int index)
{
    EditableButton& item = GetItem(index);
    // JUCE gives the focus only to a component that wants it, so this must come before the grab.
    item.setWantsKeyboardFocus(true);
    item.grabKeyboardFocus();
}

// Moves to the next visible and enabled item and checks that the focus really arrived. If it did
// not, both the index and the focus go back to the former item, so the index does not point at an
// item without focus.
void SimpleFilledComponent::MoveItemFocus(bool forward)
{
    if (mItems.empty() || mCount == 0)
        return;
    const int saved = mFocusedIndex;
    mFocusedIndex = FilterGrid::NextFocusIndex(saved, forward, std::min(mCount, GetItemListSize()),
                                               [this](int p) { return IsEligibleForFocus(p); });
    FocusItem(mFocusedIndex);
    if (!GetItem(mFocusedIndex).hasKeyboardFocus(false)) {
        mFocusedIndex = saved;
        FocusItem(saved);
    }
}

// Starts from the end the key comes from: with 5 visible items a forward key picks item 0 and a
// backward key item 4. If no item is visible, nothing changes.
void SimpleFilledComponent::FocusFirstItem(bool forward)
{
    const int end = std::min(mCount, GetItemListSize());
    for (int i = 0; i < end; ++i) {
        const int p = forward ? i : end - 1 - i;
        if (GetItem(p).isVisible()) {
            mFocusedIndex = p;
            FocusItem(p);
            return;
        }
    }
}

// Puts the item into the layer's order next to the grid, unless arrow keys do the navigation or
// the item is already a member. With the grid at place 3 and an insert position of 1 the item goes
// to 4, and the next one to 5, because the counter moves on after each successful insertion.
void SimpleFilledComponent::JoinAccessibilityLayer(EditableButton& item)
{
    auto* layer = dynamic_cast<AccessibilityLayer*>(GetAccessibilityLayer());
    if (mArrowNavigation || layer == nullptr)
        return;
    const std::vector<SmartComponent*> members = layer->GetComponents();
    if (std::find(members.begin(), members.end(), &item) != members.end())
        return;
    const auto own = std::find(members.begin(), members.end(), this);
    const int position = own == members.end() ? -1 : static_cast<int>(own - members.begin());
    if (layer->AddComponent(&item, position + mFocusInsertPosition))
        ++mFocusInsertPosition;
}

// The grid wants the focus from when it is asked to take it (a component that does not want it
// cannot take it).
void SimpleFilledComponent::GrabFocus()
{
    setWantsKeyboardFocus(true);
    grabKeyboardFocus();
}

bool SimpleFilledComponent::keyPressed(const juce::KeyPress& key)
{
    if (!mArrowNavigation)
        return SmartComponent::keyPressed(key);
    const int code = key.getKeyCode();
    if (code == juce::KeyPress::tabKey) {
        // The argument false leaves out children: Tab on the grid itself goes to the base class,
        // while Tab on an item first returns the focus to the grid and resets the index.
        if (hasKeyboardFocus(false))
            return SmartComponent::keyPressed(key);
        grabKeyboardFocus();
        mFocusedIndex = 0;
        return mTabConsumed;
    }
    // The smaller of the two counts keeps the index inside mItems, and the check for more than 0
    // keeps End from asking for item -1.
    const int items = std::min(mCount, GetItemListSize());
    if ((IsPlainKey(key, juce::KeyPress::homeKey) || IsPlainKey(key, juce::KeyPress::endKey)) && items > 0) {
        mFocusedIndex = code == juce::KeyPress::homeKey ? 0 : items - 1;
        FocusItem(mFocusedIndex);
        return true;
    }
    if (IsGridArrowKey(key)) {
        const bool forward = code == juce::KeyPress::rightKey || code == juce::KeyPress::downKey;
        // When the grid itself has the focus no item does, so an arrow enters at one end;
        // otherwise it steps on from the focused item.
        if (hasKeyboardFocus(false))
            FocusFirstItem(forward);
        else
            MoveItemFocus(forward);
        return true;
    }
    return SmartComponent::keyPressed(key);
}

std::unique_ptr<juce::AccessibilityHandler> SimpleFilledComponent::createAccessibilityHandler()
{
    return std::make_unique<juce::AccessibilityHandler>(
        *this, mArrowNavigation ? juce::AccessibilityRole::button : juce::AccessibilityRole::ignored);
}

// The any_cast needs exactly std::function<void(int)> and throws for another type. An item without
// this slot is only repainted.
void SimpleFilledComponent::SetItemHighlighted(SmartComponent& item, bool on)
{
    DeclarativeUI::SignalSlotEntry entry;
    if (item.GetSlot(entry, "SimulateMouseHover"))
        boost::any_cast<std::function<void(int)>>(entry.value)(on ? 1 : 0);
    item.repaint();
}

void SimpleFilledComponent::HighlightItem(int index)
{
    if (index < 0 || index >= GetItemListSize())
        return;
    SetItemHighlighted(GetItem(index), true);
    // The list may have become shorter since the last highlight, so the old index is checked
    // before use. The same index is left out, or the highlight just set would be removed.
    if (mHasHighlight && mHighlightedIndex != index && mHighlightedIndex < GetItemListSize())
        SetItemHighlighted(GetItem(mHighlightedIndex), false);
    mHighlightedIndex = index;
    mHasHighlight = true;
    ScrollToItem(index);
}

// Only the flag is cleared; mHighlightedIndex keeps its old value and means nothing until the flag
// is set again.
void SimpleFilledComponent::ClearHighlight()
{
    if (mHasHighlight && mHighlightedIndex < GetItemListSize())
        SetItemHighlighted(GetItem(mHighlightedIndex), false);
    mHasHighlight = false;
}

void SimpleFilledComponent::ScrollToItem(int index)
{
    if (index < 0 || index >= GetItemListSize())
        return;
    // autoScroll takes a pointer position, the thickness of the border zone that starts scrolling
    // and a maximum step. The item's top and height serve as the first two, and the large maximum
    // lets the view move far in one call. Outside a viewport nothing happens.
    if (auto* viewport = findParentComponentOfClass<juce::Viewport>())
        viewport->autoScroll(0, GetItem(index).getY(), GetItem(index).getHeight(), 10000);
}

}  // namespace Velmara::JuceVelmaraLib
