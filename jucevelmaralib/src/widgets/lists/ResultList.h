#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/widgets/lists/ResultListTypes.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class ZoomableComponent;

// The base of the scrolling lists of result rows: rows of text in columns from an ISRows, a
// selection (click, Ctrl- and Shift-click, Up/Down), clicks, double clicks, hovering and delete
// requests for its listeners, dragging of the selected rows, and a marquee of the hovered row's
// over-long texts. Inside a ZoomableComponent that shows it, it keeps its rows visible.
class ResultList : public DeclarativeUI::SmartComponent {
public:
    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnRowClicked(int row, int kind) = 0;
        virtual void OnDeleteRequested(const std::vector<int>& rows) = 0;
        virtual void OnListEvent(int, int, int) {}
        virtual void OnSelectionChanged(const std::vector<int>&) {}
        // -1 when no row is hovered.
        virtual void OnHoveredRowChanged(int) {}
    };
    // The kinds of OnRowClicked.
    enum ClickKind { doubleClick = 0, click = 1, rightClick = 2 };
    static constexpr int kDoubleClickMs = 400;
    static constexpr int kDragThreshold = 6;
    static constexpr int kMaxDragImageRows = 25;

    ResultList(const std::string& name, const ResultListAttributes& attributes, ISRows* rows,
               const std::string& firstRowFont);
    ~ResultList() override;

    void AddListener(IListener* listener) { mListeners.insert(listener); }
    void RemoveListener(IListener* listener) { mListeners.erase(listener); }
    std::vector<ResultListColumn>& Columns() { return mColumns; }
    const std::vector<ResultListColumn>& Columns() const { return mColumns; }

    virtual void OnRowClicked(int kind, int row, int x, const juce::ModifierKeys& mods);
    virtual bool IsRowSelectable(int /*row*/) { return true; }
    virtual void NotifyDeleteRequested(const std::vector<int>& rows);
    virtual void NotifyListEvent(int a, int b, int c);
    virtual void NotifyRowClicked(int row, int kind);
    virtual void NotifySelectionChanged(const std::vector<int>& rows);
    virtual void NotifyHoveredRowChanged(int row);
    virtual void SetSelection(const std::vector<int>& rows, bool scroll);
    virtual void SetHighlightedRow(int row);
    virtual void UpdateAccessibilityText(const std::string& text, bool notify);
    virtual int GetColumnTextWidth(int column) const;
    virtual void CustomiseRowColours(juce::Colour& /*text*/, juce::Colour& /*grey*/, int /*row*/) {}
    virtual void UpdateHeight();
    virtual int GetCapacityHint() const { return 128; }
    virtual void StartDrag(juce::DragAndDropContainer& /*container*/, const juce::Image& /*image*/,
                           juce::Point<int> /*offset*/)
    {}

    void AddToSelection(int row);
    void RemoveFromSelection(int row);
    void ToggleSelection(int row);
    void SelectRangeTo(int row);
    void SelectFirstRow();
    const std::vector<int>& GetSelection() const { return mSelection; }
    int GetHoveredRow() const { return mHoveredRow; }
    int GetHighlightedRow() const { return mHighlightedRow; }

    // The row height scaled from the design width; the row under y (-1 above the rows or below
    // the extra rows).
    float GetRowHeight() const;
    int GetRowAtY(int y) const;
    void ScrollToRow(int row, float margin, float limit);
    int GetVisibleRowEnd() const;
    ZoomableComponent* GetContainer() const { return mContainer; }
    // Up to 25 dragged rows: first cell left, second cell from the middle.
    juce::Image CreateDragImage(const std::vector<int>& rows) const;

    // Marquee of the hovered row: its texts wider than their columns scroll after a pause.
    void StartMarquee();
    void StopMarquee();
    void SetMarqueeOffset(int row, int offset);
    const std::vector<int>& GetMarqueeOffsets() const { return mMarqueeOffsets; }
    float GetMarqueeDuration() const { return mMarqueeDuration; }

    void SetDragEnabled(bool on) { mDragEnabled = on; }
    void SetDelayedClick(bool on) { mDelayedClick = on; }
    void SetMarqueeEnabled(bool on) { mMarqueeEnabled = on; }
    void SetMultiSelect(bool on) { mMultiSelect = on; }
    bool IsDragging() const { return mDragging; }
    const std::vector<int>& GetDragSelection() const { return mDragSelection; }

    void mouseMove(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void parentHierarchyChanged() override;
    bool keyPressed(const juce::KeyPress& key) override;
    void focusGained(FocusChangeType cause) override;
    void UpdateAfterChildrenLoading() override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void Draw(juce::Graphics& g) override;
    void LayoutOwnedChildren() override;

protected:
    bool IsLoaded() const { return mReady; }
    const ResultListAttributes& GetAttributes() const { return mAttributes; }
    const std::set<IListener*>& GetListeners() const { return mListeners; }
    // The height of the rows' font in pixels.
    float GetFontHeight() const { return mFontSize * static_cast<float>(getWidth()); }
    // A right click on a row is reported like a click, of kind rightClick.
    void SetRightClickIsClick(bool on) { mRightClickIsClick = on; }
    bool IsDeleteEnabled() const { return mDeleteEnabled; }
    // Off: Delete asks the listeners for nothing.
    void SetDeleteEnabled(bool on) { mDeleteEnabled = on; }
    // While locked, a click leaves the selection as it is.
    void SetSelectionLocked(bool locked) { mSelectionLocked = locked; }
    bool IsSelectionLocked() const { return mSelectionLocked; }
    // After the rows were replaced: no hovered row, the height laid out again without scrolling,
    // a repaint and "ListChanged".
    void OnRowsReplaced();
    // The rows the container shows (all without one).
    juce::Range<int> VisibleRows() const;

private:
    void FindContainer();
    void ClearSelectionQuietly();
    void DelayedClickFired();
    void MarqueeTick();
    int RowCount() const { return mRows != nullptr ? mRows->GetRowCount() : 0; }
    bool FirstCellEmpty(int row) const { return mRows->GetCellText(row, 0).empty(); }
    juce::Font RowFont(int row) const;
    void RepaintRow(int row);
    // The part of the list its container's viewport shows; a container is required.
    juce::Rectangle<int> ShownArea() const;
    void DrawRow(juce::Graphics& g, int row, float rowHeight, int pad);

    std::set<IListener*> mListeners;
    ISRows* mRows;
    bool mReady = false;
    std::int64_t mLastUpTime = 0;
    int mLastClickedRow = -1;
    bool mDelayedClick = false;
    int mPendingRow = -1;
    int mPendingX = 0;
    juce::ModifierKeys mPendingModifiers;
    ResultListAttributes mAttributes;
    std::string mFirstRowFont;
    float mFontSize;
    bool mMultiSelect = true;
    bool mSelectionLocked = false;
    bool mDeleteEnabled = true;
    std::vector<int> mSelection;
    int mHoveredRow = -1;
    int mHighlightedRow = -1;
    int mExtraRows = 1;
    std::vector<ResultListColumn> mColumns;
    ZoomableComponent* mContainer = nullptr;
    bool mKeepScroll = false;
    bool mMarqueeEnabled = false;
    float mMarqueePause = 500.0f;
    float mMarqueeTick = 30.0f;
    float mMarqueeMsPerPixel = 20.0f;
    float mMarqueeDuration = 0.0f;
    int mMarqueeOverflow = 0;
    int mMarqueeRow = -1;
    float mMarqueeElapsed = 0.0f;
    std::vector<int> mMarqueeOffsets;
    bool mRightClickIsClick = false;
    std::vector<int> mDragSelection;
    bool mDragging = false;
    bool mDragEnabled = false;
    boost::signals2::signal<void()> mListChanged;
    boost::signals2::signal<void()> mListDoubleClicked;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mClickTimer;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mMarqueeTimer;
};

}  // namespace Velmara::JuceVelmaraLib
