/*
 * Draws a list of text rows read through mRows and turns mouse and key input into selection
 * changes, clicks, drags and scrolling. Mouse positions become rows through GetRowAtY, the
 * handlers update mSelection, and listeners are told through the Notify methods. Drawing, hit
 * testing and repainting share the row height cut to whole pixels, so they must keep rounding
 * alike. Nothing is painted until UpdateAfterChildrenLoading has run, and without a
 * ZoomableComponent around it the list does not scroll and treats every row as visible.
 */
#include "jucevelmaralib/src/widgets/lists/ResultList.h"

#include "jucevelmaralib/src/graphics/AFont.h"
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Velmara::JuceVelmaraLib {
namespace {

// The opacity of a selected row's columns after the first, in the active text colour.
constexpr float kSelectedSecondaryAlpha = 0.8f;

}  // namespace

ResultList::ResultList(const std::string& name, const ResultListAttributes& attributes, ISRows* rows,
                       const std::string& firstRowFont)
    : SmartComponent(name),
      mRows(rows),
      mAttributes(attributes),
      mFirstRowFont(firstRowFont),
      mFontSize(attributes.fontSize),
      mClickTimer(DeclarativeUI::MakeWidgetTimer([this] { DelayedClickFired(); })),
      mMarqueeTimer(DeclarativeUI::MakeWidgetTimer([this] { MarqueeTick(); }))
{
    RegisterSignal<void()>("ListChanged", &mListChanged);
    RegisterSignal<void()>("ListDoubleClicked", &mListDoubleClicked);
    RegisterColourSlot(*this, "SetTextHoverColor", mAttributes.textHoverColour);
    RegisterColourSlot(*this, "SetTextActiveColor", mAttributes.textActiveColour);
    RegisterColourSlot(*this, "SetBgActiveColor", mAttributes.bgActiveColour);
    setWantsKeyboardFocus(true);
}

ResultList::~ResultList()
{
    // Both timer callbacks capture this, so neither may fire once the list is being destroyed.
    mClickTimer->Stop();
    mMarqueeTimer->Stop();
}

void ResultList::UpdateAfterChildrenLoading()
{
    mReady = true;
    // From here on mFontSize is a fraction of the width, which RowFont multiplies back: 16 at a
    // width of 400 becomes 0.04, giving 32 at a width of 800. It is computed from mAttributes, so
    // a second call does not shrink it again.
    if (getWidth() > 0)
        mFontSize = mAttributes.fontSize / static_cast<float>(getWidth());
}

void ResultList::InitAfterAllGUILoaded(DeclarativeUI::SShared& /*shared*/)
{
    FindContainer();
}

void ResultList::parentHierarchyChanged()
{
    SmartComponent::parentHierarchyChanged();
    FindContainer();
}

void ResultList::FindContainer()
{
    // Inside a view the list sits in the viewport's content holder.
    for (juce::Component* parent = getParentComponent(); parent != nullptr;
         parent = parent->getParentComponent())
        if (auto* zoomable = dynamic_cast<ZoomableComponent*>(parent)) {
            // The search ends at the nearest ZoomableComponent, even if that one is attached to
            // another name; outer ones are not considered.
            if (zoomable->GetAttachedName() == GetName())
                mContainer = zoomable;
            return;
        }
}

// Rows grow with the list's width: a height of 30 declared for a width of 300 becomes 45 at 450.
// The result may have a fraction, which callers cut off before placing rows.
float ResultList::GetRowHeight() const
{
    const int designWidth = GetDeclaredBounds().getWidth();
    if (designWidth > 0)
        return mAttributes.rowHeight * static_cast<float>(getWidth()) / static_cast<float>(designWidth);
    return mAttributes.rowHeight;
}

// Extra rows count as hits, so callers must compare the result with RowCount() before reading
// cells. With 3 rows, 1 extra row and a height of 20, y = 65 gives 3 and y = 80 gives -1.
int ResultList::GetRowAtY(int y) const
{
    // At least 1, since a height that cuts down to 0 would divide by zero below.
    const int height = std::max(1, static_cast<int>(GetRowHeight()));
    // Integer division rounds towards zero, so without this test y = -5 would count as row 0.
    if (y < 0)
        return -1;
    const int row = y / height;
    return row < RowCount() + mExtraRows ? row : -1;
}

void ResultList::UpdateHeight()
{
    // The height is cut to whole pixels before the multiplication, as in DrawRow: 10 rows of 20.7
    // make 200, not 207. An empty list stays one row high.
    setSize(getWidth(), std::max(RowCount() + mExtraRows, 1) * static_cast<int>(GetRowHeight()));
}

void ResultList::LayoutOwnedChildren()
{
    // The height has to be current before scrolling, because ScrollToRow passes it on as its
    // default limit.
    UpdateHeight();
    SmartComponent::LayoutOwnedChildren();
    // A layout brings the first selected row, or the top, back into view unless mKeepScroll is
    // set.
    if (!mKeepScroll)
        ScrollToRow(mSelection.empty() ? 0 : mSelection.front(), 3.0f * GetRowHeight(), 0.0f);
    // The padding is a fraction of the width and is taken off both sides: 0.02 of 400 leaves 384
    // for the columns, starting at 8. Draw computes the same value.
    const int pad = static_cast<int>(static_cast<float>(getWidth()) * mAttributes.paddingX);
    ScaleColumns(mColumns, getWidth() - 2 * pad, pad);
}

void ResultList::OnRowsReplaced()
{
    // This comes before mMarqueeRow is reset, since it clears the offsets of the row that was
    // moving.
    StopMarquee();
    mHoveredRow = -1;
    mMarqueeRow = -1;
    // New rows must not make the layout scroll, so the flag is set for this one call and then gets
    // its former value back.
    const bool keep = std::exchange(mKeepScroll, true);
    LayoutOwnedChildren();
    mKeepScroll = keep;
    repaint();
    mListChanged();
}

// A row outside the list scrolls to the top. A limit of 0 or less stands for the list's whole
// height. The list's own y is added because the container scrolls in coordinates that include it.
void ResultList::ScrollToRow(int row, float margin, float limit)
{
    if (mContainer == nullptr)
        return;
    const bool inside = row >= 0 && row < RowCount() + mExtraRows;
    const int y = static_cast<int>(static_cast<float>(inside ? row : 0) * GetRowHeight());
    mContainer->AutoScrollTo(0, getY() + y, static_cast<int>(margin),
                             limit > 0.0f ? static_cast<int>(limit) : std::max(1, getHeight()));
}

// Returns the end of a half-open range: with rows of 20 and a bottom edge at 105 it is 105 / 20 +
// 1 = 6, so rows 0 to 5 are drawn.
int ResultList::GetVisibleRowEnd() const
{
    if (mContainer == nullptr)
        return RowCount();
    // The row at the bottom edge and those above it; all of them when they end above the edge.
    const int height = std::max(1, static_cast<int>(GetRowHeight()));
    return std::clamp(std::max(0, ShownArea().getBottom()) / height + 1, 0, RowCount());
}

void ResultList::mouseUp(const juce::MouseEvent& e)
{
    SmartComponent::mouseUp(e);
    // The release that ends a drag is not a click and must not change the selection.
    if (mDragging) {
        mDragging = false;
        return;
    }
    const int r = GetRowAtY(e.y);
    const std::int64_t now = e.eventTime.toMilliseconds();
    const std::int64_t previous = mLastUpTime;
    mLastUpTime = now;
    // A release over no row (above the list or below its extra rows) does nothing.
    if (r < 0)
        return;
    // All extra rows fold into the single index RowCount(), which the range test below turns away
    // before it can be remembered as the last clicked row.
    const int a = std::min(r, RowCount());
    if (now - previous < kDoubleClickMs && a == mLastClickedRow) {
        // The second release cancels the waiting single click, so a delayed click and a double
        // click are not both reported.
        mClickTimer->Stop();
        mPendingRow = -1;
        OnRowClicked(doubleClick, a, e.x, e.mods);
        return;
    }
    if (a < 0 || a >= RowCount())
        return;
    const bool right = e.mods.isRightButtonDown();
    // A right click forgets the row, so a quick left click after it does not count as a double
    // click.
    mLastClickedRow = right ? -1 : a;
    // A locked selection only skips the selection changes; the click itself is still reported
    // further down.
    if (!mSelectionLocked) {
        if (mMultiSelect && e.mods.isCommandDown()) {
            ToggleSelection(a);
            NotifySelectionChanged(mSelection);
        } else if (mMultiSelect && e.mods.isShiftDown() && !mSelection.empty()) {
            SelectRangeTo(a);
            NotifySelectionChanged(mSelection);
        } else if (IsRowSelectable(a)) {
            // A row with an empty first cell ends the handling here: the old selection stays and
            // no click follows.
            if (FirstCellEmpty(a))
                return;
            // Listeners get two calls for a plain click, first with the empty selection and then
            // with the new row.
            ClearSelectionQuietly();
            AddToSelection(a);
            NotifySelectionChanged(mSelection);
        }
    }
    // With delayed clicks a left click waits to see whether a second one follows. Its position and
    // modifiers are copied because the event is gone by the time the timer fires.
    if (mDelayedClick && !right) {
        mPendingRow = a;
        mPendingX = e.x;
        mPendingModifiers = e.mods;
        mClickTimer->Start(kDoubleClickMs);
    } else {
        OnRowClicked(right ? rightClick : click, a, e.x, e.mods);
    }
}

void ResultList::DelayedClickFired()
{
    // Stopping the timer makes it fire once per click. The pending row is cleared before the call,
    // so a listener that leads back here finds nothing left to deliver.
    mClickTimer->Stop();
    if (mPendingRow < 0)
        return;
    const int row = mPendingRow;
    mPendingRow = -1;
    OnRowClicked(click, row, mPendingX, mPendingModifiers);
}

// Decides which clicks reach the listeners, for the mouse, the arrow keys and SelectFirstRow
// alike. Double clicks ignore the modifiers and also raise the list's own signal.
void ResultList::OnRowClicked(int kind, int row, int /*x*/, const juce::ModifierKeys& mods)
{
    if (row < 0 || row >= RowCount() || FirstCellEmpty(row))
        return;
    if (kind == doubleClick) {
        if (IsRowSelectable(row)) {
            NotifyRowClicked(row, doubleClick);
            mListDoubleClicked();
        }
        return;
    }
    if (kind == rightClick && !mRightClickIsClick)
        return;
    // In a multi-selection, command and shift clicks only edit the selection and are not reported
    // as clicks.
    if (mMultiSelect && (mods.isCommandDown() || (mods.isShiftDown() && !mSelection.empty())))
        return;
    if (IsRowSelectable(row)) {
        // Sends the moving text back to its starting pause.
        mMarqueeElapsed = 0.0f;
        NotifyRowClicked(row, kind);
    }
}

// Only asks: the list removes no rows itself. As in the other Notify methods, mListeners is walked
// directly, so a callback must not add or remove listeners.
void ResultList::NotifyDeleteRequested(const std::vector<int>& rows)
{
    for (IListener* listener : mListeners)
        listener->OnDeleteRequested(rows);
}

void ResultList::NotifyListEvent(int a, int b, int c)
{
    for (IListener* listener : mListeners)
        listener->OnListEvent(a, b, c);
}

void ResultList::NotifyRowClicked(int row, int kind)
{
    for (IListener* listener : mListeners)
        listener->OnRowClicked(row, kind);
}

void ResultList::NotifySelectionChanged(const std::vector<int>& rows)
{
    for (IListener* listener : mListeners)
        listener->OnSelectionChanged(rows);
}

void ResultList::NotifyHoveredRowChanged(int row)
{
    for (IListener* listener : mListeners)
        listener->OnHoveredRowChanged(row);
}

// Despite its name it does notify the listeners, with an empty selection. It clears the highlight
// too, but leaves the accessibility text alone.
void ResultList::ClearSelectionQuietly()
{
    mSelection.clear();
    mHighlightedRow = -1;
    NotifySelectionChanged(mSelection);
    repaint();
}

// Ignores rows out of range and rows already selected, and does not notify; the callers do so once
// they are done. New rows go to the end, so back() is the latest one, on which ranges, arrow keys
// and the accessibility text rely.
void ResultList::AddToSelection(int row)
{
    if (row < 0 || row >= RowCount() ||
        std::find(mSelection.begin(), mSelection.end(), row) != mSelection.end())
        return;
    mSelection.push_back(row);
    UpdateAccessibilityText({}, true);
    repaint();
}

void ResultList::RemoveFromSelection(int row)
{
    // Erasing a row that is not selected changes nothing, but the listeners are still called.
    std::erase(mSelection, row);
    UpdateAccessibilityText({}, true);
    NotifySelectionChanged(mSelection);
    repaint();
}

// Removing notifies the listeners from inside, adding does not, so callers notify afterwards in
// either case.
void ResultList::ToggleSelection(int row)
{
    if (std::find(mSelection.begin(), mSelection.end(), row) != mSelection.end())
        RemoveFromSelection(row);
    else
        AddToSelection(row);
}

void ResultList::SelectRangeTo(int row)
{
    // The other end must be read before the selection is cleared. From {2}, a range to 5 gives 2,
    // 3, 4, 5; rows are added upwards, so back() is then 5 and a further range to 3 gives 3, 4, 5.
    const int other = mSelection.empty() ? row : mSelection.back();
    mSelection.clear();
    for (int r = std::min(row, other); r <= std::max(row, other); ++r)
        AddToSelection(r);
    repaint();
}

// Takes the rows as given, without the range and duplicate tests of AddToSelection, so the caller
// must pass valid ones.
void ResultList::SetSelection(const std::vector<int>& rows, bool scroll)
{
    if (scroll) {
        if (rows.empty())
            ScrollToRow(0, 0.0f, 0.0f);
        else if (rows.size() == 1 && mSelection != rows)
            ScrollToRow(rows.front(), 3.0f * GetRowHeight(), 0.0f);
    }
    mSelection = rows;
    if (!mSelection.empty())
        mHighlightedRow = -1;
    NotifySelectionChanged(mSelection);
    repaint();
}

// The highlight is drawn like hovering and is independent of mSelection; a negative row removes it
// without scrolling.
void ResultList::SetHighlightedRow(int row)
{
    mHighlightedRow = row;
    if (row >= 0)
        ScrollToRow(row, 3.0f * GetRowHeight(), 0.0f);
    repaint();
}

void ResultList::SelectFirstRow()
{
    if (RowCount() < 1)
        return;
    // Selecting comes first, then the click is reported as if row 0 had been clicked without
    // modifiers.
    SetSelection({0}, true);
    OnRowClicked(click, 0, 0, {});
    grabKeyboardFocus();
}

// Builds the text from the last selected row, joining its cells with ", ", and reads column 0 even
// when no columns are defined. The text argument is unused, and an empty selection leaves the
// former text in place.
void ResultList::UpdateAccessibilityText(const std::string& /*text*/, bool notify)
{
    if (mSelection.empty())
        return;
    const int row = mSelection.back();
    std::string joined;
    for (std::size_t column = 0; column < std::max<std::size_t>(mColumns.size(), 1); ++column) {
        if (column > 0)
            joined += ", ";
        joined += mRows->GetCellText(row, static_cast<int>(column));
    }
    // An unchanged text is not set again, so it is not announced twice.
    if (getTitle().toStdString() != joined)
        SetAccessibilityTexts(joined, {}, {}, notify);
}

int ResultList::GetColumnTextWidth(int column) const
{
    if (column < 0 || column >= static_cast<int>(mColumns.size()))
        return 0;
    return mColumns[static_cast<std::size_t>(column)].textWidth;
}

bool ResultList::keyPressed(const juce::KeyPress& key)
{
    const int code = key.getKeyCode();
    if ((code == juce::KeyPress::upKey || code == juce::KeyPress::downKey) && RowCount() > 0) {
        const int count = RowCount();
        // With nothing selected, either arrow key goes to row 0.
        int next = 0;
        int jump = 0;
        if (!mSelection.empty()) {
            // Moving past an end wraps round. In 5 rows, down from row 4 gives 5 unwrapped, next =
            // 0 and jump = -5, so the scroll limit is 5 rows; an ordinary step has jump 0 and a
            // limit of 1.5 rows.
            const int unwrapped = mSelection.back() + (code == juce::KeyPress::upKey ? -1 : 1);
            next = unwrapped < 0 ? count - 1 : unwrapped >= count ? 0 : unwrapped;
            jump = next - unwrapped;
        }
        const float rowHeight = GetRowHeight();
        ScrollToRow(next, 3.0f * rowHeight, std::max(static_cast<float>(std::abs(jump)), 1.5f) * rowHeight);
        ClearSelectionQuietly();
        // The selection was just cleared, so toggling always adds here.
        ToggleSelection(next);
        NotifySelectionChanged(mSelection);
        OnRowClicked(click, next, 0, {});
        repaint();
        return true;
    }
    if (code == juce::KeyPress::deleteKey) {
        if (!mDeleteEnabled)
            return false;
        NotifyDeleteRequested(mSelection);
        return true;
    }
    // False as the argument asks whether the list itself has the focus. If a child has it, the tab
    // key brings it to the list; otherwise the key goes to the base class.
    if (code == juce::KeyPress::tabKey && !hasKeyboardFocus(false)) {
        grabKeyboardFocus();
        return true;
    }
    return SmartComponent::keyPressed(key);
}

void ResultList::focusGained(FocusChangeType cause)
{
    UpdateAccessibilityText({}, false);
    SmartComponent::focusGained(cause);
}

// Accepts a negative row, so callers can pass mHoveredRow without testing it.
void ResultList::RepaintRow(int row)
{
    if (row < 0)
        return;
    const int height = static_cast<int>(GetRowHeight());
    repaint(0, row * height, getWidth(), height);
}

void ResultList::mouseMove(const juce::MouseEvent& e)
{
    SmartComponent::mouseMove(e);
    const int row = GetRowAtY(e.y);
    if (row == mHoveredRow)
        return;
    // Must run while mMarqueeRow still names the old row, whose offsets it resets.
    StopMarquee();
    RepaintRow(mHoveredRow);
    RepaintRow(row);
    mHoveredRow = row;
    mMarqueeRow = row;
    StartMarquee();
    // The index just below the last row belongs to an extra row and is reported as no row.
    NotifyHoveredRowChanged(row == RowCount() ? -1 : row);
}

void ResultList::mouseExit(const juce::MouseEvent& e)
{
    SmartComponent::mouseExit(e);
    // Repainted before the index is lost, though painting happens later and then sees no hovered
    // row.
    RepaintRow(mHoveredRow);
    mHoveredRow = -1;
    NotifyHoveredRowChanged(-1);
}

void ResultList::mouseDrag(const juce::MouseEvent& e)
{
    SmartComponent::mouseDrag(e);
    if (!mDragEnabled || mDragging || e.getDistanceFromDragStart() <= kDragThreshold)
        return;
    juce::DragAndDropContainer* container = juce::DragAndDropContainer::findParentDragContainerFor(this);
    // The dragged row is the one where the button went down, not the one under the mouse now.
    const int row = GetRowAtY(e.getMouseDownY());
    if (container == nullptr || row < 0 || row >= RowCount())
        return;
    mDragging = true;
    // The selection is changed only to work out which rows to drag and is put back before the drag
    // starts; listeners hear of both changes.
    const std::vector<int> before = mSelection;
    const juce::ModifierKeys mods = juce::ModifierKeys::getCurrentModifiers();
    if (mods.isCommandDown())
        ToggleSelection(row);
    else if (mods.isShiftDown() && !mSelection.empty())
        SelectRangeTo(row);
    else if (std::find(mSelection.begin(), mSelection.end(), row) == mSelection.end())
        mSelection = {row};
    NotifySelectionChanged(mSelection);
    // A command drag on the only selected row toggles it off, which leaves nothing to drag.
    if (mSelection.empty())
        return;
    mDragSelection = mSelection;
    // The selection is in the order of clicking, while the image shows the rows from top to
    // bottom.
    std::sort(mDragSelection.begin(), mDragSelection.end());
    const juce::Image image = CreateDragImage(mDragSelection);
    const auto pressedIndex = std::find(mDragSelection.begin(), mDragSelection.end(), row) -
                              mDragSelection.begin();
    // Keeps the pressed point of the image under the mouse. For rows {2, 5, 7} of height 20,
    // pressed at y = 108, row 5 is second in the image and was hit 8 below its top, so y is -20 -
    // 8 = -28.
    const juce::Point<int> offset(-e.getMouseDownX(),
                                  -static_cast<int>(static_cast<float>(pressedIndex) * GetRowHeight()) -
                                      (e.getMouseDownY() - static_cast<int>(row * GetRowHeight())));
    mSelection = before;
    NotifySelectionChanged(mSelection);
    UpdateAccessibilityText({}, false);
    StartDrag(*container, image, offset);
}

juce::Font ResultList::RowFont(int row) const
{
    const std::string& name = row == 0 && !mFirstRowFont.empty() ? mFirstRowFont : mAttributes.font;
    return AFont::GetInstance()->GetFont(name).withHeight(mFontSize * static_cast<float>(getWidth()));
}

juce::Image ResultList::CreateDragImage(const std::vector<int>& rows) const
{
    // Only the image is limited to this many rows; mDragSelection keeps them all.
    const int shown = std::min(static_cast<int>(rows.size()), kMaxDragImageRows);
    const float width = static_cast<float>(getWidth());
    const int rowHeight = static_cast<int>(GetRowHeight());
    // Two equal columns fill the image: at a width of 400 they start at 10 and 200, are 190 wide
    // and end at 390, the image's width.
    const int imageWidth = std::max(1, static_cast<int>(width - width * 0.025f));
    juce::Image image(juce::Image::ARGB, imageWidth, std::max(1, rowHeight * shown), true);
    juce::Graphics g(image);
    g.fillAll(mAttributes.bgActiveColour.withMultipliedAlpha(0.5f));
    g.setColour(mAttributes.textActiveColour.withMultipliedAlpha(0.6f));
    // Row 1 stands for an ordinary row, so the special font of row 0 is not used.
    g.setFont(RowFont(1));
    const int left = static_cast<int>(width * 0.025f);
    const int half = static_cast<int>(width * 0.5f);
    for (int i = 0; i < shown; ++i) {
        const int row = rows[static_cast<std::size_t>(i)];
        const int y = i * rowHeight;
        g.drawText(mRows->GetCellText(row, 0), left, y, half - left, rowHeight,
                   juce::Justification::centredLeft);
        g.drawText(mRows->GetCellText(row, 1), half, y, half - left, rowHeight,
                   juce::Justification::centredLeft);
    }
    return image;
}

// Finds the column whose text overflows most: a text of 130 in a column of 100 gives -30. The
// timer starts only if some text is too wide, and the duration grows with the overflow, so the
// speed stays the same.
void ResultList::StartMarquee()
{
    mMarqueeOverflow = 0;
    const juce::Font font = RowFont(mMarqueeRow);
    for (std::size_t column = 0; column < mColumns.size(); ++column) {
        const int textWidth = static_cast<int>(std::ceil(font.getStringWidthFloat(
            juce::String::fromUTF8(mRows->GetCellText(mMarqueeRow, static_cast<int>(column)).c_str()))));
        mMarqueeOverflow =
            std::min(mMarqueeOverflow, GetColumnTextWidth(static_cast<int>(column)) - textWidth);
    }
    if (mMarqueeOverflow >= 0)
        return;
    mMarqueeElapsed = 0.0f;
    mMarqueeDuration = static_cast<float>(-mMarqueeOverflow) * mMarqueeMsPerPixel;
    mMarqueeTimer->Start(static_cast<int>(mMarqueeTick));
}

void ResultList::MarqueeTick()
{
    const float t =
        std::clamp((mMarqueeElapsed - mMarqueePause) / std::max(mMarqueeDuration, 1.0f), 0.0f, 1.0f);
    SetMarqueeOffset(mMarqueeRow, static_cast<int>(static_cast<float>(mMarqueeOverflow) * t));
    mMarqueeElapsed += mMarqueeTick;
    if (mMarqueeElapsed > 2.0f * mMarqueePause + mMarqueeDuration)
        mMarqueeElapsed = 0.0f;
}

void ResultList::StopMarquee()
{
    mMarqueeTimer->Stop();
    SetMarqueeOffset(mMarqueeRow, 0);
}

void ResultList::SetMarqueeOffset(int row, int offset)
{
    if (!mMarqueeEnabled || row < 0 || row >= RowCount())
        return;
    mMarqueeOffsets.assign(mColumns.size(), 0);
    const juce::Font font = RowFont(row);
    for (std::size_t column = 0; column < mColumns.size(); ++column) {
        const int textWidth = static_cast<int>(std::ceil(font.getStringWidthFloat(
            juce::String::fromUTF8(mRows->GetCellText(row, static_cast<int>(column)).c_str()))));
        const int available = mColumns[column].textWidth;
        if (textWidth - available >= 0)
            mMarqueeOffsets[column] = std::max(available - textWidth, offset);
    }
    RepaintRow(mHoveredRow);
}

// Needs a container; both callers test mContainer first.
juce::Rectangle<int> ResultList::ShownArea() const
{
    // In the list's own coordinates, whether the viewport moves the list itself or a holder of it.
    const juce::Viewport& viewport = mContainer->GetViewport();
    return getLocalArea(&viewport, viewport.getLocalBounds());
}

juce::Range<int> ResultList::VisibleRows() const
{
    if (mContainer == nullptr)
        return {0, RowCount()};
    // GetRowAtY gives -1 when the view starts below the last row, which is turned into row 0.
    const int first = std::max(0, GetRowAtY(std::max(0, ShownArea().getY())));
    return {first, GetVisibleRowEnd()};
}

void ResultList::Draw(juce::Graphics& g)
{
    // Before loading ends mFontSize may still be in pixels, and RowFont would multiply it by the
    // width.
    if (!mReady)
        return;
    SmartComponent::Draw(g);
    const float rowHeight = GetRowHeight();
    const int pad = static_cast<int>(static_cast<float>(getWidth()) * mAttributes.paddingX);
    const juce::Range<int> rows = VisibleRows();
    for (int row = rows.getStart(); row < rows.getEnd(); ++row)
        DrawRow(g, row, rowHeight, pad);
}

void ResultList::DrawRow(juce::Graphics& g, int row, float rowHeight, int pad)
{
    const int height = static_cast<int>(rowHeight);
    // Uses the cut height, as GetRowAtY does, so a click lands on the row that is seen there.
    const int y = row * height;
    const bool selected = std::find(mSelection.begin(), mSelection.end(), row) != mSelection.end();
    const bool hovered = row == mHoveredRow || row == mHighlightedRow;
    if (selected || hovered) {
        // A row that is both selected and hovered shows the selected background.
        g.setColour(selected ? mAttributes.bgActiveColour : mAttributes.bgHoverColour);
        g.fillRect(pad, y, getWidth(), height);
    }
    g.setColour(Text().GetTextColour().withMultipliedAlpha(0.1f));
    g.fillRect(0, y + height - 1, getWidth(), 1);

    juce::Colour text = Text().GetTextColour();
    juce::Colour grey = mAttributes.textGreyColour;
    // The hook runs before the state colours, so a selection overrides both of its colours, while
    // hovering replaces only the first.
    CustomiseRowColours(text, grey, row);
    if (selected) {
        // The other columns keep their lesser weight on the selection's background, readable.
        text = mAttributes.textActiveColour;
        grey = text.withMultipliedAlpha(kSelectedSecondaryAlpha);
    } else if (hovered)
        text = mAttributes.textHoverColour;
    int firstColumnNarrowing = 0;
    if (!IsRowSelectable(row)) {
        text = text.withMultipliedAlpha(0.5f);
        // Based on the text colour already halved, so an opaque text gives 0.5 for the first
        // column and 0.25 for the others.
        grey = text.withMultipliedAlpha(0.5f);
        if (!mAttributes.nonClickableIcon.empty() && !mColumns.empty()) {
            const ResultListColumn& first = mColumns.front();
            g.setColour(text);
            g.setFont(AFont::GetInstance()
                          ->GetFont("fontawesome-webfont.ttf")
                          .withHeight(1.3f * mFontSize * static_cast<float>(getWidth())));
            g.drawText(juce::String::fromUTF8(mAttributes.nonClickableIcon.c_str()), first.textX, y,
                       first.textWidth - height / 2, height, juce::Justification::centredRight);
            // Reserves room for the icon at the right of the first column: with a column of 200
            // and a height of 30, the icon ends at 185 and the text at 170.
            firstColumnNarrowing = height;
        }
    }
    g.setFont(RowFont(row));
    const bool marquee = row == mMarqueeRow && !mMarqueeOffsets.empty();
    for (std::size_t column = 0; column < mColumns.size(); ++column) {
        const ResultListColumn& c = mColumns[column];
        const int width = c.textWidth - (column == 0 ? firstColumnNarrowing : 0);
        const int offset = marquee && column < mMarqueeOffsets.size() ? mMarqueeOffsets[column] : 0;
        const juce::String cell =
            juce::String::fromUTF8(mRows->GetCellText(row, static_cast<int>(column)).c_str());
        g.setColour(column == 0 ? text : grey);
        if (offset != 0) {
            juce::Graphics::ScopedSaveState saved(g);
            // Text that has moved left would run over its neighbour without the clip. The width
            // grows by the shift, so an offset of -30 in a column of 100 gives 130 pixels to draw
            // in and the end of the text can appear.
            g.reduceClipRegion(c.textX, y, width, height);
            g.drawText(cell, c.textX + offset, y, width - offset, height,
                       juce::Justification(c.justification), !mMarqueeEnabled);
        } else {
            g.drawText(cell, c.textX, y, width, height, juce::Justification(c.justification), true);
        }
    }
}

}  // namespace Velmara::JuceVelmaraLib
