/*
 * Checks the paths AddIssue builds and how removing and resolving change the lists. Findings are
 * copied before the list changes, because AddIssue returns a reference into it.
 */
#include "jucevelmaralib/src/PresetDatabase/PresetIssueList.h"

#include "jucevelmaralib/src/Preset/testing/ScopedInstrument.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr std::int32_t kSynth = 4242;

struct PresetIssueListTest : ::testing::Test {
    static InstrumentInfo Synth()
    {
        InstrumentInfo info;
        info.PresetFolderName = "Synth";
        return info;
    }

    static PresetData Preset(const std::string& name, std::int32_t instrument = kSynth)
    {
        PresetData preset;
        preset.id = PresetDataId("Bank", name, "Keys", "Ann");
        preset.id.instrument = instrument;
        return preset;
    }

    Testing::ScopedInstrument synth{kSynth, Synth()};
    PresetIssueList list{"/root"};
};

TEST_F(PresetIssueListTest, AFindingNamesThePresetFileUnderItsInstrumentFolder)
{
    const struct {
        std::int32_t instrument;
        const char* path;
    } cases[] = {{kSynth, "/root/Synth/User/Bank/Lead"}, {77, "/root/User/Bank/Lead"}};
    // Instrument 77 is not registered by this fixture, so its folder name is empty and the path
    // goes straight from "/root" to "User".
    for (const auto& c : cases) {
        const PresetIssue& issue = list.AddIssue(3, "too loud", Preset("Lead", c.instrument));
        EXPECT_EQ(issue.FilePath, c.path);
        EXPECT_EQ(issue.IdentityPath, c.path);
        EXPECT_EQ(issue.Message, "too loud");
        EXPECT_EQ(issue.Kind, 3);
    }
}

TEST_F(PresetIssueListTest, RemovingTheLastFindingOfAKindRemovesTheKind)
{
    const PresetIssue lead = list.AddIssue(1, "a", Preset("Lead"));
    const PresetIssue pad = list.AddIssue(1, "b", Preset("Pad"));
    PresetIssue elsewhere = lead;
    elsewhere.Kind = 2;

    // Kind 2 has no findings, which is the one case that returns false.
    EXPECT_FALSE(list.RemoveIssue(elsewhere));
    EXPECT_TRUE(list.RemoveIssue(lead));
    // Lead is already gone, but Pad keeps kind 1 alive, so the answer is still true and the count
    // stays 1.
    EXPECT_TRUE(list.RemoveIssue(lead));
    EXPECT_EQ(list.CountIssues(), 1U);
    EXPECT_TRUE(list.RemoveIssue(pad));
    EXPECT_TRUE(list.Issues().empty());
}

TEST_F(PresetIssueListTest, ResolvingMovesTheOtherKindsFindingsToTheCurrentFile)
{
    PresetIssue fixed = list.AddIssue(1, "a", Preset("Lead"));
    list.AddIssue(2, "b", Preset("Lead"));
    list.AddIssue(3, "c", Preset("Pad"));
    // Only the copy changes: its IdentityPath still holds the old "Lead" path, which is what finds
    // the kind 2 finding.
    fixed.FilePath = "/root/Synth/User/Bank/Lead 2";
    fixed.Preset.id.comment = "fixed";

    list.ResolveIssue(fixed);

    EXPECT_EQ(list.CountIssues(), 2U);
    const PresetIssue& moved = list.Issues().at(2).front();
    EXPECT_EQ(moved.FilePath, fixed.FilePath);
    EXPECT_EQ(moved.IdentityPath, fixed.FilePath);
    EXPECT_EQ(moved.Preset.id.comment, "fixed");
    // Pad has another identity, so it keeps its path.
    EXPECT_EQ(list.Issues().at(3).front().IdentityPath, "/root/Synth/User/Bank/Pad");

    PresetIssue again = moved;
    // Kind 4 holds nothing to remove, yet resolving still visits the other kinds and must leave
    // the matching finding intact.
    again.Kind = 4;
    list.ResolveIssue(again);
    EXPECT_EQ(list.Issues().at(2).front().Preset.id.comment, "fixed");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
