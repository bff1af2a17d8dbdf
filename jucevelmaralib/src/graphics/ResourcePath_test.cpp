/*
 * Checks separator handling, the absolute test and the lookup of resource files. The lookup runs
 * against a temporary folder registered with the shared Resources instance, and both tests expect
 * POSIX path rules.
 */
#include "jucevelmaralib/src/graphics/ResourcePath.h"

#include "basictools/system/Resources.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Velmara::JuceVelmaraLib {
namespace {

TEST(ResourcePath, WindowsSeparatorsAreReadAsSlashes)
{
    EXPECT_EQ(ResourcePath::Normalise("images\\knobs\\a.png"), "images/knobs/a.png");
    EXPECT_TRUE(ResourcePath::IsAbsolute("/usr/share"));
    EXPECT_TRUE(ResourcePath::IsAbsolute("\\usr\\share"));
    EXPECT_FALSE(ResourcePath::IsAbsolute("C:\\images"));  // a drive letter means nothing here
    EXPECT_FALSE(ResourcePath::IsAbsolute("images/a.png"));
}

TEST(ResourcePath, RelativeNamesAreSearchedInTheResourceFolders)
{
    Testing::TempFolder folder;
    folder.WriteFile("gui_xml/part.xml", "<x/>");
    Resources::GetInstance()->AddNewResourcesPath(folder.Path().string() + "/");
    std::string found;
    // The backslash name has to match the file written with '/', which shows that Find normalises
    // before it searches.
    ASSERT_TRUE(ResourcePath::Find("gui_xml\\part.xml", found, false));
    EXPECT_EQ(found, folder.Path().string() + "/");
    // found still holds the folder of the search before, so the empty result also shows that Find
    // clears it.
    ASSERT_TRUE(ResourcePath::Find(folder / "gui_xml/part.xml", found, false));
    EXPECT_EQ(found, "");
    EXPECT_FALSE(ResourcePath::Find("gui_xml/none.xml", found, false, true));
    EXPECT_EQ(ResourcePath::MakeAbsolute("a/b.png"), (std::filesystem::current_path() / "a/b.png").string());
    EXPECT_EQ(ResourcePath::MakeAbsolute("/a/b.png"), "/a/b.png");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
