#pragma once

#include <cstddef>
#include <cstdint>

// Firmware upgrade requests and replies of the units' DFU interface.
namespace Velmara::USB::Protocol::Dfu {

namespace Request {
constexpr std::uint8_t Dnload = 1;
constexpr std::uint8_t Upload = 2;
constexpr std::uint8_t GetStatus = 3;
// The family's own requests.
constexpr std::uint8_t EnterDfuMode = 0xF2;
constexpr std::uint8_t Finish = 0xF3;
constexpr std::uint8_t SelectImage = 0xF4;  // wValue: the image
}  // namespace Request

// bState of a GETSTATUS reply.
namespace DeviceState {
constexpr std::uint8_t AppIdle = 0;
constexpr std::uint8_t AppDetach = 1;
constexpr std::uint8_t DfuIdle = 2;
constexpr std::uint8_t DnloadSync = 3;
constexpr std::uint8_t DnBusy = 4;
constexpr std::uint8_t DnloadIdle = 5;
constexpr std::uint8_t ManifestSync = 6;
constexpr std::uint8_t Manifest = 7;
constexpr std::uint8_t ManifestWaitReset = 8;
constexpr std::uint8_t UploadIdle = 9;
constexpr std::uint8_t Error = 10;
}  // namespace DeviceState

// GETSTATUS reply: bStatus, bwPollTimeout (3 bytes, little-endian), bState, iString.
constexpr std::size_t StatusReplyBytes = 6;
constexpr std::size_t FunctionalDescriptorBytes = 7;

// Product ids of a unit that enumerates with two interfaces and is already in DFU mode.
constexpr std::uint16_t DfuModeProductIds[] = {0x0602, 0x0605};

}  // namespace Velmara::USB::Protocol::Dfu
