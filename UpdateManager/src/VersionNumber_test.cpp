#include "UpdateManager/src/VersionNumber.h"

#include <gtest/gtest.h>

namespace Velmara::UpdateManager {
namespace {

struct VersionCase {
    const char* text;
    std::uint64_t number;
};

class VersionToNumberTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionToNumberTest, GivesTheFourPartNumber)
{
    EXPECT_EQ(VersionToNumber(GetParam().text), GetParam().number) << GetParam().text;
}

constexpr std::uint64_t P1 = 1ull << 48;
constexpr std::uint64_t P2 = 1ull << 32;
constexpr std::uint64_t P3 = 1ull << 16;

INSTANTIATE_TEST_SUITE_P(Table, VersionToNumberTest,
                         ::testing::Values(VersionCase{"1.2", P1 + 2 * P2}, VersionCase{"1", 0},
                                           VersionCase{"1.x", 0}, VersionCase{"", 0},
                                           VersionCase{"2.5.0.1665", 2 * P1 + 5 * P2 + 1665},
                                           VersionCase{"1.2.3.4.5", P1 + 2 * P2 + 3 * P3 + 4},
                                           VersionCase{"70000.1", 0}, VersionCase{"1..2", 0},
                                           VersionCase{"+1.2", P1 + 2 * P2},
                                           VersionCase{"1.2.3.65535", P1 + 2 * P2 + 3 * P3 + 65535},
                                           VersionCase{"-1.0", 65535 * P1}, VersionCase{"not_installed", 0}));

}  // namespace
}  // namespace Velmara::UpdateManager
