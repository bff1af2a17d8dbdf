#pragma once

#include "velmarausblib/src/protocol/TessaroExProtocol.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// The 0xE50E unit's parameter image as the controller keeps it: 133 little-endian words.
namespace Velmara::Tessaro::TSEX {

class ParameterImage {
public:
    static constexpr std::size_t Words = USB::Protocol::TessaroEx::WordCount;
    static constexpr std::size_t Bytes = USB::Protocol::TessaroEx::ImageBytes;
    using Data = std::array<std::uint8_t, Bytes>;

    // The value at a word address and sub-index (a bit reads into the low bit); nothing for an
    // address outside 3 to 132, one the layout does not list, or a sub-index beyond its bound.
    std::optional<std::uint16_t> Get(std::int32_t address, std::int32_t sub) const;
    // A mixer input's gain word: address 32 (left) or 56 (right), input 0 to 23; also marks the
    // side in word 31. False for anything else.
    bool SetGain(std::int32_t address, std::int32_t input, std::int16_t word);

    std::uint16_t Word(std::size_t index) const;
    Data& Raw() { return mData; }
    const Data& Raw() const { return mData; }

private:
    void SetWord(std::size_t index, std::uint16_t word);

    Data mData{};
};

}  // namespace Velmara::Tessaro::TSEX
