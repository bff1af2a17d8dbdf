// The animation part of the UI actions page: clicking Fold hides the panel's body; the footer
// glides up over the layout's 300 ms and the panel shrinks once it arrives. The layout's resize
// reports, logged at error, are the only error lines the page tests let through.
#include "gallery/src/testing/GalleryClockedTest.h"

#include "basictools/log/CLog.h"

#include <gmock/gmock.h>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryAnimationsTest : public GalleryClockedTest {};

TEST_F(GalleryAnimationsTest, FoldingThePanelGlidesTheFooterUpAndThenShrinksThePanel)
{
    GalleryView& view = OpenShipped();
    ShowPageTitled(view, "UI actions");
    juce::Component& panel = PageComponent("Fold Panel");
    juce::Component& footer = PageComponent("Fold Footer");
    const int header = PageComponent("Fold Header").getHeight();
    const int body = PageComponent("Fold Body").getHeight();
    ASSERT_GT(body, 0);
    const int unfolded = panel.getHeight();
    // Unfolded, the footer sits right below the body; folded, it ends right below the header.
    EXPECT_EQ(footer.getY(), header + body);

    Click(PageComponent("Fold Button"));
    EXPECT_FALSE(PageComponent("Fold Body").isVisible());
    // Just past half of the 300 ms glide. The checks ask only for a place strictly between both
    // ends, so they do not depend on the exact curve of the movement.
    mClock.Advance(151);
    EXPECT_GT(footer.getY(), header);
    EXPECT_LT(footer.getY(), header + body) << "half-way up";
    EXPECT_EQ(panel.getHeight(), unfolded) << "the panel waits for the footer";
    // 351 ms have now passed since the click, so the glide is over and the panel has lost exactly
    // the body's height.
    mClock.Advance(200);
    EXPECT_EQ(footer.getY(), header);
    EXPECT_EQ(panel.getHeight(), unfolded - body);

    Click(PageComponent("Fold Button"));
    EXPECT_TRUE(PageComponent("Fold Body").isVisible());
    // Checked before the clock moves: unfolding enlarges the panel first, so the footer has room
    // to glide down.
    EXPECT_EQ(panel.getHeight(), unfolded) << "a growing panel grows at once";
    mClock.Advance(400);
    EXPECT_EQ(footer.getY(), header + body);
    const std::vector<std::string> reports = mLog.LinesWith("[ResizeLayout] update height of layout ");
    // Proves that resize reports were logged at error level, so the empty error list below means
    // they were left out, not that none came.
    ASSERT_FALSE(reports.empty());
    EXPECT_THAT(reports.back(), ::testing::HasSubstr("\u25CF ERROR "));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryAnimationsTest, EveryOtherErrorStillCounts)
{
    GalleryView& view = OpenShipped();
    ShowPageTitled(view, "UI actions");
    Click(PageComponent("Fold Button"));
    // The last three lines each resemble a resize report but differ in one part: the file name,
    // the bracketed function or the message. Leaving out errors by a looser match would swallow
    // one of them.
    const char* const others[] = {
        "Fold Panel could not be laid out",
        "Layout.cpp:12 [ResizeLayout] update height of layout 30 by adding component Fold Header",
        "AnimatedLayout.cpp:40 [SetChildBounds] update height of layout 30 by adding component Fold Header",
        "AnimatedLayout.cpp:40 [ResizeLayout] layout Fold Panel lost its container",
    };
    for (const char* other : others)
        LOG_ERROR("gui", other);
    const std::vector<std::string> errors = Errors();
    // Equal counts show that no line was dropped and that nothing else got in; the loop then
    // checks the order.
    ASSERT_EQ(errors.size(), std::size(others));
    for (std::size_t i = 0; i < errors.size(); ++i)
        EXPECT_THAT(errors[i], ::testing::HasSubstr(others[i]));
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
