#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Velmara::TessaroLib {
class TSDevice;
}

// What the rack's resources and its observer share: the parameters by (request kind, index), the
// immersive flag and the preset names.
namespace Velmara::httpweld::Rack16 {

struct Word {
    std::uint8_t kind;
    std::uint16_t index;
};

constexpr Word kFrontDetection{0, 1};
constexpr Word kPhantom{0, 6};
constexpr Word kMute{0, 7};
constexpr Word kGoToReference{0, 34};
constexpr Word kCurrentClock{1, 2};
constexpr Word kPhaseMic{1, 17};
constexpr Word kPhaseFrontLine{1, 18};
constexpr Word kPhaseBackLine{1, 19};
constexpr Word kGainBackLine{1, 20};
constexpr Word kGainMiniLine{1, 21};
constexpr Word kLinkFrontLine{1, 22};
constexpr Word kLinkMic{1, 23};
constexpr Word kLinkBackLine{1, 24};
constexpr Word kMono{1, 26};
constexpr Word kDim{1, 27};
constexpr Word kSpeakerSet{1, 31};
constexpr Word kOutputLink{1, 32};
constexpr Word kOutputVolume{1, 33};
constexpr Word kInst{1, 69};
constexpr Word kGainMic{1, 70};
constexpr Word kGainFrontLine{1, 71};
constexpr Word kRear{1, 72};
constexpr Word kSpeakerSetAvailable{1, 76};
constexpr Word kImmersive{1, 78};  // bit 0 immersive, bit 1 dim while immersive
constexpr Word kSpeakerGroups{1, 79};
constexpr Word kReferenceLevel{1, 92};
constexpr Word kVolume{3, 0};
constexpr Word kPresetSlot{3, 8};
constexpr Word kPresetModified{3, 9};
constexpr Word kImmersiveVolume{3, 39};
constexpr Word kImmersiveMute{3, 40};

constexpr std::uint16_t kImmersiveDimBit = 1;
constexpr std::uint16_t kUserSlots = 8;
constexpr std::size_t kPresetNameBytes = 12;

std::optional<std::uint16_t> Read(TessaroLib::TSDevice& device, Word word, std::uint16_t subIndex = 0);
bool Write(TessaroLib::TSDevice& device, Word word, std::uint16_t subIndex, std::uint16_t value);
// Bit 0 of (1, 78); nothing when the read fails.
std::optional<bool> ReadImmersive(TessaroLib::TSDevice& device);
inline bool IsImmersive(std::uint16_t word)
{
    return (word & 1) != 0;
}

// The name of user slot 1-8 (the bytes up to the first zero); nothing when the read fails. With
// strict, a read of 0 bytes or more than 12 fails too.
std::optional<std::string> ReadPresetName(TessaroLib::TSDevice& device, std::uint16_t slot, bool strict);
bool WritePresetName(TessaroLib::TSDevice& device, std::uint16_t slot, const std::string& name);

}  // namespace Velmara::httpweld::Rack16
