/*
 * Maps the parameter ids of a modulation system to list positions and names, and converts selector
 * and amount values. Choose turns the number of declared ids into a SlotsLayout, whose names and
 * positions then follow from its counts and flag. DerivedSlotParams continues the same slot order
 * past the declared first slot, and MatrixCellId addresses systems with one id per source and
 * destination pair. All of it is plain arithmetic with no shared state.
 */
#include "jucevelmaralib/src/ModulationQuickEdit/ModulationParamLayout.h"

#include "basictools/core/CException.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

SlotsLayout SlotsLayout::Choose(std::size_t declaredIds, const ModulationCounts& counts)
{
    // The counts are widened before multiplying, so large ones don't wrap in 32 bits.
    const std::size_t two = 2 * std::size_t{counts.nbDest};
    const std::size_t three = std::size_t{counts.nbSrc} + 3 * std::size_t{counts.nbDest};
    // Both totals are equal only when there are no sources and no destinations; three per slot
    // then wins.
    if (declaredIds == three)
        return {counts, true};
    if (declaredIds == two)
        return {counts, false};
    VELMARA_THROW("[ModulationSlotsParamController] Must declare " + std::to_string(two) + " or  " +
                  std::to_string(three) + " param ids");
}

std::vector<std::string> SlotsLayout::DeclaredNames() const
{
    std::vector<std::string> names;
    for (std::uint32_t i = 0; threePerSlot && i < counts.nbSrc; ++i)
        names.push_back("src" + std::to_string(i) + "-activated");
    for (std::uint32_t d = 0; d < counts.nbDest; ++d) {
        const std::string prefix = "dest" + std::to_string(d) + "-";
        names.push_back(prefix + "amount-first");
        names.push_back(prefix + "src-first");
        if (threePerSlot)
            names.push_back(prefix + "activated-first");
    }
    return names;
}

// Slots run slot-major. With 4 sources, 3 destinations and three per slot, destination 0 of slot 1
// is at 4 + (0 + 1 * 3) * 3 = 13, right after the 13 declared ids.
int SlotsLayout::AmountPosition(std::uint32_t dest, std::uint32_t slot) const
{
    return Offset() + static_cast<int>(dest + slot * counts.nbDest) * Stride();
}

std::vector<DerivedSlotParam> DerivedSlotParams(const SlotsLayout& layout)
{
    std::vector<DerivedSlotParam> params;
    // Slot 0 is the declared one, so a srcLimit of 0 or 1 derives nothing.
    for (std::uint32_t u = 1; u < layout.counts.srcLimit; ++u)
        for (std::uint32_t d = 0; d < layout.counts.nbDest; ++d) {
            const std::string prefix = "dest" + std::to_string(d) + "-";
            const std::string slot = std::to_string(u);
            const int offset = static_cast<int>(u);
            params.push_back({prefix + "INTERNAL-amount-" + slot, prefix + "amount-first", offset});
            params.push_back({prefix + "INTERNAL-src-" + slot, prefix + "src-first", offset});
            if (layout.threePerSlot)
                params.push_back({prefix + "INTERNAL-bypass-" + slot, prefix + "activated-first", offset});
        }
    return params;
}

int MatrixCellId(int first, std::uint32_t source, std::uint32_t dest, const ModulationCounts& counts,
                 MatrixCellFault* fault)
{
    MatrixCellFault found = MatrixCellFault::none;
    if (source >= counts.nbSrc)
        found = MatrixCellFault::sourceOutOfRange;
    else if (dest >= counts.nbDest)
        found = MatrixCellFault::destOutOfRange;
    // Written on success too, so a reused variable holds no old fault. An absent first with good
    // indices reports none and still returns -1.
    if (fault != nullptr)
        *fault = found;
    if (first == -1 || found != MatrixCellFault::none)
        return -1;
    return first + static_cast<int>(dest * counts.nbSrc + source);
}

float SourceSelectorValue(int sourceOrNone, std::uint32_t nbSrc)
{
    if (sourceOrNone < 0 || nbSrc == 0)
        return 0.0f;
    return static_cast<float>(sourceOrNone + 1) / static_cast<float>(nbSrc);
}

int SourceSelectorIndex(float value, std::uint32_t nbSrc)
{
    // Rounds, since k / nbSrc is often inexact in a float. The clamp covers values outside 0 to 1:
    // 1.2 with 4 sources rounds to 5 and gives 4.
    const auto index = static_cast<int>(std::lround(value * static_cast<float>(nbSrc)));
    return std::clamp(index, 0, static_cast<int>(nbSrc));
}

bool IsNeutralAmount(float amount)
{
    // An exact comparison works for a stored centre because 0.5 has an exact float form.
    return amount == 0.5f;
}

}  // namespace Velmara::JuceVelmaraLib
