/*
 * Moves from one page to another in timed steps when the parameter's page changes. SetActive and
 * UpdateViewFromModel both pass that page to SlideTo, which sets the direction and starts the
 * timer, and TimerTick then places the two components. During a slide mCurrentIndex is the page
 * being left and mTargetIndex the one coming in; they become equal at the end. A slide of n steps
 * takes n + 1 ticks: n - 1 that move the pages, one that hides the old page, and one that stops
 * the timer.
 */
#include "jucevelmaralib/src/actions/TabbedGroup/SlidingTabbedGroupControlled.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "jucevelmaralib/src/windows/Easing.h"

#include "basictools/core/CException.h"
#include "declarativecore/XMLUtils.h"

#include <cmath>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

SlidingTabbedGroupControlled::SlidingTabbedGroupControlled(
    const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator, int paramId)
    : TabbedGroupControlled(title, generator, paramId)
{
    mTimer.SetCallback([this] { TimerTick(); });
}

SlidingTabbedGroupControlled::~SlidingTabbedGroupControlled()
{
    // The callback captures this, so no tick may come once the members are being destroyed.
    mTimer.stopTimer();
}

void SlidingTabbedGroupControlled::Init(XmlNode& node, const std::string& name, BasicShared& shared)
{
    TabbedGroupControlled::Init(node, name, shared);
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const auto number = [&](const char* attribute) {
        return GetStyledNumberAttribute(&node, attribute, style, shared.numericConstants);
    };
    mCircularOrder = number("circular-order").value_or(0.0) != 0.0;
    mHorizontalSliding = number("horizontal-sliding").value_or(0.0) != 0.0;
    // A slide takes at least one step, so that its end always comes.
    if (const auto durationMs = number("time-ms"))
        mSteps = std::max(1, static_cast<int>(*durationMs) / kIntervalMs);
    const std::string easing = XMLUtils::GetAttributeString(shared, "easing", &node, style, "");
    // An element or style without an easing keeps the initial one.
    if (!easing.empty())
        mEasing = ParseEasingType(easing);
}

void SlidingTabbedGroupControlled::onAllGUILoaded()
{
    TabbedGroupControlled::onAllGUILoaded();
    // A slide moves only the first component of a page, so a second one would stay where it is.
    for (const Page& page : GetPages())
        if (page.components.size() > 1)
            VELMARA_THROW(
                "SlidingTabbedGroupControlled can only deal with 1 component per controller. Name:" +
                GetListenerName());
}

void SlidingTabbedGroupControlled::SetActive(int, bool)
{
    // Both arguments are ignored: the parameter alone decides the page, whatever index the caller
    // asks for.
    SlideTo(GetParamPageIndex());
}

void SlidingTabbedGroupControlled::UpdateViewFromModel(std::uint32_t)
{
    SlideTo(GetParamPageIndex());
}

SmartComponent* SlidingTabbedGroupControlled::FirstComponent(int page) const
{
    // Any index may be passed in; one outside the pages gives null, like an empty page.
    if (page < 0 || page >= PageCount())
        return nullptr;
    const auto& components = GetPages()[static_cast<std::size_t>(page)].components;
    return components.empty() ? nullptr : components.front();
}

void SlidingTabbedGroupControlled::SlideTo(int target)
{
    const bool running = mTimer.isTimerRunning();
    if ((running && target == mTargetIndex) || (!running && target == mCurrentIndex)) {
        // The wanted page is already there or on its way. Marking the group as started makes the
        // next change slide instead of switching at once.
        mStarted = true;
        return;
    }
    // A new target during a slide treats the running one as done: going from 0 to 1 and then asked
    // for 2, the group now slides from 1 to 2.
    if (running)
        mCurrentIndex = mTargetIndex;
    mTargetIndex = target;
    const int pages = PageCount();
    if (mCurrentIndex < 0 || mCurrentIndex >= pages || target < 0 || target >= pages)
        return;
    SmartComponent* current = FirstComponent(mCurrentIndex);
    // Clears away what an interrupted slide left visible. The new page is hidden too and shown
    // again by a tick, after it has been placed.
    for (int page = 0; page < pages; ++page)
        if (SmartComponent* component = FirstComponent(page); component != nullptr && page != mCurrentIndex)
            component->setVisible(false);
    if (current != nullptr)
        current->setVisible(true);
    // The counter restarts, so a redirected slide gets its full number of steps.
    mStepCounter = 0;
    if (mCircularOrder) {
        // In C++ the remainder of a negative number is negative, hence the added page count: from
        // 3 to 0 of 4 pages, -3 becomes 1. Backward is chosen only when it is strictly shorter.
        const int distance = ((target - mCurrentIndex) % pages + pages) % pages;
        mBackward = distance > pages - distance;
    } else {
        mBackward = mCurrentIndex > target;
    }
    // The timer is still running from the interrupted slide and goes on with the new values.
    if (running)
        return;
    // The first page is shown without a slide, and the buttons are set to match it.
    if (!mStarted) {
        mStarted = true;
        for (int page = 0; page < pages; ++page) {
            SmartComponent* component = FirstComponent(page);
            if (component == nullptr)
                continue;
            component->setVisible(page == target);
            if (ButtonBase* button = GetPages()[static_cast<std::size_t>(page)].button)
                button->SetToggleState(page == target);
        }
        mCurrentIndex = target;
        return;
    }
    mTimer.startTimer(kIntervalMs);
}

void SlidingTabbedGroupControlled::TimerTick()
{
    // Counted first, so the first tick is step 1 and already moves the pages.
    ++mStepCounter;
    SmartComponent* outgoing = FirstComponent(mCurrentIndex);
    if (outgoing == nullptr) {
        mTimer.stopTimer();
        return;
    }
    const int w = outgoing->getWidth();
    const int h = outgoing->getHeight();
    if (mStepCounter < mSteps) {
        const float e = ApplyEasing(mEasing, static_cast<float>(mStepCounter) / static_cast<float>(mSteps));
        // The offset runs from the full width down to 0 going forward, and from 0 up going
        // backward. At step 1 of 10, linear and 100 wide, it is 90 or 10. One page is put at the
        // offset and the other a full width before it, so they stay side by side.
        const auto x =
            static_cast<int>(mBackward ? static_cast<float>(w) * e : static_cast<float>(w) * (1.0f - e));
        const auto y =
            static_cast<int>(mBackward ? static_cast<float>(h) * e : static_cast<float>(h) * (1.0f - e));
        SmartComponent* incoming = FirstComponent(mTargetIndex);
        if (incoming == nullptr)
            return;
        const bool forward = !mBackward;
        if (mHorizontalSliding) {
            outgoing->setTopLeftPosition(forward ? x - w : x, 0);
            incoming->setTopLeftPosition(forward ? x : x - w, 0);
        } else {
            outgoing->setTopLeftPosition(0, forward ? y - h : y);
            incoming->setTopLeftPosition(0, forward ? y : y - h);
        }
        // Shown only after both are placed, so the new page does not appear at its old position.
        outgoing->setVisible(true);
        incoming->setVisible(true);
    } else if (mStepCounter == mSteps) {
        // Listeners hear of the switch while the old page is still visible; it is hidden right
        // after.
        mSwitchVisible(mTargetIndex);
        mChangeFinishedForComponent(mTargetIndex);
        outgoing->setVisible(false);
    } else {
        // The timer is stopped and the index updated before the last signal, so a listener that
        // changes the page again starts a new slide from the right page.
        mTimer.stopTimer();
        if (SmartComponent* incoming = FirstComponent(mTargetIndex)) {
            incoming->setTopLeftPosition(0, 0);
            mCurrentIndex = mTargetIndex;
        }
        mChangeFinished();
    }
}

}  // namespace Velmara::JuceVelmaraLib
