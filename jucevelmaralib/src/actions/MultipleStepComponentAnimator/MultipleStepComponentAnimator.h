#pragma once

#include "jucevelmaralib/src/SmartComponent/ActionRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/Timer.h"

#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ActionCreation;
}

// The action "ms-component-animator": plays, forwards or backwards, a sequence of steps per
// "smartcomponent" child; each "step" glides the component from an initial to a final rectangle
// (fractions of the root "component"'s size) over "time-ms" along an easing curve. Components keep
// their bounds and are drawn through an affine transform. A "Disable" parameter makes every request
// jump to the sequence's end; a "Position" parameter plays forwards at 1 and backwards at 0
// ("is-one-way": never backwards). Slots "animate" (int, above 1 counts as 1), "animateVoid",
// "interuptVoid"; signals "mscompanim_direction" (int), "mscompanim_isrunning" (int, every 40 ms
// tick), "mscompanim_ended". Message thread only.
class MultipleStepComponentAnimator : public ActionRegistries,
                                      public DeclarativeUI::IViewControlled,
                                      public DeclarativeUI::ISmartComponentListener {
public:
    static constexpr int kTickMs = 40;

    struct Rect {
        double x = 0.0;
        double y = 0.0;
        double width = 0.0;
        double height = 0.0;
        bool operator==(const Rect&) const = default;
    };
    struct StepDef {
        Rect initial;
        Rect final;
        double durationMs = 0.0;
        int easing = 0;
        bool drawAsImage = true;
        bool toFront = false;
        bool noStart = false;
    };
    struct RunningStep {
        int stepIndex = 0;
        int direction = 1;
        Rect start{};
        Rect end{};
        double durationMs = 0.0;
        int easing = 0;
        std::optional<std::uint32_t> lastTickMs{};
        double elapsedMs = 0.0;
        bool active = false;
    };
    struct Sequence {
        DeclarativeUI::SmartComponent* component = nullptr;
        std::vector<StepDef> steps;
        int initStep = -1;
        std::optional<int> currentStep;
        std::optional<RunningStep> running;
    };
    struct Setup {
        DeclarativeUI::SmartComponent* root = nullptr;
        int disableParamId = -1;
        int positionParamId = -1;
        bool isOneWay = false;
        std::vector<Sequence> sequences;
    };

    // Unknown root or components, a missing "title" and bad flags throw CException.
    static std::unique_ptr<MultipleStepComponentAnimator> Create(
        const DeclarativeUI::ActionCreation& creation);

    MultipleStepComponentAnimator(const std::string& title,
                                  DeclarativeUI::IParameterControllerGenerator* generator,
                                  const std::vector<int>& paramIds);
    ~MultipleStepComponentAnimator() override;

    // Plays every sequence in `direction` (1 forwards, 0 backwards); a sequence already playing
    // turns back where it is. While a tutorial runs, requests not made for it are ignored.
    void Animate(int direction, bool forTutorial = false);
    // Drops every step still playing; components stay where they are drawn.
    void Interrupt();
    void SetTutorialRunning(bool running) { mTutorialRunning = running; }

    void UpdateViewFromModel(std::uint32_t paramId) override;
    void onAllGUILoaded() override;
    void Resized(DeclarativeUI::SmartComponent* component) override;
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;

    void Tick();
    bool IsRunning() const { return mTimer.isTimerRunning(); }
    const std::vector<Sequence>& GetSequences() const { return mSetup.sequences; }

private:
    // Takes the root and the sequences and listens to them.
    void Attach(Setup setup);
    void StartSequence(Sequence& sequence, int direction);
    void StartStep(Sequence& sequence, int direction, int fromIndex);
    void ApplyStep(Sequence& sequence, int index, int direction);
    void TickStep(Sequence& sequence, RunningStep& step, std::uint32_t nowMs);
    void Place(DeclarativeUI::SmartComponent& component, const Rect& rect) const;
    Rect ToPixels(const Rect& fraction) const;
    Rect DrawnRect(const DeclarativeUI::SmartComponent& component) const;
    void EndAll();

    Setup mSetup;
    Timer mTimer;
    bool mDisabled = false;
    bool mGuiLoaded = false;
    bool mForward = false;
    bool mTutorialRunning = false;
    boost::signals2::signal<void(int)> mIsRunning;
    boost::signals2::signal<void()> mEnded;
    boost::signals2::signal<void(int)> mDirection;
};

}  // namespace Velmara::JuceVelmaraLib
