/*
 * Works out which row or bank comes next by arithmetic on indices; StepToBankWithSamples repeats
 * NeighbourBank until the caller's choose accepts a bank.
 */
#include "jucevelmaralib/src/SampleBrowser/BrowserSteps.h"

#include <cstdint>

namespace Velmara::JuceVelmaraLib {

std::size_t WrapStep(int selected, int target, int count)
{
    if (selected == -1)
        return target > 0 ? static_cast<std::size_t>(target - 1) : 0;
    if (selected == 0)
        return static_cast<std::size_t>(target == count ? count - 1 : target);
    if (count <= 0)
        return 0;
    // For row 2 of 5 and target -1, 2 + 4294967295 wraps to 1, and 1 % 5 is 1.
    const auto sum = static_cast<std::uint32_t>(selected) + static_cast<std::uint32_t>(target);
    return sum % static_cast<std::uint32_t>(count);
}

int NeighbourBank(int selected, int count, int direction)
{
    if (selected < 0 || count <= 0)
        return 0;
    if (direction < 0)
        return selected == 0 ? count - 1 : selected - 1;
    return (selected + 1) % count;
}

std::optional<int> StepToBankWithSamples(int selected, int count, int direction,
                                         const std::function<bool(int bank)>& choose)
{
    int bank = selected;
    if (count <= 0)
        return std::nullopt;
    // From bank 2 of 5 upwards the choices are 3, 4, 0, 1, 2 and 3 again, so the starting bank is
    // tried too.
    for (int attempt = 0; attempt <= count; ++attempt) {
        bank = NeighbourBank(bank, count, direction);
        if (choose(bank))
            return bank;
    }
    return std::nullopt;
}

}  // namespace Velmara::JuceVelmaraLib
