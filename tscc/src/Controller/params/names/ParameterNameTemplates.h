#pragma once

#include <optional>
#include <string>
#include <string_view>

// Expansion of parameter-name templates: each token is replaced wherever it occurs.
namespace Velmara::Tessaro {

inline constexpr std::string_view kChannelIndexToken = "CHANNEL_IDX";  // channel index + 1
inline constexpr std::string_view kChannelTypeToken = "CHANNEL_TYPE";  // type of a selector
inline constexpr std::string_view kMixerIndexToken = "MIXER_IDX";      // mixer number as given
inline constexpr std::string_view kStereoIndexToken = "STEREO_IDX";    // stereo pair name
inline constexpr std::string_view kStereoChannelNameToken = "STEREO_CHANNEL_NAME";

// "1-2", "3-4", "5-6", "7-8" for the pair indices 0 to 3; nothing for any other index.
std::optional<std::string_view> StereoPairName(int pairIndex);

namespace TS4 {
// "Analog" (selector 0 to 7), "SPDIF" (8, 9), "ADAT" (10 to 17), "USB" (18 and above).
std::string_view ChannelTypeName(int typeSelector);
// The name of a 0xE504 template; -1 for a channel index, selector or mixer that does not apply.
std::string ExpandName(std::string_view nameTemplate, int channelIndex, int typeSelector, int mixer);
}  // namespace TS4

namespace TSEX {
// "Analog" (selector 0 to 7), "ADAT" (8 to 15), "USB" (16 and above).
std::string_view ChannelTypeName(int typeSelector);
// The name of a 0xE50E template; -1 for a channel index or selector that does not apply.
std::string ExpandName(std::string_view nameTemplate, int channelIndex, int typeSelector);
}  // namespace TSEX

}  // namespace Velmara::Tessaro
