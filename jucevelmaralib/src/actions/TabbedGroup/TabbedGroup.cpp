/*
 * Keeps a list of pages, each an optional button plus the components it controls, and makes one
 * page active through toggle states and visibility or stacking order. AddPage fills the list and
 * registers the slots of the page; a selection by click, mouse entry or slot then ends in
 * SetActive, or in SetSingleToggle when there is one page. Init must run before AddPage, which
 * already applies the mode flags Init reads. Selecting shows a page, hides it
 * (mCloseInsteadOfOpen) or raises it (mBringToFront). Selection signals go out last, so receivers
 * find the new page in place.
 */
#include "jucevelmaralib/src/actions/TabbedGroup/TabbedGroup.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cstdlib>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

TabbedGroup::TabbedGroup(const std::string& title) : ISmartComponentListener(title)
{
    RegisterSignal("SwitchVisible", &mSwitchVisible);
    RegisterSignal("SwitchVisibleByClick", &mSwitchVisibleByClick);
    RegisterSignal("ChangeFinished", &mChangeFinished);
    RegisterSignal("ChangeFinishedForComponent", &mChangeFinishedForComponent);
    // Changes visibility alone: toggle states, mPreviousIndex and signals stay untouched. With
    // mCloseInsteadOfOpen it hides the buttons and components instead.
    RegisterSlot<void()>("AllVisible", [this] {
        for (const Page& page : mPages) {
            SetVisible(page.button, !mCloseInsteadOfOpen);
            for (SmartComponent* component : page.components)
                SetVisible(component, !mCloseInsteadOfOpen);
        }
    });
    // SetActive is virtual and resolved when the slot runs, so the override of a derived group
    // decides what the selecting slots do.
    RegisterSlot<void(int)>("SetActive", [this](int index) { SetActive(index, false); });
    RegisterSlot<void(int)>("HidePage", [this](int index) { HidePage(index); });
    RegisterSlot<void(int)>("ShowPage", [this](int index) { ShowPage(index); });
    RegisterSlot<void()>("SetPrevious", [this] {
        if (mPreviousIndex == -1)
            return;
        // SetActive stores the page being left in mPreviousIndex, so the reset has to follow it.
        // After going from page 1 to 2 the index is 1; this call returns to 1 and stores 2, and
        // the reset to -1 makes a second SetPrevious do nothing.
        SetActive(mPreviousIndex, false);
        mPreviousIndex = -1;
    });
    RegisterSlot<void()>("ResetActive", [this] { SetActive(0, false); });
}

TabbedGroup::~TabbedGroup() = default;

void TabbedGroup::Init(XmlNode& node, const std::string& name, BasicShared& shared)
{
    const auto flag = [&](const char* attribute, bool defaultValue) {
        return GetStyledBoolAttribute(&node, nullptr, attribute, defaultValue, shared.numericConstants);
    };
    mSelectOnMouseEntry = flag("select-on-mouse-entry", false);
    mSetActiveOnShow = flag("set-active-on-show", true);
    mBringToFront = flag("bring-to-front", false);
    mBringControlsToFront = flag("bring-controls-to-front", false);
    mCloseInsteadOfOpen = flag("close-instead-of-open", false);
    // Without the attribute mAllOffIndex stays -1, which means that switching the active button
    // off selects no other page.
    if (const XmlAttribute* allOff = node.first_attribute("all-off-idx"))
        mAllOffIndex = std::atoi(shared.ResolveConstants(ValueOf(*allOff)).c_str());
    // One mode leaves the visibility of the components alone and the other works by hiding them,
    // so they cannot be combined.
    if (mBringToFront && mCloseInsteadOfOpen)
        VELMARA_THROW(name + ": Attributes bring-to-front and close-instead-of-open are exclusives");
}

void TabbedGroup::AddPage(ButtonBase* button, std::vector<SmartComponent*> components,
                          SmartComponent* offComponent)
{
    // Taken before push_back, since afterwards the list is never empty.
    const bool first = mPages.empty();
    mPages.push_back(Page{button, std::move(components)});
    const int index = static_cast<int>(mPages.size()) - 1;
    const auto registerPageSlots = [this](int page) {
        RegisterSlot<void()>("HidePage_" + std::to_string(page), [this, page] { HidePage(page); });
        RegisterSlot<void()>("SetActivePage_" + std::to_string(page),
                             [this, page] { SetActive(page, false); });
    };
    registerPageSlots(index);
    if (button) {
        RegisterSlot<void()>("SetActivePage_" + button->GetName(),
                             [this, index] { SetActive(index, false); });
        button->AddListener(this);
        // The first button starts on, before any selection. A default that picks another page
        // therefore finds it on and records page 0 as the previous one.
        if (first)
            button->SetToggleState(true);
    }
    // Holding applies only where AddPage would make the first page visible. With bring-to-front
    // nothing is shown here, and with close-instead-of-open the first page is hidden, so neither
    // mode has anything to postpone.
    const bool held = first && !mBringToFront && !mCloseInsteadOfOpen && mFirstPage == FirstPage::Held;
    if (held)
        mFirstPage = FirstPage::Owed;
    for (SmartComponent* component : mPages.back().components) {
        component->AddListener(this);
        if (held)
            continue;
        // In the normal mode the first page is shown and later ones hidden; mCloseInsteadOfOpen
        // inverts both. A component listed on pages 0 and 1 is shown by the first call and hidden
        // by the second, until a selection of either page shows it again.
        if (!mBringToFront)
            SetVisible(component, first != mCloseInsteadOfOpen);
        else if (first)
            component->toFront(false);
    }
    // Tested before the new off component is stored, so the page that brings the off component
    // passes and the next AddPage throws.
    if (mOffComponent)
        VELMARA_THROW("Cannot add another connection when using a tabbed group controlled by one toggle for "
                      "component " +
                      GetListenerName());
    if (offComponent) {
        mOffComponent = offComponent;
        offComponent->AddListener(this);
        // A toggle has one page but two states, so it also needs a "SetActivePage_1" slot: index 1
        // switches it on, index 0 off.
        registerPageSlots(1);
    }
}

// Does its work only in the Owed state, that is when page 0 was added while held and nothing was
// selected since: SetActive and SetSingleToggle both move the state to Shown. Called before any
// page exists, it just ends the hold, and AddPage shows the first page directly.
void TabbedGroup::ReleaseFirstPage()
{
    const bool owed = mFirstPage == FirstPage::Owed;
    mFirstPage = FirstPage::Shown;
    if (owed && !mPages.empty())
        for (SmartComponent* component : mPages.front().components)
            SetVisible(component, true);
}

// The null test matters for pages without a button and for groups without an off component.
void TabbedGroup::SetVisible(SmartComponent* component, bool shown) const
{
    if (component)
        component->setVisible(shown);
}

void TabbedGroup::SetActive(int index, bool byClick)
{
    // This path skips the range check, ignores byClick and emits no index signals; SetSingleToggle
    // sends only mChangeFinished.
    if (mPages.size() == 1) {
        SetSingleToggle(index > 0);
        return;
    }
    // Checked before anything changes, so a bad index leaves the group as it was. An empty group
    // rejects every index.
    if (index < 0 || index >= static_cast<int>(mPages.size()))
        VELMARA_THROW("Idx " + std::to_string(index) + " not valid for tabbed button group " +
                      GetListenerName());
    mFirstPage = FirstPage::Shown;  // every page's visibility is set below
    const Page& active = mPages[static_cast<std::size_t>(index)];
    bool anotherWasOn = false;
    for (int other = 0; other < static_cast<int>(mPages.size()); ++other) {
        if (other == index)
            continue;
        const Page& page = mPages[static_cast<std::size_t>(other)];
        // The state must be read before SetToggleState(false) below erases it, since it is the
        // only record of which page was active.
        if (page.button && page.button->GetToggleState()) {
            mPreviousIndex = other;
            anotherWasOn = true;
        }
        if (page.button)
            page.button->SetToggleState(false);
        if (mBringToFront)
            continue;
        // Components that the active page also lists are skipped, so a shared one is not hidden
        // and shown again during the switch.
        for (SmartComponent* component : page.components)
            if (std::find(active.components.begin(), active.components.end(), component) ==
                active.components.end())
                SetVisible(component, mCloseInsteadOfOpen);
    }
    // Reached with no other button on, for instance when a click has switched the active button
    // off. With three pages and mAllOffIndex 2, clicking the active button 0 leads to
    // SetActive(2), and the previous index becomes 2, not 0.
    if (!anotherWasOn && mAllOffIndex != -1)
        mPreviousIndex = mAllOffIndex;
    if (active.button) {
        // Also switches the button back on when the user clicked the active tab and the click had
        // toggled it off.
        active.button->SetToggleState(true);
        if (mBringControlsToFront)
            active.button->toFront(false);
    }
    for (SmartComponent* component : active.components) {
        if (mBringToFront)
            component->toFront(false);
        else
            SetVisible(component, !mCloseInsteadOfOpen);
    }
    if (byClick)
        mSwitchVisibleByClick(index);
    mSwitchVisible(index);
    mChangeFinishedForComponent(index);
    mChangeFinished();
}

// The off component gets the opposite visibility of the page. Without mCloseInsteadOfOpen, on
// shows the page and hides the off component; with it, the two are swapped. In bring-to-front mode
// the page's components are only raised, never hidden, while the off component still changes
// visibility.
void TabbedGroup::SetSingleToggle(bool on)
{
    if (mPages.empty())
        return;
    mFirstPage = FirstPage::Shown;
    const bool shown = on != mCloseInsteadOfOpen;
    SetVisible(mOffComponent, !shown);
    const Page& page = mPages.front();
    if (page.button) {
        page.button->SetToggleState(on);
        if (mBringControlsToFront && on)
            page.button->toFront(false);
    }
    for (SmartComponent* component : page.components) {
        if (!mBringToFront)
            SetVisible(component, shown);
        else if (shown)
            component->toFront(false);
    }
    mChangeFinished();
}

// Expects the button's state after the click. Without an all-off page the answer is the button's
// own page whatever its state; with one, a button that is now off leads to mAllOffIndex.
int TabbedGroup::TargetOfButton(const ButtonBase& button) const
{
    for (std::size_t index = 0; index < mPages.size(); ++index)
        if (mPages[index].button == &button)
            return mAllOffIndex == -1 || button.GetToggleState() ? static_cast<int>(index) : mAllOffIndex;
    return -1;
}

void TabbedGroup::SelectByButton(SmartComponent* component)
{
    auto* button = dynamic_cast<ButtonBase*>(component);
    if (!button)
        return;
    if (mPages.size() == 1) {
        SetSingleToggle(button->GetToggleState());
        return;
    }
    if (const int target = TargetOfButton(*button); target != -1)
        SetActive(target, true);
}

// Leaves the active page, toggle states and other pages alone and emits no signal. A bad index is
// logged, whereas SetActive throws.
void TabbedGroup::ShowPage(int index)
{
    if (index < 0 || index >= static_cast<int>(mPages.size())) {
        LOG_ERROR("gui", "Invalid index for TabbedGroup::ShowPage ", index, " of ", GetListenerName());
        return;
    }
    const Page& page = mPages[static_cast<std::size_t>(index)];
    SetVisible(page.button, !mCloseInsteadOfOpen);
    for (SmartComponent* component : page.components) {
        if (mBringToFront)
            component->toFront(false);
        else
            SetVisible(component, !mCloseInsteadOfOpen);
    }
}

void TabbedGroup::HidePage(int index)
{
    if (index < 0 || index >= static_cast<int>(mPages.size())) {
        LOG_ERROR("gui", "Inavlid index for TabbedGroup::HidePage \n[LOG] ## inIdx = ", index,
                  "\n[LOG] ## mName = ", GetListenerName());
        return;
    }
    const Page& page = mPages[static_cast<std::size_t>(index)];
    SetVisible(page.button, mCloseInsteadOfOpen);
    // Stacked pages keep their visibility, so in this mode only the button disappears.
    if (mBringToFront)
        return;
    for (SmartComponent* component : page.components)
        SetVisible(component, mCloseInsteadOfOpen);
}

void TabbedGroup::ComponentClicked(SmartComponent* component, const juce::MouseEvent&)
{
    if (mSelectOnMouseEntry)
        return;
    // The group also listens to the page components and the off component. Without this filter, a
    // click on one that is itself a button would drive a one-page group, because SelectByButton
    // does not compare buttons there.
    if (std::any_of(mPages.begin(), mPages.end(),
                    [component](const Page& page) { return page.button == component; }))
        SelectByButton(component);
}

void TabbedGroup::MouseEntered(SmartComponent* component, const juce::MouseEvent&)
{
    if (mSelectOnMouseEntry)
        SelectByButton(component);
}

// One deleted component empties the whole group, so no stale pointer is used later. Afterwards
// ShowPage and HidePage only log, and SetSingleToggle returns at once.
void TabbedGroup::ComponentDeleted(SmartComponent*)
{
    // Torn down with the GUI; the listener base leaves the components still alive.
    mPages.clear();
    mOffComponent = nullptr;
}

}  // namespace Velmara::JuceVelmaraLib
