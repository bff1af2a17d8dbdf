#include "jucevelmaralib/src/imagefiles/ImageFileHeaders.h"

#include <array>
#include <cstring>
#include <fstream>

namespace Velmara::JuceVelmaraLib::ImageFiles {
namespace {

std::uint32_t BigEndian16(const unsigned char* bytes)
{
    return static_cast<std::uint32_t>(bytes[0] << 8 | bytes[1]);
}

std::uint32_t BigEndian32(const unsigned char* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
           static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
}

std::uint32_t LittleEndian16(const unsigned char* bytes)
{
    return static_cast<std::uint32_t>(bytes[0] | bytes[1] << 8);
}

std::uint32_t LittleEndian32(const unsigned char* bytes)
{
    return static_cast<std::uint32_t>(bytes[3]) << 24 | static_cast<std::uint32_t>(bytes[2]) << 16 |
           static_cast<std::uint32_t>(bytes[1]) << 8 | bytes[0];
}

bool ReadBytes(std::istream& in, unsigned char* bytes, std::size_t count)
{
    in.read(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(count));
    return static_cast<std::size_t>(in.gcount()) == count;
}

bool IsStartOfFrame(unsigned char marker)
{
    return (marker >= 0xC0 && marker <= 0xC3) || (marker >= 0xC9 && marker <= 0xCB);
}

std::optional<ImageSize> ProbeJpeg(std::istream& in, std::uint64_t size, const unsigned char* head)
{
    std::array<unsigned char, 12> segment{};
    std::memcpy(segment.data(), head + 2, segment.size());
    std::uint64_t offset = 2;
    while (!IsStartOfFrame(segment[1])) {
        offset += BigEndian16(&segment[2]) + 2;
        if (size < offset + segment.size())
            return std::nullopt;
        in.clear();
        in.seekg(static_cast<std::streamoff>(offset));
        if (!ReadBytes(in, segment.data(), segment.size()) || segment[0] != 0xFF)
            return std::nullopt;
    }
    return ImageSize{BigEndian16(&segment[7]), BigEndian16(&segment[5])};
}

}  // namespace

std::optional<ImageSize> ProbeImageStream(std::istream& in, std::uint64_t size)
{
    if (size <= 23)
        return std::nullopt;
    std::array<unsigned char, 24> head{};
    if (!ReadBytes(in, head.data(), head.size()))
        return std::nullopt;
    if (head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF)
        return ProbeJpeg(in, size, head.data());
    if (std::memcmp(head.data(), "GIF", 3) == 0)
        return ImageSize{LittleEndian16(&head[6]), LittleEndian16(&head[8])};
    if (std::memcmp(head.data(), "\x89PNG\r\n\x1a\n", 8) == 0 && std::memcmp(&head[12], "IHDR", 4) == 0)
        return ImageSize{BigEndian32(&head[16]), BigEndian32(&head[20])};
    if (std::memcmp(head.data(), "ASTR", 4) == 0)
        return ImageSize{LittleEndian32(&head[12]), LittleEndian32(&head[16])};
    return std::nullopt;
}

std::optional<ImageSize> ProbeImageFile(const std::filesystem::path& path)
{
    if (path.native().ends_with(".svg"))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!in || error)
        return std::nullopt;
    return ProbeImageStream(in, size);
}

StripFrameLocation LocateStripFrame(std::istream& in, std::uint32_t index)
{
    StripFrameLocation location;
    std::array<unsigned char, 4> word{};
    if (!ReadBytes(in, word.data(), word.size())) {
        location.status = StripFrameLocation::Status::TruncatedHeader;
        return location;
    }
    if (std::memcmp(word.data(), "ASTR", 4) != 0)
        return location;
    std::array<unsigned char, 8> reservedAndCount{};
    if (!ReadBytes(in, reservedAndCount.data(), reservedAndCount.size())) {
        location.status = StripFrameLocation::Status::TruncatedHeader;
        return location;
    }
    location.count = LittleEndian32(&reservedAndCount[4]);
    if (index >= location.count) {
        location.status = StripFrameLocation::Status::BadIndex;
        return location;
    }
    in.clear();
    in.seekg(static_cast<std::streamoff>(20 + 4 * static_cast<std::uint64_t>(index)));
    if (!in || !ReadBytes(in, word.data(), word.size())) {
        location.status = StripFrameLocation::Status::TruncatedHeader;
        return location;
    }
    location.offset = LittleEndian32(word.data());
    location.status = StripFrameLocation::Status::Found;
    return location;
}

}  // namespace Velmara::JuceVelmaraLib::ImageFiles
