/*
 * Runs ValidateSaveRequest over tables of identities: one of refusals with the exact title and
 * message expected, one of names that must pass. The texts are compared literally, so a change of
 * wording in the validation has to be made here too.
 */
#include "jucevelmaralib/src/Preset/SaveValidation.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

TEST(SaveValidation, FirstBrokenRuleDecides)
{
    struct Case {
        std::string bank, name, type, author;
        bool soundDesign;
        std::string title, message;
    };
    // Some rows break two rules to pin down the order. The first lacks both bank and name, and the
    // name is reported; "..\x" starts with a dot and holds a backslash, and the dot is reported.
    const std::vector<Case> cases = {
        {"", "", "Bass", "Ann", false, "Missing information", "Preset's name is mandatory"},
        {"B", "P", "Bass", "", false, "Missing information", "Author's name is mandatory"},
        {"", "P", "Bass", "Ann", false, "Missing information", "Bank's name is mandatory"},
        {"B", "P", "", "Ann", false, "Missing information", "Type's name is mandatory"},
        {"FACTORY", "P", "Bass", "Ann", false, "Reserved bank name", "FACTORY is a reserved bank name"},
        {" B", "P", "Bass", "Ann", false, "Action canceled",
         "This bank name cannot start or end with a space."},
        {"B.", "P", "Bass", "Ann", false, "Action canceled",
         "This bank name cannot start or end with a dot."},
        {"B", "com3", "Bass", "Ann", false, "Action canceled",
         "This preset name cannot be used because it's reserved by the system."},
        {"a/b", "P", "Bass", "Ann", false, "Action canceled", "This bank name is not allowed."},
        {"B", "..\\x", "Bass", "Ann", false, "Action canceled",
         "This preset name cannot start or end with a dot."},
        {"B", "x\\y", "Bass", "Ann", false, "Action canceled", "This preset name is not allowed."},
        {"B", "c:x", "Bass", "Ann", false, "Action canceled", "This preset name is not allowed."},
        {"B", "line\nbreak", "Bass", "Ann", false, "Action canceled", "This preset name is not allowed."},
    };
    for (const Case& c : cases) {
        const SaveValidation result =
            ValidateSaveRequest(PresetDataId(c.bank, c.name, c.type, c.author), c.soundDesign);
        EXPECT_FALSE(result.ok) << c.message;
        EXPECT_EQ(result.title, c.title);
        EXPECT_EQ(result.message, c.message);
    }
}

TEST(SaveValidation, AcceptedRequestsHaveNoTexts)
{
    // Near misses of the rules: "Factory" passes only because sound-design mode is on, "COM10" is
    // longer than a reserved port name, and "Ünïcode" has bytes above 0x7F that must not be taken
    // for control characters.
    for (const auto& [bank, soundDesign] : std::vector<std::pair<std::string, bool>>{
             {"Factory", true}, {"My Bank", false}, {"COM10", false}, {"Ünïcode", false}}) {
        const SaveValidation result =
            ValidateSaveRequest(PresetDataId(bank, "Lead 1", "Lead", "Ann"), soundDesign);
        EXPECT_TRUE(result.ok) << bank << " " << result.message;
        EXPECT_TRUE(result.title.empty());
        EXPECT_TRUE(result.message.empty());
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
