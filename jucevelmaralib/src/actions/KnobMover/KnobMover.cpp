/*
 * Animates proxies of sliders and other components inside a container that is visible only during
 * the animation. Create reads the settings and builds one proxy for each child node, all starting
 * hidden. StartAnimation lines the proxies up with the real components and starts the timer; each
 * tick then runs Step, and the last one runs End. The mover holds raw pointers to the container
 * and the real components and listens to them, so the deletion of one makes it let go of
 * everything.
 */
#include "jucevelmaralib/src/actions/KnobMover/KnobMover.h"

#include "jucevelmaralib/src/actions/KnobMover/KnobProxies.h"
#include "jucevelmaralib/src/widgets/classicsliders/ClassicSlider.h"

#include "basictools/core/CException.h"
#include "declarativecore/ControlNodes.h"
#include "declarativecore/XMLUtils.h"

#include <limits>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

namespace {

KnobMover::Type ReadType(const DeclarativeUI::ActionCreation& creation)
{
    const std::string type = XMLUtils::GetRequiredStringAttribute(creation.shared, "type", &creation.node,
                                                                  nullptr, creation.title);
    if (type != "show" && type != "hide")
        VELMARA_THROW("Invalid type for knob mover: valid types are 'show' and 'hide'.");
    return type == "show" ? KnobMover::Type::Show : KnobMover::Type::Hide;
}

int ReadCount(const DeclarativeUI::ActionCreation& creation, const char* name)
{
    return XMLUtils::GetRequiredBoundedAttribute(&creation.node, nullptr, name,
                                                 std::numeric_limits<int>::max(),
                                                 creation.shared.numericConstants, creation.title);
}

SmartComponent& FindChild(XmlNode& child, DeclarativeUI::SShared& shared)
{
    const std::string title = XMLUtils::GetRequiredStringAttribute(shared, "title", &child, nullptr, "");
    SmartComponent* component = shared.FindComponentNow(title);
    if (component == nullptr)
        VELMARA_THROW("The child component " + title + " has not been found.");
    return *component;
}

}  // namespace

KnobMover::KnobMover(const std::string& title, SmartComponent& container, int timeMs, int steps, Type type)
    : ISmartComponentListener(title), mContainer(&container), mTimeMs(timeMs), mSteps(steps), mType(type)
{
    // Checked before the mover registers anywhere, and needed because StartAnimation and Step
    // divide by the count.
    if (steps < 1)
        VELMARA_THROW("[Knob Mover] nb-step must be at least 1 in " + title);
    mTimer.SetCallback([this] { TimerTick(); });
    container.AddListener(this);
    RegisterSlot<void()>("StartAnimation", [this] { StartAnimation(); });
    RegisterSlot<void()>("StopAnimation", [this] { StopAnimation(); });
    RegisterSignal("AnimationEnded", &mAnimationEnded);
    RegisterSignal("AnimationLastStep", &mAnimationLastStep);
}

KnobMover::~KnobMover()
{
    // The timer's callback uses this, so no tick may come once destruction has begun.
    mTimer.stopTimer();
}

std::unique_ptr<KnobMover> KnobMover::Create(const DeclarativeUI::ActionCreation& creation)
{
    const std::string name = XMLUtils::GetRequiredStringAttribute(creation.shared, "component",
                                                                  &creation.node, nullptr, creation.title);
    SmartComponent* container = creation.shared.GetRequiredComponent(name, creation.title);
    const int timeMs = ReadCount(creation, "time-ms");
    const int steps = ReadCount(creation, "nb-step");
    auto mover = std::make_unique<KnobMover>(creation.title, *container, timeMs, steps, ReadType(creation));
    mover->GetComponents(creation.node, creation.shared);
    return mover;
}

void KnobMover::GetComponents(XmlNode& node, DeclarativeUI::SShared& shared)
{
    mFakeSliders.clear();
    mFakeComponents.clear();
    DeclarativeUI::ForEachChildNode(node, shared, DeclarativeUI::kNoControlNodeFlags, [&](XmlNode* child) {
        const std::string element(child->name(), child->name_size());
        if (element != "knob" && element != "smartcomponent")
            VELMARA_THROW("[Fake Animator] Unknown node " + element);
        SmartComponent& real = FindChild(*child, shared);
        // Remembered so that Forget can take this listener off the components that are still
        // alive.
        mWatched.push_back(&real);
        real.AddListener(this);
        if (element == "smartcomponent") {
            mFakeComponents.push_back(std::make_unique<FakeComponent>(real));
            return;
        }
        auto* slider = dynamic_cast<Slider*>(&real);
        if (slider == nullptr)
            VELMARA_THROW("The child component " + real.GetComponentName() + " is not a slider.");
        mFakeSliders.push_back(std::make_unique<FakeSlider>(*slider));
    });
    AddProxies();
}

void KnobMover::AddProxies()
{
    const auto add = [this](auto& proxies) {
        for (auto& proxy : proxies) {
            proxy->SyncBounds();
            // The container only displays the proxies and the unique_ptrs keep owning them; -1
            // places each in front of the earlier children.
            mContainer->addChildComponent(proxy.get(), -1);
            proxy->Hide();
        }
    };
    add(mFakeSliders);
    add(mFakeComponents);
    mContainer->Hide();
}

void KnobMover::StartAnimation()
{
    // Once a watched component has been deleted the container is null, and starting does nothing.
    if (mContainer == nullptr)
        return;
    mTimer.stopTimer();
    PrepareSliders();
    PrepareComponents();
    mContainer->Show();
    mActive = true;
    // Integer division gives the tick length: 300 ms in 7 steps ticks every 42 ms.
    mTimer.startTimer(mTimeMs / mSteps);
}

void KnobMover::PrepareSliders()
{
    for (auto& fake : mFakeSliders) {
        const float real = fake->RealPosition();
        // Show moves a slider from the middle, 0.5, to its real position, and hide moves it back.
        // The position is read at each start, so a slider moved since the last run is followed.
        fake->startValue = fake->currentValue = mType == Type::Show ? 0.5f : real;
        fake->targetValue = mType == Type::Show ? real : 0.5f;
        fake->SyncBounds();
        fake->Show();
    }
}

void KnobMover::PrepareComponents()
{
    for (auto& fake : mFakeComponents) {
        fake->SyncBounds();
        fake->Show();
        fake->setAlpha(mType == Type::Show ? 0.0f : 1.0f);
    }
}

void KnobMover::StopAnimation()
{
    if (mActive && mTimer.isTimerRunning())
        mTimer.stopTimer();
}

void KnobMover::TimerTick()
{
    // With 4 steps, ticks 0, 1 and 2 run Step and the fourth runs End.
    if (mTick < mSteps - 1)
        Step();
    else
        End();
}

void KnobMover::Step()
{
    // Sent at the start of the final Step, tick 2 of 4. With a single step, End runs at once and
    // this signal is not sent.
    if (mTick == mSteps - 2)
        mAnimationLastStep();
    const auto steps = static_cast<float>(mSteps);
    for (auto& fake : mFakeSliders)
        fake->currentValue += (fake->targetValue - fake->startValue) / steps;
    // Uses the tick before it is incremented, so over 4 steps a shown component gets alpha 0,
    // 0.25, 0.5 and a hidden one 1, 0.75, 0.5.
    const float shown = static_cast<float>(mTick) / steps;
    for (auto& fake : mFakeComponents)
        fake->setAlpha(mType == Type::Show ? shown : 1.0f - shown);
    mContainer->repaint();
    ++mTick;
}

void KnobMover::End()
{
    mTimer.stopTimer();
    for (auto& fake : mFakeSliders)
        fake->Hide();
    // The state is reset before the signal, so its handlers find the mover idle. The container is
    // tested only afterwards, because a handler may have caused its deletion.
    mActive = false;
    mTick = 0;
    mAnimationEnded();
    if (mContainer != nullptr)
        mContainer->Hide();
}

void KnobMover::ComponentDeleted(SmartComponent* component)
{
    // Stopped first, so no tick can reach proxies that are about to be destroyed.
    mTimer.stopTimer();
    mActive = false;
    // The component is notifying its listeners: it must not be asked to remove one now.
    std::erase(mWatched, component);
    if (component == mContainer)
        mContainer = nullptr;
    // One deleted component ends the mover's work for good: the other proxies go too, and a later
    // StartAnimation returns at once.
    Forget();
}

void KnobMover::Forget()
{
    for (SmartComponent* watched : mWatched)
        watched->RemoveListener(this);
    mWatched.clear();
    mFakeSliders.clear();
    mFakeComponents.clear();
    // Null when the container is the component being deleted, which must not be called back.
    if (mContainer != nullptr)
        mContainer->RemoveListener(this);
    mContainer = nullptr;
}

}  // namespace Velmara::JuceVelmaraLib
