/*
 * Spreads one press-and-drag over several controls by listening to each of them. A click stores
 * the starting state; each drag event is converted to the parent's coordinates and then either
 * switches the button under the pointer or chooses a slider, which HandOver and Press treat as if
 * the user had pressed it. The release ends those presses and resets the gesture. Classic and
 * framework sliders share the templates but keep separate runs, so a drag never crosses between
 * the families. Two flags keep events that the selector itself sends from being handled as new
 * user input.
 */
#include "jucevelmaralib/src/actions/ClickAndDragSelector/ClickAndDragSelector.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonControlled.h"
#include "jucevelmaralib/src/widgets/classicsliders/ClassicSlider.h"
#include "jucevelmaralib/src/widgets/sliders/ISlider.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/ControlNodes.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

using DeclarativeUI::SmartComponent;

// Where a classic slider's drag looks when the pointer has left the row: the pointer's x at the
// press height for vertical kinds, the press x at the pointer's height for horizontal ones, else
// the parent's origin.
juce::Point<int> SecondPointOf(Slider::Style style, juce::Point<int> mouse, juce::Point<int> press)
{
    // With a press at (10, 50) and the pointer at (40, 200), a vertical fader looks at (40, 50)
    // and a horizontal one at (10, 200).
    switch (style) {
        case Slider::kVerticalFader:
        case Slider::kVerticalBar:
        case Slider::kVerticalFaderAndBar:
        case Slider::kDraggableIcon:
            return {mouse.x, press.y};
        case Slider::kHorizontalFader:
        case Slider::kHorizontalBar:
        case Slider::kHorizontalFaderAndBar:
            return {press.x, mouse.y};
        default:
            return {};
    }
}

// A framework slider begins a change gesture on every press: one still open from an earlier press
// of this drag ends first, so every gesture begun is ended. A classic slider opens one at most.
void EndOpenGesture(Slider&) {}

// Press selects the overload by slider type at compile time. A gesture parameter of -1 means none
// was recorded, so the main parameter's gesture is closed instead.
void EndOpenGesture(ISlider& slider)
{
    if (slider.mButtonDown)
        slider.SetParamGesture(
            slider.mGestureParamId != -1 ? slider.mGestureParamId : slider.GetMainParameterId(), false);
}

}  // namespace

std::unique_ptr<ClickAndDragSelector> ClickAndDragSelector::Create(
    const DeclarativeUI::ActionCreation& creation)
{
    DeclarativeUI::SShared& shared = creation.shared;
    const std::string parentName =
        XMLUtils::GetRequiredStringAttribute(shared, "parent-name", &creation.node, nullptr, "");
    SmartComponent* parent = shared.FindComponent(parentName);
    if (!parent)
        VELMARA_THROW("Parentcomponent " + parentName + " not found for ClickAndDragSelector " +
                      creation.title);
    auto selector = std::make_unique<ClickAndDragSelector>(creation.title, parent);
    DeclarativeUI::ForEachChildNode(
        creation.node, shared, DeclarativeUI::kNoControlNodeFlags, [&](XmlNode* child) {
            const std::string name =
                XMLUtils::GetRequiredStringAttribute(shared, "component", child, nullptr, "");
            SmartComponent* component = shared.FindComponent(name);
            // isParentOf accepts a component at any depth below the parent, not just a direct
            // child.
            if (!component || !parent->isParentOf(component))
                VELMARA_THROW("Child component " + name + " not found for ClickAndDragSelector " +
                              creation.title);
            // The click has to arrive before the first drag event, because it stores the state to
            // spread. Without it mButtonState would still be -1, which DragButtons takes as off.
            if (!component->GetClickOnMouseDown())
                VELMARA_THROW("Button " + name +
                              " should be istrigonmousedown=\"1\" to be used on ClickAndDragSelector");
            selector->AddChild(*component);
        });
    return selector;
}

ClickAndDragSelector::ClickAndDragSelector(const std::string& title, SmartComponent* parent)
    : ISmartComponentListener(title), mParent(parent)
{}

void ClickAndDragSelector::AddChild(SmartComponent& child)
{
    child.AddListener(this);
    // A button matches neither cast and only gets the listener.
    if (auto* legacy = dynamic_cast<Slider*>(&child))
        legacy->SetUnboundedDrag(false);
    if (auto* framework = dynamic_cast<ISlider*>(&child))
        framework->SetUnboundedDrag(false);
}

void ClickAndDragSelector::ComponentClicked(SmartComponent* component, const juce::MouseEvent&)
{
    // A press sent by Press can come back here as a click and would overwrite the value stored for
    // the user's own click.
    if (mPressing || !mParent)
        return;
    const char* kind = "slider";
    if (auto* button = dynamic_cast<ButtonBase*>(component)) {
        kind = "button";
        mButtonState = button->GetToggleState() ? 1.0f : 0.0f;
    } else if (auto* legacy = dynamic_cast<Slider*>(component)) {
        // The clicked slider follows its own drag until the gesture moves to another one.
        legacy->SetDragIgnored(false);
        mButtonState = legacy->GetDisplayedValue();
    } else if (auto* framework = dynamic_cast<ISlider*>(component)) {
        framework->SetDragIgnored(false);
        mButtonState = framework->GetDisplayedValue(framework->GetMainParameterId());
    } else {
        return;
    }
    LOG_DEBUG("gui", "Click on ", kind, " ", component->GetName(),
              " on the ClickAndDragSelector : ", mButtonState);
}

void ClickAndDragSelector::MouseDragged(SmartComponent* component, const juce::MouseEvent& e)
{
    if (!mParent || mPressing)
        return;
    const DragPoints points = PointsOf(*component, e);
    const bool shift = e.mods.isShiftDown();
    if (dynamic_cast<ButtonBase*>(component))
        DragButtons(*component, ComponentAt(points.mouse));
    else if (auto* legacy = dynamic_cast<Slider*>(component))
        HandOver(mLegacy, *legacy, LegacyTarget(*legacy, points, shift), e);
    else if (auto* framework = dynamic_cast<ISlider*>(component))
        HandOver(mFramework, *framework, FrameworkTarget(*framework, points, shift), e);
}

ClickAndDragSelector::DragPoints ClickAndDragSelector::PointsOf(SmartComponent& source,
                                                                const juce::MouseEvent& e) const
{
    return {mParent->getLocalPoint(&source, e.getPosition()),
            mParent->getLocalPoint(&source, e.getMouseDownPosition())};
}

SmartComponent* ClickAndDragSelector::ComponentAt(juce::Point<int> point) const
{
    // Null when nothing is hit or the hit component is not a SmartComponent. The parent itself can
    // be the hit, so callers cast the result again to the kind they need.
    return dynamic_cast<SmartComponent*>(mParent->getComponentAt(point));
}

void ClickAndDragSelector::DragButtons(SmartComponent& source, SmartComponent* under)
{
    auto* button = dynamic_cast<ButtonBase*>(under);
    const bool on = mButtonState > 0.0f;
    // Drag events keep arriving while the pointer rests on a button; skipping one that already has
    // the state avoids writing its parameter each time.
    if (!button || button->GetToggleState() == on)
        return;
    LOG_INFO("gui", "Drag on button ", source.GetName(), "->", button->GetName(),
             " on the ClickAndDragSelector : ", mButtonState);
    button->SetToggleState(on);
    if (auto* controlled = dynamic_cast<ButtonControlled*>(button))
        controlled->WriteParameterFromState();
}

Slider* ClickAndDragSelector::LegacyTarget(const Slider& source, const DragPoints& points, bool shift) const
{
    if (shift && mLegacy.current)
        return mLegacy.current;
    // With shift held and no current slider yet, the search ends here, even with null, so the
    // second point is not tried.
    if (auto* under = dynamic_cast<Slider*>(ComponentAt(points.mouse)); under || shift)
        return under;
    if (auto* second =
            dynamic_cast<Slider*>(ComponentAt(SecondPointOf(source.GetStyle(), points.mouse, points.press))))
        return second;
    // Nothing was found at either point, so the last target keeps receiving the drag. Before any
    // target exists this is null and HandOver does nothing.
    return mLegacy.current;
}

ISlider* ClickAndDragSelector::FrameworkTarget(const ISlider& source, const DragPoints& points,
                                               bool shift) const
{
    if (shift && mFramework.current)
        return mFramework.current;
    if (auto* under = dynamic_cast<ISlider*>(ComponentAt(points.mouse)); under || shift)
        return under;
    // Only the value 1 counts as horizontal; any other is treated as vertical, so there is no
    // fallback to the parent's origin as in SecondPointOf.
    const juce::Point<int> second = source.mHorizontal == 1
                                        ? juce::Point<int>{points.press.x, points.mouse.y}
                                        : juce::Point<int>{points.mouse.x, points.press.y};
    if (auto* found = dynamic_cast<ISlider*>(ComponentAt(second)))
        return found;
    return mFramework.current;
}

template <typename S>
void ClickAndDragSelector::HandOver(SliderRun<S>& run, S& source, S* target, const juce::MouseEvent& e)
{
    if (!target)
        return;
    // Until the pointer first reaches another slider, the source handles its own drag and gets no
    // extra press. Once mSwitched is set it stays set until the release, so a pointer that returns
    // to the source presses it again, as its own drags are now ignored.
    if (target != &source) {
        mSwitched = true;
        source.SetDragIgnored(true);
        source.mouseExit(e);
    }
    if (mSwitched)
        Press(*target, e);
    // The source is left out because it receives the user's real release itself. A drag from A
    // over B and C and back to B leaves B and C in the list, each once, so each gets a single
    // mouseUp.
    if (target != &source && target != run.current &&
        std::find(run.touched.begin(), run.touched.end(), target) == run.touched.end())
        run.touched.push_back(target);
    run.current = target;
}

template <typename S>
void ClickAndDragSelector::Press(S& slider, const juce::MouseEvent& e)
{
    // The press acts as the user's own (a fader jumps to the pointer); the slider's own drags stay
    // ignored until the release.
    mPressing = true;
    EndOpenGesture(slider);
    slider.SetDragIgnored(false);
    // The event carries the source's coordinates and must be converted to those of the slider
    // being pressed.
    slider.mouseDown(e.getEventRelativeTo(&slider));
    slider.SetDragIgnored(true);
    mPressing = false;
}

void ClickAndDragSelector::MouseUp(SmartComponent* component, const juce::MouseEvent& e)
{
    // The mouseUp calls made in Release can reach this listener again. A nested run would clear
    // the touched list while Release is still looping over it.
    if (mInMouseUp)
        return;
    mInMouseUp = true;
    Release(mLegacy, e);
    Release(mFramework, e);
    mButtonState = -1.0f;
    mSwitched = false;
    // The source is not in the touched list, so its ignore flag, set in HandOver, has to be
    // cleared separately.
    if (auto* legacy = dynamic_cast<Slider*>(component))
        legacy->SetDragIgnored(false);
    if (auto* framework = dynamic_cast<ISlider*>(component))
        framework->SetDragIgnored(false);
    mInMouseUp = false;
}

template <typename S>
void ClickAndDragSelector::Release(SliderRun<S>& run, const juce::MouseEvent& e)
{
    for (S* slider : run.touched) {
        slider->mouseUp(e.getEventRelativeTo(slider));
        slider->SetDragIgnored(false);
    }
    // Forgets the current slider too; otherwise shift or the fallback in the next gesture could
    // pick a target from this one.
    run = {};
}

void ClickAndDragSelector::ComponentDeleted(SmartComponent*)
{
    // The runs hold plain pointers, one of which may be the deleted component, so they are all
    // dropped without comparing. The null parent makes later clicks and drags return early, and a
    // later release finds empty lists.
    mParent = nullptr;
    mLegacy = {};
    mFramework = {};
}

}  // namespace Velmara::JuceVelmaraLib
