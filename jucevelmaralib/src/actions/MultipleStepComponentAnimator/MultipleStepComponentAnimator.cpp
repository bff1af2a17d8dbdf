/*
 * Drives the step animation from a timer. Animate prepares a RunningStep per sequence and calls
 * Tick, which moves each playing sequence through TickStep and Place and starts the next step when
 * one runs out. A sequence that has played its last step is parked with an inactive RunningStep
 * until the others are done too, and then EndAll clears them together and signals the end.
 * Parameter changes and slots both lead into Animate, while mDisabled replaces playing by a direct
 * jump through ApplyStep.
 */
#include "jucevelmaralib/src/actions/MultipleStepComponentAnimator/MultipleStepComponentAnimator.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/windows/Easing.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

namespace {

double Towards(double start, double end, double eased)
{
    // An easing curve may go past 1, so the value is held at the end on the far side: from 0 to
    // 100 at 1.1 gives 100, and from 100 to 0 gives 0. Values below 0 are let through, so a curve
    // can still pull back before it starts.
    const double value = start + (end - start) * eased;
    return end >= start ? std::min(value, end) : std::max(value, end);
}

}  // namespace

MultipleStepComponentAnimator::MultipleStepComponentAnimator(
    const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
    const std::vector<int>& paramIds)
    : ActionRegistries(title), IViewControlled(generator, paramIds, this), ISmartComponentListener(title)
{
    RegisterSignal("mscompanim_isrunning", &mIsRunning);
    RegisterSignal("mscompanim_ended", &mEnded);
    RegisterSignal("mscompanim_direction", &mDirection);
    RegisterSlot<void(int)>("animate", [this](int direction) { Animate(std::min(direction, 1)); });
    RegisterSlot<void()>("animateVoid", [this] { Animate(1); });
    RegisterSlot<void()>("interuptVoid", [this] { Interrupt(); });
    mTimer.SetCallback([this] { Tick(); });
}

void MultipleStepComponentAnimator::Attach(Setup setup)
{
    // The pointers are taken over before subscribing, since the callbacks compare against mSetup.
    // The root may be null here, but the component of each sequence must not be.
    mSetup = std::move(setup);
    if (mSetup.root != nullptr)
        mSetup.root->AddListener(this);
    for (const Sequence& sequence : mSetup.sequences)
        sequence.component->AddListener(this);
}

MultipleStepComponentAnimator::~MultipleStepComponentAnimator()
{
    // The timer callback captures this, so it must not fire once the members start to go.
    mTimer.stopTimer();
}

void MultipleStepComponentAnimator::Animate(int direction, bool forTutorial)
{
    if (mTutorialRunning && !forTutorial)
        return;
    // Also recorded for requests from the slots, so that a Position parameter already matching the
    // new direction does not start a second run.
    mForward = direction > 0;
    mTimer.stopTimer();
    for (Sequence& sequence : mSetup.sequences)
        StartSequence(sequence, direction);
    mDirection(direction);
    // The first tick runs at once rather than after 40 ms; it places the components and restarts
    // the timer.
    Tick();
}

void MultipleStepComponentAnimator::StartSequence(Sequence& sequence, int direction)
{
    if (sequence.steps.empty() || (mSetup.isOneWay && direction == 0))
        return;
    if (mDisabled) {
        // Forwards lands on the final rectangle of the last step, backwards on the initial
        // rectangle of the first.
        ApplyStep(sequence, direction != 0 ? static_cast<int>(sequence.steps.size()) - 1 : 0, direction);
        return;
    }
    if (!sequence.running) {
        if (sequence.steps.front().drawAsImage)
            sequence.component->setBufferedToImage(true);
        // The index lies one outside the list, so that StartStep moves onto the first step (-1 +
        // 1) or, for three steps played backwards, onto the last (3 - 1).
        StartStep(sequence, direction, direction != 0 ? -1 : static_cast<int>(sequence.steps.size()));
        return;
    }
    // A step playing turns back where it is, taking as long as it had run.
    if (RunningStep& step = *sequence.running; step.active) {
        step.direction = 1 - step.direction;
        std::swap(step.start, step.end);
        // For an 80 ms step turned after 30 ms, elapsed becomes 50 and 30 ms remain. With the ends
        // swapped, a linear step stays where it was drawn.
        step.elapsedMs = step.durationMs - step.elapsedMs;
    }
}

void MultipleStepComponentAnimator::StartStep(Sequence& sequence, int direction, int fromIndex)
{
    const int next = direction == 1 ? fromIndex + 1 : fromIndex - 1;
    if (next < 0 || next >= static_cast<int>(sequence.steps.size())) {
        // Past either end the sequence is parked: running keeps a value but is not active, so Tick
        // can tell a finished sequence from one that was not started.
        sequence.running = RunningStep{.direction = direction};
        // The first step's flag decides for the whole sequence, matching the check in
        // StartSequence that turned the buffering on.
        if (sequence.steps.front().drawAsImage) {
            sequence.component->setBufferedToImage(false);
            sequence.component->repaint();
        }
        return;
    }
    const StepDef& def = sequence.steps[static_cast<std::size_t>(next)];
    sequence.currentStep = next;
    RunningStep step{.stepIndex = next,
                     .direction = direction,
                     .durationMs = def.durationMs,
                     .easing = def.easing,
                     .active = true};
    step.start = ToPixels(direction != 0 ? def.initial : def.final);
    step.end = ToPixels(direction != 0 ? def.final : def.initial);
    // The step starts from where the component is drawn now instead of from its configured
    // rectangle, which avoids a jump.
    if (def.noStart)
        step.start = DrawnRect(*sequence.component);
    if (def.toFront)
        sequence.component->toFront(false);
    // lastTickMs is still empty here, so the step's time begins with its first tick and not with
    // this call.
    sequence.running = step;
}

void MultipleStepComponentAnimator::ApplyStep(Sequence& sequence, int index, int direction)
{
    if (index < 0 || index >= static_cast<int>(sequence.steps.size()))
        return;
    const StepDef& def = sequence.steps[static_cast<std::size_t>(index)];
    if (def.toFront)
        sequence.component->toFront(false);
    Place(*sequence.component, ToPixels(direction != 0 ? def.final : def.initial));
    sequence.currentStep = index;
}

void MultipleStepComponentAnimator::Tick()
{
    // The jump was already made by StartSequence, so what is left is to report the end.
    if (mDisabled) {
        mTimer.stopTimer();
        mIsRunning(0);
        mEnded();
        return;
    }
    const auto playing = [](const Sequence& sequence) { return sequence.running.has_value(); };
    // Nothing was started, for example when a one-way animator is asked to go back, so no signal
    // is sent and the timer stays off.
    if (std::none_of(mSetup.sequences.begin(), mSetup.sequences.end(), playing))
        return;
    // One reading of the clock serves all sequences, which keeps them in step with each other.
    const std::uint32_t now = DeclarativeUI::WidgetNowMs();
    for (Sequence& sequence : mSetup.sequences)
        if (sequence.running)
            TickStep(sequence, *sequence.running, now);
    if (!mTimer.isTimerRunning())
        mTimer.startTimer(kTickMs);
    mIsRunning(1);
    const auto active = [](const Sequence& sequence) { return sequence.running && sequence.running->active; };
    if (std::none_of(mSetup.sequences.begin(), mSetup.sequences.end(), active))
        EndAll();
}

void MultipleStepComponentAnimator::EndAll()
{
    // The state is cleared before the signals go out, so a slot that calls Animate on mEnded
    // begins a fresh run instead of turning back an old one.
    for (Sequence& sequence : mSetup.sequences)
        sequence.running.reset();
    mTimer.stopTimer();
    mIsRunning(0);
    mEnded();
}

void MultipleStepComponentAnimator::TickStep(Sequence& sequence, RunningStep& step, std::uint32_t nowMs)
{
    if (!step.active)
        return;
    // The first tick of a step adds 0. The unsigned difference stays right when the millisecond
    // counter wraps around.
    step.elapsedMs += static_cast<double>(nowMs - step.lastTickMs.value_or(nowMs));
    step.lastTickMs = nowMs;
    if (step.start.x != step.end.x || step.start.y != step.end.y) {
        const double t = step.durationMs == 0.0 ? 1.0 : std::min(step.elapsedMs / step.durationMs, 1.0);
        const double e = ApplyEasing(step.easing, static_cast<float>(t));
        Place(*sequence.component,
              {Towards(step.start.x, step.end.x, e), Towards(step.start.y, step.end.y, e),
               Towards(step.start.width, step.end.width, e), Towards(step.start.height, step.end.height, e)});
    }
    // The comparison is strict: at exactly 80 ms an 80 ms step is drawn at its end, and the
    // following tick moves on. StartStep overwrites the object that step refers to, so nothing may
    // read step after this call.
    if (step.elapsedMs > step.durationMs || step.durationMs == 0.0)
        StartStep(sequence, step.direction, step.stepIndex);
}

// The component keeps its bounds and is drawn at `rect`; an empty component cannot be scaled.
void MultipleStepComponentAnimator::Place(SmartComponent& component, const Rect& rect) const
{
    const auto bounds = component.getBounds().toFloat();
    if (bounds.getWidth() <= 0.0f || bounds.getHeight() <= 0.0f)
        return;
    const float sx = static_cast<float>(rect.width) / bounds.getWidth();
    const float sy = static_cast<float>(rect.height) / bounds.getHeight();
    // The offset makes the left edge of the bounds land on rect.x: bounds at x 20 and 100 wide,
    // drawn at x 100 and 50 wide, give a scale of 0.5 and an offset of 90, and 20 * 0.5 + 90 is
    // 100.
    component.setTransform(juce::AffineTransform(sx, 0.0f, static_cast<float>(rect.x) - bounds.getX() * sx,
                                                 0.0f, sy, static_cast<float>(rect.y) - bounds.getY() * sy));
}

MultipleStepComponentAnimator::Rect MultipleStepComponentAnimator::ToPixels(const Rect& fraction) const
{
    // With a root of 200 x 100, the fractions 0.5, 0, 0.5, 0.5 become 100, 0, 100, 50. Without a
    // root the result is all zeros.
    const double w = mSetup.root != nullptr ? mSetup.root->getWidth() : 0.0;
    const double h = mSetup.root != nullptr ? mSetup.root->getHeight() : 0.0;
    return {fraction.x * w, fraction.y * h, fraction.width * w, fraction.height * h};
}

MultipleStepComponentAnimator::Rect MultipleStepComponentAnimator::DrawnRect(
    const SmartComponent& component) const
{
    // getBounds leaves the transform out, so applying it gives back the rectangle last set by
    // Place.
    const auto drawn = component.getBounds().toFloat().transformedBy(component.getTransform());
    return {drawn.getX(), drawn.getY(), drawn.getWidth(), drawn.getHeight()};
}

void MultipleStepComponentAnimator::Interrupt()
{
    for (Sequence& sequence : mSetup.sequences)
        sequence.running.reset();
    // Idle, it stays silent. While playing it reports 0 but not mEnded, which is kept for runs
    // that finish.
    if (!mTimer.isTimerRunning())
        return;
    mTimer.stopTimer();
    mIsRunning(0);
}

void MultipleStepComponentAnimator::UpdateViewFromModel(std::uint32_t paramId)
{
    const IParameterController* controller = GetParamController(static_cast<int>(paramId));
    const float value = controller != nullptr ? std::clamp(controller->GetValue(), 0.0f, 1.0f) : 0.0f;
    if (static_cast<int>(paramId) == mSetup.disableParamId)
        mDisabled = value > 0.0f;
    if (static_cast<int>(paramId) != mSetup.positionParamId)
        return;
    const bool target = value >= 0.5f;
    // Only a change of side plays, with 0.5 already counting as forwards. Before the GUI is loaded
    // the value is left alone, and onAllGUILoaded reads it again.
    if (target != mForward && mGuiLoaded) {
        mForward = target;
        Animate(target ? 1 : 0, true);
    }
}

void MultipleStepComponentAnimator::onAllGUILoaded()
{
    for (Sequence& sequence : mSetup.sequences)
        if (sequence.initStep >= 0)
            ApplyStep(sequence, sequence.initStep, 0);
    // Must be set before UpdateViewFromModel below, which does not play without it.
    mGuiLoaded = true;
    if (mSetup.positionParamId < 0)
        return;
    // A position already at 1 places every component at its end without playing.
    const bool disabled = mDisabled;
    mDisabled = true;
    UpdateViewFromModel(static_cast<std::uint32_t>(mSetup.positionParamId));
    mDisabled = disabled;
}

void MultipleStepComponentAnimator::Resized(SmartComponent* component)
{
    if (component != mSetup.root)
        return;
    // The rectangles are fractions of the root, so its new size calls for placing again. A
    // sequence that has not reached any step has no currentStep and is left as it is.
    for (Sequence& sequence : mSetup.sequences)
        if (sequence.currentStep)
            ApplyStep(sequence, *sequence.currentStep, mForward ? 1 : 0);
}

void MultipleStepComponentAnimator::ComponentDeleted(SmartComponent* component)
{
    if (component == mSetup.root)
        mSetup.root = nullptr;
    std::erase_if(mSetup.sequences,
                  [component](const Sequence& sequence) { return sequence.component == component; });
}

}  // namespace Velmara::JuceVelmaraLib
