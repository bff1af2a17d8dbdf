/*
 * Runs the preset functions against real files in a temporary folder, with its own "Factory" and
 * "User" subfolders that exist only once a test makes them. A last test reads the shipped factory
 * curves instead. Most checks go through Names, which lists the folders afresh on every call and
 * so sees what a save or deletion did on disk.
 */
#include "jucevelmaralib/src/widgets/legacy/VelocityProfiles.h"

#include "jucevelmaralib/src/widgets/legacy/VelocityCurveFile.h"

#include "basictools/testing/TestEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class VelocityProfilesTest : public ::testing::Test {
protected:
    // Puts the origin before the name, so one comparison covers order, origin and name.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const VelocityProfile& profile : ListVelocityProfiles(folders))
            names.push_back((profile.user ? "user " : "factory ") + profile.name);
        return names;
    }

    Velmara::Testing::TempFolder root;
    // Must stay declared after root, because members are initialised in order and these paths come
    // from it.
    VelocityProfileFolders folders{root.Path() / "Factory", root.Path() / "User"};
};

TEST_F(VelocityProfilesTest, FactoryPresetsComeFirstThenTheUsersByName)
{
    root.WriteFile("Factory/Soft.vel", "");
    root.WriteFile("Factory/Hard.vel", "");
    root.WriteFile("Factory/notes.txt", "");
    // The extension is compared with case, so this file is left out just as the text file is.
    root.WriteFile("Factory/Upper.VEL", "");
    root.WriteFile("User/Mine.vel", "");
    EXPECT_THAT(Names(), ElementsAre("factory Hard", "factory Soft", "user Mine"));
}

TEST_F(VelocityProfilesTest, WithoutAFactoryFolderNothingIsListed)
{
    root.WriteFile("User/Mine.vel", "");
    EXPECT_THAT(Names(), IsEmpty());
}

TEST_F(VelocityProfilesTest, ADeletionRemovesExactlyTheListedUserFile)
{
    root.WriteFile("Factory/Same.vel", "");
    // The same name in both folders shows that a deletion goes by the listed path, not by the
    // name.
    root.WriteFile("User/Same.vel", "");
    const std::vector<VelocityProfile> listed = ListVelocityProfiles(folders);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_FALSE(DeleteVelocityProfile(listed[0])) << "a factory preset stays";
    EXPECT_TRUE(DeleteVelocityProfile(listed[1]));
    EXPECT_FALSE(DeleteVelocityProfile(listed[1])) << "already gone";
    EXPECT_THAT(Names(), ElementsAre("factory Same"));
}

TEST_F(VelocityProfilesTest, ASaveWritesTheUsersFolderAndReplacesAPresetOfTheName)
{
    // Even an empty factory folder has to exist, or Names would list nothing and hide the saved
    // preset.
    fs::create_directories(folders.factory);
    EXPECT_EQ(SaveVelocityProfile(folders, "Mine", {{0.0f, 0.0f}}), "");
    // Its extension is ".tmpQ7x2Lm", so it would not be listed; only the exists check below shows
    // that the second save cleared it.
    const fs::path crashed = folders.user / "Mine.vel.tmpQ7x2Lm";  // what an interrupted save left
    std::ofstream(crashed) << "0 0\n";
    EXPECT_EQ(SaveVelocityProfile(folders, "Mine", {{0.0f, 0.0f}, {1.0f, 1.0f}}), "");
    EXPECT_FALSE(fs::exists(crashed));
    EXPECT_THAT(Names(), ElementsAre("user Mine"));
    // Two points prove that the second save replaced the first, which had one.
    EXPECT_EQ(ReadVelocityCurveFile((folders.user / "Mine.vel").string(), 32).points.size(), 2u);
}

TEST_F(VelocityProfilesTest, ANameThatIsNoFileNameIsRefused)
{
    // Unchecked, "" would be saved as ".vel" and "../x" as "x.vel" next to the user's folder; the
    // checks after the loop look for exactly these.
    for (const char* name : {"", "../x", "a/b", " lead"}) {
        EXPECT_FALSE(SaveVelocityProfile(folders, name, {}).empty()) << name;
    }
    EXPECT_FALSE(fs::exists(root.Path() / "x.vel"));
    EXPECT_FALSE(fs::exists(folders.user / ".vel"));
}

TEST_F(VelocityProfilesTest, AnUnwritableFolderGivesTheMessageAndNoFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes anywhere";
    fs::create_directories(folders.user);
    // The folder can still be entered and listed but takes no new file, so the save gets past the
    // folder step and fails at the write.
    fs::permissions(folders.user, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THAT(SaveVelocityProfile(folders, "Mine", {}), HasSubstr("Cannot write the file"));
    fs::permissions(folders.user, fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(folders.user));
}

// The tests' program data is the source tree's resources folder.
TEST(ShippedVelocityProfiles, TheFactoryCurvesReadWholeFromTheLowestToTheHighestVelocity)
{
    // The empty user path keeps presets of the person running the tests out of the list.
    const VelocityProfileFolders folders{VelocityProfileFolders::Standard().factory, {}};
    std::vector<std::string> names;
    for (const VelocityProfile& profile : ListVelocityProfiles(folders)) {
        SCOPED_TRACE(profile.name);
        names.push_back(profile.name);
        // A curve of more than 8 points would come back as NotParsed and fail the next check.
        const VelocityCurveRead read = ReadVelocityCurveFile(profile.path.string(), 8);
        ASSERT_EQ(read.status, VelocityReadStatus::Read);
        ASSERT_GE(read.points.size(), 2u);
        EXPECT_EQ(read.points.front(), (VelocityPoint{0.0f, 0.0f}));
        EXPECT_EQ(read.points.back(), (VelocityPoint{1.0f, 1.0f}));
    }
    // Also catches a missing or empty folder, for which the loop above would pass without checking
    // anything.
    EXPECT_THAT(names, ElementsAre("Hard", "Linear", "Soft"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
