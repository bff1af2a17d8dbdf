/*
 * Shows a list of names as a grid of toggle buttons and reports which of them are selected.
 * SetNames is the centre: it fits the number of buttons to the list, writes a name into each, and
 * then tells the listeners about colour and selection. The selection has no list of its own; it is
 * read back from the buttons' toggle states whenever it is needed. Buttons are reused between
 * fills, so mCount and not the size of mItems says how many are in use. Slots let other components
 * fill, select, scroll and clear the grid, and signals carry the results back.
 */
#include "jucevelmaralib/src/PresetWidgets/SimpleFilledComponent.h"

#include "jucevelmaralib/src/PresetWidgets/FilterGridLayout.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/Utils/AttributeValue.h"
#include "jucevelmaralib/src/graphics/AColour.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

namespace {

constexpr const char* kGridIndexOutOfRange = "SmartFilledComponent: index out of range";

}  // namespace

SimpleFilledComponent::SimpleFilledComponent(const std::string& name, Attributes attributes)
    : SmartComponent(name), ISmartComponentListener(name + "_Listener"), mAttributes(std::move(attributes))
{
    // The body reads mAttributes because the parameter has already been moved from. A row limit
    // starts the grid on its first page, with the remaining items paged out.
    if (mAttributes.maxRows != 0) {
        mFirstVisible = 0;
        mShowAll = false;
    }
    setSize(getWidth(), mAttributes.itemHeight);
    RegisterSignalsAndSlots();
}

// SetupItem registers the grid as a listener on every button, so it takes itself off again before
// the buttons are destroyed.
SimpleFilledComponent::~SimpleFilledComponent()
{
    for (auto& item : mItems)
        item->RemoveListener(this);
}

std::unique_ptr<SmartComponent> SimpleFilledComponent::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return CreateGrid<SimpleFilledComponent>(creation);
}

// "SelectedNames" is registered both as a signal and as a slot: the signal reports the selection,
// the slot replaces it. The slots capture this and are therefore tied to the grid's lifetime.
void SimpleFilledComponent::RegisterSignalsAndSlots()
{
    RegisterSignal("AddOrRemoveNames", &mAddOrRemoveNames);
    RegisterSignal("SelectedNames", &mSelectedNamesSignal);
    RegisterSignal("ElementClicked", &mElementClicked);
    RegisterSignal("ElementClickedString", &mElementClickedString);
    RegisterSignal("LastAdditionalElementClicked", &mLastAdditionalElementClicked);
    RegisterSignal("UpdateListenersColor", &mUpdateListenersColour);
    RegisterSignal("IsEmpty", &mIsEmpty);
    RegisterSignal("Reorganized", &mReorganized);
    RegisterSignal("ComponentChanged", &mComponentChanged);
    RegisterSignal("DisablePrevious", &mDisablePrevious);
    RegisterSignal("DisableNext", &mDisableNext);
    RegisterSignal("HideSeeAll", &mHideSeeAll);
    RegisterSlot<void(const std::string&)>("FillWithNames", [this](const std::string& text) {
        const std::vector<std::string> names = FilterGrid::SplitNames(text);
        // The names must be in the buttons before the selection is made, since SelectNames
        // compares against the buttons' texts.
        SetNames(names, false, true);
        SelectNames(names, false);
    });
    RegisterSlot<void(const std::string&)>("SelectedNames", [this](const std::string& text) {
        SelectNames(FilterGrid::SplitNames(text), false);
    });
    RegisterSlot<void()>("ClearSelection", [this] { ClearSelection(false); });
    RegisterSlot<void()>("ClearSelectionAndRefilter", [this] { ClearSelection(true); });
    RegisterSlot<void(const std::string&)>("SetTextColorActive",
                                           [this](const std::string& text) { SetTextColourActive(text); });
    RegisterSlot<void()>("ScrollPrevious", [this] {
        ScrollPage(false);
        Relayout();
    });
    RegisterSlot<void()>("ScrollNext", [this] {
        ScrollPage(true);
        Relayout();
    });
    RegisterSlot<void(int)>("ShowAll", [this](int value) { ShowAll(value); });
    RegisterSlot<void(int)>("FocusFirstButton", [this](int) { FocusFirstItem(true); });
    RegisterSlot<void(int)>("GrabKeyboardFocus", [this](int) { GrabFocus(); });
}

// Only 1 means show all; any other value returns to pages. Without a row limit there is nothing to
// switch, and an unchanged state skips the new layout.
void SimpleFilledComponent::ShowAll(int value)
{
    if (mAttributes.maxRows <= 0 || mShowAll == (value == 1))
        return;
    mShowAll = value == 1;
    Relayout();
}

// Names and selection.

bool SimpleFilledComponent::IsExtraName(const std::string& name) const
{
    return name == GetAdditionalItemText() ||
           (mAttributes.lastElement && name == mAttributes.lastElementName);
}

// The result is sorted and free of duplicates. IsNameSelected relies on that order for its binary
// search.
std::vector<std::string> SimpleFilledComponent::GetSelectedNames() const
{
    std::vector<std::string> names;
    for (const auto& item : mItems)
        if (item->GetToggleState() && !IsExtraName(item->GetText()))
            names.push_back(item->GetText());
    return FilterGrid::SortedUnique(std::move(names));
}

std::vector<std::string> SimpleFilledComponent::GetNames() const
{
    std::vector<std::string> names;
    for (const auto& item : mItems)
        names.push_back(item->GetText());
    return names;
}

// Stops at mCount because buttons beyond it keep old texts. SetNames puts the last element at the
// end, so dropping one entry removes it: with A, B and a last element, mCount is 3 and the result
// is A, B.
std::vector<std::string> SimpleFilledComponent::GetFilledNames() const
{
    std::vector<std::string> names;
    for (int i = 0; i < mCount && i < GetItemListSize(); ++i)
        names.push_back(GetItem(i).GetText());
    if (mAttributes.lastElement && !names.empty())
        names.pop_back();
    return names;
}

// While this answer holds, UpdateItemState neither dims, disables nor hides an item for lack of a
// match.
bool SimpleFilledComponent::IsNameAvailable(const std::string&) const
{
    return true;
}

bool SimpleFilledComponent::IsNameSelected(const std::string& name) const
{
    const std::vector<std::string> selected = GetSelectedNames();
    return std::binary_search(selected.begin(), selected.end(), name);
}

bool SimpleFilledComponent::IsNameDisabled(const std::string& name) const
{
    return std::any_of(mItems.begin(), mItems.end(), [&](const auto& item) {
        return item->GetText() == name && !item->isEnabled();  // isEnabled covers the parents
    });
}

// The test is the button's own visibility flag, so a hidden parent does not empty the result,
// while paged-out items are missing from it.
std::set<std::string> SimpleFilledComponent::GetVisibleNames() const
{
    std::set<std::string> names;
    for (const auto& item : mItems)
        if (item->isVisible() && !IsExtraName(item->GetText()))
            names.insert(item->GetText());
    return names;
}

void SimpleFilledComponent::EmitSelectedNames()
{
    mSelectedNamesSignal(FilterGrid::JoinNames(GetSelectedNames()));
}

// The names replace the selection and do not add to it: each button not in the list is switched
// off, so an empty list clears everything.
void SimpleFilledComponent::SelectNames(const std::vector<std::string>& names, bool notify)
{
    for (auto& item : mItems) {
        item->SetToggleState(std::find(names.begin(), names.end(), item->GetText()) != names.end());
        item->repaint();
        if (notify)
            EmitSelectedNames();
    }
}

void SimpleFilledComponent::OnItemToggled(bool state, const std::string& name, bool, bool notify)
{
    if (name.empty() || name == GetAdditionalItemText())
        return;
    if (mTrackChanges) {
        // Only the latest state of a name is kept, moved to the end. A on, B on, A off leaves B
        // with 1 and A with 0.
        std::erase_if(mChanges, [&](const auto& change) { return change.first == name; });
        mChanges.emplace_back(name, state ? 1 : 0);
    }
    // The notify flag holds back this signal alone; the list of selected names goes out either
    // way.
    if (notify)
        mAddOrRemoveNames(name, state ? 1 : 0);
    EmitSelectedNames();
}

void SimpleFilledComponent::ToggleNames(const std::vector<std::string>& names, bool command, bool notify)
{
    for (const std::string& name : names)
        OnItemToggled(true, name, command, notify);
}

void SimpleFilledComponent::ClearSelection(bool)
{
    SelectNames({}, false);
    // The loop refreshes colours and enabled states, which depend on the selection that was just
    // cleared.
    for (int i = 0; i < mCount && i < GetItemListSize(); ++i)
        UpdateItem(i);
}

void SimpleFilledComponent::CommitNewName(const std::string& name)
{
    // Only the names in use: items hidden beyond the count keep the texts of an earlier fill.
    std::vector<std::string> names = GetNames();
    names.resize(std::min(names.size(), static_cast<std::size_t>(mCount)));
    // This has to come before SetNames, because the refill works out each item's state from the
    // toggles it finds.
    for (auto& item : mItems)
        if (item->GetText() == name)
            item->SetToggleState(true);
    SetNames(FilterGrid::CommitNewName(names, name, GetAdditionalItemText()), false, true);
    mAddOrRemoveNames(name, 1);
}

void SimpleFilledComponent::SetEditRestrictions(int maxLength)
{
    // Stored as well as applied, so that buttons created later by SetupItem get the same limit.
    mRenameMaxLength = maxLength;
    for (auto& item : mItems)
        item->SetEditorRestriction(TextDataType::LimitedString, maxLength);
}

// Filling.

void SimpleFilledComponent::SetNames(const std::vector<std::string>& names, bool trackChanges,
                                     bool resetChanges)
{
    // A copy is needed because the last element may be appended to the list.
    std::vector<std::string> list = names;
    if (mAttributes.lastElement)
        list.push_back(mAttributes.lastElementName);
    // The count comes first, as RenameItem throws for an index without a button. Colour and
    // selection are reported after the renaming, because both are looked up through the buttons'
    // texts.
    SetItemCount(static_cast<int>(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i)
        RenameItem(static_cast<int>(i), list[i]);
    EmitListenersColour();
    LayoutOwnedChildren();
    mTrackChanges = trackChanges;
    if (resetChanges)
        mChanges.clear();
    const std::set<std::string> visible = GetVisibleNames();
    mComponentChanged(FilterGrid::JoinCommonNames(GetSelectedNames(), {visible.begin(), visible.end()}));
}

// Buttons are added but not destroyed when the list shrinks; the surplus is hidden and kept for
// the next fill. Going from 5 names to 3 hides buttons 3 and 4, and going back to 5 shows the same
// two again. A negative count is treated as 0.
void SimpleFilledComponent::SetItemCount(int count)
{
    count = std::max(count, 0);
    // Taken before the list grows, so the loop that shows buttons again covers only the old ones.
    // New ones are visible from the start.
    const int existing = GetItemListSize();
    while (GetItemListSize() < count) {
        auto item = std::make_unique<EditableButton>(
            GetName() + " filters button " + std::to_string(mItems.size()), false);
        addAndMakeVisible(*item);
        SetupItem(*item);
        mItems.push_back(std::move(item));
    }
    if (mAttributes.separator && mAttributes.perRow > 0)
        CreateSeparators(existing, count);
    for (int p = mCount; p < std::min(count, existing); ++p)
        mItems[static_cast<std::size_t>(p)]->setVisible(true);
    for (int p = count; p < std::min(mCount, GetItemListSize()); ++p)
        mItems[static_cast<std::size_t>(p)]->setVisible(false);
    // Stored only after both loops, which need the previous count to know what changed.
    mCount = count;
    mIsEmpty(count == 0 ? 1 : 0);
    // These tell whether everything fits into one row: with 4 per row, 4 names send 1 and 5 names
    // send 0.
    mDisableNext(mAttributes.perRow >= count ? 1 : 0);
    mHideSeeAll(mAttributes.perRow >= count ? 1 : 0);
}

// The text is set before UpdateItem, which decides selection and availability by that text. Only
// the additional item can be edited.
void SimpleFilledComponent::RenameItem(int index, const std::string& name)
{
    if (index < 0 || index >= GetItemListSize())
        throw std::out_of_range(kGridIndexOutOfRange);
    EditableButton& item = GetItem(index);
    item.SetText(name);
    item.SetAccessibilityTexts(name + mItemHint, "", "", false);
    item.SetEditable(name == GetAdditionalItemText());
    item.Text().SetJustification(Text().GetJustification());
    UpdateItem(index);
}

void SimpleFilledComponent::UpdateItem(int index)
{
    if (index < 0 || index >= GetItemListSize())
        throw std::out_of_range(kGridIndexOutOfRange);
    mUpdatingItem = true;
    EditableButton& item = GetItem(index);
    const std::string text = item.GetText();
    // The state is looked up by name and not taken from this button, so buttons with equal texts
    // switch together. The additional item and the last element always come out unselected,
    // because GetSelectedNames leaves them out.
    bool selected = IsNameSelected(text);
    const bool available = IsNameAvailable(text);
    UpdateItemState(index, text, selected, available);
    // In Hide mode a name that is not available counts as unselected for the title and the
    // decoration too, matching what UpdateItemState did to the toggle.
    if (mAttributes.notMatching == NotMatching::Hide)
        selected = selected && available;
    // With element-resize the item shows an image for its name in place of the text.
    item.SetTextDisplay(!mAttributes.elementResize);
    if (mAttributes.elementResize)
        UpdateElementImage(item, text);
    if (mAttributes.titleOutside)
        UpdateTitle(index, text, selected, available);
    DecorateItem(item, text, selected, available);
    item.repaint();
    mUpdatingItem = false;
    JoinAccessibilityLayer(item);
}

// Paging needs both a row length and a row limit. With 4 per row, 2 rows and a first visible index
// of 8, items 8 to 15 stay and 7 and 16 are paged out. A first index of -1 means no paging.
bool SimpleFilledComponent::IsPagedOut(int index) const
{
    if (mAttributes.perRow <= 0 || mAttributes.maxRows <= 0 || mFirstVisible == -1 || mShowAll)
        return false;
    return index < mFirstVisible || index >= mFirstVisible + mAttributes.perRow * mAttributes.maxRows;
}

// An item is in use when it lies below the count and on the current page. The mode then decides
// what a missing match does: nothing in Show, hidden in Hide, dimmed and disabled in Obscure.
void SimpleFilledComponent::UpdateItemState(int index, const std::string&, bool selected, bool available)
{
    EditableButton& item = GetItem(index);
    const bool inUse = index < mCount && !IsPagedOut(index);
    switch (mAttributes.notMatching) {
        case NotMatching::Show:
            item.setVisible(inUse);
            item.SetToggleState(selected);
            item.Background().SetColour(GetItemBackgroundColour(index, selected));
            break;
        case NotMatching::Hide:
            item.setVisible(available && inUse);
            item.SetToggleState(selected && available);
            break;
        case NotMatching::Obscure: {
            item.setVisible(inUse);
            item.SetToggleState(selected);
            juce::Colour text = GridTextColour();
            // An alpha of 0x66 is 102 of 255, so the text is drawn at 40 percent.
            if (!available && !selected)
                text = text.withAlpha(static_cast<juce::uint8>(0x66));
            if (!selected)
                item.SetTextColour(text);
            // A selected item stays enabled even without a match, so that the user can still
            // switch it off.
            item.setEnabled(available || selected);
            item.Background().SetColour(GetItemBackgroundColour(index, selected));
            break;
        }
    }
}

void SimpleFilledComponent::DecorateItem(EditableButton&, const std::string&, bool, bool) {}

// Only Obscure paints the selected background directly; elsewhere the active colour reaches the
// button through the toggle attributes.
juce::Colour SimpleFilledComponent::GetItemBackgroundColour(int, bool selected) const
{
    if (mAttributes.notMatching == NotMatching::Obscure && selected)
        return juce::Colour(mAttributes.itemActive);
    return juce::Colour(mAttributes.itemBackground);
}

// Listeners get the title colour for the present selection. If that is unset, the active text
// colour stands in when something is selected and the grid's text colour when nothing is.
void SimpleFilledComponent::EmitListenersColour()
{
    const bool anySelected = !GetSelectedNames().empty();
    juce::uint32 colour = anySelected ? mAttributes.titleTextSelected : mAttributes.titleText;
    if (colour == kUnset)
        colour = anySelected ? mAttributes.textActive : GridTextColour().getARGB();
    mUpdateListenersColour(FilterGrid::ColourText(colour));
}

void SimpleFilledComponent::SetTextColourActive(const std::string& colourText)
{
    const juce::Colour colour = AColour::HexToColourOrTransparent(colourText);
    // Stored before the loop because ItemStateColours reads it for each button, and
    // EmitListenersColour reads the selected title colour afterwards.
    mAttributes.textActive = colour.getARGB();
    mAttributes.titleTextSelected = colour.getARGB();
    for (auto& item : mItems) {
        ButtonToggleAttributes toggle = ItemStateColours();
        toggle.borderActive =
            juce::Colour(mAttributes.borderActive == kUnset ? colour.getARGB() : mAttributes.borderActive);
        toggle.borderHover = toggle.borderActive.withAlpha(FilterGrid::AlphaByte(mAttributes.highlightAlpha));
        item->SetToggleAttributes(toggle);
        item->SetToggleState(item->GetToggleState());
    }
    EmitListenersColour();
    repaint();
}

juce::Colour SimpleFilledComponent::GridTextColour() const
{
    return Text().GetTextColour();
}

// Items.

float SimpleFilledComponent::Scale() const
{
    return GetScaleFactor();
}

// The scaled height is cut to whole pixels: 25 at a scale of 1.5 gives 37.
int SimpleFilledComponent::ScaledItemHeight() const
{
    return static_cast<int>(static_cast<float>(mAttributes.itemHeight) * Scale());
}

// The gap does not drop below 1, even with a padding of 0; a padding of 4 at a scale of 1.5 gives
// 6.
double SimpleFilledComponent::Spacing() const
{
    return std::max(static_cast<double>(mAttributes.padding) * Scale(), 1.0);
}

bool SimpleFilledComponent::HasItemBorder() const
{
    return HasBorder() && Border().GetThickness() > 0.0f;
}

// Built anew from mAttributes on each call, so a colour changed later is picked up by the next
// caller.
ButtonToggleAttributes SimpleFilledComponent::ItemStateColours() const
{
    ButtonToggleAttributes toggle;
    toggle.triggerOnMouseDown = true;
    toggle.leftClickOnly = true;
    toggle.textColourActive = juce::Colour(mAttributes.textActive);
    toggle.textColourHover = juce::Colour(mAttributes.textHover);
    toggle.backgroundActive = juce::Colour(mAttributes.itemActive);
    toggle.borderActive = juce::Colour(mAttributes.borderActive);
    toggle.borderHover = juce::Colour(mAttributes.borderHover);
    toggle.hoverBackgroundActive = juce::Colour(mAttributes.hoverActive);
    return toggle;
}

void SimpleFilledComponent::SetupItem(EditableButton& item)
{
    item.AttachToView();
    const int height = ScaledItemHeight();
    item.setSize(height, height);
    item.SetFont(Text().GetFont(), true);
    item.SetTextColour(GridTextColour());
    if (mAttributes.previewPanel)
        item.SetAttributeValue("monostable", AttributeValue(true));  // a preview leaves it off
    ButtonToggleAttributes toggle = ItemStateColours();
    toggle.imgOn = mAttributes.imageOn;
    // A missing hover image falls back to the plain image of the same state, so hovering does not
    // blank the button.
    toggle.imgHoverOn = mAttributes.imageOnHover.empty() ? mAttributes.imageOn : mAttributes.imageOnHover;
    toggle.imgOff = mAttributes.imageOff;
    toggle.imgHoverOff = mAttributes.imageOffHover.empty() ? mAttributes.imageOff : mAttributes.imageOffHover;
    toggle.imgDisable = mAttributes.imageDisabled;
    item.SetToggleAttributes(toggle);
    ApplyItemColours(item);
    // The limit is 32 characters until SetEditRestrictions has stored a positive one.
    item.SetEditorRestriction(TextDataType::LimitedString, mRenameMaxLength > 0 ? mRenameMaxLength : 32);
    item.SetDisplayLimit(mAttributes.ellipsisLength);
    item.SetBorderOffset(GetBorderOffset());
    item.Text().SetJustification(Text().GetJustification());
    ApplyItemBorder(item);
    // Registered last, so changes made during the setup are not reported to the grid.
    item.AddListener(this);
}

void SimpleFilledComponent::ApplyItemColours(Button& item)
{
    const float scale = Scale();
    item.SetBackgroundColourInactive(juce::Colour(mAttributes.itemBackground));
    item.SetBorderColourInactive(Border().GetColour());
    item.Border().SetThickness(static_cast<float>(mAttributes.borderThickness) * scale);
    // An unset hover colour must be skipped, or the marker value itself would be used as a colour.
    if (mAttributes.itemHover != kUnset)
        item.SetBackgroundColourHover(juce::Colour(mAttributes.itemHover));
    item.SetRoundedCorners(GetRoundedCorners());
    item.SetRoundedCornersSize(static_cast<float>(mAttributes.cornerSize) * scale);
    item.SetTextDisplay(GetTextDisplay());
}

// Does nothing unless the grid has a border with some thickness. An unset active border takes the
// active text colour, and the derived hover border is the active colour at the highlight opacity.
void SimpleFilledComponent::ApplyItemBorder(EditableButton& item)
{
    if (!HasItemBorder())
        return;
    item.SetBorder(true);
    const juce::uint8 alpha = FilterGrid::AlphaByte(mAttributes.highlightAlpha);
    const juce::uint32 active = mAttributes.borderActive == kUnset ? mAttributes.textActive
                                                                   : mAttributes.borderActive;
    item.SetBorderColourActive(juce::Colour(active));
    if (mAttributes.borderActive == kUnset || mAttributes.borderHover == kUnset) {
        ButtonToggleAttributes toggle = ItemStateColours();
        toggle.borderActive = juce::Colour(active);
        toggle.borderHover = juce::Colour(active).withAlpha(alpha);
        item.SetToggleAttributes(toggle);
    }
}

// One separator is made for each row index up to count / perRow inclusive: 9 names with 4 per row
// need rows 0 to 2, so three. Existing ones are kept, and growing to 12 adds only row 3. The
// caller makes sure that perRow is above 0, which the divisions depend on.
void SimpleFilledComponent::CreateSeparators(int oldCount, int count)
{
    const int perRow = mAttributes.perRow;
    for (int row = static_cast<int>(mSeparators.size()); row <= count / perRow; ++row) {
        if (row < oldCount / perRow)
            continue;
        auto separator =
            std::make_unique<SmartComponent>(GetName() + " filters button " + std::to_string(row));
        // The line is at least one pixel thick, even where a small scale would cut it to 0.
        separator->setSize(getWidth(), std::max(1, static_cast<int>(2 * Scale())));
        separator->Background().SetColour(juce::Colour(mAttributes.separatorColour));
        // Mouse clicks pass through the line to whatever lies beneath it.
        separator->setInterceptsMouseClicks(false, false);
        // Added without being made visible, so a separator stays hidden until something shows it.
        addChildComponent(*separator);
        mSeparators.push_back(std::move(separator));
    }
}

}  // namespace Velmara::JuceVelmaraLib
