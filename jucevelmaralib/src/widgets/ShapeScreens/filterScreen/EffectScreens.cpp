/*
 * Connects the effects' parameters to the response functions. The parameter handlers turn a
 * normalised value into a setting held in a member and report through changed. ComputeResponse
 * hands such settings, with the inherited cutoff and resonance where needed, to the free function
 * that fills the curve. The two halves meet only in these members, so a curve reflects the values
 * stored last. Ripple adds no setting of its own.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/filterScreen/EffectScreens.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

// Stores the value; changed when it differs.
void Change(float& field, float value, bool& changed)
{
    // The comparison must come before the store, or it would find no difference. The flag is
    // overwritten, not or-ed, so a second Change in the same call would hide the result of the
    // first.
    changed = value != field;
    field = value;
}

}  // namespace

CombFilterScreen::CombFilterScreen(const std::string& name,
                                   DeclarativeUI::IParameterControllerGenerator* generator,
                                   const std::vector<int>& paramIds, bool withQ)
    : IFilterScreen(name, generator, paramIds), mWithQ(withQ)
{
    // The edit entry, where present, decides the range, otherwise the shown entry does; -1 marks
    // an absent entry. When RangeOf gives null the member keeps its default range.
    for (const auto& [edit, shown, range] : {std::tuple{kFrequencyEdit, kFrequency, &mFrequencyRange},
                                             std::tuple{kFeedbackEdit, kFeedback, &mFeedbackRange}})
        if (const MappingTools::MappedRange* own = RangeOf(Entry(edit) != -1 ? Entry(edit) : Entry(shown)))
            *range = *own;
}

std::unique_ptr<DeclarativeUI::SmartComponent> CombFilterScreen::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return CreateFilterScreen<CombFilterScreen>(
        creation,
        GetStyledBoolAttribute(&creation.node, nullptr, "with-q", false, creation.shared.numericConstants));
}

void CombFilterScreen::ComputeResponse(Frequencies frequencies, Response out)
{
    CombResponse(mFeedforward, mFrequency, mFeedback, frequencies, out);
}

void CombFilterScreen::OnFilterParameterChanged(int paramId, bool& changed)
{
    const float v = NormalisedValue(paramId);
    if (paramId == Entry(kFrequency)) {
        Change(mFrequency, mFrequencyRange.ToValue(v), changed);
    } else if (paramId == Entry(kFeedback)) {
        // With mWithQ the full value stops at 0.99: the feedback comb then peaks at 1 / (1 -
        // 0.99)^2 = 10000, or 40 dB, while a gain of 1 would divide by zero at the peaks.
        Change(mFeedback, mWithQ ? v * 0.99f : mFeedbackRange.ToValue(v), changed);
        // The gain sets how high the peaks rise, so a new range is requested; the comb frequency
        // only moves them sideways.
        if (changed)
            RequestReRange();
    } else if (paramId == Entry(kStructure)) {
        const bool feedforward = DiscreteIndex(paramId) == 1;
        changed = feedforward != mFeedforward;
        mFeedforward = feedforward;
    }
}

std::unique_ptr<DeclarativeUI::SmartComponent> FormantFilterScreen::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return CreateFilterScreen<FormantFilterScreen>(creation);
}

void FormantFilterScreen::ComputeResponse(Frequencies frequencies, Response out)
{
    FormantResponse(mShift, mQFactor, mVowel, frequencies, out);
}

void FormantFilterScreen::OnFilterParameterChanged(int paramId, bool& changed)
{
    const float n = NormalisedValue(paramId);
    const MappingTools::MappedRange* range = RangeOf(paramId);
    // Without a range the normalised value is taken as it is. The vowel below uses n instead, so
    // 0.6 becomes position 2.4, 40 percent of the way from the third vowel to the fourth.
    const float v = range != nullptr ? range->ToValue(n) : n;
    if (paramId == Entry(kShift))
        Change(mShift, v, changed);
    else if (paramId == Entry(kQFactor))
        Change(mQFactor, v, changed);
    else if (paramId == Entry(kVowel))
        Change(mVowel, n * 4.0f, changed);
}

PhaserFilterScreen::PhaserFilterScreen(const std::string& name,
                                       DeclarativeUI::IParameterControllerGenerator* generator,
                                       const std::vector<int>& paramIds)
    : IFilterScreen(name, generator, paramIds)
{
    // The slot exists only when no parameter supplies the stage count, so the two sources cannot
    // compete. It has no changed flag to report through and therefore refreshes the curve itself.
    if (Entry(4) == -1)
        RegisterSlot<void(int)>("SetOrder", [this](int stages) {
            if (stages != mStages) {
                mStages = stages;
                RefreshCurve();
            }
        });
}

std::unique_ptr<DeclarativeUI::SmartComponent> PhaserFilterScreen::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return CreateFilterScreen<PhaserFilterScreen>(creation);
}

void PhaserFilterScreen::ComputeResponse(Frequencies frequencies, Response out)
{
    PhaserResponse(mStages, GetCutoff(), frequencies, out);
}

void PhaserFilterScreen::OnFilterParameterChanged(int paramId, bool& changed)
{
    if (paramId != Entry(4))
        return;
    // Index 0 gives 2 stages and index 5 gives 12. With an even count the response starts near 0
    // dB at low frequencies, and each pair of stages adds one notch.
    const int stages = 2 * DiscreteIndex(paramId) + 2;
    changed = stages != mStages;
    mStages = stages;
}

std::unique_ptr<DeclarativeUI::SmartComponent> RippleFilterScreen::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return CreateFilterScreen<RippleFilterScreen>(creation);
}

void RippleFilterScreen::ComputeResponse(Frequencies frequencies, Response out)
{
    RippleResponse(GetCutoff(), GetResonance(), frequencies, out);
}

std::unique_ptr<DeclarativeUI::SmartComponent> RageFilterScreen::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return CreateFilterScreen<RageFilterScreen>(creation);
}

void RageFilterScreen::ComputeResponse(Frequencies frequencies, Response out)
{
    RageResponse(mDrive, GetCutoff(), GetResonance(), frequencies, out);
}

void RageFilterScreen::OnFilterParameterChanged(int paramId, bool& changed)
{
    // The limits apply before the comparison, so a move from 0.995 to 1 reports no change.
    if (paramId == Entry(4))
        Change(mDrive, std::clamp(NormalisedValue(paramId), 0.001f, 0.99f), changed);
}

std::unique_ptr<DeclarativeUI::SmartComponent> ReverbFilterScreen::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return CreateFilterScreen<ReverbFilterScreen>(creation);
}

void ReverbFilterScreen::ComputeResponse(Frequencies frequencies, Response out)
{
    ReverbResponse(mDamping, mShelfAmount, GetCutoff(), GetResonance(), frequencies, out);
}

void ReverbFilterScreen::OnFilterParameterChanged(int paramId, bool& changed)
{
    if (paramId != Entry(4))
        return;
    // The shelf amount is derived from the damping and must be updated with it, as ComputeResponse
    // passes both on.
    mDamping = NormalisedValue(paramId);
    mShelfAmount = ReverbShelfAmount(mDamping);
    changed = true;
}

}  // namespace Velmara::JuceVelmaraLib
