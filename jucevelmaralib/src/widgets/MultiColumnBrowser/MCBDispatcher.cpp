/*
 * Keeps a list of browsers of which at most one is active, and passes slots, keys and signals
 * between that one and the outside. UpdateAfterChildrenLoading has to run first, since it fills
 * mBrowsers and indexes count in that list. The default name, the slots, a click and the bound
 * parameter all end in SetActiveBrowserIndex, the one place that changes mActiveIndex and
 * mHasActive. In the other direction the browsers call the listener methods, which compare the
 * sender with ActiveOrNull before they act.
 */
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBDispatcher.h"

#include "jucevelmaralib/src/Browser/MCBTreeNode.h"
#include "jucevelmaralib/src/DeclarativeUI/NameHash.h"
#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include "basictools/log/CLog.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <string_view>

namespace Velmara::JuceVelmaraLib {
namespace {

// A name's position here is also its place in mItemSignals, so this list and kItemSignalCount in
// the header must keep the same length.
constexpr std::array<std::string_view, 4> kItemSignalNames{"ItemNameChanged", "ParentItemNameChanged",
                                                           "FirstColumnItemNameChanged", "ItemPathChanged"};

// The browsers' signal names are told apart by their hash, as the builder tells element names.
int ItemSignalIndex(std::string_view name)
{
    const std::uint64_t hash = DeclarativeUI::ComputeNameHash(name);
    for (std::size_t at = 0; at < kItemSignalNames.size(); ++at)
        if (DeclarativeUI::ComputeNameHash(kItemSignalNames[at]) == hash)
            return static_cast<int>(at);
    return -1;
}

}  // namespace

MCBDispatcher::MCBDispatcher(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                             int paramId)
    : SmartComponent(name), IViewControlled(generator, {paramId}, this), mParamId(paramId)
{}

MCBDispatcher::~MCBDispatcher()
{
    // The browsers are owned children: they outlive this part of the dispatcher.
    for (IMCBBrowser* browser : mBrowsers)
        browser->SetListener(nullptr);
}

std::unique_ptr<DeclarativeUI::SmartComponent> MCBDispatcher::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    auto dispatcher = std::make_unique<MCBDispatcher>(creation.title, attributes.builder, attributes.paramId);
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    dispatcher->mDefaultBrowser = creation.shared.ResolveConstants(
        GetStyledStringAttribute(&creation.node, "default-browser", style, ""));
    return dispatcher;
}

void MCBDispatcher::UpdateAfterChildrenLoading()
{
    // Starting from an empty list keeps a second call from entering the browsers twice. Children
    // that are not browsers are skipped and take no index: with a label, First and Second as
    // children, First has index 0.
    mBrowsers.clear();
    for (std::size_t at = 0; at < GetOwnedChildCount(); ++at)
        if (auto* browser = dynamic_cast<IMCBBrowser*>(GetOwnedChildAt(at)))
            mBrowsers.push_back(browser);
    // The default is activated before the listener is set, so nothing the browsers report while
    // they are shown or hidden for it reaches the dispatcher.
    if (!mDefaultBrowser.empty())
        SetActiveBrowserByName(mDefaultBrowser);
    for (IMCBBrowser* browser : mBrowsers)
        browser->SetListener(this);
}

void MCBDispatcher::SetActiveBrowserIndex(int index)
{
    // mActiveIndex starts at 0, so without mHasActive the very first activation of browser 0 would
    // be taken for a repeat and show nothing.
    if (mHasActive && index == mActiveIndex)
        return;
    // The new state is stored before any browser is shown or hidden, so a listener call made from
    // there already sees the new active browser. The index is not checked: with two browsers, 5
    // matches neither, both become invisible and the signal carries 5.
    mHasActive = true;
    mActiveIndex = index;
    for (std::size_t at = 0; at < mBrowsers.size(); ++at)
        if (static_cast<int>(at) == index)
            mBrowsers[at]->Show();
        else
            mBrowsers[at]->setVisible(false);
    if (mActiveBrowserChanged != nullptr)
        (*mActiveBrowserChanged)(index);
}

void MCBDispatcher::SetActiveBrowserByName(const std::string& name)
{
    for (std::size_t at = 0; at < mBrowsers.size(); ++at)
        if (mBrowsers[at]->GetName() == name)
            SetActiveBrowserIndex(static_cast<int>(at));
}

IMCBBrowser* MCBDispatcher::ActiveOrNull() const
{
    // SetActiveBrowserIndex stores any index, so the range is checked here. The negative test
    // comes before the cast to size_t, which would turn -1 into a huge number.
    if (!mHasActive || mActiveIndex < 0 || static_cast<std::size_t>(mActiveIndex) >= mBrowsers.size())
        return nullptr;
    return mBrowsers[static_cast<std::size_t>(mActiveIndex)];
}

IMCBBrowser* MCBDispatcher::GetActiveBrowser() const
{
    IMCBBrowser* active = ActiveOrNull();
    if (active == nullptr && !mBrowsers.empty())
        LOG_ERROR("gui", GetName(), " has no active browser.");
    return active;
}

void MCBDispatcher::Show()
{
    SmartComponent::Show();
    // Without an active browser the comparison below never holds, as mBrowsers has no null
    // entries, and all browsers are hidden.
    IMCBBrowser* active = GetActiveBrowser();
    for (IMCBBrowser* browser : mBrowsers)
        if (browser == active)
            browser->Show();
        else
            browser->Hide();
}

bool MCBDispatcher::keyPressed(const juce::KeyPress& key)
{
    IMCBBrowser* active = GetActiveBrowser();
    return active != nullptr && active->keyPressed(key);
}

void MCBDispatcher::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    if (isShowing())
        Hide();
}

void MCBDispatcher::UpdateViewFromModel(std::uint32_t paramId)
{
    if (mParamId < 0 || static_cast<int>(paramId) != mParamId)
        return;
    const IParameterController* controller = FindBoundController(mParamId);
    const std::string path = controller != nullptr ? controller->GetValueAsString() : std::string();
    if (path.empty())
        return;
    // A path that no browser holds gives null, which equals no entry of mBrowsers, so the active
    // browser stays as it was.
    const IMCBBrowser* holder = FindBrowserHolding(path);
    for (std::size_t at = 0; at < mBrowsers.size(); ++at)
        if (mBrowsers[at] == holder)
            SetActiveBrowserIndex(static_cast<int>(at));
}

IMCBBrowser* MCBDispatcher::FindBrowserHolding(const std::string& path) const
{
    const auto holds = [&path](const MCBTreeNode& node) { return node.GetPath(false) == path; };
    for (IMCBBrowser* browser : mBrowsers)
        if (MCBTreeNode* root = browser->GetRoot(); root != nullptr && root->AnyIf(holds))
            return browser;
    return nullptr;
}

bool MCBDispatcher::RegisterSignalOnDemand(const std::string& name)
{
    if (const int index = ItemSignalIndex(name); index >= 0) {
        auto fresh = std::make_unique<TextSignal>();
        // RegisterSignal gets the raw pointer; moving the unique_ptr into the member does not
        // change the object's address. A signal nobody asked for stays null and is skipped when
        // emitting.
        RegisterSignal(name, fresh.get());
        mItemSignals[static_cast<std::size_t>(index)] = std::move(fresh);
        return true;
    }
    if (name == "ActiveBrowserChanged") {
        auto fresh = std::make_unique<boost::signals2::signal<void(int)>>();
        RegisterSignal(name, fresh.get());
        mActiveBrowserChanged = std::move(fresh);
        return true;
    }
    return SmartComponent::RegisterSignalOnDemand(name);
}

bool MCBDispatcher::RegisterSlotOnDemand(const std::string& name)
{
    for (const IMCBBrowser::NamedAction& action : IMCBBrowser::Actions())
        if (name == action.slotName) {
            // The active browser is looked up at each call, not at registration, so a connected
            // slot follows later changes of the active browser.
            RegisterSlot<void()>(name, [this, run = action.run] {
                if (IMCBBrowser* active = GetActiveBrowser())
                    run(*active);
            });
            return true;
        }
    if (name == "ChangeActiveBrowserIndex") {
        RegisterSlot<void(int)>(name, [this](int index) { SetActiveBrowserIndex(index); });
        return true;
    }
    if (name == "ChangeActiveBrowserString") {
        RegisterSlot<void(const std::string&)>(
            name, [this](const std::string& text) { SetActiveBrowserByName(text); });
        return true;
    }
    return SmartComponent::RegisterSlotOnDemand(name);
}

bool MCBDispatcher::OnSignal(IMCBBrowser& browser, const std::string& signalName, const std::string& text)
{
    if (&browser != ActiveOrNull())
        return false;
    const int index = ItemSignalIndex(signalName);
    if (index < 0) {
        LOG_ERROR("gui", "Signal not found for browser ", GetName(), " : ", signalName);
        return false;
    }
    if (TextSignal* signal = mItemSignals[static_cast<std::size_t>(index)].get())
        (*signal)(text);
    return true;
}

bool MCBDispatcher::OnBrowserClicked(IMCBBrowser& browser)
{
    if (&browser == ActiveOrNull())
        return false;
    SetActiveBrowserByName(browser.GetName());
    return true;
}

void MCBDispatcher::OnCloseRequested(IMCBBrowser& browser)
{
    // Show hides the inactive browsers, and a close request coming from one of them must not hide
    // the dispatcher that is just being shown.
    if (&browser == ActiveOrNull() && browser.isVisible())
        Hide();
}

}  // namespace Velmara::JuceVelmaraLib
