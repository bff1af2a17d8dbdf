/*
 * Exercises how validation issues are recorded, removed and resolved. The fixture registers
 * instrument 3 with the folder name Corvo and roots the results at /library, so the expected paths
 * are made of that root, Corvo, Factory, the bank and the preset name. Issues sit in lists keyed
 * by their code, and the tests read those lists by position, so the order of the AddIssue calls
 * matters.
 */
#include "jucevelmaralib/src/Preset/Guideline/ValidationResults.h"

#include "jucevelmaralib/src/Preset/testing/ScopedInstrument.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

PresetData MakePreset(const std::string& name)
{
    PresetData preset;
    preset.id.instrument = 3;
    preset.id.bank = "Night Drive";
    preset.id.name = name;
    preset.id.isFactory = true;
    return preset;
}

class ValidationResultsTest : public ::testing::Test {
protected:
    ValidationResultsTest()
    {
        InstrumentInfo info;
        info.PresetFolderName = "Corvo";
        mCorvo.emplace(3, info);
        mResults.rootFolder = "/library";
    }

    // Optional because the InstrumentInfo has to be filled in the constructor body before the
    // instrument can be registered with it.
    std::optional<Testing::ScopedInstrument> mCorvo;
    ValidationResults mResults;
};

TEST_F(ValidationResultsTest, AnIssueKeepsThePresetsFileAndACopy)
{
    PresetData preset = MakePreset("Pad");
    const ValidationIssue& issue = mResults.AddIssue(8, "message", preset);
    preset.id.name = "Changed";
    EXPECT_EQ(issue.path, "/library/Corvo/Factory/Night Drive/Pad");
    EXPECT_EQ(issue.sourcePath, issue.path);
    EXPECT_EQ(issue.preset.id.name, "Pad");
    EXPECT_EQ(issue.code, 8);
    mResults.AddFileIssue(34, "/somewhere");
    // An issue added for a file alone has no preset to build a path from, so path stays empty. It
    // still counts, next to the one of code 8.
    EXPECT_EQ(mResults.issues.at(34)[0].path, "");
    EXPECT_EQ(mResults.GetIssueCount(), 2);
}

TEST_F(ValidationResultsTest, RemovingTheLastIssueOfACodeRemovesTheCode)
{
    mResults.AddIssue(5, "a", MakePreset("Pad"));
    mResults.AddIssue(5, "b", MakePreset("Lead"));
    // A copy, because the first RemoveIssue erases the stored issue and the second call needs the
    // same values to show that nothing matches any more.
    const ValidationIssue lead = mResults.issues.at(5)[1];
    EXPECT_TRUE(mResults.RemoveIssue(lead));
    EXPECT_FALSE(mResults.RemoveIssue(lead));
    ASSERT_EQ(mResults.issues.at(5).size(), 1u);
    EXPECT_EQ(mResults.issues.at(5)[0].message, "a");
    EXPECT_TRUE(mResults.RemoveIssue(mResults.issues.at(5)[0]));
    EXPECT_TRUE(mResults.IsEmpty());
}

TEST_F(ValidationResultsTest, ResolvingGivesTheOtherIssuesOfTheFileTheFixedPreset)
{
    mResults.AddIssue(4, "underscore", MakePreset("Pad_1"));
    mResults.AddIssue(8, "not factory", MakePreset("Pad_1"));
    mResults.AddIssue(8, "other file", MakePreset("Lead"));
    ValidationIssue fixed = mResults.issues.at(4)[0];
    // Only path moves to the new name; sourcePath still names the Pad_1 file, which the first
    // issue of code 8 shares and the Lead issue does not.
    fixed.path = "/library/Corvo/Factory/Night Drive/Pad 1";
    mResults.ResolveIssue(fixed, MakePreset("Pad 1"));
    EXPECT_EQ(mResults.issues.count(4), 0u);
    const auto& remaining = mResults.issues.at(8);
    EXPECT_EQ(remaining[0].path, fixed.path);
    EXPECT_EQ(remaining[0].sourcePath, fixed.path);
    EXPECT_EQ(remaining[0].preset.id.name, "Pad 1");
    EXPECT_EQ(remaining[1].preset.id.name, "Lead");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
