#include "basictools/system/Resources.h"

#include "basictools/platform/BuildLayout.h"
#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace {

using Velmara::Resources;
using Velmara::Testing::ScopedEnvironment;
using Velmara::Testing::TempFolder;

// Runs the test in another current folder and goes back afterwards.
class ScopedCurrentFolder {
public:
    explicit ScopedCurrentFolder(const std::filesystem::path& folder)
        : mPrevious(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~ScopedCurrentFolder() { std::filesystem::current_path(mPrevious); }

private:
    std::filesystem::path mPrevious;
};

TEST(ResourcesTest, SearchListRunsFromTheModuleToTheProgramData)
{
    Resources resources({"/wc/build/Release/App", "/opt/data//", "/wc", true});
    EXPECT_EQ(resources.GetProgramDataFolder(), "/opt/data");
    EXPECT_EQ(resources.GetProductName(), "App");
    EXPECT_TRUE(resources.GetResourcePaths().empty()) << "built on first use only";

    resources.EnsureInitialised();
    resources.EnsureInitialised();
    EXPECT_EQ(resources.GetResourcePaths(), (std::vector<std::string>{
                                                "/wc/build/Release/",
                                                "/wc/build/Release/resources/",
                                                "/wc/build/resources/",
                                                "/wc/build/",
                                                "",
                                                "/wc/resources/",
                                                "/opt/data/",
                                                "/opt/data/resources/",
                                            }));

    Resources named({"/wc/build/Release/App", "/opt/data", "/wc", false});
    named.EnsureInitialised();
    const auto paths = named.GetResourcePaths();
    EXPECT_EQ(std::find(paths.begin(), paths.end(), "/wc/resources/"), paths.end());
    EXPECT_EQ(paths.back(), "/opt/data/resources/");
}

TEST(ResourcesTest, AddedFolderGoesToTheFrontOnceAndBecomesTheResourcesFolder)
{
    Resources resources({"/wc/build/Release/App", "/opt/data", "/wc"});
    EXPECT_EQ(resources.GetResourcesFolder(), "");

    resources.AddNewResourcesPath("/wc/resources");
    resources.AddNewResourcesPath("/gui");
    resources.AddNewResourcesPath("/wc/resources/");
    const auto paths = resources.GetResourcePaths();
    ASSERT_EQ(paths.size(), 9u);
    EXPECT_EQ(paths[0], "/wc/resources/");
    EXPECT_EQ(paths[1], "/gui/");
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/wc/resources/"), 1);
    EXPECT_EQ(resources.GetResourcesFolder(), "/wc/resources/");

    resources.AddNewResourcesPath("");
    EXPECT_EQ(resources.GetResourcePaths(), paths);

    resources.SetResourcesFolder("/data");
    EXPECT_EQ(resources.GetResourcesFolder(), "/data/");
}

TEST(ResourcesTest, FindFileTriesThePreferredFolderThenTheSearchList)
{
    TempFolder tree;
    tree.WriteFile("preferred/both.xml", "");
    tree.WriteFile("first/both.xml", "");
    tree.WriteFile("second/only.xml", "");
    tree.MakeFolder("second/gui_xml");
    const std::string preferred = tree / "preferred/";
    const std::vector<std::string> searchPaths = {tree / "first/", tree / "second/"};

    struct Case {
        std::string name;
        bool found;
        std::string folder;
    } cases[] = {
        {"both.xml", true, preferred},
        {"only.xml", true, tree / "second/"},
        {"gui_xml", true, tree / "second/"},
        {tree / "second/only.xml", true, ""},
        {tree / "second/missing.xml", false, "untouched"},
        {"missing.xml", false, "untouched"},
    };
    for (const Case& c : cases) {
        std::string folder = "untouched";
        EXPECT_EQ(Resources::FindFile(c.name, folder, true, preferred, searchPaths, true), c.found) << c.name;
        EXPECT_EQ(folder, c.folder) << c.name;
    }
}

TEST(ResourcesTest, ProgramDataComesFromTheEnvironment)
{
    TempFolder data;
    data.WriteFile("log.conf", "");
    ScopedEnvironment environment;
    environment.Set("TESSARO_DATA_DIR", data.Path().string() + "/");

    Resources resources;
    EXPECT_EQ(resources.GetProgramDataFolder(), data.Path().string());
    EXPECT_EQ(resources.GetProductName(), "basictools_tests");

    std::string folder;
    ASSERT_TRUE(resources.FindFile("log.conf", folder, true, true));
    EXPECT_EQ(folder, data.Path().string() + "/") << "not the source tree's log.conf";
}

TEST(ResourcesTest, WorkingCopyOfATestIsTheSourceTree)
{
    EXPECT_EQ(Resources().GetWorkingCopyFolder(), Velmara::Platform::SourceTreeFolder());
    EXPECT_EQ(Resources({"/wc/build/Release/App", "/opt/data", ""}).GetWorkingCopyFolder(), "");
}

TEST(ResourcesTest, SharedFolderPrefersTheWorkingCopy)
{
    struct Case {
        bool inWorkingCopy;
        bool inProgramData;
        const char* expected;
    } cases[] = {
        {true, true, "wc/resources/Shared/"},
        {false, true, "data/Shared/"},
        {false, false, nullptr},
    };
    for (const Case& c : cases) {
        TempFolder tree;
        if (c.inWorkingCopy)
            tree.MakeFolder("wc/resources/Shared");
        if (c.inProgramData)
            tree.MakeFolder("data/Shared");
        Resources resources({tree / "wc/build/bin/App", tree / "data", tree / "wc"});
        if (c.expected) {
            EXPECT_EQ(resources.GetSharedFolder(), tree / c.expected);
            EXPECT_EQ(resources.GetPacksImagesFolder(), tree / c.expected + "images/an8_images/packs");
        } else {
            EXPECT_THROW(resources.GetSharedFolder(), std::runtime_error);
        }
    }
}

TEST(ResourcesTest, SharedLibrariesComeFromTheModuleFolderOrTheSystemNeverTheCurrentFolder)
{
    TempFolder tree;
    const std::string moduleFolder = tree.MakeFolder("bin");
    tree.WriteFile("bin/libserver.so", "beside the program");
    const std::string planted = tree.MakeFolder("planted");
    for (const char* name : {"libusb-1.0.so.0", "libhttpweld.so", "libserver.so"})
        tree.WriteFile(std::string("planted/") + name, "planted in the current folder");
    ScopedCurrentFolder inPlantedFolder(planted);

    Resources resources({moduleFolder + "/TessaroAgent", tree / "data", tree / "wc"});
    EXPECT_EQ(resources.GetDyLibFullPath("server"), moduleFolder + "/libserver.so");

    const std::string libusb = resources.GetDyLibFullPath("libusb");
    EXPECT_EQ(std::filesystem::path(libusb).filename(), "libusb-1.0.so.0");
    EXPECT_EQ(libusb.front(), '/');
    EXPECT_NE(libusb, planted + "/libusb-1.0.so.0");
    EXPECT_TRUE(std::filesystem::exists(libusb));

    try {
        resources.FindDyLibFolder("httpweld");
        FAIL() << "the library planted in the current folder was found";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "ERROR : unable to find httpweld folder");
    }
}

TEST(ResourcesTest, FailedSearchLogsEveryTriedPathOnOneLine)
{
    using ::testing::HasSubstr;
    Velmara::Testing::LogCapture log({"description"});
    std::string folder;
    EXPECT_FALSE(Resources::FindFile("gui.xml", folder, true, "/pref/", {"/a/", "", "/b/"}, false));
    EXPECT_FALSE(Resources::FindFile("/abs/gui.xml", folder, false, "/pref/", {"/a/"}, false));
    EXPECT_FALSE(Resources::FindFile("gui.xml", folder, true, "/pref/", {"/a/"}, true));

    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0], HasSubstr("WARNING"));
    EXPECT_THAT(lines[0], HasSubstr("[CONF] File not found on /a/gui.xml\ngui.xml\n/b/gui.xml\n"));
    EXPECT_THAT(lines[1], HasSubstr("INFO"));
    EXPECT_THAT(lines[1], HasSubstr("[CONF] File not found: /abs/gui.xml"));
}

TEST(ResourcesTest, UnsetResourcesFolderIsLoggedAtEachRead)
{
    Velmara::Testing::LogCapture log({"description"});
    Resources resources({"/wc/build/Release/App", "/opt/data", "/wc"});
    EXPECT_EQ(resources.GetResourcesFolder(), "");
    EXPECT_EQ(resources.GetResourcesFolder(), "");
    EXPECT_EQ(log.LinesWith("Resources Folder not yet defined").size(), 2u);
}

}  // namespace
