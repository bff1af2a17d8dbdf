/*
 * Checks the sample loading helpers directly, without any component or file on disk. Durations are
 * tested with single values, while the other tests walk tables of cases in which each row holds
 * the inputs and the expected result. A failing row is named by its trace text or by its streamed
 * paths, so rows can be added without touching the loops.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/SampleLoading.h"

#include <gtest/gtest.h>

#include <limits>

namespace Velmara::JuceVelmaraLib {
namespace {

TEST(SampleLoading, DurationIsRoundedDownWithoutOverflow)
{
    // 17640 / 44100 is exactly 0.4 s, while 44099 frames are 999.98 ms and must not round up to
    // 1000.
    EXPECT_EQ(DurationMilliseconds(17640, 44100), 400u);
    EXPECT_EQ(DurationMilliseconds(44099, 44100), 999u);
    const std::int64_t huge = std::numeric_limits<std::int64_t>::max();
    // At 1000 frames a second the milliseconds equal the frames, so the result fits although
    // frames * 1000 would not.
    EXPECT_EQ(DurationMilliseconds(huge, 1000), static_cast<std::uint64_t>(huge));
}

TEST(SampleLoading, DurationsOutsideTheLimitsAreRejectedWithTheirLimit)
{
    struct Case {
        const char* what;
        std::uint64_t duration;
        std::uint32_t minimum;
        std::uint32_t maximum;
        const char* rejection;  // null: accepted
    };
    // The maximum is printed with integer division, so 1500 ms reads as "1 seconds", whereas the
    // minimum keeps its fraction. The two rows that sit exactly on a limit pin both ends as
    // inclusive.
    const Case cases[] = {
        {"shorter than half a second", 400, 500, 0xFFFFFFFF, "Sample is shorter than 0.5 seconds "},
        {"a whole minimum has no point", 1999, 2000, 0xFFFFFFFF, "Sample is shorter than 2 seconds "},
        {"longer, the maximum in whole seconds", 2000, 0, 1500, "Sample is longer than 1 seconds "},
        {"exactly at the minimum", 500, 500, 1500, nullptr},
        {"exactly at the maximum", 1500, 500, 1500, nullptr},
        {"no limits", 0, 0, 0xFFFFFFFF, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<std::string> rejection = DurationRejection(c.duration, c.minimum, c.maximum);
        // A null text must not reach std::string, so accepted rows are compared with nullopt
        // instead.
        if (c.rejection)
            EXPECT_EQ(rejection, std::string(c.rejection));
        else
            EXPECT_EQ(rejection, std::nullopt);
    }
}

TEST(SampleLoading, ShortNamesTakeTheFileNameWithoutExtensionAtTheParameterLength)
{
    struct Case {
        const char* path;
        std::size_t length;
        // A std::string rather than a const char*, because the expected names hold zero bytes and
        // their size counts in the comparison.
        std::string name;
    };
    // The rows cover padding, cutting, a folder with a trailing separator, backslashes, a name
    // with two dots that loses only the last part, and an empty path that still yields the full
    // length.
    const Case cases[] = {
        {"/S/Drums/kick.wav", 12, std::string("kick") + std::string(8, '\0')},
        {"/S/Drums/kick-long-sample.wav", 12, "kick-long-sa"},
        {"/S/Drums/Toms/", 12, std::string("Toms") + std::string(8, '\0')},
        {"C:\\S\\Drums\\snare.aiff", 5, "snare"},
        {"/S/a.b.wav", 4, std::string("a.b") + '\0'},
        {"", 2, std::string(2, '\0')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortSampleName(c.path, c.length), c.name) << c.path;
}

TEST(SampleLoading, PathsMatchWholeFilesOrFoldersOnAComponentBoundary)
{
    struct Case {
        const char* path;
        const char* current;
        bool folder;
        bool matches;
    };
    // The folder rows include near misses: "/S/Drums2" is no parent, "/S/Dru" ends inside a
    // component, and the file's own path does not count as a folder holding it.
    const Case cases[] = {
        {"/S/Drums/kick.wav", "/S/Drums/kick.wav", false, true},
        {"\\S\\Drums\\kick.wav", "/S/Drums/kick.wav", false, true},
        {"/S/Drums/kick", "/S/Drums/kick.wav", false, false},
        {"/S/Drums/kick.wav.bak", "/S/Drums/kick.wav", false, false},
        {"/S/Drums", "/S/Drums/kick.wav", true, true},
        {"/S/Drums/", "/S/Drums/kick.wav", true, true},
        {"/S", "/S/Drums/kick.wav", true, true},
        {"/S/Drums2", "/S/Drums/kick.wav", true, false},
        {"/S/Dru", "/S/Drums/kick.wav", true, false},
        {"/S/Drums/kick.wav", "/S/Drums/kick.wav", true, false},
        {"", "/S/Drums/kick.wav", true, false},
        {"", "/S/Drums/kick.wav", false, false},
        {"/S/Drums", "", true, false},
        {"", "", false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesSamplePath(c.path, c.current, c.folder), c.matches)
            << c.path << " / " << c.current << (c.folder ? " as folder" : " as file");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
