/*
 * Packs 16-bit and 32-bit values into bytes, low byte first, and unpacks them through
 * ReadLittleEndian, which does the bounds check for a single value.
 */
#include "simulator/models/SimWords.h"

namespace Velmara::Simulator {

std::vector<std::uint8_t> WordsToBytes(std::span<const std::uint16_t> words)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(words.size() * 2);
    for (std::uint16_t word : words) {
        bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(word >> 8));
    }
    return bytes;
}

void WordsFromBytes(const std::vector<std::uint8_t>& bytes, std::span<std::uint16_t> words)
{
    // A word is filled only when both its bytes are there: three bytes fill words[0] and leave
    // words[1] alone.
    for (std::size_t i = 0; i < words.size() && 2 * i + 1 < bytes.size(); ++i)
        words[i] = static_cast<std::uint16_t>(ReadLittleEndian(bytes, 2 * i, 2));
}

std::vector<std::uint8_t> Int32ToBytes(std::span<const std::int32_t> values)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(values.size() * 4);
    // The cast to unsigned keeps the two's-complement bits, so -770 becomes FE FC FF FF.
    for (std::int32_t value : values)
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> shift));
    return bytes;
}

void Int32FromBytes(const std::vector<std::uint8_t>& bytes, std::span<std::int32_t> values)
{
    for (std::size_t i = 0; i < values.size() && 4 * i + 3 < bytes.size(); ++i)
        values[i] = static_cast<std::int32_t>(ReadLittleEndian(bytes, 4 * i, 4));
}

// Keep width within 4, since a shift by 32 or more is undefined. One byte 0x09 read with width 2
// gives 0x0009.
std::uint32_t ReadLittleEndian(const std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t width)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width && offset + i < bytes.size(); ++i)
        value |= std::uint32_t{bytes[offset + i]} << (8 * i);
    return value;
}

}  // namespace Velmara::Simulator
