#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Little-endian words of the units' memory blocks.
namespace Velmara::Simulator {

std::vector<std::uint8_t> WordsToBytes(std::span<const std::uint16_t> words);
// Fills words from the bytes; words the bytes do not reach keep their values.
void WordsFromBytes(const std::vector<std::uint8_t>& bytes, std::span<std::uint16_t> words);
std::vector<std::uint8_t> Int32ToBytes(std::span<const std::int32_t> values);
void Int32FromBytes(const std::vector<std::uint8_t>& bytes, std::span<std::int32_t> values);

// The little-endian value of up to four bytes from offset; missing bytes read as 0.
std::uint32_t ReadLittleEndian(const std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t width);

}  // namespace Velmara::Simulator
