/*
 * Scrolls a time ruler while an editor's point is dragged near the edge of the visible window. The
 * editor's drag events run a step at once and start a timer, which repeats the step while the
 * pointer rests and sends no events. A step first moves the point by the amount of the previous
 * scroll, then works out the next scroll and applies it; mStep carries that amount from one step
 * to the next. Dragging the point makes the editor report a drag again, so mInStep marks a step in
 * progress. Mouse up or the deletion of either component stops the timer.
 */
#include "jucevelmaralib/src/actions/EnvelopePanels/MouseBoundsScroll.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/IMouseBoundsScrollComp.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/TimeRuler.h"
#include "jucevelmaralib/src/widgets/classicsliders/DraggablePoint.h"

#include "basictools/core/CException.h"
#include "declarativecore/XMLUtils.h"

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kCreateContext = "Velmara::JuceVelmaraLib::MouseBoundsScroll::Create";
constexpr const char* kConstructorContext = "Velmara::JuceVelmaraLib::MouseBoundsScroll::MouseBoundsScroll";

// Hands the name back as well, so that the caller can put it in its message when the result is
// null.
DeclarativeUI::SmartComponent* FindNamed(const DeclarativeUI::ActionCreation& creation, const char* attribute,
                                         std::string& name)
{
    name = XMLUtils::GetRequiredStringAttribute(creation.shared, attribute, &creation.node, nullptr,
                                                creation.title);
    return creation.shared.FindComponent(name);
}

}  // namespace

MouseBoundsScroll::MouseBoundsScroll(const std::string& title, TimeRuler* ruler,
                                     DeclarativeUI::SmartComponent* editor)
    : ISmartComponentListener(title),
      mRuler(ruler),
      mScrolled(dynamic_cast<IMouseBoundsScrollComp*>(editor)),
      mEditor(editor),
      mTimer(DeclarativeUI::MakeWidgetTimer([this] { Step(); }))
{
    // Has to come before the cast check: a null editor also makes mScrolled null, and that message
    // reads the editor's name.
    if (editor == nullptr)
        throw CException("Dragged Comp  is NULL ", kConstructorContext, __LINE__);
    if (ruler == nullptr)
        throw CException("TimeRuler is NULL " + title, kConstructorContext, __LINE__);
    if (mScrolled == nullptr)
        throw CException("Dragged Comp " + editor->getName().toStdString() + " is not a IMouseDragAutoComp ",
                         kConstructorContext, __LINE__);
    // Registered after the checks, so a constructor that throws leaves no listener behind. The
    // ruler is listened to for its deletion.
    editor->AddListener(this);
    ruler->AddListener(this);
}

std::unique_ptr<MouseBoundsScroll> MouseBoundsScroll::Create(const DeclarativeUI::ActionCreation& creation)
{
    std::string name;
    DeclarativeUI::SmartComponent* editor = FindNamed(creation, "dragged-comp", name);
    if (editor == nullptr)
        throw CException("Dragged Comp " + name + " not found for MouseBoundsScroll " + creation.title,
                         kCreateContext, __LINE__);
    if (dynamic_cast<IMouseBoundsScrollComp*>(editor) == nullptr)
        throw CException("Dragged Comp " + name + " is not a IMouseDragAutoComp ", kCreateContext, __LINE__);
    // Overwrites name, so the messages about the editor have to be thrown before this lookup.
    DeclarativeUI::SmartComponent* found = FindNamed(creation, "time-ruler", name);
    if (found == nullptr)
        throw CException("TimeRuler " + name + " not found for MouseBoundsScroll " + creation.title,
                         kCreateContext, __LINE__);
    auto* ruler = dynamic_cast<TimeRuler*>(found);
    if (ruler == nullptr)
        throw CException("TimerRuler " + name + " is not a TimeRuler ", kCreateContext, __LINE__);
    return std::make_unique<MouseBoundsScroll>(creation.title, ruler, editor);
}

// Callers check both pointers first. The margin is half the point's width, 5 for a 10-pixel point,
// so the scroll starts when the point's side reaches the edge, not its centre.
int MouseBoundsScroll::ComputeStep() const
{
    const juce::Component* point = mScrolled->GetAutoScrollPosition(mScrolled->GetLastDraggedIndex());
    const int margin = point == nullptr ? 0 : static_cast<int>(static_cast<float>(point->getWidth()) * 0.5f);
    return mRuler->GetEdgeScrollStep(mScrolled->GetLastDraggedX(), margin);
}

void MouseBoundsScroll::MouseDragged(DeclarativeUI::SmartComponent*, const juce::MouseEvent&)
{
    if (mScrolled == nullptr || mRuler == nullptr)
        return;
    // DragPointAgain leads back here through the editor; without this test a step would start
    // another step inside itself.
    if (!mInStep)
        Step();
    if (mTimer->IsRunning())
        return;
    // Step may just have moved the ruler, so the amount is worked out again from its new position
    // before the timer takes over.
    mStep = ComputeStep();
    mTimer->Start(kPeriodMs);
}

void MouseBoundsScroll::MouseUp(DeclarativeUI::SmartComponent*, const juce::MouseEvent&)
{
    mTimer->Stop();
    // Kept, the step would shift the point of the next drag at its first event.
    mStep = 0;
}

void MouseBoundsScroll::ComponentDeleted(DeclarativeUI::SmartComponent* component)
{
    // mScrolled is the same object seen through another base, so both pointers are cleared
    // together.
    if (component == mEditor) {
        mEditor = nullptr;
        mScrolled = nullptr;
        mTimer->Stop();
    }
    if (component == static_cast<DeclarativeUI::SmartComponent*>(mRuler)) {
        mRuler = nullptr;
        mTimer->Stop();
    }
}

void MouseBoundsScroll::Step()
{
    if (mScrolled == nullptr || mRuler == nullptr)
        return;
    mInStep = true;
    // Uses the amount of the previous scroll, so it must run before mStep is replaced. With mStep
    // at -2, the point goes from 99 to 101, then the ruler from -4 to -6.
    if (mStep != 0)
        DragPointAgain();
    mStep = ComputeStep();
    if (mStep != 0)
        mRuler->ScrollBy(mStep);
    mInStep = false;
}

void MouseBoundsScroll::DragPointAgain()
{
    const int index = mScrolled->GetLastDraggedIndex();
    auto* point = dynamic_cast<DraggablePoint*>(mScrolled->GetAutoScrollPosition(index));
    if (index == -1 || point == nullptr || mScrolled->GetLastDragEvent() == nullptr)
        return;
    // The editor replaces its stored event while the point handles it: drag with a copy.
    const juce::MouseEvent drag = *mScrolled->GetLastDragEvent();
    // The opposite sign keeps the point under a still pointer: when the ruler moves 2 pixels left,
    // the content below the pointer is 2 pixels further right.
    point->ShiftDragAnchor(-mStep);
    point->mouseDrag(drag);
}

}  // namespace Velmara::JuceVelmaraLib
