/*
 * Draws a free piano roll's notes at the height of their velocity and lets the pointer select them
 * and drag their velocity. Mouse positions become steps and height fractions for the
 * FreeVelocityEditor, whose answers go on as pushed ranges, previews of the working notes and,
 * when a pressed gesture ends, a commit. Notes and ranges arriving through NotesChanged and
 * RangeChanged replace the editor's own. The roll to attach to is found by name once the GUI is
 * loaded, while playback state and track length come from bound parameters.
 */
#include "jucevelmaralib/src/widgets/FreePianoRoll/FreeVelocityRoll.h"

#include "jucevelmaralib/src/widgets/FreePianoRoll/FreePianoRoll.h"

#include "declarativecore/IParameterController.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

// These values index the parameter list built in Create, so their order must match the names given
// there; kVelocityRoleCount has to stay last to remain the count.
enum VelocityRole : std::size_t {
    kVelocityRunning,
    kVelocityPosition,
    kVelocityTrackLength,
    kVelocityRoleCount
};

}  // namespace

// The roll is known only by name at this point; InitAfterAllGUILoaded resolves it.
FreeVelocityRoll<kFreeNoteCapacity>::FreeVelocityRoll(const std::string& name,
                                                      DeclarativeUI::IParameterControllerGenerator* generator,
                                                      const DeclarativeUI::ParamList& params,
                                                      std::string rollName, int trackMax)
    : SmartComponent(name),
      IViewControlledWithParamList(generator, this, params, kVelocityRoleCount),
      mRollName(std::move(rollName)),
      mEditor(trackMax)
{
    RegisterSignal("SelectedVelocityRangeChanged", &mSelectedRangeChanged);
}

std::unique_ptr<DeclarativeUI::SmartComponent> FreeVelocityRoll<kFreeNoteCapacity>::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    const int trackMax = XMLUtils::GetBoundedIntAttribute(&creation.node, style, "track-max-length", 32,
                                                          INT_MAX, creation.shared.numericConstants);
    auto roll = std::make_unique<FreeVelocityRoll>(
        creation.title, attributes.builder,
        DeclarativeUI::MakeParamList(attributes, {"IsRunning", "CurentPosition", "TrackLength"}),
        XMLUtils::GetAttributeString(creation.shared, "free-piano-roll", &creation.node, style, ""),
        trackMax);
    // The look is read after construction, and before the component is handed over.
    roll->ReadLook(creation);
    return roll;
}

void FreeVelocityRoll<kFreeNoteCapacity>::ReadLook(const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    const auto colour = [&](const char* name, juce::Colour& into) {
        ReadFreeRollColour(creation, name, into);
    };
    const auto text = [&](const char* name) {
        return XMLUtils::GetAttributeString(creation.shared, name, &creation.node, style, "");
    };
    const auto number = [&](const char* name, float fallback) {
        return XMLUtils::GetBoundedFloatAttribute(&creation.node, style, name, fallback, FLT_MAX,
                                                  creation.shared.numericConstants);
    };
    colour("bg-dark", mLook.barEven);
    colour("bg-light", mLook.barOdd);
    colour("col-inactive-color", mLook.inactive);
    colour("lines-color", mLook.lines);
    colour("notes-color", mLook.notes);
    colour("hovered-note-color", mLook.hovered);
    colour("edited-note-color", mLook.edited);
    colour("track-length-color", mLook.trackLength);
    colour("playback-line-color", mLook.playhead);
    colour("pretty-alpha-color", mLook.fill);
    colour("selected-note-pretty-alpha-color", mLook.selectedFill);
    // The two switches have opposite defaults: circles are drawn unless the attribute reads
    // "false", while the gradient fill needs an explicit "true".
    mLook.circles = text("notes-draw-circle") != "false";
    mLook.prettyAlpha = text("pretty-alpha") == "true";
    mLook.fillAlpha = number("pretty-alpha-amount", 0.1f);
    mLook.dotSize = number("notes-height", 20.f);
}

void FreeVelocityRoll<kFreeNoteCapacity>::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    SmartComponent::InitAfterAllGUILoaded(shared);
    // The lookup waits until now because the roll may be created after this component. If the name
    // belongs to a component of another type, the cast gives null and AttachTo receives that.
    AttachTo(dynamic_cast<FreePianoRoll<kFreeNoteCapacity>*>(shared.FindComponent(mRollName)));
}

// Finds which role the changed parameter plays by comparing ids and stores its value in the unit
// that drawing uses. A parameter without a bound controller changes nothing and causes no repaint.
void FreeVelocityRoll<kFreeNoteCapacity>::UpdateViewFromModel(std::uint32_t paramId)
{
    const int id = static_cast<int>(paramId);
    IParameterController* controller = FindBoundController(id);
    if (controller == nullptr)
        return;
    if (id == GetRoleParamId(kVelocityRunning))
        mPlaying = controller->GetValue() >= 0.5f;
    else if (id == GetRoleParamId(kVelocityPosition))
        mPlayhead = controller->GetValue() * static_cast<float>(mEditor.TrackMax());
    else if (id == GetRoleParamId(kVelocityTrackLength))
        mTrackLength = controller->GetDiscreteIndex() + 1;
    repaint();
}

void FreeVelocityRoll<kFreeNoteCapacity>::NotesChanged(const FreePianoRollNoteList& notes)
{
    // SetNotes ends the working copy, so the range emitted next is taken from the new notes.
    mEditor.SetNotes(notes);
    EmitSelectedRange();
    repaint();
}

void FreeVelocityRoll<kFreeNoteCapacity>::RangeChanged(const float range[2])
{
    mEditor.SetRange({range[0], range[1]});
    repaint();
}

// Sends the range even when it has not changed. Without a selected note the listeners get 128 and
// -1, so a lowest value above the highest means that nothing is selected.
void FreeVelocityRoll<kFreeNoteCapacity>::EmitSelectedRange()
{
    const auto [lowest, highest] = mEditor.SelectedVelocityRange();
    mSelectedRangeChanged(lowest, highest);
}

// ---- pointer ----

float FreeVelocityRoll<kFreeNoteCapacity>::StepWidth() const
{
    // The roll's full length fills the width, whatever the track length: 640 pixels for 32 steps
    // make 20 pixels a step. The lower bound of 1 avoids a division by zero.
    return static_cast<float>(getWidth()) / static_cast<float>(std::max(mEditor.TrackMax(), 1));
}

float FreeVelocityRoll<kFreeNoteCapacity>::StepAt(const juce::MouseEvent& e) const
{
    return e.position.x / StepWidth();
}

float FreeVelocityRoll<kFreeNoteCapacity>::FractionAt(const juce::MouseEvent& e) const
{
    // 0 is the top edge and 1 the bottom; a pointer dragged outside the view gives values beyond
    // these.
    return e.position.y / static_cast<float>(std::max(getHeight(), 1));
}

void FreeVelocityRoll<kFreeNoteCapacity>::PushRange(const std::optional<FreeRange>& range)
{
    // No range means that the gesture leaves the current one alone, which differs from an empty
    // range such as 5 to 5, set by a press on an empty place.
    if (!range)
        return;
    const float bounds[2] = {range->start, range->end};
    SetRange(bounds);
}

void FreeVelocityRoll<kFreeNoteCapacity>::mouseMove(const juce::MouseEvent& e)
{
    SmartComponent::mouseMove(e);
    const bool onNote = mEditor.HitTest(StepAt(e), FractionAt(e)) >= 0;
    // Hover makes the working copy current, so the notes previewed below carry the hover flag.
    mEditor.Hover(StepAt(e), FractionAt(e));
    setMouseCursor(onNote ? juce::MouseCursor::UpDownResizeCursor : juce::MouseCursor::NormalCursor);
    PreviewNotes(mEditor.Shown());
    repaint();
}

void FreeVelocityRoll<kFreeNoteCapacity>::mouseDown(const juce::MouseEvent& e)
{
    SmartComponent::mouseDown(e);
    // Kept for the whole gesture, because the editor expects the distance from the press in each
    // drag call.
    mDownY = e.position.y;
    // Press may change the selection, so the preview and the emitted velocity range have to come
    // after it.
    PushRange(mEditor.Press(StepAt(e), FractionAt(e)));
    PreviewNotes(mEditor.Shown());
    EmitSelectedRange();
    repaint();
}

void FreeVelocityRoll<kFreeNoteCapacity>::mouseDrag(const juce::MouseEvent& e)
{
    SmartComponent::mouseDrag(e);
    // Downward movement is positive here; the editor turns the sign round, so dragging up raises
    // the velocity.
    PushRange(mEditor.Drag(StepAt(e), FractionAt(e), e.position.y - mDownY, static_cast<float>(getHeight())));
    EmitSelectedRange();
    PreviewNotes(mEditor.Shown());
    repaint();
}

void FreeVelocityRoll<kFreeNoteCapacity>::mouseUp(const juce::MouseEvent& e)
{
    SmartComponent::mouseUp(e);
    Finish();
}

void FreeVelocityRoll<kFreeNoteCapacity>::mouseExit(const juce::MouseEvent& e)
{
    SmartComponent::mouseExit(e);
    // Leaving the view ends a gesture just as a release does. After a release the press is already
    // over, so leaving then commits nothing more.
    Finish();
}

// A hover alone leaves the roll's notes as they are: only a pressed gesture is committed.
void FreeVelocityRoll<kFreeNoteCapacity>::Finish()
{
    // The editor answers notes only if a press came before; otherwise just the hover preview has
    // to end.
    if (const std::optional<FreePianoRollNoteList> notes = mEditor.Release())
        CommitNotes(*notes);
    else
        EndPreview();
    repaint();
}

// ---- drawing ----

juce::Colour FreeVelocityRoll<kFreeNoteCapacity>::GetVelocityColour(float v) const
{
    const juce::Colour base = mLook.notes;
    return juce::Colour::fromHSV(base.getHue(), std::min(base.getSaturation() * (0.3f + 0.7f * v), 1.f),
                                 std::min(base.getBrightness() * (0.6f + 0.4f * v), 1.f),
                                 base.getFloatAlpha());
}

void FreeVelocityRoll<kFreeNoteCapacity>::Draw(juce::Graphics& g)
{
    // A bar is four steps, so a roll of 32 steps has eight bars in alternating colours.
    const float barWidth = 4 * StepWidth();
    for (int bar = 0; bar < mEditor.TrackMax() / 4; ++bar) {
        g.setColour(bar % 2 == 0 ? mLook.barEven : mLook.barOdd);
        g.fillRect(juce::Rectangle<float>(static_cast<float>(bar) * barWidth, 0.f, barWidth,
                                          static_cast<float>(getHeight())));
    }
    g.setColour(mLook.lines);
    for (int i = 0; i < mEditor.TrackMax(); ++i)
        g.fillRect(static_cast<int>(std::round(static_cast<float>(i) * StepWidth())), 0, 1, getHeight());
    const auto pass = [&](auto wanted) {
        for (const FreePianoRollNote& note : mEditor.Shown())
            if (wanted(note))
                DrawNote(g, note);
    };
    // The three conditions exclude one another, so a note is drawn once. The order puts selected
    // notes above the others and the hovered one on top, selected or not.
    pass([](const FreePianoRollNote& n) { return (n.flags & (kNoteSelected | kNoteHovered)) == 0; });
    pass([](const FreePianoRollNote& n) { return n.IsSelected() && (n.flags & kNoteHovered) == 0; });
    pass([](const FreePianoRollNote& n) { return (n.flags & kNoteHovered) != 0; });
    // Drawn last, so that the track end, the playhead and the selection rectangle lie over the
    // notes.
    DrawTrackEnd(g);
}

void FreeVelocityRoll<kFreeNoteCapacity>::DrawNote(juce::Graphics& g, const FreePianoRollNote& note) const
{
    const auto height = static_cast<float>(getHeight());
    const float d = mLook.dotSize * GetScaleFactor();
    const float v = static_cast<float>(note.velocity) / 127.f;
    const float x = note.start * StepWidth();
    const float width = note.length * StepWidth();
    const bool hovered = (note.flags & kNoteHovered) != 0;
    // The line for the note's length appears only where it is longer than the dot is wide; on a
    // shorter note the dot would cover it.
    if (d < width) {
        // The height of the dot's centre. Taking `d` off the height first keeps the dot inside the
        // view: with a height of 120 and a dot of 20, velocity 127 gives 10 and velocity 1 about
        // 109.
        const float y = (height - d) * (1 - v) + d / 2;
        if (mLook.prettyAlpha) {
            const juce::Colour fill = note.IsSelected() ? mLook.selectedFill : mLook.fill;
            const auto alpha =
                static_cast<std::uint8_t>(std::clamp(std::round(mLook.fillAlpha * 255), 0.f, 255.f));
            // The gradient is fixed to the view and not to the note: it fades from the top edge to
            // nothing at 90% of the height, so the fill under a loud note starts out stronger than
            // under a quiet one. The typed zero selects withAlpha's byte overload; a plain 0 would
            // be ambiguous with the float one.
            g.setGradientFill(juce::ColourGradient(fill.withAlpha(alpha), 0, 0,
                                                   fill.withAlpha(std::uint8_t{0}), 0, 0.9f * height, false));
            g.fillRect(x, y, width, height - y);
        }
        g.setColour(hovered ? mLook.hovered : mLook.edited);
        g.drawLine(x, y, x + width, y, note.IsSelected() ? 2.f : 1.f);
    }
    if (!mLook.circles)
        return;
    juce::Colour colour = GetVelocityColour(v);
    if (hovered)
        colour = colour.withRotatedHue(0.5f);
    g.setColour(colour);
    // The dot's left edge, not its centre, marks the start of the note.
    const juce::Rectangle<float> dot(x, (height - d) * (1 - v), d, d);
    if (note.IsSelected())
        g.fillEllipse(dot);
    g.drawEllipse(dot, note.IsSelected() ? 2.f : 1.f);
}

void FreeVelocityRoll<kFreeNoteCapacity>::DrawTrackEnd(juce::Graphics& g) const
{
    DrawFreeRollTrackEnd(g, getLocalBounds(), static_cast<float>(mTrackLength) * StepWidth(),
                         GetScaleFactor(), mLook.trackLength, mLook.inactive);
    // The position is stored even while playback is stopped, but the line shows only while it
    // runs.
    if (mPlaying) {
        g.setColour(mLook.playhead);
        g.fillRect(static_cast<int>(StepWidth() * mPlayhead), 0, 1, getHeight());
    }
    if (!mEditor.InRectangle())
        return;
    const FreeRectangle& r = mEditor.Rectangle();
    g.setColour(juce::Colours::white);
    // The rectangle is kept in steps across and height fractions down, so the two axes need
    // different factors to become pixels.
    g.drawRect(juce::Rectangle<float>(r.x * StepWidth(), r.y * static_cast<float>(getHeight()),
                                      r.w * StepWidth(), r.h * static_cast<float>(getHeight())),
               2.f);
}

}  // namespace Velmara::JuceVelmaraLib
