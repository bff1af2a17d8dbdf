/*
 * Gives the quick editors access to modulation parameters in two ways. The slots controller holds
 * one entry per slot parameter and finds it by its position in the layout. The matrix classes hold
 * entries for the first ids, compute the id of a source and destination pair, and point a single
 * spare entry at it for each read or write. In both, a controller that cannot be found reads as 0
 * and ignores writes.
 */
#include "jucevelmaralib/src/ModulationQuickEdit/ModulationParamControllers.h"

#include "jucevelmaralib/src/ModulationQuickEdit/ParamBinding.h"

#include "basictools/log/CLog.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

using DeclarativeUI::ParametersAttributes;
using DeclarativeUI::ParamList;

// The declared names and ids, then the derived slots under their internal names.
ParamList SlotsParamList(const ParametersAttributes& attributes, const SlotsLayout& layout)
{
    // The names, node names and ids are parallel lists, so each derived slot must be appended to
    // all three. A derived id is the declared first id plus an offset: first id 40 with offset 2
    // gives 42. If the first name is not declared, the derived id stays -1 rather than becoming a
    // small valid-looking number.
    ParamList list = DeclarativeUI::MakeParamList(attributes, layout.DeclaredNames());
    for (const DerivedSlotParam& derived : DerivedSlotParams(layout)) {
        const int index = attributes.GetParamIndexByName(derived.firstName);
        const int first = index < 0 ? -1 : attributes.paramIds.at(static_cast<std::size_t>(index));
        list.supportedNames.push_back(derived.name);
        list.nodeNames.push_back(derived.name);
        list.ids.push_back(first < 0 ? -1 : first + derived.idOffset);
    }
    return list;
}

SlotsLayout ChooseLayout(const ParametersAttributes& attributes, const ModulationCounts& counts)
{
    return SlotsLayout::Choose(attributes.paramIds.size(), counts);
}

// Returns null for a position outside the list as well as for an entry that has no controller, so
// callers need a single check.
IParameterController* ControllerAt(DeclarativeUI::IViewControlled& view, int index)
{
    const auto& params = view.GetParams();
    if (index < 0 || index >= static_cast<int>(params.size()))
        return nullptr;
    return params[static_cast<std::size_t>(index)].controller.get();
}

ParamList WithRoles(const ParametersAttributes& attributes, std::vector<std::string> roles)
{
    return DeclarativeUI::MakeParamList(attributes, std::move(roles));
}

}  // namespace

// The base class is constructed before mLayout, so its arguments cannot use that member and choose
// the layout again from the same attributes and counts. The results must agree, because later
// positions come from mLayout but index the list built here.
ModulationSlotsParamController::ModulationSlotsParamController(DeclarativeUI::IViewControlledOwner* owner,
                                                               const ParametersAttributes& attributes,
                                                               const ModulationCounts& counts)
    : IViewControlledWithParamList(
          attributes.builder, owner, SlotsParamList(attributes, ChooseLayout(attributes, counts)),
          SlotsParamList(attributes, ChooseLayout(attributes, counts)).supportedNames.size()),
      mLayout(ChooseLayout(attributes, counts))
{
    const std::size_t declared = mLayout.DeclaredNames().size();
    // Checks the declared names alone; the derived entries take their ids from these.
    for (std::size_t role = 0; role < declared; ++role)
        CheckRequiredParam(role);
}

std::vector<SlotAssignment> ModulationSlotsParamController::ListAssignments()
{
    std::vector<SlotAssignment> all;
    for (std::uint32_t d = 0; d < mLayout.counts.nbDest; ++d)
        for (const SlotAssignment& slot : ListAssignmentsOfDest(d))
            all.push_back(slot);
    return all;
}

std::vector<SlotAssignment> ModulationSlotsParamController::ListAssignmentsOfDest(std::uint32_t dest)
{
    std::vector<SlotAssignment> slots;
    for (std::uint32_t j = 0; j < mLayout.counts.srcLimit; ++j) {
        const int source = SlotSource(dest, j);
        // A slot with a source but a neutral amount counts as free. The selector reserves 0 for
        // none, so selector 3 is reported as source 2.
        if (source != 0 && !IsNeutralAmount(SlotAmount(dest, j)))
            slots.push_back({static_cast<std::uint32_t>(source - 1), dest, j});
    }
    return slots;
}

int ModulationSlotsParamController::SlotAmountId(std::uint32_t dest, std::uint32_t slot) const
{
    return GetRoleParamId(static_cast<std::size_t>(mLayout.AmountPosition(dest, slot)));
}

// A slot's parameters are neighbours in the list: the amount, then the source selector at +1 and,
// with three per slot, the bypass at +2.
int ModulationSlotsParamController::SlotSourceId(std::uint32_t dest, std::uint32_t slot) const
{
    return GetRoleParamId(static_cast<std::size_t>(mLayout.AmountPosition(dest, slot) + 1));
}

int ModulationSlotsParamController::SlotBypassId(std::uint32_t dest, std::uint32_t slot) const
{
    if (!mLayout.threePerSlot)
        return -1;
    return GetRoleParamId(static_cast<std::size_t>(mLayout.AmountPosition(dest, slot) + 2));
}

int ModulationSlotsParamController::SourceActivatedId(std::uint32_t source) const
{
    // In the three-per-slot layout the per-source switches occupy the first nbSrc positions, so
    // the source index is itself the role. A larger index would land on a slot parameter, hence
    // the range check.
    return mLayout.threePerSlot && source < mLayout.counts.nbSrc ? GetRoleParamId(source) : -1;
}

float ModulationSlotsParamController::SlotAmount(std::uint32_t dest, std::uint32_t slot)
{
    return ValueAt(mLayout.AmountPosition(dest, slot));
}

int ModulationSlotsParamController::SlotSource(std::uint32_t dest, std::uint32_t slot)
{
    return SourceSelectorIndex(ValueAt(mLayout.AmountPosition(dest, slot) + 1), mLayout.counts.nbSrc);
}

// Takes the selector's numbering, not that of SlotAssignment: 0 clears the source and source 2 is
// passed as 3. The selector is written first, so between the two writes the slot holds the new
// source with the old amount.
void ModulationSlotsParamController::WriteSlot(std::uint32_t dest, std::uint32_t slot, int sourceOrNone,
                                               float amount)
{
    const int position = mLayout.AmountPosition(dest, slot);
    WriteAt(position + 1, SourceSelectorValue(sourceOrNone, mLayout.counts.nbSrc));
    WriteAt(position, amount);
}

float ModulationSlotsParamController::ValueAt(int position)
{
    const IParameterController* controller = ControllerAt(*this, position);
    return controller != nullptr ? controller->GetValue() : 0.0f;
}

void ModulationSlotsParamController::WriteAt(int position, float value)
{
    if (IParameterController* controller = ControllerAt(*this, position))
        controller->SetValue(value, false);
}

// The role names are copied, not moved, into the list because their size is still needed for the
// base class and for mSpare. The list must not be empty, since the spare is its last entry: 11
// roles put it at position 10.
MatrixParamAccess::MatrixParamAccess(DeclarativeUI::IViewControlledOwner* owner,
                                     const ParametersAttributes& attributes,
                                     std::vector<std::string> roleNames, std::string logTag)
    : IViewControlledWithParamList(attributes.builder, owner, WithRoles(attributes, roleNames),
                                   roleNames.size()),
      mSpare(roleNames.size() - 1),
      mLogTag(std::move(logTag))
{}

int MatrixParamAccess::CellParamId(std::size_t role, std::uint32_t source, std::uint32_t dest) const
{
    MatrixCellFault fault = MatrixCellFault::none;
    // With first id 100, 4 sources, source 2 and destination 3 the cell is 100 + 3 * 4 + 2 = 114.
    const int id = MatrixCellId(GetRoleParamId(role), source, dest, counts, &fault);
    if (fault == MatrixCellFault::sourceOutOfRange)
        LOG_ERROR("param", mLogTag, ": out of range src index.");
    else if (fault == MatrixCellFault::destOutOfRange)
        LOG_ERROR("param", mLogTag, ": out of range dest index.");
    return id;
}

// Not const, because even a read points the spare entry at another parameter.
float MatrixParamAccess::ReadParam(int paramId)
{
    IParameterController* controller = SpareFor(paramId);
    return controller != nullptr ? controller->GetValue() : 0.0f;
}

void MatrixParamAccess::WriteParam(int paramId, float value)
{
    if (IParameterController* controller = SpareFor(paramId))
        controller->SetValue(value, false);
}

// Every call reuses the same entry, so the returned controller stands for paramId only until the
// next read or write. Use it at once and do not keep it.
IParameterController* MatrixParamAccess::SpareFor(int paramId)
{
    const int spare = static_cast<int>(mSpare);
    if (paramId < 0 || !MakeControllerAt(*this, spare, paramId))
        return nullptr;
    return ControllerAt(*this, spare);
}

// The names must stay in the order of Role, because the enum values index this list, and the spare
// must remain last.
ModulationMatrixParamController::ModulationMatrixParamController(DeclarativeUI::IViewControlledOwner* owner,
                                                                 const ParametersAttributes& attributes,
                                                                 const ModulationCounts& matrixCounts)
    : MatrixParamAccess(owner, attributes,
                        {"first-amount", "first-activated", "first-curve", "first-source-activated",
                         "first-min-range", "first-max-range", "first-sidechain", "first-sidechain-amount",
                         "dest-names", "preset-loading", "__internal-param-getter__"},
                        "ModulationMatrixParamController")
{
    // Cell ids depend on these counts, which the base class leaves at their defaults, so no cell
    // can be addressed correctly before this assignment.
    counts = matrixCounts;
}

void ModulationMatrixParamController::UpdateViewFromModel(std::uint32_t paramId)
{
    const int presetLoading = GetRoleParamId(kPresetLoading);
    // The test for -1 comes first because an absent role would otherwise match a paramId that
    // converts to -1. A value of exactly 0.5 counts as not loading.
    if (presetLoading != -1 && static_cast<int>(paramId) == presetLoading)
        OnPresetLoading(ReadParam(presetLoading) > 0.5f);
}

}  // namespace Velmara::JuceVelmaraLib
