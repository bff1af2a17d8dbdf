#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The slot order block: one byte per position, the slot number shown there. The order when the
// block is a permutation of 0 .. size - 1; none when a byte is out of range or repeats.
std::optional<std::vector<std::uint8_t>> ReadSlotOrder(const std::uint8_t* bytes, std::size_t size);
// 0, 1, ..., count - 1.
std::vector<std::uint8_t> IdentitySlotOrder(std::size_t count);
// The order after `dragged` is moved onto `target`'s position: after it when it came from before,
// before it otherwise. Unchanged when they are the same or either is not in the order.
std::vector<std::uint8_t> MoveInOrder(std::vector<std::uint8_t> order, std::uint8_t dragged,
                                      std::uint8_t target);
// The position parameter's value of position p among `count` slots: p / (count - 1), 0 for one.
float SlotPositionValue(std::size_t position, std::size_t count);

// The colour block: the 32-bit ARGB colour as 4 little-endian bytes; none for another size.
std::optional<std::uint32_t> ReadColourBlock(const std::uint8_t* bytes, std::size_t size);
std::vector<std::uint8_t> WriteColourBlock(std::uint32_t argb);
// Lowercase hexadecimal digits without leading zeros ("ff000000", "0").
std::string ColourHexText(std::uint32_t argb);

}  // namespace Velmara::JuceVelmaraLib
