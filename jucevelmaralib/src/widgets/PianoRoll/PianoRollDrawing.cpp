/*
 * Paints the step roll from the grid, the look and the state of the current gesture, without
 * changing them. Draw runs the layers from back to front, so their order decides what stays
 * visible. Positions come from StepWidth and RowHeight, which the mouse code also uses, so what is
 * painted matches what can be hit. A drag of an edge or a note appears as an outline at its
 * pending place while the note body stays at its stored one.
 */
#include "jucevelmaralib/src/widgets/PianoRoll/PianoRoll.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

bool IsBlackKey(int pitchClass)
{
    return pitchClass == 1 || pitchClass == 3 || pitchClass == 6 || pitchClass == 8 || pitchClass == 10;
}

// Takes five sixths of a channel, rounded down, and keeps the alpha: 76 becomes 63. The product is
// computed as int, so it can't overflow the 8-bit channel.
juce::Colour Darkened(juce::Colour colour)
{
    const auto scale = [](juce::uint8 c) { return static_cast<juce::uint8>(c * 5 / 6); };
    return juce::Colour(scale(colour.getRed()), scale(colour.getGreen()), scale(colour.getBlue()),
                        colour.getAlpha());
}

}  // namespace

void PianoRoll::Draw(juce::Graphics& g)
{
    DrawBackground(g);
    DrawLines(g);
    DrawNotes(g);
    DrawEditedOutline(g);
    DrawTracks(g);
    // With the default opaque colour this hides the layers drawn so far; the rubber band and the
    // selection follow it and stay visible.
    if (!mOn)
        g.fillAll(mLook.inactive);
    if (mMode == DragMode::RubberBand) {
        const float sw = StepWidth();
        const float rh = RowHeight();
        g.setColour(juce::Colours::white);
        // The band is stored in cells, x and width in steps, y and height in rows, and is scaled
        // to pixels here.
        g.drawRect(juce::Rectangle<float>(mRubberBand.getX() * sw, mRubberBand.getY() * rh,
                                          mRubberBand.getWidth() * sw, mRubberBand.getHeight() * rh),
                   2.0f);
    }
    if (mLook.multiSelect)
        DrawSelection(g);
}

void PianoRoll::DrawBackground(juce::Graphics& g) const
{
    // Under four steps there is no whole beat, and the divisor below would be zero.
    if (mSteps < 4)
        return;
    const float beatWidth = static_cast<float>(getWidth()) / static_cast<float>(mSteps / 4);
    const float rh = RowHeight();
    for (int r = 0; r < static_cast<int>(mRows); ++r) {
        // Rows run from high to low pitch: with offset 0, row 0 is class 11 and row 11 is class 0.
        // The second modulo keeps negative offsets in range: row 0 with offset -1 gives 11 - 11 =
        // 0.
        const int pitchClass = 11 - ((r + mLook.keyRowsOffset) % 12 + 12) % 12;
        const bool dark = mLook.colourKeyRows && IsBlackKey(pitchClass);
        for (int b = 0; b < static_cast<int>(mSteps / 4); ++b) {
            const juce::Colour colour = b % 2 == 0 ? mLook.bgDark : mLook.bgLight;
            g.setColour(dark ? Darkened(colour) : colour);
            g.fillRect(juce::Rectangle<float>(b * beatWidth, r * rh, beatWidth, rh));
        }
    }
}

void PianoRoll::DrawLines(juce::Graphics& g) const
{
    g.setColour(mLook.lines);
    for (int s = 0; s < static_cast<int>(mSteps) && getHeight() > 0; ++s)
        g.fillRect(static_cast<int>(s * StepWidth() + 0.5f), 0, 1, getHeight());
    for (int r = 0; r < static_cast<int>(mRows) && getWidth() > 0; ++r)
        g.fillRect(0, static_cast<int>(r * RowHeight() + 0.5f), getWidth(), 1);
}

// A positive state marks the step where a note starts, and its value is the note's length in
// steps.
void PianoRoll::DrawNotes(juce::Graphics& g) const
{
    for (int r = 0; r < static_cast<int>(mRows); ++r)
        for (int s = 0; s < static_cast<int>(mSteps); ++s)
            if (mGrid.State(r, s) > 0.0f)
                DrawNote(g, r, s);
}

juce::Rectangle<float> PianoRoll::NoteBounds(int row, float step, float length) const
{
    const float rh = RowHeight();
    // The length loses 0.05 step, which leaves a gap before a note that follows directly; the
    // height leaves 2.5% of the row free above and below.
    return {step * StepWidth(), row * rh + 0.025f * rh, (length - 0.05f) * StepWidth(), 0.95f * rh};
}

void PianoRoll::DrawNote(juce::Graphics& g, int row, int step) const
{
    std::string text;
    if (mLook.paramInStep && mGrid.HasParam1()) {
        const float value = std::clamp(mGrid.Param1(row, step), 0.0f, 1.0f);
        const int mapped = juce::roundToInt(value * static_cast<float>(GetParam1Scale()));
        // A value that rounds to 0 skips the whole note, body included: 0.003 * 127 = 0.381
        // becomes 0.
        if (mapped == 0)
            return;
        text = mLook.param1AsNote ? StepRollNoteName(mapped) : std::to_string(mapped);
    }
    const float velocity = mGrid.HasParam2() ? mGrid.Param2(row, step) : 1.0f;
    const juce::Rectangle<float> note = NoteBounds(row, static_cast<float>(step), mGrid.State(row, step));
    g.setColour(mLook.param2AsVelocity ? GetNoteColour(velocity) : mLook.steps);
    g.fillRect(note);
    if (text.empty())
        return;
    const auto& look = Text();
    g.setColour(look.GetTextColour());
    g.setFont(look.GetFont());
    const juce::Rectangle<float> box(note.getX() + 0.1f * StepWidth(), note.getY(), 0.8f * note.getWidth(),
                                     note.getHeight());
    g.drawText(text, box, mLook.param1AsNote ? juce::Justification::topLeft : juce::Justification::centred,
               true);
}

void PianoRoll::DrawEditedOutline(juce::Graphics& g) const
{
    const GridEdit& edit = mGrid.edit;
    if (!mLook.stepEdit || edit.currentLength <= 0.0f)
        return;
    g.setColour(mLook.editedNote);
    for (const GridCell& note : mGrid.selection) {
        if (!mGrid.Contains(note.row, note.step))
            continue;
        // Selected notes change by the same amount as the edited one: if that grew from 2 to 3, a
        // note of length 4 is outlined with 5.
        const float length = mGrid.State(note.row, note.step) + edit.currentLength - edit.pressLength;
        g.drawRect(
            NoteBounds(note.row + edit.rowOffset, static_cast<float>(note.step + edit.stepOffset), length),
            1.0f);
    }
    if (mGrid.selection.empty() && edit.cell.IsSet()) {
        const GridCell at = mGrid.ReportedCell();
        g.drawRect(NoteBounds(at.row, static_cast<float>(at.step), edit.currentLength), 1.0f);
    }
}

void PianoRoll::DrawTracks(juce::Graphics& g) const
{
    const float sw = StepWidth();
    for (int r = 0; r < static_cast<int>(mRows); ++r) {
        const int top = static_cast<int>(r * RowHeight());
        // Subtracting truncated edges leaves no gaps between rows: four rows in 10 pixels get
        // heights 2, 3, 2 and 3.
        const int height = static_cast<int>((r + 1) * RowHeight()) - top;
        int end = static_cast<int>(std::floor(sw * mGrid.trackLength[static_cast<std::size_t>(r)]));
        // A loop over the full width would put its end line one pixel outside the component.
        if (end == getWidth())
            --end;
        if (height > 0) {
            g.setColour(mLook.trackLength);
            g.fillRect(end, top, 1, height);
            g.setColour(mLook.inactive);
            g.fillRect(end + 1, top, getWidth() - end - 1, height);
        }
        if (mRunning) {
            const std::size_t i = static_cast<std::size_t>(r);
            const int x = static_cast<int>(std::floor(sw * mGrid.currentStep[i] + 0.5f)) +
                          static_cast<int>(std::floor(sw * mGrid.positionInStep[i]));
            g.setColour(mLook.playback);
            g.fillRect(x, top, 1, height);
        }
    }
}

void PianoRoll::DrawSelection(juce::Graphics& g) const
{
    g.setColour(mLook.editedNote);
    // These outlines use the stored position and length, without the offsets of a running drag.
    for (const GridCell& note : mGrid.selection)
        if (mGrid.Contains(note.row, note.step))
            g.drawRect(NoteBounds(note.row, static_cast<float>(note.step), mGrid.State(note.row, note.step)),
                       1.0f);
}

}  // namespace Velmara::JuceVelmaraLib
