/*
 * Covers the name helpers with literal names and the disk helpers with a temporary folder. Taken
 * names are given as a set, so the numbering tests need no files. The disk test runs in steps that
 * build on each other: it first creates a bank folder and a pack image, then installs an imported
 * image onto a used name and onto a free one.
 */
#include "jucevelmaralib/src/Preset/ImportNames.h"

#include "jucevelmaralib/src/Preset/PresetBundle.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace Velmara::JuceVelmaraLib::ImportNames {
namespace {

namespace fs = std::filesystem;

IsTaken TakenAmong(std::set<std::string> names)
{
    // The set moves into the closure, so the predicate stays usable after this function returns.
    return [names = std::move(names)](const std::string& name) { return names.count(name) != 0; };
}

TEST(ImportNames, StripNumberSuffix)
{
    const std::pair<const char*, const char*> cases[] = {{"Pad_12", "Pad"}, {"Bank_3", "Bank"},
                                                         {"Pad_", "Pad_"},  {"_12", "_12"},
                                                         {"Pad", "Pad"},    {"Bank_3a", "Bank_3a"}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(StripNumberSuffix(text), expected) << text;
}

TEST(ImportNames, TakenPresetNamesGetTheFirstFreeNumber)
{
    EXPECT_EQ(UniquePresetName("Lead", TakenAmong({})), "Lead");
    EXPECT_EQ(UniquePresetName("Lead", TakenAmong({"Lead"})), "Lead_1");
    EXPECT_EQ(UniquePresetName("Lead", TakenAmong({"Lead", "Lead_1"})), "Lead_2");
    // Lead itself is free here, yet the result is "Lead_1": once the given name is taken, only
    // numbered candidates are tried.
    EXPECT_EQ(UniquePresetName("Lead_4", TakenAmong({"Lead_4"})), "Lead_1");
}

TEST(ImportNames, TakenBankNamesStayWithinTheLength)
{
    EXPECT_EQ(UniqueBankName("Strings_3", TakenAmong({"Strings_3"}), kMaxBankNameLength), "Strings_1");
    const std::string full(24, 'b');
    // The name already fills the limit of 24, so two characters give way to "_1".
    EXPECT_EQ(UniqueBankName(full, TakenAmong({full}), kMaxBankNameLength), std::string(22, 'b') + "_1");
}

TEST(ImportNames, TrimmedNamesCutWholeCharacters)
{
    EXPECT_EQ(TrimmedName(" \tName \n"), "Name");
    // The cut leaves "abc " with a trailing space, which the second trim removes.
    EXPECT_EQ(TrimmedName("abc d", 4), "abc");
    // C3 A9 is one character in UTF-8, so a limit of 2 keeps three bytes.
    EXPECT_EQ(TrimmedName("\xC3\xA9t\xC3\xA9", 2), "\xC3\xA9t");
    EXPECT_EQ(TrimmedName("   "), "");
}

TEST(ImportNames, UsableFileNames)
{
    for (const char* name : {"Bass 1", "Été", "a.b"})
        EXPECT_TRUE(IsUsableAsFileName(name)) << name;
    for (const char* name : {"", ".", "..", "a/b", "a\\b", "c:", "tab\there"})
        EXPECT_FALSE(IsUsableAsFileName(name)) << name;
}

TEST(ImportNames, BanksOnDiskAndTheirImagesAreKept)
{
    Velmara::Testing::TempFolder root;
    const fs::path presets = root.Path() / "User";
    const fs::path packs = root.Path() / "packs";
    fs::create_directories(presets / "Existing");
    fs::create_directories(packs);
    // The temporary stream closes at the end of the statement, so the content is on disk before it
    // is read back.
    std::ofstream(packs / "Pictured.png") << "old";
    EXPECT_TRUE(IsBankOnDisk(presets, packs, "Existing"));
    EXPECT_TRUE(IsBankOnDisk(presets, packs, "Pictured"));
    EXPECT_FALSE(IsBankOnDisk(presets, packs, "New"));

    std::ofstream(packs / kImportedBankImage) << "imported";
    // False without any error: the bank keeps its old image and the imported one is removed.
    EXPECT_FALSE(InstallImportedBankImage(packs, "Pictured"));
    EXPECT_EQ(Velmara::Testing::ReadFile(packs / "Pictured.png"), "old");
    EXPECT_FALSE(fs::exists(packs / kImportedBankImage));

    // Written again because the attempt before consumed the imported image.
    std::ofstream(packs / kImportedBankImage) << "imported";
    EXPECT_TRUE(InstallImportedBankImage(packs, "New"));
    EXPECT_TRUE(fs::exists(packs / "New.png"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::ImportNames
