// The item conversion file of the multi-column browsers' rows: where it is found, which lines
// count, which line of a key wins, and what a file that cannot be read leaves.

#include "jucevelmaralib/src/Browser/MCBItemConversionFile.h"

#include "basictools/system/Resources.h"
#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <map>

namespace Velmara::JuceVelmaraLib {
namespace {

using Names = std::map<std::string, std::string>;

Names Sorted(const std::unordered_map<std::string, std::string>& names)
{
    return {names.begin(), names.end()};
}

class MCBItemConversionFileTest : public ::testing::Test {
protected:
    MCBItemConversionFileTest() : mPrevious(Resources::GetInstance()->GetResourcesFolder())
    {
        Resources::GetInstance()->SetResourcesFolder(folder.Path().string());
    }
    ~MCBItemConversionFileTest() override { Resources::GetInstance()->SetResourcesFolder(mPrevious); }

    Velmara::Testing::LogCapture log{"gui"};
    Velmara::Testing::TempFolder folder;

private:
    std::string mPrevious;
};

TEST_F(MCBItemConversionFileTest, LinesOfThreeFieldsMapTheirKeyAsWrittenAndTheFirstLineOfAKeyWins)
{
    const std::string path = folder.WriteFile("conversion.txt", "grand piano;gp;piano\r\n"
                                                                "strings;str;violin;extra\n"
                                                                "grand piano;other;other\n"
                                                                "Pads;capital;capital\n"
                                                                "bass;;bass-icon\n"
                                                                "Short;x\n"
                                                                ";nameless;nameless\n"
                                                                "pads;pad;pad-icon;\n"
                                                                "Keys;keys;\n");
    const MCBItemConversions conversions = ReadItemConversionFile(path);
    EXPECT_EQ(Sorted(conversions.imageNames),
              (Names{{"Pads", "capital"}, {"grand piano", "gp"}, {"pads", "pad"}, {"strings", "str"}}))
        << "a key keeps its capitals";
    EXPECT_EQ(Sorted(conversions.iconNames), (Names{{"Pads", "capital"},
                                                    {"bass", "bass-icon"},
                                                    {"grand piano", "piano"},
                                                    {"pads", "pad-icon"},
                                                    {"strings", "violin"}}))
        << "\"Keys;keys;\" has two fields: its trailing \";\" adds none";
    EXPECT_TRUE(log.LinesWith("not valid").empty());
}

TEST_F(MCBItemConversionFileTest, AMissingFileGivesNoEntriesSilently)
{
    const MCBItemConversions conversions = ReadItemConversionFile(folder / "missing.txt");
    EXPECT_TRUE(conversions.imageNames.empty());
    EXPECT_TRUE(conversions.iconNames.empty());
    EXPECT_TRUE(log.LinesWith("not valid").empty());
}

TEST_F(MCBItemConversionFileTest, AFileThatCannotBeReadIsReportedOnce)
{
    const std::string path = folder.MakeFolder("conversion.txt");
    const MCBItemConversions conversions = ReadItemConversionFile(path);
    EXPECT_TRUE(conversions.iconNames.empty());
    EXPECT_EQ(log.LinesWith("The item conversion file is not valid " + path).size(), 1u);
}

TEST_F(MCBItemConversionFileTest, TheNameIsSubstitutedElseSearchedInTheResources)
{
    folder.WriteFile("items/conversion.txt", "a;b;c\n");
    const struct {
        const char* what;
        std::string name;
        std::string sharedFolder;
        std::string path;
    } cases[] = {
        {"the shared folder", "${__SHARED__}conversion.txt", "/data/Shared/", "/data/Shared/conversion.txt"},
        {"its images", "${IMG_SHARED_PATH_AN8}items\\c.txt", "/data/Shared/",
         "/data/Shared/an8_images/items/c.txt"},
        {"no shared folder", "${__SHARED__}c.txt", "", "${__SHARED__}c.txt"},
        {"found in the resources", "items\\conversion.txt", "/data/Shared/", folder / "items/conversion.txt"},
        {"found nowhere", "missing.txt", "/data/Shared/", "missing.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocateItemConversionFile(c.name, c.sharedFolder), c.path) << c.what;
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
