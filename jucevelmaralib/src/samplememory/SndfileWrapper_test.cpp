/*
 * Checks the reader against small files written into a temporary folder, and the run-time library
 * loading beneath it. The fixture supplies the folder, a log capture and a reader; FLAC files
 * whose headers claim far more frames than they hold test the limits on memory and length. The
 * loading tests use the process's library, a path that does not exist, and an accessor that fails
 * a set number of times before it succeeds.
 */
#include "jucevelmaralib/src/samplememory/SndfileWrapper.h"

#include "jucevelmaralib/src/samplememory/SndfileLibrary.h"
#include "jucevelmaralib/src/samplememory/testing/SoundFiles.h"

#include "basictools/system/Resources.h"
#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr const char* kMissingLibrary = "/nonexistent/libsndfile.so.1";

// The tests' expected numbers rest on these two: at 48000 Hz the ten-minute maximum is 28,800,000
// frames, and a read that meets a false claim stops at 64.
constexpr int kRate = 48000;
constexpr int kHeld = 64;

class SndfileWrapperTest : public ::testing::Test {
protected:
    // A FLAC file of kHeld frames, about a hundred bytes, whose header claims `claimed` frames.
    std::string FlacClaiming(int channels, std::uint64_t claimed)
    {
        // The samples repeat every 8 frames, stepping by 0.1, with the second channel 0.05 lower,
        // so an expected value can be worked out from the frame number.
        const std::string path = Testing::WriteSoundFile(
            (folder.Path() / ("claims-" + std::to_string(claimed) + ".flac")).string(), channels, kRate,
            kHeld, [](int frame, int channel) { return (frame % 8) * 0.1f - channel * 0.05f; },
            SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
        // Only the header's count changes after writing; the encoded audio still holds kHeld
        // frames.
        Testing::ClaimFlacFrames(path, claimed);
        return path;
    }

    Velmara::Testing::TempFolder folder;
    Velmara::Testing::LogCapture log{"audio_engine"};
    // Declared last and so destroyed first: the file is closed before the folder object goes.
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

        // False because 64 frames are fewer than the 10,000,000 wanted, yet the decoded ones are
        // kept.
        EXPECT_FALSE(reader.ReadAll(first, second, 0));
        EXPECT_EQ(first.size(), static_cast<std::size_t>(kHeld));
        // Frame 9 is 9 % 8 = 1 step, so 0.1, and 0.05 in the second channel. The tolerance allows
        // for rounding to 16 bits.
        EXPECT_NEAR(first[9], 0.1f, 1e-4f);
        // Room for the claimed frames would be millions of floats; the reservation is bounded by
        // the file's size instead, about a hundred.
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
    // 500,000,000 frames at 48000 Hz last about 10,417 seconds, well over the 600 allowed.
    ASSERT_TRUE(reader.Open(FlacClaiming(1, 500'000'000)));
    try {
        reader.ReadAll(first, first, 0);
        ADD_FAILURE() << "read";
    } catch (const std::length_error& error) {
        EXPECT_STREQ(
            error.what(),
            "The file lasts longer than the 10 minutes a sample may last: 500000000 frames at 48000 Hz.");
    }
    // The exception comes from counting the frames, before the vector is touched, so no room was
    // taken for them.
    EXPECT_LE(first.capacity(), static_cast<std::size_t>(kHeld));

    // Exactly the maximum is read; a limit of the caller's own keeps the read within it.
    ASSERT_TRUE(reader.Open(FlacClaiming(1, SndfileWrapper::kMaxSeconds * kRate)));
    // The count equals the limit and the check refuses only what exceeds it, so decoding starts;
    // the result is false because just 64 frames are there.
    EXPECT_FALSE(reader.ReadAll(first, first, 0));
    EXPECT_EQ(first.size(), static_cast<std::size_t>(kHeld));
    ASSERT_TRUE(reader.Open(FlacClaiming(2, 500'000'000)));
    // One second cuts the claim to 48,000 frames before the length check, so nothing is thrown.
    EXPECT_FALSE(reader.ReadAll(first, second, 1000));
    EXPECT_EQ(second.size(), static_cast<std::size_t>(kHeld));
}

// The length of 100,000 frames is chosen to need several reads: in stereo 195 blocks of 512 and a
// last one of 160, in mono one of 65,536 and one of 34,464.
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
    // The first channel would give 0 here, so -0.5 shows that the second one was kept.
    EXPECT_FLOAT_EQ(first.front(), -0.5f);
    const std::string mono = Testing::WriteSoundFile((folder.Path() / "mono.wav").string(), 1, kRate, 100'000,
                                                     [](int frame, int) { return frame / 100'000.0f; });
    ASSERT_TRUE(reader.Open(mono));
    EXPECT_TRUE(reader.ReadAll(first, second, 0));
    ASSERT_EQ(first.size(), 100'000u);
    // Frame 70,000 lies in the second mono block, so this also checks the offset at which that
    // block is written.
    EXPECT_FLOAT_EQ(first[70'000], 0.7f);
}

TEST(SndfileLibraryTest, BindsTheSystemLibraryAndLeavesMissingExportsEmpty)
{
    const SndfileLibrary& library = SndfileLibrary::Get();
    // The same address twice: later calls return the object the first one made.
    EXPECT_EQ(&library, &SndfileLibrary::Get());
    for (const bool bound :
         {static_cast<bool>(library.sf_open), static_cast<bool>(library.sf_close),
          static_cast<bool>(library.sf_readf_float), static_cast<bool>(library.sf_strerror),
          static_cast<bool>(library.sf_writef_float), static_cast<bool>(library.sf_command),
          static_cast<bool>(library.sf_open_virtual), static_cast<bool>(library.sf_readf_short)})
        EXPECT_TRUE(bound);
    // The wide-character open exists only in Windows builds of libsndfile.
    EXPECT_THROW(library.sf_wchar_open(L"x.wav", SFM_READ, nullptr), std::bad_function_call);
}

TEST(SndfileLibraryTest, ALibraryThatCannotBeLoadedSaysWhereAndWhy)
{
    try {
        SndfileLibrary library(kMissingLibrary);
        ADD_FAILURE() << "loaded";
    } catch (const std::runtime_error& error) {
        // The path is expected twice, once from the class's own message and once at the start of
        // the loader's text.
        EXPECT_THAT(error.what(), StartsWith(std::string("ERROR : unable to load libsndfile at ") +
                                             kMissingLibrary + ": " + kMissingLibrary));
    }
}

// The process's library as a missing file until `missingOpens` attempts have failed.
int missingOpens = 0;
const SndfileLibrary& LibraryMissingAtFirst()
{
    // A static whose constructor throws stays uninitialised, so the next call runs this
    // initialiser again. With missingOpens at 2, two calls fail and the third loads the real
    // library; after that the initialiser does not run again, so failures can be seen only before
    // the first success in the process.
    static const SndfileLibrary library(missingOpens-- > 0
                                            ? std::string(kMissingLibrary)
                                            : Resources::GetInstance()->GetDyLibFullPath("libsndfile-2"));
    return library;
}

TEST_F(SndfileWrapperTest, WhileTheLibraryIsMissingEveryOpenFailsAndALaterOneLoadsIt)
{
    const std::string path = Testing::WriteSoundFile((folder.Path() / "good.wav").string(), 1, kRate, kHeld,
                                                     [](int, int) { return 0.25f; });
    SndfileWrapper wrapper(&LibraryMissingAtFirst);
    missingOpens = 2;
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        // EXPECT_THROW checks only the type, so the inner handler checks the message and rethrows.
        EXPECT_THROW(
            {
                try {
                    wrapper.Open(path);
                } catch (const std::runtime_error& error) {
                    EXPECT_THAT(error.what(), StartsWith("ERROR : unable to load libsndfile at "));
                    throw;
                }
            },
            std::runtime_error);
        EXPECT_FALSE(wrapper.IsOpen());
    }
    // The same wrapper succeeds now, because it asks its accessor again at each open and keeps no
    // failure.
    EXPECT_TRUE(wrapper.Open(path));
    EXPECT_EQ(wrapper.Info().frames, kHeld);
}

// Covers a path with no file, a file with unusable content and a folder; each must return false
// without throwing.
TEST_F(SndfileWrapperTest, AFileItCannotReadFailsSayingWhyAndLeavesNoneOpen)
{
    const struct {
        const char* what;
        std::string path;
    } cases[] = {
        {"missing", (folder.Path() / "missing.wav").string()},
        {"not a sound", folder.WriteFile("notes.wav", "not a sound file at all")},
        {"a folder", folder.Path().string()},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_FALSE(reader.Open(test.path));
        EXPECT_FALSE(reader.IsOpen());
        EXPECT_FALSE(SndfileWrapper::GetLastErrorText().empty());
        // The bracketed prefix matches the name of the method that logs the failure.
        EXPECT_THAT(log.LinesWith("[open_impl] libsndfile error: "), testing::Not(testing::IsEmpty()));
        std::vector<float> samples{1.0f};
        EXPECT_EQ(reader.ReadFrames(samples.data(), 1), 0);
    }
}

TEST_F(SndfileWrapperTest, AGoodFileOpensWithItsFormatAndAnEmptyPathClosesIt)
{
    const std::string path =
        Testing::WriteSoundFile((folder.Path() / "good.wav").string(), 2, 44100, kHeld,
                                [](int frame, int channel) { return channel ? -0.5f : frame / 100.0f; });
    ASSERT_TRUE(reader.Open(path));
    EXPECT_TRUE(reader.IsOpen());
    EXPECT_EQ(reader.Info().frames, kHeld);
    EXPECT_EQ(reader.Info().samplerate, 44100);
    EXPECT_EQ(reader.Info().channels, 2);
    std::vector<float> first;
    std::vector<float> second;
    EXPECT_TRUE(reader.ReadAll(first, second, 0));
    // Frame 10 of the first channel is 10 / 100; the second channel is constant, so swapped
    // channels would show.
    EXPECT_FLOAT_EQ(first[10], 0.1f);
    EXPECT_FLOAT_EQ(second[10], -0.5f);

    EXPECT_TRUE(reader.Open(""));
    EXPECT_FALSE(reader.IsOpen());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
