// The preset results page in each skin under the X server's pointer: the header's heart button, its
// NAME title and its featured button show side by side on the display, none drawn over another.
#include "gallery/src/testing/GalleryPointerTest.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryResultHeaderTest : public GalleryPointerTest, public ::testing::WithParamInterface<const char*> {
protected:
    GalleryResultHeaderTest() : GalleryPointerTest("Preset results") {}
};

TEST_P(GalleryResultHeaderTest, TheHeartTheNameTitleAndTheFeaturedButtonShowSideBySide)
{
    ASSERT_NO_FATAL_FAILURE(ChooseSkin(GetParam()));
    // Away from the header, whose buttons would show their hover look.
    PointerTo(PageComponent("Result Count"), {1, 1});
    // Left to right along the header.
    const char* order[] = {"PRL Header Favorites Button", "PRL Header Header Component 1",
                           "PRL Header Featured Button"};
    for (std::size_t i = 0; i < std::size(order); ++i) {
        SCOPED_TRACE(order[i]);
        juce::Component& button = PageComponent(order[i]);
        EXPECT_TRUE(ShowsUncoveredOnScreen(button));
        if (i + 1 < std::size(order)) {
            EXPECT_LE(button.getScreenBounds().getRight(), PageComponent(order[i + 1]).getScreenX());
        }
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Skins, GalleryResultHeaderTest, ::testing::Values("Default", "Light"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace Velmara::Gallery::Testing
