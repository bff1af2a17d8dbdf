#pragma once

#include <cstdint>
#include <string_view>

namespace Velmara::UpdateManager {

// A version text as one comparable number: up to four 16-bit parts split at "." (parts beyond the
// fourth are ignored, missing third and fourth parts count 0). Fewer than two parts, or any part
// that is not a number of 0..65535 (an optional sign accepted), gives 0: no usable version.
std::uint64_t VersionToNumber(std::string_view text);

}  // namespace Velmara::UpdateManager
