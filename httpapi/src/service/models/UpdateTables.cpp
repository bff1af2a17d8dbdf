/*
 * Holds, for two models, which request answers each update path and how its raw number is turned
 * into the reported value. A descriptor gives request kind, index, sub-index and value mode; a
 * converter is filed under the same path string, so both spellings must stay equal. Rows made by
 * Special name no word of the unit but a case of the observer's ReadSpecialValue. The tables are
 * filled at program start, so initialisers of globals in other files must not rely on them.
 */
#include "httpapi/src/service/models/UpdateTables.h"

#include "basictools/math/Fixed8_8.h"
#include "httpapi/src/service/models/OptionLists.h"

#include <algorithm>

namespace Velmara::httpweld {
namespace {

// The modes are the fourth field of a descriptor. The test model's table writes the same numbers
// as literals, 4 for its volume and 1 for its mute.
constexpr std::uint16_t kBool = 1;
// A flag of a bit field, read at sub-index = bit (the units' addressing of bit fields).
constexpr std::uint16_t kBit = 6;
constexpr std::uint16_t kText = 3;
constexpr std::uint16_t kInt = 4;
// Used by the volume and reference level rows, whose paths have a DbConverter.
constexpr std::uint16_t kWord = 5;

// The key at the position; an empty value beyond the list.
ValueConverter KeyConverter(const OptionList& keys)
{
    // The list is captured by reference and must outlive the converter. With three keys, position
    // 2 gives the last one, while 3 and -1 leave out untouched.
    return [&keys](ResourceValue& out, int position) {
        if (position >= 0 && static_cast<std::size_t>(position) < keys.size())
            out = keys[static_cast<std::size_t>(position)];
    };
}

// A signed 8.8 dB word clamped to [floor, 0].
ValueConverter DbConverter(float floor)
{
    return [floor](ResourceValue& out, int raw) {
        // The step through int16 restores the sign: 62464 is 0xF400, thus -3072 / 256 = -12 dB.
        // Without it the word would count as +244 dB and be clamped to 0.
        out = Fixed8_8ToDb(static_cast<std::int16_t>(static_cast<std::uint16_t>(raw)), floor, 0.0f);
    };
}

// Inverts the word: 0 is reported as 1, and any other number as 0.
void NotConverter(ResourceValue& out, int raw)
{
    out = std::int32_t{raw == 0 ? 1 : 0};
}

ParamDescriptor Special(std::uint16_t index, std::uint16_t mode)
{
    return {SpecialValue::kKind, index, 0, mode};
}

}  // namespace

// Word 79 pairs mute and solo per speaker group, mute on the even bit and solo on the next odd
// one: 0x0030 sets bits 4 and 5, so the center is both muted and soloed.
const DescriptorTable TsRack16ParamDescriptors{
    {"/preset/slot", {3, 8, 0, kInt}},
    {"/preset/saved", {3, 9, 0, kInt}},
    {"/clock/current_source", {1, 2, 0, kInt}},
    {"/monitoring/volume", Special(SpecialValue::kSelectedVolume, kWord)},
    {"/monitoring/reference_level", {1, 92, 0, kWord}},
    {"/monitoring/mono", {1, 26, 0, kBool}},
    {"/monitoring/ab_speaker_set", {1, 31, 0, kBool}},
    {"/monitoring/bass_management", {1, 78, 2, kBit}},
    {"/monitoring/lfe_10db", {1, 78, 3, kBit}},
    {"/monitoring/lip_sync", {1, 78, 4, kBit}},
    {"/monitoring/mute_fronts", {1, 79, 0, kBit}},
    {"/monitoring/solo_fronts", {1, 79, 1, kBit}},
    {"/monitoring/mute_left_right", {1, 79, 2, kBit}},
    {"/monitoring/solo_left_right", {1, 79, 3, kBit}},
    {"/monitoring/mute_center", {1, 79, 4, kBit}},
    {"/monitoring/solo_center", {1, 79, 5, kBit}},
    {"/monitoring/mute_surrounds", {1, 79, 6, kBit}},
    {"/monitoring/solo_surrounds", {1, 79, 7, kBit}},
    {"/monitoring/mute_heights", {1, 79, 8, kBit}},
    {"/monitoring/solo_heights", {1, 79, 9, kBit}},
    {"/monitoring/mute_lfe", {1, 79, 10, kBit}},
    {"/monitoring/solo_lfe", {1, 79, 11, kBit}},
    {"/monitoring/dim", Special(SpecialValue::kDim, kBool)},
    {"/monitoring/mute", Special(SpecialValue::kMute, kBool)},
    {"/preset/name", Special(SpecialValue::kPresetName, kText)},
    {"/clock/sync", Special(SpecialValue::kClockSync, kBool)},
    {"/monitoring/is_at_reference_level", Special(SpecialValue::kAtReferenceLevel, kBool)},
    {"/clock/sample_rate", Special(SpecialValue::kSampleRate, kInt)},
    {"/clock/preferred_source", Special(SpecialValue::kPreferredClockSource, kInt)},
};

const ConverterTable TsRack16UpdateConverters{
    {"/preset/saved", NotConverter},
    {"/clock/current_source", KeyConverter(TsRack16ClockSourceKeys)},
    {"/monitoring/volume", DbConverter(-90)},
    {"/monitoring/reference_level", DbConverter(-90)},
    {"/clock/preferred_source", KeyConverter(TsRack16ClockSourceKeys)},
};

// The sub-index has two meanings here: in word 80 it is the bit of a flag, in word 81 it selects
// the output whose source is read as a whole number.
const DescriptorTable TsLoftParamDescriptors{
    {"/monitoring/volume", Special(SpecialValue::kSelectedVolume, kWord)},
    {"/monitoring/mono", {0, 80, 0, kBit}},
    {"/monitoring/source", {0, 81, 0, kInt}},
    {"/monitoring/ab_speaker_set", {0, 84, 0, kBool}},
    {"/monitoring/dim", {0, 86, 0, kBool}},
    {"/monitoring/mute", {0, 85, 0, kBool}},
    {"/monitoring/phones/1/mono", {0, 80, 1, kBit}},
    {"/monitoring/phones/2/mono", {0, 80, 2, kBit}},
    {"/monitoring/phones/1/source", {0, 81, 1, kInt}},
    {"/monitoring/phones/2/source", {0, 81, 2, kInt}},
    {"/monitoring/phones/2/ab_speaker_set", {0, 89, 0, kBool}},
    {"/clock/sample_rate", Special(SpecialValue::kSampleRate, kInt)},
    {"/clock/preferred_source", Special(SpecialValue::kPreferredClockSource, kInt)},
};

// The floor differs from the rack's: 0xB000 is -80 dB, reported as -76 here and as -80 there. The
// three source paths share one key list, so a position means the same source on each output.
const ConverterTable TsLoftUpdateConverters{
    {"/monitoring/volume", DbConverter(-76)},
    {"/clock/preferred_source", KeyConverter(TsLoftClockSourceKeys)},
    {"/monitoring/source", KeyConverter(TsLoftMonitorSourceKeys)},
    {"/monitoring/phones/1/source", KeyConverter(TsLoftMonitorSourceKeys)},
    {"/monitoring/phones/2/source", KeyConverter(TsLoftMonitorSourceKeys)},
};

}  // namespace Velmara::httpweld
