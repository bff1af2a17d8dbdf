/*
 * Checks the placement of samples by path alone: no sample file is written, because only the root
 * folder itself has to exist for the inside-the-root comparison. Most cases go through Place,
 * which puts a relative path under a temporary root.
 */
#include "jucevelmaralib/src/SampleBrowser/SamplePlacement.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using Velmara::Testing::TempFolder;

class SamplePlacementTest : public ::testing::Test {
protected:
    SamplePlacement Place(const std::string& relative, SamplePlacementContext context,
                          const std::string& previous = "previous")
    {
        // The root and the default bank are overwritten here, so values a test sets for them in
        // its context have no effect.
        context.sampleRoot = root.Path().string();
        context.defaultBank = "Basics";
        return PlaceSample(Path(relative), context, previous);
    }
    std::string Path(const std::string& relative) const
    {
        return root.Path().generic_string() + "/" + relative;
    }

    TempFolder root;
};

TEST_F(SamplePlacementTest, ASampleOfABankGivesItsBankAndRoot)
{
    const SamplePlacement placement = Place("User/Drums/kick.wav", {});
    EXPECT_EQ(placement.bank, "Drums");
    EXPECT_EQ(placement.bankRoot, "User");
    EXPECT_EQ(placement.samplePath, Path("User/Drums/kick.wav"));
}

TEST_F(SamplePlacementTest, ABankSubfolderAddsItsSuffix)
{
    const SamplePlacement placement = Place("Factory/v2/Keys/a.wav", {.bankSubfolder = "v2"});
    EXPECT_EQ(placement.bank, "Keys");
    EXPECT_EQ(placement.bankRoot, "Factory/v2");
}

TEST_F(SamplePlacementTest, ASampleInsideTheRootButOutsideTheBanksFallsBackToTheDefaultBank)
{
    // "Elsewhere" is neither Factory nor User, and the path begins with the existing root, so both
    // conditions of the fallback hold.
    const SamplePlacement placement = Place("Elsewhere/Drums/kick.wav", {});
    EXPECT_EQ(placement.bank, "Basics");
    EXPECT_EQ(placement.bankRoot, "Factory");
}

TEST_F(SamplePlacementTest, ASampleOutsideTheRootKeepsItsFolders)
{
    const SamplePlacement placement = PlaceSample(
        "/far/away/Drums/kick.wav", {.sampleRoot = root.Path().string(), .defaultBank = "Basics"}, "");
    EXPECT_EQ(placement.bank, "Drums");
    EXPECT_EQ(placement.bankRoot, "away");
}

TEST_F(SamplePlacementTest, FolderModeClimbsTheChosenDepthOfAnAddedFolder)
{
    TempFolder added;
    const std::string drums = added.Path().generic_string() + "/Drums";
    // Depth 2 climbs from Deep to Drums. The set subfolder makes the bank root the whole path of
    // the parent folder, not its name.
    const SamplePlacement placement = PlaceSample(
        drums + "/Kicks/Deep/k.wav",
        {.sampleRoot = root.Path().string(), .bankSubfolder = "x", .folderMode = true, .chosenDepth = 2}, "");
    EXPECT_EQ(placement.bank, drums);
    EXPECT_EQ(placement.bankRoot, added.Path().generic_string());
}

TEST_F(SamplePlacementTest, ACueKeepsTheBankRootWithoutSubfolder)
{
    EXPECT_EQ(Place("User/Drums/kick.wav", {.hasCue = true}, "User").bankRoot, "User");
    // The previous root wins over the path's own "User". It must be Factory or User here, as any
    // other would trigger the fallback.
    EXPECT_EQ(Place("User/Drums/kick.wav", {.hasCue = true}, "Factory").bankRoot, "Factory");
}

TEST_F(SamplePlacementTest, BackslashesBecomeSlashes)
{
    // The root is meant not to exist, and only the converted path is checked.
    EXPECT_EQ(PlaceSample(R"(C:\S\User\Drums\kick.wav)", {.sampleRoot = "/nowhere"}, "").samplePath,
              "C:/S/User/Drums/kick.wav");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
