#pragma once

#include "tscc/src/Controller/core/ITessaroView.h"

#include <cstdint>
#include <string>

namespace Velmara::TessaroLib {
class LegacyDevice;
}

namespace Velmara::Tessaro {

// The name the unit keeps for itself, read from its memory; empty when the model keeps none or
// the read fails.
std::string ReadDeviceName(TessaroLib::LegacyDevice& device);

// The serial number of a 0xE502 unit, read from its memory; empty when the read fails.
std::string ReadTessaro2Serial(TessaroLib::LegacyDevice& device);

// An entry of the device list: the model folder's name and a blank, then "- " and the device
// name when there is one.
std::string DeviceListEntry(const std::string& modelFolder, const std::string& deviceName);

// The preset file model of the product: its own device type and pauses, "???" without pauses
// for a product without preset files.
PresetFileModel PresetFileModelOf(std::uint16_t productId);

// The value of a selection parameter that points at position index of count entries.
float SelectionValue(std::size_t index, std::size_t count);

}  // namespace Velmara::Tessaro
