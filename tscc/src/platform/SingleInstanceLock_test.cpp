#include "tscc/src/platform/SingleInstanceLock.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace Velmara::Tessaro::Platform {
namespace {

TEST(SingleInstanceLock, OneHolderPerProgramAndFolderUntilItEnds)
{
    Velmara::Testing::TempFolder folder;
    {
        SingleInstanceLock first(folder.Path(), "TessaroCenter");
        EXPECT_TRUE(first.IsOnlyInstance());
        EXPECT_FALSE(SingleInstanceLock(folder.Path(), "TessaroCenter").IsOnlyInstance());
        EXPECT_TRUE(SingleInstanceLock(folder.Path(), "TessaroAgent").IsOnlyInstance());

        Velmara::Testing::TempFolder otherUser;
        EXPECT_TRUE(SingleInstanceLock(otherUser.Path(), "TessaroCenter").IsOnlyInstance());
    }
    EXPECT_TRUE(SingleInstanceLock(folder.Path(), "TessaroCenter").IsOnlyInstance());
}

}  // namespace
}  // namespace Velmara::Tessaro::Platform
