/*
 * Turns hover and drag-over changes into signals, and lets a container paint its looks over its
 * children. In both groups a signal is created when its name is asked for, and a change emits the
 * enter or exit signal first and then the int signal with 1 or 0. Names a group does not know go
 * on to SmartComponent. Hover changes arrive already debounced from MouseEnterGroup, while the
 * drop group filters repeats itself through mDragOver.
 */
#include "jucevelmaralib/src/SmartComponent/MouseGroups.h"

#include "jucevelmaralib/src/SmartComponent/OnDemandSignals.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// The cast selects the constructor taking a Component; a plain *this would match the deleted copy
// constructor equally well. SmartComponent is the first base, so it is complete when the mouse
// listener is added to it.
SmartComponentMouseGroup::SmartComponentMouseGroup(const std::string& name)
    : SmartComponent(name), MouseEnterGroup(static_cast<juce::Component&>(*this))
{}

SmartComponentMouseGroup::~SmartComponentMouseGroup()
{
    mIsOverSignal.reset();
    mExitSignal.reset();
    mEnterSignal.reset();
}

void SmartComponentMouseGroup::GroupEntered(const juce::MouseEvent&)
{
    Notify(true);
}

void SmartComponentMouseGroup::GroupExited(const juce::MouseEvent&)
{
    Notify(false);
}

void SmartComponentMouseGroup::Notify(bool over)
{
    // MouseEnterGroup has already recorded the change, so one that happens while the signals are
    // off is not made up for later.
    if (!mMouseEventsEnabled)
        return;
    EmitIfCreated(over ? mEnterSignal : mExitSignal);
    EmitIfCreated(mIsOverSignal, over ? 1 : 0);
}

bool SmartComponentMouseGroup::RegisterSignalOnDemand(const std::string& name)
{
    if (name == "MouseEnterVoid")
        CreateSignal(*this, name, mEnterSignal);
    else if (name == "MouseExitVoid")
        CreateSignal(*this, name, mExitSignal);
    else if (name == "MouseIsOverGroup")
        CreateSignal(*this, name, mIsOverSignal);
    else
        return SmartComponent::RegisterSignalOnDemand(name);
    return true;
}

bool SmartComponentMouseGroup::RegisterSlotOnDemand(const std::string& name)
{
    if (name != "DisableMouseEvents")
        return SmartComponent::RegisterSlotOnDemand(name);
    // 0 turns the signals on and any other number turns them off; the switch itself emits nothing.
    RegisterSlot<void(int)>(name, [this](int disable) { mMouseEventsEnabled = disable == 0; });
    return true;
}

void SmartComponentMouseGroup::InitAfterAllGUILoaded(SShared&)
{
    EmitIfCreated(mIsOverSignal, 0);
}

DropComponentMouseGroup::DropComponentMouseGroup(const std::string& name) : SmartComponent(name) {}

DropComponentMouseGroup::~DropComponentMouseGroup()
{
    mIsOverSignal.reset();
    mExitSignal.reset();
    mEnterSignal.reset();
}

void DropComponentMouseGroup::itemDragEnter(const SourceDetails&)
{
    // Coming back from a nested drop target brings another enter while the flag is still set,
    // because the exit onto that target was ignored. It must not be reported twice.
    if (mDragOver)
        return;
    mDragOver = true;
    EmitIfCreated(mEnterSignal);
    EmitIfCreated(mIsOverSignal, 1);
}

void DropComponentMouseGroup::itemDragExit(const SourceDetails&)
{
    // The exit's position tells nothing here: the framework gives the position in the new target,
    // or with no new target the press's position in the drag's source.
    if (!mDragOver || IsDragInside())
        return;
    // Cleared before the signals go out, so that a slot asking IsDragOver gets the new state;
    // itemDragEnter sets it early for the same reason.
    mDragOver = false;
    EmitIfCreated(mExitSignal);
    EmitIfCreated(mIsOverSignal, 0);
}

bool DropComponentMouseGroup::IsDragInside() const
{
    const juce::Desktop& desktop = juce::Desktop::getInstance();
    const juce::MouseInputSource* dragging = desktop.getDraggingMouseSource(0);
    const juce::MouseInputSource pointer = dragging != nullptr ? *dragging : desktop.getMainMouseSource();
    // Both sides are in screen coordinates. The right and bottom edges are excluded: a group 100
    // wide at screen x 200 contains x 200 to 299.
    return getScreenBounds().contains(pointer.getScreenPosition().roundToInt());
}

bool DropComponentMouseGroup::RegisterSignalOnDemand(const std::string& name)
{
    if (name == "ItemDragEnterVoid")
        CreateSignal(*this, name, mEnterSignal);
    else if (name == "ItemDragExitVoid")
        CreateSignal(*this, name, mExitSignal);
    else if (name == "ItemDragIsOverGroup")
        CreateSignal(*this, name, mIsOverSignal);
    else
        return SmartComponent::RegisterSignalOnDemand(name);
    return true;
}

void DropComponentMouseGroup::InitAfterAllGUILoaded(SShared&)
{
    // Only the int signal carries a starting value; enter and exit stay silent.
    EmitIfCreated(mIsOverSignal, 0);
}

void SmartComponentOver::DrawOverlay(juce::Graphics& g)
{
    // Draw is empty in this class, so the base version is called by name. The base overlay follows
    // and so stays on top of the looks.
    SmartComponent::Draw(g);
    SmartComponent::DrawOverlay(g);
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
