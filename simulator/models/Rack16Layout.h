#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// The rack's four state records as the unit keeps them: per record, its fields in index order with
// their width in words and how the unit addresses a value inside them.
namespace Velmara::Simulator::Rack16 {

constexpr std::uint8_t VolatilesState = 0;
constexpr std::uint8_t MainState = 1;
constexpr std::uint8_t NamesState = 2;
constexpr std::uint8_t GlobalsState = 3;

// Word: a value per word (sub index = word); Bits: one value per bit, 16 per word (sub index = bit
// across the words); Text: 8-bit characters, written and read whole, a single word by word access.
enum class FieldKind { Word, Bits, Text };

struct FieldShape {
    std::uint16_t words;
    FieldKind kind;
};

struct FieldPlace {
    std::size_t firstWord;
    FieldShape shape;
};

// Main fields of the mixers' "show" bits, one per input channel.
constexpr std::uint16_t MainMixShowField = 34;
constexpr std::uint16_t CueMixShowField = 48;
// Main field of the immersive bass management crossovers in Hz, one per immersive channel.
constexpr std::uint16_t BassManagementFrequencyField = 89;
constexpr std::uint16_t FactoryBassManagementHz = 80;

// Volatiles fields of the rate each clock source runs at (internal, ADAT, word clock): the rate's
// index among the family's rates (44100 ... 192000 Hz).
constexpr std::uint16_t ClockFrequencyField = 10;

// Globals fields the unit itself changes.
constexpr std::uint16_t SerialNumberField = 5;
constexpr std::uint16_t DeviceNameField = 7;
constexpr std::uint16_t CurrentPresetField = 8;
constexpr std::uint16_t PresetHasChangedField = 9;
constexpr std::uint16_t PresetNameField = 10;  // slots 1-8 in fields 10-17

std::span<const FieldShape> Fields(std::uint8_t stateId);
// Words of the record.
std::size_t RecordWords(std::uint8_t stateId);
// The field's place, or nothing for an index the record does not have.
std::optional<FieldPlace> FindField(std::uint8_t stateId, std::uint16_t index);

}  // namespace Velmara::Simulator::Rack16
