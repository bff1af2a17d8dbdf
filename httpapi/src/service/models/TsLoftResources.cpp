/*
 * Builds the table that answers requests for paths such as /monitoring/volume by reading and
 * writing numbered words of the unit. The Add functions register a path with a read handler and,
 * where the value can change, a write handler. Handlers run later, per request, and keep no state
 * of their own, so they take the input type, the availability mask, the link words and the
 * selected speaker set from the unit each time. A failed device access in the handlers here
 * becomes UnexpectedError, while the other refusals say whether the request, the value or its type
 * was at fault. MakeTsLoftTable joins the groups with the state observer and the poller.
 */
#include "httpapi/src/service/models/DeviceAccess.h"
#include "httpapi/src/service/models/LinkedPair.h"
#include "httpapi/src/service/models/ModelTables.h"
#include "httpapi/src/service/models/ResourceFamilies.h"
#include "httpapi/src/service/models/TsLoftStateObserver.h"
#include "httpapi/src/service/models/UpdateTables.h"
#include "velmarausblib/src/devices/TSDevice.h"

#include <variant>

namespace Velmara::httpweld {
// Named apart from the other models' tables, whose helpers share these names.
namespace LoftResources {
namespace {

using TessaroLib::TSDevice;

// Parameters of the 0xE504 unit, request kind 0.
enum Param : std::uint16_t {
    // Names ending in Type1 or Type2 hold a control for inputs of that type, so the same control
    // moves to another word when the type changes. Inputs 1-4 use sub-indexes 0-3 in these words
    // and in kInputType.
    kPadType2 = 4,
    kPadType1 = 5,
    kBoostType2 = 6,
    kInstType1 = 7,
    kPhaseType2 = 8,
    kPhaseType1 = 9,
    kPhantomType2 = 49,
    kInputType = 50,
    kMode56 = 62,
    kPad58 = 63,
    kMode78 = 73,
    kInputMask = 74,
    // For kMono and kMonitorSource, sub-index 0 is the monitor output and 1 and 2 are the two
    // phones outputs.
    kMono = 80,
    kMonitorSource = 81,
    // TsLoftStateObserver repeats this number and that of kMonitorVolume as local constants. They
    // have to agree, or updates would report another volume than a read does.
    kSpeakerSet = 84,
    kMute = 85,
    kDim = 86,
    kMonitorVolume = 87,
    kPhones2SpeakerSet = 89,
    kAuxReamp = 90,
    kGain58 = 296,
    // One word holds both links: bit 0 for inputs 5-6 and bit 1 for inputs 7-8.
    kLink58 = 301,
    // One word serves both aux sides, and a value other than 0 means linked.
    kAuxLink = 304,
    kAuxSource = 305,
    kAuxVolume = 307,
    kAdatSource = 316,
    kSpdifSource = 321,
    kCurrentClock = 324,
    kClockSync = 325,
    kLoopbackSource = 334,
};

constexpr std::uint16_t kBackInputs = 4;  // inputs 5-8: the bits of the availability mask

// These entries stand for the first channel. At(n) gives the entry of channel n, or of speaker set
// n for the monitor volume.
constexpr DbParam kMonitorVolumeDb{kMonitorVolume, 0, 0, -76, 0, true};
constexpr DbParam kGainDb{kGain58, 0, 0, 0, 24, false};
constexpr DbParam kAuxVolumeDb{kAuxVolume, 0, 0, -90, 12, true};

// Named operations let one handler factory serve both a plain write and an "increment_by" action.
const DbOperation kWrite = WriteDbParam;
const DbOperation kIncrement = IncrementDbParam;

// The flag word an input of type 1-4 uses for a control, or the status that refuses the input type.
using TypedWord = std::variant<std::uint16_t, Status>;
using WordOfType = TypedWord (*)(std::uint16_t type);

// Types 1 and 2 keep the flag in different words. Type 0 has no such control, which makes the
// request invalid, while a type above 2 is a value this model does not expect and counts as a
// device error.
TypedWord PhaseWord(std::uint16_t type)
{
    switch (type) {
        case 0:
            return Status::InvalidRequest;
        case 1:
            return std::uint16_t{kPhaseType1};
        case 2:
            return std::uint16_t{kPhaseType2};
        default:
            return Status::UnexpectedError;
    }
}

// The flag exists for type 2 alone. Types 0 and 1 give InvalidRequest, and 3 or more gives
// UnexpectedError.
TypedWord PhantomWord(std::uint16_t type)
{
    if (type == 2)
        return std::uint16_t{kPhantomType2};
    return type < 2 ? Status::InvalidRequest : Status::UnexpectedError;
}

// The flag exists for type 1 alone. The test is <= 2 because type 1 has already returned, which
// leaves 0 and 2 as known types without the control.
TypedWord InstWord(std::uint16_t type)
{
    if (type == 1)
        return std::uint16_t{kInstType1};
    return type <= 2 ? Status::InvalidRequest : Status::UnexpectedError;
}

// The flag word of the input's control for its current type.
TypedWord InputWord(TSDevice& device, int input, WordOfType wordOf)
{
    // Inputs count from 1 and sub-indexes from 0: input 3 reads its type at sub-index 2.
    const auto type = ReadWord(device, kInputType, static_cast<std::uint16_t>(input - 1));
    if (!type)
        return Status::UnexpectedError;
    return wordOf(*type);
}

// Registers one flag path for each of inputs 1-4. wordOf decides which word is used, or that the
// control is refused, and it runs again on each request because the type can change between two
// requests.
void AddTypedFlag(ResourceTable& table, const std::string& pattern, WordOfType wordOf)
{
    for (int input = 1; input <= 4; ++input) {
        const auto bit = static_cast<std::uint16_t>(input - 1);
        table.AddResource(
            IndexedPath(pattern, input),
            [=](TSDevice* device, ResourceValue& out) {
                const TypedWord word = InputWord(*device, input, wordOf);
                // A Status in the variant means that the type has no such control. It is passed on
                // before any flag is read.
                if (const auto* refused = std::get_if<Status>(&word))
                    return *refused;
                return ReadFlagInto(*device, std::get<std::uint16_t>(word), bit, 0, out);
            },
            [=](TSDevice* device, const ResourceValue& in, ResourceValue& out) {
                const auto* flag = std::get_if<bool>(&in);
                // The value's type is checked before the device is read, so a value that is not a
                // bool costs no device access.
                if (flag == nullptr)
                    return Status::InvalidValueType;
                const TypedWord word = InputWord(*device, input, wordOf);
                if (const auto* refused = std::get_if<Status>(&word))
                    return *refused;
                if (!WriteWord(*device, std::get<std::uint16_t>(word), bit, *flag ? 1 : 0))
                    return Status::UnexpectedError;
                // The answer repeats the requested value; the word is not read back.
                out = in;
                return Status::Ok;
            });
    }
}

// Turns the pad and boost flags into one key. Type 1 has a pad flag alone; type 2 has two flags,
// and both must be readable before an answer is given.
Status ReadFrontPad(TSDevice& device, int input, ResourceValue& out)
{
    const auto type = ReadWord(device, kInputType, static_cast<std::uint16_t>(input - 1));
    if (!type)
        return Status::UnexpectedError;
    const auto bit = static_cast<std::uint16_t>(input - 1);
    // Type 0 has neither flag, so it is refused here before any of the type's words is touched.
    if (*type == 0)
        return Status::InvalidRequest;
    if (*type == 1) {
        const auto pad = ReadFlag(device, kPadType1, bit);
        if (!pad)
            return Status::UnexpectedError;
        out = std::string(*pad ? "pad" : "off");
        return Status::Ok;
    }
    if (*type != 2)
        return Status::UnexpectedError;
    const auto boost = ReadFlag(device, kBoostType2, bit);
    const auto pad = ReadFlag(device, kPadType2, bit);
    if (!boost || !pad)
        return Status::UnexpectedError;
    // Boost takes precedence: boost 1 with pad 1 reads "boost", boost 0 with pad 1 reads "pad",
    // and both 0 read "off".
    out = std::string(*boost ? "boost" : *pad ? "pad" : "off");
    return Status::Ok;
}

// The reverse of ReadFrontPad. The checks run in a fixed order that decides the answer: value
// type, readable input type, known key, then whether the input type supports the key. out is
// filled after the last write has succeeded.
Status WriteFrontPad(TSDevice& device, int input, const ResourceValue& in, ResourceValue& out)
{
    const auto* key = std::get_if<std::string>(&in);
    if (key == nullptr)
        return Status::InvalidValueType;
    const auto type = ReadWord(device, kInputType, static_cast<std::uint16_t>(input - 1));
    if (!type)
        return Status::UnexpectedError;
    const auto bit = static_cast<std::uint16_t>(input - 1);
    // A key outside the list is refused before the type is looked at, so an unknown key on a type
    // 0 input gives InvalidValue and not InvalidRequest.
    if (std::find(TsLoftInput14PadKeys.begin(), TsLoftInput14PadKeys.end(), *key) ==
        TsLoftInput14PadKeys.end())
        return Status::InvalidValue;
    const bool boost = *key == "boost";
    const bool pad = *key == "pad";
    bool written = false;
    if (*type == 0)
        return Status::InvalidRequest;
    if (*type == 1) {
        // "boost" has no word on a type 1 input. The key passes the check above when it is in the
        // list shared by inputs 1-4, so it has to be refused here.
        if (boost)
            return Status::InvalidValue;
        written = WriteWord(device, kPadType1, bit, pad ? 1 : 0);
    } else if (*type == 2) {
        // Pad and boost exclude each other, so choosing one also clears the other. "pad" writes
        // pad 1 and then boost 0, "off" writes 0 to both, and "boost" writes boost 1 and then pad
        // 0. The && skips the second write when the first fails.
        if (boost)
            written = WriteWord(device, kBoostType2, bit, 1) && WriteWord(device, kPadType2, bit, 0);
        else
            written = WriteWord(device, kPadType2, bit, pad ? 1 : 0) &&
                      WriteWord(device, kBoostType2, bit, 0);
    } else {
        return Status::UnexpectedError;
    }
    if (!written)
        return Status::UnexpectedError;
    out = in;
    return Status::Ok;
}

// The availability of inputs 5-8.
bool IsAvailable(std::uint16_t mask, int input)
{
    // Bit 0 stands for input 5 and bit 3 for input 8. With mask 4, input 7 gives (4 >> 2) & 1 = 1
    // and is available, while input 5 gives 0. The input must be in 5-8, or the shift is out of
    // step with the mask.
    return ((mask >> (input - 5)) & 1) != 0;
}

// The pair of input 5-8 can be linked with this mask.
bool PairQualifies(std::uint16_t mask, int input)
{
    // The whole mask is compared, not just the pair's two bits: 3 is inputs 5-6 alone, 12 is
    // inputs 7-8 alone and 15 is all four. A mask of 7 therefore qualifies neither pair.
    return input <= 6 ? (mask == 3 || mask == 15) : (mask == 12 || mask == 15);
}

// The pad of inputs 5-8 does not depend on an input type, but it exists only while the input's bit
// in the availability mask is set. Both handlers read the mask first and refuse the request
// otherwise.
void AddBackPad(ResourceTable& table, int input)
{
    const auto bit = static_cast<std::uint16_t>(input - 5);
    table.AddResource(
        IndexedPath("/input/analog/:index/pad", input),
        [=](TSDevice* device, ResourceValue& out) {
            const auto mask = ReadFlags(*device, kInputMask, kBackInputs);
            if (!mask)
                return Status::UnexpectedError;
            if (!IsAvailable(*mask, input))
                return Status::InvalidRequest;
            const auto pad = ReadFlag(*device, kPad58, bit);
            if (!pad)
                return Status::UnexpectedError;
            out = std::string(*pad ? "pad" : "off");
            return Status::Ok;
        },
        [=](TSDevice* device, const ResourceValue& in, ResourceValue& out) {
            const auto* key = std::get_if<std::string>(&in);
            if (key == nullptr)
                return Status::InvalidValueType;
            const auto mask = ReadFlags(*device, kInputMask, kBackInputs);
            if (!mask)
                return Status::UnexpectedError;
            if (!IsAvailable(*mask, input))
                return Status::InvalidRequest;
            const auto& keys = TsLoftInput58PadKeys;
            if (std::find(keys.begin(), keys.end(), *key) == keys.end())
                return Status::InvalidValue;
            // The key's position in the list is the word written, so the order of the list must
            // match the flag that the read handler turns into "pad" or "off". The search above
            // ensures that the key has a position.
            if (!WriteWord(*device, kPad58, bit, static_cast<std::uint16_t>(IndexOfKey(keys, *key))))
                return Status::UnexpectedError;
            out = in;
            return Status::Ok;
        });
}

// Either input of a pair reads and writes the same link bit, so linking input 5 also shows on
// input 6.
void AddBackLink(ResourceTable& table, int input)
{
    const std::uint16_t pairBit = input <= 6 ? 1 : 2;
    // The first gain of the pair: offset 0 for inputs 5-6 and 2 for inputs 7-8.
    const DbParam firstGain = kGainDb.At(input <= 6 ? 0 : 2);
    table.AddResource(
        IndexedPath("/input/analog/:index/link", input),
        [=](TSDevice* device, ResourceValue& out) {
            const auto mask = ReadFlags(*device, kInputMask, kBackInputs);
            if (!mask)
                return Status::UnexpectedError;
            if (!PairQualifies(*mask, input)) {
                // With no input available the pair simply reads as unlinked. Another mask that
                // does not qualify, such as 12 for input 5, is an error on read, whereas the write
                // handler answers InvalidRequest for both.
                if (*mask != 0)
                    return Status::UnexpectedError;
                out = false;
                return Status::Ok;
            }
            const auto link = ReadWord(*device, kLink58, 0);
            if (!link)
                return Status::UnexpectedError;
            out = (*link & pairBit) != 0;
            return Status::Ok;
        },
        [=](TSDevice* device, const ResourceValue& in, ResourceValue& out) {
            const auto* linked = std::get_if<bool>(&in);
            if (linked == nullptr)
                return Status::InvalidValueType;
            const auto mask = ReadFlags(*device, kInputMask, kBackInputs);
            if (!mask)
                return Status::UnexpectedError;
            if (!PairQualifies(*mask, input))
                return Status::InvalidRequest;
            // Only this pair's bit changes: the other pair keeps its link.
            const auto link = ReadWord(*device, kLink58, 0);
            if (!link)
                return Status::UnexpectedError;
            // With pair 7-8 and a link word of 1, linking gives 1 | 2 = 3 and unlinking gives 1 &
            // ~2 = 1, so bit 0 survives either way.
            const auto word = static_cast<std::uint16_t>(*linked ? (*link | pairBit) : (*link & ~pairBit));
            // The link word is written first, and the gains are equalized only if that worked.
            // This runs for unlinking as well as for linking.
            if (!WriteWord(*device, kLink58, 0, word) || !EqualizeDbPair(*device, firstGain))
                return Status::UnexpectedError;
            out = in;
            return Status::Ok;
        });
}

// A read uses the input's own gain. A write or an increment also passes the partner's gain and the
// current link state to ApplyToPair.
void AddBackGain(ResourceTable& table, int input)
{
    const auto channel = static_cast<std::uint16_t>(input - 5);
    const DbParam own = kGainDb.At(channel);
    // Flipping the lowest bit finds the other half of a pair: 0 and 1 swap, and so do 2 and 3.
    const DbParam partner = kGainDb.At(channel ^ 1);
    const std::string path = IndexedPath("/input/analog/:index/gain", input);
    const auto linkedWrite = [=](const DbOperation& operation) {
        // The handler holds its own copies of the operation and of both gain entries, because it
        // runs long after this function has returned.
        return [=](TSDevice* device, const ResourceValue& in, ResourceValue& out) {
            const auto link = ReadWord(*device, kLink58, 0);
            if (!link)
                return Status::UnexpectedError;
            // channel / 2 is the pair's bit in the link word: channels 0 and 1 test bit 0,
            // channels 2 and 3 test bit 1. Input 8 is channel 3, so it is linked when the word is
            // 2 or 3.
            const bool linked = ((*link >> (channel / 2)) & 1) != 0;
            return ApplyToPair(*device, operation, in, out, own, linked, partner);
        };
    };
    table.AddResource(
        path, [=](TSDevice* device, ResourceValue& out) { return ReadDbParam(*device, out, own); },
        linkedWrite(kWrite));
    table.AddAction(path, "increment_by", linkedWrite(kIncrement));
}

// Registers volume, link and reamp for one aux side. The channel must be 0 or 1, since the partner
// is found by flipping its lowest bit.
void AddAuxSide(ResourceTable& table, const std::string& side, std::uint16_t channel)
{
    const std::string prefix = "/output/aux/" + side;
    const DbParam own = kAuxVolumeDb.At(channel);
    const DbParam partner = kAuxVolumeDb.At(channel ^ 1);
    const auto linkedWrite = [=](const DbOperation& operation) {
        return [=](TSDevice* device, const ResourceValue& in, ResourceValue& out) {
            const auto link = ReadWord(*device, kAuxLink, 0);
            if (!link)
                return Status::UnexpectedError;
            // The link word is tested as a whole here, unlike the link word of inputs 5-8 with its
            // bit per pair.
            return ApplyToPair(*device, operation, in, out, own, *link != 0, partner);
        };
    };
    table.AddResource(
        prefix + "/volume",
        [=](TSDevice* device, ResourceValue& out) { return ReadDbParam(*device, out, own); },
        linkedWrite(kWrite));
    table.AddAction(prefix + "/volume", "increment_by", linkedWrite(kIncrement));
    // Both sides register a link path over the same word, so a change made on the left is also
    // what the right reads.
    table.AddResource(
        prefix + "/link",
        [](TSDevice* device, ResourceValue& out) {
            const auto link = ReadWord(*device, kAuxLink, 0);
            if (!link)
                return Status::UnexpectedError;
            out = *link != 0;
            return Status::Ok;
        },
        [](TSDevice* device, const ResourceValue& in, ResourceValue& out) {
            const auto link = ReadWord(*device, kAuxLink, 0);
            if (!link)
                return Status::UnexpectedError;
            const auto* linked = std::get_if<bool>(&in);
            if (linked == nullptr)
                return Status::InvalidValueType;
            // A request for the state already held writes nothing and leaves both volumes alone.
            if (std::uint16_t{*linked} != *link) {
                if (!WriteWord(*device, kAuxLink, 0, *linked ? 1 : 0))
                    return Status::UnexpectedError;
                // The volumes are equalized when the link is switched on. Switching it off leaves
                // them as they are.
                if (*linked && !EqualizeDbPair(*device, kAuxVolumeDb))
                    return Status::UnexpectedError;
            }
            out = in;
            return Status::Ok;
        });
    AddBoolParam(table, prefix + "/reamp", kAuxReamp, channel, 0);
}

// Registers the monitor and phones paths. The volume path has no fixed word: it follows the
// speaker set, so a change of /monitoring/ab_speaker_set also changes which volume is read and
// written.
void AddMonitoring(ResourceTable& table)
{
    AddBoolParam(table, "/monitoring/mono", kMono, 0, 0);
    AddBoolParam(table, "/monitoring/mute", kMute, 0, 0);
    AddBoolParam(table, "/monitoring/dim", kDim, 0, 0);
    AddBoolParam(table, "/monitoring/ab_speaker_set", kSpeakerSet, 0, 0);
    // Wraps an operation so that it acts on the volume of the speaker set selected at the time of
    // the request. If the set cannot be read, no volume is touched.
    const auto selected = [](const DbOperation& operation) {
        return [=](TSDevice* device, const ResourceValue& in, ResourceValue& out) {
            const auto set = ReadWord(*device, kSpeakerSet, 0);
            if (!set)
                return Status::UnexpectedError;
            return operation(*device, in, out, kMonitorVolumeDb.At(*set));
        };
    };
    table.AddResource(
        "/monitoring/volume",
        [](TSDevice* device, ResourceValue& out) {
            const auto set = ReadWord(*device, kSpeakerSet, 0);
            if (!set)
                return Status::UnexpectedError;
            return ReadDbParam(*device, out, kMonitorVolumeDb.At(*set));
        },
        selected(kWrite));
    table.AddAction("/monitoring/volume", "increment_by", selected(kIncrement));
    AddOptionParam(table, "/monitoring/source", kMonitorSource, 0, TsLoftMonitorSourceKeys);
    AddOptionList(table, "/monitoring/source_options", TsLoftMonitorSourceKeys, TsLoftMonitorSourceLabels);
    // The phones number doubles as the sub-index, because 0 is already taken by the monitor output
    // above.
    for (std::uint16_t phones = 1; phones <= 2; ++phones) {
        AddOptionParam(table, IndexedPath("/monitoring/phones/:index/source", phones), kMonitorSource, phones,
                       TsLoftMonitorSourceKeys);
        AddBoolParam(table, IndexedPath("/monitoring/phones/:index/mono", phones), kMono, phones, 0);
    }
    // The last two arguments are the first index and the number of indexes, here phones 1 and 2.
    AddIndexedOptionLists(table, "/monitoring/phones/:index/source_options", TsLoftMonitorSourceKeys,
                          TsLoftMonitorSourceLabels, 1, 2);
    // Only the second phones output has a speaker set choice. It has a parameter of its own, hence
    // sub-index 0.
    AddBoolParam(table, "/monitoring/phones/2/ab_speaker_set", kPhones2SpeakerSet, 0, 0);
}

void AddClock(ResourceTable& table)
{
    AddSampleRate(table, "/clock/sample_rate");
    AddOptionList(table, "/clock/sample_rate_options", TsLoftSampleRateKeys, TsLoftSampleRateLabels);
    AddPreferredClockSource(table, "/clock/preferred_source", TsLoftClockSourceKeys);
    AddOptionList(table, "/clock/source_options", TsLoftClockSourceKeys, TsLoftClockSourceLabels);
    table.AddResource(
        "/clock/sync",
        [](TSDevice* device, ResourceValue& out) {
            const auto sync = ReadWord(*device, kClockSync, 0);
            // out becomes 0 when the read fails, but the status then says that the value does not
            // count.
            out = static_cast<std::int32_t>(sync.value_or(0));
            return sync ? Status::Ok : Status::UnexpectedError;
        },
        nullptr);
    table.AddResource(
        "/clock/current_source",
        [](TSDevice* device, ResourceValue& out) {
            // The unit numbers its clock sources from 1, as the "Clock Source" register does.
            const auto source = ReadWord(*device, kCurrentClock, 0);
            // Zero must be refused before the subtraction, since 0 - 1 would index outside the
            // list. Source 1 gives the first key, and a source equal to the list's size gives the
            // last.
            if (!source || *source == 0 || *source > TsLoftClockSourceKeys.size())
                return Status::UnexpectedError;
            out = TsLoftClockSourceKeys[*source - 1];
            return Status::Ok;
        },
        nullptr);
}

// Inputs 1-4 and 5-8 share the path pattern for the pad but not the controls behind it, so each
// range gets its own handlers and its own option list.
void AddInputs(ResourceTable& table)
{
    AddTypedFlag(table, "/input/analog/:index/phase_invert", PhaseWord);
    AddTypedFlag(table, "/input/analog/:index/48v", PhantomWord);
    AddTypedFlag(table, "/input/analog/:index/inst", InstWord);
    for (int input = 1; input <= 4; ++input)
        table.AddResource(
            IndexedPath("/input/analog/:index/pad", input),
            [=](TSDevice* device, ResourceValue& out) { return ReadFrontPad(*device, input, out); },
            [=](TSDevice* device, const ResourceValue& in, ResourceValue& out) {
                return WriteFrontPad(*device, input, in, out);
            });
    AddIndexedOptionLists(table, "/input/analog/:index/pad_options", TsLoftInput14PadKeys,
                          TsLoftInput14PadLabels, 1, 4);
    for (int input = 5; input <= 8; ++input) {
        AddBackPad(table, input);
        AddBackLink(table, input);
        AddBackGain(table, input);
        // The mode belongs to a pair: inputs 5 and 6 share one word and inputs 7 and 8 another, so
        // setting the mode of one input sets that of its neighbour.
        const bool first = input <= 6;
        AddOptionParam(table, IndexedPath("/input/analog/:index/mode", input), first ? kMode56 : kMode78, 0,
                       first ? TsLoftInput56ModeKeys : TsLoftInput78ModeKeys);
    }
    // Same pattern as for inputs 1-4 above, but starting at index 5, so the two registrations do
    // not overlap.
    AddIndexedOptionLists(table, "/input/analog/:index/pad_options", TsLoftInput58PadKeys,
                          TsLoftInput58PadLabels, 5, 4);
    AddIndexedOptionLists(table, "/input/analog/:index/mode_options", TsLoftInput56ModeKeys,
                          TsLoftInput56ModeLabels, 5, 2);
    AddIndexedOptionLists(table, "/input/analog/:index/mode_options", TsLoftInput78ModeKeys,
                          TsLoftInput78ModeLabels, 7, 2);
}

void AddOutputs(ResourceTable& table)
{
    // The two sides share a parameter, with sub-index 0 for left and 1 for right, but each has its
    // own key list.
    AddOptionParam(table, "/output/aux/l/source", kAuxSource, 0, TsLoftAuxLeftSourceKeys);
    AddOptionParam(table, "/output/aux/r/source", kAuxSource, 1, TsLoftAuxRightSourceKeys);
    AddOptionList(table, "/output/aux/l/source_options", TsLoftAuxLeftSourceKeys, TsLoftAuxLeftSourceLabels);
    AddOptionList(table, "/output/aux/r/source_options", TsLoftAuxRightSourceKeys,
                  TsLoftAuxRightSourceLabels);
    AddAuxSide(table, "l", 0);
    AddAuxSide(table, "r", 1);
    AddOptionParam(table, "/output/spdif/source", kSpdifSource, 0, TsLoftSpdifSourceKeys);
    AddOptionList(table, "/output/spdif/source_options", TsLoftSpdifSourceKeys, TsLoftSpdifSourceLabels);
    // Holds references to the key and label lists, in the order of the pairs, so that the loop
    // below can pick them by number.
    const struct {
        const OptionList& keys;
        const OptionList& labels;
    } adatPairs[] = {{TsLoftAdat12SourceKeys, TsLoftAdat12SourceLabels},
                     {TsLoftAdat34SourceKeys, TsLoftAdat34SourceLabels},
                     {TsLoftAdat56SourceKeys, TsLoftAdat56SourceLabels},
                     {TsLoftAdat78SourceKeys, TsLoftAdat78SourceLabels}};
    for (std::uint16_t pair = 0; pair < 4; ++pair) {
        // Pairs 0 to 3 start at outputs 1, 3, 5 and 7. Both outputs of a pair use the same source
        // word, so a change on output 5 also shows on output 6.
        const int first = 2 * pair + 1;
        for (int output = first; output <= first + 1; ++output)
            AddOptionParam(table, IndexedPath("/output/adat/:index/source", output), kAdatSource, pair,
                           adatPairs[pair].keys);
        AddIndexedOptionLists(table, "/output/adat/:index/source_options", adatPairs[pair].keys,
                              adatPairs[pair].labels, first, 2);
    }
    AddOptionParam(table, "/output/loopback/source", kLoopbackSource, 0, TsLoftLoopbackSourceKeys);
    AddOptionList(table, "/output/loopback/source_options", TsLoftLoopbackSourceKeys,
                  TsLoftLoopbackSourceLabels);
}

}  // namespace
}  // namespace LoftResources

// Builds the complete table for one unit; the caller owns it.
std::unique_ptr<ResourceTable> MakeTsLoftTable(DevicePoller::Clocking clocking)
{
    using namespace LoftResources;
    auto table = std::make_unique<ResourceTable>(std::make_unique<TsLoftStateObserver>());
    AddMonitoring(*table);
    AddClock(*table);
    AddInputs(*table);
    AddOutputs(*table);
    table->AddUpdateEndpoints();
    auto poller = std::make_unique<DevicePoller>(60, 30, 100, clocking);
    // Cooldowns are tied to the path text, which must stay the same as the paths registered in
    // AddClock. They are set before the poller is handed over to the table.
    poller->SetCooldown("/clock/sample_rate", 4000);
    poller->SetCooldown("/clock/preferred_source", 4000);
    table->SetPoller(std::move(poller));
    return table;
}

}  // namespace Velmara::httpweld
