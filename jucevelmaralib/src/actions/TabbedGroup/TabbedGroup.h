#pragma once

#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"

#include "declarativecore/BasicShared.h"

#include <boost/signals2/signal.hpp>

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class ButtonBase;

// Turns buttons and the components they control into tabs: one page is active, its button on and
// its components shown, every other page's button off and its components hidden. One page with an
// off component is an on/off toggle. Signals "SwitchVisible", "SwitchVisibleByClick",
// "ChangeFinishedForComponent" (int) and "ChangeFinished"; slots "AllVisible", "SetActive" (int),
// "HidePage" (int), "ShowPage" (int), "SetPrevious", "ResetActive" and per page "HidePage_<i>",
// "SetActivePage_<i>", "SetActivePage_<button name>". Message thread only.
class TabbedGroup : public DeclarativeUI::ISmartComponentListener,
                    public DeclarativeUI::Signals,
                    public DeclarativeUI::Slots {
public:
    struct Page {
        ButtonBase* button = nullptr;
        std::vector<DeclarativeUI::SmartComponent*> components;  // not owned
    };

    explicit TabbedGroup(const std::string& title);
    ~TabbedGroup() override;

    // A consistency check the builder may run after the default selection.
    virtual void Validate() {}
    // Activates page index (a one-page group: on when index > 0); an index outside the pages
    // throws CException.
    virtual void SetActive(int index, bool byClick);
    // A click on (or the mouse entering) a page's button.
    virtual void SelectByButton(DeclarativeUI::SmartComponent* component);
    virtual void SetSingleToggle(bool on);
    // The element's options; "bring-to-front" with "close-instead-of-open" throws CException.
    virtual void Init(XmlNode& node, const std::string& name, BasicShared& shared);

    // One page; a group with an off component takes no further page (CException).
    void AddPage(ButtonBase* button, std::vector<DeclarativeUI::SmartComponent*> components,
                 DeclarativeUI::SmartComponent* offComponent);
    void ShowPage(int index);
    void HidePage(int index);
    // Until ReleaseFirstPage, the first page added is not shown by AddPage but by the first
    // selection, which shows only the page it selects (a page built when first shown stays unbuilt).
    void HoldFirstPage() { mFirstPage = FirstPage::Held; }
    // Shows the first page if it is still held.
    void ReleaseFirstPage();

    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent&) override;
    void MouseEntered(DeclarativeUI::SmartComponent* component, const juce::MouseEvent&) override;
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;

    const std::vector<Page>& GetPages() const { return mPages; }
    DeclarativeUI::SmartComponent* GetOffComponent() const { return mOffComponent; }
    bool SetsActiveOnShow() const { return mSetActiveOnShow; }
    int GetPreviousIndex() const { return mPreviousIndex; }

protected:
    // The page a click on the button selects (-1: not a page's button).
    int TargetOfButton(const ButtonBase& button) const;
    boost::signals2::signal<void(int)> mSwitchVisible;
    boost::signals2::signal<void()> mChangeFinished;
    boost::signals2::signal<void(int)> mChangeFinishedForComponent;

private:
    void SetVisible(DeclarativeUI::SmartComponent* component, bool shown) const;
    // The first page's showing by AddPage: done, held, or held and still owed.
    enum class FirstPage { Shown, Held, Owed };

    std::vector<Page> mPages;
    DeclarativeUI::SmartComponent* mOffComponent = nullptr;
    bool mSelectOnMouseEntry = false;
    int mAllOffIndex = -1;
    bool mSetActiveOnShow = true;
    bool mBringToFront = false;
    bool mBringControlsToFront = false;
    bool mCloseInsteadOfOpen = false;
    int mPreviousIndex = -1;
    FirstPage mFirstPage = FirstPage::Shown;
    boost::signals2::signal<void(int)> mSwitchVisibleByClick;
};

}  // namespace Velmara::JuceVelmaraLib
