/*
 * Walks from a component up to its topmost parent, then checks that this window has a peer and,
 * for ShowsOnScreen, that it is not minimised. IsMinimised keeps one entry per live window in a
 * function-local list without a lock, which is why ShowsOnScreen belongs to the GUI thread.
 * ShowsUnlessMinimised shares the walk but does not touch that list.
 */
#include "jucevelmaralib/src/SmartComponent/ShowsOnScreen.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

// A window's minimised state as the window system last told it.
struct MinimisedState {
    juce::Component::SafePointer<juce::Component> window;
    const juce::ComponentPeer* peer = nullptr;
    std::uint32_t askedAtMs = 0;
    bool minimised = false;
};

bool IsMinimised(juce::Component& window, juce::ComponentPeer& peer, std::uint32_t nowMs)
{
    static std::vector<MinimisedState> known;
    // Entries of deleted windows go first: their SafePointer has turned null, and the list would
    // otherwise grow with every window ever asked about.
    known.erase(std::remove_if(known.begin(), known.end(),
                               [](const MinimisedState& state) { return state.window == nullptr; }),
                known.end());
    auto state = std::find_if(known.begin(), known.end(),
                              [&window](const MinimisedState& entry) { return entry.window == &window; });
    if (state == known.end()) {
        known.push_back({&window, nullptr, 0, false});
        state = std::prev(known.end());
    }
    // A new entry has a null peer, so it is asked at once, as is a window whose peer was replaced.
    // The unsigned difference survives the counter's wraparound: asked at 1000, the answer holds
    // at 1099 and is renewed at 1100.
    if (state->peer != &peer || nowMs - state->askedAtMs >= kMinimisedCheckMs) {
        state->peer = &peer;
        state->askedAtMs = nowMs;
        state->minimised = peer.isMinimised();
    }
    return state->minimised;
}

// The component's window when it and its ancestors are visible, else null.
const juce::Component* VisibleWindowOf(const juce::Component& component)
{
    const juce::Component* window = &component;
    for (const juce::Component* ancestor = &component; ancestor != nullptr;
         ancestor = ancestor->getParentComponent()) {
        if (!ancestor->isVisible())
            return nullptr;
        window = ancestor;
    }
    return window;
}

}  // namespace

bool ShowsOnScreen(const juce::Component& component)
{
    const juce::Component* window = VisibleWindowOf(component);
    juce::ComponentPeer* peer = window != nullptr ? window->getPeer() : nullptr;
    return peer != nullptr &&
           !IsMinimised(const_cast<juce::Component&>(*window), *peer, juce::Time::getMillisecondCounter());
}

bool ShowsUnlessMinimised(const juce::Component& component)
{
    const juce::Component* window = VisibleWindowOf(component);
    return window != nullptr && window->getPeer() != nullptr;
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
