/*
 * Draws a strip along the roll's time axis from its own copies of the roll's notes and range,
 * which NotesChanged and RangeChanged replace before asking for a repaint. Create builds the strip
 * and reads its look, but attaching waits for InitAfterAllGUILoaded; until then the strip holds no
 * notes and an empty range at step 0. Drawing converts steps to pixels through StepWidth, while
 * the heights and the cursor width are multiplied by the scale factor.
 */
#include "jucevelmaralib/src/widgets/FreePianoRoll/FreePianoRollRangeDisplay.h"

#include "jucevelmaralib/src/widgets/FreePianoRoll/FreePianoRoll.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cfloat>
#include <climits>

namespace Velmara::JuceVelmaraLib {

FreePianoRollRangeDisplay<kFreeNoteCapacity>::FreePianoRollRangeDisplay(const std::string& name,
                                                                        std::string rollName, int trackMax)
    : SmartComponent(name), mRollName(std::move(rollName)), mTrackMax(trackMax)
{}

std::unique_ptr<DeclarativeUI::SmartComponent> FreePianoRollRangeDisplay<kFreeNoteCapacity>::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    const auto integer = [&](const char* name, int fallback) {
        return XMLUtils::GetBoundedIntAttribute(&creation.node, style, name, fallback, INT_MAX,
                                                creation.shared.numericConstants);
    };
    static_cast<void>(integer("nb-notes", 1024));  // every count builds the same display
    auto display = std::make_unique<FreePianoRollRangeDisplay>(
        creation.title,
        XMLUtils::GetAttributeString(creation.shared, "free-piano-roll", &creation.node, style, ""),
        integer("track-max-length", 32));
    display->ReadLook(creation);
    return display;
}

void FreePianoRollRangeDisplay<kFreeNoteCapacity>::ReadLook(const DeclarativeUI::ComponentCreation& creation)
{
    // Each field's present value serves as its own fallback, so an absent attribute keeps the
    // default given in Look.
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    const auto colour = [&](const char* name, juce::Colour& into) {
        ReadFreeRollColour(creation, name, into);
    };
    const auto size = [&](const char* name, float& into) {
        into = XMLUtils::GetBoundedFloatAttribute(&creation.node, style, name, into, FLT_MAX,
                                                  creation.shared.numericConstants);
    };
    colour("range-color", mLook.range);
    size("range-height", mLook.rangeHeight);
    colour("selected-notes-color", mLook.selected);
    size("selected-notes-height", mLook.selectedHeight);
    colour("cursor-color", mLook.cursor);
    size("cursor-height", mLook.cursorHeight);
    size("cursor-width", mLook.cursorWidth);
}

void FreePianoRollRangeDisplay<kFreeNoteCapacity>::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    SmartComponent::InitAfterAllGUILoaded(shared);
    // The cast yields null when the named component is of another class, and AttachTo then leaves
    // the strip detached instead of failing the load.
    AttachTo(dynamic_cast<FreePianoRoll<kFreeNoteCapacity>*>(shared.FindComponent(mRollName)));
}

void FreePianoRollRangeDisplay<kFreeNoteCapacity>::NotesChanged(const FreePianoRollNoteList& notes)
{
    mNotes = notes;
    repaint();
}

void FreePianoRollRangeDisplay<kFreeNoteCapacity>::RangeChanged(const float range[2])
{
    mRange[0] = range[0];
    mRange[1] = range[1];
    repaint();
}

float FreePianoRollRangeDisplay<kFreeNoteCapacity>::StepWidth() const
{
    // A strip 320 pixels wide with 16 steps gives 20 pixels a step. The lower bound of 1 keeps a
    // track of zero steps from dividing by zero.
    return static_cast<float>(getWidth()) / static_cast<float>(std::max(mTrackMax, 1));
}

void FreePianoRollRangeDisplay<kFreeNoteCapacity>::Draw(juce::Graphics& g)
{
    // Equal ends mean an insertion cursor, so 4..4 draws the marker and 2..6 the band. The
    // selected notes are painted afterwards and so lie on top of either.
    if (mRange[0] != mRange[1])
        DrawBand(g);
    else
        DrawCursor(g);
    const float s = GetScaleFactor();
    g.setColour(mLook.selected);
    for (const FreePianoRollNote& note : mNotes)
        if (note.IsSelected())
            g.fillRect(note.start * StepWidth(), 0.f, note.length * StepWidth(), mLook.selectedHeight * s);
}

void FreePianoRollRangeDisplay<kFreeNoteCapacity>::DrawBand(juce::Graphics& g) const
{
    // A range whose start is not below its end adds nothing: with 16 steps, lo starts at 17 and hi
    // at -1, so that the selected notes alone set the band. A proper range is widened instead:
    // 2..4 with a selected note at 3.5 of length 1 gives 2..4.5.
    float lo = mRange[0] < mRange[1] ? mRange[0] : static_cast<float>(mTrackMax) + 1;
    float hi = mRange[0] < mRange[1] ? mRange[1] : -1.f;
    for (const FreePianoRollNote& note : mNotes)
        if (note.IsSelected()) {
            lo = std::min(lo, note.start);
            hi = std::max(hi, note.start + note.length);
        }
    // Still true when the range is reversed and no note is selected, which leaves nothing to fill.
    if (hi <= lo)
        return;
    g.setColour(mLook.range);
    g.fillRect(lo * StepWidth(), 0.f, (hi - lo) * StepWidth(), mLook.rangeHeight * GetScaleFactor());
}

void FreePianoRollRangeDisplay<kFreeNoteCapacity>::DrawCursor(juce::Graphics& g) const
{
    const float s = GetScaleFactor();
    const float c = mRange[0] * StepWidth();
    // The marker stands on the bottom edge. At scale 1 with the default look, a strip 30 pixels
    // high has top at 10, a bar 3 pixels wide from 10 to 30, and a triangle 10 pixels wide whose
    // tip points down to 15.
    const float top = static_cast<float>(getHeight()) - mLook.cursorHeight * s;
    const float w = mLook.cursorWidth * s;
    g.setColour(mLook.cursor);
    g.fillRect(c - 1.5f * s, top, 3 * s, mLook.cursorHeight * s);
    juce::Path triangle;
    triangle.addTriangle(c - w / 2, top, c + w / 2, top, c, top + w / 2);
    g.fillPath(triangle);
}

}  // namespace Velmara::JuceVelmaraLib
