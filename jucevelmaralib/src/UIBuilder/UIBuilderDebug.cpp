// The developer tools' listeners on every registered component.
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/DebugWindow.h"

#include "basictools/files/AtomicFile.h"
#include "basictools/log/CLog.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

// Moves one component-wide listener from `current` to `next` on every registered component.
void MoveListener(SShared& shared, ISmartComponentListener*& current, ISmartComponentListener* next)
{
    // The old listener has to be taken off while current still points to it.
    for (const auto& [name, entry] : shared.components)
        if (entry.component && current)
            entry.component->RemoveListener(current);
    // current refers to the builder's own member, so this assignment also records the new
    // listener. With a null next the second loop adds nothing and the call just detaches.
    current = next;
    for (const auto& [name, entry] : shared.components)
        if (entry.component && current)
            entry.component->AddListener(current);
}

// One maker shared by every builder in the process. It stays empty until set, and ShowDebugWindow
// then falls back to the inspector window.
UIBuilder::DebugWindowMaker& DebugMaker()
{
    static UIBuilder::DebugWindowMaker maker;
    return maker;
}

UIBuilder::DebugWindowParts MakeInspectorWindow(std::function<void()> close)
{
    auto window = std::make_unique<DebugWindow>(std::move(close));
    // Taken before the window is moved into the result. Moving the unique_ptr does not move the
    // window itself, so the address stays valid.
    ISmartComponentListener* listener = &window->GetController();
    return {std::move(window), listener};
}

}  // namespace

void UIBuilder::SetDebugWindowMaker(DebugWindowMaker maker)
{
    DebugMaker() = std::move(maker);
}

// Returns false both when recording is off and when the write fails; only the failed write is
// logged.
bool UIBuilder::DumpUsedComponents(const std::filesystem::path& folder, const std::string& name) const
{
    if (!mShared.recordUsedComponents)
        return false;
    std::string text;
    // Every name gets a comma, the last one included: a and b give "a,b,".
    for (const std::string& component : mShared.usedComponents)
        text += component + ",";
    const std::filesystem::path path = folder / ("usedcomponents_" + name + "_gui.csv");
    if (WriteFileAtomicallyClearingStale(path, text))
        return true;
    LOG_ERROR("gui", "Cannot write the used components to ", path.string());
    return false;
}

void UIBuilder::ShowDebugWindow()
{
    if (mDebugWindow)
        return;
    // The listener leaves the components before the window it comes from is destroyed. The reset
    // stands last because the window may hold this very closure.
    auto close = [this] {
        SetDebugListener(nullptr);
        SmartComponent::SetDebugEditMode(false);
        mDebugWindow.reset();
    };
    DebugWindowParts parts = DebugMaker() ? DebugMaker()(*this, close) : MakeInspectorWindow(close);
    mDebugWindow = std::move(parts.window);
    SetDebugListener(parts.listener);
    SmartComponent::SetDebugEditMode(true);
}

// Passes the listener on to the followers too. The early return also ends the recursion when two
// builders follow each other, since the member is already updated before the loop.
void UIBuilder::SetDebugListener(ISmartComponentListener* listener)
{
    if (listener == mDebugListener)
        return;
    MoveListener(mShared, mDebugListener, listener);
    for (UIBuilder* follower : mDebugFollowers)
        follower->SetDebugListener(listener);
}

// Ignores null, itself and a follower already listed. A new follower takes over the current
// listener at once, so it can join while the window is open.
void UIBuilder::AddDebugFollower(UIBuilder* follower)
{
    if (follower == nullptr || follower == this ||
        std::ranges::find(mDebugFollowers, follower) != mDebugFollowers.end())
        return;
    mDebugFollowers.push_back(follower);
    follower->SetDebugListener(mDebugListener);
}

void UIBuilder::RemoveDebugFollower(UIBuilder* follower)
{
    const auto found = std::ranges::find(mDebugFollowers, follower);
    if (found == mDebugFollowers.end())
        return;
    mDebugFollowers.erase(found);
    // Once out of the list, the follower is no longer reached when the window closes, so it has to
    // drop the listener now.
    follower->SetDebugListener(nullptr);
}

// Independent of the debug listener, and not passed on to followers.
void UIBuilder::SetTutorialEditorListener(ISmartComponentListener* listener)
{
    if (listener == mTutorialEditorListener)
        return;
    MoveListener(mShared, mTutorialEditorListener, listener);
}

bool UIBuilder::IsDebugMarked(const SmartComponent* component) const
{
    return mDebugListener && component && component->HasListener(mDebugListener);
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
