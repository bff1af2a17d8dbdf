/*
 * Shows notes as a row of sliders, one for each pair of step and voice, and keeps the sliders in
 * line with the bound parameters. After the children are loaded, the sliders are stored by slot
 * and this object listens to them; parameter changes and layout passes then go through
 * UpdateSlider. A click makes one slider the selection and announces it by signal, while
 * SetEditedNote adds to the selection or clears it. Mouse events on one slider are copied to the
 * other selected ones, which relies on the press having recorded a point for each of them first.
 */
#include "jucevelmaralib/src/widgets/PianoRoll/VelocityRollWithFloatParams.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/widgets/sliders/ISlider.h"

#include "basictools/core/CException.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <climits>

namespace Velmara::JuceVelmaraLib {

namespace {

// The grid's row count matches the pitch items 0 to 127 that UpdateSlider accepts as notes, so the
// two must change together.
constexpr unsigned kRows = 128;

// An attribute missing from the slider's own table is skipped, so a kind of slider without a fader
// colour or border can still be used here.
void SetSliderAttribute(ISlider& slider, const std::string& name, const AttributeValue& value)
{
    if (slider.GetAttributesTable().FindAttribute(name) != nullptr)
        slider.SetAttributeValue(name, value);
}

// A copy of the event for another slider, at `at` with the press at `down`.
juce::MouseEvent EventFor(const juce::MouseEvent& e, ISlider& slider, juce::Point<float> at,
                          juce::Point<float> down)
{
    // Both points must already be in the target slider's coordinates, since nothing is converted
    // here. Modifiers, times and click count stay those of the real event, and the slider stands
    // as both the event's component and its originator.
    return juce::MouseEvent(e.source, at, e.mods, e.pressure, e.orientation, e.rotation, e.tiltX, e.tiltY,
                            &slider, &slider, e.eventTime, down, e.mouseDownTime, e.getNumberOfClicks(),
                            e.mouseWasDraggedSinceMouseDown());
}

}  // namespace

VelocityRollWithFloatParams::VelocityRollWithFloatParams(
    const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
    const DeclarativeUI::ParamList& params, const FloatRollLayout& layout, bool edit)
    : PianoRoll(title, generator, params, kRows, static_cast<unsigned>(layout.steps), edit, FloatLayout{}),
      ISmartComponentListener(title),
      mLayout(layout)
{
    mTrackLengthRole = layout.TrackLength();
    mDefaultStepsPerColumn = layout.voices;
    for (std::size_t role = 0; role < 9; ++role)
        if (!IsBound(role))
            throw CException(
                "Velocity Roll : unable to find mandatory parameter : IsRunning, "
                "PositionPointerCurrentStep, PositionPointerInStep, Pitch_Sx, Length_Sx, and Velocity_Sx",
                "jucevelmaralib/src/widgets/VelocityRollWithFloatParams", __LINE__);
    RegisterSlot<void(int, int)>("SetEditedNote",
                                 [this](int step, int voice) { SetEditedNote(step, voice); });
    // These starting values replace those the grid was built with. A value that is not bound has
    // an empty vector, for which the fill does nothing.
    StepGrid& grid = GetGrid();
    std::fill(grid.param1.begin(), grid.param1.end(), 1.0f);
    std::fill(grid.param2.begin(), grid.param2.end(), 0.8f);
    RegisterSignal("CurentNoteChanged", &mCurrentNoteChanged);
}

VelocityRollWithFloatParams::~VelocityRollWithFloatParams()
{
    // The sliders hold this object as a listener, so it must be taken off before it goes away. An
    // entry can be null when the search for sliders threw part way.
    for (ISlider* slider : mSliders)
        if (slider != nullptr)
            slider->RemoveListener(this);
}

std::unique_ptr<DeclarativeUI::SmartComponent> VelocityRollWithFloatParams::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    const ConstantTable& constants = creation.shared.numericConstants;
    // Negative results are raised to 0, because the counts size the slider table and the step
    // count is cast to unsigned in the constructor. A count of 0 is thus possible, and later code
    // checks for it before dividing.
    const auto read = [&](const char* name, int fallback) {
        return std::max(
            XMLUtils::GetBoundedIntAttribute(&creation.node, nullptr, name, fallback, INT_MAX, constants), 0);
    };
    const FloatRollLayout layout{read("steps-count", 64), read("max-steps-per-column", 6)};
    const bool edit = GetStyledBoolAttribute(&creation.node, nullptr, "edit", false, constants);
    auto roll = std::make_unique<VelocityRollWithFloatParams>(
        creation.title, attributes.builder, DeclarativeUI::MakeParamList(attributes, layout.Names()), layout,
        edit);
    roll->InitFromNode(creation.node, creation.shared.GetPredefinedStyleNode(&creation.node),
                       creation.shared);
    return roll;
}

juce::Colour VelocityRollWithFloatParams::GetNoteColour(float velocity) const
{
    return SaturatedByVelocity(GetLook().steps, velocity);
}

void VelocityRollWithFloatParams::UpdateAfterChildrenLoading()
{
    // All slots start as null and are filled by name. Listeners are added in a second pass, once
    // every slider has been found, so a missing one throws before any slider refers to this
    // object.
    mSliders.assign(mLayout.Cells(), nullptr);
    for (int s = 0; s < mLayout.steps; ++s)
        for (int v = 0; v < mLayout.voices; ++v) {
            const std::string name = GetName() + "_Slider_S" + std::to_string(s) + "_I" + std::to_string(v);
            auto* slider = dynamic_cast<ISlider*>(FindOwnedChild(name));
            if (slider == nullptr)
                throw CException("Missing sliders", "jucevelmaralib/src/widgets/VelocityRollWithFloatParams",
                                 __LINE__);
            mSliders[mLayout.Slot(s, v)] = slider;
        }
    for (ISlider* slider : mSliders)
        slider->AddListener(this);
    for (std::size_t i = 0; i < mSliders.size(); ++i)
        UpdateSlider(i);
}

void VelocityRollWithFloatParams::LayoutOwnedChildren()
{
    // The base lays out the children first, and the widths derived from the notes are set
    // afterwards so that they have the last word. Before the sliders are found the table is empty
    // and the loop does nothing.
    PianoRoll::LayoutOwnedChildren();
    for (std::size_t i = 0; i < mSliders.size(); ++i)
        UpdateSlider(i);
}

void VelocityRollWithFloatParams::UpdateSlider(std::size_t index)
{
    // An index past the table or a slot not yet filled is ignored, and the check on voices guards
    // the division and remainder below.
    ISlider* slider = index < mSliders.size() ? mSliders[index] : nullptr;
    if (slider == nullptr || mLayout.voices <= 0)
        return;
    // Undoes the slot order, in which the voices of one step lie next to each other: with 6
    // voices, index 13 is step 2, voice 1.
    const int step = static_cast<int>(index) / mLayout.voices;
    const int voice = static_cast<int>(index) % mLayout.voices;
    IParameterController* pitch = FindBoundController(RoleId(mLayout.Pitch(step, voice)));
    // A voice counts as holding a note only when its pitch item is at most 127 and its step is
    // switched on. A pitch item above that range means no note, and so does an unbound pitch.
    const bool holdsNote = pitch != nullptr && pitch->GetDiscreteIndex() <= 127 &&
                           RoleValue(mLayout.StepOn(step)) != 0.0f;
    slider->setVisible(holdsNote);
    // A hidden slider keeps its old colour and width; both are set again by the update that shows
    // it.
    if (!holdsNote)
        return;
    SetSliderAttribute(*slider, "fader-color", GetNoteColour(RoleValue(mLayout.Velocity(step, voice))));
    IParameterController* length = FindBoundController(RoleId(mLayout.Length(step, voice)));
    const float stepWidth =
        mLayout.steps == 0 ? 0.0f : static_cast<float>(getWidth()) / static_cast<float>(mLayout.steps);
    const int lengthIndex = length == nullptr ? 0 : length->GetDiscreteIndex();
    // Length items count from 0 in half steps. In a lane 640 pixels wide with 64 steps a step is
    // 10 pixels, so item 3 gives (3 + 1) x 0.5 x 10 = 20 pixels, or two steps. The height is kept,
    // and fractions of a pixel are dropped.
    slider->setSize(static_cast<int>(static_cast<float>(lengthIndex + 1) * 0.5f * stepWidth),
                    slider->getHeight());
}

void VelocityRollWithFloatParams::UpdateViewFromModel(std::uint32_t paramId)
{
    const std::size_t role = RoleOf(static_cast<int>(paramId));
    // Roles shared with the other rolls are handled by the base. Of the rest, only voice and
    // step-on roles touch a slider, and a parameter that is neither returns without a repaint.
    if (!UpdateCommonRole(role, mLayout.OnOff())) {
        if (mLayout.IsVoiceRole(role))
            UpdateSlider(mLayout.SlotOf(role));
        else if (mLayout.IsStepOnRole(role))
            UpdateSlider(mLayout.Slot(static_cast<int>(role - mLayout.StepOn(0)), 0));
        else
            return;
    }
    repaint();
}

void VelocityRollWithFloatParams::SetEditedNote(int step, int voice)
{
    if (step == -1 && voice == -1)
        return DeselectAll();
    // Any other pair outside the grid is ignored, so a connected sender with more steps or voices
    // does no harm to the lookup.
    if (step >= 0 && step < mLayout.steps && voice >= 0 && voice < mLayout.voices)
        Select(step, voice);
}

void VelocityRollWithFloatParams::Select(int step, int voice)
{
    // The slot can be called before the sliders are found, when GetSlider would throw on the empty
    // table.
    ISlider* slider = mSliders.empty() ? nullptr : GetSlider(step, voice);
    if (slider == nullptr)
        return;
    SetSliderAttribute(*slider, "fader-border-color", GetLook().editedNote);
    SetSliderAttribute(*slider, "fader-border-thickness", 2.0f);
    // Long notes can overlap their neighbours, so the selected one is raised; false leaves the
    // keyboard focus where it is.
    slider->toFront(false);
    // In this list a cell's row field holds the step and its step field holds the voice.
    mSelected.push_back({step, voice});
}

void VelocityRollWithFloatParams::DeselectAll()
{
    for (const GridCell& selected : mSelected) {
        // The pointer needs no null check, because Select adds an entry only after it has found
        // the slider. The border colour may stay, as a thickness of 0 hides it and Select sets it
        // again.
        ISlider* slider = GetSlider(selected.row, selected.step);
        SetSliderAttribute(*slider, "fader-border-thickness", 0.0f);
        slider->repaint();
    }
    mSelected.clear();
}

int VelocityRollWithFloatParams::IndexOf(const DeclarativeUI::SmartComponent* component) const
{
    const auto at = std::find(mSliders.begin(), mSliders.end(), component);
    return at == mSliders.end() ? -1 : static_cast<int>(at - mSliders.begin());
}

void VelocityRollWithFloatParams::ComponentClicked(DeclarativeUI::SmartComponent* component,
                                                   const juce::MouseEvent&)
{
    const int index = IndexOf(component);
    if (index < 0 || mLayout.voices <= 0)
        return;
    const GridCell clicked{index / mLayout.voices, index % mLayout.voices};
    // Clicking a slider that is already selected keeps the whole group, so that it can be dragged
    // together.
    if (std::find(mSelected.begin(), mSelected.end(), clicked) != mSelected.end())
        return;
    // Listeners are first told to drop their selection, with the same (-1, -1) that SetEditedNote
    // understands, and then get the new note. The local selection is rebuilt after both signals,
    // so anything a connected slot added to it meanwhile is cleared and the clicked slider ends up
    // in it once.
    mCurrentNoteChanged(-1, -1);
    mCurrentNoteChanged(clicked.row, clicked.step);
    DeselectAll();
    Select(clicked.row, clicked.step);
}

template <typename Send>
void VelocityRollWithFloatParams::Replay(const DeclarativeUI::SmartComponent* source, Send send)
{
    // The sliders' mouse handlers can report back to this listener. The flag makes those nested
    // calls return at once, so a copied event is not copied again.
    mReplaying = true;
    std::size_t k = 0;
    for (const GridCell& selected : mSelected) {
        ISlider* slider = GetSlider(selected.row, selected.step);
        // The k-th recorded point belongs to the k-th selected slider other than the source. This
        // holds only while the selection and the source are the same as at the press; the size
        // check stops the replay when there are fewer points than sliders.
        if (slider != source && k < mRecorded.size())
            send(*slider, mRecorded[k++]);
    }
    mReplaying = false;
}

void VelocityRollWithFloatParams::MouseDown(DeclarativeUI::SmartComponent* component,
                                            const juce::MouseEvent& e)
{
    if (mReplaying || IndexOf(component) < 0)
        return;
    mRecorded.clear();
    for (const GridCell& selected : mSelected) {
        ISlider* slider = GetSlider(selected.row, selected.step);
        if (slider == component)
            continue;
        // Each slider is pressed at the centre of its own displayed value rather than under the
        // real pointer, so the drag starts from the value it already has. The points are stored in
        // the order Replay reads them back.
        const float value = slider->GetDisplayedValue(slider->GetMainParameterId());
        mRecorded.push_back(slider->GetValueBounds(value, 0.0f).getCentre());
    }
    Replay(component,
           [&e](ISlider& slider, juce::Point<float> at) { slider.mouseDown(EventFor(e, slider, at, at)); });
}

void VelocityRollWithFloatParams::MouseDragged(DeclarativeUI::SmartComponent* component,
                                               const juce::MouseEvent& e)
{
    if (mReplaying || IndexOf(component) < 0)
        return;
    // The whole way since the press, not since the last event, so it is added to the fixed
    // recorded point and never piles up. With a press at y 40 and the pointer at 25, a slider
    // recorded at 60 gets 45.
    const juce::Point<float> moved = e.position - e.mouseDownPosition;
    Replay(component, [&](ISlider& slider, juce::Point<float> at) {
        slider.mouseDrag(EventFor(e, slider, at + moved, at));
    });
}

void VelocityRollWithFloatParams::MouseUp(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e)
{
    if (mReplaying || IndexOf(component) < 0)
        return;
    // The release uses the same offset as a drag, so the copied sliders end where the pointer left
    // them. The recorded points stay until the next press clears them.
    const juce::Point<float> moved = e.position - e.mouseDownPosition;
    Replay(component, [&](ISlider& slider, juce::Point<float> at) {
        slider.mouseUp(EventFor(e, slider, at + moved, at));
    });
}

}  // namespace Velmara::JuceVelmaraLib
