#pragma once

#include "velmarausblib/src/protocol/VendorRequests.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The state protocol of the rack model: the unit keeps its state in four records of little-endian
// 16-bit words, which the host reads whole, asks the changes of and writes field by field, all in
// vendor requests whose request code adds the record's state id.
namespace Velmara::USB::Protocol::StateRequest {

constexpr std::uint8_t StateCount = 4;
// Bytes of the records by state id: volatiles, main state, names, globals.
constexpr std::array<std::uint16_t, StateCount> RecordBytes = {136, 1672, 912, 312};

constexpr std::uint8_t GetState = 0x80;                     // + state id; the whole record
constexpr std::uint8_t GetUpdate = 0x88;                    // + state id; wIndex the update index
constexpr std::uint8_t SetParam = VendorRequest::SetParam;  // + state id; wValue index, wIndex sub
constexpr std::uint8_t SetText = 0x18;                      // + state id; wValue index; text and NUL
constexpr std::uint8_t GetText = SetText | ReadBit;         // + state id; wValue index
constexpr std::uint8_t GetParam = VendorRequest::GetParam;  // + selector; wValue index, wIndex sub
constexpr std::uint8_t Preset = 0x48;                       // wValue 1 store, 0 recall; wIndex slot
constexpr std::uint16_t PresetStore = 1;
constexpr std::uint16_t PresetRecall = 0;
constexpr std::uint16_t FactoryPreset = 0;  // slot 0: the factory state, recalled only
constexpr std::uint16_t UserPresets = 8;    // slots 1-8
constexpr std::uint8_t Meters = 0xC0;
constexpr std::uint16_t MeterWords = 118;
// Screenshot requests (VendorRequest::Screenshot): wValue 1 the 5-byte description (width, height,
// format), wValue 0 a page of pixels.
constexpr std::uint16_t ScreenshotInfo = 1;
constexpr std::uint16_t ScreenshotInfoBytes = 5;

// A GET_UPDATE reply: the header word, then up to 32 entries of three words (index, sub, value).
constexpr std::uint16_t UpdateReplyBytes = 194;
constexpr std::size_t UpdateEntryWords = 3;
constexpr std::size_t MaxUpdateEntries = 32;

// Reply status in the header's flag.
constexpr std::uint8_t FlagUnknownState = 16;
constexpr std::uint8_t FlagReadStateAgain = 17;  // silently
constexpr std::uint8_t FlagStateError = 18;      // 18 and 19: read again, announced as an error
constexpr std::uint8_t FlagStateFault = 19;

// The header word: flag in bits 15-11, reserved bits 10-8, more in bits 7-3, the next state id in
// bits 2-0. More is 1 when another record has changes, the next state id names it.
struct UpdateReplyHeader {
    std::uint8_t flag = 0;
    std::uint8_t reserved = 0;
    std::uint8_t more = 0;
    std::uint8_t nextStateId = 0;

    static constexpr UpdateReplyHeader Decode(std::uint16_t word)
    {
        return {static_cast<std::uint8_t>(word >> 11), static_cast<std::uint8_t>((word >> 8) & 0x7),
                static_cast<std::uint8_t>((word >> 3) & 0x1F), static_cast<std::uint8_t>(word & 0x7)};
    }
    constexpr std::uint16_t Encode() const
    {
        return static_cast<std::uint16_t>(((flag & 0x1F) << 11) | ((reserved & 0x7) << 8) |
                                          ((more & 0x1F) << 3) | (nextStateId & 0x7));
    }
};

}  // namespace Velmara::USB::Protocol::StateRequest
