/*
 * Reads and changes a flat image of little-endian words by address and sub-index. ShapeAt holds
 * the layout, and Get uses it to decide whether the sub-index is ignored, picks a bit or steps
 * through an array.
 */
#include "tscc/src/StateControllers/TessaroEx/ParameterImage.h"

namespace Velmara::Tessaro::TSEX {

namespace {

// Sub-index that asks for all the bits at once. It lies beyond every bound, so a field without
// wholeWord rejects it.
constexpr std::int32_t WholeBitField = 0xCAFE;

enum class Kind { Missing, Word, Bits, Array, Text };

struct Shape {
    Kind kind = Kind::Missing;
    std::int32_t last = 0;   // the largest sub-index
    bool wholeWord = false;  // 0xCAFE reads the whole bit field
};

// An array is listed under its first address only. Its second word is reached as address 4 with
// sub 1; asking for address 5 finds nothing.
Shape ShapeAt(std::int32_t address)
{
    switch (address) {
        case 3:
        case 15:
        case 16:
        case 17:
        case 18:
        case 31:
        case 85:
        case 97:
        case 98:
        case 99:
        case 100:
        case 101:
        case 102:
        case 103:
        case 112:
        case 113:
        case 130:
        case 131:
        case 132:
            return {Kind::Word, 0};
        case 4:
            return {Kind::Array, 7};
        case 12:
        case 19:
        case 86:
            return {Kind::Bits, 7};
        case 13:
        case 20:
            return {Kind::Bits, 1};
        case 14:
        case 81:
        case 83:
            return {Kind::Bits, 7, true};
        case 21:
            return {Kind::Array, 9};
        case 32:
        case 56:
            return {Kind::Array, 23};
        case 80:
        case 82:
            return {Kind::Bits, 15, true};
        case 84:
        case 87:
            return {Kind::Bits, 15};
        case 88:
            return {Kind::Bits, 11};
        case 89:
            return {Kind::Array, 7};
        case 104:
        case 114:
            return {Kind::Text, 0};
        case 122:
        case 126:
            return {Kind::Array, 3};
        default:
            return {};
    }
}

}  // namespace

std::uint16_t ParameterImage::Word(std::size_t index) const
{
    // No bounds check: the index must be below Words. Bytes 34 12 read as 0x1234.
    return static_cast<std::uint16_t>(mData[2 * index] | (mData[2 * index + 1] << 8));
}

void ParameterImage::SetWord(std::size_t index, std::uint16_t word)
{
    mData[2 * index] = static_cast<std::uint8_t>(word & 0xFF);
    mData[2 * index + 1] = static_cast<std::uint8_t>(word >> 8);
}

std::optional<std::uint16_t> ParameterImage::Get(std::int32_t address, std::int32_t sub) const
{
    if (address < 3 || address > 132)
        return std::nullopt;
    const Shape shape = ShapeAt(address);
    const auto word = static_cast<std::size_t>(address);
    switch (shape.kind) {
        case Kind::Word:
        // A text gives its first word only, and the sub-index is ignored.
        case Kind::Text:
            return Word(word);
        case Kind::Bits:
            // Has to precede the range check, which would refuse the marker.
            if (shape.wholeWord && sub == WholeBitField)
                return Word(word);
            if (sub < 0 || sub > shape.last)
                return std::nullopt;
            // With the word 0x0005, subs 0 and 2 give 1 and sub 1 gives 0.
            return static_cast<std::uint16_t>((Word(word) >> sub) & 1u);
        case Kind::Array:
            if (sub < 0 || sub > shape.last)
                return std::nullopt;
            // Address 56 with sub 23 reads word 79, just before the fields at 80.
            return Word(word + static_cast<std::size_t>(sub));
        case Kind::Missing:
            break;
    }
    return std::nullopt;
}

bool ParameterImage::SetGain(std::int32_t address, std::int32_t input, std::int16_t word)
{
    if ((address != 32 && address != 56) || input < 0 || input > 23)
        return false;
    // The cast keeps the bit pattern: -1 is stored as 0xFFFF.
    SetWord(static_cast<std::size_t>(address + input), static_cast<std::uint16_t>(word));
    // Holds only the side set last: 1 for left, 2 for right.
    SetWord(31, address == 32 ? 1 : 2);
    return true;
}

}  // namespace Velmara::Tessaro::TSEX
