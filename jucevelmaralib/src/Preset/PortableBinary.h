#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// The portable binary archive form: integers as a count byte (the number of value bytes, negated
// for a negative value) followed by the magnitude's bytes, least significant first.
namespace Velmara::JuceVelmaraLib::PortableBinary {

inline constexpr unsigned kLibraryVersion = 10;

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Writer {
public:
    // The archive header: signature, library version and flags byte.
    Writer();

    void Integer(std::int64_t value);
    void Byte(std::uint8_t value);
    void Bytes(std::string_view bytes);
    // The class information of an untracked object of the version.
    void ClassInfo(unsigned version);

    const std::string& Data() const { return mData; }

private:
    std::string mData;
};

// Throws FormatError on a bad header, an integer that does not fit or truncated input.
class Reader {
public:
    explicit Reader(std::string_view data);

    std::int64_t Integer(std::int64_t min, std::int64_t max);
    std::uint8_t Byte();
    std::string_view Bytes(std::size_t count);
    unsigned ClassInfo();

private:
    std::string_view mData;
    std::size_t mPosition = 0;
};

}  // namespace Velmara::JuceVelmaraLib::PortableBinary
