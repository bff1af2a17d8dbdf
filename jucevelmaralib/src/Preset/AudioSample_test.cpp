/*
 * Pins down the stored byte form of a sample record, its tolerance of damaged text, the samples
 * folder and the status texts. The log is captured where the number of messages matters as much as
 * the result.
 */
#include "jucevelmaralib/src/Preset/AudioSample.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using AudioSample = ISamplesManager::AudioSample;

// The lengths are given explicitly because the literals contain zero bytes, at which a plain
// conversion to string would stop.
const std::string kHeader = std::string("\x01\x16serialization::archive\x01\x0A\x00", 27) +
                            std::string("\x00\x00", 2);

TEST(AudioSample, SetNameKeepsAtMost255Characters)
{
    AudioSample sample;
    sample.SetName(std::string(300, 'a'));
    EXPECT_EQ(sample.nameLength, 255u);
    EXPECT_EQ(sample.GetName(), std::string(255, 'a'));
    sample.SetName("");
    EXPECT_EQ(sample.nameLength, 0u);
    // Equality covers the whole name array, so this fails if SetName leaves any of the 255 earlier
    // letters behind.
    EXPECT_EQ(sample, AudioSample());
}

TEST(AudioSample, WritesPortableIntegers)
{
    AudioSample sample;
    sample.SetName("kick");
    sample.first = 0;
    const std::string bytes = sample.ToString();
    // After the 256 name bytes come nameLength in two bytes, first in one and second in two.
    ASSERT_EQ(bytes.size(), kHeader.size() + 256 + 2 + 1 + 2);
    EXPECT_EQ(bytes.substr(0, kHeader.size()), kHeader);
    EXPECT_EQ(bytes.substr(kHeader.size(), 5), std::string("kick\0", 5));
    // A count byte precedes each value's own bytes: 4 is 01 04, 0 is the lone byte 00, and -1 is
    // FF 01, its count negative.
    EXPECT_EQ(bytes.substr(kHeader.size() + 256), std::string("\x01\x04\x00\xFF\x01", 5));
}

TEST(AudioSample, RoundTripKeepsNegativeAndLargeValues)
{
    // The values need different byte counts, and the last pair holds both ends of the 32-bit
    // range.
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {-1, -1}, {0, 1}, {-300, 70000}, {INT32_MIN, INT32_MAX}};
    for (const auto& [first, second] : cases) {
        AudioSample sample;
        sample.SetName("Pad/loop.wav");
        sample.first = first;
        sample.second = second;
        EXPECT_EQ(AudioSample::FromString(sample.ToString()), sample) << first << " " << second;
    }
}

TEST(AudioSample, DamagedTextsGiveANewRecord)
{
    Velmara::Testing::LogCapture log{"parameters"};
    EXPECT_EQ(AudioSample::FromString(""), AudioSample());
    EXPECT_EQ(AudioSample::FromString(std::string("\0abc", 4)), AudioSample());
    // Empty text and a leading zero byte are ordinary empty records, so they must not log an
    // error.
    EXPECT_TRUE(log.Lines().empty());

    AudioSample sample;
    sample.SetName("kick");
    const std::string bytes = sample.ToString();
    // In turn: the last byte cut off, a wrong beginning, and an integer whose count byte 9 is
    // followed by nothing.
    const std::string damaged[] = {bytes.substr(0, bytes.size() - 1), "\x01\x16not an archive at all....",
                                   bytes.substr(0, kHeader.size() + 256) + std::string("\x09", 1)};
    for (const std::string& text : damaged)
        EXPECT_EQ(AudioSample::FromString(text), AudioSample());
    EXPECT_EQ(log.LinesWith("[AudioSample]: Unable to deserialize audio sample data with error : ").size(),
              3u);
}

TEST(AudioSample, SamplesFolderIsCreatedInTheUserDataFolder)
{
    Velmara::Testing::LogCapture log({"description"}, "info");
    Velmara::Testing::TempFolder root;
    Velmara::Testing::ScopedEnvironment environment;
    // Must be set before the call, so that the folder is created under the temporary root.
    environment.Set("XDG_DATA_HOME", root.Path().string());
    const auto folder = ISamplesManager::GetSamplesFolder("R&B \"Pack\"/");
    EXPECT_EQ(folder, root.Path() / "Velmara/TessaroCenter/Samples/R&B \"Pack\"/");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // The paths are quoted, with "&" before each quote and ampersand inside.
    const std::string quoted = "\"" + root.Path().string() +
                               "/Velmara/TessaroCenter/Samples/R&&B &\"Pack&\"/\"";
    EXPECT_EQ(log.LinesWith("[CONF] Samples folder doesn't exist, creating it: " + quoted).size(), 1u);
    EXPECT_EQ(log.LinesWith("[CONF] Samples located on " + quoted).size(), 1u);
}

TEST(AudioSample, StatusTextsCoverTheCodesAndNothingElse)
{
    EXPECT_EQ(SampleStatusToString(ISamplesManager::kSuccess), "Success");
    EXPECT_EQ(SampleStatusToString(ISamplesManager::kPathDoesNotExist), "Path doesn't exist on filesystem");
    EXPECT_EQ(SampleStatusToString(ISamplesManager::kPathTooLong), "Path to sample file is too long");
    EXPECT_EQ(SampleStatusToString(-1), "");
    // The last valid code is 10, so 11 is the first one past the table.
    EXPECT_EQ(SampleStatusToString(11), "");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
