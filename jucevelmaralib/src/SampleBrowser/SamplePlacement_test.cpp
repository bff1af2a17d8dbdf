#include "jucevelmaralib/src/SampleBrowser/SampleLocation.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using Velmara::Testing::TempFolder;

class SampleLocationTest : public ::testing::Test {
protected:
    SampleLocation Locate(const std::string& relative, SampleLocationContext context,
                          const std::string& previous = "previous")
    {
        context.sampleRoot = root.Path().string();
        context.defaultBank = "Basics";
        return LocateSample(Path(relative), context, previous);
    }
    std::string Path(const std::string& relative) const { return root.Path().generic_string() + "/" + relative; }

    TempFolder root;
};

TEST_F(SampleLocationTest, ASampleOfABankGivesItsBankAndRoot)
{
    const SampleLocation location = Locate("User/Drums/kick.wav", {});
    EXPECT_EQ(location.bank, "Drums");
    EXPECT_EQ(location.bankRoot, "User");
    EXPECT_EQ(location.samplePath, Path("User/Drums/kick.wav"));
}

TEST_F(SampleLocationTest, ABankSubfolderAddsItsSuffix)
{
    const SampleLocation location = Locate("Factory/v2/Keys/a.wav", {.bankSubfolder = "v2"});
    EXPECT_EQ(location.bank, "Keys");
    EXPECT_EQ(location.bankRoot, "Factory/v2");
}

TEST_F(SampleLocationTest, ASampleInsideTheRootButOutsideTheBanksFallsBackToTheDefaultBank)
{
    const SampleLocation location = Locate("Elsewhere/Drums/kick.wav", {});
    EXPECT_EQ(location.bank, "Basics");
    EXPECT_EQ(location.bankRoot, "Factory");
}

TEST_F(SampleLocationTest, ASampleOutsideTheRootKeepsItsFolders)
{
    const SampleLocation location = LocateSample("/far/away/Drums/kick.wav",
                                                 {.sampleRoot = root.Path().string(), .defaultBank = "Basics"}, "");
    EXPECT_EQ(location.bank, "Drums");
    EXPECT_EQ(location.bankRoot, "away");
}

TEST_F(SampleLocationTest, FolderModeClimbsTheChosenDepthOfAnAddedFolder)
{
    TempFolder added;
    const std::string drums = added.Path().generic_string() + "/Drums";
    const SampleLocation location =
        LocateSample(drums + "/Kicks/Deep/k.wav",
                     {.sampleRoot = root.Path().string(), .bankSubfolder = "x", .folderMode = true, .chosenDepth = 2},
                     "");
    EXPECT_EQ(location.bank, drums);
    EXPECT_EQ(location.bankRoot, added.Path().generic_string());
}

TEST_F(SampleLocationTest, ACueKeepsTheBankRootWithoutSubfolder)
{
    EXPECT_EQ(Locate("User/Drums/kick.wav", {.hasCue = true}, "User").bankRoot, "User");
    EXPECT_EQ(Locate("User/Drums/kick.wav", {.hasCue = true}, "Factory").bankRoot, "Factory");
}

TEST_F(SampleLocationTest, BackslashesBecomeSlashes)
{
    EXPECT_EQ(LocateSample(R"(C:\S\User\Drums\kick.wav)", {.sampleRoot = "/nowhere"}, "").samplePath,
              "C:/S/User/Drums/kick.wav");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
