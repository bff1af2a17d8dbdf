/*
 * Turns the bytes read from the unit into an array of 16-bit registers and answers lookups in it.
 * A lookup names a register and a sub-address; the layout found for the register decides whether
 * the sub-address is ignored, picks a bit or steps to a later word, and which sub-addresses exist.
 * Layouts are worked out once from fixed tables and shared by later lookups. The image itself is
 * passed in by the caller, so no unit state is kept here.
 */
#include "tscc/src/StateControllers/Tessaro4/Tessaro4Image.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace Velmara::Tessaro::TS4 {

namespace {

enum class Kind { None, Word, Bits, Array, OpenArray, Text };

struct Layout {
    Kind kind = Kind::None;
    int size = 0;  // bits of a field, words of an array
};

struct Span {
    int first;
    int last;
};

bool Within(int reg, std::initializer_list<Span> spans)
{
    return std::any_of(spans.begin(), spans.end(), [reg](Span s) { return reg >= s.first && reg <= s.last; });
}

Layout FindLayout(int reg)
{
    struct Array {
        int reg;
        int words;
    };
    static constexpr Array kArrays[] = {
        {16, 8}, {24, 8},  {32, 8},  {64, 8},  {41, 7},   {50, 4},   {55, 4},   {75, 4},  {92, 4},
        {98, 4}, {111, 4}, {287, 4}, {291, 4}, {296, 4},  {311, 4},  {316, 4},  {104, 3}, {284, 3},
        {87, 2}, {309, 2}, {336, 1}, {337, 4}, {116, 48}, {172, 48}, {228, 48},
    };
    // The arrays are searched before the ranges below, so a register that starts an array gets no
    // other layout. Reads rely on these sizes without a further bounds check, so register plus
    // words must stay within RegisterCount.
    for (const Array& array : kArrays)
        if (array.reg == reg)
            return {Kind::Array, array.words};
    // 338 and 339 are bound as registers of their own (the rates that clock sources 2 and 3
    // detect) though the table lists them only inside the array at 337: read them as words.
    if (Within(reg, {{3, 3},     {40, 40},   {59, 62},   {72, 73},   {79, 79},   {84, 86},   {89, 89},
                     {103, 103}, {107, 110}, {115, 115}, {171, 171}, {227, 227}, {283, 283}, {295, 295},
                     {301, 304}, {315, 315}, {321, 322}, {324, 335}, {338, 339}, {341, 341}}))
        return {Kind::Word, 1};
    if (Within(reg, {{4, 15}, {48, 49}, {54, 54}, {63, 63}, {74, 74}, {96, 96}, {300, 300}}))
        return {Kind::Bits, 4};
    if (reg == 80)
        return {Kind::Bits, 3};
    if (Within(reg, {{90, 91}, {97, 97}}))
        return {Kind::Bits, 2};
    if (Within(reg, {{168, 170}, {224, 226}, {280, 282}, {320, 320}, {323, 323}}))
        return {Kind::Bits, 16};
    if (Within(reg, {{164, 164}, {166, 166}, {220, 220}, {222, 222}, {276, 276}, {278, 278}}))
        return {Kind::Bits, 24};
    if (reg == 81 || reg == 305 || reg == 307)
        return {Kind::OpenArray, 0};
    if (reg == DeviceNameRegister)
        return {Kind::Text, DeviceNameBytes};
    return {};
}

// The layouts of the image's registers, found once: every poll reads them for each bound value.
Layout LayoutOf(int reg)
{
    // A function-local static is initialised once even when several threads arrive together, and
    // is only read afterwards.
    static const std::array<Layout, RegisterCount> kLayouts = [] {
        std::array<Layout, RegisterCount> layouts{};
        for (std::size_t i = 0; i < layouts.size(); ++i)
            layouts[i] = FindLayout(static_cast<int>(i));
        return layouts;
    }();
    return reg >= 0 && static_cast<std::size_t>(reg) < kLayouts.size()
               ? kLayouts[static_cast<std::size_t>(reg)]
               : FindLayout(reg);
}

}  // namespace

std::optional<std::uint16_t> GetImageValue(const RegisterImage& image, int reg, int sub)
{
    const Layout layout = LayoutOf(reg);
    if (sub < 0)
        sub = 0;
    switch (layout.kind) {
        case Kind::Word:
            return image[static_cast<std::size_t>(reg)];
        case Kind::Bits:
            if (sub >= layout.size)
                return std::nullopt;
            // Fields longer than 16 bits run on into the next register: for sub 17 of register
            // 164, 17 / 16 = 1 and 17 % 16 = 1, so the result is bit 1 of register 165.
            return static_cast<std::uint16_t>(
                (image[static_cast<std::size_t>(reg + sub / 16)] >> (sub % 16)) & 1u);
        case Kind::Array:
            if (sub >= layout.size)
                return std::nullopt;
            return image[static_cast<std::size_t>(reg + sub)];
        case Kind::OpenArray:
            // No length is listed for these arrays, so only the end of the image limits the
            // sub-address.
            if (static_cast<std::size_t>(reg + sub) >= RegisterCount)
                return std::nullopt;
            return image[static_cast<std::size_t>(reg + sub)];
        case Kind::Text:
            // One word holds just the first two characters; the whole name comes from
            // GetImageText.
            return image[static_cast<std::size_t>(reg)];
        case Kind::None:
            break;
    }
    return std::nullopt;
}

std::string GetImageText(const RegisterImage& image)
{
    std::string text;
    for (int i = 0; i < DeviceNameBytes; ++i) {
        const std::uint16_t word = image[static_cast<std::size_t>(DeviceNameRegister + i / 2)];
        // The low byte of a word comes first: 0x6554 gives 'T' (0x54) and then 'e' (0x65).
        const char c = static_cast<char>(i % 2 == 0 ? word & 0xFF : word >> 8);
        if (c == '\0')
            break;
        text += c;
    }
    return text;
}

RegisterImage ImageFromBytes(const std::uint8_t* bytes, std::size_t count, const RegisterImage& rest)
{
    RegisterImage image = rest;
    // Words are little-endian, so the bytes 0x34 0x12 become 0x1234. A count of 5 fills two words;
    // the odd last byte is dropped and the later registers keep their values from rest.
    for (std::size_t i = 0; i < RegisterCount && 2 * i + 1 < count; ++i)
        image[i] = static_cast<std::uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    return image;
}

std::uint32_t RateOfIndex(int index)
{
    static constexpr std::uint32_t kRates[] = {44100, 48000, 88200, 96000, 176400, 192000};
    return index >= 0 && index < static_cast<int>(std::size(kRates)) ? kRates[index] : 0;
}

}  // namespace Velmara::Tessaro::TS4
