/*
 * Defines which registers the 0xE504 unit has and how reads and writes reach the words of its
 * image. LayoutOf classifies a register number, and the other functions build on that: Locate
 * turns register and sub-address into a word and a bit, and ApplyWrite picks the payload rule for
 * the kind. The functions work on an image handed in by the caller and keep no state. A new
 * register needs an entry in LayoutOf or the Arrays table, or it stays unaddressable.
 */
#include "simulator/models/Tessaro4Registers.h"

#include "simulator/models/SimWords.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace Velmara::Simulator::Tessaro4 {

namespace {

namespace Code = USB::DriverCode;

struct Range {
    std::uint16_t first;
    std::uint16_t last;
};

bool In(std::uint16_t reg, std::initializer_list<Range> ranges)
{
    return std::any_of(ranges.begin(), ranges.end(),
                       [reg](Range r) { return reg >= r.first && reg <= r.last; });
}

using USB::Protocol::Tessaro4::RegisterMask;
using USB::Protocol::Tessaro4::SubAddressShift;

struct ArrayLength {
    std::uint16_t reg;
    std::uint16_t words;
};

// First register and length of each array. Only the first register is an address: word 17 is
// reached as 16 with sub-address 1, and 17 by itself has no layout.
constexpr ArrayLength Arrays[] = {
    {16, 8}, {24, 8},  {32, 8},  {64, 8},  {41, 7},   {50, 4},   {55, 4},   {75, 4},  {92, 4},
    {98, 4}, {111, 4}, {287, 4}, {291, 4}, {296, 4},  {311, 4},  {316, 4},  {104, 3}, {284, 3},
    {87, 2}, {309, 2}, {336, 1}, {337, 4}, {116, 48}, {172, 48}, {228, 48},
};

// The word index of a register and sub-address, and the bit within it for bit fields (-1 else).
std::optional<std::pair<std::size_t, int>> Locate(std::uint16_t reg, std::uint16_t sub)
{
    const RegisterLayout layout = LayoutOf(reg);
    switch (layout.kind) {
        // The sub-address is ignored for these two kinds, so any value reaches the same word.
        case RegisterKind::Setting:
        case RegisterKind::LevelWord:
            return std::pair<std::size_t, int>{reg, -1};
        case RegisterKind::Bits:
            if (sub >= layout.size)
                return std::nullopt;
            // Fields wider than 16 bits run on into the next word: sub-address 20 of the field at
            // 164 gives word 165, bit 4.
            return std::pair<std::size_t, int>{reg + sub / 16u, sub % 16};
        case RegisterKind::Array:
            if (sub >= layout.size)
                return std::nullopt;
            return std::pair<std::size_t, int>{reg + sub, -1};
        case RegisterKind::OpenArray:
            // No length is known for these registers, so the end of the image is the one bound
            // that keeps the index valid.
            if (std::size_t{reg} + sub >= RegisterCount)
                return std::nullopt;
            return std::pair<std::size_t, int>{reg + sub, -1};
        // The name spans eight words and has no single value, so ReadRegister and SetRegister
        // refuse it; RegisterBytes and ApplyWrite handle it themselves.
        case RegisterKind::Text:
        case RegisterKind::None:
            break;
    }
    return std::nullopt;
}

std::uint16_t Word(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(ReadLittleEndian(bytes, at, 2));
}

// Consecutive little-endian words from word index first; the last word index allowed is limit - 1.
USB::DriverStatus WriteWords(Image& image, std::size_t first, std::size_t limit,
                             const std::vector<std::uint8_t>& payload)
{
    // Both checks come before the first store, so a refused payload leaves no words half written.
    if (payload.size() % 2 != 0)
        return Code::InvalidLength;
    const std::size_t count = payload.size() / 2;
    if (first + count > limit)
        return Code::InvalidParameter;
    for (std::size_t i = 0; i < count; ++i)
        image[first + i] = Word(payload, 2 * i);
    return Code::Success;
}

}  // namespace

RegisterLayout LayoutOf(std::uint16_t reg)
{
    for (const ArrayLength& array : Arrays)
        if (array.reg == reg)
            return {RegisterKind::Array, array.words};
    // Must come before the Setting ranges, since 301-304 and 324-335 include these three; as
    // settings they would keep only one byte of their level.
    if (reg == 302 || reg == 329 || reg == 330)
        return {RegisterKind::LevelWord, 1};
    if (In(reg, {{3, 3},
                 {40, 40},
                 {59, 62},
                 {72, 73},
                 {79, 79},
                 {84, 86},
                 {89, 89},
                 {103, 103},
                 {107, 110},
                 {115, 115},
                 {171, 171},
                 {227, 227},
                 {283, 283},
                 {295, 295},
                 {301, 304},
                 {315, 315},
                 {321, 322},
                 {324, 335},
                 {341, 341}}))
        return {RegisterKind::Setting, 1};
    if (In(reg, {{4, 15}, {48, 49}, {54, 54}, {63, 63}, {74, 74}, {96, 96}, {300, 300}}))
        return {RegisterKind::Bits, 4};
    if (reg == 80)
        return {RegisterKind::Bits, 3};
    if (In(reg, {{90, 91}, {97, 97}}))
        return {RegisterKind::Bits, 2};
    if (In(reg, {{168, 170}, {224, 226}, {280, 282}, {320, 320}, {323, 323}}))
        return {RegisterKind::Bits, 16};
    // These take up one and a half words, so the register after each, such as 165, is left without
    // a layout of its own.
    if (In(reg, {{164, 164}, {166, 166}, {220, 220}, {222, 222}, {276, 276}, {278, 278}}))
        return {RegisterKind::Bits, 24};
    if (In(reg, {{81, 81}, {305, 305}, {307, 307}}))
        return {RegisterKind::OpenArray, 0};
    if (reg == DeviceNameRegister)
        return {RegisterKind::Text, DeviceNameBytes};
    return {};
}

std::optional<std::uint16_t> ReadRegister(const Image& image, std::uint16_t reg, std::uint16_t sub)
{
    const auto at = Locate(reg, sub);
    if (!at)
        return std::nullopt;
    const std::uint16_t word = image[at->first];
    // A negative bit position means the value is the whole word.
    return at->second < 0 ? word : static_cast<std::uint16_t>((word >> at->second) & 1u);
}

bool SetRegister(Image& image, std::uint16_t reg, std::uint16_t sub, std::uint16_t value)
{
    const auto at = Locate(reg, sub);
    if (!at)
        return false;
    std::uint16_t& word = image[at->first];
    if (at->second < 0) {
        word = value;
    } else {
        // Changes one bit and keeps its neighbours; any nonzero value counts as set.
        const auto bit = static_cast<std::uint16_t>(1u << at->second);
        word = static_cast<std::uint16_t>(value != 0 ? (word | bit) : (word & ~bit));
    }
    return true;
}

USB::DriverStatus ApplyWrite(Image& image, std::uint8_t entity, std::uint16_t wValue,
                             const std::vector<std::uint8_t>& payload)
{
    const auto reg = static_cast<std::uint16_t>(wValue & RegisterMask);
    const auto sub = static_cast<std::uint16_t>(wValue >> SubAddressShift);
    const RegisterLayout layout = LayoutOf(reg);
    // Checked ahead of everything else because the setting and bit cases read payload[0].
    if (payload.empty())
        return Code::InvalidLength;

    if (entity == GainEntity) {
        // Gain writes reach arrays only. The sub-address is tested first, so one past the end is
        // reported as InvalidParameter even when the payload length is odd too.
        if (layout.kind == RegisterKind::Array)
            return sub < layout.size
                       ? WriteWords(image, std::size_t{reg} + sub, std::size_t{reg} + layout.size, payload)
                       : Code::InvalidParameter;
        if (layout.kind == RegisterKind::OpenArray)
            return WriteWords(image, std::size_t{reg} + sub, RegisterCount, payload);
        return Code::InvalidParameter;
    }

    switch (layout.kind) {
        case RegisterKind::Setting:
            // The high byte of the word becomes 0 and further payload bytes are ignored, so both
            // {1, 1} and {1, 0} store 1.
            image[reg] = payload[0];
            return Code::Success;
        case RegisterKind::LevelWord:
            // Exactly one word is accepted: {0x00, 0xF6} becomes 0xF600, which is -2560 / 256 =
            // -10 dB.
            return payload.size() == 2 ? WriteWords(image, reg, std::size_t{reg} + 1, payload)
                                       : Code::InvalidLength;
        case RegisterKind::Bits:
            return SetRegister(image, reg, sub, payload[0]) ? Code::Success : Code::InvalidParameter;
        case RegisterKind::Array:
            if (sub >= layout.size)
                return Code::InvalidParameter;
            return WriteWords(image, std::size_t{reg} + sub, std::size_t{reg} + layout.size, payload);
        case RegisterKind::OpenArray:
            return WriteWords(image, std::size_t{reg} + sub, RegisterCount, payload);
        case RegisterKind::Text: {
            // Refused before the resize, which would otherwise cut a long name down without
            // notice. A shorter name is padded with zeros so that nothing of the previous one
            // remains.
            if (payload.size() > DeviceNameBytes)
                return Code::InvalidLength;
            std::vector<std::uint8_t> text(payload);
            text.resize(DeviceNameBytes, 0);
            return WriteWords(image, reg, std::size_t{reg} + DeviceNameBytes / 2, text);
        }
        case RegisterKind::None:
            break;
    }
    return Code::InvalidParameter;
}

std::optional<std::vector<std::uint8_t>> RegisterBytes(const Image& image, std::uint16_t wValue)
{
    const auto reg = static_cast<std::uint16_t>(wValue & RegisterMask);
    if (LayoutOf(reg).kind == RegisterKind::Text) {
        // Going through the byte form puts the low byte of each word first, which restores the
        // order of the characters. The sub-address plays no part for the name.
        const std::vector<std::uint8_t> bytes = ToBytes(image);
        const auto first = bytes.begin() + 2 * reg;
        return std::vector<std::uint8_t>(first, first + DeviceNameBytes);
    }
    const auto sub = static_cast<std::uint16_t>(wValue >> SubAddressShift);
    const std::optional<std::uint16_t> value = ReadRegister(image, reg, sub);
    if (!value)
        return std::nullopt;
    return std::vector<std::uint8_t>{static_cast<std::uint8_t>(*value & 0xFF),
                                     static_cast<std::uint8_t>(*value >> 8)};
}

Image DefaultImage()
{
    // Registers not set below stay 0. The clock registers are among them, because LoadImage fills
    // them in from the unit's state.
    Image image{};
    // As a signed 8.8 number this is -770 / 256, about -3.01.
    constexpr std::uint16_t CentreAtUnity = 0xFCFE;  // -3.01 dB on each side: centre at 0 dB
    for (std::uint16_t gains : {16, 24, 32})
        std::fill_n(image.begin() + gains, 8, CentreAtUnity);
    for (std::uint16_t gains : {116, 172, 228})
        std::fill_n(image.begin() + gains, 48, CentreAtUnity);
    for (std::uint16_t shows : {168, 224, 280}) {
        // One bit per input: the low eight bits are the analog inputs, and the next word holds
        // sixteen digital ones.
        image[shows] = 0x00FF;      // every analog input shown in the mixer
        image[shows + 1] = 0xFFFF;  // and every digital one
    }
    image[87] = image[88] = 0xEC00;  // analog outputs at -20 dB
    image[302] = 0xEC00;             // talkback at -20 dB
    image[330] = 0xF600;             // dim at -10 dB
    image[50] = image[51] = 2;       // inputs 1-2: microphone
    image[52] = image[53] = 1;       // inputs 3-4: jack
    image[110] = 1;                  // power supply connected
    image[322] = 1;                  // S/PDIF on the coaxial output
    constexpr std::string_view kName = "TSLoft";
    // Sized to the full field first, so the bytes after the text are zeros.
    std::vector<std::uint8_t> name(DeviceNameBytes, 0);
    std::copy(kName.begin(), kName.end(), name.begin());
    for (std::size_t i = 0; i < DeviceNameBytes / 2; ++i)
        image[DeviceNameRegister + i] = Word(name, 2 * i);
    return image;
}

std::vector<std::uint8_t> ToBytes(const Image& image)
{
    return WordsToBytes(image);
}

Image FromBytes(const std::vector<std::uint8_t>& bytes, const Image& fallback)
{
    // The fallback is copied first, so words that the bytes do not cover keep its values.
    Image image = fallback;
    WordsFromBytes(bytes, image);
    return image;
}

std::vector<std::uint8_t> ToBytes(const MeterWords& meters)
{
    return Int32ToBytes(meters);
}

MeterWords MetersFromBytes(const std::vector<std::uint8_t>& bytes)
{
    // There is no fallback here: meters that the bytes do not cover read as 0.
    MeterWords meters{};
    Int32FromBytes(bytes, meters);
    return meters;
}

std::uint16_t RateIndex(std::uint32_t rate)
{
    constexpr std::uint32_t Rates[] = {44100, 48000, 88200, 96000, 176400, 192000};
    // The match must be exact: 96000 gives 3, 96001 gives NoRate. Index 0 is a real rate, 44100,
    // so compare the result with NoRate and do not test it for zero.
    for (std::uint16_t i = 0; i < std::size(Rates); ++i)
        if (Rates[i] == rate)
            return i;
    return NoRate;
}

}  // namespace Velmara::Simulator::Tessaro4
