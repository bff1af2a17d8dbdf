#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <utility>

namespace Velmara::JuceVelmaraLib {
class ATopLevelComponent;
class TutorialAction;
}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::Tessaro {

// Times the tour runner's welcome or update popup by the window: the runner offers it only while
// the window is ready for it (a unit's view shows and its settings panel is closed; the preset
// manager holds the offer back otherwise), and a popup showing when the window stops being ready
// goes aside until the window is ready again. The view tells it of each change that may have
// changed the readiness; the settings panel's opening and closing it watches itself. Message
// thread only.
class WelcomeWhenReady : private juce::ComponentListener {
public:
    explicit WelcomeWhenReady(std::function<bool()> ready) : mReady(std::move(ready)) {}
    ~WelcomeWhenReady() override { WatchPanel(nullptr); }
    WelcomeWhenReady(const WelcomeWhenReady&) = delete;
    WelcomeWhenReady& operator=(const WelcomeWhenReady&) = delete;

    // The base GUI's runner and popup, either null without them; a popup put aside is forgotten.
    void SetRunner(JuceVelmaraLib::TutorialAction* runner, JuceVelmaraLib::ATopLevelComponent* popup);
    // The device GUI's settings panel (null without one), which it watches until the next call.
    void WatchPanel(juce::Component* panel);
    // The window may have become ready, or stopped being ready: a showing popup goes aside, a
    // popup put aside comes back, or the runner offers it.
    void Update();

private:
    void componentVisibilityChanged(juce::Component&) override { Update(); }
    void componentBeingDeleted(juce::Component& component) override;

    std::function<bool()> mReady;
    JuceVelmaraLib::TutorialAction* mRunner = nullptr;
    juce::Component::SafePointer<JuceVelmaraLib::ATopLevelComponent> mPopup;
    juce::Component* mPanel = nullptr;
    bool mPutAside = false;
};

}  // namespace Velmara::Tessaro
