/*
 * Checks the row lists, path rules and selection moves against real temporary folders and small
 * tables of cases. The listing tests build a folder tree, call the function and compare names in
 * order, since the order is part of the result. The walk across banks runs on FakeLists, which
 * moves by the real WrapTarget, so LoadRelative and the wrap rules are tested together. Tables
 * carry a label or the inputs into the failure message to show which case broke.
 */
#include "jucevelmaralib/src/SampleBrowser/SampleBrowserModel.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using Velmara::Testing::LogCapture;
using Velmara::Testing::TempFolder;

namespace Velmara::JuceVelmaraLib::SampleBrowserModel {
namespace {

// Reduces rows to their names, so one comparison covers both content and order.
std::vector<std::string> RowNames(const std::vector<BankRow>& rows)
{
    std::vector<std::string> names;
    for (const BankRow& row : rows)
        names.push_back(row.name);
    return names;
}

TEST(SampleBrowserModelTest, AnEmptyRootGetsTheDefaultUserBankListedAfterTheFactoryBanks)
{
    TempFolder root;
    // Pads is made before Drums, so the expected order proves the sorting. No "User" folder is
    // made here: the listing has to create it along with "Mine".
    root.MakeFolder("Factory/Pads");
    root.MakeFolder("Factory/Drums");
    const BankListSettings settings{.defaultUserBank = "Mine", .additionalElement = "All"};
    const std::vector<BankRow> rows = ListBankRows(root.Path(), settings);
    EXPECT_TRUE(fs::is_directory(root.Path() / "User" / "Mine"));
    EXPECT_EQ(RowNames(rows), (std::vector<std::string>{"All", "Drums", "Pads", "Mine"}));
    // Row 1 is the factory bank "Drums" and row 3 the default user bank, which is both fixed and
    // deletable.
    EXPECT_TRUE(rows[1].fixed && rows[1].withLogo && !rows[1].deletable);
    EXPECT_TRUE(rows[3].fixed && !rows[3].withLogo && rows[3].deletable);
}

TEST(SampleBrowserModelTest, UserBanksFollowTheDefaultOneAndIgnoredBanksAreHiddenInBothRoots)
{
    TempFolder root;
    // "ab" shows that ignored names match whole, not by prefix. "Zed" is expected before "c"
    // because capitals sort first by byte value.
    for (const char* folder : {"Factory/a", "Factory/b", "Factory/ab", "User/b", "User/Zed", "User/c"})
        root.MakeFolder(folder);
    // A plain file among the banks must not become a row.
    root.WriteFile("User/loose.wav", "x");
    const BankListSettings settings{.defaultUserBank = "Mine", .ignored = SplitIgnoredBanks("a,b")};
    const std::vector<BankRow> rows = ListBankRows(root.Path(), settings);
    EXPECT_EQ(RowNames(rows), (std::vector<std::string>{"ab", "Mine", "Zed", "c"}));
    EXPECT_FALSE(rows[2].fixed);
}

TEST(SampleBrowserModelTest, BanksAreReadOneSubfolderDeeperWhenOneIsGiven)
{
    TempFolder root;
    root.MakeFolder("Factory/Set/Keys");
    // "Flat" lies beside "Set", not in it, so it must be missing from the rows.
    root.MakeFolder("Factory/Flat");
    const BankListSettings settings{.showUser = false, .bankSubfolder = "Set"};
    EXPECT_EQ(RowNames(ListBankRows(root.Path(), settings)), (std::vector<std::string>{"Keys"}));
    // With user banks switched off, the listing must not create their folder either.
    EXPECT_FALSE(fs::exists(root.Path() / "User"));
    EXPECT_EQ(BankSubfolderSuffix("Set"), "/Set");
    EXPECT_EQ(BankSubfolderSuffix(""), "");
}

TEST(SampleBrowserModelTest, AUserFolderThatCannotBeMadeIsLoggedAndShowsNoUserBank)
{
    LogCapture log{"sample"};
    TempFolder root;
    // A file named "User" makes the creation of the folder fail, so the later steps are skipped
    // and exactly one line is logged.
    root.WriteFile("User", "a file in the way");
    const BankListSettings settings{.showFactory = false, .defaultUserBank = "Mine"};
    EXPECT_TRUE(ListBankRows(root.Path(), settings).empty());
    EXPECT_EQ(log.LinesWith("Failed to create sample default user bank directory: ").size(), 1u)
        << log.Text();
}

TEST(SampleBrowserModelTest, TheWildcardAcceptsItsExtensionsInAnyLetterCase)
{
    TempFolder bank;
    // "b.WAV" must be found by a lower-case extension and keep its own spelling, while "c.wav.bak"
    // ends in another extension.
    for (const char* file : {"b.WAV", "a.aiff", "notes.txt", "c.wav.bak"})
        bank.WriteFile(file, "x");
    // A folder with a matching name is not a sample file.
    bank.MakeFolder("d.wav");
    const std::string base = bank.Path().generic_string();
    EXPECT_EQ(ListSampleFiles(bank.Path(), ParseWildcard("*.wav;*.AIFF")),
              (std::vector<std::string>{base + "/a.aiff", base + "/b.WAV"}));
    EXPECT_EQ(ParseWildcard("*.wav"), (std::vector<std::string>{".wav"}));
}

struct WrapCase {
    int selected;
    int delta;
    int count;
    int expected;
};

TEST(SampleBrowserModelTest, WrappingMovesFollowTheirStartingRow)
{
    // From none by 5 of 4 the target would be row 4, which is out of range. From row 2 by 3 of 4,
    // 5 mod 4 gives row 1. From row 0 by -1 there is no target, unlike from row 1, where the same
    // step reaches row 0.
    const std::vector<WrapCase> cases = {
        {-1, 1, 4, 0},  {-1, 4, 4, 3}, {-1, -1, 4, 0}, {-1, 5, 4, -1}, {0, 4, 4, 3},   {0, 1, 4, 1},
        {0, -1, 4, -1}, {2, 3, 4, 1},  {1, -1, 4, 0},  {3, 1, 4, 0},   {-1, 1, 0, -1},
    };
    for (const WrapCase& c : cases)
        EXPECT_EQ(WrapTarget(c.selected, c.delta, c.count), c.expected)
            << "from " << c.selected << " by " << c.delta << " of " << c.count;
}

TEST(SampleBrowserModelTest, UpAndDownWrapAtTheEndsAndStartAtTheFirstRow)
{
    EXPECT_EQ(KeyUpTarget(-1, 3), 0);
    EXPECT_EQ(KeyUpTarget(0, 3), 2);
    EXPECT_EQ(KeyUpTarget(2, 3), 1);
    EXPECT_EQ(KeyDownTarget(-1, 3), 0);
    EXPECT_EQ(KeyDownTarget(2, 3), 0);
    // In a list of one row, both keys come back to that row: 1 mod 1 is 0, and the last row is
    // also row 0.
    EXPECT_EQ(KeyDownTarget(0, 1), 0);
    EXPECT_EQ(KeyUpTarget(0, 1), 0);
    EXPECT_EQ(KeyDownTarget(-1, 0), -1);
}

struct LocateCase {
    const char* what;
    std::string path;  // relative to the root unless absolute
    std::string suffix;
    SampleLocation expected;
};

TEST(SampleBrowserModelTest, ASamplePathIsPlacedInTheFolderLayout)
{
    TempFolder root;
    root.MakeFolder("Factory/Drums");
    const std::string base = root.Path().string();
    // Just "Factory/Drums" exists on disk; the user paths still resolve, because the root is
    // looked up on disk and the rest is taken apart as text. The "Default" bank in the expected
    // values comes from the argument, not from a folder.
    const std::vector<LocateCase> cases = {
        {"factory bank", base + "/Factory/Drums/kick.wav", "", {"Factory", "Drums", "kick"}},
        {"user bank", base + "/User/Mine/snare.wav", "", {"User", "Mine", "snare"}},
        {"backslashes", base + "\\User\\Mine\\snare.wav", "", {"User", "Mine", "snare"}},
        {"with subfolder", base + "/User/Set/Mine/hat.wav", "/Set", {"User/Set", "Mine", "hat"}},
        {"foreign folder below the root", base + "/Other/Mine/tom.wav", "", {"Factory", "Default", "tom"}},
        {"outside the root", "/elsewhere/Factory/Drums/clap.wav", "", {"Factory", "Default", "clap"}},
        {"shorter than the root", "/a.wav", "", {"Factory", "Default", "a"}},
    };
    for (const LocateCase& c : cases)
        EXPECT_EQ(LocateSample(c.path, base, c.suffix, "Default"), c.expected) << c.what;
}

TEST(SampleBrowserModelTest, TheRootIsRecognisedByIdentityNotByText)
{
    TempFolder root;
    root.MakeFolder("Samples/Factory/Drums");
    // The equal length matters: LocateSample cuts the path at the length of the root before
    // comparing the two folders on disk.
    fs::create_directory_symlink(root.Path() / "Samples", root.Path() / "Aliases");  // as long as the root
    const std::string linked = (root.Path() / "Aliases").string();
    const SampleLocation location =
        LocateSample(linked + "/Factory/Drums/kick.wav", (root.Path() / "Samples").string(), "", "Default");
    EXPECT_EQ(location, (SampleLocation{"Factory", "Drums", "kick"}));
}

TEST(SampleBrowserModelTest, OnlyEntriesBelowTheRootAreInsideItAndLinksAreNotFollowed)
{
    TempFolder root;
    TempFolder outside;
    outside.WriteFile("Kept/keep.wav", "x");
    root.WriteFile("User/Mine/a.wav", "x");
    // The link sits in the tree but its target does not, so the link counts as inside and the file
    // reached through it as outside.
    fs::create_directory_symlink(outside.Path() / "Kept", root.Path() / "User" / "Linked");
    const fs::path base = root.Path();
    // The paths with ".." are folded before the check and end above the base. The one below
    // "Missing" fails because its parent cannot be resolved.
    const std::vector<std::pair<fs::path, bool>> cases = {
        {base / "User/Mine/a.wav", true},
        {base / "User/Mine/", true},
        {base / "User/Linked", true},
        {base / "User/Linked/keep.wav", false},
        {base, false},
        {base / "User/../..", false},
        {base / "User/../../elsewhere", false},
        {outside.Path() / "Kept/keep.wav", false},
        {base / "Missing/a.wav", false},
    };
    for (const auto& [path, inside] : cases)
        EXPECT_EQ(IsInsideFolder(path, base), inside) << path;
}

// Banks of the given sizes; choosing a bank clears the sample selection, as a refill does.
class FakeLists : public IRelativeLoadLists {
public:
    FakeLists(std::vector<int> sizes, int bank, int sample)
        : mSizes(std::move(sizes)), mBank(bank), mSample(sample)
    {}
    int GetBankCount() const override { return static_cast<int>(mSizes.size()); }
    int GetSelectedBank() const override { return mBank; }
    void SelectBankWithWrap(int delta) override
    {
        // A step without a target leaves bank and sample as they were.
        if (const int target = WrapTarget(mBank, delta, GetBankCount()); target >= 0) {
            mBank = target;
            // LoadRelative depends on this reset: from none, a delta equal to the count selects
            // the last sample.
            mSample = -1;
        }
    }
    // The check for no bank keeps -1 from being used as an index.
    int GetSampleCount() const override { return mBank < 0 ? 0 : mSizes[static_cast<std::size_t>(mBank)]; }
    int GetSelectedSample() const override { return mSample; }
    void SelectSampleWithWrap(int delta) override
    {
        if (const int target = WrapTarget(mSample, delta, GetSampleCount()); target >= 0)
            mSample = target;
    }
    std::pair<int, int> Where() const { return {mBank, mSample}; }

private:
    std::vector<int> mSizes;
    int mBank;
    int mSample;
};

struct WalkCase {
    const char* what;
    std::vector<int> sizes;
    std::pair<int, int> from;
    int delta;
    std::pair<int, int> expected;
};

TEST(SampleBrowserModelTest, TheWalkSkipsEmptyBanksAndWrapsAroundTheBankList)
{
    // In the third case the walk goes from bank 0 to the empty bank 3, then to bank 2, where a
    // delta of 4 from none selects sample 3. In the last case it passes banks 1, 0 and 1 before
    // giving up, hence bank 1 with no sample.
    const std::vector<WalkCase> cases = {
        {"within a bank", {3}, {0, 1}, 1, {0, 2}},
        {"next past two empty banks", {2, 0, 0, 3}, {0, 1}, 1, {3, 0}},
        {"previous from the first bank", {2, 0, 4, 0}, {0, 0}, -1, {2, 3}},
        {"previous from a later bank", {2, 5}, {1, 0}, -1, {0, 1}},
        {"next from the last bank", {2, 5}, {1, 4}, 1, {0, 0}},
        {"nothing selected yet", {0, 2}, {-1, -1}, 1, {1, 0}},
        {"only empty banks: a round, then no sample", {0, 0}, {0, -1}, 1, {1, -1}},
    };
    for (const WalkCase& c : cases) {
        // Each case gets fresh lists, because the walk changes them.
        FakeLists lists(c.sizes, c.from.first, c.from.second);
        LoadRelative(lists, c.delta);
        EXPECT_EQ(lists.Where(), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::SampleBrowserModel
