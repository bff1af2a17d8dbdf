/*
 * Ties two discrete parameters, the loop held in mLoop and the two pins together. Values from the
 * model arrive in UpdateViewFromModel, where an end or start that breaks the loop rules is
 * corrected and written back. Inserted and removed points and dragged pins take the other way: the
 * LoopBounds functions work out the new loop, and ApplyLoop stores it, writes what changed and
 * moves the pins. mLoopShown and the status decide whether the pins or the mark on the sustain
 * point are seen.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/LoopableMultipointEnvelopEditor.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include "basictools/log/CLog.h"
#include "declarativecore/IParameterController.h"

#include <algorithm>
#include <utility>

namespace Velmara::JuceVelmaraLib {

LoopableMultipointEnvelopEditor::LoopableMultipointEnvelopEditor(
    const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
    const std::vector<int>& paramIds, IPresetManager* presetManager)
    : BasicMultiPointEnvelopEditor(name, generator, paramIds, presetManager),
      mStartPin(name + "StartPin", 0, *this),
      mEndPin(name + "EndPin", 1, *this)
{
    // A name needs only to contain the text, so a prefix such as "Env " does no harm. If two
    // parameters match, the later one wins; without a match the id stays -1, which the reading and
    // writing below treat as absent.
    for (const int id : paramIds) {
        const std::string param = GetParamName(id);
        if (param.find("Sustain Point") != std::string::npos)
            mSustainParam = id;
        else if (param.find("Loop Start") != std::string::npos)
            mLoopStartParam = id;
        else if (param.find("Display Sust Point") != std::string::npos)
            mDisplayParam = id;
    }
}

LoopableMultipointEnvelopEditor::~LoopableMultipointEnvelopEditor()
{
    // The pins are members of this class, so they leave the child list before they are destroyed.
    removeChildComponent(&mStartPin);
    removeChildComponent(&mEndPin);
}

std::unique_ptr<DeclarativeUI::SmartComponent> LoopableMultipointEnvelopEditor::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    auto editor = std::make_unique<LoopableMultipointEnvelopEditor>(
        creation.title, attributes.builder, attributes.paramIds, creation.builder.GetPresetManager());
    editor->InitFromAttributes(creation.title, creation.node, creation.shared, attributes, false);
    editor->InitFromNode(creation.node, creation.shared);
    return editor;
}

void LoopableMultipointEnvelopEditor::InitFromNode(const XmlNode& node, DeclarativeUI::SShared& shared)
{
    BasicMultiPointEnvelopEditor::InitFromNode(node, shared);
    mPins.Read(node, shared);
}

// An absent or unbound parameter reads as index 0.
int LoopableMultipointEnvelopEditor::ReadIndex(int paramId)
{
    IParameterController* controller = paramId < 0 ? nullptr : FindBoundController(paramId);
    return controller == nullptr ? 0 : controller->GetDiscreteIndex();
}

void LoopableMultipointEnvelopEditor::WriteIndex(int paramId, int index)
{
    // The index is scaled by the maximum number of points rather than the current count, so a
    // stored index keeps its value when points come and go: with 8 slots, index 3 is 3/7 whether
    // four or eight points are in use.
    if (paramId >= 0 && FindBoundController(paramId) != nullptr)
        SetParamValue(paramId, DiscreteValue(index, GetMaxPoints()), false);
}

void LoopableMultipointEnvelopEditor::UpdateAfterChildrenLoading()
{
    BasicMultiPointEnvelopEditor::UpdateAfterChildrenLoading();
    addAndMakeVisible(mStartPin);
    addAndMakeVisible(mEndPin);
    LayoutOwnedChildren();
    // The display flag goes first because LoopEndChanged treats a shown and a hidden loop
    // differently. The end comes before the start; LoopEndChanged reads the start as well, so the
    // last call often finds nothing left to change.
    for (const int param : {mDisplayParam, mSustainParam, mLoopStartParam})
        if (param >= 0)
            UpdateViewFromModel(static_cast<std::uint32_t>(param));
}

void LoopableMultipointEnvelopEditor::LayoutOwnedChildren()
{
    BasicMultiPointEnvelopEditor::LayoutOwnedChildren();
    const int side = static_cast<int>(static_cast<float>(getHeight()) * mPins.pinSize);
    // Sizes must be set before the pins are placed, since the end pin is offset by its own width.
    mStartPin.setSize(side, side);
    mEndPin.setSize(side, side);
    PlacePin(0);
    PlacePin(1);
    repaint();
}

void LoopableMultipointEnvelopEditor::PlacePin(int pin)
{
    const int index = pin == 0 ? mLoop.start : mLoop.end;
    // An index without a point gives -1, which puts the start pin at the left edge and the end pin
    // wholly outside it. Otherwise the start pin's left edge and the end pin's right edge lie on
    // the point's centre.
    const int centre = index >= 0 && index < GetPointCount() ? GetPointCentre(index).x : -1;
    LooperPin& handle = GetPin(pin);
    handle.setTopLeftPosition(pin == 0 ? centre : centre - handle.getWidth(), 0);
    repaint();
}

void LoopableMultipointEnvelopEditor::UpdateViewFromModel(std::uint32_t paramId)
{
    const int id = static_cast<int>(paramId);
    if (id == mSustainParam)
        LoopEndChanged();
    else if (id == mLoopStartParam)
        LoopStartChanged();
    else if (id == mDisplayParam)
        SetLoopEnabled(FindBoundController(id)->GetValue() > 0.0f);
    else
        BasicMultiPointEnvelopEditor::UpdateViewFromModel(paramId);
}

// Takes a new end from the model. The end is held to win over the start here: where the two
// collide, the start usually gives way.
void LoopableMultipointEnvelopEditor::LoopEndChanged()
{
    mLoop.start = ReadIndex(mLoopStartParam);
    const int e = ReadIndex(mSustainParam);
    if (!mLoopShown) {
        // While hidden, the end is the sustain point. If it falls on the last point and the rules
        // forbid that, it steps back one and is written: with five points, 4 becomes 3.
        if (!mPins.rules.loopOnLastPoint && e == GetPointCount() - 1)
            SetLoopEnd(e - 1, true);
        else
            SetLoopEnd(e, false);
        return;
    }
    if (e == mLoop.end)
        return;
    const int s = mLoop.start;
    // The end has reached or passed the start, so the start is pulled along: start 2 with a new
    // end of 1 gives {0, 1}. A start at 0 has no room to give, so under the strict rule the next
    // branch pushes the end to 1 instead.
    if (e <= s && (s >= 1 || (mPins.rules.supportEmptyLoop && s == 0))) {
        mLoop = {std::max(e - Span(), 0), e};
        WriteIndex(mLoopStartParam, mLoop.start);
    } else if (e <= s) {
        mLoop.end = s + 1;
        WriteIndex(mSustainParam, mLoop.end);
    } else if (e > LastEnd()) {
        mLoop.end = LastEnd();
        WriteIndex(mSustainParam, mLoop.end);
        LOG_WARNING("gui", "[MSEG] Pt ", mLoop.end);
    } else {
        mLoop.end = e;
    }
    PlacePin(0);
    PlacePin(1);
}

// The counterpart for a new start, which here wins over the end: start 2 arriving with end 2 gives
// {2, 3} under the strict rule, and the end is written. If the end lies past LastEnd, the start is
// set from it instead and written back.
void LoopableMultipointEnvelopEditor::LoopStartChanged()
{
    const int a = ReadIndex(mLoopStartParam);
    const int b = ReadIndex(mSustainParam);
    // The end is taken over before the early return, so mLoop follows the model even when the
    // start is unchanged.
    mLoop.end = b;
    if (a == mLoop.start)
        return;
    const bool endValid = b <= LastEnd();
    if ((a < b || (a <= b && mPins.rules.supportEmptyLoop)) && endValid) {
        mLoop.start = a;
    } else if (endValid) {
        mLoop = {a, a + Span()};
        WriteIndex(mSustainParam, mLoop.end);
        PlacePin(1);
    } else {
        mLoop.start = std::max(b - Span(), 0);
        WriteIndex(mLoopStartParam, mLoop.start);
    }
    PlacePin(0);
}

// Indices at or below 0 or past LastEnd are ignored. A start at or after the new end moves to one
// before it and is written even without notify, which governs the end alone: end 2 with start 3
// gives {1, 2}.
void LoopableMultipointEnvelopEditor::SetLoopEnd(int index, bool notify)
{
    if (index <= 0 || index > LastEnd())
        return;
    if (mLoop.start >= index && mLoop.start >= 1) {
        mLoop.start = index - 1;
        WriteIndex(mLoopStartParam, mLoop.start);
    }
    mLoop.end = index;
    if (!mLoopShown)
        MarkSustainPoint();
    if (notify)
        WriteIndex(mSustainParam, index);
    repaint();
}

void LoopableMultipointEnvelopEditor::MarkSustainPoint()
{
    // Visits every point, so the old mark goes as the new one is set, and with the loop shown no
    // point keeps one.
    for (int i = 0; i < GetPointCount(); ++i)
        GetPoint(i).SetSustainMark(!mLoopShown && i == mLoop.end);
}

void LoopableMultipointEnvelopEditor::SetLoopEnabled(bool on)
{
    mLoopShown = on;
    // Marks change only in the editing status; SetStatus calls this again with the same flag on
    // entering it, which brings them up to date.
    if (mLoop.end >= 0 && mLoop.end < GetPointCount() && GetStatus() == 3)
        MarkSustainPoint();
    PlacePin(0);
    PlacePin(1);
    ShowPins(on && GetStatus() == 3);
    repaint();
}

void LoopableMultipointEnvelopEditor::ShowPins(bool shown)
{
    // Hidden pins also go to the back, are disabled and let clicks through, so that they can't
    // take the mouse from the points. Passing false to toFront leaves the keyboard focus where it
    // is.
    for (LooperPin* pin : {&mStartPin, &mEndPin}) {
        if (shown)
            pin->toFront(false);
        else
            pin->toBack();
        pin->setVisible(shown);
        pin->setEnabled(shown);
        pin->setInterceptsMouseClicks(shown, shown);
    }
}

void LoopableMultipointEnvelopEditor::SetStatus(int status)
{
    BasicMultiPointEnvelopEditor::SetStatus(status);
    if (status == 3)
        SetLoopEnabled(mLoopShown);
    else
        ShowPins(false);
}

void LoopableMultipointEnvelopEditor::UpdatePoint(int index)
{
    BasicMultiPointEnvelopEditor::UpdatePoint(index);
    // Two separate tests, because an empty loop has both pins on one point.
    if (index == mLoop.start)
        PlacePin(0);
    if (index == mLoop.end)
        PlacePin(1);
}

void LoopableMultipointEnvelopEditor::ApplyLoop(const LoopBounds& loop)
{
    // The new loop is stored before anything is written, and the old one is kept to tell which
    // parameters need a write.
    const LoopBounds old = std::exchange(mLoop, loop);
    if (loop.end != old.end)
        WriteIndex(mSustainParam, loop.end);
    if (loop.start != old.start)
        WriteIndex(mLoopStartParam, loop.start);
    if (!mLoopShown)
        MarkSustainPoint();
    PlacePin(0);
    PlacePin(1);
}

int LoopableMultipointEnvelopEditor::InsertPoint(int x, int y, float curveBefore, float curveAfter,
                                                 bool notify)
{
    const int index = BasicMultiPointEnvelopEditor::InsertPoint(x, y, curveBefore, curveAfter, notify);
    // The base returns -1 when no slot is free, and then the loop stays as it is. The same holds
    // without notify, when neither the boundaries nor their parameters are touched.
    if (index >= 0 && notify)
        ApplyLoop(LoopAfterInsert(mLoop, index));
    return index;
}

void LoopableMultipointEnvelopEditor::RemovePoint(int index, bool notify)
{
    const int before = GetPointCount();
    BasicMultiPointEnvelopEditor::RemovePoint(index, notify);
    // The count is compared so that the loop shifts only if a point really went. LoopAfterRemove
    // expects the count after the removal, which is why it is read again.
    if (index > 0 && notify && GetPointCount() != before)
        ApplyLoop(LoopAfterRemove(mLoop, index, GetPointCount()));
}

void LoopableMultipointEnvelopEditor::OnPointDoubleClicked(DraggablePoint&, int index,
                                                           const juce::MouseEvent&)
{
    if (mLoopShown)
        return;
    SetLoopEnd(index, true);
    repaint();
}

void LoopableMultipointEnvelopEditor::OnPinGrabbed(int pin)
{
    // The first pin grabbed holds until its own release, so OnPinMoved ignores the other one
    // meanwhile.
    if (mHeldPin < 0)
        mHeldPin = pin;
}

// Returns the pin held before the release, or -1 if none was.
int LoopableMultipointEnvelopEditor::OnPinReleased(int pin)
{
    const int held = mHeldPin;
    if (pin == mHeldPin)
        mHeldPin = -1;
    return held;
}

void LoopableMultipointEnvelopEditor::OnPinMoved(int pin, int x, int)
{
    if (pin != mHeldPin)
        return;
    std::vector<int> centres;
    for (int i = 0; i < GetPointCount(); ++i)
        centres.push_back(GetPointCentre(i).x);
    // The loop line: the start pin's left edge, the end pin's right edge.
    const int line = pin == 0 ? x : x + GetPin(pin).getWidth();
    // With points 200 pixels apart, an end line dragged from 600 to 490 is 90 from point 2 and 110
    // from point 3, so it takes point 2. ApplyLoop then puts the pin on that point, which makes it
    // jump from point to point.
    const int nearest = NearestPoint(centres, line);
    if (nearest == (pin == 0 ? mLoop.start : mLoop.end))
        return;
    LoopBounds loop = mLoop;
    if (pin == 0)
        loop.start = StartPinTarget(nearest, mLoop, mPins.rules);
    else
        loop.end = EndPinTarget(nearest, mLoop, GetPointCount(), mPins.rules);
    ApplyLoop(loop);
    repaint();
}

void LoopableMultipointEnvelopEditor::DrawOverlay(juce::Graphics& g)
{
    BasicMultiPointEnvelopEditor::DrawOverlay(g);
    if (mLoopShown && mStartPin.isVisible() && mEndPin.isVisible())
        mPins.DrawLoop(mStartPin, mEndPin, g, getHeight());
}

}  // namespace Velmara::JuceVelmaraLib
