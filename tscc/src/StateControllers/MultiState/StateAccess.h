#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace Velmara {
struct USBParameter;
}

// The access functions of a state record: one value of a field, addressed by the field's parameter
// index and a sub index, read or written in the record's words. Bit access takes bit (sub mod 16) of
// word shift[index] + sub / 16; word access takes word shift[index] + sub. An address outside the
// record reads 0 and is not written, with an error on "state".
namespace Velmara::Tessaro {

using ShiftTable = std::span<const std::uint16_t>;
using RecordWords = std::span<std::uint16_t>;
using ConstRecordWords = std::span<const std::uint16_t>;

std::uint16_t GetValFromStateBit(ConstRecordWords record, std::int32_t index, std::int32_t sub,
                                 ShiftTable shift);
std::uint16_t GetValFromStateWord(ConstRecordWords record, std::int32_t index, std::int32_t sub,
                                  ShiftTable shift);
// For value types without access: warns and reads 0.
std::uint16_t GetValFromStateDummy(ConstRecordWords record, std::int32_t index, std::int32_t sub,
                                   ShiftTable shift);
// Sets the bit when value is not 0, clears it when it is; the other bits keep theirs.
void SetValFromStateBit(RecordWords record, std::int32_t index, std::int32_t sub, std::uint16_t value,
                        ShiftTable shift);
void SetValFromStateWord(RecordWords record, std::int32_t index, std::int32_t sub, std::uint16_t value,
                         ShiftTable shift);
// For value types without access: warns and leaves the record alone.
void SetValFromStateDummy(RecordWords record, std::int32_t index, std::int32_t sub, std::uint16_t value,
                          ShiftTable shift);

using StateGetter = std::function<std::uint16_t(ConstRecordWords, std::int32_t, std::int32_t, ShiftTable)>;
using StateSetter = std::function<void(RecordWords, std::int32_t, std::int32_t, std::uint16_t, ShiftTable)>;

struct StateAccess {
    StateGetter getter;
    StateSetter setter;
};

// The access a parameter's value type selects: bit field the bit functions; value, enum, level and
// string the word functions; any other the dummies, with a warning for each direction.
StateAccess DeduceStateAccess(const USBParameter& parameter);

}  // namespace Velmara::Tessaro
