// The animation part of the UI actions page: clicking Fold hides the panel's body; the footer
// glides up over the layout's 300 ms and the panel shrinks once it arrives.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"

namespace Velmara::Gallery::Testing {
namespace {

class GalleryAnimationsTest : public GalleryTest {
protected:
    // The page's timers run on the clock: the page goes first.
    ~GalleryAnimationsTest() override { mView.reset(); }

    JuceVelmaraLib::DeclarativeUI::Testing::ManualWidgetClock mClock;
};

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
    EXPECT_EQ(footer.getY(), header + body);

    Click(PageComponent("Fold Button"));
    EXPECT_FALSE(PageComponent("Fold Body").isVisible());
    mClock.Advance(151);
    EXPECT_GT(footer.getY(), header);
    EXPECT_LT(footer.getY(), header + body) << "half-way up";
    EXPECT_EQ(panel.getHeight(), unfolded) << "the panel waits for the footer";
    mClock.Advance(200);
    EXPECT_EQ(footer.getY(), header);
    EXPECT_EQ(panel.getHeight(), unfolded - body);

    Click(PageComponent("Fold Button"));
    EXPECT_TRUE(PageComponent("Fold Body").isVisible());
    EXPECT_EQ(panel.getHeight(), unfolded) << "a growing panel grows at once";
    mClock.Advance(400);
    EXPECT_EQ(footer.getY(), header + body);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
