#include "jucevelmaralib/src/widgets/Keyboard/KeyPictures.h"

#include "basictools/core/CException.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using testing::StartsWith;

constexpr const char* kBadName =
    "Keyboard bitmap name not well formed : key_up_MIDI_bounds_POSXSTART_POSXEND ";
constexpr const char* kBadPart =
    "Keyboard bitmap name not well formed : key_up_MIDI_bounds_POSXSTART_POSXEND_top ";

KeyPictureFile File(const std::string& stem)
{
    return {stem, "pics/" + stem + ".png", "/res/pics/" + stem + ".png"};
}

// Up and down pictures for every note of the range, at x 10 per key.
std::vector<KeyPictureFile> FullRow(int first, int count)
{
    std::vector<KeyPictureFile> files;
    for (int note = first; note < first + count; ++note)
        for (const char* state : {"up", "down"})
            files.push_back(File(std::string("key_") + state + "_" + std::to_string(note) + "_bounds_" +
                                 std::to_string(10 * (note - first)) + "_0"));
    return files;
}

std::string ScanError(const std::vector<KeyPictureFile>& files, const KeyRange& range)
{
    try {
        ScanKeyPictures(files, range);
    } catch (const CException& e) {
        return e.what();
    }
    return "no error";
}

TEST(KeyPictures, EveryNoteOfTheRangeGetsItsPicturesAndOthersAreIgnored)
{
    std::vector<KeyPictureFile> files = FullRow(60, 2);
    files.push_back(File("key_up_62_bounds_30"));
    files.push_back(File("key_up_60_bounds"));
    files.push_back(File("key_up_61_bounds_101"));
    const KeyPictureTable table = ScanKeyPictures(files, {60, 2, 0.5f});
    ASSERT_EQ(table.keys.size(), 2u);
    EXPECT_FALSE(table.split);
    const KeyPictures& sharp = table.keys.at(61);
    EXPECT_EQ(sharp.up, "pics/key_up_61_bounds_101.png");
    EXPECT_EQ(sharp.upX, 50);
    EXPECT_EQ(sharp.down, "pics/key_down_61_bounds_10_0.png");
    EXPECT_EQ(sharp.downX, 5);
}

TEST(KeyPictures, SplitPicturesFillTheTopAndBottomParts)
{
    const std::vector<KeyPictureFile> files = {File("key_up_60_bounds_0_10_top"),
                                               File("key_up_60_bounds_0_10_bottom"),
                                               File("key_down_60_bounds_0_10_bottom")};
    const KeyPictureTable table = ScanKeyPictures(files, {60, 1});
    EXPECT_TRUE(table.split);
    const KeyPictures& key = table.keys.at(60);
    EXPECT_EQ(key.up, "pics/key_up_60_bounds_0_10_top.png");
    EXPECT_EQ(key.upBottom, "pics/key_up_60_bounds_0_10_bottom.png");
    EXPECT_EQ(key.downBottom, "pics/key_down_60_bounds_0_10_bottom.png");
    EXPECT_TRUE(key.down.empty());
}

TEST(KeyPictures, BadlyFormedNamesNameTheFile)
{
    struct Case {
        const char* stem;
        const char* message;
    };
    const Case cases[] = {
        {"key_up_60_100_200", kBadName},
        {"key_side_60_bounds_0_10", kBadName},
        {"pic_up_60_bounds_0", kBadName},
        {"key_up_60_bounds_0_10_middle", kBadPart},
        {"key_down_60_bounds_0_10_middle", kBadPart},
        {"key_up_C3_bounds_0", kBadName},
        {"key_up_60_bounds_left", kBadName},
        {"key_up_99999999999_bounds_0", kBadName},
    };
    for (const Case& c : cases)
        EXPECT_THAT(ScanError({File(c.stem)}, {60, 1}), StartsWith(c.message + File(c.stem).fullPath + "("))
            << c.stem;
}

TEST(KeyPictures, TheFolderMustHoldExactlyTheNotesOfTheRange)
{
    EXPECT_THAT(ScanError(FullRow(60, 2), {60, 3}),
                StartsWith("Nb keys in xml (3) is different of nb resources files (2)"));
    EXPECT_THAT(ScanError({}, {60, 1}),
                StartsWith("Nb keys in xml (1) is different of nb resources files (0)"));
}

TEST(KeyPictures, EvenGapsWidenEachWhiteKeyToTheSmallestGap)
{
    struct Case {
        int minimalSpacing;
        int cWidth;
        int dWidth;
    };
    // C, D and E with gaps 4 and 2; F# is black and has no previous white note.
    for (const Case& c : {Case{0, 12, 10}, Case{3, 11, 9}}) {
        std::vector<LaidOutKey> keys = {{60, 0, 10, 10}, {62, 14, 10, 10}, {64, 26, 10, 10}, {66, 40, 5, 5}};
        EXPECT_TRUE(EqualiseWhiteGaps(keys, c.minimalSpacing));
        EXPECT_EQ(keys[0].downWidth, c.cWidth) << c.minimalSpacing;
        EXPECT_EQ(keys[0].upWidth, c.cWidth) << c.minimalSpacing;
        EXPECT_EQ(keys[1].downWidth, c.dWidth) << c.minimalSpacing;
        EXPECT_EQ(keys[3].downWidth, 5);
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
