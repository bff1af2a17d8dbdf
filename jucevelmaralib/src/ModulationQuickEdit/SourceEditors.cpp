/*
 * Implements two source editors that differ in where a modulation is stored. The slots editor
 * searches a destination's slots for a source and amount, while the matrix editor computes one
 * cell per source and destination and can attach a sidechain to it. Both turn parameter values
 * into ModulationEntry lists and turn assignments back into parameter writes. The id returned by
 * an assign method is the handle that the matching unassign method expects.
 */
#include "jucevelmaralib/src/ModulationQuickEdit/SourceEditors.h"

#include "jucevelmaralib/src/ModulationQuickEdit/EditorCreation.h"

#include "declarativecore/SShared.h"

namespace Velmara::JuceVelmaraLib {

namespace {

// Narrows to eight bits, so an index must stay below 256: 256 would come out as 0.
std::uint8_t AsSource(std::uint32_t index)
{
    return static_cast<std::uint8_t>(index);
}

}  // namespace

// Counts() is evaluated after SourceEditorBase has been constructed, because bases are initialized
// in the order the class lists them.
SourceEditorWithSlots::SourceEditorWithSlots(const std::string& name, const XmlNode& node,
                                             DeclarativeUI::SShared& shared,
                                             const DeclarativeUI::ParametersAttributes& params)
    : SourceEditorBase(name, node, shared.GetPredefinedStyleNode(&node), shared),
      ModulationSlotsParamController(this, params, Counts())
{}

std::unique_ptr<DeclarativeUI::SmartComponent> SourceEditorWithSlots::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return CreateQuickEditor<SourceEditorWithSlots>(creation);
}

// Sets just the source and the amount id; the switch and sidechain fields of an entry keep their
// defaults, as slots have neither.
std::vector<ModulationEntry> SourceEditorWithSlots::GetModulationsOfDest(std::uint32_t dest)
{
    std::vector<ModulationEntry> entries;
    if (dest >= nbDest)
        return entries;
    for (const SlotAssignment& slot : ListAssignmentsOfDest(dest)) {
        ModulationEntry entry;
        entry.source = AsSource(slot.source);
        entry.amountParamId = SlotAmountId(dest, slot.slot);
        entries.push_back(entry);
    }
    return entries;
}

// Takes the lowest slot that has no source or a neutral amount, so a leftover source with a
// neutral amount is overwritten. An unknown destination or a full one gives an empty result. The
// source is not searched for first, so assigning it twice fills two slots.
std::optional<int> SourceEditorWithSlots::AssignSource(std::uint32_t source, std::uint32_t dest)
{
    for (std::uint32_t slot = 0; dest < nbDest && slot < srcLimit; ++slot)
        if (SlotSource(dest, slot) == 0 || IsNeutralAmount(SlotAmount(dest, slot))) {
            WriteSlot(dest, slot, static_cast<int>(source), kProvisionalAmount);
            return SlotAmountId(dest, slot);
        }
    return std::nullopt;
}

// Searches the slots for the amount id, since the id alone does not tell destination and slot. An
// id that belongs to no slot changes nothing.
void SourceEditorWithSlots::UnassignModulation(int amountParamId)
{
    for (std::uint32_t dest = 0; dest < nbDest; ++dest)
        for (std::uint32_t slot = 0; slot < srcLimit; ++slot)
            if (SlotAmountId(dest, slot) == amountParamId) {
                // Source -1 selects none, and 0.5 is the neutral amount, so AssignSource sees the
                // slot as free again.
                WriteSlot(dest, slot, -1, 0.5f);
                return;
            }
}

// The attribute names are listed in the order of the Role enum, which indexes them; adding or
// moving one means changing both.
SourceEditorWithMatrix::SourceEditorWithMatrix(const std::string& name, const XmlNode& node,
                                               DeclarativeUI::SShared& shared,
                                               const DeclarativeUI::ParametersAttributes& params)
    : SourceEditorBase(name, node, shared.GetPredefinedStyleNode(&node), shared),
      MatrixParamAccess(
          this, params,
          {"first-amount", "first-activated", "first-sidechain", "first-sidechain-amount",
           "first-sidechain-activated", "current-mod-src", "current-mod-dest", "__param_getter__"},
          "SourceEditorWithMatrix")
{
    CheckRequiredParam(kAmount);
    // The selector's first item means no destination, so nine items give eight destinations. The
    // lower bound of 0 keeps an empty selector from turning -1 into a huge unsigned count.
    if (const IParameterController* current = GetParams().at(kCurrentDest).controller.get())
        nbDest = static_cast<std::uint32_t>(std::max(current->GetNbItems() - 1, 0));
    // Taken again because nbDest may just have changed.
    counts = Counts();
}

std::unique_ptr<DeclarativeUI::SmartComponent> SourceEditorWithMatrix::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return CreateQuickEditor<SourceEditorWithMatrix>(creation);
}

std::vector<ModulationEntry> SourceEditorWithMatrix::GetModulationsOfDest(std::uint32_t dest)
{
    std::vector<ModulationEntry> entries;
    for (std::uint8_t source : srcDisplayed)
        if (std::optional<ModulationEntry> entry = ReadModulation(source, dest))
            entries.push_back(*entry);
    return entries;
}

// A missing cell or a neutral amount means there is no modulation, whatever the switch or
// sidechain cells hold.
std::optional<ModulationEntry> SourceEditorWithMatrix::ReadModulation(std::uint32_t source,
                                                                      std::uint32_t dest)
{
    const int amount = CellParamId(kAmount, source, dest);
    if (amount == -1 || IsNeutralAmount(ReadParam(amount)))
        return std::nullopt;
    ModulationEntry entry;
    entry.source = AsSource(source);
    entry.amountParamId = amount;
    entry.activatedParamId = CellParamId(kActivated, source, dest);
    entry.hasActivated = entry.activatedParamId != -1;
    ReadSidechain(entry, dest);
    return entry;
}

// Needs both the source and the amount cell; without either the entry's sidechain fields stay
// untouched.
void SourceEditorWithMatrix::ReadSidechain(ModulationEntry& entry, std::uint32_t dest)
{
    const int sourceCell = CellParamId(kSidechain, entry.source, dest);
    const int amountCell = CellParamId(kSidechainAmount, entry.source, dest);
    if (sourceCell == -1 || amountCell == -1)
        return;
    const int selected = SourceSelectorIndex(ReadParam(sourceCell), nbSrc);
    entry.hasSidechainSource = selected != 0;
    // Selector index 0 is none, so index 2 means source 1. With none selected this becomes source
    // 0, which is why hasSidechainSource must be checked first.
    entry.sidechainSource = AsSource(static_cast<std::uint32_t>(std::max(selected - 1, 0)));
    entry.sidechainAmountParamId = amountCell;
    // A selected source with a neutral amount is not a sidechain in effect, though
    // hasSidechainSource is still true.
    entry.hasSidechain = entry.hasSidechainSource && !IsNeutralAmount(ReadParam(amountCell));
    entry.sidechainActivatedParamId = CellParamId(kSidechainActivated, entry.source, dest);
    entry.hasSidechainActivated = entry.sidechainActivatedParamId != -1;
}

// A pair without a switch (-1) counts as on.
bool SourceEditorWithMatrix::SwitchOn(int paramId)
{
    return paramId == -1 || ReadParam(paramId) >= 0.5f;
}

bool SourceEditorWithMatrix::IsModulationActivated(std::uint32_t source, std::uint32_t dest)
{
    return SwitchOn(CellParamId(kActivated, source, dest));
}

bool SourceEditorWithMatrix::IsSidechainActivated(std::uint32_t source, std::uint32_t dest)
{
    return SwitchOn(CellParamId(kSidechainActivated, source, dest));
}

std::optional<int> SourceEditorWithMatrix::AssignSource(std::uint32_t source, std::uint32_t dest)
{
    const int amount = CellParamId(kAmount, source, dest);
    if (amount == -1)
        return std::nullopt;
    WriteParam(amount, kProvisionalAmount);
    return amount;
}

// The amount goes in before the source, so the new source is not selected while the amount is
// still neutral. The returned id is the source cell, which UnassignSidechain sets back to none.
std::optional<int> SourceEditorWithMatrix::AssignSidechain(std::uint32_t source, std::uint32_t dest,
                                                           std::uint32_t sidechain)
{
    const int sourceCell = CellParamId(kSidechain, source, dest);
    const int amountCell = CellParamId(kSidechainAmount, source, dest);
    if (sourceCell == -1 || amountCell == -1)
        return std::nullopt;
    // The role kSidechainAmount names a cell; the amount is the base class constant.
    WriteParam(amountCell, SourceEditorBase::kSidechainAmount);
    WriteParam(sourceCell, SourceSelectorValue(static_cast<int>(sidechain), nbSrc));
    WriteParam(CellParamId(kSidechainActivated, source, dest), 1.0f);
    return sourceCell;
}

// Resets the amount alone; a selected sidechain source stays until ClearIdleSidechain removes it.
void SourceEditorWithMatrix::UnassignModulation(int amountParamId)
{
    WriteParam(amountParamId, 0.5f);
}

void SourceEditorWithMatrix::UnassignSidechain(int paramId)
{
    WriteParam(paramId, 0.0f);
}

// Deselects the sidechain source when it has no effect: either its own amount is neutral or the
// modulation it belongs to is.
void SourceEditorWithMatrix::ClearIdleSidechain(std::uint32_t source, std::uint32_t dest)
{
    const int sourceCell = CellParamId(kSidechain, source, dest);
    if (sourceCell == -1)
        return;
    const bool selected = SourceSelectorIndex(ReadParam(sourceCell), nbSrc) != 0;
    const int amountCell = CellParamId(kSidechainAmount, source, dest);
    const bool idleSidechain = selected && amountCell != -1 && IsNeutralAmount(ReadParam(amountCell));
    if (idleSidechain || IsNeutralAmount(ReadParam(CellParamId(kAmount, source, dest))))
        WriteParam(sourceCell, 0.0f);
}

void SourceEditorWithMatrix::UpdateViewFromModel(std::uint32_t paramId)
{
    const int id = static_cast<int>(paramId);
    const int currentSource = GetRoleParamId(kCurrentSource);
    const int currentDest = GetRoleParamId(kCurrentDest);
    // The -1 test comes first because an undeclared role also has id -1 and would otherwise match.
    if (id == -1 || (id != currentSource && id != currentDest))
        return;
    const auto above = [this](int role) { return role != -1 && ReadParam(role) > 0.0f; };
    SetDisabled(above(currentSource) || above(currentDest));
}

}  // namespace Velmara::JuceVelmaraLib
