#pragma once

#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/Timer.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class FakeComponent;
class FakeSlider;

// The "knob-mover" action: plays an intro ("type" "show") or outro ("hide") over a panel. Stand-ins
// of its "knob" children sweep between the middle of their range and the real positions, and
// stand-ins of its "smartcomponent" children fade in or out, inside the overlay "component", which
// shows only while the animation runs; the real controls are never touched. "nb-step" ticks (at
// least 1) over "time-ms". Slots "StartAnimation", "StopAnimation"; signals "AnimationLastStep"
// (on the tick before the last) and "AnimationEnded". Message thread only.
class KnobMover : public DeclarativeUI::ISmartComponentListener,
                  public DeclarativeUI::Slots,
                  public DeclarativeUI::Signals {
public:
    enum class Type { Show, Hide };

    // A step count below 1 throws CException.
    KnobMover(const std::string& title, DeclarativeUI::SmartComponent& container, int timeMs, int steps,
              Type type);
    ~KnobMover() override;

    // CException for a missing or unknown component, an unknown type or child, a "knob" that is not
    // a slider.
    static std::unique_ptr<KnobMover> Create(const DeclarativeUI::ActionCreation& creation);

    void StartAnimation();
    // Stops the timer of a running animation; the overlay stays as it is.
    void StopAnimation();
    // Any watched component gone: stops, and forgets the overlay and every stand-in.
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;

    void TimerTick();
    bool IsActive() const { return mActive; }
    const std::vector<std::unique_ptr<FakeSlider>>& GetFakeSliders() const { return mFakeSliders; }
    const std::vector<std::unique_ptr<FakeComponent>>& GetFakeComponents() const { return mFakeComponents; }

private:
    void GetComponents(XmlNode& node, DeclarativeUI::SShared& shared);
    void AddProxies();
    void PrepareSliders();
    void PrepareComponents();
    void Step();
    void End();
    void Forget();

    DeclarativeUI::SmartComponent* mContainer;             // not owned; null once deleted
    std::vector<DeclarativeUI::SmartComponent*> mWatched;  // the real ones, not owned
    int mTimeMs;
    int mSteps;
    Type mType;
    int mTick = 0;
    bool mActive = false;
    std::vector<std::unique_ptr<FakeSlider>> mFakeSliders;
    std::vector<std::unique_ptr<FakeComponent>> mFakeComponents;
    Timer mTimer;
    boost::signals2::signal<void()> mAnimationEnded;
    boost::signals2::signal<void()> mAnimationLastStep;
};

}  // namespace Velmara::JuceVelmaraLib
