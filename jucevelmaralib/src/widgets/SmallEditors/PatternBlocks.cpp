/*
 * Converts patterns and gate steps to and from byte blocks, refusing blocks of the wrong size.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/PatternBlocks.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

std::array<std::uint8_t, 17> EncodePattern(const RhythmicPattern& pattern)
{
    // Steps 16 to 63 are not written, so they come back as 0 after a round trip.
    std::array<std::uint8_t, 17> block{};
    block[0] = pattern.length;
    std::copy_n(pattern.steps.begin(), 16, block.begin() + 1);
    return block;
}

std::optional<RhythmicPattern> DecodePattern(std::span<const std::uint8_t> block)
{
    // At most 1 + 64 bytes, or the copy would run past steps. A 17-byte block fills steps 0 to 15
    // and leaves the others 0.
    if (block.size() < 17 || block.size() > 65)
        return std::nullopt;
    RhythmicPattern pattern;
    pattern.length = block[0];
    std::copy(block.begin() + 1, block.end(), pattern.steps.begin());
    return pattern;
}

std::optional<GateBytes> DecodeGateBytes(std::span<const std::uint8_t> block)
{
    if (block.size() != 32)
        return std::nullopt;
    GateBytes bytes{};
    std::copy(block.begin(), block.end(), bytes.begin());
    return bytes;
}

}  // namespace Velmara::JuceVelmaraLib
