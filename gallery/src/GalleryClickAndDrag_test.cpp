// The dispatchers page through the real window: one drag from the first fader sweeps the row and
// sets all eight faders where the pointer passed; the Dock button switches the boxes' layout, and
// the C buttons put box C in the centre or the corner; the column of bars closes up when its middle
// bar hides.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/model/ParameterHost.h"

namespace Velmara::Gallery::Testing {
namespace {

class GalleryClickAndDragTest : public GalleryTest {
protected:
    void OpenPage()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Dispatchers and selectors");
    }
    float Value(const std::string& name)
    {
        ParameterHost& host = mView->GetPage()->GetHost();
        return host.GetNormalised(*host.FindId(name));
    }
};

TEST_F(GalleryClickAndDragTest, OneSweepFromTheFirstFaderSetsTheWholeRow)
{
    OpenPage();
    juce::Component& row = PageComponent("Sweep Row");
    const juce::Component& first = PageComponent("Sweep Fader 1");
    // Each fader's target, away from its starting value (0.1 ... 0.8) so the press lands off its cap.
    const float targets[] = {0.7f, 0.9f, 0.8f, 0.1f, 0.2f, 0.3f, 0.1f, 0.4f};
    const auto over = [&](int index) {
        const float height = static_cast<float>(first.getHeight());
        const int x = first.getX() + first.getWidth() / 2 + index * 40;
        return juce::Point<int>(x, first.getY() + juce::roundToInt((1.0f - targets[index]) * height));
    };
    Mouse(row, over(0), false);
    Mouse(row, over(0), true);
    for (int index = 1; index < 8; ++index)
        Mouse(row, over(index), true);
    Mouse(row, over(7), false);
    for (int index = 0; index < 8; ++index)
        EXPECT_NEAR(Value("Sweep " + std::to_string(index + 1)), targets[index], 0.02f)
            << "fader " << index + 1;
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryClickAndDragTest, TheDockButtonSwitchesTheLayoutOfTheBoxes)
{
    OpenPage();
    const juce::Component& panel = PageComponent("Dock Panel");
    const juce::Component& a = PageComponent("Dock Box A");
    const juce::Component& b = PageComponent("Dock Box B");
    const auto place = [](const juce::Component& box) {
        return box.getPosition().toString().toStdString() + (box.isVisible() ? "" : " hidden");
    };
    EXPECT_EQ(place(a), "10, 10");
    Click(PageComponent("Dock Switch"));
    EXPECT_FLOAT_EQ(Value("Dock"), 1.0f);
    EXPECT_EQ(a.getX(), panel.getWidth() - 130);
    EXPECT_EQ(a.getY(), panel.getHeight() / 2 - 30);
    EXPECT_FALSE(b.isVisible());
    Click(PageComponent("Dock Switch"));
    EXPECT_EQ(place(a), "10, 10");
    EXPECT_EQ(place(b), "10, 100");

    const juce::Component& c = PageComponent("Dock Box C");
    Click(PageComponent("Dock C Centre"));
    EXPECT_EQ(c.getBounds().getCentre(), panel.getLocalBounds().getCentre())
        << "centred by center-x and center-y";
    Click(PageComponent("Dock C Corner"));
    EXPECT_EQ(place(c), "330, 150");
    EXPECT_EQ(place(a), "10, 10") << "the other positionner's boxes stay";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryClickAndDragTest, TheColumnClosesUpWhenItsMiddleBarHides)
{
    OpenPage();
    const juce::Component& panel = PageComponent("Stack Panel");
    const juce::Component& middle = PageComponent("Stack Middle");
    const juce::Component& bottom = PageComponent("Stack Bottom");
    ASSERT_EQ(panel.getHeight(), 90) << "30 + 20 + 40";
    EXPECT_EQ(bottom.getY(), 50);
    Click(PageComponent("Stack Hide Middle"));
    EXPECT_FALSE(middle.isVisible());
    EXPECT_EQ(bottom.getY(), 30) << "the bottom bar moves up";
    EXPECT_EQ(panel.getHeight(), 70) << "and the panel shrinks to the bars shown";
    Click(PageComponent("Stack Show Middle"));
    EXPECT_TRUE(middle.isVisible());
    EXPECT_EQ(middle.getY(), 30);
    EXPECT_EQ(bottom.getY(), 50);
    EXPECT_EQ(panel.getHeight(), 90);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
