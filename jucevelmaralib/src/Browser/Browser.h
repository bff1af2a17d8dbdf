#pragma once

#include "jucevelmaralib/src/Browser/BrowserNavigator.h"
#include "jucevelmaralib/src/Browser/BrowserScroll.h"

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class BrowserAdapter;
class IMessagePopup;
class TextInputPopup;
class ZoomableComponent;

namespace DeclarativeUI {
class IWidgetTimer;
}

// The column browser (element "filebrowser"): the tree of its file model shown one level per
// column in the child "<name> Container" inside the scrolling child "<name> Zoomable", moved with
// the mouse and the arrow keys, Return and Escape. Attributes: "animation-duration-ms" (250, 0 =
// jump), "easing" ("InOutCubic"), "accent-color", "close-on-click", "close-on-double-click",
// "close-on-return", "close-on-escape", the navigator's ("use-focus", "random-restriction-file"),
// the content files' and the file model's (FileBrowserDataInterface), the adapter's
// (BrowserAdapter); "param" or "multiple_params" titled "selected-item", "focused-item",
// "selected-item-name", "focused-item-name", "legacy-activated". Slots "CloseBrowser",
// "OpenBrowser", "ToggleVisibleBrowser", "SetAccentColor", "Previous", "Next", "NavigateToPrevious",
// "NavigateToNext", "Validate", "Back", "SelectRandom", "RefreshData", "SaveAs", "Save" and the
// model's; signals "FirstColumnItemNameChanged", "ParentItemNameChanged", "AccentColorChanged",
// "ItemNameChanged", "ItemPathChanged" and the model's. Needs the shared "MessagePopup" and
// "TextInputPopup".
class Browser : public DeclarativeUI::SmartComponent,
                public DeclarativeUI::IViewControlled,
                private IBrowserView {
public:
    Browser(const std::string& name, std::unique_ptr<IBrowserDataInterface> model,
            std::unique_ptr<BrowserAdapter> adapter, DeclarativeUI::IParameterControllerGenerator* generator,
            std::vector<int> paramIds);
    ~Browser() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                             DeclarativeUI::SShared& shared) override;
    void UpdateAfterChildrenLoading() override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    // Rebuilds the tree from its source and shows the selection and focus found again.
    void Show() override;
    // Deletes every column.
    void Hide() override;
    bool keyPressed(const juce::KeyPress& key) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    bool RegisterSignalOnDemand(const std::string& name) override;
    bool RegisterSlotOnDemand(const std::string& name) override;

    // Scrolls the view so that the list (the last one for an index equal to the count) ends at
    // its right edge, never starting right of it.
    void ScrollToList(std::size_t index);
    // "SetAccentColor": a malformed text is logged and the colour kept.
    void SetAccentColour(const std::string& text);

    BrowserNavigator& GetNavigator() const { return *mNavigator; }
    BrowserAdapter& GetAdapter() const { return *mAdapter; }
    DeclarativeUI::SmartComponent* GetListContainer() const { return mListContainer; }
    ZoomableComponent* GetScrollable() const { return mScrollable; }
    juce::Colour GetAccentColour() const { return mAccentColour; }
    std::uint32_t GetAnimationDuration() const { return mHorizontal.durationMs; }
    int GetEasing() const { return mHorizontal.easing; }
    bool IsScrolling() const { return mHorizontal.running; }
    DeclarativeUI::SShared* GetShared() const { return mShared; }

private:
    // IBrowserView
    void ShowFocusPath(BrowserNode& node) override;
    void ForgetFocusedItems() override;
    void OnSelectionShown(BrowserNode& node) override;
    void WriteParameter(BrowserParam param, const std::string& text) override;
    void ShowRebuiltTree() override;

    void RegisterBrowserSlots();
    int ParamId(BrowserParam param) const;
    void ScrollStep();
    void StopScroll();
    void MoveViewTo(int x);

    std::unique_ptr<BrowserNavigator> mNavigator;
    std::unique_ptr<BrowserAdapter> mAdapter;
    std::vector<int> mParamIds;
    DeclarativeUI::SShared* mShared = nullptr;
    IMessagePopup* mMessagePopup = nullptr;
    TextInputPopup* mTextInputPopup = nullptr;
    ZoomableComponent* mScrollable = nullptr;
    DeclarativeUI::SmartComponent* mListContainer = nullptr;
    BrowserScroll mHorizontal;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mTimer;
    juce::Colour mAccentColour{0x00000000};
    bool mCloseOnClick = false;
    bool mCloseOnDoubleClick = true;
    bool mCloseOnReturn = true;
    bool mCloseOnEscape = true;
    boost::signals2::signal<void(const std::string&)> mFirstColumnItemNameChanged;
    boost::signals2::signal<void(const std::string&)> mParentItemNameChanged;
    boost::signals2::signal<void(const std::string&)> mAccentColorChanged;
};

}  // namespace Velmara::JuceVelmaraLib
