/*
 * Builds the resource table of the rack: each path gets a getter, a setter or both, which turn
 * values into device reads and writes. No device state is kept between calls here, so handlers
 * whose target depends on the unit first read the immersive flag, the preset slot or the front
 * detection word and then choose the word and sub-index. When the immersive flag or the detection
 * word cannot be read, no write that depends on it follows. The Add functions register one area
 * each, and the factory at the end runs them and then gives the table its poller.
 */
#include "httpapi/src/service/models/DeviceAccess.h"
#include "httpapi/src/service/models/ModelTables.h"
#include "httpapi/src/service/models/ResourceFamilies.h"
#include "httpapi/src/service/models/TsRack16Params.h"
#include "httpapi/src/service/models/TsRack16StateObserver.h"
#include "velmarausblib/src/devices/TSDevice.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Velmara::httpweld {
// Named apart from the other models' tables, whose helpers share these names.
namespace Rack16Resources {
namespace {

using TessaroLib::TSDevice;
using namespace Rack16;

constexpr std::uint8_t kPresetRequest = 0x48;
constexpr std::uint16_t kPresetRecall = 0;
constexpr std::uint16_t kPresetStore = 1;
// Stands for a type that could not be read or an input outside 1-4. It matches no case in the type
// switches below, so they return nothing and their callers report an error instead of touching
// another type's word.
constexpr std::uint16_t kUnknownType = 0xFFFF;
constexpr float kMaxSteps = 55;

// Covers the indices first to first + count - 1, each at sub-index i + offset. For example, {3, 8,
// -3} covers 3-10 and maps them to 0-7.
struct Range {
    int first;
    int count;
    int offset;
};

// Serves writes as well as reads: a false result becomes UnexpectedError, whether a transfer
// failed or there was no word to transfer.
Status ReadStatus(bool read)
{
    return read ? Status::Ok : Status::UnexpectedError;
}

// Shared by recall and store: the operation tells which is meant, the slot is its target, and the
// data is the same single zero byte for both.
bool PresetRequest(TSDevice& device, std::uint16_t operation, std::uint16_t slot)
{
    return VendorWrite(device, kPresetRequest, operation, slot, std::string(1, '\0'));
}

// The type of front input 1-4 from the detection word: 0 back line, 1 front line, 2 mic, 3 mini jack.
std::uint16_t FrontInputType(std::uint16_t detection, int input)
{
    // With detection 0x41, input 1 gets 0x41 & 3 = 1, input 2 gets (0x41 >> 5) & 3 = 2, and inputs
    // 3 and 4 get 0 because bit 4 is clear. Inputs 3 and 4 depend on that one bit, so they always
    // have the same type.
    switch (input) {
        case 1:
            return detection & 3;
        case 2:
            return (detection >> 5) & 3;
        case 3:
        case 4:
            return (detection & 0x10) != 0 ? 3 : 0;
        default:
            return kUnknownType;
    }
}

// Reads the detection word anew on each call. Code that compares two inputs has to take both types
// from one read, as the link setter does, or they may stem from different moments.
std::uint16_t ReadFrontInputType(TSDevice& device, int input)
{
    const auto detection = Read(device, kFrontDetection);
    return detection ? FrontInputType(*detection, input) : kUnknownType;
}

// The resources that only take true (an action to trigger).
Status AcceptOnlyTrue(const ResourceValue& in)
{
    const auto* flag = std::get_if<bool>(&in);
    if (flag == nullptr)
        return Status::InvalidValueType;
    // False has the right type but triggers nothing, so it is an invalid value and not an invalid
    // type.
    return *flag ? Status::Ok : Status::InvalidValue;
}

// out = the word compared with 0 (false when the read fails).
Status ReadNonZero(TSDevice& device, Word word, ResourceValue& out)
{
    const auto raw = Read(device, word);
    out = raw.value_or(0) != 0;
    return ReadStatus(raw.has_value());
}

// A bool read as a whole word compared with 0, written at sub-index 0.
void AddBoolWordParam(ResourceTable& table, const std::string& path, Word word)
{
    table.AddResource(
        path, [=](TSDevice* device, ResourceValue& out) { return ReadNonZero(*device, word, out); },
        [=](TSDevice* device, const ResourceValue& in, ResourceValue& out) {
            const auto* flag = std::get_if<bool>(&in);
            if (flag == nullptr)
                return Status::InvalidValueType;
            // The request is echoed before the write, so out holds the requested value even when
            // the write fails and the status is an error.
            out = in;
            return ReadStatus(Write(*device, word, 0, *flag ? 1 : 0));
        });
}

// One bool per index: with {5, 12, -1}, input 5 has sub-index 4 and input 16 has 15. The mask
// keeps the sub-index within 0-31.
void AddIndexedBitParams(ResourceTable& table, const std::string& pattern, Word word, Range range)
{
    for (int i = range.first; i < range.first + range.count; ++i)
        AddBoolParam(table, IndexedPath(pattern, i), word.index,
                     static_cast<std::uint16_t>((i + range.offset) & 31), word.kind);
}

// Both members of a pair use the even sub-index of the pair, so either path reads and sets the
// same link. With {3, 8, -3}, indices 3 and 4 give 0 and 1, which both become 0, and indices 5 and
// 6 both become 2. The offset must make the first index of a pair even and must not give a
// negative number, for which bit % 2 would round up instead of down.
void AddIndexedPairLinks(ResourceTable& table, const std::string& pattern, Word word, Range range)
{
    for (int i = range.first; i < range.first + range.count; ++i) {
        const int bit = i + range.offset;
        AddBoolParam(table, IndexedPath(pattern, i), word.index, static_cast<std::uint16_t>(bit - bit % 2),
                     word.kind);
    }
}

void AddIndexedDbParams(ResourceTable& table, const std::string& pattern, Word word, float min, float max,
                        Range range)
{
    for (int i = range.first; i < range.first + range.count; ++i)
        AddDbResource(table, IndexedPath(pattern, i),
                      {word.index, static_cast<std::uint16_t>(i + range.offset), word.kind, min, max, false});
}

// A bool whose word depends on the immersive flag: the immersive choice is a (word, bit) pair.
struct ImmersiveBool {
    Word plain;
    Word immersive;
    std::uint16_t immersiveBit;  // sub-index written while immersive
    // Affects the getter alone; the setter uses immersiveBit either way. Dim needs true here
    // because its bit shares a word with the immersive flag: a test of the whole word would report
    // dim whenever immersive is on.
    bool immersiveReadsBit;      // read bit immersiveBit of the immersive word, else the whole word
};

void AddImmersiveBool(ResourceTable& table, const std::string& path, ImmersiveBool choice)
{
    table.AddResource(
        path,
        [=](TSDevice* device, ResourceValue& out) {
            // The mode decides which word is meant, so it is read on each call, and a failed read
            // ends the call rather than falling back to the plain word.
            const auto immersive = ReadImmersive(*device);
            if (!immersive)
                return Status::UnexpectedError;
            if (*immersive && choice.immersiveReadsBit) {
                const auto flag =
                    ReadFlag(*device, choice.immersive.index, choice.immersiveBit, choice.immersive.kind);
                out = flag.value_or(false);
                return ReadStatus(flag.has_value());
            }
            return ReadNonZero(*device, *immersive ? choice.immersive : choice.plain, out);
        },
        [=](TSDevice* device, const ResourceValue& in, ResourceValue& out) {
            const auto* flag = std::get_if<bool>(&in);
            if (flag == nullptr)
                return Status::InvalidValueType;
            out = in;
            const auto immersive = ReadImmersive(*device);
            if (!immersive)
                return Status::UnexpectedError;
            const Word word = *immersive ? choice.immersive : choice.plain;
            // While immersive, dim is written at sub-index 1 of (1, 78) and mute at sub-index 0 of
            // (3, 40). Otherwise both have a word of their own, written at sub-index 0.
            const std::uint16_t sub = *immersive ? choice.immersiveBit : 0;
            return ReadStatus(Write(*device, word, sub, *flag ? 1 : 0));
        });
}

void AddMonitoring(ResourceTable& table)
{
    AddBoolWordParam(table, "/monitoring/mono", kMono);
    table.AddResource(
        "/monitoring/volume",
        [](TSDevice* device, ResourceValue& out) {
            const auto immersive = ReadImmersive(*device);
            if (!immersive)
                return Status::UnexpectedError;
            // The volume is (3, 39) while immersive and (3, 0) otherwise, with the same range of
            // -90 to 0. Getter and setter must choose alike, or a volume just written would not be
            // the one read back.
            const Word word = *immersive ? kImmersiveVolume : kVolume;
            return ReadDbParam(*device, out, {word.index, 0, word.kind, -90, 0, false});
        },
        [](TSDevice* device, const ResourceValue& in, ResourceValue& out) {
            // A value that is not a number is turned away before the device is asked for its mode.
            if (!ToFloat(in))
                return Status::InvalidValueType;
            const auto immersive = ReadImmersive(*device);
            if (!immersive)
                return Status::UnexpectedError;
            const Word word = *immersive ? kImmersiveVolume : kVolume;
            return WriteDbParam(*device, in, out, {word.index, 0, word.kind, -90, 0, false});
        });
    AddDbResource(table, "/monitoring/reference_level",
                  {kReferenceLevel.index, 0, kReferenceLevel.kind, -90, 0, true});
    table.AddResource(
        "/monitoring/is_at_reference_level",
        [](TSDevice* device, ResourceValue& out) {
            const auto volume = Read(*device, kVolume);
            if (!volume)
                return Status::UnexpectedError;
            out = *volume == Read(*device, kReferenceLevel).value_or(0);
            return Status::Ok;
        },
        [](TSDevice* device, const ResourceValue& in, ResourceValue& out) {
            if (const Status accepted = AcceptOnlyTrue(in); accepted != Status::Ok)
                return accepted;
            // The setter sends only the trigger word and no volume of its own, so it needs neither
            // the reference level nor the current volume.
            if (!Write(*device, kGoToReference, 0, 1))
                return Status::UnexpectedError;
            out = in;
            return Status::Ok;
        });
    table.AddResource(
        "/monitoring/ab_speaker_set",
        [](TSDevice* device, ResourceValue& out) { return ReadNonZero(*device, kSpeakerSet, out); },
        [](TSDevice* device, const ResourceValue& in, ResourceValue& out) {
            const auto* flag = std::get_if<bool>(&in);
            if (flag == nullptr)
                return Status::InvalidValueType;
            // While the availability word is 0, both true and false are refused. A failed read of
            // it counts as an error, not as "not available".
            const auto available = Read(*device, kSpeakerSetAvailable);
            if (!available)
                return Status::UnexpectedError;
            if (*available == 0)
                return Status::InvalidRequest;
            out = in;
            return ReadStatus(Write(*device, kSpeakerSet, 0, *flag ? 1 : 0));
        });
    // These three flags live in the same word as the immersive flag (bit 0) and its dim (bit 1),
    // so their bits must stay clear of those two.
    AddBoolParam(table, "/monitoring/bass_management", kImmersive.index, 2, kImmersive.kind);
    AddBoolParam(table, "/monitoring/lfe_10db", kImmersive.index, 3, kImmersive.kind);
    AddBoolParam(table, "/monitoring/lip_sync", kImmersive.index, 4, kImmersive.kind);
    const char* groups[] = {"fronts", "left_right", "center", "surrounds", "heights", "lfe"};
    // Each group owns two neighbouring bits, mute at 2 * group and solo right above it. Center is
    // group 2, so mute_center is bit 4 and solo_center is bit 5. The order of the names therefore
    // fixes the bits, and the loop bound has to match their number.
    for (std::uint16_t group = 0; group < 6; ++group) {
        const std::string name = groups[group];
        AddBoolParam(table, "/monitoring/mute_" + name, kSpeakerGroups.index, 2 * group, kSpeakerGroups.kind);
        AddBoolParam(table, "/monitoring/solo_" + name, kSpeakerGroups.index, 2 * group + 1,
                     kSpeakerGroups.kind);
    }
    AddImmersiveBool(table, "/monitoring/dim", {kDim, kImmersive, kImmersiveDimBit, true});
    AddImmersiveBool(table, "/monitoring/mute", {kMute, kImmersiveMute, 0, false});
}

void AddClock(ResourceTable& table)
{
    table.AddResource(
        "/clock/current_source",
        [](TSDevice* device, ResourceValue& out) {
            const auto source = Read(*device, kCurrentClock);
            // The device's word is used as an index below, so it has to be checked against the
            // table first. A failed read stands in as 0 for the check and the lookup, and the last
            // line still reports it as an error.
            if (source.value_or(0) >= TsRack16ClockSourceKeys.size())
                return Status::UnexpectedError;
            out = TsRack16ClockSourceKeys[source.value_or(0)];
            return ReadStatus(source.has_value());
        },
        nullptr);
    table.AddResource(
        "/clock/sync",
        [](TSDevice* device, ResourceValue& out) {
            const std::uint8_t preferred = GetClockSource(*device);
            const auto current = Read(*device, kCurrentClock);
            // True when the source in use is the preferred one. After a failed read the comparison
            // uses 0, so out means something only together with an Ok status.
            out = current.value_or(0) == preferred;
            return ReadStatus(current.has_value());
        },
        nullptr);
    AddSampleRate(table, "/clock/sample_rate");
    AddOptionList(table, "/clock/sample_rate_options", TsRack16SampleRateKeys, TsRack16SampleRateLabels);
    AddPreferredClockSource(table, "/clock/preferred_source", TsRack16ClockSourceKeys);
    AddOptionList(table, "/clock/source_options", TsRack16ClockSourceKeys, TsRack16ClockSourceLabels);
}

// Slot 0, the factory preset, is not a user slot, and neither is a number above 8 read from the
// device. Callers check this before they ask for a name or overwrite a slot.
bool IsUserSlot(std::uint16_t slot)
{
    return slot >= 1 && slot <= kUserSlots;
}

// A slot number of a request: an int 0-8 (no other number stands for a slot by its low bits).
Status SlotOf(const ResourceValue& in, std::uint16_t& slot)
{
    const auto* number = std::get_if<std::int32_t>(&in);
    if (number == nullptr)
        return Status::InvalidValueType;
    // The range is checked before the number is narrowed: 65537 would become 1 as a 16-bit value
    // and pass for slot 1.
    if (*number < 0 || *number > kUserSlots)
        return Status::InvalidValue;
    slot = static_cast<std::uint16_t>(*number);
    return Status::Ok;
}

void AddPresets(ResourceTable& table)
{
    table.AddResource(
        "/preset/names",
        [](TSDevice* device, ResourceValue& out) {
            std::string names;
            // Joins the names in slot order with commas. An empty name keeps its comma, so
            // positions still match slots: if only slot 2 has a name, "Mix", the text begins with
            // ",Mix,". One slot that fails the strict read fails the whole list.
            for (std::uint16_t slot = 1; slot <= kUserSlots; ++slot) {
                const auto name = ReadPresetName(*device, slot, true);
                if (!name)
                    return Status::UnexpectedError;
                names += (slot == 1 ? "" : ",") + *name;
            }
            out = names;
            return Status::Ok;
        },
        nullptr);
    table.AddResource(
        "/preset/name",
        [](TSDevice* device, ResourceValue& out) {
            const auto slot = Read(*device, kPresetSlot);
            if (!slot)
                return Status::UnexpectedError;
            if (*slot == 0) {
                out = std::string("Factory");
                return Status::Ok;
            }
            // A slot number above 8 is not an error here: the call succeeds and leaves out as the
            // caller passed it in.
            if (!IsUserSlot(*slot))
                return Status::Ok;
            // The read is not strict, so a reply of 0 bytes gives an empty name, whereas it would
            // fail the list of names above.
            const auto name = ReadPresetName(*device, *slot, false);
            if (!name)
                return Status::UnexpectedError;
            out = *name;
            return Status::Ok;
        },
        [](TSDevice* device, const ResourceValue& in, ResourceValue& out) {
            const auto slot = Read(*device, kPresetSlot);
            const auto* name = std::get_if<std::string>(&in);
            if (name == nullptr)
                return Status::InvalidValueType;
            out = in;
            if (!slot)
                return Status::UnexpectedError;
            // The factory preset and slots the unit has no name for cannot be renamed.
            if (!IsUserSlot(*slot))
                return Status::InvalidRequest;
            // WritePresetName may shorten the name to 12 bytes, while out keeps the full text of
            // the request.
            return ReadStatus(WritePresetName(*device, *slot, *name));
        });
    table.AddResource(
        "/preset/saved",
        [](TSDevice* device, ResourceValue& out) {
            const auto modified = Read(*device, kPresetModified);
            if (!modified)
                return Status::UnexpectedError;
            out = *modified == 0;
            return Status::Ok;
        },
        [](TSDevice* device, const ResourceValue& in, ResourceValue& out) {
            if (const Status accepted = AcceptOnlyTrue(in); accepted != Status::Ok)
                return accepted;
            // Only a word known to be 0 means there is nothing to save. A failed read gives an
            // empty optional, which is unequal to 0, so the save goes on.
            if (Read(*device, kPresetModified) == std::uint16_t{0})
                return Status::Ignored;
            // The factory preset in slot 0 cannot be overwritten. If this read fails, the empty
            // optional passes both checks below; the "slot &&" in the last line then skips the
            // request and makes the result UnexpectedError.
            const auto slot = Read(*device, kPresetSlot);
            if (slot == std::uint16_t{0})
                return Status::InvalidValue;
            // Only the user slots take a preset.
            if (slot && !IsUserSlot(*slot))
                return Status::InvalidRequest;
            out = in;
            return ReadStatus(slot && PresetRequest(*device, kPresetStore, *slot));
        });
    table.AddResource(
        "/preset/slot",
        [](TSDevice* device, ResourceValue& out) {
            const auto slot = Read(*device, kPresetSlot);
            if (!slot)
                return Status::UnexpectedError;
            out = static_cast<std::int32_t>(*slot);
            return Status::Ok;
        },
        [](TSDevice* device, const ResourceValue& in, ResourceValue& out) {
            std::uint16_t slot = 0;
            if (const Status status = SlotOf(in, slot); status != Status::Ok)
                return status;
            out = in;
            // Asking for the slot already in use sends nothing and returns Ignored. A failed read
            // never equals the requested slot, so the recall is sent in that case.
            if (Read(*device, kPresetSlot) == slot)
                return Status::Ignored;
            return ReadStatus(PresetRequest(*device, kPresetRecall, slot));
        });
    // Has no getter. It stores into a slot other than the current one: naming the current slot
    // returns Ignored before the echo, so out stays untouched, and saving in place goes through
    // /preset/saved.
    table.AddResource("/preset/save_to", nullptr,
                      [](TSDevice* device, const ResourceValue& in, ResourceValue& out) {
                          std::uint16_t slot = 0;
                          if (const Status status = SlotOf(in, slot); status != Status::Ok)
                              return status;
                          if (Read(*device, kPresetSlot) == slot)
                              return Status::Ignored;
                          out = in;
                          return ReadStatus(PresetRequest(*device, kPresetStore, slot));
                      });
}

void AddOutputs(ResourceTable& table)
{
    // Links go by pair and volumes by single output: output 6 has sub-index 2 for its link but 3
    // for its volume.
    AddIndexedPairLinks(table, "/output/analog/:index/link", kOutputLink, {3, 8, -3});
    AddIndexedDbParams(table, "/output/analog/:index/volume", kOutputVolume, -60, 0, {3, 8, -3});
}

// Front input 1-4: the phase-invert word of its type.
std::optional<Word> PhaseWordOf(std::uint16_t type)
{
    // Types 1 and 3 share the front-line word. The caller adds the input's own bit, so input 3
    // with a mini jack uses bit 2 of that word.
    switch (type) {
        case 0:
            return kPhaseBackLine;
        case 1:
        case 3:
            return kPhaseFrontLine;
        case 2:
            return kPhaseMic;
        default:
            return std::nullopt;
    }
}

// Front input 1-4: the link word of its type (type 3 has none: always linked).
std::optional<Word> LinkWordOf(std::uint16_t type)
{
    switch (type) {
        case 0:
            return kLinkBackLine;
        case 1:
            return kLinkFrontLine;
        case 2:
            return kLinkMic;
        default:
            return std::nullopt;
    }
}

// Front input 1-4: its gain word and sub-index by type; types 1 and 2 hold steps, 0 and 3 dB.
std::optional<std::pair<Word, std::uint16_t>> GainOf(std::uint16_t type, int input)
{
    // Front line, mic and mini jack gains are numbered within a pair: inputs 1 and 3 have
    // sub-index 0, inputs 2 and 4 have 1. Back-line gains are numbered straight through, so input
    // 4 has 3 there and input 5 follows with 4 in AddInputs.
    const auto pairSub = static_cast<std::uint16_t>((input - 1) % 2);
    switch (type) {
        case 0:
            return std::pair{kGainBackLine, static_cast<std::uint16_t>(input - 1)};
        case 1:
            return std::pair{kGainFrontLine, pairSub};
        case 2:
            return std::pair{kGainMic, pairSub};
        case 3:
            return std::pair{kGainMiniLine, pairSub};
        default:
            return std::nullopt;
    }
}

// An empty word stays empty, so a failed read is not mistaken for a cleared bit. The word 2 gives
// true for bit 1 and false for bit 0.
std::optional<bool> WordBit(const std::optional<std::uint16_t>& word, std::uint16_t bit)
{
    if (!word)
        return std::nullopt;
    return ((*word >> bit) & 1) != 0;
}

// Has to agree with the words GainOf returns for each type: a step count sent to a dB word, or the
// reverse, would set a wrong gain.
bool HoldsSteps(std::uint16_t type)
{
    return type == 1 || type == 2;
}

// The range of 0 to 12 is the one AddInputs gives the back-line gains of inputs 5-16.
constexpr DbParam FrontGainDb(Word word, std::uint16_t sub)
{
    return {word.index, sub, word.kind, 0, 12, false};
}

// A write of a front input's gain: the word and sub-index of the input's type, and whether it holds
// steps (else dB).
struct FrontGain {
    Word word;
    std::uint16_t sub;
    bool steps;
};
using FrontGainWrite = std::function<Status(TSDevice& device, float x, const FrontGain& gain,
                                            const ResourceValue& in, ResourceValue& out)>;

// Checks in, finds the gain of the input's current type and runs the write.
ResourceSetter FrontGainSetter(int input, FrontGainWrite write)
{
    // The lambda is returned and outlives this call, so input and write are captured by value. One
    // read of the type picks both the word and the unit, so the two cannot disagree even if the
    // detected type changes between calls.
    return [=](TSDevice* device, const ResourceValue& in, ResourceValue& out) {
        const auto x = ToFloat(in);
        if (!x)
            return Status::InvalidValueType;
        const std::uint16_t type = ReadFrontInputType(*device, input);
        const auto gain = GainOf(type, input);
        if (!gain)
            return Status::UnexpectedError;
        return write(*device, *x, {gain->first, gain->second, HoldsSteps(type)}, in, out);
    };
}

Status WriteSteps(TSDevice& device, const FrontGain& gain, float x, ResourceValue& out)
{
    // Limits the value first and then cuts the fraction: 12.7 gives 12, 60 gives 55 and -3 gives
    // 0. The lower limit also keeps negative numbers out of the unsigned cast below.
    const float steps = std::trunc(std::clamp(x, 0.0f, kMaxSteps));
    out = steps;
    return ReadStatus(Write(device, gain.word, gain.sub, static_cast<std::uint16_t>(steps)));
}

void AddFrontGain(ResourceTable& table, int input)
{
    const std::string path = IndexedPath("/input/analog/:index/gain", input);
    table.AddResource(
        path,
        [=](TSDevice* device, ResourceValue& out) {
            const std::uint16_t type = ReadFrontInputType(*device, input);
            const auto gain = GainOf(type, input);
            if (!gain)
                return Status::UnexpectedError;
            const auto raw = Read(*device, gain->first, gain->second);
            if (!raw)
                return Status::UnexpectedError;
            // The unit shows in the type of out: step gains are returned as an integer count, dB
            // gains as ReadDbParam fills them in.
            if (HoldsSteps(type))
                out = static_cast<std::int32_t>(*raw);
            else
                ReadDbParam(*device, out, FrontGainDb(gain->first, gain->second));
            return Status::Ok;
        },
        FrontGainSetter(input, [](TSDevice& device, float x, const FrontGain& gain, const ResourceValue& in,
                                  ResourceValue& out) {
            if (!gain.steps)
                return WriteDbParam(device, in, out, FrontGainDb(gain.word, gain.sub));
            const Status status = WriteSteps(device, gain, x, out);
            // WriteSteps puts a float into out before it writes, even if the write then fails, so
            // std::get finds the type it asks for. The conversion gives the setter the same
            // integer type as the getter.
            out = static_cast<std::int32_t>(std::get<float>(out));
            return status;
        }));
    table.AddAction(path, "increment_by",
                    FrontGainSetter(input, [](TSDevice& device, float step, const FrontGain& gain,
                                              const ResourceValue& in, ResourceValue& out) {
                        if (!gain.steps)
                            return IncrementDbParam(device, in, out, FrontGainDb(gain.word, gain.sub));
                        const auto raw = Read(device, gain.word, gain.sub);
                        if (!raw)
                            return Status::UnexpectedError;
                        // The step is added before the fraction is cut, so from 20 an increment of
                        // 3.5 gives 23.5 and writes 23, while -0.5 gives 19.5 and writes 19. At
                        // the ends the value stops at 0 or 55 instead of wrapping.
                        const Status status = WriteSteps(device, gain, static_cast<float>(*raw) + step, out);
                        out = std::clamp(static_cast<float>(*raw) + step, 0.0f, kMaxSteps);
                        return status;
                    }));
}

void AddFrontInput(ResourceTable& table, int input)
{
    // Inputs 1-4 take bits 0-3 for phase, rear and link alike. These links are looked up per
    // input, unlike those of inputs 5-16, which share one bit per pair.
    const auto bit = static_cast<std::uint16_t>(input - 1);
    table.AddResource(
        IndexedPath("/input/analog/:index/phase_invert", input),
        [=](TSDevice* device, ResourceValue& out) {
            const auto word = PhaseWordOf(ReadFrontInputType(*device, input));
            if (!word)
                return Status::UnexpectedError;
            return ReadFlagInto(*device, word->index, bit, word->kind, out);
        },
        [=](TSDevice* device, const ResourceValue& in, ResourceValue& out) {
            const auto* flag = std::get_if<bool>(&in);
            if (flag == nullptr)
                return Status::InvalidValueType;
            out = in;
            const auto word = PhaseWordOf(ReadFrontInputType(*device, input));
            // If the type is unknown there is no word, the && skips the write, and the result is
            // UnexpectedError.
            return ReadStatus(word && Write(*device, *word, bit, *flag ? 1 : 0));
        });
    table.AddResource(
        IndexedPath("/input/analog/:index/link", input),
        [=](TSDevice* device, ResourceValue& out) {
            const std::uint16_t type = ReadFrontInputType(*device, input);
            // Has to come before LinkWordOf, which has no word for type 3 and would turn this read
            // into an error.
            if (type == 3) {
                out = true;
                return Status::Ok;
            }
            const auto word = LinkWordOf(type);
            if (!word)
                return Status::UnexpectedError;
            // The back-line links are a bit field; the front ones a word read bit by bit.
            const auto flag = type == 0 ? ReadFlag(*device, word->index, bit, word->kind)
                                        : WordBit(Read(*device, *word), bit);
            if (!flag)
                return Status::UnexpectedError;
            out = *flag;
            return Status::Ok;
        },
        [=](TSDevice* device, const ResourceValue& in, ResourceValue& out) {
            const auto* linked = std::get_if<bool>(&in);
            if (linked == nullptr)
                return Status::InvalidValueType;
            // One read of the detection word serves the checks and the choice of the word, so the
            // types of inputs 1 and 2 are compared as of the same moment.
            const auto detection = Read(*device, kFrontDetection);
            if (!detection) {
                out = in;
                return Status::UnexpectedError;
            }
            const bool miniJack = (*detection & 0x10) != 0;
            // Inputs 1 and 2 can be linked only while their types match: with detection 0x41 they
            // are 1 and 2, so linking either is refused but unlinking is not. On inputs 3 and 4 a
            // mini jack refuses unlinking instead.
            const bool typesDiffer = FrontInputType(*detection, 1) != FrontInputType(*detection, 2);
            if ((!*linked && input >= 3 && miniJack) || (*linked && input <= 2 && typesDiffer))
                return Status::InvalidRequest;
            const std::uint16_t type = FrontInputType(*detection, input);
            const auto word = LinkWordOf(type);
            out = in;
            // Back-line links are written at the input's own sub-index, the front-line and mic
            // link words at sub-index 0.
            const std::uint16_t sub = type == 0 ? bit : 0;
            return ReadStatus(word && Write(*device, *word, sub, *linked ? 1 : 0));
        });
    AddFrontGain(table, input);
    AddBoolParam(table, IndexedPath("/input/analog/:index/rear", input), kRear.index, bit, kRear.kind);
}

// "inst" and "48v" of inputs 1-2: written only while the input has the type that offers them.
void AddTypedSwitch(ResourceTable& table, const std::string& pattern, Word word, std::uint16_t type,
                    int input)
{
    const auto bit = static_cast<std::uint16_t>(input - 1);
    table.AddResource(
        IndexedPath(pattern, input),
        [=](TSDevice* device, ResourceValue& out) {
            return ReadFlagInto(*device, word.index, bit, word.kind, out);
        },
        [=](TSDevice* device, const ResourceValue& in, ResourceValue& out) {
            const auto* flag = std::get_if<bool>(&in);
            if (flag == nullptr)
                return Status::InvalidValueType;
            // An input whose type cannot be read counts as unknown and is refused with
            // InvalidRequest too. The getter has no such check and returns the stored flag
            // whatever the type is.
            if (ReadFrontInputType(*device, input) != type)
                return Status::InvalidRequest;
            out = in;
            return ReadStatus(Write(*device, word, bit, *flag ? 1 : 0));
        });
}

void AddInputs(ResourceTable& table)
{
    // Inputs 5-16 have no detection and use the back-line words directly. Their sub-indices 4-15
    // follow on from 0-3, which the front inputs use in the same words while they are of type 0.
    AddIndexedPairLinks(table, "/input/analog/:index/link", kLinkBackLine, {5, 12, -1});
    AddIndexedDbParams(table, "/input/analog/:index/gain", kGainBackLine, 0, 12, {5, 12, -1});
    AddIndexedBitParams(table, "/input/analog/:index/phase_invert", kPhaseBackLine, {5, 12, -1});
    for (int input = 1; input <= 4; ++input)
        AddFrontInput(table, input);
    for (int input = 1; input <= 16; ++input)
        table.AddResource(
            IndexedPath("/input/analog/:index/source", input),
            [=](TSDevice* device, ResourceValue& out) {
                // Inputs 5-16 are type 0 without a device read. For the others kUnknownType lies
                // beyond the labels, so a failed detection read ends in the error below and never
                // reaches the lookup.
                const std::uint16_t type = input <= 4 ? ReadFrontInputType(*device, input) : 0;
                if (type >= TsRack16InputSourceLabels.size())
                    return Status::UnexpectedError;
                out = TsRack16InputSourceLabels[type];
                return Status::Ok;
            },
            nullptr);
    for (int input = 1; input <= 2; ++input) {
        // The number before input is the type required for writing: inst needs type 1, front line,
        // and 48v needs type 2, mic.
        AddTypedSwitch(table, "/input/analog/:index/inst", kInst, 1, input);
        AddTypedSwitch(table, "/input/analog/:index/48v", kPhantom, 2, input);
    }
}

}  // namespace
}  // namespace Rack16Resources

std::unique_ptr<ResourceTable> MakeTsRack16Table(DevicePoller::Clocking clocking)
{
    using namespace Rack16Resources;
    auto table = std::make_unique<ResourceTable>(std::make_unique<TsRack16StateObserver>());
    AddMonitoring(*table);
    AddClock(*table);
    AddPresets(*table);
    AddOutputs(*table);
    AddInputs(*table);
    table->AddUpdateEndpoints();
    auto poller = std::make_unique<DevicePoller>(100, 50, 100, clocking);
    poller->SetCooldown("/clock/sample_rate", 4000);
    poller->SetCooldown("/clock/preferred_source", 4000);
    // The pause trigger is added only if SetCooldown returns true for this path.
    if (poller->SetCooldown("/preset/slot", 4000))
        poller->AddPauseTrigger("/preset/slot");
    // Ownership of the poller passes to the table here and the local pointer becomes null, so
    // cooldowns and triggers have to be set before this line.
    table->SetPoller(std::move(poller));
    return table;
}

}  // namespace Velmara::httpweld
