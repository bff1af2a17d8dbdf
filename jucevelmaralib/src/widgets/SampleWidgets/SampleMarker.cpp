/*
 * Keeps the marker positions of the overlay in step with their bound parameters and builds the
 * component from its XML node. The constructor resolves titles to parameter ids, and the
 * attributes are read afterwards because the snapper depends on those ids. A parameter change
 * enters through UpdateViewFromModel, goes through the constraint rules and may be written back as
 * corrected values. Those writes can return as further changes, so mUpdateLocked marks them as
 * echoes that refresh positions without constraining again. Handles are rebuilt whenever positions
 * or the zoom change.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/SampleMarker.h"

#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/samplememory/SampleMemoryComponents.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/ZeroCrossing.h"

#include "basictools/core/CException.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

namespace Velmara::JuceVelmaraLib {

namespace {

// Indexed by Role, so the titles must stay in the order of that enum.
constexpr const char* kMarkerRoleNames[SampleMarker::roleCount] = {
    "Sample Start", "Sample End",    "Loop Start", "Loop End",
    "Loop Active",  "Tune Position", "Feedback",   "Snap To Zero Crossing Points"};

// Every parameter of the element, the main one first; none throws.
std::vector<int> MarkerParamIds(const DeclarativeUI::ParametersAttributes& parameters,
                                const std::string& name)
{
    // Main id 5 with the list {6, 7} gives {5, 6, 7}; with {5, 6} the list stays as it is. Only
    // the front is compared, so a main id further back in the list appears twice.
    std::vector<int> ids = parameters.paramIds;
    if (parameters.paramId != -1 && (ids.empty() || ids.front() != parameters.paramId))
        ids.insert(ids.begin(), parameters.paramId);
    // This runs while the base class is being initialised, so the exception leaves before any
    // marker exists.
    if (ids.empty())
        throw CException("Missing parameters for component '" + name + "' ",
                         "Velmara::JuceVelmaraLib::SampleMarker::Create", __LINE__);
    return ids;
}

int MarkerRoleParamId(const DeclarativeUI::ParametersAttributes& parameters, const char* title)
{
    // The index refers to the list as it was read, not to the one with the main id put in front. A
    // title that is not found gives -1, the mark of an unbound role.
    const int index = parameters.GetParamIndexByName(title);
    return index < 0 ? -1 : parameters.paramIds[static_cast<std::size_t>(index)];
}

}  // namespace

SampleMarker::ZeroCrossingPointSnapper::ZeroCrossingPointSnapper(MultiSampleMemory* memory, int slot)
{
    if (memory != nullptr)
        memory->AddListener(this, slot);
}

float SampleMarker::ZeroCrossingPointSnapper::Snap(float position) const
{
    const MultiSampleMemory* memory = GetMemory();
    // The slot is tested before the cast, as a negative one would become a huge unsigned index.
    // With no memory or slot the sample stays null, and SnapToZeroCrossing is still called with
    // it.
    const SampleData* sample =
        memory != nullptr && GetSlot() >= 0 ? memory->GetSample(static_cast<unsigned>(GetSlot())) : nullptr;
    return SnapToZeroCrossing(sample, position);
}

SampleMarker::SampleMarker(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                           const DeclarativeUI::ParametersAttributes& parameters)
    : SmartComponent(name), IViewControlled(generator, MarkerParamIds(parameters, name), this)
{
    SetUsesOpenGL(true);
    // The ids come first: the bound flags, and ReadAllParams at the end, look controllers up
    // through them.
    for (int role = 0; role < roleCount; ++role)
        mRoleIds[role] = MarkerRoleParamId(parameters, kMarkerRoleNames[role]);
    // An unbound marker is flagged here so that ReadMarkerParams leaves its position alone.
    for (std::size_t k = 0; k < kMarkerCount; ++k)
        mRules.bound[k] = FindBoundController(mRoleIds[k]) != nullptr;
    RegisterSignal("OptimalZoom", &mOptimalZoom);
    RegisterMarkerSlots();
    RegisterHoverSlots();
    ReadAllParams();
}

SampleMarker::~SampleMarker() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> SampleMarker::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared,
                                            "param");
    // The bindings go to the constructor, so they are read before the marker is made; the
    // remaining attributes need the finished object.
    auto marker =
        std::make_unique<SampleMarker>(creation.title, creation.shared.controllerGenerator, parameters);
    marker->ReadMarkerAttributes(creation.node, creation.shared.GetPredefinedStyleNode(&creation.node),
                                 creation.shared);
    return marker;
}

void SampleMarker::RegisterMarkerSlots()
{
    // While constraints are off, SetMarkerValue returns at once. "MarkerChanged" then moves
    // nothing, and parameter changes are taken over as they come.
    RegisterSlot<void()>("DeactivateConstraints", [this] { mConstraintsDeactivated = true; });
    RegisterSlot<void()>("ActivateConstraints", [this] { mConstraintsDeactivated = false; });
    RegisterSlot<void(int, float)>("MarkerChanged", [this](int paramId, float value) {
        SetMarkerValue(value, paramId, false);
        Refresh();
    });
    // Shares its flag with the echo guard: while it is set, marker changes still refresh the
    // positions but are not constrained.
    RegisterSlot<void(int)>("LockUpdate", [this](int locked) { mUpdateLocked = locked != 0; });
    // Both length slots overwrite the same gap, this one from the minimum in frames and the next
    // from the one in milliseconds, so the last signal received decides.
    RegisterSlot<void(int)>("SampleLength",
                            [this](int frames) { mRules.gap = GapFromFrames(mMinimumLoopFrames, frames); });
    RegisterSlot<void(double, double)>("SampleLengthAndSR", [this](double frames, double rate) {
        mRules.gap = GapFromMilliseconds(mMinimumLoopMs, frames, rate);
    });
    RegisterSlot<void()>("SendOptimalZoom", [this] {
        const float start = mPositions[MarkerKind::sampleStart];
        // The range goes first, then the start: markers at 0.25 and 0.75 send 0.5 and 0.25.
        // "NewZoom" takes its arguments in the same order.
        mOptimalZoom(mPositions[MarkerKind::sampleEnd] - start, start);
    });
    RegisterSlot<void(double, double)>("NewZoom", [this](double range, double start) {
        mAxis.viewStart = static_cast<float>(start);
        mAxis.viewRange = static_cast<float>(range);
        RebuildHandles();
    });
}

void SampleMarker::RegisterHoverSlots()
{
    const std::pair<const char*, MarkerKind> slots[] = {{"TrimStartHover", MarkerKind::sampleStart},
                                                        {"TrimEndHover", MarkerKind::sampleEnd},
                                                        {"LoopStartHover", MarkerKind::loopStart},
                                                        {"LoopEndHover", MarkerKind::loopEnd},
                                                        {"NoHover", MarkerKind::none}};
    for (const auto& [name, kind] : slots)
        RegisterSlot<void()>(name, [this, kind = kind] { SetHovered(kind); });
}

const DeclarativeUI::SmartComponent::AttributeTable& SampleMarker::GetAttributesTable() const
{
    // Built once, on the first call, and shared by every marker. The entries are member function
    // pointers and fixed defaults, so nothing that belongs to one instance may be put in.
    static const AttributeTable table = [this] {
        AttributeTable built(SmartComponent::GetAttributesTable(), "samplemarker");
        const juce::Colour white(0xFFFFFFFFu);
        const juce::Colour none(kNoMarkerColour);
        built.AddColourAttribute<SampleMarker>("sample-marker-color", &SampleMarker::GetSampleMarkerColour,
                                               &SampleMarker::SetSampleMarkerColour, white);
        built.AddColourAttribute<SampleMarker>("loop-marker-color", &SampleMarker::GetLoopMarkerColour,
                                               &SampleMarker::SetLoopMarkerColour, white);
        built.AddColourAttribute<SampleMarker>("marker-hover-color", &SampleMarker::GetHoverColour,
                                               &SampleMarker::SetHoverColour, none);
        built.AddColourAttribute<SampleMarker>("loop-fill-color", &SampleMarker::GetLoopFillColour,
                                               &SampleMarker::SetLoopFillColour, none);
        return built;
    }();
    return table;
}

juce::Colour SampleMarker::GetSampleMarkerColour() const
{
    // Reading the start marker is enough, since the setter gives start and end the same colour.
    return juce::Colour(mColours.markers[IndexOf(MarkerKind::sampleStart)]);
}

void SampleMarker::SetSampleMarkerColour(juce::Colour colour)
{
    mColours.markers[IndexOf(MarkerKind::sampleStart)] = colour.getARGB();
    mColours.markers[IndexOf(MarkerKind::sampleEnd)] = colour.getARGB();
}

juce::Colour SampleMarker::GetLoopMarkerColour() const
{
    return juce::Colour(mColours.markers[IndexOf(MarkerKind::loopStart)]);
}

void SampleMarker::SetLoopMarkerColour(juce::Colour colour)
{
    mColours.markers[IndexOf(MarkerKind::loopStart)] = colour.getARGB();
    mColours.markers[IndexOf(MarkerKind::loopEnd)] = colour.getARGB();
}

void SampleMarker::ReadMarkerAttributes(const XmlNode& node, const XmlNode* style,
                                        DeclarativeUI::SShared& shared)
{
    ReadGapAttributes(node, style, shared);
    ReadLooks(node, style, shared);
    // Without a bound snapping parameter no snapper is made, so the memory and slot attributes are
    // not even looked up.
    if (FindBoundController(mRoleIds[snapRole]) != nullptr)
        mSnapper = std::make_unique<ZeroCrossingPointSnapper>(FindListenedMemory(node, shared, GetName()),
                                                              ReadListenSlot(node, shared));
}

void SampleMarker::ReadGapAttributes(const XmlNode& node, const XmlNode* style,
                                     DeclarativeUI::SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    const std::optional<double> frames = GetStyledNumberAttribute(&node, "min-loop-w", style, constants);
    const std::optional<double> ms = GetStyledNumberAttribute(&node, "min-loop-w-in-ms", style, constants);
    if (frames && ms)
        throw CException(std::string("[SampleMarker] Attributes") + "min-loop-w" + " and " +
                             "min-loop-w-in-ms" + " are exclusive for component " + GetName(),
                         "Velmara::JuceVelmaraLib::SampleMarker::ReadMarkerAttributes", __LINE__);
    // Only the minimums are stored here; the gap itself changes once a length slot fires. The cast
    // drops a fraction, so 2.9 frames count as 2.
    mMinimumLoopFrames = frames ? static_cast<int>(*frames) : mMinimumLoopFrames;
    mMinimumLoopMs = ms ? static_cast<float>(*ms) : mMinimumLoopMs;
}

void SampleMarker::ReadLooks(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    if (const auto ratio = GetStyledNumberAttribute(&node, "marker-height-ratio", style, constants))
        mHeightRatio = static_cast<float>(*ratio);
    // The marker colours are set only when present, whereas hover and fill colours pass their
    // current value as the fallback. Either way an absent attribute keeps what the marker already
    // has.
    if (const auto colour = AColour::ReadOptionalColourAttribute(&node, "sample-marker-color", style, shared))
        SetSampleMarkerColour(*colour);
    if (const auto colour = AColour::ReadOptionalColourAttribute(&node, "loop-marker-color", style, shared))
        SetLoopMarkerColour(*colour);
    SetHoverColour(
        AColour::ReadColourAttribute(&node, "marker-hover-color", style, GetHoverColour(), shared));
    SetLoopFillColour(
        AColour::ReadColourAttribute(&node, "loop-fill-color", style, GetLoopFillColour(), shared));
    ReadFlags(node, style, constants);
}

void SampleMarker::ReadFlags(const XmlNode& node, const XmlNode* style, const ConstantTable& constants)
{
    mFillOutside = GetStyledBoolAttribute(&node, style, "fill-outside-markers", mFillOutside, constants);
    mHideLoopWhenInactive = GetStyledBoolAttribute(&node, style, "hide-loop-markers-when-unactive",
                                                   mHideLoopWhenInactive, constants);
    mRules.preserveLoopSize =
        GetStyledBoolAttribute(&node, style, "preserve-loop-size", mRules.preserveLoopSize, constants);
    mBottomLine = GetStyledBoolAttribute(&node, style, "with-bottom-line", mBottomLine, constants);
    const std::string shape = GetStyledStringAttribute(&node, "loop-markers-shape", style, {});
    // Any other text, including none, leaves the shape unchanged instead of choosing one.
    if (shape == "half" || shape == "full")
        mFullLoopShape = shape == "full";
}

float SampleMarker::ParamValue(Role role)
{
    IParameterController* controller = FindBoundController(mRoleIds[role]);
    // An unbound role reads as 0, so callers for which 0 is not neutral must test the binding
    // first.
    return controller != nullptr ? controller->GetNormalizedValue() : 0.0f;
}

SampleMarker::Role SampleMarker::RoleOf(int paramId) const
{
    // Unbound roles hold -1 as well, so without this test the id -1 would be taken for the first
    // of them.
    if (paramId == -1)
        return roleCount;
    for (int role = 0; role < roleCount; ++role)
        if (mRoleIds[role] == paramId)
            return static_cast<Role>(role);
    return roleCount;
}

void SampleMarker::ReadMarkerParams()
{
    // The cast relies on the marker kinds and the first roles sharing one order.
    for (std::size_t k = 0; k < kMarkerCount; ++k)
        if (mRules.bound[k])
            mPositions.values[k] = ParamValue(static_cast<Role>(k));
}

void SampleMarker::ReadAllParams()
{
    ReadMarkerParams();
    mLoopActive = ParamValue(loopActiveRole) > 0.0f;
    // Unlike the feedback, an unbound tune position keeps its default of 0.5 rather than dropping
    // to 0.
    mTune = FindBoundController(mRoleIds[tunePositionRole]) ? ParamValue(tunePositionRole) : mTune;
    mFeedback = ParamValue(feedbackRole);
    mSnapping = ParamValue(snapRole) > 0.5f;
    KeepPreservedLength();
}

void SampleMarker::UpdateViewFromModel(std::uint32_t paramId)
{
    const int id = static_cast<int>(paramId);
    // The named cases take single values, and the default case is left with the four marker roles.
    // An id of -1 stands for everything and rereads all parameters; any other unknown id only
    // rebuilds the handles.
    switch (const Role role = RoleOf(id)) {
        case loopActiveRole:
            FollowLoopActive(ParamValue(role) > 0.0f);
            break;
        case feedbackRole:
            mFeedback = ParamValue(role);
            break;
        case tunePositionRole:
            mTune = ParamValue(role);
            break;
        case snapRole:
            mSnapping = ParamValue(role) > 0.5f;
            // Snapping affects later positions only, so the handles need no rebuild.
            return;
        case roleCount:
            if (id == -1)
                ReadAllParams();
            break;
        default:
            FollowMarkerParam(role);
            break;
    }
    RebuildHandles();
}

void SampleMarker::FollowMarkerParam(Role role)
{
    // Positions are reread even under the lock; only the constraint pass below is skipped then.
    ReadMarkerParams();
    if (mUpdateLocked)
        return;
    // Set before the constraint pass, so a corrected value that comes back as a change stops at
    // the test above instead of recursing. Resetting to false is right, because this point is
    // reached only when the flag was clear.
    mUpdateLocked = true;
    SetMarkerValue(ParamValue(role), mRoleIds[role], false);
    mUpdateLocked = false;
    // Measured after the constraints, and not for echoes, so a half-written pair of loop markers
    // never becomes the preserved length.
    KeepPreservedLength();
}

void SampleMarker::FollowLoopActive(bool active)
{
    // Only the step from inactive to active counts. The new state is stored before the early
    // return, so a repeated "active" is not seen as a step again.
    const bool activated = active && !mLoopActive;
    mLoopActive = active;
    if (!activated || !mHideLoopWhenInactive || !mLoopMovedWhileInactive)
        return;
    // Loop markers that were moved while hidden are replaced by the whole sample range. The flag
    // is cleared first, so this happens once for each such move.
    mLoopMovedWhileInactive = false;
    WriteRole(loopStartRole, mPositions[MarkerKind::sampleStart], true);
    WriteRole(loopEndRole, mPositions[MarkerKind::sampleEnd], true);
}

void SampleMarker::SetMarkerValue(float value, int paramId, bool forced)
{
    const Role role = RoleOf(paramId);
    // Roles after the loop end, and roleCount for an unknown id, are not markers and would give an
    // invalid kind.
    if (role > loopEndRole || mConstraintsDeactivated)
        return;
    const auto kind = static_cast<MarkerKind>(role);
    // The constraints work on a copy, so mPositions changes only in CommitPositions, together with
    // the parameters.
    MarkerPositions next = mPositions;
    const MarkerMoves moves = ConstrainMarker(next, kind, value, mRules);
    // The marker's own parameter is written only when forced or when the rules changed the value.
    // If 0.9 is limited to 0.75, then 0.75 is written; an accepted 0.5 is not sent again.
    CommitPositions(next, moves, kind, forced || next[kind] != value);
}

void SampleMarker::CommitPositions(const MarkerPositions& positions, MarkerMoves moves, MarkerKind own,
                                   bool writeOwn)
{
    // The earlier state is put back at the end, because FollowMarkerParam calls in with the lock
    // already set and it must outlast this method.
    const bool wasLocked = mUpdateLocked;
    mUpdateLocked = true;
    mPositions = positions;
    // After each write an echo may reread all markers, including those whose parameters still hold
    // old values. The loop therefore takes its values from the argument and not from mPositions.
    for (std::size_t k = 0; k < kMarkerCount; ++k)
        if (moves.test(k))
            WriteRole(static_cast<Role>(k), positions.values[k], false);
    if (writeOwn)
        WriteRole(static_cast<Role>(IndexOf(own)), positions[own], false);
    mUpdateLocked = wasLocked;
    // The writes came back as changes that read the parameters.
    mPositions = positions;
    RebuildHandles();
}

void SampleMarker::WriteRole(Role role, float value, bool notify)
{
    if (FindBoundController(mRoleIds[role]) != nullptr)
        SetParamValue(mRoleIds[role], value, notify);
}

void SampleMarker::KeepPreservedLength()
{
    // A loop from 0.4 to 0.6 keeps 0.2. A shorter or inverted one is raised to the gap, so the
    // preserved length never falls below the minimum.
    mRules.preservedLength =
        std::max(mPositions[MarkerKind::loopEnd] - mPositions[MarkerKind::loopStart], mRules.gap);
}

float SampleMarker::SnapPosition(float position)
{
    // The parameter may be on before ReadMarkerAttributes has made the snapper, so both are
    // tested; until then the position is only clamped.
    if (mSnapping && mSnapper)
        return mSnapper->Snap(position);
    return std::clamp(position, 0.0f, 1.0f);
}

}  // namespace Velmara::JuceVelmaraLib
