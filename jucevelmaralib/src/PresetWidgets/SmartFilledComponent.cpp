/*
 * Shows the values of a filter category as a grid of toggle items, with the selection kept in a
 * shared FilterSet instead of in the grid. While a set is attached, queries for names and
 * selection are answered by it and clicks are written back to it; without one the grid falls back
 * to its base class's own lists. SetFilterSet registers the grid as a view of the set, whereas
 * ReadFilterSet only reads it, so changes made here refresh the items explicitly. Two variants
 * build on this: one whose last item is typed into to add a value, and one whose items show image
 * files.
 */
#include "jucevelmaralib/src/PresetWidgets/SmartFilledComponent.h"

#include "jucevelmaralib/src/PresetDatabase/FilterSet.h"
#include "jucevelmaralib/src/PresetWidgets/FilterGridLayout.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/graphics/AColour.h"

#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

std::unique_ptr<SmartComponent> SmartFilledComponent::Create(const DeclarativeUI::ComponentCreation& creation)
{
    return CreateGrid<SmartFilledComponent>(creation);
}

SmartFilledComponent::SmartFilledComponent(const std::string& name, Attributes attributes)
    : SimpleFilledComponent(name, std::move(attributes))
{}

// Detaches from the set, which would otherwise keep a pointer to a destroyed view. A set still
// attached must therefore outlive the grid.
SmartFilledComponent::~SmartFilledComponent()
{
    SetFilterSet(nullptr);
}

// Detaches from the former set first, then stores the new one without AddView. The grid gets no
// view updates from it, and a pending default selection is not applied.
void SmartFilledComponent::ReadFilterSet(FilterSet* set)
{
    SetFilterSet(nullptr);
    mFilterSet = set;
}

// The set is not owned and may be null. A default selection that found no set during
// initialisation is applied here, as soon as one is attached.
void SmartFilledComponent::SetFilterSet(FilterSet* set)
{
    if (mFilterSet != nullptr)
        mFilterSet->RemoveView(this);
    mFilterSet = set;
    if (mFilterSet != nullptr)
        mFilterSet->AddView(this);
    if (mFilterSet != nullptr && mDefaultSelectionPending)
        ApplyDefaultSelection();
}

std::vector<std::string> SmartFilledComponent::GetSelectedNames() const
{
    return mFilterSet != nullptr ? mFilterSet->ToVector() : SimpleFilledComponent::GetSelectedNames();
}

std::vector<std::string> SmartFilledComponent::GetNames() const
{
    return mFilterSet != nullptr ? mFilterSet->Values() : SimpleFilledComponent::GetNames();
}

bool SmartFilledComponent::IsNameAvailable(const std::string& name) const
{
    return mFilterSet != nullptr ? mFilterSet->Contains(name) : SimpleFilledComponent::IsNameAvailable(name);
}

bool SmartFilledComponent::IsNameSelected(const std::string& name) const
{
    return mFilterSet != nullptr ? mFilterSet->IsSelected(name) : SimpleFilledComponent::IsNameSelected(name);
}

// Adds a value typed by the user and selects it. The set receives its whole value list back with
// the name at the end, before the name is selected.
void SmartFilledComponent::CommitNewName(const std::string& name)
{
    if (mFilterSet == nullptr) {
        SimpleFilledComponent::CommitNewName(name);
        return;
    }
    std::vector<std::string> values = mFilterSet->Values();
    values.push_back(name);
    mFilterSet->SetValues(std::move(values));
    // Toggle would switch an already selected name off, hence the check. The command flag makes it
    // an addition to the selection instead of a replacement.
    if (!mFilterSet->IsSelected(name))
        mFilterSet->Toggle(name, true, false);
}

// An empty name and the text of the additional item are not filter values, so they must not reach
// the set.
void SmartFilledComponent::OnItemToggled(bool state, const std::string& name, bool command, bool notify)
{
    if (name.empty() || name == GetAdditionalItemText())
        return;
    if (mFilterSet != nullptr) {
        mFilterSet->Toggle(name, command, true);
        RefreshItems();  // a grid that only reads the set is not among its views
    }
    SimpleFilledComponent::OnItemToggled(state, name, command, notify);
}

// Empties a replacing category before the names are toggled, so that they do not add to the former
// selection.
void SmartFilledComponent::ToggleNames(const std::vector<std::string>& names, bool command, bool notify)
{
    if (mFilterSet != nullptr) {
        // Toggling no value clears a replacing category; the empty value itself must not stay.
        mFilterSet->Toggle("", command, false);
        if (mFilterSet->IsSelected(""))
            mFilterSet->Toggle("", true, false);
    }
    SimpleFilledComponent::ToggleNames(names, command, notify);
}

void SmartFilledComponent::ClearSelection(bool refilter)
{
    if (mFilterSet == nullptr) {
        SimpleFilledComponent::ClearSelection(refilter);
        return;
    }
    mFilterSet->ClearSelection(refilter);
    RefreshItems();
}

// Both flags are ignored; the names are handed on with fixed arguments.
void SmartFilledComponent::Fill(const std::vector<std::string>& values, bool, bool)
{
    SetNames(values, false, true);
}

// The passed selection is not used, since IsNameSelected asks the filter set itself.
void SmartFilledComponent::ShowSelection(const std::set<std::string>&)
{
    RefreshItems();
    EmitListenersColour();
}

// The item count and the length of the name list can differ, so the loop stops at the smaller:
// with 12 items and 8 names, items 0 to 7 are updated.
void SmartFilledComponent::RefreshItems()
{
    for (int i = 0; i < GetItemCount() && i < GetItemListSize(); ++i)
        UpdateItem(i);
}

std::vector<std::string> SmartFilledComponent::GetValues() const
{
    return GetFilledNames();
}

// The first item with this text decides, even if it is hidden and a later one has the same text.
// An unknown value gives false.
bool SmartFilledComponent::IsShowing(const std::string& value) const
{
    for (int i = 0; i < GetItemCount() && i < GetItemListSize(); ++i)
        if (GetItem(i).GetText() == value)
            return GetItem(i).isVisible();
    return false;
}

// The default selection is marked pending before it is tried. If no set is attached yet the mark
// stays, and SetFilterSet finishes the job later.
void SmartFilledComponent::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    SimpleFilledComponent::InitAfterAllGUILoaded(shared);
    mDefaultSelectionPending = !GetAttributes().defaultSelected.empty();
    if (mDefaultSelectionPending)
        ApplyDefaultSelection();
    LayoutOwnedChildren();
}

// Clears the pending mark only when a set took the selection, so it is applied once. The names are
// emitted in both cases.
void SmartFilledComponent::ApplyDefaultSelection()
{
    if (mFilterSet != nullptr) {
        mFilterSet->SetSelection({GetAttributes().defaultSelected}, true);
        mDefaultSelectionPending = false;
    }
    EmitSelectedNames();
}

// In a preview panel a click asks for a preview and never reaches the base class, so it does not
// change the selection. Otherwise the set is told of the click before the base class handles it.
void SmartFilledComponent::ComponentClicked(SmartComponent* component, const juce::MouseEvent& e)
{
    if (GetAttributes().previewPanel) {
        if (mFilterSet != nullptr && component != nullptr)
            RequestPreview(*component);
        return;
    }
    if (mFilterSet != nullptr)
        mFilterSet->NotifyClicked(GetAttributes().closeOnClick);
    SimpleFilledComponent::ComponentClicked(component, e);
}

// Describes the clicked item to the set: its value, its place on the screen and whether it begins
// or ends a row. The caller must have checked that a set is attached.
void SmartFilledComponent::RequestPreview(const SmartComponent& clicked) const
{
    // Searches by text; the first match ends the loop, and -1 remains when nothing matches.
    int position = -1;
    for (int i = 0; i < GetItemListSize() && position < 0; ++i)
        if (GetItem(i).GetText() == clicked.GetText())
            position = i;
    // Row edges depend on the first visible item only while the grid is paged; otherwise -1 is
    // passed in its place.
    const bool paged = GetFirstVisible() != -1 && !IsShowingAll();
    const FilterGrid::RowEdges edges =
        FilterGrid::RowEdgesOf(position, GetAttributes().perRow, paged ? GetFirstVisible() : -1);
    const juce::Rectangle<int> area = clicked.getScreenBounds();
    FilterSet::PreviewRequest request;
    request.value = clicked.GetText();
    request.itemName = clicked.GetName();
    request.x = area.getX();
    request.y = area.getY();
    request.width = area.getWidth();
    request.height = area.getHeight();
    // The scaled offset is cut to whole pixels: a scale factor of 1.25 gives 12.5 and so 12.
    request.horizontalOffset = GetAttributes().elementResize ? 100 : static_cast<int>(10 * GetScaleFactor());
    request.firstColumn = edges.first;
    request.lastColumn = edges.last;
    mFilterSet->RequestPreview(request);
}

// The marked item takes the hover colour whether it is selected or not. Without a configured
// colour it is white at alpha 0x66, which is 40 percent opaque.
juce::Colour SmartFilledComponent::GetItemBackgroundColour(int index, bool selected) const
{
    if (mFilterSet == nullptr || index != mFilterSet->GetMarkedIndex())
        return SimpleFilledComponent::GetItemBackgroundColour(index, selected);
    const juce::uint32 hover = GetAttributes().itemHover;
    return juce::Colour(hover == kUnset ? 0x66FFFFFFu : hover);
}

// The editable grid.

std::unique_ptr<SmartComponent> EditableSmartFilledComponent::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    const int editWidth = XMLUtils::GetBoundedIntAttribute(&creation.node, nullptr, "edit-width", 100,
                                                           INT_MAX, creation.shared.numericConstants);
    const juce::Colour textColour = AColour::ReadColourAttribute(
        &creation.node, "edit-text-color", creation.shared.GetPredefinedStyleNode(&creation.node),
        juce::Colour(0xFFFFFFFF), creation.shared);
    return std::make_unique<EditableSmartFilledComponent>(
        creation.title, ReadAttributes(creation.node, creation.shared), editWidth, textColour);
}

EditableSmartFilledComponent::EditableSmartFilledComponent(const std::string& name, Attributes attributes,
                                                           int editWidth, juce::Colour editTextColour)
    : SmartFilledComponent(name, std::move(attributes)),
      mEditWidth(editWidth),
      mEditTextColour(editTextColour)
{
    SetLastItemEditWidth(editWidth);
    SetCommandClick(false);
}

// Follows the last item, the one that takes new names; with 5 items that is position 4. Changes
// made while the grid itself updates an item are skipped, as they are not user input. While the
// item is edited or toggled on it is widened, and afterwards EditEnded decides what becomes of the
// text.
void EditableSmartFilledComponent::ComponentChanged(SmartComponent* component)
{
    auto* item = dynamic_cast<EditableButton*>(component);
    if (IsUpdatingItem() || item == nullptr || PositionOf(item) != GetItemCount() - 1)
        return;
    if (item->IsEditing() || item->GetToggleState()) {
        item->setSize(mEditWidth, item->getHeight());
        item->SetTextColour(mEditTextColour);
        Relayout();
        return;
    }
    EditEnded(*item);
}

void EditableSmartFilledComponent::EditEnded(EditableButton& item)
{
    // The text is copied before the placeholder is put back, so the test below still sees that
    // nothing was entered.
    const std::string text = item.GetText();
    if (text.empty())
        item.SetText(GetAdditionalItemText());
    // With nothing entered the item shrinks to a square, for example 24 by 24 at a height of 24.
    // Other text becomes a new value.
    if (text.empty() || text == GetAdditionalItemText())
        item.setSize(item.getHeight(), item.getHeight());
    else
        CommitNewName(text);
    Relayout();
}

// The icon grid.

std::unique_ptr<SmartComponent> SmartFilledIcon::Create(const DeclarativeUI::ComponentCreation& creation)
{
    return CreateGrid<SmartFilledIcon>(creation);
}

// The item's name is the path of its picture. An item that already shows this path is left alone,
// which avoids loading the file again.
void SmartFilledIcon::DecorateItem(EditableButton& item, const std::string& name, bool, bool)
{
    if (item.GetBackgroundImageName() == name)
        return;
    const juce::File file(juce::String::fromUTF8(name.c_str()));
    if (!juce::File::isAbsolutePath(file.getFullPathName()) || !file.existsAsFile() ||
        !item.SetImageAttributeFromPath(name, kBackgroundImage)) {
        // Items can be given another name, so a picture that is missing or fails to load must not
        // leave the former one on show.
        item.ClearBackgroundImage();
        return;
    }
    FitWidthToImage(item);
}

// The width follows from the item's height, so it is fitted again after the base class has placed
// the extras.
void SmartFilledIcon::PlaceItemExtras(int index)
{
    SmartFilledComponent::PlaceItemExtras(index);
    EditableButton& item = GetItem(index);
    if (item.GetBackgroundImage().isValid())
        FitWidthToImage(item);
}

// Keeps the item's height and sets the width from the picture's proportions: a 300 x 200 picture
// in an item 60 high gives 1.5 * 60 = 90.
void SmartFilledIcon::FitWidthToImage(EditableButton& item)
{
    const juce::Image image = item.GetBackgroundImage();
    if (!image.isValid() || image.getHeight() <= 0)
        return;
    // The division is done in double; in integers 300 / 200 would be 1 and the item would end up
    // 60 wide. Very narrow pictures can round to 0.
    const long width =
        std::lround(static_cast<double>(image.getWidth()) / image.getHeight() * item.getHeight());
    item.setSize(width > 0 ? static_cast<int>(width) : 0, item.getHeight());
}

}  // namespace Velmara::JuceVelmaraLib
