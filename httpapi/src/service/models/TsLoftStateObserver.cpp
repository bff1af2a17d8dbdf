/*
 * Provides the model's update values and computes one special value itself, the volume of the
 * selected speaker set, leaving other special values to the base class.
 */
#include "httpapi/src/service/models/TsLoftStateObserver.h"

#include "httpapi/src/service/models/UpdateTables.h"

namespace Velmara::httpweld {

TsLoftStateObserver::TsLoftStateObserver(Clock clock)
    : TsStateObserver(TsLoftParamDescriptors, TsLoftUpdateConverters, std::move(clock))
{}

ResourceValue TsLoftStateObserver::ReadSpecialValue(TessaroLib::TSDevice& device,
                                                    const ParamDescriptor& descriptor, ParamCache& cache)
{
    if (descriptor.index != SpecialValue::kSelectedVolume)
        return TsStateObserver::ReadSpecialValue(device, descriptor, cache);
    constexpr std::uint16_t kSpeakerSet = 84;
    constexpr std::uint16_t kVolume = 87;
    // With set 1 the volume is word 87 at sub-index 1. The raw word is returned, or an empty value
    // if a word is unavailable.
    const auto set = CachedWord(device, {0, kSpeakerSet, 0}, cache);
    if (!set)
        return {};
    const auto volume = CachedWord(device, {0, kVolume, *set}, cache);
    if (!volume)
        return {};
    return static_cast<std::int32_t>(*volume);
}

}  // namespace Velmara::httpweld
