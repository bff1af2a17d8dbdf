#include "jucevelmaralib/src/Preset/PortableBinary.h"

namespace Velmara::JuceVelmaraLib::PortableBinary {

namespace {

const std::string_view kSignature = "serialization::archive";

}  // namespace

Writer::Writer()
{
    Integer(static_cast<std::int64_t>(kSignature.size()));
    Bytes(kSignature);
    Integer(kLibraryVersion);
    Byte(0);
}

void Writer::Integer(std::int64_t value)
{
    if (value == 0) {
        Byte(0);
        return;
    }
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value)
                                        : static_cast<std::uint64_t>(value);
    std::string bytes;
    for (; magnitude != 0; magnitude >>= 8)
        bytes += static_cast<char>(magnitude & 0xFF);
    const auto count = static_cast<std::int8_t>(bytes.size());
    Byte(static_cast<std::uint8_t>(value < 0 ? -count : count));
    Bytes(bytes);
}

void Writer::Byte(std::uint8_t value)
{
    mData += static_cast<char>(value);
}

void Writer::Bytes(std::string_view bytes)
{
    mData += bytes;
}

void Writer::ClassInfo(unsigned version)
{
    Byte(0);  // not tracked
    Integer(version);
}

Reader::Reader(std::string_view data) : mData(data)
{
    const std::int64_t length = Integer(0, 255);
    if (Bytes(static_cast<std::size_t>(length)) != kSignature)
        throw FormatError("invalid signature");
    if (Integer(0, 255) > kLibraryVersion)
        throw FormatError("unsupported version");
    Byte();
}

std::int64_t Reader::Integer(std::int64_t min, std::int64_t max)
{
    const auto count = static_cast<std::int8_t>(Byte());
    const bool negative = count < 0;
    const int size = negative ? -count : count;
    if (size > 8)
        throw FormatError("integer too long");
    std::uint64_t magnitude = 0;
    const std::string_view bytes = Bytes(static_cast<std::size_t>(size));
    for (int i = size - 1; i >= 0; --i)
        magnitude = magnitude << 8 | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    if (magnitude > static_cast<std::uint64_t>(INT64_MAX) + (negative ? 1u : 0u))
        throw FormatError("integer out of range");
    const std::int64_t value = negative ? static_cast<std::int64_t>(0 - magnitude)
                                        : static_cast<std::int64_t>(magnitude);
    if (value < min || value > max)
        throw FormatError("integer out of range");
    return value;
}

std::uint8_t Reader::Byte()
{
    return static_cast<std::uint8_t>(Bytes(1)[0]);
}

std::string_view Reader::Bytes(std::size_t count)
{
    if (count > mData.size() - mPosition)
        throw FormatError("input stream error");
    const std::string_view bytes = mData.substr(mPosition, count);
    mPosition += count;
    return bytes;
}

unsigned Reader::ClassInfo()
{
    Byte();  // tracking
    return static_cast<unsigned>(Integer(0, 255));
}

}  // namespace Velmara::JuceVelmaraLib::PortableBinary
