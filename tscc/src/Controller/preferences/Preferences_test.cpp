/*
 * Pins down how the preferences store treats its entries and its file, using real files in a
 * temporary folder. Tests either fill a store and save it, or write a file by hand and load it. A
 * second store opened on the same path shows what reached the disk, because the first one would
 * answer from memory. Refusals and parse errors show up as log lines, which the fixture captures
 * from before the store is built. The later tests cover the file itself: when a save rewrites it,
 * when a load moves it aside, and when it has to be left alone.
 */
#include "tscc/src/Controller/preferences/Preferences.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "basictools/xml/xml_tools.h"
#include "tscc/src/Controller/preferences/NoPreferences.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

constexpr const char* kFile = "tmp/ts.pref.xml";

class PreferencesTest : public ::testing::Test {
protected:
    std::string Path() const { return mFolder / kFile; }
    // The body goes in raw between the root tags, without escaping, so a test can also plant
    // elements with missing attributes or bytes that are not UTF-8.
    void WriteFile(const std::string& body)
    {
        mFolder.WriteFile(kFile,
                          "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<rootnode>" + body + "</rootnode>\n");
    }

    Testing::LogCapture mLog{"gui", "internal"};
    Testing::TempFolder mFolder;
    // Declared after mFolder because its initialiser reads the folder's path: members are built in
    // the order of declaration. They are destroyed in reverse, so the store goes before the folder
    // that holds its file.
    Preferences mPreferences{kFile, mFolder.Path().string()};
};

TEST_F(PreferencesTest, FileIsBelowTheGivenFolder)
{
    EXPECT_EQ(mPreferences.GetPreferenceFilePath(), Path());
}

TEST_F(PreferencesTest, SetReplacesTheDeviceEntryAndSavesAttributesInOrder)
{
    mPreferences.Set("Skin", "Dark", std::string("A1"));
    // Same name and same device as the call before, so the value is replaced in place; an appended
    // entry would make the count 2.
    mPreferences.Set("Skin", "Light", std::string("A1"));
    ASSERT_EQ(mPreferences.GetEntries().size(), 1u);
    EXPECT_EQ(mPreferences.GetEntries()[0].value, "Light");

    ASSERT_TRUE(mPreferences.Save());  // creates the missing "tmp" folder
    const std::string text = Testing::ReadFile(Path());
    // The search text stops after the device attribute, so the test fixes the order name, value,
    // device but not how the element is closed.
    EXPECT_NE(text.find("<param name=\"Skin\" value=\"Light\" device=\"A1\""), std::string::npos) << text;
    EXPECT_NE(text.find("<rootnode>"), std::string::npos);
}

TEST_F(PreferencesTest, MatchingWithAndWithoutDevice)
{
    mPreferences.Set("Skin", "Dark", std::string("A1"));
    mPreferences.Set("Skin", "Blue");  // no device: the first "Skin" of any device
    ASSERT_EQ(mPreferences.GetEntries().size(), 1u);
    EXPECT_EQ(mPreferences.GetEntries()[0].value, "Blue");
    // A set without a device changes the value of the entry it finds and leaves that entry's
    // device alone.
    EXPECT_EQ(mPreferences.GetEntries()[0].device, "A1");

    // A device that is given has to match: B2 is not A1, so the entry stays.
    mPreferences.Remove("Skin", std::string("B2"));
    EXPECT_EQ(mPreferences.GetEntries().size(), 1u);
    // Lang is added so that the removal without a device can be seen to take the Skin entry,
    // although that one belongs to A1, and nothing else.
    mPreferences.Set("Lang", "en");
    mPreferences.Remove("Skin");
    ASSERT_EQ(mPreferences.GetEntries().size(), 1u);
    EXPECT_EQ(mPreferences.GetEntries()[0].name, "Lang");
}

TEST_F(PreferencesTest, RejectsTextsOutsideSevenBits)
{
    // Each call carries the two-byte UTF-8 form of one accented letter, in the value, the device
    // and the name in turn. One such byte pair in any of them is enough to refuse the whole call,
    // which leaves one log line and no entry.
    mPreferences.Set("Skin", "Cr\xC3\xA8me");
    mPreferences.Set("Skin", "Dark", std::string("\xC3\xA9"));
    mPreferences.Remove("Sk\xC3\xAEn");
    EXPECT_TRUE(mPreferences.GetEntries().empty());
    EXPECT_EQ(mLog.LinesWith("Cannot write preference Skin with value Cr\xC3\xA8me").size(), 1u);
    EXPECT_EQ(mLog.LinesWith(" and device \xC3\xA9").size(), 1u);
    EXPECT_EQ(mLog.LinesWith("Cannot remove preference Sk\xC3\xAEn").size(), 1u);
    EXPECT_TRUE(mPreferences.IsValidName(""));
}

TEST_F(PreferencesTest, AStoreThatAcceptsEveryNameWritesAndReadsBackAnyText)
{
    mPreferences.AcceptEveryName();
    mPreferences.Set("Skin", "Cr\xC3\xA8me", std::string("S\xC3\xA9rie-1"));
    mPreferences.Set("Sk\xC3\xAEn", "Dark");
    // Removal has to accept the accented name as well, or the entry would stay and the reloaded
    // store would hold two.
    mPreferences.Remove("Sk\xC3\xAEn");
    ASSERT_TRUE(mPreferences.Save());

    // This store is not told to accept every name, yet it keeps the accented value and device: the
    // seven-bit limit does not hold back what is read from a file.
    Preferences loaded(kFile, mFolder.Path().string());
    ASSERT_TRUE(loaded.Load());
    ASSERT_EQ(loaded.GetEntries().size(), 1u);
    EXPECT_EQ(loaded.GetEntries()[0].name, "Skin");
    EXPECT_EQ(loaded.GetEntries()[0].value, "Cr\xC3\xA8me");
    EXPECT_EQ(loaded.GetEntries()[0].device, "S\xC3\xA9rie-1");
    EXPECT_TRUE(mLog.LinesWith("Cannot ").empty());

    NoPreferences none;
    // The same call has no effect on a store that keeps nothing: even a plain one-letter name
    // stays invalid.
    none.AcceptEveryName();
    EXPECT_FALSE(none.IsValidName("A"));
}

TEST_F(PreferencesTest, RoundTripKeepsGlobalAndDeviceEntries)
{
    mPreferences.Set("LastConnectedDevice", "SER1");
    mPreferences.Set("Skin", "Dark", std::string("SER1"));
    mPreferences.Set("Skin", "Light", std::string("SER2"));
    // Quote, angle bracket and ampersand have to be escaped inside an attribute and turned back on
    // loading; written as they are, they would break the XML.
    mPreferences.Set("Quote", "a\"b<c>&");
    ASSERT_TRUE(mPreferences.Save());

    Preferences loaded(kFile, mFolder.Path().string());
    ASSERT_TRUE(loaded.Load());
    ASSERT_EQ(loaded.GetEntries().size(), 4u);
    // Compared index by index, so the order of the entries is part of what a round trip keeps, as
    // is the missing device of a global entry.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(loaded.GetEntries()[i].name, mPreferences.GetEntries()[i].name);
        EXPECT_EQ(loaded.GetEntries()[i].value, mPreferences.GetEntries()[i].value);
        EXPECT_EQ(loaded.GetEntries()[i].device, mPreferences.GetEntries()[i].device);
    }
}

TEST_F(PreferencesTest, OldFormatNamesAreConverted)
{
    WriteFile(R"(<param name="__SERIAL1__Skin" value="Dark"/>)"
              R"(<param name="__SKIN__" value="Blue"/>)"
              R"(<param name="__abc" value="1"/>)"
              R"(<param name="__a__b__c" value="2"/>)"
              R"(<param name="__X__Y" value="3" device="D"/>)");
    ASSERT_TRUE(mPreferences.Load());
    const auto& entries = mPreferences.GetEntries();
    ASSERT_EQ(entries.size(), 5u);
    // The device is the text between the leading double underscore and the last one, and the name
    // is what follows: __a__b__c gives device a__b and name c. With only the leading pair, as in
    // __abc, the text serves as both. __SKIN__ is kept whole, and so is __X__Y, because its
    // element already has a device attribute.
    const struct {
        const char* name;
        std::optional<std::string> device;
    } expected[] = {
        {"Skin", "SERIAL1"}, {"__SKIN__", std::nullopt}, {"abc", "abc"}, {"c", "a__b"}, {"__X__Y", "D"}};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].name, expected[i].name) << i;
        EXPECT_EQ(entries[i].device, expected[i].device) << i;
    }
    EXPECT_EQ(mLog.LinesWith("Convert pref Skin to new format with device SERIAL1").size(), 1u);
}

TEST_F(PreferencesTest, AnEntryWithoutNameOrValueIsLeftOutAndTheNextSaveKeepsTheOthers)
{
    // B lacks a value and the fourth element lacks a name. Each is dropped with a log line of its
    // own, and the load still succeeds, since the file as a whole can be parsed.
    WriteFile(R"(<param name="A" value="1"/><param name="B"/><param name="C" value="3"/>)"
              R"(<param value="4"/><param name="D" value="5" device="S1"/>)");
    EXPECT_TRUE(mPreferences.Load());
    const auto names = [](const PreferenceEntries& entries) {
        std::vector<std::string> found;
        for (const PreferenceEntry& entry : entries)
            found.push_back(entry.name);
        return found;
    };
    EXPECT_EQ(names(mPreferences.GetEntries()), (std::vector<std::string>{"A", "C", "D"}));
    const auto lines = mLog.LinesWith("[XML] Error on parse preferences file " + Path() + " : ");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Attribute (value) required not defined"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("Attribute (name) required not defined"), std::string::npos) << lines[1];

    ASSERT_TRUE(mPreferences.Save());
    // A fresh store reads the saved file, which shows that entries standing after a bad one, such
    // as D with its device, survive the rewrite.
    Preferences again{kFile, mFolder.Path().string()};
    EXPECT_TRUE(again.Load());
    EXPECT_EQ(names(again.GetEntries()), (std::vector<std::string>{"A", "C", "D"}));
    EXPECT_EQ(again.GetEntries()[2].device, "S1");
}

// The file's inode: a save replaces the file by a new one.
ino_t FileIdentity(const std::string& path)
{
    struct stat status {};
    // The inode shows a rewrite even when the new bytes equal the old ones, which comparing
    // contents would miss. A file that stat cannot find gives 0.
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

TEST_F(PreferencesTest, ASaveWritesTheFileOnlyWhenItsStoredEntriesChangedOrItIsGone)
{
    WriteFile(R"(<param name="A" value="1"/><param name="B" value="2" device="S1"/>)");
    ASSERT_TRUE(mPreferences.Load());
    const ino_t loaded = FileIdentity(Path());
    // Neither call changes what belongs in the file: A already holds 1, and __SKIN__ is kept in
    // memory only. The save succeeds without writing.
    mPreferences.Set("A", "1");
    mPreferences.Set("__SKIN__", "Dark");
    ASSERT_TRUE(mPreferences.Save());
    EXPECT_EQ(FileIdentity(Path()), loaded) << "the same entries are not written again";

    mPreferences.Set("A", "3");
    ASSERT_TRUE(mPreferences.Save());
    const ino_t changed = FileIdentity(Path());
    EXPECT_NE(changed, loaded);
    const std::string text = Testing::ReadFile(Path());
    EXPECT_NE(text.find(R"(<param name="A" value="3")"), std::string::npos) << text;
    EXPECT_EQ(text.find("__SKIN__"), std::string::npos) << "the run's skin stays in memory: " << text;
    // The entry that the save left out of the file is still in memory, at the end because it was
    // added last.
    EXPECT_EQ(mPreferences.GetEntries().back().value, "Dark");
    ASSERT_TRUE(mPreferences.Save());
    EXPECT_EQ(FileIdentity(Path()), changed) << "nor what the last save wrote";

    std::filesystem::remove(Path());
    // Nothing that is stored in the file has changed since the last write, so it is the missing
    // file alone that makes this save write. __SKIN__ is removed first because the reloaded store
    // could not contain it, and the two lists are compared whole.
    mPreferences.Remove("__SKIN__");
    ASSERT_TRUE(mPreferences.Save());
    Preferences again{kFile, mFolder.Path().string()};
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.GetEntries(), mPreferences.GetEntries());
}

TEST_F(PreferencesTest, AFileInTheOldFormatIsWrittenAgainInTheNewOneOnTheFirstSave)
{
    WriteFile(R"(<param name="__SERIAL1__Skin" value="Dark"/>)");
    ASSERT_TRUE(mPreferences.Load());
    // No entry is set between load and save. The conversion done while loading counts as a change,
    // otherwise the file would keep its old names.
    ASSERT_TRUE(mPreferences.Save());
    EXPECT_NE(Testing::ReadFile(Path()).find(R"(<param name="Skin" value="Dark" device="SERIAL1")"),
              std::string::npos)
        << Testing::ReadFile(Path());
}

TEST_F(PreferencesTest, MissingOrMalformedFileLoadsNothing)
{
    // No file exists yet, so the load fails, and it still drops this entry: a load replaces what
    // the store held, even when it finds nothing.
    mPreferences.Set("A", "1");
    EXPECT_FALSE(mPreferences.Load());
    EXPECT_TRUE(mPreferences.GetEntries().empty());

    // Well-formed XML, but with another root element; it is refused like a broken file.
    mFolder.WriteFile(kFile, "<other><param name=\"A\" value=\"1\"/></other>");
    EXPECT_FALSE(mPreferences.Load());
    mFolder.WriteFile(kFile, "<rootnode><param");
    EXPECT_FALSE(mPreferences.Load());
    EXPECT_TRUE(mPreferences.GetEntries().empty());
    // One line for each failed load: the missing file, the wrong root and the element that breaks
    // off.
    EXPECT_EQ(mLog.LinesWith(" Error on opening preferences XML file : " + Path()).size(), 3u);
}

// Every file in the folder whose name starts with the preferences file's and goes on with
// ".corrupt-".
std::vector<std::filesystem::path> CorruptCopies(const std::filesystem::path& path)
{
    std::vector<std::filesystem::path> copies;
    const std::string prefix = path.filename().string() + ".corrupt-";
    // The iterator throws when the folder does not exist, so callers need the preferences folder
    // in place. The order of the copies is unspecified.
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
        if (entry.path().filename().string().starts_with(prefix))
            copies.push_back(entry.path());
    return copies;
}

TEST_F(PreferencesTest, AnUnreadableFileIsMovedAsideBeforeAnySaveAndTheStoreStartsEmpty)
{
    const std::string good = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<rootnode><param "
                             "name=\"Skin\" value=\"Dark\"/><param name=\"Lang\" value=\"fr\"/></rootnode>\n";
    // A million elements opened and never closed. A parser that calls itself for each level could
    // run out of stack here; the load has to fail in the ordinary way instead.
    std::string deep;
    for (int i = 0; i < 1'000'000; ++i)
        deep += "<a>";
    // Cutting 40 bytes leaves three characters of the second param element, so the Skin entry
    // before it is complete and is still not taken over. The binary case passes its length, 12
    // bytes plus the 9 of the tag text, because it begins with a zero byte at which a plain C
    // string would end.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"truncated", good.substr(0, good.size() - 40)},
        {"empty", ""},
        {"binary", std::string("\x00\xFF\x89PNG\r\n\x1A\n\x00\x01<rootnode", 21)},
        {"a million levels deep", "<rootnode>" + deep},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case gets its own folder and store, so the copy made in one case is not counted in
        // the next.
        Testing::TempFolder folder;
        Preferences store(kFile, folder.Path().string());
        folder.WriteFile(kFile, test.bytes);
        store.Set("Stale", "1");

        EXPECT_FALSE(store.Load());
        EXPECT_TRUE(store.GetEntries().empty());
        EXPECT_FALSE(std::filesystem::exists(store.GetPreferenceFilePath()));
        const auto copies = CorruptCopies(store.GetPreferenceFilePath());
        ASSERT_EQ(copies.size(), 1u);
        // The copy has to match byte for byte, so that whatever the user had in the file can still
        // be recovered from it.
        EXPECT_EQ(Testing::ReadFile(copies[0]), test.bytes);
        EXPECT_EQ(store.TakeSetAsideCopy(), copies[0].string());
        EXPECT_EQ(store.TakeSetAsideCopy(), "") << "handed out once";

        // With the unreadable file out of the way, the empty store can be saved and loaded
        // normally, and that load makes no second copy.
        ASSERT_TRUE(store.Save());
        ASSERT_TRUE(store.Load());
        EXPECT_TRUE(store.GetEntries().empty());
        EXPECT_EQ(CorruptCopies(store.GetPreferenceFilePath()).size(), 1u);
    }
}

TEST_F(PreferencesTest, AReadableFileWithABadEntryAndALoadOnlyStoreMoveNothing)
{
    WriteFile(R"(<param name="A" value="1"/><param name="B"/>)");
    EXPECT_TRUE(mPreferences.Load());
    // The fixture's store does not load this version of the file, as it would move it aside. The
    // load-only store fails on it just the same but leaves it in its place and has no copy to
    // report.
    mFolder.WriteFile(kFile, "<rootnode><param");
    LoadOnlyPreferences reader(kFile, mFolder.Path().string());
    EXPECT_FALSE(reader.Load());
    EXPECT_TRUE(CorruptCopies(Path()).empty());
    EXPECT_EQ(reader.TakeSetAsideCopy(), "");
}

TEST_F(PreferencesTest, AnUnreadableFileThatCannotBeMovedIsNotSavedOver)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root renames in a read-only folder";
    mFolder.WriteFile(kFile, "<rootnode><param");
    const auto folder = std::filesystem::path(Path()).parent_path();
    // Renaming a file needs write permission on its folder, not on the file itself. Without it the
    // move fails, while the file can still be read.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_FALSE(mPreferences.Load());
    // Given back before the save, so that the refusal below comes from the store remembering the
    // failed move and not from the file system.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(mPreferences.TakeSetAsideCopy(), "");
    EXPECT_FALSE(mPreferences.Save());
    EXPECT_EQ(Testing::ReadFile(Path()), "<rootnode><param");
}

TEST_F(PreferencesTest, FailedSaveIsReportedAndKeepsTheOldFile)
{
    // A value that is not UTF-8 (written by another program) cannot be printed.
    WriteFile("<param name=\"A\" value=\"\xFF\"/>");
    const std::string before = Testing::ReadFile(Path());
    ASSERT_TRUE(mPreferences.Load());
    // Without a change the save would have nothing to write and would succeed. B forces a write,
    // which then fails on the value of A.
    mPreferences.Set("B", "2");
    EXPECT_FALSE(mPreferences.Save());
    EXPECT_EQ(Testing::ReadFile(Path()), before);
    EXPECT_EQ(mLog.LinesWith("[XML] Error on write preferences file " + Path() + " : ").size(), 1u);
}

TEST_F(PreferencesTest, LoadOnlyStoreNeverWrites)
{
    WriteFile(R"(<param name="A" value="1"/>)");
    const std::string before = Testing::ReadFile(Path());
    LoadOnlyPreferences store(kFile, mFolder.Path().string());
    ASSERT_TRUE(store.Load());
    // Changing entries works in memory as in any store; it is the save that refuses, although
    // there is a change to write.
    store.Set("A", "2");
    EXPECT_EQ(store.GetEntries()[0].value, "2");
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(Testing::ReadFile(Path()), before);
}

TEST_F(PreferencesTest, LoadRemovesWhatACrashedSaveLeftBehindButNotTheUsersFiles)
{
    WriteFile(R"(<param name="A" value="1"/>)");
    // Both endings after .tmp are six characters long, Q7x2Lm and -notes, so length alone must not
    // decide which file counts as a leftover of a save.
    const std::string crashed = mFolder.WriteFile(std::string(kFile) + ".tmpQ7x2Lm", "<rootnode>");
    const std::string users = mFolder.WriteFile(std::string(kFile) + ".tmp-notes", "mine");

    LoadOnlyPreferences reader(kFile, mFolder.Path().string());
    ASSERT_TRUE(reader.Load());
    EXPECT_TRUE(std::filesystem::exists(crashed)) << "a store that never saves leaves the writer's files";

    // The same path as the reader's, but this store does save, so its load clears the leftover
    // away.
    ASSERT_TRUE(mPreferences.Load());
    EXPECT_FALSE(std::filesystem::exists(crashed));
    EXPECT_EQ(Testing::ReadFile(users), "mine");
    ASSERT_EQ(mPreferences.GetEntries().size(), 1u);
    EXPECT_EQ(mLog.LinesWith("Removed 1 unfinished preferences file(s) beside " + Path()).size(), 1u);
}

TEST(NoPreferences, KeepsNothing)
{
    NoPreferences store;
    // The call is accepted and dropped without an error, whereas Load and Save report false, so a
    // caller can tell that nothing was read or kept.
    store.Set("A", "1", std::nullopt);
    EXPECT_TRUE(store.GetEntries().empty());
    EXPECT_FALSE(store.Load());
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.GetPreferenceFilePath(), "");
}

}  // namespace
}  // namespace Velmara::Tessaro
