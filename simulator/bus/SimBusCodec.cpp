/*
 * Turns bools and the three string types into the bus's byte form and back. Narrow strings travel
 * as a count and raw bytes, while the two wider kinds share one pair of templates that send a
 * 32-bit number per unit. A bad value marks the Reader as failed, which the caller checks once at
 * the end.
 */
#include "simulator/bus/SimBusCodec.h"

namespace Velmara::Simulator::Bus {

namespace {

template <typename Text>
void PutText(Writer& out, const Text& text)
{
    out.Number(static_cast<std::uint32_t>(text.size()));
    for (const auto unit : text)
        out.Number(static_cast<std::uint32_t>(unit));
}

// Code units are sent as 32-bit numbers; one that does not fit the text's type fails the message.
template <typename Text>
void GetText(Reader& in, Text& text)
{
    using Unit = typename Text::value_type;
    const std::uint32_t count = in.Count(sizeof(std::uint32_t));
    // Count has already checked for four bytes per unit, so an impossible count allocates nothing.
    text.assign(count, Unit{});
    for (Unit& unit : text) {
        std::uint32_t value = 0;
        in.Number(value);
        unit = static_cast<Unit>(value);
        // With a 16-bit unit, 0x1F600 narrows to 0xF600 and fails here.
        if (static_cast<std::uint32_t>(unit) != value)
            in.Fail();
    }
}

}  // namespace

void Put(Writer& out, bool value)
{
    out.Number(static_cast<std::uint8_t>(value ? 1 : 0));
}

void Get(Reader& in, bool& value)
{
    // Stays 0 when the read fails, so value then becomes false.
    std::uint8_t byte = 0;
    in.Number(byte);
    if (byte > 1)
        in.Fail();
    value = byte == 1;
}

void Put(Writer& out, const std::string& text)
{
    out.Number(static_cast<std::uint32_t>(text.size()));
    out.Raw(text.data(), text.size());
}

void Get(Reader& in, std::string& text)
{
    text.assign(in.Count(1), '\0');
    in.Raw(text.data(), text.size());
}

void Put(Writer& out, const std::u16string& text)
{
    PutText(out, text);
}

void Get(Reader& in, std::u16string& text)
{
    GetText(in, text);
}

void Put(Writer& out, const std::wstring& text)
{
    PutText(out, text);
}

void Get(Reader& in, std::wstring& text)
{
    GetText(in, text);
}

}  // namespace Velmara::Simulator::Bus
