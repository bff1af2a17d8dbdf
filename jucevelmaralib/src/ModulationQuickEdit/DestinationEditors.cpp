/*
 * Builds the list of destinations that one modulation source acts on, for two parameter layouts:
 * assignable slots per destination, and a source by destination grid. In both editors the
 * parameter controller base resolves parameter ids, and GetModulationsOfSource turns them into
 * DestinationEntry rows. The grid editor also checks its declarations, partly in the constructor
 * and partly once the children are loaded, and keeps a hidden flag per destination that filters
 * the list.
 */
#include "jucevelmaralib/src/ModulationQuickEdit/DestinationEditors.h"

#include "basictools/core/CException.h"
#include "jucevelmaralib/src/ModulationQuickEdit/EditorCreation.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

namespace Velmara::JuceVelmaraLib {

DestinationEditorWithSlots::DestinationEditorWithSlots(const std::string& name, const XmlNode& node,
                                                       DeclarativeUI::SShared& shared,
                                                       const DeclarativeUI::ParametersAttributes& params)
    : DestinationEditorBase(name, node, shared), ModulationSlotsParamController(this, params, Counts())
{}

std::unique_ptr<DeclarativeUI::SmartComponent> DestinationEditorWithSlots::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return CreateQuickEditor<DestinationEditorWithSlots>(creation);
}

std::vector<DestinationEntry> DestinationEditorWithSlots::GetModulationsOfSource(std::uint32_t source)
{
    std::vector<DestinationEntry> entries;
    for (const SlotAssignment& slot : ListAssignments()) {
        // A destination with the same source in two slots gives two entries, one per slot, so dest
        // is no unique key in the result.
        if (slot.source != source)
            continue;
        DestinationEntry entry;
        entry.amountParamId = SlotAmountId(slot.dest, slot.slot);
        entry.activatedParamId = SlotBypassId(slot.dest, slot.slot);
        entry.dest = static_cast<int>(slot.dest);
        // The number of names is not checked here, so a destination beyond the list gets an empty
        // name instead of an out-of-range read.
        entry.name = slot.dest < destNames.size() ? destNames[slot.dest] : std::string();
        entries.push_back(entry);
    }
    return entries;
}

DestinationEditorWithMatrix::DestinationEditorWithMatrix(const std::string& name, const XmlNode& node,
                                                         DeclarativeUI::SShared& shared,
                                                         const DeclarativeUI::ParametersAttributes& params)
    : DestinationEditorBase(name, node, shared),
      ModulationMatrixParamController(this, params, Counts()),
      mHidden(nbDest, false)
{
    // The two roles are declared together or not at all; one alone makes construction throw.
    if (HasRole(kSidechain) != HasRole(kSidechainAmount))
        VELMARA_THROW("ModulationMatrixParamController : Sidechain amount and source must be used together");
    mAllowHidingDests = GetStyledBoolAttribute(&node, shared.GetPredefinedStyleNode(&node),
                                               "allow-hiding-dests", false, shared.numericConstants);
    // When the parameter is bound, its item list supplies the names; their count is compared with
    // nbDest later, in UpdateAfterChildrenLoading.
    if (const IParameterController* names = GetParams().at(kDestNames).controller.get())
        SetDestNames(names->GetItemList());
}

std::unique_ptr<DeclarativeUI::SmartComponent> DestinationEditorWithMatrix::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return CreateQuickEditor<DestinationEditorWithMatrix>(creation);
}

void DestinationEditorWithMatrix::UpdateAfterChildrenLoading()
{
    DestinationEditorBase::UpdateAfterChildrenLoading();
    if (HasRole(kDestNames) && destNames.size() != nbDest)
        VELMARA_THROW("[DestinationEditorBase] wrong number of destination names defined " +
                      std::to_string(destNames.size()) + " (param) vs " + std::to_string(nbDest) +
                      " (gui attribute)");
}

std::string DestinationEditorWithMatrix::DestName(std::uint32_t dest) const
{
    return dest < destNames.size() ? destNames[dest] : std::string();
}

std::vector<DestinationEntry> DestinationEditorWithMatrix::GetModulationsOfSource(std::uint32_t source)
{
    std::vector<DestinationEntry> entries;
    // The source test sits in the loop condition, so a source at or past nbSrc yields an empty
    // list without computing a cell id.
    for (std::uint32_t dest = 0; dest < nbDest && source < nbSrc; ++dest) {
        const int amount = CellParamId(kAmount, source, dest);
        // The -1 test has to come before ReadParam, which would otherwise get an id that stands
        // for no parameter. An amount at its neutral value counts as no modulation.
        if (mHidden[dest] || amount == -1 || IsNeutralAmount(ReadParam(amount)))
            continue;
        DestinationEntry entry;
        entry.amountParamId = amount;
        entry.activatedParamId = CellParamId(kActivated, source, dest);
        entry.dest = static_cast<int>(dest);
        entry.name = DestName(dest);
        entry.sidechainSourceParamId = CellParamId(kSidechain, source, dest);
        entry.sidechainAmountParamId = CellParamId(kSidechainAmount, source, dest);
        entries.push_back(entry);
    }
    return entries;
}

int DestinationEditorWithMatrix::GetSourceActivatedParamId(std::uint32_t source)
{
    const int first = GetRoleParamId(kSourceActivated);
    // Ids are consecutive per source: with a first id of 10, source 1 gives 11. Without the role
    // the result is -1.
    return first == -1 ? -1 : first + static_cast<int>(source);
}

bool DestinationEditorWithMatrix::RegisterSlotOnDemand(const std::string& name)
{
    // Unless hiding is allowed, "HideDest" is treated like any other name and left to the base
    // class.
    if (name != "HideDest" || !mAllowHidingDests)
        return DestinationEditorBase::RegisterSlotOnDemand(name);
    RegisterSlot<void(int, int)>(name, [this](int dest, int hide) {
        // Indexes outside the list are ignored. The flag is read when the list is next built;
        // setting it does not refresh an open editor.
        if (dest >= 0 && static_cast<std::size_t>(dest) < mHidden.size())
            mHidden[static_cast<std::size_t>(dest)] = hide != 0;
    });
    return true;
}

}  // namespace Velmara::JuceVelmaraLib
