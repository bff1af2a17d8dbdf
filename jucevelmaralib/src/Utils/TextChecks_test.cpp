/*
 * Runs tables of accepted and rejected texts through the name and integer checks, comparing
 * messages as well as results.
 */
#include "jucevelmaralib/src/Utils/TextChecks.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

TEST(ValidateName, GivesTheMessageOfTheFirstFailingTest)
{
    struct Case {
        std::string name;
        int maximum;
        std::string error;
    };
    // Each row passes the checks that come before the one it fails. The last has five bytes,
    // within the limit of 10, but its two non-ASCII bytes are outside the allowed set.
    const Case cases[] = {
        {"abc", 2, "The name's length cannot exceed 2 characters"},
        {"", 10, "Please enter a name for this config"},
        {"a/b", 10, "Please use alphanumeric characters or any of ' _-.&(){}[]'"},
        {"caf\xc3\xa9", 10, "Please use alphanumeric characters or any of ' _-.&(){}[]'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ValidateName(c.name, c.maximum, error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
    }
}

TEST(ValidateName, AcceptsEveryAllowedCharacterAndLeavesTheErrorAlone)
{
    std::string error = "previous";
    EXPECT_TRUE(ValidateName("Bass (1) & Co.", 20, error));
    EXPECT_TRUE(ValidateName("x_y-z {a}[b]'c'", 20, error));
    EXPECT_EQ(error, "previous");
}

TEST(IsInteger, AcceptsSignedDigitsOnly)
{
    // The 30-digit text overflows a long, yet passes because only the extent of the parse matters,
    // not its value.
    for (const char* text : {"+12", "-0", "7", "123456789012345678901234567890"})
        EXPECT_TRUE(IsInteger(text)) << text;
    // Base 10 stops "0x10" at the x.
    for (const char* text : {"12a", " 12", "-", "", "1.5", "0x10"})
        EXPECT_FALSE(IsInteger(text)) << text;
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
