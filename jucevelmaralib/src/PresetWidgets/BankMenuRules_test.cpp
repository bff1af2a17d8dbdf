/*
 * Checks the bank menu rules with tables of cases: name checking, the menu's entries, reserved
 * banks and picture cropping. The rules need no window or browser, so each test calls them
 * directly and the failure message names the case.
 */
#include "jucevelmaralib/src/PresetWidgets/BankMenuRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::BankMenu {
namespace {

// Reduces the entries to their texts in order, so a comparison catches a missing, extra or moved
// line; ids and icons are not compared.
std::vector<std::string> Texts(const std::vector<Entry>& entries)
{
    std::vector<std::string> texts;
    for (const Entry& entry : entries)
        texts.push_back(entry.text);
    return texts;
}

TEST(BankMenuRules, ANameThatCouldLeaveTheImageFolderIsRefused)
{
    struct Case {
        std::string bank;
        bool safe;
    };
    // Dots are refused only when they are the whole name, so "Bank..2" passes while ".." fails.
    // The explicit length 5 keeps the embedded null and the "x" after it in the string; built from
    // the literal alone it would end at "nul" and count as a good name.
    const Case cases[] = {{"My Bank", true},    {"Bank..2", true},
                          {"", false},          {".", false},
                          {"..", false},        {"../x", false},
                          {"a/b", false},       {"a\\b", false},
                          {"tab\tbank", false}, {std::string("nul\0x", 5), false},
                          {"del\x7f", false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsSafeBankName(c.bank), c.safe) << c.bank;
}

TEST(BankMenuRules, TheEntriesFollowWhatIsKnownOfTheBank)
{
    struct Case {
        const char* what;
        Facts facts;
        std::vector<std::string> texts;
    };
    const std::vector<std::string> known{"Delete bank B", "Rename bank B", "Export bank B"};
    // Appends the expected extra lines to a copy of the three that a known bank always has.
    const auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> texts = known;
        texts.insert(texts.end(), more.begin(), more.end());
        return texts;
    };
    // The last two cases each switch off one condition, the instrument or the safe name, and must
    // fall back to the three basic lines; the effect's case has an existing image, which must not
    // bring "Delete image" back.
    const Case cases[] = {
        {"unknown", {}, {"Delete bank B"}},
        {"known", {.knownBank = true, .effect = false, .safeName = true}, with({"Import image"})},
        {"known with an image",
         {.knownBank = true, .effect = false, .safeName = true, .imageExists = true},
         with({"Import image", "Delete image"})},
        {"an effect's", {.knownBank = true, .effect = true, .safeName = true, .imageExists = true}, known},
        {"an unsafe name", {.knownBank = true, .effect = false, .safeName = false}, known},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Texts(Entries("B", c.facts)), c.texts) << c.what;
}

TEST(BankMenuRules, ReservedBanksAndTheSoundbayFactoryHaveNoMenu)
{
    EXPECT_TRUE(HasMenu("Mine"));
    EXPECT_FALSE(HasMenu("Soundbay Factory"));
    // The registry is process-wide and has no way to release a name, so this one stays reserved
    // for the rest of the test run; other tests should not expect a menu for it.
    BankNameRegistry::GetInstance().Reserve("Reserved Bank");
    EXPECT_FALSE(HasMenu("Reserved Bank"));
    EXPECT_TRUE(HasMenu("reserved bank")) << "names compare exactly";
}

TEST(BankMenuRules, APictureIsCutToItsCentredSquare)
{
    struct Case {
        int width, height;
        int x, y, side;
    };
    // Odd remainders round down: 301 - 200 = 101 gives x = 50, and 161 - 100 = 61 gives y = 30. A
    // zero width yields the empty square.
    const Case cases[] = {{.width = 300, .height = 200, .x = 50, .y = 0, .side = 200},
                          {.width = 301, .height = 200, .x = 50, .y = 0, .side = 200},
                          {.width = 100, .height = 161, .x = 0, .y = 30, .side = 100},
                          {.width = 0, .height = 20, .x = 0, .y = 0, .side = 0}};
    for (const Case& c : cases) {
        const Square square = CentredSquare(c.width, c.height);
        EXPECT_EQ(square.x, c.x) << c.width << "x" << c.height;
        EXPECT_EQ(square.y, c.y) << c.width << "x" << c.height;
        EXPECT_EQ(square.side, c.side) << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::BankMenu
