// Reshaping a multi-column browser's tree with its content files: reading them into rules, bad
// lines, the dummy item, the order of the steps, the random restriction.

#include "jucevelmaralib/src/Browser/MCBContentFiles.h"
#include "jucevelmaralib/src/Browser/testing/MCBTestTree.h"

#include "basictools/system/Resources.h"
#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using BrowserTesting::Describe;
using BrowserTesting::ExpectLinked;
using BrowserTesting::MakeMCBTree;
using Entries = std::vector<std::pair<std::string, std::string>>;

// File names are looked up in the resources folder, a setting of the Resources singleton that
// outlives a test. The fixture points it at a temporary folder and puts the earlier value back;
// otherwise later tests in the same process would look in a folder that is gone.
class MCBContentFilesTest : public ::testing::Test {
protected:
    MCBContentFilesTest() : mPrevious(Resources::GetInstance()->GetResourcesFolder())
    {
        Resources::GetInstance()->SetResourcesFolder(folder.Path().string());
    }
    // The body runs before the members are destroyed, so the singleton has let go of the temporary
    // folder before that folder is cleaned up.
    ~MCBContentFilesTest() override { Resources::GetInstance()->SetResourcesFolder(mPrevious); }

    // The returned path goes to the Read functions; ApplyContentFiles and ShapeMCBTree get the
    // bare name instead, which resolves through the resources folder.
    std::string Write(const std::string& name, const std::string& text)
    {
        return folder.WriteFile(name, text);
    }

    Velmara::Testing::TempFolder folder;

private:
    std::string mPrevious;
};

TEST_F(MCBContentFilesTest, OrderLinesOfOneFolderFormOneRuleAndBadLinesAreReportedWhole)
{
    Velmara::Testing::LogCapture log({"gui"});
    // "Pads;;Synth" has just two fields, as the run of ";" counts as one, and is refused; the
    // fourth field of the Bass line is ignored. The "\r" after "Fav" must not end up in the
    // destination.
    const std::string path = Write("order.txt", "Lead;Synth;Fav\r\nPads;;Synth\nBass;Synth;Low;extra\n"
                                                "Old\\*;Keys\\Vintage;Classic\\Old\n");
    const std::vector<BrowserRule> rules = ReadReorderFile(path, false);
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0].path, "Synth");
    EXPECT_EQ(rules[0].entries, (Entries{{"Lead", "Fav"}, {"Bass", "Low"}}));
    EXPECT_EQ(rules[1].path, "Keys/Vintage");
    EXPECT_EQ(rules[1].entries, (Entries{{"Old/*", "Classic/Old"}}));
    EXPECT_EQ(log.LinesWith("File " + path + " has an ill-formed line: Pads;;Synth").size(), 1u);
    EXPECT_TRUE(log.LinesWith("ill-formed line: Lead").empty());
}

TEST_F(MCBContentFilesTest, ALegacyLineIsSkippedWhileLegacyIsActivatedAndRemovesItsEntryOtherwise)
{
    Write("order.txt", "Old;##ROOT;##LEGACY\n");
    // With legacy off the line is applied and "##LEGACY" as destination removes the entry;
    // "##ROOT" names the first column, so "Old" goes together with its leaf.
    for (const bool legacy : {true, false}) {
        SCOPED_TRACE(legacy);
        auto root = MakeMCBTree({"Old/a", "New/b"});
        ApplyContentFiles(*root, MCBContentFiles{.reorderFile = "order.txt"}, legacy);
        EXPECT_EQ(Describe(*root), legacy ? "Old(a), New(b)" : "New(b)");
        ExpectLinked(*root);
    }
}

TEST_F(MCBContentFilesTest, RegroupLinesNeedExactlyThreeFields)
{
    Velmara::Testing::LogCapture log({"gui"});
    const std::string path =
        Write("regroup.txt", "Keys;Pianos\\Grand;GP\nKeys;Pianos;UP;x\nKeys;Organs;B3\n");
    const std::vector<BrowserRule> rules = ReadRegroupAndRenameFile(path);
    ASSERT_EQ(rules.size(), 1u);
    // The four-field line between them is dropped without ending the rule, so both good lines
    // still land under "Keys".
    EXPECT_EQ(rules[0].entries, (Entries{{"Pianos/Grand", "GP"}, {"Organs", "B3"}}));
    EXPECT_EQ(log.LinesWith("has an ill-formed line: Keys;Pianos;UP;x").size(), 1u);
}

TEST_F(MCBContentFilesTest, AMissingFileIsReportedAndGivesNoRules)
{
    Velmara::Testing::LogCapture log({"gui"});
    const std::string path = folder / "missing.txt";
    EXPECT_TRUE(ReadReorderFile(path, false).empty());
    EXPECT_EQ(log.LinesWith("Unable to open file: " + path).size(), 1u);
}

TEST_F(MCBContentFilesTest, UnlistedFirstColumnEntriesMoveIntoTheCategoryInTheirOrder)
{
    Write("listed.txt", "Factory\r\nUser\n");
    auto root = MakeMCBTree({"Pads/p", "Factory/f", "Drums/d", "User/u"});
    ApplyContentFiles(*root, {.unlistedContentFile = "listed.txt", .unlistedContentCategory = "More\\Packs"},
                      false);
    // "Pads" stays ahead of "Drums" as in the tree, and the "\" in the category makes two nested
    // folders. If the "\r" after "Factory" were kept, the whole-line match would miss and
    // "Factory" would move too.
    EXPECT_EQ(Describe(*root), "Factory(f), User(u), More(Packs(Pads(p), Drums(d)))");
    ExpectLinked(*root);
}

TEST_F(MCBContentFilesTest, TheDummyItemIsMadeOrReusedAndMarkedDefault)
{
    struct Case {
        const char* dummy;
        const char* tree;
        const char* marked;
    };
    // In turn: a new leaf in the first column, a new leaf in an existing folder, a leaf that is
    // reused, and a path blocked by the leaf "a", which leaves the tree as it was with nothing
    // marked.
    for (const Case c :
         {Case{"None", "Misc(a), None", "None"}, Case{"Misc\\None", "Misc(a, None)", "Misc/None"},
          Case{"Misc/a", "Misc(a)", "Misc/a"}, Case{"Misc/a/deeper", "Misc(a)", ""}}) {
        SCOPED_TRACE(c.dummy);
        auto root = MakeMCBTree({"Misc/a"});
        ApplyDummyItem(*root, c.dummy);
        EXPECT_EQ(Describe(*root), c.tree);
        const MCBTreeNode* marked = root->FindFirstIf([](const MCBTreeNode& node) { return node.isDefault; });
        EXPECT_EQ(marked, *c.marked ? root->FindByPath(c.marked) : nullptr);
        ExpectLinked(*root);
    }
}

TEST_F(MCBContentFilesTest, TheStepsRunMergeThenOrderThenUnlistedThenRegroup)
{
    // The order file sees the merged folder "Bass"; the unlisted step sees what the order moved; the
    // regroup step sees the category the unlisted step filled.
    Write("order.txt", "Bass;##ROOT;Synth\n");
    Write("listed.txt", "Keys\n");
    Write("regroup.txt", "Other/Pad;Other/Hard;H\n");
    auto root = MakeMCBTree({"Keys/k", "Bass - Sub", "Bass - Wide", "Pad - Soft", "Pad - H Hard"});
    // Merging gives Bass(Sub, Wide) and Pad(Soft, H Hard); the order file moves Bass into Synth;
    // None, Pad and Synth are not listed and go into Other; the regroup line then takes "H Hard"
    // out of Other/Pad, drops the prefix and files it as Hard in Other/Hard.
    ShapeMCBTree(*root,
                 {.dummyItem = "None",
                  .mergeDelimiter = " - ",
                  .reorderFile = "order.txt",
                  .unlistedContentFile = "listed.txt",
                  .unlistedContentCategory = "Other",
                  .regroupAndRenameFile = "regroup.txt"},
                 false);
    EXPECT_EQ(Describe(*root), "Keys(k), Other(None, Pad(Soft), Synth(Bass(Sub, Wide)), Hard(Hard))");
    ExpectLinked(*root);
}

TEST_F(MCBContentFilesTest, MergingReachesEveryLevel)
{
    auto root = MakeMCBTree({"Kit/Deep/Kick - A", "Kit/Deep/Kick - B", "Snare - C"});
    ApplyContentFiles(*root, {.mergeDelimiter = " - "}, false);
    // "Snare - C" shares its first part with no other entry and still becomes a folder, with one
    // leaf.
    EXPECT_EQ(Describe(*root), "Kit(Deep(Kick(A, B))), Snare(C)");
    ExpectLinked(*root);
}

TEST_F(MCBContentFilesTest, ARandomRestrictionDrawsFromTheEntriesOfTheLinesNamingTheCurrentOne)
{
    const std::string path = Write("random.txt", "Keys;Organs;Missing\nPads;Keys\nDrums;Bass\n");
    auto root = MakeMCBTree({"Keys/k", "Organs/o", "Pads/p", "Drums/d", "Bass/b"});
    MCBTreeNode* keys = root->FindByPath("Keys");
    const std::vector<MCBTreeNode*> underKeys =
        RandomCandidates(ReadNameLists(path), *root, root->FindByPath("Keys/k"));
    // "Keys" stands on the first two lines, which together name Keys, Organs, Missing, Pads and
    // Keys again. The repeat is dropped, and so is "Missing", which the tree lacks.
    EXPECT_EQ(underKeys,
              (std::vector<MCBTreeNode*>{keys, root->FindByPath("Organs"), root->FindByPath("Pads")}));

    auto onlyRoot = std::vector<MCBTreeNode*>{root.get()};
    // "Organs" is on the first line alone, which leaves Keys and Organs.
    EXPECT_EQ(RandomCandidates(ReadNameLists(path), *root, root->FindByPath("Organs/o")).size(), 2u);
    EXPECT_EQ(RandomCandidates(ReadNameLists(path), *root, nullptr), onlyRoot);
    EXPECT_EQ(RandomCandidates(ReadNameLists(""), *root, keys), onlyRoot);
    auto other = MakeMCBTree({"Strings/s"});
    // The first-column entry above this node is "Strings", which no line names.
    EXPECT_EQ(RandomCandidates(ReadNameLists(path), *root, other->FindByPath("Strings/s")), onlyRoot);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
