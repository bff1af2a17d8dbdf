/*
 * Translates between a note grid and a flat list of float parameters, in both directions. Edits
 * travel from the grid through WriteParameters, WriteStep and WriteFloat to the model; model
 * changes come back through UpdateViewFromModel, which rebuilds one step with ReloadStep, and
 * mWriting keeps the first path from setting off the second. Grid rows count from the top while
 * pitches count from the bottom, so each crossing uses mRows - 1 - value. The edited note and the
 * hovered pitch are reported outward through signals.
 */
#include "jucevelmaralib/src/widgets/PianoRoll/PianoRollWithFloatParams.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

#include "basictools/core/CException.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

// The order must match the index arithmetic of FloatRollLayout, because a parameter's role is its
// position in this list: field outermost, then step, then voice. With 64 steps and 6 voices that
// is 3 + 3 x 384 + 64 + 2 = 1221 names.
std::vector<std::string> FloatRollLayout::Names() const
{
    std::vector<std::string> names = {"IsRunning", "PositionPointerCurrentStep", "PositionPointerInStep"};
    for (const char* field : {"Pitch", "Length", "Velocity"})
        for (int s = 0; s < steps; ++s)
            for (int v = 0; v < voices; ++v)
                names.push_back(std::string(field) + "_S" + std::to_string(s) + "_I" + std::to_string(v));
    for (int s = 0; s < steps; ++s)
        names.push_back("StepState_S" + std::to_string(s));
    names.push_back("TrackLength");
    names.push_back("OnOff");
    return names;
}

PianoRollWithFloatParams::PianoRollWithFloatParams(const std::string& title,
                                                   DeclarativeUI::IParameterControllerGenerator* generator,
                                                   const DeclarativeUI::ParamList& params, unsigned rows,
                                                   const FloatRollLayout& layout, bool edit)
    : PianoRoll(title, generator, params, rows, static_cast<unsigned>(layout.steps), edit, FloatLayout{}),
      mRows(rows),
      mLayout(layout)
{
    mTrackLengthRole = layout.TrackLength();
    mDefaultStepsPerColumn = layout.voices;
    CheckMandatory();
    StepGrid& grid = GetGrid();
    // Empty cells start with 1.0 as first value, the same number that marks a voice without a note
    // in the pitch parameters, and with 0.8 as velocity.
    std::fill(grid.param1.begin(), grid.param1.end(), 1.0f);
    std::fill(grid.param2.begin(), grid.param2.end(), 0.8f);
    RegisterSignal("CurentNoteChanged", &mCurrentNoteChanged);
    RegisterSignal("HoveredNote", &mHoveredNote);
    RegisterSlot<void(int, int)>("SetEditedNote",
                                 [this](int step, int voice) { SetEditedNote(step, voice); });
}

std::unique_ptr<DeclarativeUI::SmartComponent> PianoRollWithFloatParams::Create(
    const DeclarativeUI::ComponentCreation& creation, const DeclarativeUI::ParametersAttributes& attributes)
{
    // The counts are read from the node alone, without a style, because the layout has to be known
    // before the parameter list and the roll can be made.
    const ConstantTable& constants = creation.shared.numericConstants;
    const auto read = [&](const char* name, int fallback) {
        return XMLUtils::GetBoundedIntAttribute(&creation.node, nullptr, name, fallback, INT_MAX, constants);
    };
    // Negative counts become 0 here; cast to unsigned further down they would turn into huge
    // sizes.
    const int rows = std::max(read("rows-count", 128), 0);
    const FloatRollLayout layout{std::max(read("steps-count", 64), 0),
                                 std::max(read("max-steps-per-column", 6), 0)};
    const bool edit = GetStyledBoolAttribute(&creation.node, nullptr, "edit", false, constants);
    auto roll = std::make_unique<PianoRollWithFloatParams>(
        creation.title, attributes.builder, DeclarativeUI::MakeParamList(attributes, layout.Names()),
        static_cast<unsigned>(rows), layout, edit);
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    roll->InitFromNode(creation.node, style, creation.shared);
    // Set only after InitFromNode, so until this point the roll works with the default, true. An
    // absent attribute also gives true, and so does a nonzero number.
    roll->mPitchReset =
        XMLUtils::GetBoundedIntAttribute(&creation.node, style, "PitchReset", 1, INT_MAX, constants) != 0;
    return roll;
}

void PianoRollWithFloatParams::CheckMandatory() const
{
    for (std::size_t role = 0; role < 9; ++role)
        if (!IsBound(role))
            throw CException(
                "Piano Roll : unable to find mandatory parameter : IsRunning, PositionPointerCurrentStep, "
                "PositionPointerInStep, Pitch_S_x_Ix, Length_S_x_Ix, and Velocity_S_x_Ix",
                "jucevelmaralib/src/widgets/PianoRollWithFloatParams", __LINE__);
}

// Equal values are skipped, so rewriting the whole grid after a small edit touches just the
// parameters that differ.
void PianoRollWithFloatParams::WriteFloat(std::size_t role, float value)
{
    if (!IsBound(role) || RoleValue(role) == value)
        return;
    repaint();
    SetParamValue(RoleId(role), value, false);
}

void PianoRollWithFloatParams::WriteParameters()
{
    // A model change reported during these writes must not reach ReloadStep: it would clear and
    // rebuild a column from parameters that are only partly updated, losing notes not yet written.
    // The track length is written after the flag is lowered, so its change is handled normally.
    mWriting = true;
    for (int s = 0; s < mLayout.steps; ++s)
        WriteStep(s);
    mWriting = false;
    WriteTrackLength();
}

// Voices from the bottom row up; notes past the last voice are not written.
void PianoRollWithFloatParams::WriteStep(int step)
{
    StepGrid& grid = GetGrid();
    int voice = 0;
    for (int j = 0; j < static_cast<int>(mRows) && voice < mLayout.voices; ++j) {
        const int row = static_cast<int>(mRows) - 1 - j;
        const float length = grid.State(row, step);
        if (length <= 0.0f)
            continue;
        const std::size_t at = grid.Index(row, step);
        // With 4 rows, a note in row 1 has j = 2 and is stored as pitch 2/4 = 0.5. A length of 2
        // becomes 2 x 2 - 1 = 3, stored as 3/127, and half a step becomes 0.
        grid.param1[at] = static_cast<float>(j) / static_cast<float>(mRows);
        WriteFloat(mLayout.Length(step, voice),
                   static_cast<float>(static_cast<int>(2.0f * length - 1.0f)) / 127.0f);
        WriteFloat(mLayout.Pitch(step, voice), grid.param1[at]);
        WriteFloat(mLayout.Velocity(step, voice), grid.param2[at]);
        ++voice;
    }
    const bool holdsNote = voice > 0;
    // Voices left without a note get pitch 1.0, the item past the top row, which ReloadStep skips.
    // With mPitchReset off they keep their old pitch. Their length and velocity stay as they were
    // in both cases.
    for (; mPitchReset && voice < mLayout.voices; ++voice)
        WriteFloat(mLayout.Pitch(step, voice), 1.0f);
    WriteFloat(mLayout.StepOn(step), holdsNote ? 1.0f : 0.0f);
}

// The item index counts from zero, so index 3 means 2 steps when the look uses half steps and 4
// steps otherwise. An unbound length counts as index 0, the shortest note.
float PianoRollWithFloatParams::LengthOf(std::size_t role)
{
    IParameterController* controller = FindBoundController(RoleId(role));
    const int index = controller == nullptr ? 0 : controller->GetDiscreteIndex();
    return GetLook().halfSteps ? static_cast<float>(index + 1) / 2.0f : static_cast<float>(index + 1);
}

// Clears the whole column first, so notes whose voice has moved or gone don't linger, then places
// the voices again. A step that is switched off stays empty even though its voices keep their
// pitches. Empty cells take the velocity of voice 0 unless the grid resets it to 0. If two voices
// share a pitch, the later one overwrites the cell.
void PianoRollWithFloatParams::ReloadStep(int step)
{
    StepGrid& grid = GetGrid();
    const float velocity = RoleValue(mLayout.Velocity(step, 0));
    for (int r = 0; r < static_cast<int>(mRows); ++r) {
        const std::size_t at = grid.Index(r, step);
        grid.state[at] = 0.0f;
        if (mPitchReset)
            grid.param1[at] = 1.0f;
        grid.param2[at] = grid.options.resetParam2 ? 0.0f : velocity;
    }
    if (RoleValue(mLayout.StepOn(step)) <= 0.5f)
        return;
    for (int v = 0; v < mLayout.voices; ++v) {
        IParameterController* pitch = FindBoundController(RoleId(mLayout.Pitch(step, v)));
        // An unbound pitch is given the index mRows, the same as the no-note item, so the range
        // check below drops both. With 4 rows, item 1 lands in row 4 - 1 - 1 = 2 and item 4 is
        // skipped.
        const int p = pitch == nullptr ? static_cast<int>(mRows) : pitch->GetDiscreteIndex();
        if (p < 0 || p > static_cast<int>(mRows) - 1)
            continue;
        const std::size_t at = grid.Index(static_cast<int>(mRows) - 1 - p, step);
        // A stored length never reaches past the row.
        grid.state[at] =
            std::min(LengthOf(mLayout.Length(step, v)), static_cast<float>(mLayout.steps - step));
        grid.param1[at] = static_cast<float>(p) / static_cast<float>(mRows);
        grid.param2[at] = RoleValue(mLayout.Velocity(step, v));
    }
}

void PianoRollWithFloatParams::UpdateViewFromModel(std::uint32_t paramId)
{
    if (mWriting)
        return;
    const std::size_t role = RoleOf(static_cast<int>(paramId));
    if (!UpdateCommonRole(role, mLayout.OnOff())) {
        // Dividing the slot by the voice count gives the step: with 2 steps of 3 voices, role 14
        // has slot (14 - 3) % 6 = 5, and 5 / 3 is step 1.
        if (mLayout.IsVoiceRole(role))
            ReloadStep(static_cast<int>(mLayout.SlotOf(role)) / std::max(mLayout.voices, 1));
        else if (mLayout.IsStepOnRole(role))
            ReloadStep(static_cast<int>(role - mLayout.StepOn(0)));
        else
            return;
        DropStaleEdit();
    }
    repaint();
}

// Runs after a reload, when the edited or selected cells may no longer hold a note. One stale note
// discards the entire selection.
void PianoRollWithFloatParams::DropStaleEdit()
{
    StepGrid& grid = GetGrid();
    const GridCell cell = grid.edit.cell;
    if (grid.Contains(cell.row, cell.step) && grid.State(cell.row, cell.step) <= 0.0f)
        ClearEdit();
    for (const GridCell& note : grid.selection)
        if (!grid.Contains(note.row, note.step) || grid.State(note.row, note.step) <= 0.0f) {
            grid.selection.clear();
            // The loop has to end here, since clearing the selection invalidates the iterators it
            // runs on.
            break;
        }
}

void PianoRollWithFloatParams::ClearEdit()
{
    StepGrid& grid = GetGrid();
    mCurrentNote = {};
    grid.edit.cell = grid.editTarget = {};
    grid.edit.ClearOffsets();
    grid.selection.clear();
    repaint();
}

// The pair (-1, -1) drops the edit and the selection. Other values out of range, and voices whose
// pitch is the no-note item, are ignored and leave the current edit in place. This method doesn't
// emit "CurentNoteChanged" itself, so a caller that follows the signal gets no echo from here.
void PianoRollWithFloatParams::SetEditedNote(int step, int voice)
{
    if (step == -1 && voice == -1)
        return ClearEdit();
    if (step < 0 || step >= mLayout.steps || voice < 0 || voice >= mLayout.voices)
        return;
    IParameterController* pitch = FindBoundController(RoleId(mLayout.Pitch(step, voice)));
    const int p = pitch == nullptr ? static_cast<int>(mRows) : pitch->GetDiscreteIndex();
    if (p < 0 || p > static_cast<int>(mRows) - 1)
        return;
    StepGrid& grid = GetGrid();
    grid.edit.cell = grid.editTarget = {static_cast<int>(mRows) - 1 - p, step};
    grid.edit.pressLength = grid.edit.currentLength = grid.State(grid.edit.cell.row, step);
    mCurrentNote = {step, voice};
    repaint();
}

void PianoRollWithFloatParams::NotifyEditedCell()
{
    PianoRoll::NotifyEditedCell();
    // The (-1, -1) pair goes out before the notes, so it reaches listeners even when nothing is
    // edited or selected.
    mCurrentNoteChanged(-1, -1);
    const StepGrid& grid = GetGrid();
    if (!grid.selection.empty()) {
        mCurrentNoteChanged(-1, -1);
        for (const GridCell& note : grid.selection)
            ReportCell(note);
    } else if (grid.edit.cell.IsSet()) {
        ReportCell(grid.edit.cell);
    }
}

// Emits (step, voice) of a note start; the voice is the number of note starts below it.
void PianoRollWithFloatParams::ReportCell(GridCell cell)
{
    const StepGrid& grid = GetGrid();
    if (!grid.Contains(cell.row, cell.step)) {
        if (mCurrentNote.IsSet()) {
            mCurrentNote = {};
            mCurrentNoteChanged(-1, -1);
        }
        return;
    }
    if (grid.State(cell.row, cell.step) <= 0.0f)
        return;
    // Higher row numbers lie lower on the roll, so this counts the notes beneath the cell. It
    // gives the same numbering as WriteStep, which hands out voices from the bottom row up.
    int below = 0;
    for (int r = static_cast<int>(mRows) - 1; r > cell.row; --r)
        below += grid.State(r, cell.step) > 0.0f ? 1 : 0;
    mCurrentNoteChanged(cell.step, below);
}

juce::Colour SaturatedByVelocity(juce::Colour colour, float velocity)
{
    // Velocity 0.5 keeps 0.4 + 0.3 = 0.7 of the saturation, and velocity 0 still keeps 0.4 of it.
    return colour.withSaturation(std::min(1.0f, colour.getSaturation() * (0.4f + 0.6f * velocity)));
}

juce::Colour PianoRollWithFloatParams::GetNoteColour(float velocity) const
{
    return SaturatedByVelocity(GetLook().steps, velocity);
}

void PianoRollWithFloatParams::mouseMove(const juce::MouseEvent& e)
{
    PianoRoll::mouseMove(e);
    Hover(PitchAt(e.position.y));
}

void PianoRollWithFloatParams::mouseDrag(const juce::MouseEvent& e)
{
    PianoRoll::mouseDrag(e);
    Hover(PitchAt(e.position.y));
}

void PianoRollWithFloatParams::mouseExit(const juce::MouseEvent& e)
{
    PianoRoll::mouseExit(e);
    Hover(-1);
}

int PianoRollWithFloatParams::PitchAt(float y) const
{
    // Without rows the clamp below would get an upper limit under its lower one, and without
    // height the division would fail.
    if (mRows == 0 || getHeight() <= 0)
        return -1;
    const int rows = static_cast<int>(mRows);
    // In a roll 40 high with 4 rows, y = 25 gives 2.5, so row 2 and pitch 1. The clamp matters
    // while dragging: a pointer above or below the roll keeps reporting the top or bottom pitch.
    const int row = static_cast<int>(y / static_cast<float>(getHeight()) * static_cast<float>(rows));
    return rows - 1 - std::clamp(row, 0, rows - 1);
}

void PianoRollWithFloatParams::Hover(int pitch)
{
    if (pitch == mHoveredPitch)
        return;
    // Stored before the signal goes out, so a handler that leads back here with the same pitch
    // stops at the check above.
    mHoveredPitch = pitch;
    mHoveredNote(pitch);
}

}  // namespace Velmara::JuceVelmaraLib
