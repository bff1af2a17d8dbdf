#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The sizes of a modulation system as a quick editor sees them.
struct ModulationCounts {
    std::uint32_t nbSrc = 0;
    std::uint32_t nbDest = 0;
    std::uint32_t srcLimit = 0;  // modulation slots per destination
};

// How the slots of every destination are stored: an amount and a source selector per slot, and in
// the three-per-slot layout a bypass per slot plus one activation switch per source before them.
struct SlotsLayout {
    ModulationCounts counts;
    bool threePerSlot = false;

    // The layout that `declaredIds` parameters make: nbSrc + 3 nbDest gives three per slot, 2 nbDest
    // two per slot; any other count throws CException
    // "[ModulationSlotsParamController] Must declare <2 nbDest> or  <nbSrc + 3 nbDest> param ids".
    static SlotsLayout Choose(std::size_t declaredIds, const ModulationCounts& counts);

    // The names the element declares, in order: "src<i>-activated" (three per slot), then per
    // destination "dest<d>-amount-first", "dest<d>-src-first" and "dest<d>-activated-first".
    std::vector<std::string> DeclaredNames() const;
    int Stride() const { return threePerSlot ? 3 : 2; }
    int Offset() const { return threePerSlot ? static_cast<int>(counts.nbSrc) : 0; }
    // The list entry of a slot's amount; its source selector and bypass follow it.
    int AmountPosition(std::uint32_t dest, std::uint32_t slot) const;
};

// One parameter of a further slot, derived from the first slot's id.
struct DerivedSlotParam {
    std::string name;       // "dest<d>-INTERNAL-amount-<u>", "-src-" or "-bypass-"
    std::string firstName;  // the declared first slot's name it derives from
    int idOffset = 0;       // u: added to the first slot's id
};

// The entries of slots 1 .. srcLimit - 1, slot-major then destination, each amount, source
// selector and (three per slot) bypass.
std::vector<DerivedSlotParam> DerivedSlotParams(const SlotsLayout& layout);

// Why a matrix cell has no id.
enum class MatrixCellFault { none, sourceOutOfRange, destOutOfRange };

// The id of a per-pair parameter: first + dest * nbSrc + source; -1 when first is -1 or an index
// is out of range (then `fault` says which, source first).
int MatrixCellId(int first, std::uint32_t source, std::uint32_t dest, const ModulationCounts& counts,
                 MatrixCellFault* fault = nullptr);

// A normalised source selector value: 0 is no source, k is source k - 1, written k / nbSrc.
float SourceSelectorValue(int sourceOrNone, std::uint32_t nbSrc);
// The selector's value k (0 .. nbSrc) of a normalised value.
int SourceSelectorIndex(float value, std::uint32_t nbSrc);
// An amount of 0.5 means no modulation.
bool IsNeutralAmount(float amount);

}  // namespace Velmara::JuceVelmaraLib
