#pragma once

#include "httpapi/src/service/TsStateObserver.h"

#include <cstdint>

// The subscribable paths of each model: how each is read for an update, and how a raw number becomes
// the reported value.
namespace Velmara::httpweld {

// Descriptors of request kind 7: values the model's observer computes.
namespace SpecialValue {
constexpr std::uint8_t kKind = 7;
constexpr std::uint16_t kSampleRate = 0xFFFF;
constexpr std::uint16_t kPreferredClockSource = 0xFFFE;
constexpr std::uint16_t kClockSync = 0xFFFD;
constexpr std::uint16_t kDim = 0xFFFC;
constexpr std::uint16_t kMute = 0xFFFB;
constexpr std::uint16_t kPresetName = 0xFFFA;
constexpr std::uint16_t kAtReferenceLevel = 0xFFF9;
// The monitoring volume of the speaker set (0xE504) or mode (rack) the unit has selected.
constexpr std::uint16_t kSelectedVolume = 0xFFF8;
}  // namespace SpecialValue

extern const DescriptorTable TsRack16ParamDescriptors;
extern const ConverterTable TsRack16UpdateConverters;
extern const DescriptorTable TsLoftParamDescriptors;
extern const ConverterTable TsLoftUpdateConverters;

}  // namespace Velmara::httpweld
