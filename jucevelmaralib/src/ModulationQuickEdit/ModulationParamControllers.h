#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlledWithParamList.h"
#include "jucevelmaralib/src/ModulationQuickEdit/ModulationParamLayout.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A slot that holds a modulation.
struct SlotAssignment {
    std::uint32_t source = 0;
    std::uint32_t dest = 0;
    std::uint32_t slot = 0;
    bool operator==(const SlotAssignment&) const = default;
};

// The slots layout over an editor's parameters: only each destination's first slot is declared
// (see SlotsLayout for the names and the count that picks the layout); the further slots take the
// consecutive ids after it. A declared name the layout does not expect, or an expected one not
// declared, throws CException. Writes go through the controllers without notification.
class ModulationSlotsParamController : public DeclarativeUI::IViewControlledWithParamList {
public:
    ModulationSlotsParamController(DeclarativeUI::IViewControlledOwner* owner,
                                   const DeclarativeUI::ParametersAttributes& attributes,
                                   const ModulationCounts& counts);

    const SlotsLayout& GetSlotsLayout() const { return mLayout; }
    // Every slot whose selector names a source and whose amount is not 0.5, destination-major.
    std::vector<SlotAssignment> ListAssignments();
    std::vector<SlotAssignment> ListAssignmentsOfDest(std::uint32_t dest);

    int SlotAmountId(std::uint32_t dest, std::uint32_t slot) const;
    int SlotSourceId(std::uint32_t dest, std::uint32_t slot) const;
    // -1 in the two-per-slot layout.
    int SlotBypassId(std::uint32_t dest, std::uint32_t slot) const;
    int SourceActivatedId(std::uint32_t source) const;
    float SlotAmount(std::uint32_t dest, std::uint32_t slot);
    // The selector's value: 0 for none, k for source k - 1.
    int SlotSource(std::uint32_t dest, std::uint32_t slot);
    void WriteSlot(std::uint32_t dest, std::uint32_t slot, int sourceOrNone, float amount);

private:
    float ValueAt(int position);
    void WriteAt(int position, float value);

    SlotsLayout mLayout;
};

// Per-pair parameters addressed as first + dest * nbSrc + source, read and written through one spare
// entry (the last role) whose id is replaced by the computed one. Out-of-range indices give -1 and
// log "<tag>: out of range src index." or "... dest index." on "param".
class MatrixParamAccess : public DeclarativeUI::IViewControlledWithParamList {
public:
    MatrixParamAccess(DeclarativeUI::IViewControlledOwner* owner,
                      const DeclarativeUI::ParametersAttributes& attributes,
                      std::vector<std::string> roleNames, std::string logTag);

    // The cell of the role's first id; -1 when the role is absent or an index is out of range.
    int CellParamId(std::size_t role, std::uint32_t source, std::uint32_t dest) const;
    // The value of any parameter id (0 for -1 or an unknown one).
    float ReadParam(int paramId);
    // Writes without notification; nothing for -1.
    void WriteParam(int paramId, float value);
    bool HasRole(std::size_t role) const { return GetRoleParamId(role) != -1; }

    ModulationCounts counts;

private:
    IParameterController* SpareFor(int paramId);

    std::size_t mSpare;
    std::string mLogTag;
};

// The destination editor's matrix: amount, activated, curve, per-source switch, ranges, sidechain
// source and amount, destination names, preset loading, then the spare entry.
class ModulationMatrixParamController : public MatrixParamAccess {
public:
    enum Role : std::size_t {
        kAmount = 0,
        kActivated,
        kCurve,
        kSourceActivated,
        kMinRange,
        kMaxRange,
        kSidechain,
        kSidechainAmount,
        kDestNames,
        kPresetLoading,
        kSpare
    };
    ModulationMatrixParamController(DeclarativeUI::IViewControlledOwner* owner,
                                    const DeclarativeUI::ParametersAttributes& attributes,
                                    const ModulationCounts& counts);

    // A change of "preset-loading" calls OnPresetLoading.
    void UpdateViewFromModel(std::uint32_t paramId) override;
    virtual void OnPresetLoading(bool /*loading*/) {}
};

}  // namespace Velmara::JuceVelmaraLib
