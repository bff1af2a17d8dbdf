#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>

// Image file headers read without decoding anything.
namespace Velmara::JuceVelmaraLib::ImageFiles {

struct ImageSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool operator==(const ImageSize&) const = default;
};

// Dimensions from the header of a PNG, JPEG, GIF or ".astr" file: the first 24 bytes, plus 12
// bytes per JPEG segment. Nothing for a name ending in ".svg", a file of 23 bytes or less, or
// any other content.
std::optional<ImageSize> ProbeImageFile(const std::filesystem::path& path);
// The same over a stream of known size, read from its start.
std::optional<ImageSize> ProbeImageStream(std::istream& in, std::uint64_t size);

// An ".astr" image strip: the magic "ASTR", a reserved word, the frame count, the frame width and
// height (all unsigned 32-bit little-endian), then one absolute file offset per frame. A frame is
// a whole PNG, JPEG or GIF image starting at its offset.
struct StripFrameLocation {
    enum class Status { Found, NotAStrip, TruncatedHeader, BadIndex };
    Status status = Status::NotAStrip;
    std::uint32_t count = 0;   // the frame count, once read
    std::uint64_t offset = 0;  // where the frame's data starts, when found
};

// Where frame `index` (0-based) of the strip read from `in` starts.
StripFrameLocation LocateStripFrame(std::istream& in, std::uint32_t index);

}  // namespace Velmara::JuceVelmaraLib::ImageFiles
