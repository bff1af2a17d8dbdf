/*
 * Turns drag-and-drop callbacks into signals and a highlight colour for a slot that receives one
 * preset. A drag passes AcceptsDragEvents first; entering and leaving then change mCurrentColour,
 * emit signals and pass the event on to the enclosing zones, while a drop emits the preset's path
 * with the slot. DrawOverlay paints mCurrentColour, which a timer-driven flash changes as well, so
 * the drag handlers stop the timer before they set it. UpdateAfterChildrenLoading must run before
 * the first drag, since it reads the colour the target returns to.
 */
#include "jucevelmaralib/src/PresetWidgets/DropPresetComponent.h"

#include "jucevelmaralib/src/Preset/IPresetDragSource.h"
#include "jucevelmaralib/src/SmartComponent/MouseGroups.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/graphics/AColour.h"

#include "basictools/log/CLog.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr int kFlashStartMs = 10;
constexpr int kFlashStepMs = 100;
constexpr unsigned kFlashSteps = 10;

// Null when the dragged component is gone or doesn't implement IPresetDragSource; callers test for
// that or run after AcceptsDragEvents has.
const IPresetDragSource* PresetSourceOf(const juce::DragAndDropTarget::SourceDetails& details)
{
    return dynamic_cast<const IPresetDragSource*>(details.sourceComponent.get());
}

// The drag-over zones around a target: a drag that reaches the target is over them too, though the
// framework tells only the innermost target.
template <typename Tell>
void TellEnclosingDropGroups(juce::Component& target, Tell tell)
{
    for (juce::Component* parent = target.getParentComponent(); parent != nullptr;
         parent = parent->getParentComponent())
        if (auto* group = dynamic_cast<DeclarativeUI::DropComponentMouseGroup*>(parent))
            tell(*group);
}

}  // namespace

DropPresetComponent::DropPresetComponent(const std::string& title, int slotIndex, bool dragOnly)
    : SmartComponent(title), mSlotIndex(slotIndex), mDragOnly(dragOnly)
{
    RegisterSignal("SlotToLoad", &mSlotToLoad);
    RegisterSignal("DragEnteredOnDragOnly", &mDragEnteredOnDragOnly);
    RegisterSignal("DragEnter", &mDragEnter);
    RegisterSignal("DragExit", &mDragExit);
    RegisterSignal("DragIsOver", &mDragIsOver);
    RegisterSlot<void()>("StartDraggingPreset", [this] { StartDraggingPreset(); });
    // A value below 1 enables the target: 0 and -1 enable it, 1 and 5 disable it.
    RegisterSlot<void(int)>("DisableDropPreset", [this](int value) { mDropEnabled = value < 1; });
}

DropPresetComponent::~DropPresetComponent()
{
    stopTimer();
}

std::unique_ptr<DropPresetComponent> DropPresetComponent::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    XmlNode& node = creation.node;
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&node);
    const int slot = XMLUtils::GetBoundedIntAttribute(&node, nullptr, "slot", 0, INT_MAX,
                                                      creation.shared.numericConstants);
    const bool dragOnly = FindStyledAttribute(style, &node, "drag_only") != nullptr;
    auto target = std::make_unique<DropPresetComponent>(creation.title, slot, dragOnly);
    // Without the attribute mDragColour stays kNoColour, so neither a drag nor the flash paints
    // anything.
    if (const auto colour =
            AColour::ReadOptionalColourAttribute(&node, "fg_drag_color", style, creation.shared))
        target->SetDragColour(*colour);
    return target;
}

void DropPresetComponent::UpdateAfterChildrenLoading()
{
    if (!mDragOnly)
        mRestColour = Background().GetColour();
}

void DropPresetComponent::DrawOverlay(juce::Graphics& g)
{
    SmartComponent::DrawOverlay(g);
    // The rest colour is the background's own: painted over the children it would hide them.
    if (mDropEnabled && mCurrentColour.getARGB() != kNoColour && mCurrentColour != mRestColour)
        FillShapeWithColour(g, mCurrentColour);
}

bool DropPresetComponent::isInterestedInDragSource(const SourceDetails& details)
{
    // mDropEnabled plays no part here; AcceptsDragEvents adds it for the event handlers.
    const IPresetDragSource* source = PresetSourceOf(details);
    return source != nullptr && (mDragOnly || source->CountDraggedPresets() == 1);
}

bool DropPresetComponent::AcceptsDragEvents(const SourceDetails& details)
{
    return mDropEnabled && isInterestedInDragSource(details);
}

void DropPresetComponent::itemDragEnter(const SourceDetails& details)
{
    if (!AcceptsDragEvents(details))
        return;
    // A flash still running would overwrite the highlight at its next step.
    stopTimer();
    mDragEnter();
    mDragIsOver(1);
    if (mDragOnly) {
        mDragEnteredOnDragOnly(1);
    } else {
        mCurrentColour = mDragColour;
        repaint();
    }
    TellEnclosingDropGroups(
        *this, [&](DeclarativeUI::DropComponentMouseGroup& group) { group.itemDragEnter(details); });
}

void DropPresetComponent::itemDragExit(const SourceDetails& details)
{
    if (!AcceptsDragEvents(details))
        return;
    stopTimer();
    mDragExit();
    mDragIsOver(0);
    if (!mDragOnly) {
        mCurrentColour = mRestColour;
        repaint();
    }
    // A zone stays lit while the pointer is still inside it.
    TellEnclosingDropGroups(
        *this, [&](DeclarativeUI::DropComponentMouseGroup& group) { group.itemDragExit(details); });
}

void DropPresetComponent::itemDropped(const SourceDetails& details)
{
    if (!AcceptsDragEvents(details) || mDragOnly)
        return;
    stopTimer();
    mCurrentColour = mRestColour;
    repaint();
    // The source can't be null here, as AcceptsDragEvents has just checked it.
    const std::string path = PresetSourceOf(details)->GetFirstPresetPath();
    LOG_NOTICE("gui", "drop on slot ", mSlotIndex, " preset ", path);
    // A source without a path is logged but loads nothing.
    if (!path.empty())
        mSlotToLoad(path, mSlotIndex);
}

void DropPresetComponent::StartDraggingPreset()
{
    if (!mDropEnabled || mDragOnly)
        return;
    // Starting again during a flash restarts it at full strength.
    mFadeStep = kFlashSteps;
    startTimer(kFlashStartMs);
}

void DropPresetComponent::timerCallback()
{
    stopTimer();
    // After the step at 0 the unsigned counter has wrapped to its largest value, which is above
    // kFlashSteps: this ends the flash, as startTimer below isn't reached.
    if (!mDropEnabled || mDragOnly || mFadeStep > kFlashSteps)
        return;
    // Scales the drag colour's own alpha by mFadeStep tenths: alpha 255 at step 9 gives 229.5,
    // rounded to 230, and alpha 128 at step 5 gives 64.
    const double alpha = mDragColour.getAlpha() / 255.0 * mFadeStep * 0.1 * 255.0;
    mCurrentColour =
        mDragColour.withAlpha(static_cast<juce::uint8>(std::clamp(std::lround(alpha), 0L, 255L)));
    repaint();
    --mFadeStep;
    startTimer(kFlashStepMs);
}

}  // namespace Velmara::JuceVelmaraLib
