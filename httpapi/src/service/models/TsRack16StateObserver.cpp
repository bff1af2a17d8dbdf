/*
 * Computes the rack's update values that depend on several words or on the immersive mode.
 * ReadState stores the immersive word in the cache, and ReadSpecialValue takes the mode from that
 * entry to pick the words for volume, dim and mute. Both share the cache passed in, so its keys
 * must be built the same way throughout. A failed read ends as a default ResourceValue rather than
 * as a number.
 */
#include "httpapi/src/service/models/TsRack16StateObserver.h"

#include "httpapi/src/service/models/DeviceAccess.h"
#include "httpapi/src/service/models/TsRack16Params.h"
#include "httpapi/src/service/models/UpdateTables.h"

namespace Velmara::httpweld {
namespace {

using namespace Rack16;

ParamCacheKey KeyOf(Word word)
{
    return {word.kind, word.index, 0};
}

// Widens without a sign: 0xF400 becomes 62464 here, and DbConverter later turns it into -12 dB.
ResourceValue IntOf(const std::optional<std::uint16_t>& raw)
{
    return raw ? ResourceValue(static_cast<std::int32_t>(*raw)) : ResourceValue();
}

}  // namespace

TsRack16StateObserver::TsRack16StateObserver(Clock clock)
    : TsStateObserver(TsRack16ParamDescriptors, TsRack16UpdateConverters, std::move(clock))
{}

void TsRack16StateObserver::ReadState(TessaroLib::TSDevice& device, ParamCache& cache)
{
    // A failed read is stored as 0, so the entry exists for ReadSpecialValue either way.
    cache[KeyOf(kImmersive)] = Read(device, kImmersive).value_or(0);
}

ResourceValue TsRack16StateObserver::ReadSpecialValue(TessaroLib::TSDevice& device,
                                                      const ParamDescriptor& descriptor, ParamCache& cache)
{
    const bool immersive = IsImmersive(cache[KeyOf(kImmersive)]);
    switch (descriptor.index) {
        case SpecialValue::kClockSync: {
            ParamDescriptor preferred{SpecialValue::kKind, SpecialValue::kPreferredClockSource, 0, 0};
            if (const auto found = Descriptors().find("/clock/preferred_source");
                found != Descriptors().end())
                preferred = found->second;
            // try_emplace keeps a preferred source already cached under this key, so the
            // comparison uses that one. GetClockSource runs in both cases, being an argument.
            const auto position = cache.try_emplace(
                {preferred.requestKind, preferred.index, preferred.subIndex}, GetClockSource(device));
            const auto current = Read(device, kCurrentClock);
            if (!current)
                return {};
            return std::int32_t{position.first->second == *current ? 1 : 0};
        }
        case SpecialValue::kDim: {
            if (!immersive)
                return IntOf(Read(device, kDim));
            // In immersive mode dim is one bit of the immersive word, not a word of its own.
            const auto flag = ReadFlag(device, kImmersive.index, kImmersiveDimBit, kImmersive.kind);
            if (!flag)
                return {};
            return std::int32_t{*flag ? 1 : 0};
        }
        case SpecialValue::kSelectedVolume:
            return IntOf(CachedWord(device, KeyOf(immersive ? kImmersiveVolume : kVolume), cache));
        case SpecialValue::kMute:
            return IntOf(immersive ? Read(device, kImmersiveMute) : Read(device, kMute));
        case SpecialValue::kPresetName: {
            const auto slot = CachedWord(device, KeyOf(kPresetSlot), cache);
            if (!slot)
                return {};
            // Slot 0 gets a fixed name, without a request for one.
            if (*slot == 0)
                return std::string("Factory");
            const auto name = ReadPresetName(device, *slot, true);
            return name ? ResourceValue(*name) : ResourceValue();
        }
        case SpecialValue::kAtReferenceLevel: {
            const auto volume = CachedWord(device, KeyOf(kVolume), cache);
            if (!volume)
                return {};
            const auto reference = CachedWord(device, KeyOf(kReferenceLevel), cache);
            if (!reference)
                return {};
            // Raw words are compared before any clamping: 0xA600 (-90 dB) and 0xA500 (-91 dB) are
            // both reported as -90 but do not match here.
            return *volume == *reference;
        }
        // Of the rack's kind 7 descriptors, the sample rate and the preferred clock source end
        // here.
        default:
            return TsStateObserver::ReadSpecialValue(device, descriptor, cache);
    }
}

}  // namespace Velmara::httpweld
