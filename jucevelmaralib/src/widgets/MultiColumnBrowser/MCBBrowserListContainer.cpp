/*
 * Shows one browser column as a scrolling list whose row components are made on demand.
 * SetItemCount drops the old rows, sizes the content for the full count and fills mRows with
 * nulls; CreateVisibleItems then sends the rows near the view through EnsureRow to CreateItem,
 * which copies the item template. mContent owns the row and separator components while mRows holds
 * plain pointers to the rows, so ClearRows empties both together. Owner, column index, item
 * template and separators have to be in place before SetItemCount, because row data and sizes come
 * from them.
 */
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBBrowserListContainer.h"

#include "jucevelmaralib/src/widgets/MultiColumnBrowser/IMCBBrowser.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/IMCBBrowserItem.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBColumnLayout.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBSeparator.h"

#include "jucevelmaralib/src/Utils/AttributeValue.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/RecordedAttributeCopy.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <cmath>
#include <string>
#include <utility>

namespace Velmara::JuceVelmaraLib {

namespace MCBList {

// The attached name has to equal the name the constructor gives the content box, or the two no
// longer refer to the same component.
ZoomableSettings ColumnSettings(const std::string& name)
{
    ZoomableSettings settings;
    settings.attachedName = name + "_viewport";
    settings.zooming = false;
    return settings;
}

// Rounds down, as the layout functions do for sizes, so a height of 21 at scale 1.5 counts as 31
// in both places.
int Scaled(int value, float scale)
{
    return static_cast<int>(std::floor(static_cast<float>(value) * scale));
}

}  // namespace MCBList

using namespace MCBList;

MCBBrowserListContainer::MCBBrowserListContainer(const std::string& name)
    : ZoomableComponent(name, ColumnSettings(name))
{
    // A plain content box: nothing lays out the rows placed by their index.
    auto content = std::make_unique<DeclarativeUI::SmartComponent>(name + "_viewport");
    // These bounds only last until SetItemCount sizes the content for its rows.
    content->setBounds(0, 0, getWidth(), 100);
    // Adding to the JUCE parent takes no ownership, and it has to come before the move below
    // empties the pointer.
    addAndMakeVisible(*content);
    mContent = AddOwnedChild(std::move(content));
}

// Defined here because the header only forward-declares the item and separator types, and their
// unique_ptr members need complete types to be destroyed.
MCBBrowserListContainer::~MCBBrowserListContainer() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> MCBBrowserListContainer::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    auto list = std::make_unique<MCBBrowserListContainer>(creation.title);
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    list->InitFromNode(creation.node, style, creation.shared);
    // 2147483647 is the largest int, so a count up to it survives the casts back to int made for
    // the layout functions.
    list->mColumns = static_cast<unsigned>(XMLUtils::GetBoundedIntAttribute(
        &creation.node, style, "number-of-column", 1, 2147483647, creation.shared.numericConstants));
    return list;
}

// Owner, column index, item template, separators and rows are not handed over here; the caller
// gives the new column its own before setting a row count.
std::unique_ptr<MCBBrowserListContainer> MCBBrowserListContainer::CloneList(const std::string& name) const
{
    auto list = std::make_unique<MCBBrowserListContainer>(name);
    list->CopyLookFrom(*this);
    list->mColumns = mColumns;
    list->setBounds(GetDeclaredBounds());
    list->UpdateAfterChildrenLoading();
    return list;
}

void MCBBrowserListContainer::UpdateAfterChildrenLoading()
{
    ZoomableComponent::UpdateAfterChildrenLoading();
    // Shows the vertical bar only; the last two flags allow vertical scrolling without a bar and
    // refuse horizontal scrolling without one.
    GetViewport().setScrollBarsShown(true, false, true, false);
    ClearRows();
}

void MCBBrowserListContainer::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    ZoomableComponent::InitAfterAllGUILoaded(shared);
    // The selection belongs to the owner, so one column with two or more sub-columns turns
    // keyboard navigation off there, not just for itself. The owner must be set by now for this to
    // happen.
    if (mColumns >= 2 && mOwner != nullptr)
        mOwner->GetSelection().SetKeyboardNavigation(false);
}

// The column owns the template and uses it both to measure rows and to copy them. Rows already
// made stay as they are until the next SetItemCount.
void MCBBrowserListContainer::SetItemTemplate(std::unique_ptr<IMCBBrowserItem> item)
{
    mItemTemplate = std::move(item);
}

void MCBBrowserListContainer::SetRowSeparator(std::unique_ptr<MCBSeparator> separator)
{
    mRowSeparator = std::move(separator);
}

void MCBBrowserListContainer::SetColumnSeparator(std::unique_ptr<MCBSeparator> separator)
{
    mColumnSeparator = std::move(separator);
}

// Without a template the height is 0. The template keeps its unscaled size; the scale is applied
// at each call, so the result follows a change of scale.
int MCBBrowserListContainer::ItemHeight() const
{
    return mItemTemplate != nullptr ? Scaled(mItemTemplate->getHeight(), GetScaleFactor()) : 0;
}

int MCBBrowserListContainer::ItemWidth() const
{
    return mItemTemplate != nullptr ? Scaled(mItemTemplate->getWidth(), GetScaleFactor()) : 0;
}

int MCBBrowserListContainer::RowGap() const
{
    return mRowSeparator != nullptr ? Scaled(mRowSeparator->getHeight(), GetScaleFactor()) : 0;
}

int MCBBrowserListContainer::ColumnGap() const
{
    return mColumnSeparator != nullptr ? Scaled(mColumnSeparator->getWidth(), GetScaleFactor()) : 0;
}

void MCBBrowserListContainer::ClearRows()
{
    // Deletes the components that mRows points to, so the pointers must be dropped right after.
    // Both selection indices go back to -1 without any signal.
    mContent->DeleteOwnedChildren();
    mRows.clear();
    mSelectedRow = -1;
    mPreSelectedRow = -1;
}

void MCBBrowserListContainer::SetItemCount(int count)
{
    // Resolved before ClearRows, because -3 is relative to the current count: with 5 rows it gives
    // 4, but after clearing it would give 0.
    const int rows = ResolveRowCount(count, GetRowCount());
    if (count != 0)
        setVisible(true);
    ClearRows();
    const MCBBox size =
        ContentSize(rows, ItemWidth(), ItemHeight(), RowGap(), ColumnGap(), static_cast<int>(mColumns));
    mContent->setBounds(0, 0, size.w, size.h);
    // The nulls make each index valid for IsRow while its component is still to be made. Until
    // this line the count is 0, so a request for visible rows during the resize makes none.
    mRows.assign(static_cast<std::size_t>(rows), nullptr);
    CreateVisibleItems(0);
    repaint();
}

// Adds rows but removes none: rows outside the range stay until ClearRows. With a list height of
// 200, a row height of 20 and one sub-column, fromRow 50 covers rows 40 to 69.
void MCBBrowserListContainer::CreateVisibleItems(int fromRow)
{
    const MCBRowRange range =
        RowsToCreate(GetRowCount(), fromRow, getHeight(), RowHeight(), static_cast<int>(mColumns));
    // The template does not change while they are made: the rows copy its attributes as the first did.
    RecordedAttributeCopy attributes;
    for (int row = range.first; row < range.end; ++row)
        EnsureRow(row, attributes);
}

void MCBBrowserListContainer::EnsureRow(int row)
{
    RecordedAttributeCopy attributes;
    EnsureRow(row, attributes);
}

void MCBBrowserListContainer::EnsureRow(int row, RecordedAttributeCopy& attributes)
{
    // Rows that already exist are skipped, which lets overlapping ranges be requested on each
    // scroll. The row's data comes from the owner, so nothing can be made without one.
    if (!IsRow(row) || mRows[static_cast<std::size_t>(row)] != nullptr || mOwner == nullptr)
        return;
    // A separator is added together with the row that follows it, so the last row has none after
    // it.
    if ((mRowSeparator != nullptr || mColumnSeparator != nullptr) && row > 0)
        AddSeparatorAfter(row - 1);
    CreateItem(mOwner->GetItemInfo(mIndex, row), row, attributes);
}

bool MCBBrowserListContainer::HasRow(int row) const
{
    return GetRow(row) != nullptr;
}

// Indices out of range also give null, so callers can pass -1, the value for no selection, without
// checking it first.
IMCBBrowserItem* MCBBrowserListContainer::GetRow(int row) const
{
    return IsRow(row) ? mRows[static_cast<std::size_t>(row)] : nullptr;
}

// Takes the row's data from the arguments instead of asking the owner, and adds no separator. The
// row must lie within the count given to SetItemCount, or nothing is made.
void MCBBrowserListContainer::CreateItem(const std::string& name, int row, bool isFactory, bool isLeaf,
                                         bool isRemovable)
{
    RecordedAttributeCopy attributes;
    CreateItem({.isFactory = isFactory, .isLeaf = isLeaf, .isRemovable = isRemovable, .name = name}, row,
               attributes);
}

void MCBBrowserListContainer::CreateItem(const IMCBBrowser::ItemInfo& info, int row,
                                         RecordedAttributeCopy& attributes)
{
    if (mItemTemplate == nullptr || !IsRow(row))
        return;
    std::unique_ptr<IMCBBrowserItem> item = mItemTemplate->CreateCopy(info.name, attributes);
    item->SetListContainer(this);
    // The index, like the list container, is set before the template setup, which places the copy
    // by its row.
    item->SetIndex(row);
    item->SetProtected(info.isFactory);
    item->SetUpFromTemplate(*mItemTemplate, row, ColumnGap(), RowGap());
    item->SetText(info.name);
    item->CreateIcons(*mItemTemplate, info.isLeaf, info.isRemovable);
    if (mOwner != nullptr)
        TakeIconTexts(*item, *mOwner, info.isLeaf);
    mContent->addAndMakeVisible(*item);
    // Kept because the move below leaves item empty, while mRows still needs the address.
    IMCBBrowserItem* made = item.get();
    mContent->AddOwnedChild(std::move(item));
    mRows[static_cast<std::size_t>(row)] = made;
}

void MCBBrowserListContainer::TakeIconTexts(IMCBBrowserItem& item, const IMCBBrowser& owner, bool isLeaf)
{
    const std::pair<const char*, bool> attributes[] = {{"icon-text", false}, {"icon-text-active", true}};
    // An empty text from the owner leaves the row's attribute as it was.
    for (const auto& [attribute, active] : attributes)
        if (const std::string& text = owner.GetIconText(isLeaf, active); !text.empty())
            item.SetAttributeValue(attribute, AttributeValue(text));
}

void MCBBrowserListContainer::AddSeparatorAfter(int row)
{
    const int columns = static_cast<int>(mColumns);
    // With 3 sub-columns, rows 0 and 1 are followed by a column separator and row 2, the last of
    // its line, by a row separator. With one sub-column it is always the row separator.
    const bool betweenColumns = columns >= 2 && (row % columns) + 1 != columns;
    const MCBSeparator* source = betweenColumns ? mColumnSeparator.get() : mRowSeparator.get();
    if (source == nullptr)
        return;
    std::unique_ptr<MCBSeparator> separator = source->Clone();
    // The item's height and width go in as the distances to step over, not the separator's own
    // thickness.
    separator->ConfigureFromTemplate(*source, row, ItemHeight(), ItemWidth(), columns);
    mContent->addAndMakeVisible(*separator);
    mContent->AddOwnedChild(std::move(separator));
}

void MCBBrowserListContainer::ShowState(int row)
{
    IMCBBrowserItem* item = GetRow(row);
    if (item == nullptr || mItemTemplate == nullptr)
        return;
    const bool selected = row == mSelectedRow;
    const bool preSelected = row == mPreSelectedRow;
    // The state combines both flags: 0 is normal, 1 pre-selected, 2 selected and 3 both.
    item->SetVisualState(*mItemTemplate, selected ? (preSelected ? 3 : 2) : (preSelected ? 1 : 0));
}

// With row 2 selected and row 5 pre-selected, choosing 7 with notify sets 2 and 5 to normal and
// shows 7 in state 3. Without notify, 5 keeps its state and 7 gets state 2. The text signal fires
// in both cases.
void MCBBrowserListContainer::SetSelectedIndex(int row, bool notify)
{
    const int previous = mSelectedRow;
    mSelectedRow = -1;
    SetRowNormal(previous);
    if (notify && GetRow(mPreSelectedRow) != nullptr) {
        const int previousPre = mPreSelectedRow;
        mPreSelectedRow = -1;
        SetRowNormal(previousPre);
    }
    mSelectedRow = row;
    if (notify)
        mPreSelectedRow = row;
    // An index out of range, such as -1, has been stored by now and so clears the selection; no
    // signal is sent for it.
    if (!IsRow(row))
        return;
    // The chosen row may lie far from the view and have no component yet, but its state and text
    // need one.
    EnsureRow(row);
    ShowState(row);
    if (IMCBBrowserItem* item = GetRow(row))
        mSelectedText(item->GetItemText());
}

// Unlike SetSelectedIndex, this does not make a missing row: the index is stored, but no text is
// signalled.
void MCBBrowserListContainer::SetPreSelectedIndex(int row)
{
    const int previous = mPreSelectedRow;
    mPreSelectedRow = row;
    if (previous != row && previous != mSelectedRow)
        SetRowNormal(previous);
    if (IMCBBrowserItem* item = GetRow(row)) {
        ShowState(row);
        mPreSelectedText(item->GetItemText());
    }
    // Refreshes the selected row in case it was also the pre-selected one: with both at 4, moving
    // the pre-selection to 6 drops row 4 from state 3 to 2.
    ShowState(mSelectedRow);
}

// Changes the look only; the selection indices are left to the caller.
void MCBBrowserListContainer::SetRowNormal(int row)
{
    if (IMCBBrowserItem* item = GetRow(row); item != nullptr && mItemTemplate != nullptr)
        item->SetVisualState(*mItemTemplate, 0);
}

void MCBBrowserListContainer::ScrollRowTopIntoView(int row)
{
    if (IMCBBrowserItem* item = GetRow(row))
        AutoScrollTo(0, item->getY(), 0, getHeight());
}

void MCBBrowserListContainer::ScrollToPreSelected(bool centred, bool upward)
{
    IMCBBrowserItem* item = GetRow(mPreSelectedRow);
    const int rowHeight = RowHeight();
    if (item == nullptr || rowHeight == 0)
        return;
    // At least one row per view, even when the column is lower than a row. With height 200 and row
    // height 20 the view is 10 rows, so the target lies 6 rows below the item when centred, 2
    // above it when going up and 3 below it otherwise.
    const int view = std::max(1, getHeight() / rowHeight);
    const int steps = centred ? view / 2 + 1 : upward ? -(view / 4) : view / 4 + 1;
    AutoScrollTo(0, item->getY() + rowHeight * steps, 0, mContent->getHeight());
    repaint();
}

// Takes a position in content coordinates; the base class is given the distance from the visible
// corner instead.
void MCBBrowserListContainer::AutoScrollTo(int x, int y, int border, int maximumSpeed)
{
    const juce::Rectangle<int> visible = GetViewport().getViewArea();
    const int unscaledRow = (mItemTemplate != nullptr ? mItemTemplate->getHeight() : 0) +
                            (mRowSeparator != nullptr ? mRowSeparator->getHeight() : 0);
    // Rows are made before the scroll moves the view. The test for 0 guards the division when
    // there is neither template nor separator.
    if (unscaledRow > 0)
        CreateVisibleItems(visible.getY() / unscaledRow / static_cast<int>(std::max(1U, mColumns)));
    ZoomableComponent::AutoScrollTo(x - visible.getX(), y - visible.getY(), border, maximumSpeed);
}

void MCBBrowserListContainer::VisibleAreaChanged(const juce::Rectangle<int>& area)
{
    ZoomableComponent::VisibleAreaChanged(area);
    // This is how rows appear while scrolling. A row height of 0 would divide by zero, and there
    // would be nothing to make.
    if (const int rowHeight = RowHeight(); rowHeight > 0)
        CreateVisibleItems(area.getY() / rowHeight);
}

void MCBBrowserListContainer::RepaintRows()
{
    for (IMCBBrowserItem* item : mRows)
        if (item != nullptr)
            item->repaint();
    mContent->repaint();
}

void MCBBrowserListContainer::SetFocused(bool focused)
{
    // JUCE gives focus to a component that wants it and is showing, so the wish is set first and a
    // hidden column does not grab.
    setWantsKeyboardFocus(focused);
    if (focused && isShowing())
        grabKeyboardFocus();
}

void MCBBrowserListContainer::Hide()
{
    // The row count is lost too, so the column has to be filled again by SetItemCount, which also
    // shows it for a count other than 0.
    ClearRows();
    setVisible(false);
}

void MCBBrowserListContainer::mouseEnter(const juce::MouseEvent& e)
{
    // The position is converted to the owner's coordinates before the event is passed on.
    if (mOwner != nullptr)
        mOwner->mouseEnter(e.getEventRelativeTo(mOwner));
    ZoomableComponent::mouseEnter(e);
}

bool MCBBrowserListContainer::keyPressed(const juce::KeyPress& key)
{
    ZoomableComponent::keyPressed(key);
    // The owner alone decides whether the key was used; the base class's answer is dropped. False
    // lets JUCE offer the key to the parent.
    return mOwner != nullptr && mOwner->keyPressed(key);
}

void MCBBrowserListContainer::SetItemsBackgroundActiveColour(const std::string& text)
{
    // Text that is not a colour gives alpha 0, a fully transparent background.
    const juce::Colour colour = AColour::TryParseHexColour(text).value_or(juce::Colour(0x00FFFFFFu));
    // The template is coloured as well, because rows made later are copied from it.
    if (mItemTemplate != nullptr)
        mItemTemplate->SetBackgroundColourActive(colour);
    for (IMCBBrowserItem* item : mRows)
        if (item != nullptr) {
            item->SetBackgroundColourActive(colour);
            item->repaint();
        }
}

bool MCBBrowserListContainer::RegisterSignalOnDemand(const std::string& name)
{
    if (name == "PreSelectedItemText") {
        // The signal is a member registered by address, so the registration is only valid while
        // this column exists.
        RegisterSignal(name, &mPreSelectedText);
        return true;
    }
    if (name == "SelectedItemText") {
        RegisterSignal(name, &mSelectedText);
        return true;
    }
    return ZoomableComponent::RegisterSignalOnDemand(name);
}

bool MCBBrowserListContainer::RegisterSlotOnDemand(const std::string& name)
{
    if (name == "SetItemsBGActiveColor") {
        RegisterSlot<void(const std::string&)>(
            name, [this](const std::string& text) { SetItemsBackgroundActiveColour(text); });
        return true;
    }
    return ZoomableComponent::RegisterSlotOnDemand(name);
}

}  // namespace Velmara::JuceVelmaraLib
