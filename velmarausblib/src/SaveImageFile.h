#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Velmara::USB {

// Writes an image read back from a unit to the file atomically: a crash or a failed write leaves
// the earlier file whole. Temporaries an earlier crash left beside it are removed first.
bool SaveImageFile(const std::string& path, std::span<const std::uint8_t> image);

}  // namespace Velmara::USB
