/*
 * Pins the name hash to exact values, partly at compile time, and checks extension lower-casing on
 * a table of paths.
 */
#include "jucevelmaralib/src/DeclarativeUI/NameHash.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
namespace {

TEST(NameHash, WorkedValues)
{
    EXPECT_EQ(ComputeNameHash(""), 5381u);
    EXPECT_EQ(ComputeNameHash("abc"), 193485963u);
    static_assert(ComputeNameHash("abc") == 0xB885C8B, "usable in factory switches");
}

TEST(NameHash, HighBytesCountAsNegative)
{
    // 0xE9 is 233 unsigned but -23 as a signed char; the second check rules out the unsigned sum,
    // 177806.
    EXPECT_EQ(ComputeNameHash("\xE9"), 177550u);  // 5381 * 33 - 23
    EXPECT_NE(ComputeNameHash("\xE9"), 5381u * 33u + 0xE9u);
}

TEST(NameHash, EmbeddedZeroAndCaseMatter)
{
    // The explicit length 3 keeps the zero byte and the 'b' in the view.
    EXPECT_NE(ComputeNameHash(std::string_view("a\0b", 3)), ComputeNameHash("ab"));
    EXPECT_NE(ComputeNameHash("Slider"), ComputeNameHash("slider"));
}

TEST(NameHash, LongNamesWrapModulo64Bits)
{
    // The character 'z' is positive whether char is signed or not, so the plain cast below matches
    // the hash's signed one.
    const std::string name(500, 'z');
    std::uint64_t expected = 5381;
    for (char c : name)
        expected = expected * 33 + static_cast<std::uint64_t>(c);
    EXPECT_EQ(ComputeNameHash(name), expected);
}

TEST(LowerCaseExtension, Cases)
{
    const struct {
        const char* path;
        const char* extension;
    } cases[] = {
        {"skins/Dark.XML", ".xml"}, {"a/b/image.Png", ".png"}, {"noextension", ""}, {"..", ""}, {".", ""},
        {"folder.d/file", ""},      {"archive.tar.GZ", ".gz"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetLowerCaseExtension(c.path), c.extension) << c.path;
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
