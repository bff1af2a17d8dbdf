#include "tscc/src/Controller/core/FirmwareVersions.h"

#include "basictools/testing/LogCapture.h"

#include <gtest/gtest.h>

namespace Velmara::Tessaro {
namespace {

struct LowerCase {
    const char* a;
    const char* b;
    bool lower;
};

class IsVersionLowerTest : public ::testing::TestWithParam<LowerCase> {};

TEST_P(IsVersionLowerTest, ComparesThreeNumbersInOrder)
{
    EXPECT_EQ(IsVersionLower(GetParam().a, GetParam().b), GetParam().lower)
        << GetParam().a << " < " << GetParam().b;
}

INSTANTIATE_TEST_SUITE_P(
    Table, IsVersionLowerTest,
    ::testing::Values(LowerCase{"1.2.3", "1.2.3", false}, LowerCase{"1.2.3", "1.10.0", true},
                      LowerCase{"2.0.0", "1.9.9", false}, LowerCase{"1.2.3.65535", "1.2.4", true},
                      LowerCase{"", "0.0.1", true}, LowerCase{"1.0.0", "1.1.2", true},
                      LowerCase{"1.1.2", "1.1.2", false}, LowerCase{"1.x.9", "1.0.1", true}));

TEST(FirmwareVersionsTest, ServerVersionsAreShownWithThreeParts)
{
    ::Velmara::Testing::LogCapture log{"update"};
    EXPECT_EQ(KeepThreeVersionParts("1.2.4.12"), "1.2.4");
    EXPECT_EQ(KeepThreeVersionParts("1.2.4"), "1.2.4");
    EXPECT_EQ(KeepThreeVersionParts(""), "");
    EXPECT_TRUE(log.Lines().empty()) << "no version is no malformed version";
    EXPECT_EQ(KeepThreeVersionParts("1.2"), "1.2");
    EXPECT_EQ(log.LinesWith("Error in firmware revision found on the server: 1.2").size(), 1u);
    EXPECT_EQ(ParseVersion("1.2.3.65535"), (std::array<int, 3>{1, 2, 3}));
}

TEST(FirmwareVersionsTest, ReleaseWordReadsAsThreeNumbers)
{
    EXPECT_EQ(FirmwareVersionText(0x0123), "1.2.3");
    EXPECT_EQ(FirmwareVersionText(0x0111), "1.1.1");
    EXPECT_EQ(FirmwareVersionText(0x0A0F), "10.0.15");
}

}  // namespace
}  // namespace Velmara::Tessaro
