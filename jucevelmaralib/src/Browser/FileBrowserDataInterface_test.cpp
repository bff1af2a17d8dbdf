// The disk-folder model over small temporary trees: what is listed, how it is sorted and named,
// and the user's own folders.

#include "jucevelmaralib/src/Browser/FileBrowserDataInterface.h"

#include "jucevelmaralib/src/Browser/testing/BrowserTestTree.h"

#include "basictools/system/Resources.h"
#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "declarativecore/SShared.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <fstream>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;
using BrowserTesting::Describe;

// Each test gets its own temporary folder, which serves as base folder and also holds the
// user-folder list under "config", beside the scanned "Presets" and so not listed.
class FileBrowserModelTest : public ::testing::Test {
protected:
    // A path ending in "/" makes an empty folder, others a small file. The void casts give both
    // branches of the conditional one type.
    void Files(std::initializer_list<std::string> paths)
    {
        for (const std::string& path : paths)
            path.ends_with("/") ? (void)folder.MakeFolder(path) : (void)folder.WriteFile(path, "x");
    }
    // The root folder is used as given, without Factory and User below it, and no extensions are
    // set, so tests that don't add some list files of every kind.
    FileBrowserSettings Settings(std::vector<std::string> roots = {"Presets"})
    {
        return {.baseFolder = folder.Path(),
                .rootFolders = std::move(roots),
                .userFoldersFile = folder.Path() / "config" / "user-folders.json"};
    }
    // Builds and describes in one go: children stand in brackets after their folder, as in
    // "Sub(g), a". The model is gone on return, so tests that change it afterwards make their own.
    std::string Tree(FileBrowserSettings settings)
    {
        FileBrowserDataInterface model(std::move(settings));
        model.CreateModel();
        return model.GetRoot() ? Describe(*model.GetRoot()) : "<no root>";
    }
    // A file that doesn't exist reads as an empty string.
    std::string UserFolderFile() const
    {
        std::ifstream file(folder.Path() / "config" / "user-folders.json");
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    Velmara::Testing::TempFolder folder;
};

TEST_F(FileBrowserModelTest, ExtensionsAreComparedWithoutLetterCaseAndFoldersPassTheirOwnRules)
{
    // "a.XML" checks the letter case and "c.txt" the filter; "skip" and ".hidden" are refused as
    // folders and have no extension that could bring them back.
    Files({"Presets/a.XML", "Presets/b.json", "Presets/c.txt", "Presets/skip/d.xml", "Presets/skip.xml/e.xml",
           "Presets/.hidden/f.xml", "Presets/Sub/g.xml"});
    FileBrowserSettings settings = Settings();
    settings.extensions = {".xml", ".json"};
    settings.ignoredFolders = {"skip", "skip.xml"};
    EXPECT_EQ(Tree(settings), "Sub(g), skip(e), a, b");  // "skip.xml" is taken for its extension
}

TEST_F(FileBrowserModelTest, IgnoringAllKeepsTheFirstColumnFoldersAndListsOnlyFilesInThem)
{
    // "Deep" lies below "Bass", which has a parent, so it is refused and "x.xml" is never reached.
    Files({"Presets/Bass/Deep/x.xml", "Presets/Bass/y.xml", "Presets/z.xml"});
    FileBrowserSettings settings = Settings();
    settings.extensions = {".xml"};
    settings.ignoredFolders = {"all"};
    EXPECT_EQ(Tree(settings), "Bass(y), z");
}

TEST_F(FileBrowserModelTest, FoldersComeFirstThenNamesByByteAndEmptyFoldersGo)
{
    // "Zed" is empty on disk, "Only txt" only after filtering; both must go. The accented name is
    // split into two literals because a hex escape takes in every hex digit that follows, here the
    // "c" of "clair".
    Files({"Presets/b.xml", "Presets/a.xml", "Presets/Zed/", "Presets/Only txt/n.txt", "Presets/ab.xml",
           "Presets/\xC3\xA9"
           "clair.xml",
           "Presets/B/x.xml"});
    FileBrowserSettings settings = Settings();
    settings.extensions = {".xml"};
    // The accented name starts with byte 0xC3, -61 when signed, and so precedes "a"; "a" precedes
    // "ab" as its prefix.
    EXPECT_EQ(Tree(settings), "B(x), \xC3\xA9"
                              "clair, a, ab, b");  // bytes compared as signed values
}

TEST_F(FileBrowserModelTest, FactoryAndUserFoldersFormOneFirstColumnAndAMissingOneIsLogged)
{
    // "Presets/User" is left out on purpose: its absence must be logged once without costing the
    // entries of "Presets/Factory".
    Files({"Presets/Factory/Bass/a.xml"});
    Velmara::Testing::LogCapture log({"filesystem"});
    FileBrowserSettings settings = Settings({"Presets/Factory", "Presets/User"});
    EXPECT_EQ(Tree(settings), "Bass(a)");
    EXPECT_EQ(log.LinesWith("Presets/User\" not found on disk. Cannot create data tree").size(), 1u);
}

TEST_F(FileBrowserModelTest, WithoutBaseFolderOrUserFoldersThereIsNoRoot)
{
    Velmara::Testing::LogCapture log({"filesystem"});
    FileBrowserSettings settings = Settings();
    // No user-folder list is written either, so both conditions for giving up hold.
    settings.baseFolder = folder.Path() / "gone";
    EXPECT_EQ(Tree(settings), "<no root>");
    EXPECT_EQ(log.LinesWith("Root folder \"" + settings.baseFolder.string() + "\"not found on disk").size(),
              1u);
}

TEST(FileBrowserOrderPrefixTest, OnlyDigitsDirectlyBeforeSpaceDashSpaceAreCut)
{
    struct Case {
        const char* name;
        const char* shown;
    };
    // In turn: a plain cut, digits with nothing after them, no leading digits, a dash without its
    // second space, and a prefix that is the whole name and leaves it empty.
    for (const Case& c : {Case{"01 - Bass", "Bass"}, Case{"2020", "2020"}, Case{"Bass - 01", "Bass - 01"},
                          Case{"7 -Bass", "7 -Bass"}, Case{"7 - ", ""}})
        EXPECT_EQ(WithoutOrderPrefix(c.name), c.shown) << c.name;
}

TEST_F(FileBrowserModelTest, OrderPrefixesGoAfterSortingWhenAsked)
{
    Files({"Presets/02 - Lead.xml", "Presets/01 - Bass.xml"});
    FileBrowserSettings settings = Settings();
    settings.removeOrderPrefix = true;
    EXPECT_EQ(Tree(settings), "Bass, Lead");
}

TEST_F(FileBrowserModelTest, AFolderAddedTwiceRelativeAndAbsoluteIsListedOnce)
{
    Files({"Mine/s.wav", "Presets/a.xml"});
    FileBrowserDataInterface model(Settings());
    model.CreateModel();
    const fs::path before = fs::current_path();
    // Makes "Mine" a valid relative path. The working directory belongs to the whole process, so
    // it is put back right after the call and the second call has to use the absolute path.
    fs::current_path(folder.Path());
    EXPECT_TRUE(model.AddUserFolder("Mine"));
    fs::current_path(before);
    EXPECT_TRUE(model.AddUserFolder((folder.Path() / "Mine").string()));
    // Compared in canonical form, since the path of the temporary folder may itself lead through a
    // link.
    EXPECT_EQ(model.GetUserFolders(), std::vector<fs::path>{fs::canonical(folder.Path() / "Mine")});
    EXPECT_EQ(Describe(*model.GetRoot()), "Mine(s), a");
    // The first and last occurrence coincide, so the name isn't written twice.
    EXPECT_EQ(UserFolderFile().find("Mine"), UserFolderFile().rfind("Mine"));
}

TEST_F(FileBrowserModelTest, AMissingUserFolderIsRefusedAndLoggedWithoutThrowing)
{
    Velmara::Testing::LogCapture log({"filesystem"});
    FileBrowserDataInterface model(Settings());
    // Starts as true so that the false expected below can only come from the call.
    bool added = true;
    EXPECT_NO_THROW(added = model.AddUserFolder((folder.Path() / "nowhere").string()));
    EXPECT_FALSE(added);
    EXPECT_TRUE(model.GetUserFolders().empty());
    EXPECT_EQ(log.LinesWith("Tried to add unsupported user path").size(), 1u);
    // A refused folder must not cause the list to be saved.
    EXPECT_FALSE(fs::exists(folder.Path() / "config" / "user-folders.json"));
}

TEST_F(FileBrowserModelTest, UserFoldersInTheFileAreKeptWhenAnotherIsAddedBeforeAnyBuild)
{
    Files({"One/a", "Two/b"});
    FileBrowserDataInterface first(Settings());
    // The first model shares only the file with the second, which is never built before its own
    // add. Two folders at the end show that the second read the list before saving, instead of
    // overwriting "One".
    first.AddUserFolder((folder.Path() / "One").string());
    FileBrowserDataInterface second(Settings());
    second.AddUserFolder((folder.Path() / "Two").string());
    EXPECT_EQ(second.GetUserFolders().size(), 2u);
    // "Presets" doesn't exist here, so the user folders are the only children of the root.
    EXPECT_EQ(Describe(*second.GetRoot()), "One(a), Two(b)");
}

TEST_F(FileBrowserModelTest, ADeletedUserFolderCanStillBeRemovedAndAnUnlistedOneRewritesTheFile)
{
    Files({"Gone/a"});
    FileBrowserDataInterface model(Settings());
    model.AddUserFolder((folder.Path() / "Gone").string());
    // Removed from disk first: the entry must still be matched when its path can no longer be
    // resolved through the file system.
    fs::remove_all(folder.Path() / "Gone");
    model.RemoveUserFolder((folder.Path() / "Gone").string());
    EXPECT_TRUE(model.GetUserFolders().empty());
    // With the file gone, finding an empty list in it afterwards proves that removing an unlisted
    // folder saved it again.
    fs::remove(folder.Path() / "config" / "user-folders.json");
    model.RemoveUserFolder((folder.Path() / "Never").string());
    EXPECT_NE(UserFolderFile().find("\"user-folders\": []"), std::string::npos) << UserFolderFile();
}

TEST_F(FileBrowserModelTest, AMalformedUserFolderFileGivesNoUserFolders)
{
    Files({"Presets/a"});
    // The text breaks off inside the array; the build must go on with "Presets" and without user
    // folders.
    folder.WriteFile("config/user-folders.json", "{\"user-folders\": [1, ");
    FileBrowserDataInterface model(Settings());
    model.CreateModel();
    EXPECT_TRUE(model.GetUserFolders().empty());
    EXPECT_EQ(Describe(*model.GetRoot()), "a");
}

TEST_F(FileBrowserModelTest, DeletingAUserFolderUnlistsItAndDeletingAFileRemovesItFromDisk)
{
    Files({"Mine/s.wav", "Presets/a.xml"});
    FileBrowserDataInterface model(Settings());
    model.AddUserFolder((folder.Path() / "Mine").string());
    // Adding the folder already built the tree, and folders sort before files, so index 0 is
    // "Mine" and index 1 is "a".
    EXPECT_TRUE(model.DeleteNode(*model.GetRoot()->children[0]));
    EXPECT_TRUE(model.GetUserFolders().empty());
    EXPECT_TRUE(fs::exists(folder.Path() / "Mine" / "s.wav"));

    // Still index 1, because deleting the user folder changes the list and leaves the tree as it
    // was.
    BrowserNode& file = *model.GetRoot()->children[1];
    EXPECT_TRUE(model.DeleteNode(file));
    EXPECT_FALSE(fs::exists(folder.Path() / "Presets" / "a.xml"));
    Velmara::Testing::LogCapture log({"MCBFileBrowser"});
    // The node outlives its file, as deleting doesn't rebuild the tree, so the same reference can
    // be used for a second attempt, which has nothing left to remove.
    EXPECT_FALSE(model.DeleteNode(file));  // already gone
    EXPECT_EQ(log.LinesWith("Failed to remove file").size(), 1u);
}

TEST_F(FileBrowserModelTest, SymbolicLinksAreNotListed)
{
    Files({"Presets/a.xml", "Elsewhere/b.xml"});
    // One link leads to a folder and one to a file. Followed, they would add "link(b)" and "c" to
    // the result.
    fs::create_symlink(folder.Path() / "Elsewhere", folder.Path() / "Presets" / "link");
    fs::create_symlink(folder.Path() / "Presets" / "a.xml", folder.Path() / "Presets" / "c.xml");
    EXPECT_EQ(Tree(Settings()), "a");
}

TEST(FileBrowserAttributesTest, TheElementNamesRootFoldersAndTheUserFolderFileInTheConfigurationFolder)
{
    Velmara::Testing::IsolatedHome home;
    Velmara::Testing::TempFolder resources;
    // The resources folder is shared by the whole process, so the former value is kept and set
    // again as soon as the attributes are read. The settings checked below must therefore hold
    // their own copy of the path.
    const std::string previous = Resources::GetInstance()->GetResourcesFolder();
    Resources::GetInstance()->SetResourcesFolder(resources.Path().string() + "/");
    std::string xml =
        R"(<filebrowser root-folder="Presets" extensions=".XML;.json" user-folders-file="u.json"/>)";
    xml_tools::Document document;
    document.parse<0>(xml.data());
    DeclarativeUI::SShared shared;
    FileBrowserDataInterface model;
    model.ReadAttributes(*document.first_node(), nullptr, shared);
    Resources::GetInstance()->SetResourcesFolder(previous);

    const FileBrowserSettings& settings = model.GetSettings();
    // "uses-factory-user-path" isn't given, so its default of true makes two folders out of
    // "Presets".
    EXPECT_EQ(settings.rootFolders, (std::vector<std::string>{"Presets/Factory", "Presets/User"}));
    EXPECT_EQ(settings.extensions, (std::vector<std::string>{".xml", ".json"}));
    EXPECT_EQ(settings.baseFolder, fs::path(resources.Path().string() + "/"));
    EXPECT_EQ(settings.userFoldersFile, fs::path(home.Home()) / ".config/Velmara/TessaroCenter/u.json");

    // The element lacks "root-folder", the one required attribute, and reading it must throw
    // rather than fall back to a default.
    std::string bare = "<filebrowser/>";
    xml_tools::Document missing;
    missing.parse<0>(bare.data());
    FileBrowserDataInterface other;
    EXPECT_ANY_THROW(other.ReadAttributes(*missing.first_node(), nullptr, shared));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
