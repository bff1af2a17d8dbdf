#include "jucevelmaralib/src/samplememory/SndfileWrapper.h"

#include "jucevelmaralib/src/samplememory/testing/SoundFiles.h"

#include "basictools/testing/TestEnvironment.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::HasSubstr;

constexpr int kRate = 48000;
constexpr int kHeld = 64;

class SndfileWrapperTest : public ::testing::Test {
protected:
    // A FLAC file of kHeld frames, about a hundred bytes, whose header claims `claimed` frames.
    std::string FlacClaiming(int channels, std::uint64_t claimed)
    {
        const std::string path = Testing::WriteSoundFile(
            (folder.Path() / ("claims-" + std::to_string(claimed) + ".flac")).string(), channels, kRate,
            kHeld, [](int frame, int channel) { return (frame % 8) * 0.1f - channel * 0.05f; },
            SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
        Testing::ClaimFlacFrames(path, claimed);
        return path;
    }

    Velmara::Testing::TempFolder folder;
    SndfileWrapper reader;
};

TEST_F(SndfileWrapperTest, AClaimBeyondWhatTheFileHoldsTakesNoMoreRoomThanItsBytes)
{
    constexpr std::uint64_t kClaimed = 10'000'000;  // 208 s at 48 kHz
    for (const int channels : {1, 2}) {
        SCOPED_TRACE(channels);
        std::vector<float> first;
        std::vector<float> second;
        const std::string path = FlacClaiming(channels, kClaimed);
        ASSERT_TRUE(reader.Open(path));
        ASSERT_EQ(reader.Info().frames, static_cast<std::int64_t>(kClaimed));

        EXPECT_FALSE(reader.ReadAll(first, second, 0));
        EXPECT_EQ(first.size(), static_cast<std::size_t>(kHeld));
        EXPECT_NEAR(first[9], 0.1f, 1e-4f);
        EXPECT_LE(first.capacity(), std::filesystem::file_size(path));
        if (channels == 2) {
            EXPECT_EQ(second.size(), static_cast<std::size_t>(kHeld));
            EXPECT_NEAR(second[9], 0.05f, 1e-4f);
            EXPECT_LE(second.capacity(), std::filesystem::file_size(path));
        }
    }
}

TEST_F(SndfileWrapperTest, AFileLongerThanTheMaximumIsRefusedSayingSo)
{
    std::vector<float> first;
    std::vector<float> second;
    ASSERT_TRUE(reader.Open(FlacClaiming(1, 500'000'000)));
    try {
        reader.ReadAll(first, first, 0);
        ADD_FAILURE() << "read";
    } catch (const std::length_error& error) {
        EXPECT_STREQ(
            error.what(),
            "The file lasts longer than the 10 minutes a sample may last: 500000000 frames at 48000 Hz.");
    }
    EXPECT_LE(first.capacity(), static_cast<std::size_t>(kHeld));

    // Exactly the maximum is read; a limit of the caller's own keeps the read within it.
    ASSERT_TRUE(reader.Open(FlacClaiming(1, SndfileWrapper::kMaxSeconds * kRate)));
    EXPECT_FALSE(reader.ReadAll(first, first, 0));
    EXPECT_EQ(first.size(), static_cast<std::size_t>(kHeld));
    ASSERT_TRUE(reader.Open(FlacClaiming(2, 500'000'000)));
    EXPECT_FALSE(reader.ReadAll(first, second, 1000));
    EXPECT_EQ(second.size(), static_cast<std::size_t>(kHeld));
}

TEST_F(SndfileWrapperTest, AWholeFileReadsEveryFrameOfEachChannel)
{
    std::vector<float> first;
    std::vector<float> second;
    const std::string path = Testing::WriteSoundFile(
        (folder.Path() / "long.wav").string(), 2, kRate, 100'000,
        [](int frame, int channel) { return channel == 0 ? frame / 100'000.0f : -0.5f; });
    ASSERT_TRUE(reader.Open(path));
    EXPECT_TRUE(reader.ReadAll(first, second, 0));
    ASSERT_EQ(first.size(), 100'000u);
    EXPECT_FLOAT_EQ(first.back(), 99'999 / 100'000.0f);
    EXPECT_FLOAT_EQ(second.back(), -0.5f);

    // The same vector twice keeps the second channel; mono reads past its first block.
    ASSERT_TRUE(reader.Open(path));
    EXPECT_TRUE(reader.ReadAll(first, first, 0));
    EXPECT_EQ(first.size(), 100'000u);
    EXPECT_FLOAT_EQ(first.front(), -0.5f);
    const std::string mono = Testing::WriteSoundFile((folder.Path() / "mono.wav").string(), 1, kRate, 100'000,
                                                     [](int frame, int) { return frame / 100'000.0f; });
    ASSERT_TRUE(reader.Open(mono));
    EXPECT_TRUE(reader.ReadAll(first, second, 0));
    ASSERT_EQ(first.size(), 100'000u);
    EXPECT_FLOAT_EQ(first[70'000], 0.7f);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
