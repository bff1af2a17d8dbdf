// The "Broadcast to every component" page under the X server's pointer: one press sets the text of
// every component of the page, the pressed button's and the caption's included.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryBroadcastConnectionsTest : public GalleryPointerTest {
protected:
    GalleryBroadcastConnectionsTest() : GalleryPointerTest("Broadcast to every component") {}

    std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (const char* title : {"Every Caption", "Say All", "Every Chip 1", "Every Chip 2"})
            texts.push_back(Text(title));
        return texts;
    }
};

TEST_F(GalleryBroadcastConnectionsTest, OnePressSetsTheTextOfEveryComponent)
{
    ASSERT_EQ(Texts(),
              (std::vector<std::string>{"connect dest *: the button sets the text of every component", "Say",
                                        "one", "two"}));
    ASSERT_TRUE(PointerClick(PageComponent("Say All"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return Texts() == std::vector<std::string>(4, "all"); })) << Texts()[0];
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
