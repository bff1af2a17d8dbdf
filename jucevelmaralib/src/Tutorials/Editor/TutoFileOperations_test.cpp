/*
 * Checks the file operations on real temporary folders, with fixed timestamps so that the
 * resulting names are known. Exports and backups are compared by listing the folders they made,
 * and the export's archive is read back as well. The zone test compares the whole text, so a
 * change outside the intended element would show. The spelling test uses the checker built from
 * the program's resources.
 */
#include "jucevelmaralib/src/Tutorials/Editor/TutoFileOperations.h"

#include "basictools/system/SpellChecker.h"
#include "basictools/testing/LocalTime.h"
#include "basictools/testing/TestEnvironment.h"
#include "ziptool/src/ZipFile.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>

namespace Velmara::JuceVelmaraLib::TutoEditor {
namespace {

namespace fs = std::filesystem;

// 15 March, 09:05:07 local time.
std::chrono::system_clock::time_point FifteenthOfMarch()
{
    return Velmara::Testing::LocalInstant(2026, 3, 15, 9, 5, 7);
}

// Directories are listed as well as files. Sorting is needed because directory iteration has no
// fixed order.
std::vector<std::string> Listing(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.push_back(fs::relative(entry.path(), folder).generic_string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(TutoFileOperationsTest, TimestampsUseTheClassicMonthNames)
{
    // Day and hour keep their leading zero: 9 o'clock gives "09".
    EXPECT_EQ(MakeTimestamp(FifteenthOfMarch()), "15-March_09-05-07");
}

TEST(TutoFileOperationsTest, TutorialNamesHoldOnlyFileNameCharacters)
{
    for (const char* good : {"Intro", "01_Tour", "A-b.c (x) {y} [z] & 'q'"})
        EXPECT_EQ(CheckTutorialName(good), std::nullopt) << good;
    // The accented letter is two UTF-8 bytes, both outside the permitted set; "" and ".." are
    // refused by checks of their own.
    for (const char* bad : {"a/b", "caf\xc3\xa9", "", "..", "a\\b"})
        EXPECT_EQ(CheckTutorialName(bad), "Wrong character in tutorial name !") << bad;
}

TEST(TutoFileOperationsTest, OnlyTheSourceTreesResourcesAreWritable)
{
    Velmara::Testing::TempFolder folder;
    const std::string resources = folder.MakeFolder("resources");
    // A trailing slash still names the same folder.
    EXPECT_TRUE(IsWritableProgramData(resources, resources + "/"));
    EXPECT_FALSE(IsWritableProgramData(folder.MakeFolder("share/TessaroCenter"), resources));
    EXPECT_FALSE(IsWritableProgramData("", resources));
}

TEST(TutoFileOperationsTest, ExportAllWritesTheFolderAndItsArchive)
{
    Velmara::Testing::TempFolder folder;
    folder.WriteFile("tutorials/01_Intro.xml", "<rootnode/>");
    folder.WriteFile("tutorials/02_Mixer.xml", "<rootnode>m</rootnode>");
    // The preset has no extension, which shows that presets are copied whatever they are called.
    folder.WriteFile("presets/Bank/Tutorials/Intro_Step1", "preset");
    const std::string out = folder.MakeFolder("out");
    const std::string exported = ExportAllTutorials(
        out,
        {{"01_Intro", folder / "tutorials/01_Intro.xml"}, {"02_Mixer", folder / "tutorials/02_Mixer.xml"}},
        folder / "presets/Bank/Tutorials", MakeTimestamp(FifteenthOfMarch()));

    EXPECT_EQ(exported, out + "/export_tutorials_15-March_09-05-07");
    // The listing shows "presets" as an entry of its own, while the archive below holds just the
    // three files.
    EXPECT_EQ(Listing(exported),
              (std::vector<std::string>{"01_Intro.xml", "02_Mixer.xml", "presets", "presets/Intro_Step1"}));
    std::ifstream archiveFile(exported + ".zip", std::ios::binary);
    zip::ZipFile archive;
    archive.Open(archiveFile);
    EXPECT_EQ(archive.mDatas, (std::map<std::string, std::string>{{"01_Intro.xml", "<rootnode/>"},
                                                                  {"02_Mixer.xml", "<rootnode>m</rootnode>"},
                                                                  {"presets/Intro_Step1", "preset"}}));
}

TEST(TutoFileOperationsTest, ABackupIsMadeOnlyOfAFolderHoldingATutorial)
{
    Velmara::Testing::TempFolder folder;
    // A folder with files but no ".xml" must give neither a backup nor an empty backup folder.
    folder.WriteFile("gui_xml/tutorials/readme.txt", "r");
    const std::string tutorials = folder / "gui_xml/tutorials";
    EXPECT_EQ(BackupTutorialsFolder(tutorials, "t1"), "");
    EXPECT_FALSE(fs::exists(folder / "gui_xml/tutorials_backup_t1"));

    folder.WriteFile("gui_xml/tutorials/01_Intro.xml", "<rootnode/>");
    // The added slash checks that the backup still lands beside the tutorials folder and not
    // inside it. The text file is copied too, once a tutorial is present.
    EXPECT_EQ(BackupTutorialsFolder(tutorials + "/", "t2"), folder / "gui_xml/tutorials_backup_t2");
    EXPECT_EQ(Listing(folder / "gui_xml/tutorials_backup_t2"),
              (std::vector<std::string>{"01_Intro.xml", "readme.txt"}));

    // A missing folder is created and, having nothing to back up, gives an empty answer.
    EXPECT_EQ(BackupTutorialsFolder(folder / "fresh", "t3"), "");
    EXPECT_TRUE(fs::is_directory(folder / "fresh"));
}

// The parent name is what makes a zone eligible for rewriting; the offset of 3 is there to be
// recognized in the output.
TutoZone ParentedZone(TutoZoneRect rect, std::string id)
{
    TutoZone zone;
    zone.rect = rect;
    zone.id = std::move(id);
    zone.parentName = "Main Viewport";
    zone.offsetY = 3;
    return zone;
}

TEST(TutoFileOperationsTest, ZoneElementsAreRewrittenByWhatTheyHoldNotByPosition)
{
    // Three elements are to stay as they are: one without height and id, one that already has a
    // parent, and one in the second screen that equals the rewritten one.
    std::string text = "<screen>\n"
                       "<zone x=\"1\" y=\"2\" w=\"3\"/>\n"  // unreadable, never in the list
                       "<zone x=\"5\" y=\"6\" w=\"7\" h=\"8\" id=\"b\" parent=\"P\"/>\n"  // already has one
                       "<zone x=\"10\" y=\"20\" w=\"30\" h=\"40\" id=\"a\"/>\n"
                       "</screen><screen><zone x=\"10\" y=\"20\" w=\"30\" h=\"40\" id=\"a\"/></screen>";
    // Taken before the call, as the rewrite shifts positions. It starts at the first "</screen>",
    // so it covers all that must not change behind it.
    const std::string secondScreen = text.substr(text.find("</screen>"));
    // The zones number two and the first screen's elements three, so pairing them by index would
    // change the wrong ones.
    RewriteZoneElements(text, 0, {ParentedZone({5, 6, 7, 8}, "b"), ParentedZone({10, 20, 30, 40}, "a")});
    EXPECT_EQ(
        text,
        "<screen>\n"
        "<zone x=\"1\" y=\"2\" w=\"3\"/>\n"
        "<zone x=\"5\" y=\"6\" w=\"7\" h=\"8\" id=\"b\" parent=\"P\"/>\n"
        "<zone x=\"10\" y=\"20\" w=\"30\" h=\"40\" id=\"a\" parent=\"Main Viewport\" offset-y=\"3\" />\n" +
            secondScreen);
}

TEST(TutoFileOperationsTest, MisspeltWordsWithSuggestionsGiveOneWarningEach)
{
    const auto checker = SpellChecker::FromResources();
    // Stops here when no checker could be made, since the calls below dereference it.
    ASSERT_NE(checker, nullptr);
    std::vector<std::string> warnings;
    // The comma after "mixxer" and the mark after "loud" must be dropped before the words are
    // looked up.
    AppendSpellWarnings(*checker, "The sonud of the mixxer, loud!", warnings);
    ASSERT_EQ(warnings.size(), 2u);
    // rfind at position 0 tests for a prefix. The suggestions themselves depend on the dictionary
    // and are not compared.
    EXPECT_EQ(warnings[0].rfind("sonud -> ", 0), 0u) << warnings[0];
    EXPECT_EQ(warnings[1].rfind("mixxer -> ", 0), 0u) << warnings[1];
    warnings.clear();
    // Both names at the ends of this text must pass without a warning, the second one with its
    // full stop removed.
    AppendSpellWarnings(*checker, "Tessaro sound, Velmara.", warnings);
    EXPECT_TRUE(warnings.empty());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::TutoEditor
