/*
 * Shows the active filters as a row of chips and turns clicks and keys on them into requests to an
 * ActiveFilterList. The list is the owner of the filters: a click asks it to remove one, and the
 * chips are rebuilt when Fill is called with new values. An optional last element, which is not a
 * filter, sits behind the chips and has its own click callback.
 */
#include "jucevelmaralib/src/PresetWidgets/ActiveFiltersComponent.h"

#include "jucevelmaralib/src/PresetDatabase/ActiveFilterList.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/graphics/AFont.h"

#include "basictools/log/CLog.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

std::unique_ptr<SmartComponent> ActiveFiltersComponent::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return CreateGrid<ActiveFiltersComponent>(creation);
}

ActiveFiltersComponent::ActiveFiltersComponent(const std::string& name, Attributes attributes)
    : SimpleFilledComponent(name, std::move(attributes))
{
    SetItemHint(": Active filter, press Enter to remove it or arrow keys to navigate through other active "
                "filters.");
}

ActiveFiltersComponent::~ActiveFiltersComponent()
{
    // Takes this component off the list, which would otherwise keep a pointer to a destroyed
    // display.
    AttachTo(nullptr);
}

void ActiveFiltersComponent::AttachTo(ActiveFilterList* list)
{
    // The old list is released before the new one is stored, so it no longer points here. Null
    // detaches without attaching anew.
    if (mList != nullptr)
        mList->SetDisplay(nullptr);
    mList = list;
    if (mList == nullptr)
        return;
    mList->SetDisplay(this);
    mList->Sync();
}

void ActiveFiltersComponent::Fill(const std::vector<std::string>& values, bool, bool)
{
    SetNames(values, false, true);
    // An old index could point at a different chip among the new values, so the selection starts
    // over.
    mSelectedChip = -1;
    ClearHighlight();
}

void ActiveFiltersComponent::MoveChipSelection(bool right)
{
    const int count = static_cast<int>(GetFilledNames().size());
    if (count == 0)
        return;
    // Without a valid selection, right starts at the first chip and left at the last. With three
    // chips that is 0 or 2; a further step right from 2 stays on 2, without wrapping round.
    if (mSelectedChip < 0 || mSelectedChip >= count)
        mSelectedChip = right ? 0 : count - 1;
    else
        mSelectedChip = std::clamp(mSelectedChip + (right ? 1 : -1), 0, count - 1);
    HighlightItem(mSelectedChip);
}

void ActiveFiltersComponent::DecorateItem(EditableButton& item, const std::string&, bool, bool)
{
    item.SetToggleState(false);
    const Attributes& attributes = GetAttributes();
    ButtonToggleAttributes toggle;
    toggle.textColourHover = juce::Colour(attributes.textActive);
    toggle.triggerOnMouseDown = true;
    toggle.leftClickOnly = true;
    // Tested before the cross is added, so the last element leaves early and gets none.
    if (attributes.lastElement && PositionOf(&item) == GetItemCount() - 1) {
        item.SetToggleAttributes(toggle);
        DecorateLastElement(item);
        return;
    }
    toggle.textColourActive = juce::Colour(attributes.titleText);
    item.SetToggleAttributes(toggle);
    item.SetTextColour(juce::Colour(attributes.titleText));
    // An item that already has its cross keeps it, so decorating it again does not add a second
    // one.
    if (attributes.cross && item.GetDeleteButton() == nullptr) {
        item.AddDeleteButton(kDeleteGlyph);
        UseIconFont(*item.GetDeleteButton(), item.Text().GetFontSize());
        // A press on the cross is one on its chip, which removes the filter.
        item.GetDeleteButton()->setInterceptsMouseClicks(false, false);
    }
}

void ActiveFiltersComponent::UseIconFont(Button& cross, float size)
{
    // A missing icon font costs the cross its look, not its function: the error is logged and the
    // chip stays usable.
    try {
        cross.SetFont(CSingleton<AFont>::GetInstance()->GetFont(kIconFont).withHeight(size), true);
    } catch (const CException& error) {
        LOG_WARNING("gui", "The active-filter chips draw their cross without the icon font: ", error.what());
    }
}

void ActiveFiltersComponent::DecorateLastElement(EditableButton& item)
{
    item.SetTextColour(GridTextColour());
    // With one item there is no chip beside the last element, so it is hidden.
    item.setVisible(GetItemCount() > 1);
}

void ActiveFiltersComponent::Relayout()
{
    SimpleFilledComponent::Relayout();
    // Comes after the base layout, so that hiding the lone last element has the final word.
    if (GetAttributes().lastElement && GetItemCount() == 1)
        GetItem(0).setVisible(false);
}

int ActiveFiltersComponent::ChipPosition(const EditableButton& chip) const
{
    for (int i = 0; i < GetItemListSize(); ++i) {
        const EditableButton& item = GetItem(i);
        // Text alone would not tell two chips with the same text apart, so the position on screen
        // has to match too.
        if (item.GetText() == chip.GetText() && item.getPosition() == chip.getPosition())
            return i;
    }
    return -1;
}

void ActiveFiltersComponent::ComponentClicked(SmartComponent* component, const juce::MouseEvent&)
{
    const int position = PositionOf(component);
    if (position < 0)
        return;
    // Handled before the check for a list, so the last element also works while no list is
    // attached.
    if (GetAttributes().lastElement && position == GetItemCount() - 1) {
        mLastAdditionalElementClicked();
        return;
    }
    if (mList == nullptr)
        return;
    if (const int chip = ChipPosition(GetItem(position)); chip >= 0)
        mList->RemoveAt(static_cast<std::size_t>(chip), true);
}

void ActiveFiltersComponent::FocusGained(SmartComponent* component)
{
    // Components that are not items of this grid have a negative position and are left alone.
    if (PositionOf(component) >= 0)
        SetItemHighlighted(*component, true);
}

void ActiveFiltersComponent::FocusLost(SmartComponent* component)
{
    if (PositionOf(component) >= 0)
        SetItemHighlighted(*component, false);
}

bool ActiveFiltersComponent::keyPressed(const juce::KeyPress& key)
{
    const bool tab = key.getKeyCode() == juce::KeyPress::tabKey;
    const bool pastLast = IsPlainKey(key, juce::KeyPress::rightKey) &&
                          GetFocusedIndex() == GetItemCount() - 1;
    const bool beforeFirst = IsPlainKey(key, juce::KeyPress::leftKey) && GetFocusedIndex() == 0;
    // Tab leaves from wherever the focus is, an arrow key only from an end: with four items, right
    // leaves from index 3 and left from 0. The list is told which kind of key it was. If it
    // declines, or there is no list, the base class handles the key.
    if ((tab || pastLast || beforeFirst) && mList != nullptr && mList->LeaveToSearchField(!tab))
        return true;
    return SimpleFilledComponent::keyPressed(key);
}

}  // namespace Velmara::JuceVelmaraLib
