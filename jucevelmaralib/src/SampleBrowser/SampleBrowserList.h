#pragma once

#include "jucevelmaralib/src/SampleBrowser/SampleBrowserItem.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
struct ComponentCreation;
}

namespace Velmara::JuceVelmaraLib {

class MessagePopup;
class ZoomableComponent;

// The base of the sample browser's lists: a column of rows over a root folder, inside a
// "zoomablecomponent" that scrolls it. It rebuilds its rows when the root changes, highlights the
// row matching a name, moves by wrapping steps, tells the subclass of clicked rows and asks the
// "MessagePopup" before a row's item is deleted. Reads "text-color-selected" and
// "border-color-selected"; emits "IsAdditionalElementClick" (1 for the additional element's row,
// else 0) on a click on a row that is not highlighted.
class SampleBrowserList : public DeclarativeUI::SmartComponent,
                          public DeclarativeUI::ISmartComponentListener,
                          public SampleBrowserItem::Container {
public:
    explicit SampleBrowserList(const std::string& name);
    ~SampleBrowserList() override;

    void ReadListAttributes(const XmlNode& node, DeclarativeUI::SShared& shared);

    // Rebuilds the rows when something exists at the path and it differs from the root (or force);
    // the highlight is kept for the owner to renew.
    void SetRootFolder(const std::string& path, bool force, bool fixedRows, bool withDefaultRow);
    // Highlights the rows whose shown name equals the name (the last one is selected); an empty
    // name clears the highlight.
    void SelectItemByName(const std::string& name);
    // Chooses the row of a wrapping step (see SampleBrowserModel::WrapTarget); nothing when none.
    void SelectWithWrap(int delta);
    // Chooses the row at the index; nothing for an index out of the rows.
    void ChooseRow(int index);
    void OnRemoveItemClicked(SampleBrowserItem* item) override;
    // Takes the keyboard focus, to be given back when it goes.
    void TakeFocus() { SampleBrowserItem::TakeFocus(*this, mSavedWantsFocus); }

    const std::string& GetRootFolder() const { return mRootFolder; }
    const std::string& GetSelectedName() const { return mSelectedName; }
    int GetSelectedIndex() const { return mSelectedIndex; }
    int GetRowCount() const { return static_cast<int>(mRows.size()); }
    SampleBrowserItem* GetRow(int index) const;
    const SampleBrowserItemStyle& GetItemStyle() const { return mStyle; }
    void SetSampleType(const std::string& type) { mSampleType = type; }
    void SetAdditionalElementName(const std::string& name) { mAdditionalElementName = name; }
    const std::string& GetAdditionalElementName() const { return mAdditionalElementName; }

    void UpdateAfterChildrenLoading() override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    // The rows draw themselves.
    void Draw(juce::Graphics&) override {}
    void LayoutOwnedChildren() override;
    void focusLost(FocusChangeType cause) override;
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& event) override;

protected:
    // Places the rows and answers the content height.
    virtual int LayoutItems() = 0;
    virtual void Populate(bool fixedRows, bool withDefaultRow) = 0;
    virtual void RemoveItemConfirmed(const std::string& name) = 0;
    virtual void ItemChosen(SampleBrowserItem* item) = 0;
    virtual std::string GetRemoveConfirmationText(const std::string& name) = 0;

    // Shows the row, makes it a child and listens to it; with a container, its remove button asks
    // this list.
    void AddRow(std::unique_ptr<SampleBrowserItem> row, bool withContainer);
    SampleBrowserItemStyle& Style() { return mStyle; }
    const std::string& GetSampleType() const { return mSampleType; }
    // Scrolls the zoomable parent toward the row's centre and takes the keyboard focus.
    void ScrollToAndFocus(const SampleBrowserItem& row);
    // The Up and Down keys: choose the wrapped row, handled in every case. False for other keys.
    bool HandleUpDown(const juce::KeyPress& key);
    // The list's border thickness, at least 0.1 when above 0; 0 without a border.
    float OwnBorderThickness() const;

private:
    void ReadDrawableStyle();
    void ClearRows();
    void Unhighlight();

    std::string mRootFolder;
    std::string mSelectedName;
    bool mSavedWantsFocus = false;
    int mSelectedIndex = -1;
    std::vector<std::unique_ptr<SampleBrowserItem>> mRows;
    std::string mSampleType = "sample";
    std::string mAdditionalElementName;
    ZoomableComponent* mZoomableParent = nullptr;
    boost::signals2::signal<void(int)> mAdditionalElementClick;
    SampleBrowserItemStyle mStyle;
    MessagePopup* mMessagePopup = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib
