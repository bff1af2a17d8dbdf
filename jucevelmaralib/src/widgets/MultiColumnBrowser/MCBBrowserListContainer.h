#pragma once

#include "jucevelmaralib/src/widgets/MultiColumnBrowser/IMCBBrowser.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBSelection.h"

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class IMCBBrowserItem;
class MCBSeparator;
class RecordedAttributeCopy;

// One column of a multi-column browser (element "MCBBrowserlistcontainer"): a scrolling view over
// "<name>_viewport", which holds one row per child of the node the column shows. Row components
// are copies of the column's item template, made only around the visible rows; the content is
// sized for every row at once. Attributes: those of "zoomablecomponent" (its "attached_comp" is
// the content) and "number-of-column" (sub-columns, 1). Slot "SetItemsBGActiveColor"; signals
// "PreSelectedItemText" and "SelectedItemText".
class MCBBrowserListContainer : public ZoomableComponent, public IMCBColumn {
public:
    explicit MCBBrowserListContainer(const std::string& name);
    ~MCBBrowserListContainer() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
    // A new column of that name with this one's looks and declared bounds.
    virtual std::unique_ptr<MCBBrowserListContainer> CloneList(const std::string& name) const;

    // Starts a content of count rows (-3: one less than now); a count other than 0 shows the column.
    void SetItemCount(int count);
    // Makes the missing rows around the row.
    void CreateVisibleItems(int fromRow);
    void CreateItem(const std::string& name, int row, bool isFactory, bool isLeaf, bool isRemovable);
    void SetSelectedIndex(int row, bool notify);
    void SetPreSelectedIndex(int row);
    void AutoScrollTo(int x, int y, int border, int maximumSpeed) override;
    void SetItemsBackgroundActiveColour(const std::string& text);

    // IMCBColumn
    int GetRowCount() const override { return static_cast<int>(mRows.size()); }
    void SetRowCount(int count) override { SetItemCount(count); }
    void EnsureRow(int row) override;
    bool HasRow(int row) const override;
    int GetSelectedRow() const override { return mSelectedRow; }
    int GetPreSelectedRow() const override { return mPreSelectedRow; }
    void SetSelectedRow(int row, bool notify) override { SetSelectedIndex(row, notify); }
    void SetPreSelectedRow(int row) override { SetPreSelectedIndex(row); }
    void SetRowNormal(int row) override;
    void ScrollRowTopIntoView(int row) override;
    void ScrollToPreSelected(bool centred, bool upward) override;
    void RepaintRows() override;
    void SetFocused(bool focused) override;

    void UpdateAfterChildrenLoading() override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void Hide() override;
    void VisibleAreaChanged(const juce::Rectangle<int>& area) override;
    void mouseEnter(const juce::MouseEvent& e) override;
    bool keyPressed(const juce::KeyPress& key) override;
    bool RegisterSignalOnDemand(const std::string& name) override;
    bool RegisterSlotOnDemand(const std::string& name) override;

    void SetOwner(IMCBBrowser* owner) { mOwner = owner; }
    IMCBBrowser* GetOwner() const { return mOwner; }
    void SetIndex(int index) { mIndex = index; }
    int GetIndex() const { return mIndex; }
    int GetNumberOfColumns() const { return static_cast<int>(mColumns); }
    void SetItemTemplate(std::unique_ptr<IMCBBrowserItem> item);
    IMCBBrowserItem* GetItemTemplate() const { return mItemTemplate.get(); }
    void SetRowSeparator(std::unique_ptr<MCBSeparator> separator);
    void SetColumnSeparator(std::unique_ptr<MCBSeparator> separator);
    DeclarativeUI::SmartComponent& GetContent() const { return *mContent; }
    // The row's component; null until it is made.
    IMCBBrowserItem* GetRow(int row) const;

private:
    void EnsureRow(int row, RecordedAttributeCopy& attributes);
    void CreateItem(const IMCBBrowser::ItemInfo& info, int row, RecordedAttributeCopy& attributes);
    // The owner's icon texts for a leaf or a folder row, where it has them.
    static void TakeIconTexts(IMCBBrowserItem& item, const IMCBBrowser& owner, bool isLeaf);
    void ClearRows();
    void AddSeparatorAfter(int row);
    void ShowState(int row);
    int ItemHeight() const;
    int ItemWidth() const;
    int RowGap() const;
    int ColumnGap() const;
    int RowHeight() const { return ItemHeight() + RowGap(); }
    bool IsRow(int row) const { return row >= 0 && row < GetRowCount(); }

    DeclarativeUI::SmartComponent* mContent = nullptr;
    IMCBBrowser* mOwner = nullptr;
    std::unique_ptr<IMCBBrowserItem> mItemTemplate;
    std::unique_ptr<MCBSeparator> mRowSeparator;
    std::unique_ptr<MCBSeparator> mColumnSeparator;
    unsigned mColumns = 1;
    int mSelectedRow = -1;
    int mPreSelectedRow = -1;
    int mIndex = -1;
    std::vector<IMCBBrowserItem*> mRows;
    boost::signals2::signal<void(const std::string&)> mPreSelectedText;
    boost::signals2::signal<void(const std::string&)> mSelectedText;
};

}  // namespace Velmara::JuceVelmaraLib
