#pragma once

#include "httpapi/src/framework/ResourceValue.h"
#include "httpapi/src/framework/Status.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Velmara::TessaroLib {
class TSDevice;
}

// The device operations the model resources are made of.
namespace Velmara::httpweld {

// A parameter word; nothing when the read fails.
std::optional<std::uint16_t> ReadWord(TessaroLib::TSDevice& device, std::uint16_t index,
                                      std::uint16_t subIndex, std::uint8_t kind = 0);
bool WriteWord(TessaroLib::TSDevice& device, std::uint16_t index, std::uint16_t subIndex, std::uint16_t value,
               std::uint8_t kind = 0);
// One flag of a bit field: the units answer bit n of a bit field at sub-index n (and a one-word
// setting at sub-index 0), as they take its writes.
std::optional<bool> ReadFlag(TessaroLib::TSDevice& device, std::uint16_t index, std::uint16_t bit,
                             std::uint8_t kind = 0);
// out = the flag; UnexpectedError (out untouched) when the read fails.
Status ReadFlagInto(TessaroLib::TSDevice& device, std::uint16_t index, std::uint16_t bit, std::uint8_t kind,
                    ResourceValue& out);
// The first count flags of a bit field as one word, bit n from sub-index n.
std::optional<std::uint16_t> ReadFlags(TessaroLib::TSDevice& device, std::uint16_t index, std::uint16_t count,
                                       std::uint8_t kind = 0);

// The audio interface's sample rate in Hz, 0 when it cannot be read.
std::uint32_t GetSampleRate(TessaroLib::TSDevice& device);
// The position of the selected clock source, 0 when it cannot be read.
std::uint8_t GetClockSource(TessaroLib::TSDevice& device);
bool SetClockSource(TessaroLib::TSDevice& device, std::uint8_t position);

// Vendor requests of the units whose parameters travel over a communication interface; false (and
// nothing read) on other units.
bool VendorRead(TessaroLib::TSDevice& device, std::uint8_t request, std::uint16_t value, std::uint16_t index,
                std::string& bytes, std::uint16_t length);
bool VendorWrite(TessaroLib::TSDevice& device, std::uint8_t request, std::uint16_t value, std::uint16_t index,
                 std::string bytes);

}  // namespace Velmara::httpweld
