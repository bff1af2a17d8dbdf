/*
 * Checks the save rules by calling them directly with small literal inputs. Only the path lookup
 * needs a disk, and it gets a temporary folder of its own.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetSaveRules.h"

#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/Preset/PresetData.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Velmara::JuceVelmaraLib {
namespace {

TEST(PresetSaveRulesTest, TheBankShownOnOpening)
{
    struct Case {
        const char* what;
        const char* bank;
        bool soundDesign;
        const char* shown;
    };
    // "Factory" is in the list on purpose: being listed must not be enough to keep it outside the
    // sound-design mode.
    const std::vector<std::string> banks{"Factory", "Mine"};
    for (const Case& c :
         {Case{"a listed user bank", "Mine", false, "Mine"}, Case{"an unlisted bank", "Gone", false, "User"},
          Case{"factory outside sound design", "Factory", false, "User"},
          Case{"factory in sound design", "Factory", true, "Factory"},
          Case{"an unlisted bank in sound design", "Gone", true, "User"}})
        EXPECT_EQ(PresetSaveRules::BankShownOnOpen(c.bank, banks, c.soundDesign), c.shown) << c.what;
}

TEST(PresetSaveRulesTest, ANameDifferingOnlyInCaseIsFoundInEveryFolderOfThePath)
{
    Velmara::Testing::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "User" / "Pad Bank");
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // lookups start.
    std::ofstream(folder.Path() / "User" / "Pad Bank" / "Pad") << "x";
    EXPECT_TRUE(PresetSaveRules::ExistsIgnoringCase(folder.Path() / "User" / "Pad Bank" / "Pad"));
    // Two components are misspelt in case, so the folder has to be resolved before the file can be
    // looked for in it.
    EXPECT_TRUE(PresetSaveRules::ExistsIgnoringCase(folder.Path() / "User" / "pad bank" / "pAD"));
    // The whole name must match: "Pad" is no hit for "Pads", although the folder itself is found.
    EXPECT_FALSE(PresetSaveRules::ExistsIgnoringCase(folder.Path() / "User" / "pad bank" / "Pads"));
    EXPECT_FALSE(PresetSaveRules::ExistsIgnoringCase(folder.Path() / "Other" / "Pad Bank" / "Pad"));
    EXPECT_FALSE(PresetSaveRules::ExistsIgnoringCase({}));
}

TEST(PresetSaveRulesTest, FoldingChangesOnlyAsciiCapitals)
{
    // The B after the Ä is folded while the bytes of Ä stay, so a non-ASCII letter neither changes
    // nor stops the folding.
    EXPECT_EQ(PresetSaveRules::FoldCase("Pad_ÄB 1"), "pad_Äb 1");
}

TEST(PresetSaveRulesTest, TrimmingTakesOnlyTheOuterSpaces)
{
    EXPECT_EQ(PresetSaveRules::TrimSpaces("  Bright  Pad "), "Bright  Pad");
    // Text of nothing but spaces takes the early return, where no first character is found.
    EXPECT_EQ(PresetSaveRules::TrimSpaces("   "), "");
}

TEST(PresetSaveRulesTest, ProductSixtySixTakesThirteenCharacters)
{
    EXPECT_EQ(PresetSaveRules::NameLengthLimit(66), 13);
    // Any product other than 66 would do here.
    EXPECT_EQ(PresetSaveRules::NameLengthLimit(4302), 32);
}

TEST(PresetSaveRulesTest, ASubtypeGivesTheFirstTypeListingIt)
{
    // "Acid" stands under both types; "Bass" wins because it sorts first, not because it was
    // written first.
    const std::map<std::string, std::vector<std::string>> table{{"Bass", {"Sub", "Acid"}},
                                                                {"Lead", {"Acid"}}};
    EXPECT_EQ(PresetSaveRules::TypeOfSubtype(table, "Acid"), "Bass");
    // "Default" is in no subtype list. The popup shows that word for an empty subtype, so callers
    // have to cope with getting no type.
    EXPECT_EQ(PresetSaveRules::TypeOfSubtype(table, "Default"), std::nullopt);
}

TEST(PresetSaveRulesTest, TheOverwriteQuestionNamesTheKindOnlyInSoundDesign)
{
    const std::string tail = ". Are you sure you want to overwrite it ? This operation cannot be reverted.";
    // factory is true here and still leaves no trace in the text, because the mode is off.
    EXPECT_EQ(PresetSaveRules::OverwriteQuestion(false, true), "The preset you chose already exists" + tail);
    EXPECT_EQ(PresetSaveRules::OverwriteQuestion(true, true),
              "The preset you chose already exists (FACTORY)" + tail);
    EXPECT_EQ(PresetSaveRules::OverwriteQuestion(true, false),
              "The preset you chose already exists (USER)" + tail);
}

TEST(PresetSaveRulesTest, TheTitleOfAWholePreset)
{
    // Part 0 skips the slot naming, and this preset does not meet the host multi condition, which
    // leaves the plain title.
    EXPECT_EQ(PresetSaveRules::Title(PresetDataId("Bank", "Name", "Bass", ""), 0, 0), "Save As");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
