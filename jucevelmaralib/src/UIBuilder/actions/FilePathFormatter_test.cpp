/*
 * Builds the formatter from GUI text and feeds it paths through its slot, as a connected signal
 * would. All four signals lead to one probe, so the probe's list holds the texts in the order of
 * emission, and each expectation reads as full path, name with extension, name, parent folder.
 * Real files and links in a temporary folder provide the existing, missing and refused paths.
 */
#include "jucevelmaralib/src/UIBuilder/actions/FilePathFormatter.h"

#include "jucevelmaralib/src/UIBuilder/testing/ActionTestSupport.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A formatter whose four signals go to the probe "P" in their order.
class FilePathFormatterTest : public ActionsTest {
protected:
    void BuildFormatter(const std::string& attributes)
    {
        // The two placeholders differ from each other and from the empty string, so an expectation
        // shows which fallback was used.
        std::string actions =
            R"(<probe w="FILL" h="FILL" x="0" y="0" title="P"/><file-path-formatter w="FILL" h="FILL" x="0" y="0" title="F" empty-path-file-name="none"
            empty-path-parent-folder-name="nofolder" )" +
            attributes + "/>";
        for (const char* signal : {"FilePath", "FileNameWithExt", "FileName", "ParentFolderName"})
            actions += std::string(R"(<connect src="F" signal=")") + signal + R"(" dest="P" slot="InText"/>)";
        ASSERT_TRUE(BuildActions(actions)) << builder->GetLastError();
    }

    std::vector<std::string> Format(const std::string& path)
    {
        // Texts of an earlier call would otherwise be returned too, which matters where a test
        // formats several paths.
        Probe("P").texts.clear();
        // The signature must match the one the slot was registered with, because CallBuiltSlot
        // casts the stored value to exactly that function type.
        CallSlot<void(const std::string&)>("F", "FormatFilePath", path);
        return Probe("P").texts;
    }
};

TEST_F(FilePathFormatterTest, AnExistingPathIsSplitIntoItsParts)
{
    BuildFormatter("");
    const std::string file = folder.WriteFile("data/archive.tar.gz", "x");
    // The temporary folder may itself be reached through a link, so the expected path is resolved
    // the same way as the formatter's.
    const std::string canonical = std::filesystem::weakly_canonical(file).string();
    EXPECT_THAT(Format(file), ElementsAre(canonical, "archive.tar.gz", "archive.tar", "data"));
}

TEST_F(FilePathFormatterTest, AMissingPathGivesTheEmptyPathTextsUnlessExistenceIsNotChecked)
{
    BuildFormatter("");
    const std::string missing = folder / "data/gone.txt";
    // The full path has no placeholder and stays empty.
    EXPECT_THAT(Format(missing), ElementsAre("", "none", "none", "nofolder"));
}

TEST_F(FilePathFormatterTest, WithoutTheExistenceCheckAMissingPathIsKept)
{
    BuildFormatter(R"(check-if-path-exists="false")");
    // Neither the file nor its folder "data" is created, yet both names are still taken from the
    // text.
    const std::string missing = folder / "data/gone.txt";
    EXPECT_THAT(Format(missing), ElementsAre(missing, "gone.txt", "gone", "data"));
}

TEST_F(FilePathFormatterTest, APathTheFileSystemRefusesIsLoggedAndTakenAsAbsent)
{
    // With the existence check off, the refusal has to come from resolving the path.
    BuildFormatter(R"(check-if-path-exists="false")");
    // The link "a" points to "b" and "b" back to "a". The first may be created while its target is
    // still missing.
    std::filesystem::create_directory_symlink(folder / "b", folder / "a");
    std::filesystem::create_directory_symlink(folder / "a", folder / "b");
    // A single name of 300 characters exceeds the 255 that common file systems allow.
    const std::string tooLong = folder / (std::string(300, 'n') + "/file.txt");
    const std::string linkLoop = folder / "a/file.txt";
    for (const std::string& refused : {tooLong, linkLoop}) {
        EXPECT_THAT(Format(refused), ElementsAre("", "none", "none", "nofolder")) << refused;
        EXPECT_EQ(Lines("[FilePathFormatter] Path " + refused + " taken as absent: ").size(), 1u);
    }
}

TEST_F(FilePathFormatterTest, AParameterThatIsNoDataIsRefused)
{
    // The entry makes TestBuilder return a controller for 7, so the refusal is about the kind of
    // parameter and not about a null controller.
    builder->parameterItems[7] = {};
    EXPECT_FALSE(BuildActions(R"(<file-path-formatter w="FILL" h="FILL" x="0" y="0" title="F" param="7"/>)"));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("[FilePathFormatter] Parameter p is not a data."));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
