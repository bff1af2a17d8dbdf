#pragma once

#include <cstddef>
#include <optional>
#include <string>

// The "value" texts of local preset files, by parameter kind.
namespace Velmara::JuceVelmaraLib::LocalPresetValues {

// A number parameter: the normalised value with six decimals ("%f").
std::string EncodeNumber(float value);
// A data block: standard Base64 with padding.
std::string EncodeBlock(const std::string& bytes);
// The block the text holds, cut or zero-padded to size; nothing when the text is not Base64.
std::optional<std::string> DecodeBlock(const std::string& text, std::size_t size);
// A file path: the part after the root folder; empty without a root or for a path outside it.
std::string EncodeFilePath(const std::string& path, const std::string& root);
// The path under the root ('\\' read as '/'), cut to kMaxFilePathBytes.
std::string DecodeFilePath(const std::string& text, const std::string& root);

inline constexpr std::size_t kMaxFilePathBytes = 256;

}  // namespace Velmara::JuceVelmaraLib::LocalPresetValues
