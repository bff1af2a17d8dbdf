#pragma once

#include "httpapi/src/framework/ResourceValue.h"
#include "httpapi/src/framework/Status.h"
#include "httpapi/src/service/models/OptionLists.h"

#include <cstdint>
#include <optional>

namespace Velmara::TessaroLib {
class TSDevice;
}

// The conversions the model resources share: dB values kept as signed 8.8 fixed-point words.
namespace Velmara::httpweld {

// A float as it is, an integer as a float; nothing for other values.
std::optional<float> ToFloat(const ResourceValue& value);
// Position of text in keys; throws std::invalid_argument when absent.
std::size_t IndexOfKey(const OptionList& keys, const std::string& text);

// A dB word of the device: where it is and the range its values are clamped to.
struct DbParam {
    std::uint16_t index = 0;
    std::uint16_t subIndex = 0;
    std::uint8_t kind = 0;
    float min = 0;
    float max = 0;
    bool minusInfinityAtMinimum = false;

    DbParam At(std::uint16_t sub) const
    {
        DbParam other = *this;
        other.subIndex = sub;
        return other;
    }
};

// out = the word clamped to the range (clamped 0 when the read fails).
Status ReadDbParam(TessaroLib::TSDevice& device, ResourceValue& out, const DbParam& param);
// Writes in clamped to the range (minus infinity at the minimum when the parameter says so).
Status WriteDbParam(TessaroLib::TSDevice& device, const ResourceValue& in, ResourceValue& out,
                    const DbParam& param);
// Steps the current value by in.
Status IncrementDbParam(TessaroLib::TSDevice& device, const ResourceValue& in, ResourceValue& out,
                        const DbParam& param);
// Writes the lower of the two channels at param's sub-index and the next into the other one.
bool EqualizeDbPair(TessaroLib::TSDevice& device, const DbParam& first);

}  // namespace Velmara::httpweld
