/*
 * Connects a grid of steps, mGrid, to parameters that are bound by role. Model changes arrive in
 * UpdateViewFromModel, which maps the id to a role and loads the value or float block into the
 * grid; edits change the grid first and are then written back as whole blocks. Construction checks
 * that the required roles are bound and that block sizes match rows and steps, and only then does
 * InitFromNode read the look and the rules. Signals report the edited cell and the current step to
 * other components, and slots accept edits from them.
 */
#include "jucevelmaralib/src/widgets/PianoRoll/PianoRoll.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/PianoRoll/PianoRollWithFloatParams.h"
#include "jucevelmaralib/src/widgets/sliders/ScaleTable.h"

#include "basictools/core/CException.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <climits>
#include <cstring>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kSource = "jucevelmaralib/src/widgets/PianoRoll";

// The decimal number at the start of the text; 0 without one.
unsigned LeadingNumber(const std::string& text)
{
    // Accumulation stops once the value has six digits, so it cannot overflow: "1234567" gives
    // 123456. "12abc" gives 12, and "-4" gives 0 because the sign is not a digit.
    unsigned value = 0;
    for (std::size_t i = 0;
         i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && value < 100000; ++i)
        value = value * 10 + static_cast<unsigned>(text[i] - '0');
    return value;
}

}  // namespace

std::string StepRollNoteName(int note)
{
    // The second modulo keeps the pitch in 0 to 11 for negative notes, and subtracting it makes
    // the division exact. Note 60 has pitch 0 and number 60 / 12 - 2 = 3; note -1 has pitch 11 and
    // number -12 / 12 - 2 = -3.
    const int pitch = ((note % 12) + 12) % 12;
    return std::string(kScaleNoteNames[static_cast<std::size_t>(pitch)]) +
           std::to_string((note - pitch) / 12 - 2);
}

const std::vector<std::string>& PianoRoll::RoleNames()
{
    // The order is binding: a Role is used as an index into this list, and parameters are matched
    // to roles by these names. A new name must go where its Role value points.
    static const std::vector<std::string> names = {
        "IsRunning",      "PositionPointerCurrentStep", "PositionPointerInStep",
        "SequencerState", "SequencerParam1State",       "SequencerParam2State",
        "TrackLength",    "SequencerPolyrhythm",        "OnOff"};
    return names;
}

// Variant for layouts with their own role list: the number of roles comes from the supported
// names, both step parameters exist in the grid, and neither the mandatory roles nor the block
// sizes are checked here.
PianoRoll::PianoRoll(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                     const DeclarativeUI::ParamList& params, unsigned rows, unsigned steps, bool edit,
                     FloatLayout)
    : SmartComponent(title),
      IViewControlledWithParamList(generator, this, params, params.supportedNames.size()),
      mRows(rows),
      mSteps(steps),
      mExternalEdit(edit),
      mGrid(rows, steps, true, true)
{
    RegisterSignalsAndSlots();
}

PianoRoll::PianoRoll(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                     const DeclarativeUI::ParamList& params, unsigned rows, unsigned steps, bool edit)
    : SmartComponent(title),
      IViewControlledWithParamList(generator, this, params, kRoleCount),
      mRows(rows),
      mSteps(steps),
      mExternalEdit(edit),
      mGrid(rows, steps, IsBound(kParam1), IsBound(kParam2))
{
    // The mandatory check comes first, so a missing role is reported as missing and not as a block
    // of the wrong size.
    CheckMandatory();
    CheckBlockSizes();
    RegisterSignalsAndSlots();
}

PianoRoll::~PianoRoll() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> PianoRoll::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    auto& shared = creation.shared;
    // The float variant takes over here with the attributes already read, before the row and step
    // counts are looked at.
    if (XMLUtils::GetAttributeString(shared, "param-type", &creation.node, nullptr, "data") == "float")
        return PianoRollWithFloatParams::Create(creation, attributes);
    // Text without a leading number becomes 0 rows, not the default; the default 4 applies when
    // the attribute is absent.
    const unsigned rows =
        LeadingNumber(XMLUtils::GetAttributeString(shared, "rows-count", &creation.node, nullptr, "4"));
    const unsigned steps =
        LeadingNumber(XMLUtils::GetAttributeString(shared, "steps-count", &creation.node, nullptr, "32"));
    const bool edit = GetStyledBoolAttribute(&creation.node, nullptr, "edit", false, shared.numericConstants);
    auto roll = std::make_unique<PianoRoll>(creation.title, attributes.builder,
                                            DeclarativeUI::MakeParamList(attributes, RoleNames()), rows,
                                            steps, edit);
    roll->InitFromNode(creation.node, shared.GetPredefinedStyleNode(&creation.node), creation.shared);
    return roll;
}

void PianoRoll::CheckMandatory() const
{
    // One missing role is enough to throw, and the message names all four whichever it was.
    if (!IsBound(kRunning) || !IsBound(kCurrentStep) || !IsBound(kPositionInStep) || !IsBound(kState))
        throw CException(
            "Piano Roll : unable to find mandatory parameter(s) : IsRunning, PositionPointerCurrentStep, "
            "PositionPointerInStep, SequencerState",
            kSource, __LINE__);
}

void PianoRoll::CheckBlockSizes()
{
    // Four bytes, one float, per cell: 4 rows of 32 steps need 512 bytes. The cast makes the whole
    // product size_t, so it is not computed in unsigned.
    const std::size_t matrix = static_cast<std::size_t>(mRows) * mSteps * 4;
    for (const Role role : {kState, kParam1, kParam2})
        if (IsBound(role))
            CheckBlockSize(role, matrix);
    // Without polyrhythm the positions and the track length may be single values, so their sizes
    // are not checked. With it the rows run independently and these roles need one float per row,
    // 16 bytes for 4 rows.
    if (!IsBound(kPolyrhythm))
        return;
    if (!IsBound(kTrackLength))
        throw CException("Piano Roll Polyrhythm : Parameter TrackLength mandatory", kSource, __LINE__);
    for (const Role role : {kTrackLength, kCurrentStep, kPositionInStep})
        CheckBlockSize(role, static_cast<std::size_t>(mRows) * 4);
}

void PianoRoll::CheckBlockSize(Role role, std::size_t bytes)
{
    IParameterController* controller = FindBoundController(RoleId(role));
    // A role without a controller counts as size 0 and so fails unless 0 bytes are expected.
    const std::size_t size = controller == nullptr ? 0 : controller->GetRawValue().size;
    if (size != bytes)
        throw CException(
            "Piano Roll : Parameter " + RoleNames()[role] + " expected size is " + std::to_string(bytes),
            kSource, __LINE__);
}

void PianoRoll::InitFromNode(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    // The order matters: ReadRules copies flags that ReadLook has set, and CheckFreeDraw compares
    // results of both.
    ReadLook(node, style, shared);
    ReadRules(node, style, shared);
    // A JUCE component gets key presses only when it can take the focus, so it asks for it only if
    // a key has something to do.
    setWantsKeyboardFocus(mLook.deleteKey || mLook.selectAll);
    CheckFreeDraw();
}

void PianoRoll::ReadLook(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    const std::pair<const char*, juce::Colour*> colours[] = {{"bg-dark", &mLook.bgDark},
                                                             {"bg-light", &mLook.bgLight},
                                                             {"col-inactive-color", &mLook.inactive},
                                                             {"lines-color", &mLook.lines},
                                                             {"steps-color", &mLook.steps},
                                                             {"edited-note-color", &mLook.editedNote},
                                                             {"track-length-color", &mLook.trackLength},
                                                             {"playback-line-color", &mLook.playback}};
    // The field's present value is passed as the fallback, so an absent attribute leaves the
    // default set in mLook. The flags below work the same way.
    for (const auto& [name, colour] : colours)
        *colour = AColour::ReadColourAttribute(&node, name, style, *colour, shared);
    const std::pair<const char*, bool*> flags[] = {{"enable-step-edit", &mLook.stepEdit},
                                                   {"show-param-in-step", &mLook.paramInStep},
                                                   {"show-selected-step", &mLook.showSelected},
                                                   {"show-param1-as-note", &mLook.param1AsNote},
                                                   {"show-param2-as-velocity", &mLook.param2AsVelocity},
                                                   {"color-key-rows", &mLook.colourKeyRows},
                                                   {"multi-select", &mLook.multiSelect},
                                                   {"free-draw", &mLook.freeDraw},
                                                   {"enable-drag-top-step", &mLook.dragTop},
                                                   {"length-in-half-steps", &mLook.halfSteps},
                                                   {"enable-del-key", &mLook.deleteKey},
                                                   {"enable-notes-resizing", &mLook.resizing}};
    for (const auto& [name, flag] : flags)
        *flag = GetStyledBoolAttribute(&node, style, name, *flag, shared.numericConstants);
    // Selecting everything makes sense only with multi-select, so the attribute is not read
    // otherwise. multiSelect has been set by the loop above.
    if (mLook.multiSelect)
        mLook.selectAll =
            GetStyledBoolAttribute(&node, style, "enable-select-all", false, shared.numericConstants);
}

void PianoRoll::ReadRules(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    // Shared reading of the float attributes, with FLT_MAX as the upper bound.
    const auto number = [&](const char* name, float fallback) {
        return XMLUtils::GetBoundedFloatAttribute(&node, style, name, fallback, FLT_MAX, constants);
    };
    StepGridOptions& options = mGrid.options;
    options.resetParam2 = GetStyledBoolAttribute(&node, style, "reset-param2", true, constants);
    options.param1Default = number("param1-default-val", 0.0f);
    options.param2Default = number("param2-default-val", 0.0f);
    mLook.param1Sensitivity = number("param1-sensitivity", 0.004f);
    mLook.param2Sensitivity = number("param2-sensitivity", 0.004f);
    mLook.keyRowsOffset =
        XMLUtils::GetBoundedIntAttribute(&node, style, "color-key-rows-offset", 0, INT_MAX, constants);
    // Without a positive default of its own the roll allows as many notes in a column as there are
    // rows, which means no limit.
    const int columnDefault = mDefaultStepsPerColumn > 0 ? mDefaultStepsPerColumn : static_cast<int>(mRows);
    options.maxStepsPerColumn = XMLUtils::GetBoundedIntAttribute(&node, style, "max-steps-per-column",
                                                                 columnDefault, INT_MAX, constants);
    // The grid holds its own copies of these flags, so changing mLook later does not reach it.
    options.freeDraw = mLook.freeDraw;
    options.stepEdit = mLook.stepEdit;
    options.multiSelect = mLook.multiSelect;
    options.param1Scale = GetParam1Scale();
}

void PianoRoll::CheckFreeDraw() const
{
    if (!mLook.freeDraw)
        return;
    if (mLook.multiSelect)
        throw CException(GetName() + " : can't have both free-draw mode and multiselect", kSource, __LINE__);
    // The limit falls back to the row count, so a 4-row roll with free-draw and no other default
    // must set "max-steps-per-column" to 1 or it is refused here.
    if (mGrid.options.maxStepsPerColumn > 1)
        throw CException(GetName() + " : can't be both polyphonic and free-draw mode", kSource, __LINE__);
}

void PianoRoll::RegisterSignalsAndSlots()
{
    // The signals are members registered by address, so they live as long as the component does.
    RegisterSignal("CurrentEditedNoteOn", &mEditedNoteOn);
    RegisterSignal("CurrentEditedLength", &mEditedLength);
    RegisterSignal("CurrentEditedParam1", &mEditedParam1);
    RegisterSignal("CurrentEditedParam2", &mEditedParam2);
    RegisterSignal("CurrentEditedStepInfo", &mEditedStepInfo);
    RegisterSignal("CurrentStepChanged", &mCurrentStepChanged);
    RegisterEditSlots();
}

void PianoRoll::RegisterEditSlots()
{
    RegisterSlot<void(int, float)>("CurrentEditedLengthChanged", [this](int, float value) {
        // The grid setters return whether something changed, and the parameter is written only
        // then, which keeps an unchanged value from being sent back to the model. The int argument
        // is not used.
        if (mGrid.SetTargetLength(value))
            WriteEdited(kState);
        repaint();
    });
    RegisterSlot<void(int, float)>("CurrentEditedParam1Changed", [this](int, float value) {
        if (mGrid.SetTargetParam(1, value))
            WriteEdited(kParam1);
        repaint();
    });
    RegisterSlot<void(int, float)>("CurrentEditedParam2Changed", [this](int, float value) {
        if (mGrid.SetTargetParam(2, value))
            WriteEdited(kParam2);
        repaint();
    });
    // Here the int is the row, and the value applies to that row and not to the edited cell.
    RegisterSlot<void(double, int)>("Param1TrackChanged", [this](double value, int row) {
        if (mGrid.SetRowParam1(row, static_cast<float>(value)))
            WriteEdited(kParam1);
    });
}

float PianoRoll::RoleValue(std::size_t role)
{
    // An unbound role reads as 0, so optional roles need no check at the call; a switch role then
    // counts as off.
    IParameterController* controller = IsBound(role) ? FindBoundController(RoleId(role)) : nullptr;
    return controller == nullptr ? 0.0f : controller->GetValue();
}

bool PianoRoll::IsData(std::size_t role)
{
    IParameterController* controller = IsBound(role) ? FindBoundController(RoleId(role)) : nullptr;
    return controller != nullptr && controller->IsRawData();
}

void PianoRoll::WriteBlock(std::size_t role, std::span<const float> values)
{
    if (!IsBound(role))
        return;
    // The floats travel as a text record with an explicit length, since the bytes of a float may
    // be zero (0.0f is four of them) and would end a plain C string. The record only points into
    // block, which lives until this method returns.
    const std::vector<std::uint8_t> block = EncodeFloats(values);
    ParameterValueRecord record;
    record.isText = true;
    record.text = reinterpret_cast<const char*>(block.data());
    record.textLength = block.size();
    SetParamValueWithSource(RoleId(role), record, false);
}

void PianoRoll::WriteParameters()
{
    // A grid without cells has nothing to write, and the track length is skipped too.
    if (mRows * mSteps == 0)
        return;
    WriteBlock(kState, mGrid.state);
    if (mGrid.HasParam1())
        WriteBlock(kParam1, mGrid.param1);
    if (mGrid.HasParam2())
        WriteBlock(kParam2, mGrid.param2);
    WriteTrackLength();
}

void PianoRoll::WriteTrackLength()
{
    if (!IsBound(mTrackLengthRole) || mGrid.trackLength.empty())
        return;
    // Bound to a data block the parameter takes one length per row; otherwise row 0 speaks for
    // all.
    if (IsData(mTrackLengthRole))
        return WriteBlock(mTrackLengthRole, mGrid.trackLength);
    // Lengths 1 to mSteps map to 0 to 1: length 16 of 32 gives 15 / 31, about 0.484.
    // UpdateTrackLength goes the other way with the discrete index plus 1. One step or none would
    // divide by zero, so it gives 0.
    const float value = mSteps <= 1 ? 0.0f : (mGrid.trackLength[0] - 1.0f) / static_cast<float>(mSteps - 1);
    // Writing only a different value avoids a needless parameter change each time the grid is
    // written.
    if (RoleValue(mTrackLengthRole) != value)
        SetParamValue(RoleId(mTrackLengthRole), value, true);
}

void PianoRoll::NotifyEditedCell()
{
    const GridCell cell = mGrid.ReportedCell();
    // With no cell to report, listeners only learn that there is no note.
    if (!cell.IsSet()) {
        mEditedNoteOn(0);
        return;
    }
    std::string info = "[";
    info.append(std::to_string(cell.row)).append(",").append(std::to_string(cell.step)).append("]");
    // Sent before the length test, so an empty cell is still announced by its place, as in
    // "[2,5]", followed by note off.
    mEditedStepInfo(info);
    const float length = mGrid.State(cell.row, cell.step);
    if (length <= 0.0f) {
        mEditedNoteOn(0);
        return;
    }
    mEditedNoteOn(1);
    // The length goes out as a fraction of the whole roll: 4 steps of 32 are 0.125.
    mEditedLength(static_cast<double>(length) / mSteps);
    if (mGrid.HasParam1())
        mEditedParam1(mGrid.Param1(cell.row, cell.step));
    if (mGrid.HasParam2())
        mEditedParam2(mGrid.Param2(cell.row, cell.step));
}

bool PianoRoll::ChangeParam1(int row, int step, float delta)
{
    // Changes the grid and the picture only; the parameter is not written here, and the result
    // tells the caller whether there is something to write.
    const bool changed = mGrid.ChangeParam(1, row, step, delta);
    if (changed)
        repaint();
    return changed;
}

bool PianoRoll::ChangeParam2(int row, int step, float delta)
{
    const bool changed = mGrid.ChangeParam(2, row, step, delta);
    if (changed)
        repaint();
    return changed;
}

juce::Colour PianoRoll::GetNoteColour(float velocity) const
{
    // Velocity becomes opacity, so 0.2 gives 51. The limits come before the cast because 1.2 would
    // give 306 and wrap to 50 in eight bits.
    const int alpha = velocity <= 0.0f ? 0 : velocity >= 1.0f ? 255 : juce::roundToInt(velocity * 255.0f);
    return mLook.steps.withAlpha(static_cast<juce::uint8>(alpha));
}

void PianoRoll::Show()
{
    setVisible(true);
    // Reports the edited cell again so that listeners match the roll now on view.
    NotifyEditedCell();
}

std::size_t PianoRoll::RoleOf(int paramId) const
{
    const std::vector<int>& ids = GetRoleParamIds();
    const auto at = std::find(ids.begin(), ids.end(), paramId);
    // An id of -1 means no parameter and must not match, even if the list holds it for a role that
    // is not bound. Unknown ids give kRoleCount, which the update methods treat as not theirs.
    return at == ids.end() || paramId == -1 ? kRoleCount : static_cast<std::size_t>(at - ids.begin());
}

void PianoRoll::UpdateViewFromModel(std::uint32_t paramId)
{
    const std::size_t role = RoleOf(static_cast<int>(paramId));
    // UpdateGrid runs only when the role was not a playback one, and an id that neither claims
    // causes no repaint.
    if (UpdatePlayback(role) || UpdateGrid(role))
        repaint();
}

bool PianoRoll::UpdatePlayback(std::size_t role)
{
    switch (role) {
        case kRunning:
            mRunning = RoleValue(kRunning) >= 0.5f;
            return true;
        case kCurrentStep:
            UpdateRowVector(kCurrentStep, mGrid.currentStep, true);
            return true;
        case kPositionInStep:
            UpdateRowVector(kPositionInStep, mGrid.positionInStep, false);
            return true;
        default:
            return false;
    }
}

// Takes the on/off role as an argument and the track length from mTrackLengthRole, so it also
// serves a layout whose roles stand elsewhere. False means the role was not handled and is left to
// the caller.
bool PianoRoll::UpdateCommonRole(std::size_t role, std::size_t onOffRole)
{
    if (role < kState)
        return UpdatePlayback(role);
    if (role == onOffRole)
        mOn = RoleValue(role) >= 0.5f;
    else if (role == mTrackLengthRole)
        UpdateTrackLength();
    else
        return false;
    return true;
}

void PianoRoll::UpdateRowVector(Role role, std::vector<float>& values, bool signal)
{
    bool changed = false;
    if (IsData(role)) {
        // IsData was true, so the controller exists and needs no null check.
        IParameterController::RawValue raw = FindBoundController(RoleId(role))->GetRawValue();
        changed = DecodeFloats({raw.data, raw.size}, values);
    } else {
        // A single value applies to all rows. The current step arrives as 0 to 1 and is scaled to
        // the last step index: 0.5 with 32 steps is 15.5. The position inside a step is used as it
        // is.
        const float value = RoleValue(role) *
                            (role == kCurrentStep ? static_cast<float>(mSteps) - 1.0f : 1.0f);
        // The comparison must come before the fill, which would make the values equal.
        changed = std::any_of(values.begin(), values.end(), [value](float v) { return v != value; });
        std::fill(values.begin(), values.end(), value);
    }
    // Listeners hear only of a change, and only of row 0, with the fraction cut off: 15.5 is sent
    // as 15.
    if (changed && signal && !values.empty())
        mCurrentStepChanged(static_cast<int>(values[0]));
}

bool PianoRoll::UpdateGrid(std::size_t role)
{
    // The range test keeps kRoleCount, the answer for unknown ids, from being used as a role.
    IParameterController* controller =
        role < kRoleCount ? FindBoundController(RoleId(static_cast<Role>(role))) : nullptr;
    const IParameterController::RawValue raw = controller == nullptr ? IParameterController::RawValue{}
                                                                     : controller->GetRawValue();
    // A null pointer is turned into an empty block whatever size comes with it.
    const std::span<const std::uint8_t> block(raw.data, raw.data == nullptr ? 0 : raw.size);
    switch (role) {
        case kState:
            mGrid.LoadState(block);
            // New state may have no note where the edited cell was, so the cell and its drag
            // offsets are dropped. Loading param1 or param2 leaves them, as the notes stay.
            mGrid.edit.cell = {};
            mGrid.edit.ClearOffsets();
            return true;
        case kParam1:
            DecodeFloats(block, mGrid.param1);
            return true;
        case kParam2:
            DecodeFloats(block, mGrid.param2);
            return true;
        case kTrackLength:
            UpdateTrackLength();
            return true;
        case kPolyrhythm:
            UpdatePolyrhythm();
            return true;
        case kOnOff:
            mOn = RoleValue(kOnOff) >= 0.5f;
            return true;
        default:
            return false;
    }
}

void PianoRoll::UpdateTrackLength()
{
    IParameterController* controller =
        IsBound(mTrackLengthRole) ? FindBoundController(RoleId(mTrackLengthRole)) : nullptr;
    // Without a track length parameter the lengths in the grid stay as they are.
    if (controller == nullptr)
        return;
    if (controller->IsRawData()) {
        const IParameterController::RawValue raw = controller->GetRawValue();
        DecodeFloats({raw.data, raw.data == nullptr ? 0 : raw.size}, mGrid.trackLength);
        return;
    }
    // The index counts from 0 and lengths from 1, so index 15 fills all rows with 16.
    std::fill(mGrid.trackLength.begin(), mGrid.trackLength.end(),
              static_cast<float>(controller->GetDiscreteIndex() + 1));
}

void PianoRoll::UpdatePolyrhythm()
{
    mPolyrhythm = RoleValue(kPolyrhythm) >= 0.5f;
    // Leaving polyrhythm makes the rows equally long again, and this must precede the write so
    // that the parameters receive the new lengths. The write happens when it is switched on as
    // well.
    if (!mPolyrhythm)
        mGrid.EqualiseTrackLengths();
    WriteParameters();
}

}  // namespace Velmara::JuceVelmaraLib
