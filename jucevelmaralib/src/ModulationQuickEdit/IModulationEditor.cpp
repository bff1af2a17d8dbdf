/*
 * Runs the opening and closing of a popup editor that belongs to a hovered owner. SetOwner and
 * ScheduleHide each start one timer and stop the other, and timerCallback looks at the hover state
 * again before it acts. Entering the editor itself shows it at once, while leaving it schedules a
 * hide unless the pointer went back to the owner's drop area.
 */
#include "jucevelmaralib/src/ModulationQuickEdit/IModulationEditor.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

namespace Velmara::JuceVelmaraLib {

namespace {

std::uint32_t ReadRequiredUnsigned(const XmlNode& node, const XmlNode* style, const char* name,
                                   const ConstantTable& constants)
{
    // Presence is checked separately, before the bounded read that is given 0 as its fallback.
    XMLUtils::GetAttributeRequired(__FILE__, __LINE__, FindStyledAttribute(style, &node, name), name, "");
    return XMLUtils::GetBoundedUnsignedAttribute(&node, style, name, 0, UINT32_MAX, constants);
}

}  // namespace

ModulationEditorAttributes::ModulationEditorAttributes(const XmlNode& node, const XmlNode* style,
                                                       const DeclarativeUI::SShared& shared)
    : nbSrc(ReadRequiredUnsigned(node, style, "nb-src", shared.numericConstants)),
      srcLimit(XMLUtils::GetBoundedUnsignedAttribute(&node, style, "src-limit", nbSrc, UINT32_MAX,
                                                     shared.numericConstants)),
      nbDest(ReadRequiredUnsigned(node, style, "nb-dest", shared.numericConstants))
{}

IModulationEditor::IModulationEditor(const std::string& name, const XmlNode& node, const XmlNode* style,
                                     const DeclarativeUI::SShared& shared)
    : OpenGLRenderedSmartComponent(name),
      MouseEnterGroup(static_cast<juce::Component&>(*this)),
      ModulationEditorAttributes(node, style, shared)
{
    for (std::size_t id = 0; id < mTimers.size(); ++id)
        mTimers[id] = DeclarativeUI::MakeWidgetTimer([this, id] { TimerFired(static_cast<int>(id)); });
}

IModulationEditor::~IModulationEditor()
{
    // The callbacks capture this, so they must not fire once destruction has begun.
    for (auto& timer : mTimers)
        timer->Stop();
}

void IModulationEditor::SetOwner(OwnerComp* owner)
{
    StopTimer(kHideTimer);
    // Setting the same owner again keeps an open editor open and just rereads its index and drop
    // area.
    if (owner != mOwner) {
        if (isVisible())
            Hide();
        // Listeners run before mOwner is replaced, so during the signal the editor still holds the
        // previous owner.
        if (mOwnerChangedSignal)
            (*mOwnerChangedSignal)();
    }
    mOwner = owner;
    mCurrentIndex = owner != nullptr ? owner->GetIndex() : 0;
    mDropArea = owner != nullptr ? owner->GetDropArea() : juce::Rectangle<int>();
    // Also started for a null owner, in which case timerCallback does nothing.
    StartTimer(kShowTimer, kShowHideDelayMs);
}

void IModulationEditor::ScheduleHide()
{
    // Without this, a pending show could reopen the editor around the hide.
    StopTimer(kShowTimer);
    StartTimer(kHideTimer, kShowHideDelayMs);
}

void IModulationEditor::timerCallback(int timerId)
{
    const bool ownerHovered = mOwner != nullptr && mOwner->IsOwnerHovered();
    if (timerId == kShowTimer && mOwner != nullptr && (ownerHovered || mHovered))
        Refresh();
    else if (timerId == kHideTimer && !ownerHovered && !mHovered && isVisible())
        Hide();
}

void IModulationEditor::GroupEntered(const juce::MouseEvent& /*event*/)
{
    // A hide timer that is already running needs no stop here: its callback sees mHovered and
    // leaves the editor open.
    mHovered = true;
    Show();
}

void IModulationEditor::GroupExited(const juce::MouseEvent& event)
{
    mHovered = false;
    // The group's events are relative to the editor; the drop area is in the parent's space.
    const juce::Point<int> inParent = event.getPosition() + getPosition();
    // With the editor at (45, 50), an exit at (3, -5) is (48, 45) in the parent. A drop area of x
    // 40 to 60, y 30 to 50 contains it, so no hide is scheduled.
    if (!mDropArea.contains(inParent))
        ScheduleHide();
}

bool IModulationEditor::RegisterSignalOnDemand(const std::string& name)
{
    if (name != "OwnerChanged")
        return OpenGLRenderedSmartComponent::RegisterSignalOnDemand(name);
    // Made on the first request and reused afterwards; until then the pointer is null and SetOwner
    // skips the emission.
    if (!mOwnerChangedSignal) {
        mOwnerChangedSignal = std::make_unique<boost::signals2::signal<void()>>();
        RegisterSignal<void()>(name, mOwnerChangedSignal.get());
    }
    return true;
}

void IModulationEditor::StartTimer(int timerId, int intervalMs)
{
    // at() throws for an id outside the timer array.
    mTimers.at(static_cast<std::size_t>(timerId))->Start(intervalMs);
}

void IModulationEditor::StopTimer(int timerId)
{
    mTimers.at(static_cast<std::size_t>(timerId))->Stop();
}

bool IModulationEditor::IsTimerRunning(int timerId) const
{
    return mTimers.at(static_cast<std::size_t>(timerId))->IsRunning();
}

void IModulationEditor::TimerFired(int timerId)
{
    // One callback per start: stop first so that the callback may start the timer again.
    StopTimer(timerId);
    timerCallback(timerId);
}

}  // namespace Velmara::JuceVelmaraLib
