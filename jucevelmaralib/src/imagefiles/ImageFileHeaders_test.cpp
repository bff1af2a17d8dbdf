#include "jucevelmaralib/src/imagefiles/ImageFileHeaders.h"

#include "jucevelmaralib/src/imagefiles/testing/ImageBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Velmara::JuceVelmaraLib::ImageFiles {
namespace {

using Status = StripFrameLocation::Status;

std::optional<ImageSize> Probe(const std::string& bytes)
{
    std::istringstream in(bytes);
    return ProbeImageStream(in, bytes.size());
}

TEST(ProbeImage, ReadsSizesFromEachHeader)
{
    EXPECT_EQ(Probe(ImageBytes::PngHeader(640, 480)), (ImageSize{640, 480}));
    EXPECT_EQ(Probe(ImageBytes::PngHeader(0, 0)), (ImageSize{0, 0}));
    EXPECT_EQ(Probe(ImageBytes::JpegHeader(300, 200)), (ImageSize{300, 200}));
    EXPECT_EQ(Probe(ImageBytes::GifHeader(17, 513)), (ImageSize{17, 513}));
    EXPECT_EQ(Probe(ImageBytes::BuildStrip({"x"}, 48, 64)), (ImageSize{48, 64}));
}

TEST(ProbeImage, ShortOrUnknownContentHasNoSize)
{
    EXPECT_FALSE(Probe(ImageBytes::PngHeader(1, 1).substr(0, 23)));
    EXPECT_FALSE(Probe(std::string(40, 'x')));
    // A JPEG whose next segment header does not start with 0xFF, or lies past the end.
    std::string broken = ImageBytes::JpegHeader(3, 2);
    broken[20] = 0;
    EXPECT_FALSE(Probe(broken));
    EXPECT_FALSE(Probe(ImageBytes::JpegHeader(3, 2).substr(0, 25)));
}

TEST(ProbeImage, FilesAreReadFromDiskExceptSvgNames)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::filesystem::path png = folder / "imagefiles-probe-test.png";
    const std::filesystem::path svg = folder / "imagefiles-probe-test.svg";
    std::ofstream(png, std::ios::binary) << ImageBytes::PngHeader(5, 6);
    std::ofstream(svg, std::ios::binary) << ImageBytes::PngHeader(5, 6);
    EXPECT_EQ(ProbeImageFile(png), (ImageSize{5, 6}));
    EXPECT_FALSE(ProbeImageFile(svg));
    EXPECT_FALSE(ProbeImageFile(folder / "imagefiles-probe-test-missing.png"));
    std::filesystem::remove(png);
    std::filesystem::remove(svg);
}

TEST(LocateStripFrame, FindsEveryFrameAndRefusesBadInput)
{
    const std::string strip = ImageBytes::BuildStrip({"aa", "bbb", "c"}, 4, 4, 0xdeadbeef);
    struct Case {
        std::string bytes;
        std::uint32_t index;
        Status status;
        std::uint64_t offset;
    };
    const Case cases[] = {
        {strip, 0, Status::Found, 32},
        {strip, 1, Status::Found, 34},
        {strip, 2, Status::Found, 37},
        {strip, 3, Status::BadIndex, 0},
        {strip, 0xffffffff, Status::BadIndex, 0},
        {strip.substr(0, 10), 0, Status::TruncatedHeader, 0},
        {strip.substr(0, 3), 0, Status::TruncatedHeader, 0},
        {strip.substr(0, 26), 2, Status::TruncatedHeader, 0},
        {"ASTX" + strip.substr(4), 0, Status::NotAStrip, 0},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.bytes);
        const StripFrameLocation location = LocateStripFrame(in, c.index);
        EXPECT_EQ(location.status, c.status) << c.index << " of " << c.bytes.size() << " bytes";
        EXPECT_EQ(location.offset, c.offset);
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::ImageFiles
