/*
 * Checks the value encoders and decoders against fixed texts, including blocks of the wrong size,
 * malformed Base64, paths outside the root and overlong paths.
 */
#include "jucevelmaralib/src/actions/LocalPresetManager/LocalPresetValues.h"

#include <gtest/gtest.h>

#include <vector>

namespace Velmara::JuceVelmaraLib::LocalPresetValues {
namespace {

TEST(LocalPresetValues, BlocksRoundTripCutOrPadded)
{
    // The explicit length 5 keeps the embedded zero byte; without it the string would end after
    // "ab".
    const std::string bytes("ab\0c\xff", 5);
    const std::string text = EncodeBlock(bytes);
    EXPECT_EQ(text, "YWIAY/8=");
    EXPECT_EQ(DecodeBlock(text, 5), bytes);
    EXPECT_EQ(DecodeBlock(text, 7), bytes + std::string(2, '\0'));
    EXPECT_EQ(DecodeBlock(text, 2), std::string("ab"));
    // Empty text counts as valid Base64 for no bytes, so the result is a block of padding and not
    // nullopt.
    EXPECT_EQ(DecodeBlock("", 3), std::string(3, '\0'));
}

TEST(LocalPresetValues, TextThatIsNotBase64GivesNoBlock)
{
    // A partly decoded block would put half a value into the parameter.
    for (const std::string text : {"YWJj*ZGVm", "YWJj ZGVm", "YW=Jj", "####"})
        EXPECT_EQ(DecodeBlock(text, 6), std::nullopt) << text;
}

TEST(LocalPresetValues, NumbersAndPaths)
{
    EXPECT_EQ(EncodeNumber(0.5f), "0.500000");
    EXPECT_EQ(EncodeNumber(1.0f / 3.0f), "0.333333");

    struct Case {
        std::string path, root, text;
    };
    const std::vector<Case> cases = {{"/samples/kick.wav", "/samples/", "kick.wav"},
                                     {"/other/kick.wav", "/samples/", ""},
                                     {"/samples/kick.wav", "", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(EncodeFilePath(c.path, c.root), c.text) << c.path << " " << c.root;
    EXPECT_EQ(DecodeFilePath("drums\\kick.wav", "/samples/"), "/samples/drums/kick.wav");
    // The joined path has 3 + 300 = 303 characters, so this reaches the cut to 256.
    EXPECT_EQ(DecodeFilePath(std::string(300, 'a'), "/r/").size(), kMaxFilePathBytes);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::LocalPresetValues
