#pragma once

// Test support: the bytes of image headers and ".astr" strips, built by hand.

#include <cstdint>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::ImageFiles::ImageBytes {

inline void PutLittleEndian32(std::string& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((value >> shift) & 0xff);
}

inline void PutBigEndian(std::string& bytes, std::uint32_t value, int byteCount)
{
    for (int shift = 8 * (byteCount - 1); shift >= 0; shift -= 8)
        bytes += static_cast<char>((value >> shift) & 0xff);
}

// An ".astr" file: header, offset table, then the frames one after the other.
inline std::string BuildStrip(const std::vector<std::string>& frames, std::uint32_t width,
                              std::uint32_t height, std::uint32_t reserved = 0)
{
    std::string bytes = "ASTR";
    PutLittleEndian32(bytes, reserved);
    PutLittleEndian32(bytes, static_cast<std::uint32_t>(frames.size()));
    PutLittleEndian32(bytes, width);
    PutLittleEndian32(bytes, height);
    std::uint32_t offset = static_cast<std::uint32_t>(20 + 4 * frames.size());
    for (const std::string& frame : frames) {
        PutLittleEndian32(bytes, offset);
        offset += static_cast<std::uint32_t>(frame.size());
    }
    for (const std::string& frame : frames)
        bytes += frame;
    return bytes;
}

// The signature and IHDR chunk start of a PNG (enough for its size).
inline std::string PngHeader(std::uint32_t width, std::uint32_t height)
{
    std::string bytes("\x89PNG\r\n\x1a\n", 8);
    PutBigEndian(bytes, 13, 4);
    bytes += "IHDR";
    PutBigEndian(bytes, width, 4);
    PutBigEndian(bytes, height, 4);
    bytes += std::string(5, '\0');
    return bytes;
}

inline std::string GifHeader(std::uint32_t width, std::uint32_t height)
{
    std::string bytes = "GIF89a";
    bytes += static_cast<char>(width & 0xff);
    bytes += static_cast<char>(width >> 8);
    bytes += static_cast<char>(height & 0xff);
    bytes += static_cast<char>(height >> 8);
    return bytes + std::string(16, '\0');
}

// A JPEG start: SOI, an APP0 segment, then a baseline start-of-frame segment.
inline std::string JpegHeader(std::uint32_t width, std::uint32_t height)
{
    std::string bytes("\xff\xd8\xff\xe0", 4);
    PutBigEndian(bytes, 16, 2);
    bytes += std::string("JFIF\0", 5) + std::string(9, '\0');
    bytes += std::string("\xff\xc0", 2);
    PutBigEndian(bytes, 17, 2);
    bytes += '\x08';
    PutBigEndian(bytes, height, 2);
    PutBigEndian(bytes, width, 2);
    return bytes + std::string(12, '\0');
}

}  // namespace Velmara::JuceVelmaraLib::ImageFiles::ImageBytes
