/*
 * Tells a target, as a set of names, which of the watched components show on screen. Each
 * component has a watcher that reports visibility, window and deletion events, and they all lead
 * to one check, which works out the whole set anew and publishes it only when it differs from the
 * last one. Minimising a window raises no event, so a timer repeats the check while that could
 * change the result.
 */
#include "tscc/src/gui/ShowingPublisher.h"

#include "jucevelmaralib/src/SmartComponent/ShowsOnScreen.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "tscc/src/StateControllers/ShowingComponents.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <functional>
#include <set>
#include <utility>

namespace Velmara::Tessaro {

// Follows one component's showing state through its ancestors and its window; once it or an
// ancestor is being deleted it no longer counts as showing.
class ShowingPublisher::Watcher final : public juce::ComponentMovementWatcher {
public:
    Watcher(std::string name, juce::Component& component, std::function<void()> changed)
        : ComponentMovementWatcher(&component), mName(std::move(name)), mChanged(std::move(changed))
    {}

    const std::string& Name() const { return mName; }
    bool IsShowing() const
    {
        const juce::Component* component = Watched();
        return component != nullptr && JuceVelmaraLib::DeclarativeUI::ShowsOnScreen(*component);
    }
    // Showing, or hidden only by its window's minimised state, which no event announces.
    bool ShowsUnlessMinimised() const
    {
        const juce::Component* component = Watched();
        return component != nullptr && JuceVelmaraLib::DeclarativeUI::ShowsUnlessMinimised(*component);
    }

    using ComponentMovementWatcher::componentMovedOrResized;
    using ComponentMovementWatcher::componentVisibilityChanged;
    // Moving or resizing does not change whether a component shows.
    void componentMovedOrResized(bool, bool) override {}
    void componentPeerChanged() override { mChanged(); }
    void componentVisibilityChanged() override { mChanged(); }
    void componentBeingDeleted(juce::Component& component) override
    {
        ComponentMovementWatcher::componentBeingDeleted(component);
        // The flag has to be set before the callback, which asks this watcher again while the
        // component may still be reachable.
        mGone = true;
        mChanged();
    }

private:
    const juce::Component* Watched() const { return mGone ? nullptr : getComponent(); }

    const std::string mName;
    const std::function<void()> mChanged;
    bool mGone = false;
};

ShowingPublisher::ShowingPublisher(ShowingComponents& target)
    : mTarget(target), mCheckTimer(JuceVelmaraLib::DeclarativeUI::MakeWidgetTimer([this] { Check(); }))
{
    // Publishes the empty set, so the target has a defined state before anything is watched.
    mTarget.Publish(mPublished);
}

ShowingPublisher::~ShowingPublisher()
{
    // The timer and the watchers both call Check(), so they go first. Nothing can then publish
    // after Clear().
    mCheckTimer.reset();
    mWatchers.clear();
    mTarget.Clear();
}

void ShowingPublisher::Watch(std::string name, juce::Component& component)
{
    mWatchers.push_back(std::make_unique<Watcher>(std::move(name), component, [this] { Check(); }));
    // A component that already shows raises no event, so it is picked up here.
    Check();
}

std::set<std::string, std::less<>> ShowingPublisher::ShowingNow() const
{
    std::set<std::string, std::less<>> showing;
    // Components that share a name count as one, which shows while at least one of them does.
    for (const auto& watcher : mWatchers)
        if (watcher->IsShowing())
            showing.insert(watcher->Name());
    return showing;
}

void ShowingPublisher::Check()
{
    // Asks for "unless minimised" and not for "showing", or the timer would stop on minimising and
    // miss the restore.
    const bool minimisingMatters = std::any_of(mWatchers.begin(), mWatchers.end(), [](const auto& watcher) {
        return watcher->ShowsUnlessMinimised();
    });
    if (!minimisingMatters)
        mCheckTimer->Stop();
    else if (!mCheckTimer->IsRunning())
        mCheckTimer->Start(kCheckIntervalMs);
    std::set<std::string, std::less<>> showing = ShowingNow();
    if (showing == mPublished)
        return;
    // Stored before publishing, so a check set off by the target compares with the new set.
    mPublished = std::move(showing);
    mTarget.Publish(mPublished);
}

}  // namespace Velmara::Tessaro
