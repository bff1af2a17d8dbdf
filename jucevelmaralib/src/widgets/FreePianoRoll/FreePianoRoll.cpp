/*
 * Connects a piano roll editor to its parameters, its companion views and the screen. Pointer, key
 * and slot input goes to mEditor, which holds the notes; edited notes come back through
 * WriteNotes, which stores them in the data parameter and tells the companions. Parameter changes
 * arrive in UpdateViewFromModel, and mWrittenBlock lets the roll recognise its own write there.
 * Companions can preview or commit notes through the roll, which passes them on to the others.
 * Drawing reads the editor's shown state, so a preview appears without being written to the
 * parameter.
 */
#include "jucevelmaralib/src/widgets/FreePianoRoll/FreePianoRoll.h"

#include "jucevelmaralib/src/dialogs/IMessagePopup.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/FreePianoRoll/MidiNoteImport.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/IParameterController.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

// The order must match the names given to MakeParamList in Create, because a role is used as the
// index of its parameter.
enum Role : std::size_t { kRunning, kPosition, kData, kTrackLength, kScale, kScaleMode, kRoleCount };

// One bit per pitch class counted from C: C sharp, D sharp, F sharp, G sharp and A sharp.
constexpr int kBlackKeys = (1 << 1) | (1 << 3) | (1 << 6) | (1 << 8) | (1 << 10);

void Fail(const std::string& message)
{
    throw CException(message, "FreePianoRoll::Create", __LINE__);
}

FreeRollGrid ReadGrid(const DeclarativeUI::ComponentCreation& creation, const XmlNode* style)
{
    const auto integer = [&](std::string_view name, int fallback) {
        return XMLUtils::GetBoundedIntAttribute(&creation.node, style, name, fallback, INT_MAX,
                                                creation.shared.numericConstants);
    };
    const FreeRollGrid grid{integer("rows-count", 128), integer("min-midi-note", 0),
                            integer("track-max-length", 32)};
    // At least one row is needed because the drawing code divides the height by the row count.
    if (grid.rows < 1 || grid.rows > 128)
        Fail("Number of rows should be between 1 and 128 to be a valid piano roll");
    // With 24 rows the lowest note may be 104, which puts the top row at pitch 127; 105 is
    // refused.
    if (grid.rows + grid.minNote > 128)
        Fail("Minimum midi note should be smaller than 128 - " + std::to_string(grid.rows));
    if (grid.minNote < 0)
        Fail("Minimum midi note should positive or null");
    // A length of 0 passes, so code that divides by the track length has to handle it, as
    // StepWidth does.
    if (grid.trackMax < 0)
        Fail("Track length note should positive or null");
    return grid;
}

// The scale tint comes before the darkening, so a black key that belongs to the scale gets both.
// Scale index 0 means no tint. Pitch 61 gives class 1, whose bit is set in kBlackKeys.
juce::Colour CellColour(juce::Colour base, int pitch, int scaleIndex, juce::Colour notes)
{
    if (scaleIndex != 0 && ((ScalePitchClasses(scaleIndex) >> (pitch % 12)) & 1))
        base = base.interpolatedWith(notes, 0.25f);
    if ((kBlackKeys >> (pitch % 12)) & 1)
        base = juce::Colour::fromFloatRGBA(base.getFloatRed() * 0.8333333f, base.getFloatGreen() * 0.8333333f,
                                           base.getFloatBlue() * 0.8333333f, base.getFloatAlpha());
    return base;
}

}  // namespace

juce::Colour FreeRollVelocityColour(juce::Colour base, float v, float saturationFloor)
{
    // With a floor of 0.2 and v = 0.5, saturation is scaled by 0.6 and brightness by 0.8; v = 1
    // leaves the base colour as it is. The caps matter for v above 1.
    return juce::Colour::fromHSV(
        base.getHue(), std::min(base.getSaturation() * (saturationFloor + (1 - saturationFloor) * v), 1.f),
        std::min(base.getBrightness() * (0.6f + 0.4f * v), 1.f), base.getFloatAlpha());
}

void DrawFreeRollTrackEnd(juce::Graphics& g, juce::Rectangle<int> bounds, float x, float scale,
                          juce::Colour line, juce::Colour inactive)
{
    // A track end at the full width would put the line one pixel outside the view. At width 640
    // and scale 1 it moves to 638, leaving column 639 for the inactive colour.
    if (static_cast<int>(x) == bounds.getWidth())
        x -= 2 * scale;
    const int at = static_cast<int>(x);
    g.setColour(line);
    g.fillRect(at, 0, 1, bounds.getHeight());
    g.setColour(inactive);
    // The width is held at 0 for a line beyond the right edge, where the subtraction would go
    // negative.
    g.fillRect(at + 1, 0, std::max(bounds.getWidth() - at - 1, 0), bounds.getHeight());
}

// The current colour is passed to the reader and then replaced by its result, so it must hold a
// sensible default before the call.
void ReadFreeRollColour(const DeclarativeUI::ComponentCreation& creation, const char* name,
                        juce::Colour& colour)
{
    colour = AColour::ReadColourAttribute(&creation.node, name,
                                          creation.shared.GetPredefinedStyleNode(&creation.node), colour,
                                          creation.shared);
}

FreePianoRoll<kFreeNoteCapacity>::FreePianoRoll(const std::string& name,
                                                DeclarativeUI::IParameterControllerGenerator* generator,
                                                const DeclarativeUI::ParamList& params,
                                                const FreeRollGrid& grid)
    : SmartComponent(name),
      IViewControlledWithParamList(generator, this, params, kRoleCount),
      mEditor(grid, *this)
{
    // Runs before the slots are registered, so a data parameter of the wrong size ends
    // construction early with an exception.
    CheckDataParameter();
    RegisterRollSlots();
    RegisterSignal("HoveredNote", &mHoveredNote);
    // Without keyboard focus JUCE would not deliver key presses to keyPressed.
    setWantsKeyboardFocus(true);
}

FreePianoRoll<kFreeNoteCapacity>::~FreePianoRoll()
{
    stopTimer();
    // A companion that outlives the roll is left with a null pointer instead of one to a deleted
    // object.
    for (Listener* listener : mListeners)
        listener->mRoll = nullptr;
}

std::unique_ptr<DeclarativeUI::SmartComponent> FreePianoRoll<kFreeNoteCapacity>::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    const FreeRollGrid grid = ReadGrid(creation, style);
    // These names follow the order of Role; adding a parameter means changing both.
    auto roll = std::make_unique<FreePianoRoll>(
        creation.title, attributes.builder,
        DeclarativeUI::MakeParamList(
            attributes, {"IsRunning", "CurentPosition", "Data", "TrackLength", "Scale", "ScaleMode"}),
        grid);
    // The colours are members, so they can be read only once the roll exists.
    roll->ReadColours(creation);
    return roll;
}

void FreePianoRoll<kFreeNoteCapacity>::ReadColours(const DeclarativeUI::ComponentCreation& creation)
{
    const auto read = [&](const char* name, juce::Colour& colour) {
        ReadFreeRollColour(creation, name, colour);
    };
    // The first colour fills bars 0, 2, 4 and so on, the second the bars between them.
    read("bg-dark", mColours.barEven);
    read("bg-light", mColours.barOdd);
    read("col-inactive-color", mColours.inactive);
    read("lines-color", mColours.lines);
    read("notes-color", mColours.notes);
    read("edited-note-color", mColours.edited);
    read("track-length-color", mColours.trackLength);
    read("playback-line-color", mColours.playhead);
    read("cursor-color", mColours.cursor);
}

void FreePianoRoll<kFreeNoteCapacity>::CheckDataParameter()
{
    IParameterController* data = FindBoundController(GetRoleParamId(kData));
    // A missing controller counts as size 0 and so fails like a wrong size. The size must match
    // exactly because WriteNotes sends a whole block and DecodeNoteBlock refuses any other length.
    const int size = data == nullptr ? 0 : data->GetDataSize();
    if (size != static_cast<int>(kFreeNoteBlockSize))
        throw CException("data param must be size of " + std::to_string(kFreeNoteBlockSize) +
                             " because you have specified " + std::to_string(kFreeNoteCapacity) +
                             " notes, you can change it with the attribute 'nb-notes'.",
                         "FreePianoRoll::FreePianoRoll", __LINE__);
}

// The slots capture this and the editing ones repaint after the editor has changed. The file slot
// leaves that to LoadMidiFile, which repaints after a successful import.
void FreePianoRoll<kFreeNoteCapacity>::RegisterRollSlots()
{
    RegisterSlot<void()>("clear", [this] {
        mEditor.Clear();
        repaint();
    });
    RegisterSlot<void()>("duplicate", [this] {
        // The slot has no modifier keys to pass on, so both shift and alt are given as not held.
        mEditor.Key(FreeRollKey::Duplicate, false, false);
        repaint();
    });
    RegisterSlot<void()>("legato", [this] {
        mEditor.Legato();
        repaint();
    });
    RegisterSlot<void()>("applyscale", [this] {
        mEditor.ApplyScale();
        repaint();
    });
    RegisterSlot<void(int)>("transpose", [this](int semitones) {
        mEditor.Transpose(semitones);
        repaint();
    });
    RegisterSlot<void(const std::string&)>("loadfile",
                                           [this](const std::string& path) { LoadMidiFile(path); });
}

// ---- parameters ----

void FreePianoRoll<kFreeNoteCapacity>::UpdateViewFromModel(std::uint32_t paramId)
{
    const int id = static_cast<int>(paramId);
    IParameterController* controller = FindBoundController(id);
    // A parameter without a bound controller has no value to read, so the view keeps its state.
    if (controller == nullptr)
        return;
    const FreeRollGrid& grid = mEditor.Grid();
    if (id == GetRoleParamId(kRunning)) {
        const bool playing = controller->GetValue() >= 0.5f;
        // Playing affects just the playhead line, so a change needs no more than its strip
        // redrawn.
        if (playing != mPlaying)
            RepaintStrip(mPlayhead);
        mPlaying = playing;
    } else if (id == GetRoleParamId(kPosition)) {
        const float playhead = controller->GetValue() * static_cast<float>(grid.trackMax);
        if (playhead != mPlayhead) {
            // Both strips are needed: the first erases the line at the old place, the second draws
            // it at the new one. A value of 0.5 on a 32-step track is step 16.
            RepaintStrip(mPlayhead);
            RepaintStrip(playhead);
        }
        mPlayhead = playhead;
    } else if (id == GetRoleParamId(kData)) {
        ReadNoteData();
    } else if (id == GetRoleParamId(kTrackLength)) {
        // The index counts from 0 and the length from 1, so index 15 means 16 steps.
        // TrackLengthChanged makes the opposite conversion.
        mEditor.SetTrackLength(controller->GetDiscreteIndex() + 1);
        repaint();
    } else if (id == GetRoleParamId(kScale) || id == GetRoleParamId(kScaleMode)) {
        // Scale and mode are read together whichever one changed, because the editor takes them as
        // a pair.
        ReadScale();
    }
}

// Decoding clears the selection and resets the placed pitches, so handling the roll's own write
// like an outside change would lose both. UpdateViewFromModel has already found the controller, so
// it is not tested again here.
void FreePianoRoll<kFreeNoteCapacity>::ReadNoteData()
{
    IParameterController* data = FindBoundController(GetRoleParamId(kData));
    const IParameterController::RawValue raw = data->GetRawValue();
    // Null data gets length 0, whatever size is reported with it.
    const std::span<const std::uint8_t> block(raw.data, raw.data == nullptr ? 0 : raw.size);
    if (std::equal(block.begin(), block.end(), mWrittenBlock.begin(), mWrittenBlock.end()))
        return;  // our own write coming back
    // A block that cannot be decoded empties the roll instead of leaving the previous notes on
    // screen.
    if (std::optional<FreePianoRollNoteList> notes = DecodeNoteBlock(block, mEditor.Grid()))
        mEditor.ReplaceNotes(std::move(*notes));
    else
        mEditor.ReplaceNotes({});
    repaint();
}

void FreePianoRoll<kFreeNoteCapacity>::ReadScale()
{
    const auto index = [this](std::size_t role) {
        IParameterController* controller = FindBoundController(GetRoleParamId(role));
        return controller == nullptr ? 0 : controller->GetDiscreteIndex();
    };
    // An unbound parameter reads as 0. The scale index is clamped to the known scales, while the
    // mode goes to the editor unchanged.
    mEditor.SetScale(std::clamp(index(kScale), 0, kScaleCount - 1), index(kScaleMode));
    repaint();
}

// ---- what the editor reports ----

void FreePianoRoll<kFreeNoteCapacity>::WriteNotes(const FreePianoRollNoteList& notes)
{
    // The block is stored before the parameter is set, because setting it can lead back to
    // ReadNoteData, which compares against this member.
    mWrittenBlock = EncodeNoteBlock(notes);
    ParameterValueRecord record;
    record.isText = true;
    // The record points into mWrittenBlock, so the block must stay unchanged during the call. The
    // length is given explicitly because the bytes are binary and contain zeros.
    record.text = reinterpret_cast<const char*>(mWrittenBlock.data());
    record.textLength = mWrittenBlock.size();
    SetParamValueWithSource(GetRoleParamId(kData), record, true);
    NotesChanged(notes);
    repaint();
}

// Reaches every companion, including one that caused the change. A companion must not add or
// remove listeners during the call, as that would invalidate the loop.
void FreePianoRoll<kFreeNoteCapacity>::NotesChanged(const FreePianoRollNoteList& notes)
{
    for (Listener* listener : mListeners)
        listener->NotesChanged(notes);
}

void FreePianoRoll<kFreeNoteCapacity>::RangeChanged(FreeRange range)
{
    // Companions receive the start at index 0 and the end at index 1, the same layout that
    // ShareRange accepts.
    const float bounds[2] = {range.start, range.end};
    for (Listener* listener : mListeners)
        listener->RangeChanged(bounds);
}

void FreePianoRoll<kFreeNoteCapacity>::TrackLengthChanged(int steps)
{
    const int trackMax = mEditor.Grid().trackMax;
    // Lengths 1 to trackMax map onto 0 to 1: 16 steps of 32 give 15 / 31, about 0.484. A track of
    // at most one step gives 0, which avoids dividing by zero.
    const float value = trackMax <= 1 ? 0.f
                                      : static_cast<float>(steps - 1) / static_cast<float>(trackMax - 1);
    SetParamValue(GetRoleParamId(kTrackLength), value, false);
}

void FreePianoRoll<kFreeNoteCapacity>::HoveredPitch(int pitch)
{
    mHoveredNote(pitch);
}

// ---- companions ----

void FreePianoRoll<kFreeNoteCapacity>::AddListener(Listener* listener)
{
    // A companion belongs to one roll at a time. Removing it first also keeps a repeated add to
    // the same roll from listing it twice, which would double its notifications.
    if (listener->mRoll != nullptr)
        listener->mRoll->RemoveListener(listener);
    mListeners.push_back(listener);
    listener->mRoll = this;
}

// The back pointer is cleared even if the companion was not in this list, so this must be called
// on the roll it belongs to. The list does not own its companions.
void FreePianoRoll<kFreeNoteCapacity>::RemoveListener(Listener* listener)
{
    std::erase(mListeners, listener);
    listener->mRoll = nullptr;
}

// The sender is skipped because it already has these notes; a null sender means that all
// companions are told.
void FreePianoRoll<kFreeNoteCapacity>::NotifyOthers(const FreePianoRollNoteList& notes, const Listener* from)
{
    for (Listener* listener : mListeners)
        if (listener != from)
            listener->NotesChanged(notes);
    repaint();
}

void FreePianoRoll<kFreeNoteCapacity>::ShowPreview(const FreePianoRollNoteList& notes, const Listener* from)
{
    mEditor.Preview(notes);
    NotifyOthers(notes, from);
}

void FreePianoRoll<kFreeNoteCapacity>::EndPreview(const Listener* from)
{
    // The preview is dropped before Shown is read, so the others receive the notes that replace
    // it.
    mEditor.DropPreview();
    NotifyOthers(mEditor.Shown(), from);
}

// The roll writes the notes, which every companion sees; the others see them once more, as
// companions that drew the preview expect.
void FreePianoRoll<kFreeNoteCapacity>::CommitCompanionNotes(const FreePianoRollNoteList& notes,
                                                            const Listener* from)
{
    // Committed is read after this call, so the others get what the editor kept rather than the
    // list passed in.
    mEditor.CommitFromCompanion(notes);
    NotifyOthers(mEditor.Committed(), from);
}

void FreePianoRoll<kFreeNoteCapacity>::ShareRange(const float range[2], const Listener* from)
{
    // The roll takes the range first, then passes it to the companions other than the sender.
    mEditor.SetRange({range[0], range[1]});
    for (Listener* listener : mListeners)
        if (listener != from)
            listener->RangeChanged(range);
    repaint();
}

// ---- MIDI files ----

void FreePianoRoll<kFreeNoteCapacity>::LoadMidiFile(const std::string& path)
{
    MidiNoteImport imported = ReadMidiNoteFile(path, mEditor.Grid().trackMax);
    // On an error the function returns before the import, so the current notes stay untouched.
    if (!imported.error.empty()) {
        ShowError("An error occured when trying to open the file " + path + imported.error);
        return;
    }
    mEditor.ImportNotes(std::move(imported.notes));
    repaint();
}

void FreePianoRoll<kFreeNoteCapacity>::ShowError(const std::string& message)
{
    // The popup is searched for on the first error and then reused; a failed search is repeated on
    // the next error. Before InitAfterAllGUILoaded has supplied the root there is nowhere to
    // search, so the message goes to the log.
    if (mPopup == nullptr && mRoot != nullptr)
        mPopup = dynamic_cast<IMessagePopup*>(mRoot->FindOwnedChild("MessagePopup", true));
    if (mPopup == nullptr) {
        LOG_ERROR("gui", "[FreePianoRoll] ", GetName(), ": ", message);
        return;
    }
    mPopup->SetPopupType(IMessagePopup::Error);
    mPopup->SetMessage(message);
    mPopup->GetComponent()->Show();
}

// ---- life ----

void FreePianoRoll<kFreeNoteCapacity>::UpdateAfterChildrenLoading()
{
    SmartComponent::UpdateAfterChildrenLoading();
    // A tick every 40 ms, about 25 per second, refreshes the cursor strip.
    startTimer(40);
}

void FreePianoRoll<kFreeNoteCapacity>::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    SmartComponent::InitAfterAllGUILoaded(shared);
    mRoot = shared.rootComponent;
}

void FreePianoRoll<kFreeNoteCapacity>::resized()
{
    SmartComponent::resized();
    // Pointer positions reach the editor in pixels, so it needs the current size and scale to
    // relate them to steps and rows.
    mEditor.SetView(static_cast<float>(getWidth()), static_cast<float>(getHeight()), GetScaleFactor());
}

void FreePianoRoll<kFreeNoteCapacity>::timerCallback()
{
    // A hidden roll skips the work, and a visible one redraws a narrow strip rather than the whole
    // grid.
    if (isShowing())
        RepaintStrip(mEditor.ShownRange().start);
}

float FreePianoRoll<kFreeNoteCapacity>::StepWidth() const
{
    // A track length of 0 is treated as 1 to avoid dividing by zero.
    return static_cast<float>(getWidth()) / static_cast<float>(std::max(mEditor.Grid().trackMax, 1));
}

void FreePianoRoll<kFreeNoteCapacity>::RepaintStrip(float step)
{
    const float s = GetScaleFactor();
    // The strip starts left of the line to cover strokes centred on it. At step 4, step width 20
    // and scale 1 it runs from 78 to 88, while the cursor covers 78.5 to 81.5.
    repaint(static_cast<int>(step * StepWidth() - 2 * s), 0, static_cast<int>(std::ceil(10 * s)),
            getHeight());
}

// ---- pointer and keys ----

namespace {

// The values must follow the member order of FreePointer. JUCE's command modifier is Cmd on macOS
// and Ctrl on Windows and Linux.
FreePointer PointerOf(const juce::MouseEvent& e)
{
    return {e.position.x,           e.position.y,       e.mods.isShiftDown(),
            e.mods.isCommandDown(), e.mods.isAltDown(), e.mods.isRightButtonDown()};
}

juce::MouseCursor::StandardCursorType CursorFor(FreeEditMode mode)
{
    switch (mode) {
        case FreeEditMode::ResizeStart:
            return juce::MouseCursor::LeftEdgeResizeCursor;
        case FreeEditMode::ResizeEnd:
            return juce::MouseCursor::RightEdgeResizeCursor;
        case FreeEditMode::Move:
            return juce::MouseCursor::UpDownLeftRightResizeCursor;
        case FreeEditMode::Velocity:
            return juce::MouseCursor::UpDownResizeCursor;
        default:
            return juce::MouseCursor::NormalCursor;
    }
}

}  // namespace

void FreePianoRoll<kFreeNoteCapacity>::mouseMove(const juce::MouseEvent& e)
{
    SmartComponent::mouseMove(e);
    // Hover comes first because the cursor shape depends on the mode it leaves in the editor.
    mEditor.Hover(PointerOf(e));
    setMouseCursor(CursorFor(mEditor.Mode()));
}

void FreePianoRoll<kFreeNoteCapacity>::mouseExit(const juce::MouseEvent& e)
{
    SmartComponent::mouseExit(e);
    // Tells the signal's receivers that no pitch is under the pointer any more; pitches of the
    // grid are never negative.
    mHoveredNote(-1);
}

void FreePianoRoll<kFreeNoteCapacity>::mouseDown(const juce::MouseEvent& e)
{
    SmartComponent::mouseDown(e);
    mEditor.Press(PointerOf(e));
    repaint();
}

void FreePianoRoll<kFreeNoteCapacity>::mouseDrag(const juce::MouseEvent& e)
{
    SmartComponent::mouseDrag(e);
    mEditor.Drag(PointerOf(e));
    repaint();
}

void FreePianoRoll<kFreeNoteCapacity>::mouseUp(const juce::MouseEvent& e)
{
    SmartComponent::mouseUp(e);
    mEditor.Release(PointerOf(e));
    repaint();
}

void FreePianoRoll<kFreeNoteCapacity>::mouseDoubleClick(const juce::MouseEvent& e)
{
    // JUCE has already sent mouseDown for the second click, so Press has run before this call.
    mEditor.DoubleClick(PointerOf(e));
    repaint();
}

bool FreePianoRoll<kFreeNoteCapacity>::keyPressed(const juce::KeyPress& key)
{
    const juce::ModifierKeys mods = key.getModifiers();
    const int code = key.getKeyCode();
    const bool command = mods.isCommandDown();
    // Accepts either case of the key code, for example 65 or 97 for A, but only with the command
    // modifier held.
    const auto letter = [&](char c) { return command && (code == c || code == c - 'A' + 'a'); };
    std::optional<FreeRollKey> action;
    if (code == juce::KeyPress::deleteKey || code == juce::KeyPress::backspaceKey)
        action = FreeRollKey::Delete;
    else if (letter('A'))
        action = FreeRollKey::SelectAll;
    else if (letter('C'))
        action = FreeRollKey::Copy;
    else if (letter('X'))
        action = FreeRollKey::Cut;
    else if (letter('V'))
        action = FreeRollKey::Paste;
    else if (letter('D'))
        action = FreeRollKey::Duplicate;
    else if (code == juce::KeyPress::upKey)
        action = FreeRollKey::Up;
    else if (code == juce::KeyPress::downKey)
        action = FreeRollKey::Down;
    else if (code == juce::KeyPress::leftKey)
        action = FreeRollKey::Left;
    else if (code == juce::KeyPress::rightKey)
        action = FreeRollKey::Right;
    // Returning false lets JUCE offer the key to the parent components. A recognised key counts as
    // used even if the editor finds nothing to change.
    if (!action)
        return false;
    mEditor.Key(*action, mods.isShiftDown(), mods.isAltDown());
    repaint();
    return true;
}

// ---- drawing ----

juce::Colour FreePianoRoll<kFreeNoteCapacity>::GetVelocityColour(float v) const
{
    // Gives the same result as FreeRollVelocityColour with a floor of 0.2, so a change to one
    // formula needs the other checked.
    const juce::Colour base = mColours.notes;
    return juce::Colour::fromHSV(base.getHue(), std::min(base.getSaturation() * (0.2f + 0.8f * v), 1.f),
                                 std::min(base.getBrightness() * (0.6f + 0.4f * v), 1.f),
                                 base.getFloatAlpha());
}

// Later layers cover earlier ones: notes go over the grid and cursor, and the inactive area goes
// over notes beyond the track end.
void FreePianoRoll<kFreeNoteCapacity>::Draw(juce::Graphics& g)
{
    DrawBackground(g);
    DrawGrid(g);
    DrawCursorAndGuide(g);
    DrawNotes(g);
    DrawTrackEnd(g);
}

void FreePianoRoll<kFreeNoteCapacity>::DrawBackground(juce::Graphics& g) const
{
    const FreeRollGrid& grid = mEditor.Grid();
    const float barWidth = 4 * StepWidth();
    const float rowHeight = static_cast<float>(getHeight()) / static_cast<float>(grid.rows);
    // A bar is four steps, so a 32-step track has 8 bars.
    for (int bar = 0; bar < grid.trackMax / 4; ++bar)
        for (int row = 0; row < grid.rows; ++row) {
            const int pitch = grid.minNote + row;
            g.setColour(CellColour(bar % 2 == 0 ? mColours.barEven : mColours.barOdd, pitch,
                                   mEditor.ScaleIndex(), mColours.notes));
            // Row 0 is the lowest pitch and sits at the bottom, hence the reversed row. Rounding
            // outward makes neighbouring cells overlap instead of leaving gaps at fractional
            // sizes.
            g.fillRect(juce::Rectangle<float>(static_cast<float>(bar) * barWidth,
                                              static_cast<float>(grid.rows - 1 - row) * rowHeight, barWidth,
                                              rowHeight)
                           .getSmallestIntegerContainer());
        }
}

void FreePianoRoll<kFreeNoteCapacity>::DrawGrid(juce::Graphics& g) const
{
    const FreeRollGrid& grid = mEditor.Grid();
    const float rowHeight = static_cast<float>(getHeight()) / static_cast<float>(grid.rows);
    g.setColour(mColours.lines);
    for (int i = 0; i < grid.trackMax; ++i)
        g.fillRect(static_cast<int>(std::round(static_cast<float>(i) * StepWidth())), 0, 1, getHeight());
    for (int i = 0; i < grid.rows; ++i)
        g.fillRect(0, static_cast<int>(std::round(static_cast<float>(i) * rowHeight)), getWidth(), 1);
}

void FreePianoRoll<kFreeNoteCapacity>::DrawCursorAndGuide(juce::Graphics& g) const
{
    const float s = GetScaleFactor();
    const auto height = static_cast<float>(getHeight());
    const FreeRange range = mEditor.ShownRange();
    // An empty range is a cursor position and is drawn as a line of 3 scaled pixels centred on its
    // start.
    if (range.Empty()) {
        g.setColour(mColours.cursor);
        g.fillRect(range.start * StepWidth() - 1.5f * s, 0.f, 3 * s, height);
    }
    const int hovered = mEditor.HoveredNote();
    const FreePianoRollNoteList& notes = mEditor.Shown();
    // The index is tested against the list being shown, since it is used to access that list
    // below; a negative index means no note is hovered.
    if (!mEditor.IsWorkingCopyShown() || hovered < 0 || static_cast<std::size_t>(hovered) >= notes.size())
        return;
    const FreePianoRollNote& note = notes[static_cast<std::size_t>(hovered)];
    // The guide follows the edge being edited: a note at 2 with length 1.5 gets it at 3.5 when its
    // end is resized, otherwise at 2.
    const float at = mEditor.Mode() == FreeEditMode::ResizeEnd ? note.start + note.length : note.start;
    const float width = (mEditor.HasPassedOneStep() && !mEditor.IsFree() ? 4 : 2) * s;
    g.setColour(juce::Colours::black);
    g.fillRect(at * StepWidth() - width / 2, 0.f, width, height);
}

void FreePianoRoll<kFreeNoteCapacity>::DrawNotes(juce::Graphics& g) const
{
    const FreeRollGrid& grid = mEditor.Grid();
    const float rowHeight = static_cast<float>(getHeight()) / static_cast<float>(grid.rows);
    for (const FreePianoRollNote& note : mEditor.Shown()) {
        // With 24 rows from pitch 48, pitch 71 lands in the top row and 48 in row 23. Lengths
        // below 0.1 step are widened, so a zero-length note still shows.
        const juce::Rectangle<float> box(
            note.start * StepWidth(),
            static_cast<float>(grid.minNote + grid.rows - note.pitch - 1) * rowHeight,
            std::max(note.length, 0.1f) * StepWidth(), rowHeight);
        // The block decoder accepts any velocity byte, so this can exceed 1; GetVelocityColour
        // caps the saturation and brightness that result.
        juce::Colour fill = GetVelocityColour(static_cast<float>(note.velocity) / 127.f);
        // Half a turn of the hue gives the opposite colour, so a highlight stands out while still
        // showing velocity.
        if (note.flags & kNoteHighlighted)
            fill = fill.withRotatedHue(0.5f);
        g.setColour(fill);
        g.fillRect(box);
        g.setColour(note.IsSelected() ? mColours.edited : juce::Colours::black);
        g.drawRect(box, 1.f);
    }
}

void FreePianoRoll<kFreeNoteCapacity>::DrawTrackEnd(juce::Graphics& g) const
{
    DrawFreeRollTrackEnd(g, getLocalBounds(), static_cast<float>(mEditor.TrackLength()) * StepWidth(),
                         GetScaleFactor(), mColours.trackLength, mColours.inactive);
    // Drawn after the inactive area so the playhead stays visible beyond the track end.
    if (mPlaying) {
        g.setColour(mColours.playhead);
        g.fillRect(static_cast<int>(StepWidth() * mPlayhead), 0, 1, getHeight());
    }
    DrawSelectionRectangle(g);
}

void FreePianoRoll<kFreeNoteCapacity>::DrawSelectionRectangle(juce::Graphics& g) const
{
    if (mEditor.Mode() != FreeEditMode::Rectangle)
        return;
    const FreeRollGrid& grid = mEditor.Grid();
    const float rowHeight = static_cast<float>(getHeight()) / static_cast<float>(grid.rows);
    const FreeRectangle r = mEditor.SelectionRectangle();
    g.setColour(juce::Colours::white);
    // The rectangle is in steps and rows, with y counted up from the bottom, so it is flipped
    // here. With 24 rows, y = 2 and h = 3 the top edge is at row 19 and the bottom at 22.
    g.drawRect(
        juce::Rectangle<float>(r.x * StepWidth(), (static_cast<float>(grid.rows) - r.y - r.h) * rowHeight,
                               r.w * StepWidth(), r.h * rowHeight),
        2.f);
}

}  // namespace Velmara::JuceVelmaraLib
