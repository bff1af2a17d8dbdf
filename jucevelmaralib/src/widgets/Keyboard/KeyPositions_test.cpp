#include "jucevelmaralib/src/widgets/Keyboard/KeyPositions.h"

#include "basictools/core/CException.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using testing::StartsWith;

KeyPositionFolder Folder(const std::string& name, std::initializer_list<const char*> stems)
{
    KeyPositionFolder folder{name, {}};
    for (const char* stem : stems)
        folder.files.push_back({stem, name + "/" + stem + ".png", "/res/" + name + "/" + stem + ".png"});
    return folder;
}

std::string ScanError(const std::vector<KeyPositionFolder>& folders, const KeyRange& range)
{
    try {
        ScanKeyPositions(folders, range);
    } catch (const CException& e) {
        return e.what();
    }
    return "no error";
}

TEST(KeyPositions, PositionsOneToEightFillTheirSlotsAndOthersAreLeftOut)
{
    const std::vector<KeyPositionFolder> folders = {
        Folder("key_60", {"lower_pos_1_x_5", "pos_2_x_7", "upper_pos_1_x_6", "pos_9_x_1", "pos_0_x_1"}),
        Folder("key_61", {"pos_1_x_14"}), Folder("key_62", {"pos_1_x_20"}), Folder("notes", {"readme"}),
        Folder("key_70", {"anything"})};
    const std::map<int, KeyPositions> keys = ScanKeyPositions(folders, {60, 3});
    ASSERT_EQ(keys.size(), 3u);
    const KeyPositions& c = keys.at(60);
    EXPECT_EQ(c.lower[0], "key_60/lower_pos_1_x_5.png");
    EXPECT_EQ(c.upper[0], "key_60/upper_pos_1_x_6.png");
    EXPECT_EQ(c.x[0], 6) << "the part read last gives the shared x";
    EXPECT_EQ(c.upper[1], "key_60/pos_2_x_7.png");
    EXPECT_EQ(c.x[1], 7);
    for (std::size_t slot = 2; slot < 8; ++slot)
        EXPECT_TRUE(c.upper[slot].empty()) << slot;
}

TEST(KeyPositions, BadNamesAndMissingKeysFail)
{
    constexpr const char* kBad =
        "EightPositionsKeyboard bitmap name not well formed : key_up_MIDI_bounds_POSXSTART_POSXEND ";
    EXPECT_THAT(ScanError({Folder("key_60", {"pos_x_1"})}, {60, 1}),
                StartsWith(std::string(kBad) + "/res/key_60/pos_x_1.png"));
    EXPECT_THAT(ScanError({Folder("key_60", {"pos_one_x_1"})}, {60, 1}), StartsWith(kBad));
    EXPECT_THAT(ScanError({Folder("key_60", {"pos_1_x_1"})}, {60, 2}),
                StartsWith("Nb keys in xml (2) is different of nb resources files (1)"));
}

TEST(KeyPositions, APositionCombinesTheKeyAndItsLeftNeighbours)
{
    EXPECT_EQ(KeyPositionIndex(false, true, false), 2);
    EXPECT_EQ(KeyPositionIndex(true, true, false), 3);
    EXPECT_EQ(KeyPositionIndex(true, false, true), 5);
    struct Case {
        int note;
        int neighbour;
    };
    for (const Case& c : {Case{60, 62}, Case{61, 62}, Case{64, 65}, Case{71, 72}, Case{70, 71}})
        EXPECT_EQ(RightNeighbour(c.note), c.neighbour) << c.note;
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
