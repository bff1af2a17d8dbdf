/*
 * Reads and writes the raw byte blocks for slot orders and colours, and computes reordered slot
 * lists. The functions share no state and return new values. An order comes from a block or from
 * the identity, goes through a move, and its positions become parameter values; the colour
 * functions form a separate round trip.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/SlotBlocks.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace Velmara::JuceVelmaraLib {

std::optional<std::vector<std::uint8_t>> ReadSlotOrder(const std::uint8_t* bytes, std::size_t size)
{
    std::vector<bool> seen(size, false);
    for (std::size_t i = 0; i < size; ++i) {
        // The range test must come first, because the byte then indexes seen. A block longer than
        // 256 bytes is always rejected, since byte values must repeat.
        if (bytes[i] >= size || seen[bytes[i]])
            return std::nullopt;
        seen[bytes[i]] = true;
    }
    return std::vector<std::uint8_t>(bytes, bytes + size);
}

std::vector<std::uint8_t> IdentitySlotOrder(std::size_t count)
{
    std::vector<std::uint8_t> order(count);
    for (std::size_t i = 0; i < count; ++i)
        order[i] = static_cast<std::uint8_t>(i);
    return order;
}

std::vector<std::uint8_t> MoveInOrder(std::vector<std::uint8_t> order, std::uint8_t dragged,
                                      std::uint8_t target)
{
    const auto from = std::find(order.begin(), order.end(), dragged);
    const auto to = std::find(order.begin(), order.end(), target);
    if (dragged == target || from == order.end() || to == order.end())
        return order;
    // The direction is taken before erase, which invalidates the iterators; target is then
    // searched again. Moving 0 onto 2 in {0, 1, 2, 3} leaves {1, 2, 3}, and inserting after 2
    // gives {1, 2, 0, 3}.
    const bool fromBefore = from < to;
    order.erase(from);
    auto at = std::find(order.begin(), order.end(), target);
    order.insert(fromBefore ? std::next(at) : at, dragged);
    return order;
}

float SlotPositionValue(std::size_t position, std::size_t count)
{
    return count <= 1 ? 0.0f : static_cast<float>(position) / static_cast<float>(count - 1);
}

std::optional<std::uint32_t> ReadColourBlock(const std::uint8_t* bytes, std::size_t size)
{
    if (size != 4)
        return std::nullopt;
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::vector<std::uint8_t> WriteColourBlock(std::uint32_t argb)
{
    return {static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 8),
            static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 24)};
}

std::string ColourHexText(std::uint32_t argb)
{
    // Room for eight hex digits and the terminator.
    char text[9];
    std::snprintf(text, sizeof text, "%x", static_cast<unsigned>(argb));
    return text;
}

}  // namespace Velmara::JuceVelmaraLib
