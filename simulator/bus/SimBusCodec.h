/*
 * Builds a message by appending values to a Writer and takes it apart with a Reader that walks a
 * view of the frame. Overloads of Put and Get choose the form by type: integers directly, records
 * field by field through Fields, lists as a count and their items, nesting as deep as the types
 * do. Both directions use the same field lists, so the two ends agree as long as they are built
 * with the same ones. Reading does not stop at an error: the Reader remembers it, later reads take
 * nothing, and the caller asks Ok or Done afterwards.
 */
#pragma once

// The byte form of the simulated bus's messages: little-endian numbers, counted texts and lists.
// A reader never reads past its frame: a count larger than what is left, or a value that does
// not fit its type, fails the whole message.

#include "velmarausblib/src/DeviceIdentifier.h"
#include "velmarausblib/src/driverapi/IDriverApi.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Velmara::Simulator::Bus {

// Collects the frame in memory. It puts no limit on the size, so whoever sends the bytes has to
// compare them with the frame cap.
class Writer {
public:
    template <typename T>
    requires std::is_integral_v<T>
    void Number(T value)
    {
        using Unsigned = std::make_unsigned_t<T>;
        // Lowest byte first, whatever the machine's own order: a 16-bit 0x1234 becomes 34 12.
        // Shifting the unsigned form keeps negative numbers well defined.
        for (std::size_t i = 0; i < sizeof(T); ++i)
            mBytes.push_back(static_cast<char>(static_cast<Unsigned>(value) >> (8 * i) & 0xFF));
    }
    void Raw(const void* data, std::size_t size) { mBytes.append(static_cast<const char*>(data), size); }
    const std::string& Bytes() const { return mBytes; }

private:
    std::string mBytes;
};

// Reads from a view, so the frame must outlive the Reader. Once mOk is false it stays false and
// mAt no longer moves.
class Reader {
public:
    explicit Reader(std::string_view bytes) : mBytes(bytes) {}

    template <typename T>
    requires std::is_integral_v<T>
    void Number(T& value)
    {
        std::make_unsigned_t<T> read = 0;
        // On failure value keeps what the caller put there, so callers set a default before
        // reading.
        if (!Take(sizeof(T)))
            return;
        // Take has already moved mAt past the number, hence the step back by sizeof(T).
        for (std::size_t i = 0; i < sizeof(T); ++i)
            read |=
                static_cast<std::make_unsigned_t<T>>(static_cast<std::uint8_t>(mBytes[mAt - sizeof(T) + i]))
                << (8 * i);
        value = static_cast<T>(read);
    }
    // A count of items of at least itemSize bytes each; fails when the frame cannot hold them.
    std::uint32_t Count(std::size_t itemSize)
    {
        std::uint32_t count = 0;
        Number(count);
        // The product is taken in 64 bits: a count of 0x40000000 with four-byte items would wrap
        // to 0 in 32 bits and pass.
        if (mOk && static_cast<std::uint64_t>(count) * itemSize > mBytes.size() - mAt)
            mOk = false;
        // A failed count is 0, so callers can size their container and loop without checking
        // first.
        return mOk ? count : 0;
    }
    bool Raw(void* data, std::size_t size)
    {
        // Nothing is copied unless the whole block is there.
        if (!Take(size))
            return false;
        std::copy_n(mBytes.data() + mAt - size, size, static_cast<char*>(data));
        return true;
    }
    void Fail() { mOk = false; }
    bool Ok() const { return mOk; }
    // The whole frame was read, and nothing more.
    bool Done() const { return mOk && mAt == mBytes.size(); }

private:
    bool Take(std::size_t size)
    {
        // Compares with the bytes left instead of adding size to mAt, which could wrap. mAt never
        // exceeds the frame's size, so the subtraction cannot go below zero.
        if (!mOk || size > mBytes.size() - mAt)
            mOk = false;
        else
            mAt += size;
        return mOk;
    }

    std::string_view mBytes;
    std::size_t mAt = 0;
    bool mOk = true;
};

// Every value a driver call carries, written and read alike.
template <typename T>
requires(std::is_integral_v<T> && !std::same_as<T, bool>) void Put(Writer& out, T value)
{
    out.Number(value);
}
// Bool is kept out so that it reaches its own overload, which accepts just 0 and 1.
template <typename T>
requires(std::is_integral_v<T> && !std::same_as<T, bool>) void Get(Reader& in, T& value)
{
    in.Number(value);
}

void Put(Writer& out, bool value);
void Get(Reader& in, bool& value);
void Put(Writer& out, const std::string& text);
void Get(Reader& in, std::string& text);
void Put(Writer& out, const std::u16string& text);
void Get(Reader& in, std::u16string& text);
void Put(Writer& out, const std::wstring& text);
void Get(Reader& in, std::wstring& text);
// The fields of each record, in their order on the wire.
template <typename Record, typename Each>
void Fields(Record& properties,
            Each&& each) requires std::same_as<std::remove_const_t<Record>, USB::DriverDeviceProperties>
{
    each(properties.vendorId), each(properties.productId), each(properties.revisionNumber);
    each(properties.serialNumber), each(properties.manufacturer), each(properties.product);
    each(properties.flags);
}
// Record is const when Put calls and mutable when Get does, so one list serves both directions.
// Changing the order or number of fields changes the wire form for both ends.
template <typename Record, typename Each>
void Fields(Record& source,
            Each&& each) requires std::same_as<std::remove_const_t<Record>, USB::DriverClockSource>
{
    each(source.id), each(source.position), each(source.valid), each(source.sampleRate), each(source.name);
}
template <typename Record, typename Each>
void Fields(Record& format,
            Each&& each) requires std::same_as<std::remove_const_t<Record>, USB::DriverStreamFormat>
{
    each(format.formatId);
}
template <typename Record, typename Each>
void Fields(Record& info,
            Each&& each) requires std::same_as<std::remove_const_t<Record>, USB::DriverAsioInstanceInfo>
{
    each(info.reserved), each(info.flags), each(info.preferredBufferSize), each(info.bufferSizes);
}
template <typename Record, typename Each>
void Fields(Record& notification,
            Each&& each) requires std::same_as<std::remove_const_t<Record>, USB::DriverNotification>
{
    each(notification.kind), each(notification.data);
}
template <typename Record, typename Each>
void Fields(Record& status,
            Each&& each) requires std::same_as<std::remove_const_t<Record>, USB::DriverDfuStatus>
{
    each(status.state), each(status.bytesDone), each(status.bytesTotal), each(status.completionStatus);
}
template <typename Record, typename Each>
void Fields(Record& identifier,
            Each&& each) requires std::same_as<std::remove_const_t<Record>, USB::UniqueDeviceIdentifier>
{
    each(identifier.vid), each(identifier.pid), each(identifier.uid), each(identifier.serial);
    each(identifier.locationId);
}

// Holds for a type that has a Fields overload, which is what makes the record forms of Put and Get
// available to it.
template <typename T>
concept WireRecord = requires(T& record)
{
    Fields(record, [](auto&) {});
};

template <typename T>
void Put(Writer& out, const std::vector<T>& items);
template <typename T>
void Get(Reader& in, std::vector<T>& items);

template <WireRecord T>
void Put(Writer& out, const T& record)
{
    Fields(record, [&](const auto& field) { Put(out, field); });
}
template <WireRecord T>
void Get(Reader& in, T& record)
{
    Fields(record, [&](auto& field) { Get(in, field); });
}

template <typename T>
void Put(Writer& out, const std::vector<T>& items)
{
    out.Number(static_cast<std::uint32_t>(items.size()));
    for (const T& item : items)
        Put(out, item);
}
template <typename T>
void Get(Reader& in, std::vector<T>& items)
{
    // Every item takes at least one byte.
    const std::uint32_t count = in.Count(std::is_integral_v<T> ? sizeof(T) : 1);
    // For integers the count was checked exactly. For other items it is a lower bound, and an item
    // that runs out of bytes fails in its own Get while the loop goes on harmlessly.
    items.assign(count, T{});
    for (T& item : items)
        Get(in, item);
}

}  // namespace Velmara::Simulator::Bus
