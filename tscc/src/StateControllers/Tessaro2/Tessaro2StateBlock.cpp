/*
 * Reads one numbered field from the unit's packed state block. A table turns the field number into
 * an offset, a width and, for repeated fields, a stride; the reader then assembles the
 * little-endian bytes into a signed 32-bit value. A field or element the table does not hold gives
 * no value.
 */
#include "tscc/src/StateControllers/Tessaro2/Tessaro2StateBlock.h"

namespace Velmara::Tessaro::TS2 {

namespace {

enum Width { U8, U16, S16, S32 };

// The defaults describe a single element, so a plain field needs just its offset and width.
struct Layout {
    int base = -1;  // byte offset of element 0, -1 when the field does not exist
    Width width = U8;
    int stride = 0;
    int lastSub = 0;
};

Layout LayoutOf(int field)
{
    // Neighbouring two-byte fields: field 6, for example, starts at 37 + 2 * 2 = 41.
    if (field >= 4 && field <= 11)
        return {37 + 2 * (field - 4), S16};
    if (field >= 41 && field <= 56)
        return {19 + field - 41, U8};
    if (field >= 67 && field <= 72)
        return {172 + field - 67, U8};
    switch (field) {
        case 0:
            return {0, U16};
        case 1:
            return {2, U8};
        case 2:
            return {3, U8};
        case 3:
            return {35, U16};
        case 12:
            return {53, U16};
        case 13:
            return {55, S16};
        case 14:
            return {57, U8};
        case 15:
            return {89, U8, 5, 3};
        case 16:
            return {90, U8, 5, 3};
        case 17:
            return {91, U8, 5, 3};
        case 18:
            return {93, U8, 5, 3};
        case 19:
            return {92, U8, 5, 3};
        case 20:
            return {84, U8};
        case 21:
            return {85, U8};
        case 23:
            return {86, U8};
        case 24:
            return {87, U8};
        case 25:
            return {88, U8};
        case 26:
            return {76, U8, 4, 2};
        case 27:
            return {77, U8, 4, 2};
        case 28:
            return {78, U8, 4, 1};
        case 30:
            return {79, U8, 4, 1};
        case 31:
        case 33:
        case 34:
        case 35:
        case 36:
        case 37:
        case 38:
        case 39:
            // Field 32 has no entry, but the offsets still count it: field 33 is at byte 60, not
            // 59. The elements are 9 bytes apart.
            return {58 + field - 31, U8, 9, 2};
        case 40:
            return {17, U16};
        case 57:
            return {104, U16};
        case 58:
            return {106, S16, 2, 12};
        case 59:
            return {130, S16, 2, 12};
        case 60:
            return {154, S16};
        case 62:
            return {162, U16};
        case 63:
            return {164, U16};
        case 65:
            return {167, U16};
        case 66:
            return {169, U8, 1, 3};
        case 73:
            return {5, S32};
        case 74:
            return {9, S32};
        case 75:
            return {13, S32};
        default:
            // Numbers without an entry, such as 22, 29 or 61, keep the base of -1, which the
            // reader turns into no value.
            return {};
    }
}

}  // namespace

std::optional<std::int32_t> ReadStateField(const StateBlock& block, int field, int sub)
{
    const Layout layout = LayoutOf(field);
    // A negative sub index means the field has no index and reads element 0.
    const int element = sub < 0 ? 0 : sub;
    if (layout.base < 0 || element > layout.lastSub)
        return std::nullopt;
    // Field 58 with sub 3, for example, gives 106 + 3 * 2 = 112.
    const std::size_t at = static_cast<std::size_t>(layout.base + element * layout.stride);
    // Widened to unsigned first, so that shifting the fourth byte by 24 cannot run into the sign
    // bit of an int.
    auto byte = [&](std::size_t i) { return std::uint32_t{block[at + i]}; };
    switch (layout.width) {
        case U8:
            return static_cast<std::int32_t>(byte(0));
        case U16:
            return static_cast<std::int32_t>(byte(0) | byte(1) << 8);
        case S16:
            // The 16-bit cast carries the sign: the bytes FE FF give -2 here, where the unsigned
            // case gives 65534.
            return static_cast<std::int16_t>(byte(0) | byte(1) << 8);
        case S32:
            return static_cast<std::int32_t>(byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24);
    }
    return std::nullopt;
}

}  // namespace Velmara::Tessaro::TS2
