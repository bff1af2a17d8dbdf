/*
 * Tests the name comparison with made-up paths, then the two host checks on the running test
 * program itself.
 */
#include "basictools/host/TestHost.h"

#include <gtest/gtest.h>

namespace {

TEST(TestHostTest, ComparesTheFileNameWithoutExtension)
{
    // The fourth path has the name only as a folder, and the fifth has one character too many;
    // neither may match.
    const std::pair<const char*, bool> cases[] = {
        {"/opt/bin/jucevelmaralibtests", true},   {"/opt/bin/libjucevelmaralibtests.so", true},
        {"jucevelmaralibtests.exe", true},        {"/opt/jucevelmaralibtests/TessaroCenter", false},
        {"/opt/bin/jucevelmaralibtests2", false}, {"", false},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(Velmara::IsProgramNamed(path, {"jucevelmaralibtests", "libjucevelmaralibtests"}), expected)
            << path;
}

TEST(TestHostTest, ThisProgramIsNeitherHost)
{
    EXPECT_FALSE(Velmara::IsLibraryTestHost());
    EXPECT_FALSE(Velmara::IsWrapperTestHost());
}

}  // namespace
