/*
 * Checks the plain rules behind the file browser: how extension text is parsed, how files are
 * ordered and stepped through, where a file may be saved, and which menu items result. Rules that
 * work on text alone run without a disk, while those that look at folders use a fixture with a
 * temporary folder. Expected paths are built in generic form, with forward slashes, because the
 * rules return them that way. The menu test at the end combines the other rules, so a change to
 * ordering or writability can show up there too.
 */
#include "jucevelmaralib/src/PresetWidgets/MiniFileBrowserRules.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace MiniFileRulesTests {

using Action = MiniFileMenuItem::Action;
using Kind = MiniFileMenuEntry::Kind;
using namespace MiniFileRules;

// Sets just the path and the read-only flag; other fields keep their defaults, so tests that need
// a hidden or created folder spell out the whole entry.
MiniFileMenuEntry Folder(const std::filesystem::path& path, bool readOnly = false)
{
    return {.kind = Kind::folder, .text = path.generic_string(), .readOnly = readOnly};
}

class MiniFileRulesTest : public ::testing::Test {
protected:
    // Creates a file and returns its path in generic form, ready to compare with what the rules
    // return. The content is irrelevant, as these tests look at names and existence.
    std::string Touch(const std::string& relative)
    {
        return std::filesystem::path(folder.WriteFile(relative, "x")).generic_string();
    }
    std::filesystem::path Path(const std::string& relative) const { return folder.Path() / relative; }

    // GoogleTest makes a new fixture for each test, so files touched in one test don't turn up in
    // the listing of another.
    Velmara::Testing::TempFolder folder;
};

TEST(MiniFileRules, ExtensionsAreReducedToTheirLowerCaseTail)
{
    struct Case {
        const char* text;
        std::vector<std::string> extensions;
    };
    // Text is split at semicolons, empty pieces are dropped, and each piece is cut down to its
    // last dot and what follows: "curves/soft.v2.TXT" gives ".txt", not ".v2.txt". A piece without
    // a dot still counts and gives an empty extension.
    for (const Case& c : {Case{"*.WAV;.Mid", {".wav", ".mid"}}, Case{"", {}}, Case{";;*.xml;", {".xml"}},
                          Case{"curves/soft.v2.TXT", {".txt"}}, Case{"noext", {""}}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseExtensions(c.text), c.extensions);
    }
}

TEST_F(MiniFileRulesTest, AFolderListsItsAcceptedFilesInNameOrder)
{
    Touch("Samples/b.MID");
    Touch("Samples/a.wav");
    Touch("Samples/c.txt");
    Touch("Samples/sub/d.wav");
    // A directory with an accepted extension must not pass as a file, and "sub/d.wav" must stay
    // out because the listing doesn't descend.
    std::filesystem::create_directories(Path("Samples/e.wav"));

    const std::vector<std::string> files =
        ListFolderFiles(Path("Samples").string(), ParseExtensions("*.WAV;.Mid"));

    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(FileStem(files[0]), "a");
    EXPECT_EQ(FileStem(files[1]), "b");
    EXPECT_EQ(files[1], Path("Samples/b.MID").generic_string());
    // An empty extension list accepts every file, so c.txt joins the two others, while both
    // directories still don't count. A missing folder gives an empty list instead of an error.
    EXPECT_EQ(ListFolderFiles(Path("Samples").string(), {}).size(), 3u);
    EXPECT_TRUE(ListFolderFiles(Path("Missing").string(), {}).empty());
}

TEST_F(MiniFileRulesTest, ADefaultFileHeadsItsFolderAndTheRestFollowInByteOrder)
{
    // Created out of order, so that the expected sequence has to come from sorting.
    for (const char* name : {"b.xml", "Default.xml", "a.xml"})
        Touch(std::string("Presets/") + name);
    std::vector<std::string> names;
    for (const std::string& path : ListFolderFiles(Path("Presets").string(), {}))
        names.push_back(FileName(path));
    EXPECT_EQ(names, (std::vector<std::string>{"Default.xml", "a.xml", "b.xml"}));
}

// Names whose stem is or nearly is "Default", in the browser's order.
const std::vector<std::string> kTrickyNamesInOrder = {
    "Default",      "Default.",       "Default.xml",  ".Default", "A.xml",      "Default .xml",
    "Default..xml", "Default.tar.gz", "Defaults.xml", "Z",        "default.xml"};

TEST_F(MiniFileRulesTest, NamesNearDefaultKeepTheirOrder)
{
    // Files are created in reverse, so a listing in creation order would fail.
    for (auto name = kTrickyNamesInOrder.rbegin(); name != kTrickyNamesInOrder.rend(); ++name)
        Touch("Tricky/" + *name);
    std::vector<std::string> names;
    for (const std::string& path : ListFolderFiles(Path("Tricky").string(), {}))
        names.push_back(FileName(path));
    // The first three names have exactly the stem "Default" and come first; the rest sort by
    // bytes. "Default..xml" has the stem "Default." and "Default.tar.gz" the stem "Default.tar",
    // so neither is promoted, and "default.xml" comes last because lower-case letters follow
    // upper-case ones.
    EXPECT_EQ(names, kTrickyNamesInOrder);
}

TEST(MiniFileRules, TheStemIsStdFilesystemsStem)
{
    std::vector<std::string> paths = {
        "",      "/",  "/f/", "/Default/", "/Default/a.xml", "Default/Default.x",
        "/f/..", ".",  "..",  "/f/.",      "/f/.xml",        "/f/a.b.",
        "a",     ".a", "a."};
    // Each tricky name is tried under four prefixes. "/Default.d/" makes sure that neither a dot
    // nor the word "Default" in the folder part affects the stem.
    for (const std::string& name : kTrickyNamesInOrder)
        for (const char* folder : {"", "/f/", "/Default.d/", "//"})
            paths.push_back(folder + name);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // The standard library's answer is the reference: "/f/a.b." gives "a.b", "/f/.xml" gives
        // ".xml", and "/Default/" gives an empty stem because it ends in a separator.
        const std::string stem = std::filesystem::path(path).stem().string();
        EXPECT_EQ(FileStem(path), stem);
        EXPECT_EQ(HasDefaultStem(path), stem == "Default");
    }
}

TEST(MiniFileRules, TheFileOrderPutsDefaultFirstAndComparesWholePathsOtherwise)
{
    struct Case {
        const char* a;
        const char* b;
        bool before;
    };
    // When both stems are "Default", whole paths decide, so "/a/Default.txt" precedes
    // "/b/Default.xml". A folder called "Default" earns no promotion: "/Default/b" comes after
    // "/A/c" because 'D' follows 'A'. Equal paths must give false, which ordered containers
    // require of their comparison.
    for (const Case& c :
         {Case{"/z/Default.xml", "/a/a.xml", true}, Case{"/a/a.xml", "/z/Default.xml", false},
          Case{"/b/Default.xml", "/a/Default.txt", false}, Case{"/a/Default.txt", "/b/Default.xml", true},
          Case{"/f/a", "/f/ab", true}, Case{"/f/B", "/f/a", true}, Case{"/Default/b", "/A/c", false},
          Case{"/z/Default.", "/a/a", true}, Case{"/z/Default.tar.gz", "/a/a", false},
          Case{"/a/Default", "/a/Default", false}}) {
        SCOPED_TRACE(std::string(c.a) + " before " + c.b);
        EXPECT_EQ(FileOrder()(c.a, c.b), c.before);
    }
}

TEST(MiniFileRules, StepsWrapAroundAndStartFromTheEnds)
{
    const FileSet files = {"/f/a", "/f/b", "/f/c"};
    struct Case {
        const char* current;
        bool forward;
        std::optional<std::string> target;
    };
    // A current file that isn't in the set, or an empty one, starts from an end: forwards gives
    // the first file, backwards the last.
    for (const Case& c :
         {Case{"/f/c", true, "/f/a"}, Case{"/f/a", false, "/f/c"}, Case{"/f/a", true, "/f/b"},
          Case{"/f/b", false, "/f/a"}, Case{"/other/x", false, "/f/c"}, Case{"", true, "/f/a"}}) {
        SCOPED_TRACE(std::string(c.current) + (c.forward ? " next" : " prev"));
        EXPECT_EQ(StepFile(files, c.current, c.forward), c.target);
    }
    // A set of one file offers no step at all, even when nothing is current yet.
    EXPECT_EQ(StepFile({"/f/a"}, "/f/a", true), std::nullopt);
    EXPECT_EQ(StepFile({"/f/a"}, "", false), std::nullopt);
}

TEST_F(MiniFileRulesTest, ANameIsLookedUpInTheFirstFolderHoldingIt)
{
    Touch("One/a.wav");
    Touch("Two/b.wav");
    Touch("Three/b.wav");
    const std::vector<MiniFileMenuEntry> entries = {Folder(Path("One")), Folder(Path("Two")),
                                                    Folder(Path("Three"))};

    // Both Two and Three hold b.wav; the order of the entries decides, not the order of the names.
    EXPECT_EQ(FindInFolders(entries, "b.wav"), Path("Two/b.wav").generic_string());
    EXPECT_EQ(FindInFolders(entries, "c.wav"), std::nullopt);
}

TEST_F(MiniFileRulesTest, OnlyAFileOfAWritableFolderMayBeSavedOverOrDeleted)
{
    const std::string factory = Touch("Factory/a.xml");
    const std::string user = Touch("User/b.xml");
    const std::string elsewhere = Touch("Elsewhere/c.xml");
    // The same folder reached through another spelling is still that folder.
    const std::string spelled = (Path("User") / ".." / "User" / "b.xml").string();
    const std::vector<MiniFileMenuEntry> entries = {Folder(Path("Factory"), true), Folder(Path("User"))};

    EXPECT_FALSE(IsInWritableFolder(entries, factory));
    EXPECT_TRUE(IsInWritableFolder(entries, user));
    EXPECT_TRUE(IsInWritableFolder(entries, spelled));
    // A file that exists but lies in none of the listed folders counts as not writable, just like
    // an empty path.
    EXPECT_FALSE(IsInWritableFolder(entries, elsewhere));
    EXPECT_FALSE(IsInWritableFolder(entries, ""));
}

TEST(MiniFileRules, SaveAsGoesIntoTheLastWritableFolder)
{
    // The search skips the read-only "/c" although it comes last, and ends at "/b". With no
    // writable folder there is no target.
    EXPECT_EQ(SaveAsFolder({Folder("/a"), Folder("/b"), Folder("/c", true)}), "/b");
    EXPECT_EQ(SaveAsFolder({Folder("/a", true)}), std::nullopt);
    EXPECT_TRUE(SaveAsPath("/data/Curves", "pad", ".xml").ends_with("/pad.xml"));
}

TEST(MiniFileRules, SaveAsRefusesEmptyReservedAndPathNames)
{
    // Device names are refused whatever their case, but only as whole names and with digits from
    // 1: "CONSOLE" and "LPT0" pass. Slashes, backslashes and colons are refused because they would
    // turn the name into a path; ".." contains none of them.
    for (const char* refused : {"", "CON", "lpt1", "Com9", "a/b", "../up", "..\\up", "c:d"})
        EXPECT_TRUE(IsRefusedSaveName(refused)) << refused;
    for (const char* accepted : {"pad", "CONSOLE", "LPT0", "Soft (2)", ".."})
        EXPECT_FALSE(IsRefusedSaveName(accepted)) << accepted;
}

TEST_F(MiniFileRulesTest, TheMenuListsShownFoldersThenTheActionsThatApply)
{
    // The capture has to exist before the menu is built, or the warning counted below would be
    // missed.
    Velmara::Testing::LogCapture log({"gui"}, "warning");
    const std::string factory = Touch("Factory/Soft.xml");
    Touch("Hidden/Secret.xml");
    const std::string user = Touch("User/Mine.xml");
    // A file listed as a folder must cost one warning and no menu items, without stopping the rest
    // of the menu.
    Touch("NotAFolder");
    std::vector<MiniFileMenuEntry> entries = {
        Folder(Path("Factory"), true),
        {.kind = Kind::folder, .text = Path("Hidden").generic_string(), .hiddenFromMenu = true},
        Folder(Path("User")),
        {.kind = Kind::folder, .text = Path("Created/Deep").generic_string(), .createIfMissing = true},
        Folder(Path("NotAFolder")),
        {.kind = Kind::separator},
        {.kind = Kind::save, .text = "Save"},
        {.kind = Kind::saveAs, .text = "Save as...", .extension = ".xml"},
        {.kind = Kind::remove, .text = "Delete"},
        {.kind = Kind::open, .text = "Open..."}};

    FileSet listed;
    // Besides returning the menu, the call fills the set with the files shown, so Secret.xml is
    // missing from both. Created/Deep is made on the way and, being empty, adds no items.
    const MiniFileMenu inUser = BuildMenu(entries, {".xml"}, user, listed);
    const MiniFileMenu fixed = {{Action::selectFile, "Soft", factory},
                                {Action::selectFile, "Mine", user},
                                {Action::separator, "", ""},
                                {Action::save, "Save", ""},
                                {Action::saveAs, "Save as...", ".xml"},
                                {Action::remove, "Delete", ""},
                                {Action::open, "Open...", ""}};
    EXPECT_EQ(inUser, fixed);
    EXPECT_EQ(listed, (FileSet{factory, user}));
    EXPECT_TRUE(std::filesystem::is_directory(Path("Created/Deep")));
    EXPECT_EQ(log.LinesWith("Trying to read in an invalid path").size(), 1u);
    // Unlike the menu, this includes hidden folders: Soft, Secret and Mine make three.
    EXPECT_EQ(AllFiles(entries, {".xml"}).size(), 3u);

    // With a read-only current file, or none, neither Save nor Delete may appear.
    for (const std::string& current : {factory, std::string()}) {
        SCOPED_TRACE(current);
        const MiniFileMenu menu = BuildMenu(entries, {".xml"}, current, listed);
        for (const MiniFileMenuItem& item : menu)
            EXPECT_TRUE(item.action != Action::save && item.action != Action::remove) << item.text;
    }
}

}  // namespace MiniFileRulesTests
}  // namespace Velmara::JuceVelmaraLib
