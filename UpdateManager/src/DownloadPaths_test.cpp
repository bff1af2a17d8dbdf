/*
 * Checks the file names made from download addresses, through a table of addresses and expected
 * names, and those made from product keys.
 */
#include "UpdateManager/src/DownloadPaths.h"

#include <gtest/gtest.h>

namespace Velmara::UpdateManager {
namespace {

struct NameCase {
    const char* address;
    const char* name;
};

class DownloadFileNameTest : public ::testing::TestWithParam<NameCase> {};

// Names that would point at the download folder itself or outside it fall back to the key's name.
TEST_P(DownloadFileNameTest, TakesASafeNameFromTheAddress)
{
    EXPECT_EQ(DownloadFileName(GetParam().address, "fallback"), GetParam().name) << GetParam().address;
}

// The rows cover plain names, a query that holds a slash, a fragment, addresses with no last
// segment, the dot names and a backslash. The last row has no scheme, so the whole text is taken
// as the path.
INSTANTIATE_TEST_SUITE_P(
    Table, DownloadFileNameTest,
    ::testing::Values(NameCase{"https://h/fw/e504_1.2.0.zip", "e504_1.2.0.zip"},
                      NameCase{"https://h/fw/e504.zip?token=a/b", "e504.zip"},
                      NameCase{"https://h/fw/e504.zip#part", "e504.zip"},
                      NameCase{"https://h/fw/", "fallback"}, NameCase{"https://h", "fallback"},
                      NameCase{"https://h/fw/..", "fallback"}, NameCase{"https://h/fw/.", "fallback"},
                      NameCase{"https://h/?x=1", "fallback"}, NameCase{"https://h/a\\..\\b", "fallback"},
                      NameCase{"", "fallback"}, NameCase{"plain.zip", "plain.zip"}));

TEST(KeyFileNameTest, KeepsOnlyPlainCharacters)
{
    // The key lists "E504" before "firmware", but the name starts with the type.
    EXPECT_EQ(KeyFileName({"E504", "firmware", "0"}), "firmware_E504_0");
    EXPECT_EQ(KeyFileName({"a/../b", "soft", "0"}, "_1"), "soft_a_.._b_0_1");
}

}  // namespace
}  // namespace Velmara::UpdateManager
