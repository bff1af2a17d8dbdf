/*
 * Keeps one equaliser band in step with its parameters and derives its magnitude curve from them.
 * Construction binds names to ids, then reads the ranges, then the current values, as each stage
 * uses the one before. Later changes come from the model through UpdateViewFromModel or from
 * editing through SetFrequencyAndGain and AddToQ. Both ways lead to Recompute, which refills the
 * magnitudes and can notify the owner.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/Band.h"

#include "jucevelmaralib/src/widgets/ShapeScreens/MultiBandResponse.h"

#include "basictools/core/CException.h"
#include "basictools/math/mapping/MappingFactory.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {
namespace {

// The order must match the Role enum, because BindRoles uses the position of a name as its role.
constexpr std::array<const char*, Band::kRoles> kRoleNames{"Freq",        "Gain",        "Q",        "Active",
                                                           "FreqControl", "GainControl", "QControl", "Type"};

MappingTools::MappedRange MakeRange(int kind, float order, float minimum, float maximum)
{
    MappingTools::MappedRange range;
    range.SetMapping(MappingTools::MakePotardMapping(kind, order));
    range.mMin = minimum;
    range.mMax = maximum;
    return range;
}

}  // namespace

Band::Band(int type, Owner* owner, int index, DeclarativeUI::IParameterControllerGenerator* generator,
           const std::vector<int>& paramIds, const std::vector<std::string>& names, DefaultMappings defaults)
    : IViewControlled(generator, paramIds, nullptr), mOwner(owner), mType(type), mIndex(index)
{
    BindRoles(paramIds, names);
    ReadRanges(defaults);
    // Loads values without telling the owner; the magnitudes stay empty until SetFrequencies and
    // Recompute are called.
    for (std::size_t role = 0; role < kRoles; ++role)
        if (IParameterController* controller = FindBoundController(mIds[role]))
            ApplyParameter(static_cast<Role>(role), *controller);
}

Band::~Band() = default;

void Band::BindRoles(const std::vector<int>& paramIds, const std::vector<std::string>& names)
{
    if (paramIds.size() > kRoles)
        VELMARA_THROW("[MultiBandEQ] Too many parameters for a band.");
    // -1 marks a role without a parameter.
    mIds.fill(-1);
    // Pairs ids and names up to the shorter list. Unknown names are skipped, and a repeated name
    // keeps its last id.
    for (std::size_t i = 0; i < paramIds.size() && i < names.size(); ++i) {
        const auto* found = std::find(kRoleNames.begin(), kRoleNames.end(), names[i]);
        if (found != kRoleNames.end())
            mIds[static_cast<std::size_t>(found - kRoleNames.begin())] = paramIds[i];
    }
    for (const Role required : {kFreq, kGain})
        if (mIds[required] == -1)
            VELMARA_THROW(std::string("[MultiBandEQ] Unable to find mandatory parameter(s) : ") +
                          kRoleNames[required] + ".");
    // A missing control shares the id of its shown role, so edits then write the shown parameter
    // itself. QControl stays -1 when "Q" is missing too.
    for (const auto& [control, shown] :
         {std::pair{kFreqControl, kFreq}, {kGainControl, kGain}, {kQControl, kQ}})
        if (mIds[control] == -1)
            mIds[control] = mIds[shown];
}

MappingTools::MappedRange Band::RangeOf(Role control) const
{
    IParameterController* controller = const_cast<Band*>(this)->FindBoundController(mIds[control]);
    return controller ? controller->GetMappedRange() : MappingTools::MappedRange();
}

// Ranges come from the control roles, yet ApplyParameter also uses them to map the values of the
// shown parameters.
void Band::ReadRanges(DefaultMappings defaults)
{
    mFrequencyRange = defaults.frequency ? MakeRange(MappingTools::kExponentialMapping, 6.0f, 20.0f, 20000.0f)
                                         : RangeOf(kFreqControl);
    mGainRange = defaults.gain ? MakeRange(MappingTools::kLinearMapping, 0.0f, -15.0f, 15.0f)
                               : RangeOf(kGainControl);
    if (mIds[kQ] != -1)
        mQRange = defaults.q ? MakeRange(MappingTools::kLinearMapping, 0.0f, 0.1f, 2.0f) : RangeOf(kQControl);
}

// Returns whether the stored field changed. The ranges must have been read before, as the
// normalised value is mapped through them.
bool Band::ApplyParameter(Role role, IParameterController& controller)
{
    const float v = controller.GetValue();
    // std::exchange stores the new value and hands back the old one, so one expression both
    // assigns and compares.
    const auto assign = [](auto& field, auto value) { return std::exchange(field, value) != value; };
    switch (role) {
        case kFreq:
            return assign(mFrequency, mFrequencyRange.ToValue(v));
        case kGain:
            return assign(mGain, mGainRange.ToValue(v));
        case kQ:
            return assign(mQ, mQRange.ToValue(v));
        case kActive:
            return assign(mActive, v > 0.5f);
        case kType:
            return assign(mType,
                          controller.IsDiscrete() ? controller.GetDiscreteIndex() : static_cast<int>(v));
        // The control roles are written by edits; their values are not read back into the band.
        default:
            return false;
    }
}

void Band::UpdateViewFromModel(std::uint32_t paramId)
{
    bool changed = false;
    // One id may serve several roles, so the loop goes on after a match.
    for (const Role role : {kFreq, kGain, kQ, kActive, kType})
        if (mIds[role] != -1 && mIds[role] == static_cast<int>(paramId))
            if (IParameterController* controller = FindBoundController(mIds[role]))
                changed = ApplyParameter(role, *controller) || changed;
    if (changed)
        Recompute(true);
}

void Band::WriteControl(Role control, const MappingTools::MappedRange& range, float value)
{
    if (mIds[control] != -1)
        SetParamValue(mIds[control], range.ToNormalised(value), false);
}

void Band::SetFrequencyAndGain(float frequency, float gainDb)
{
    // The clamped values are stored and recomputed here because the writes below do not notify.
    mFrequency = std::clamp(frequency, mFrequencyRange.mMin, mFrequencyRange.mMax);
    mGain = std::clamp(gainDb, mGainRange.mMin, mGainRange.mMax);
    WriteControl(kFreqControl, mFrequencyRange, mFrequency);
    WriteControl(kGainControl, mGainRange, mGain);
    Recompute(true);
}

void Band::AddToQ(float delta)
{
    if (mIds[kQ] == -1)
        return;
    // The step is taken in normalised units: on the default linear range 0.1 .. 2, a delta of 0.1
    // moves Q by 0.19.
    const float n = std::clamp(mQRange.ToNormalised(mQ) + delta, 0.0f, 1.0f);
    mQ = mQRange.ToValue(n);
    SetParamValue(mIds[kQControl], n, false);
    Recompute(true);
}

// Only stores the columns; the magnitudes keep their old size and values until the next Recompute.
void Band::SetFrequencies(std::vector<float> frequencies)
{
    mFrequencies = std::move(frequencies);
}

// Fills one magnitude per column frequency, at the same index. The active flag plays no part, so
// an inactive band has a curve too.
void Band::Recompute(bool notify)
{
    mMagnitudes.resize(mFrequencies.size());
    for (std::size_t i = 0; i < mFrequencies.size(); ++i)
        mMagnitudes[i] = MultiBand::BandMagnitude(mType, mFrequency, mGain, mQ, mFrequencies[i]);
    if (notify && mOwner != nullptr)
        mOwner->OnBandChanged(*this, mIndex);
}

}  // namespace Velmara::JuceVelmaraLib
