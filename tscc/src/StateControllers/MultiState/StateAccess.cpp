#include "tscc/src/StateControllers/MultiState/StateAccess.h"

#include "basictools/log/CLog.h"
#include "tscc/src/Controller/params/USBParameter.h"

#include <optional>

namespace Velmara::Tessaro {

namespace {

constexpr std::int32_t BitsPerWord = 16;

// The record position of word offset of the field, or nothing (logged) outside the record.
std::optional<std::size_t> WordPosition(std::size_t recordWords, std::int32_t index, std::int32_t offset,
                                        ShiftTable shift)
{
    if (index < 0 || static_cast<std::size_t>(index) >= shift.size() || offset < 0 ||
        shift[static_cast<std::size_t>(index)] + static_cast<std::size_t>(offset) >= recordWords) {
        LOG_ERROR("state", "State access outside the record: index ", index, ", word ", offset);
        return std::nullopt;
    }
    return shift[static_cast<std::size_t>(index)] + static_cast<std::size_t>(offset);
}

std::uint16_t BitMask(std::int32_t sub)
{
    return static_cast<std::uint16_t>(1u << (sub % BitsPerWord));
}

}  // namespace

std::uint16_t GetValFromStateBit(ConstRecordWords record, std::int32_t index, std::int32_t sub,
                                 ShiftTable shift)
{
    const auto position = WordPosition(record.size(), index, sub / BitsPerWord, shift);
    return position && (record[*position] & BitMask(sub)) != 0 ? 1 : 0;
}

std::uint16_t GetValFromStateWord(ConstRecordWords record, std::int32_t index, std::int32_t sub,
                                  ShiftTable shift)
{
    const auto position = WordPosition(record.size(), index, sub, shift);
    return position ? record[*position] : 0;
}

std::uint16_t GetValFromStateDummy(ConstRecordWords, std::int32_t, std::int32_t, ShiftTable)
{
    LOG_WARNING("state", "Using dummy GetValFromState for param.");
    return 0;
}

void SetValFromStateBit(RecordWords record, std::int32_t index, std::int32_t sub, std::uint16_t value,
                        ShiftTable shift)
{
    const auto position = WordPosition(record.size(), index, sub / BitsPerWord, shift);
    if (!position)
        return;
    std::uint16_t& word = record[*position];
    word = value != 0 ? static_cast<std::uint16_t>(word | BitMask(sub))
                      : static_cast<std::uint16_t>(word & ~BitMask(sub));
}

void SetValFromStateWord(RecordWords record, std::int32_t index, std::int32_t sub, std::uint16_t value,
                         ShiftTable shift)
{
    if (const auto position = WordPosition(record.size(), index, sub, shift))
        record[*position] = value;
}

void SetValFromStateDummy(RecordWords, std::int32_t, std::int32_t, std::uint16_t, ShiftTable)
{
    LOG_WARNING("state", "Using dummy SetValFromState for param.");
}

StateAccess DeduceStateAccess(const USBParameter& parameter)
{
    switch (parameter.mValType) {
        case ValType::Bitfield:
            return {GetValFromStateBit, SetValFromStateBit};
        case ValType::Value:
        case ValType::Enum:
        case ValType::Level:
        case ValType::String:
            return {GetValFromStateWord, SetValFromStateWord};
        default:
            LOG_WARNING("state", "GetValFromState function cannot be deduced for param ", parameter.mName);
            LOG_WARNING("state", "SetValFromState function cannot be deduced for param ", parameter.mName);
            return {GetValFromStateDummy, SetValFromStateDummy};
    }
}

}  // namespace Velmara::Tessaro
