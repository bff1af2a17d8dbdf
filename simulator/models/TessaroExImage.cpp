/*
 * Maps a word address and sub-index to a place in the image, and reads, writes and slices the
 * image by that map. LayoutOf looks an address up in the region table, Locate turns it into a word
 * and bit, and the value and payload functions build on these. Texts take a path of their own, as
 * they span eight words and have no single value. Nothing is kept between calls; the caller passes
 * the image in.
 */
#include "simulator/models/TessaroExImage.h"

#include "simulator/models/SimWords.h"

#include <algorithm>

namespace Velmara::Simulator::TessaroEx {

namespace {

namespace Code = USB::DriverCode;

struct Region {
    std::uint16_t address;
    Layout layout;
};

// Each entry is keyed by its first word, and together they cover words 3 to 132 without gap or
// overlap. The image is indexed without a bounds check, so a region must end within the 133 words:
// the array at 126 ends at word 129.
constexpr Region Regions[] = {
    {3, {Shape::Word, 1}},    {4, {Shape::Array, 8}},   {12, {Shape::Bits, 8}},   {13, {Shape::Bits, 2}},
    {14, {Shape::Bits, 8}},   {15, {Shape::Word, 1}},   {16, {Shape::Word, 1}},   {17, {Shape::Word, 1}},
    {18, {Shape::Word, 1}},   {19, {Shape::Bits, 8}},   {20, {Shape::Bits, 2}},   {21, {Shape::Array, 10}},
    {31, {Shape::Word, 1}},   {32, {Shape::Array, 24}}, {56, {Shape::Array, 24}}, {80, {Shape::Bits, 16}},
    {81, {Shape::Bits, 8}},   {82, {Shape::Bits, 16}},  {83, {Shape::Bits, 8}},   {84, {Shape::Bits, 16}},
    {85, {Shape::Word, 1}},   {86, {Shape::Bits, 8}},   {87, {Shape::Bits, 16}},  {88, {Shape::Bits, 12}},
    {89, {Shape::Array, 8}},  {97, {Shape::Word, 1}},   {98, {Shape::Word, 1}},   {99, {Shape::Word, 1}},
    {100, {Shape::Word, 1}},  {101, {Shape::Word, 1}},  {102, {Shape::Word, 1}},  {103, {Shape::Word, 1}},
    {104, {Shape::Text, 8}},  {112, {Shape::Word, 1}},  {113, {Shape::Word, 1}},  {114, {Shape::Text, 8}},
    {122, {Shape::Array, 4}}, {126, {Shape::Array, 4}}, {130, {Shape::Word, 1}},  {131, {Shape::Word, 1}},
    {132, {Shape::Word, 1}},
};

struct Location {
    std::size_t word;
    int bit;  // -1 for a whole word
};

// Checking the sub-index against the size keeps an access inside its own region: address 4,
// sub-index 3 gives word 7, and address 80, sub-index 9 gives bit 9 of word 80. A text gives
// nothing, so ReadValue and SetValue refuse it.
std::optional<Location> Locate(std::uint16_t address, std::uint16_t sub)
{
    const Layout layout = LayoutOf(address);
    switch (layout.shape) {
        case Shape::Word:
            return sub == 0 ? std::optional<Location>({address, -1}) : std::nullopt;
        case Shape::Bits:
            return sub < layout.size ? std::optional<Location>({address, sub}) : std::nullopt;
        case Shape::Array:
            return sub < layout.size ? std::optional<Location>({std::size_t{address} + sub, -1})
                                     : std::nullopt;
        case Shape::Text:
        case Shape::None:
            break;
    }
    return std::nullopt;
}

namespace Wire = USB::Protocol::TessaroEx;

}  // namespace

Layout LayoutOf(std::uint16_t address)
{
    // Only an exact start address matches: 7, the fourth element of the array at 4, finds nothing
    // and must be reached as 4 with sub-index 3.
    for (const Region& region : Regions)
        if (region.address == address)
            return region.layout;
    return {};
}

std::optional<std::uint16_t> ReadValue(const Image& image, std::uint16_t address, std::uint16_t sub)
{
    const auto at = Locate(address, sub);
    if (!at)
        return std::nullopt;
    const std::uint16_t word = image[at->word];
    return at->bit < 0 ? word : static_cast<std::uint16_t>((word >> at->bit) & 1u);
}

bool SetValue(Image& image, std::uint16_t address, std::uint16_t sub, std::uint16_t value)
{
    const auto at = Locate(address, sub);
    if (!at)
        return false;
    std::uint16_t& word = image[at->word];
    if (at->bit < 0) {
        word = value;
    } else {
        // Any non-zero value sets the bit, so 2 does the same as 1; the rest of the word is kept.
        const auto bit = static_cast<std::uint16_t>(1u << at->bit);
        word = static_cast<std::uint16_t>(value != 0 ? (word | bit) : (word & ~bit));
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> ReadBytes(const Image& image, std::uint16_t address,
                                                   std::uint16_t sub)
{
    if (LayoutOf(address).shape == Shape::Text) {
        if (sub != 0)
            return std::nullopt;
        return WordsToBytes(std::span<const std::uint16_t>(image).subspan(address, TextBytes / 2));
    }
    const auto value = ReadValue(image, address, sub);
    if (!value)
        return std::nullopt;
    return WordsToBytes(std::span<const std::uint16_t>(&*value, 1));
}

// Checks the address, then the length, then the sub-index, so a request wrong in two ways gets the
// status of the earlier check: an empty payload to address 15, sub-index 1 gives InvalidLength.
// For a text the sub-index is checked before the length. The image is changed only once these
// checks have passed.
USB::DriverStatus ApplyWrite(Image& image, std::uint16_t address, std::uint16_t sub,
                             const std::vector<std::uint8_t>& payload)
{
    const Layout layout = LayoutOf(address);
    if (layout.shape == Shape::None)
        return Code::InvalidParameter;
    if (layout.shape == Shape::Text) {
        if (sub != 0)
            return Code::InvalidParameter;
        if (payload.empty() || payload.size() > TextBytes)
            return Code::InvalidLength;
        std::vector<std::uint8_t> text(payload);
        // Padding to the full 16 bytes overwrites the old tail; without it "Desk" over "TSOctavo"
        // would leave "Desktavo".
        text.resize(TextBytes, 0);
        WordsFromBytes(text, std::span<std::uint16_t>(image).subspan(address, TextBytes / 2));
        return Code::Success;
    }
    if (payload.empty() || payload.size() > 2)
        return Code::InvalidLength;
    // A single byte fills the low half and leaves the high half zero: {2} gives 2, {0x00, 0x80}
    // gives 0x8000.
    const auto value = static_cast<std::uint16_t>(ReadLittleEndian(payload, 0, payload.size()));
    return SetValue(image, address, sub, value) ? Code::Success : Code::InvalidParameter;
}

std::optional<std::vector<std::uint8_t>> PartBytes(const Image& image, std::uint16_t part)
{
    std::vector<std::uint8_t> bytes = WordsToBytes(image);
    switch (part) {
        case Wire::InputsPart:
            return std::vector<std::uint8_t>(bytes.begin() + Wire::InputsFirstByte,
                                             bytes.begin() + Wire::MixerFirstByte);
        case Wire::MixerPart:
            return std::vector<std::uint8_t>(bytes.begin() + Wire::MixerFirstByte, bytes.end());
        case Wire::WholePart:
            return bytes;
        default:
            return std::nullopt;
    }
}

Image DefaultImage(std::string_view name)
{
    Image image{};
    // As a signed word this is -770, and -770 / 256 is about -3.01.
    constexpr std::uint16_t CentreAtUnity = 0xFCFE;  // -3.01 dB on each side: centre at 0 dB
    std::fill_n(image.begin() + 32, 24, CentreAtUnity);
    std::fill_n(image.begin() + 56, 24, CentreAtUnity);
    image[21] = image[22] = 1;  // inputs 1-2: microphone
    image[87] = 0xFFFF;         // every analog and ADAT input shown in the mixer
    image[86] = 0x00FF;         // every USB playback channel shown
    for (std::uint16_t pair = 0; pair < 4; ++pair) {
        image[122 + pair] = 1;  // analog outputs from the main mix
        image[126 + pair] = 1;  // ADAT outputs from the main mix
    }
    std::vector<std::uint8_t> text(name.begin(), name.end());
    // A name over 16 bytes is cut here, a shorter one filled with zeros.
    text.resize(TextBytes, 0);
    WordsFromBytes(text, std::span<std::uint16_t>(image).subspan(DeviceNameAddress, TextBytes / 2));
    return image;
}

}  // namespace Velmara::Simulator::TessaroEx
