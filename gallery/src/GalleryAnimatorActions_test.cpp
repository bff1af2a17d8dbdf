// The animators page on the widget clock, driven through the window: Slide glides the knob to the
// other end and back, the card plays its two steps forwards and backwards (at once while Jump is
// on; during the stand-in tour only the tour's own request plays), Count plays the digits strip
// (again after it played, under the X server's pointer), the level follows a sine and the first
// edit of a burst flashes the lamp.
#include "gallery/src/testing/GalleryPageTest.h"
#include "gallery/src/testing/GalleryPointerTest.h"

#include "jucevelmaralib/src/actions/Animation/Animation.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryAnimatorActionsTest : public GalleryPageTest {
protected:
    GalleryAnimatorActionsTest() : GalleryPageTest("Animators") {}
    // Where the card is drawn: its bounds through its transform.
    juce::Rectangle<int> Card() { return PageComponent("Stage Card").getBoundsInParent(); }
    juce::Rectangle<int> Stage(float x, float y, float w, float h)
    {
        const juce::Component& stage = PageComponent("Stage");
        const auto width = static_cast<float>(stage.getWidth());
        const auto height = static_cast<float>(stage.getHeight());
        return juce::Rectangle<float>(x * width, y * height, w * width, h * height).toNearestInt();
    }
    juce::Colour Lamp()
    {
        auto& lamp =
            dynamic_cast<JuceVelmaraLib::DeclarativeUI::SmartComponent&>(PageComponent("Burst Lamp"));
        return lamp.GetAttributeValue("bg-color").AsColour();
    }
    juce::Image Picture(const std::string& name)
    {
        juce::Component& component = PageComponent(name);
        return component.createComponentSnapshot(component.getLocalBounds());
    }
};

TEST_F(GalleryAnimatorActionsTest, SlideGlidesTheKnobToTheOtherEndAndBack)
{
    juce::Component& knob = PageComponent("Drawer Knob");
    const int far = PageComponent("Drawer Track").getWidth() / 2;
    ASSERT_EQ(knob.getWidth(), far) << "the knob fills half the track";
    struct Step {
        int afterMs;
        std::function<bool(int)> at;
        const char* what;
    };
    Click(PageComponent("Drawer Slide"));
    for (const Step& step : {Step{150, [far](int x) { return x > 0 && x < far; }, "on its way"},
                             Step{250, [far](int x) { return x == far; }, "at the far end"}}) {
        mClock.Advance(step.afterMs);
        EXPECT_TRUE(step.at(knob.getX())) << step.what << ": " << knob.getX();
    }
    Click(PageComponent("Drawer Slide"));
    mClock.Advance(400);
    EXPECT_EQ(knob.getX(), 0) << "back";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryAnimatorActionsTest, TheCardPlaysItsStepsAtOnceWhileJumpIsOnAndOnlyForTheTourWhileItRuns)
{
    const juce::Rectangle<int> start = Stage(0.0f, 0.0f, 0.25f, 0.375f);
    const juce::Rectangle<int> end = Stage(0.5f, 0.5f, 0.5f, 0.5f);
    EXPECT_EQ(Card(), start);
    struct Case {
        const char* what;
        const char* click;
        int afterMs;
        juce::Rectangle<int> drawn;
    };
    const Case cases[] = {
        {"Move: the steps play forwards", "Card Move", 500, end},
        {"Move again: backwards", "Card Move", 500, start},
        {"Jump on", "Card Jump", 0, start},
        {"Play jumps to the end", "Card Play", 0, end},
        {"Back jumps to the start", "Card Back", 0, start},
        {"Jump off", "Card Jump", 0, start},
        {"the tour starts", "Tour Start", 0, start},
        {"Play is not the tour's", "Card Play", 500, start},
        {"the tour's own request plays", "Tour Play", 500, end},
        {"the tour ends", "Tour End", 0, end},
        {"Back plays again", "Card Back", 500, start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Click(PageComponent(c.click));
        mClock.Advance(c.afterMs);
        EXPECT_EQ(Card(), c.drawn);
    }
    Click(PageComponent("Card Move"));
    mClock.Advance(100);
    EXPECT_GT(Card().getX(), start.getX()) << "half-way through the first step";
    EXPECT_LT(Card().getX(), end.getX());
    EXPECT_EQ(Card().getY(), start.getY());
    EXPECT_FLOAT_EQ(Value("Card Position"), 1.0f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryAnimatorActionsTest, CountPlaysTheDigitsStripFrameByFrame)
{
    auto& strip = *dynamic_cast<JuceVelmaraLib::Animation*>(
        mView->GetPage()->GetBuilder().FindComponentListener("Counter Strip"));
    Click(PageComponent("Counter"));
    EXPECT_FLOAT_EQ(Value("Counter Run"), 1.0f);
    EXPECT_TRUE(strip.IsPlaying());
    std::vector<juce::Image> frames = {Picture("Counter")};
    for (int frame = 1; frame < 4; ++frame) {
        mClock.Advance(50);
        frames.push_back(Picture("Counter"));
        EXPECT_EQ(strip.GetStep(), frame + 1);
        EXPECT_GT(DifferentPixels(frames[frame - 1], frames[frame]), 0) << "frame " << frame << " is drawn";
    }
    SaveWhenAsked("Animators");
    mClock.Advance(700);
    EXPECT_FALSE(strip.IsPlaying());
    EXPECT_EQ(strip.GetStep(), 0) << "ready for the next time";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

class GalleryAnimatorPointerTest : public GalleryPointerTest {
protected:
    GalleryAnimatorPointerTest() : GalleryPointerTest("Animators") {}
};

// The strip plays on the switch to on; played to its end it leaves the button shown, to play again.
TEST_F(GalleryAnimatorPointerTest, CountPlaysEachTimeItIsSwitchedOn)
{
    auto& strip = *dynamic_cast<JuceVelmaraLib::Animation*>(
        mView->GetPage()->GetBuilder().FindComponentListener("Counter Strip"));
    juce::Component& counter = PageComponent("Counter");
    const juce::Point<int> centre = counter.getLocalBounds().getCentre();
    for (int play = 1; play <= 2; ++play) {
        SCOPED_TRACE(play);
        PointerTo(counter, centre);
        PressPointer();
        ReleasePointer();
        EXPECT_FLOAT_EQ(Value("Counter Run"), 1.0f);
        EXPECT_TRUE(strip.IsPlaying());
        mClock.Advance(50);
        EXPECT_EQ(strip.GetStep(), 2);
        mClock.Advance(700);
        EXPECT_FALSE(strip.IsPlaying());
        EXPECT_TRUE(counter.isShowing()) << "the button stays after its strip";
        PressPointer();
        ReleasePointer();
        EXPECT_FLOAT_EQ(Value("Counter Run"), 0.0f);
        EXPECT_FALSE(strip.IsPlaying()) << "the switch to off plays nothing";
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryAnimatorActionsTest, TheLevelFollowsASineAndASquareBelowTwoStepsAPeriod)
{
    // A period of 1000 ms: 20 steps of 50 ms between 0.2 and 0.8.
    std::vector<float> levels;
    for (int tick = 0; tick < 6; ++tick) {
        mClock.Advance(50);
        levels.push_back(Value("LFO Level"));
    }
    for (int n = 0; n < 6; ++n)
        EXPECT_NEAR(levels[static_cast<std::size_t>(n)],
                    (std::sin(6.2831855f * static_cast<float>(n) / 20.0f) * 0.6f + 1.0f) * 0.5f, 1e-5f)
            << n;
    Set("LFO Period", 0.0f);  // 50 ms: one step
    std::vector<float> square;
    for (int tick = 0; tick < 4; ++tick) {
        mClock.Advance(50);
        square.push_back(Value("LFO Level"));
    }
    for (std::size_t n = 1; n < square.size(); ++n) {
        EXPECT_NE(square[n], square[n - 1]) << n;
        EXPECT_TRUE(square[n] == 0.2f || square[n] == 0.8f) << square[n];
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryAnimatorActionsTest, TheFirstEditOfABurstFlashesTheLamp)
{
    const juce::Colour rest = Lamp();
    juce::Component& bar = PageComponent("Burst A Bar");
    const int y = bar.getHeight() / 2;
    struct Case {
        const char* what;
        std::function<void()> edit;
        bool flashes;
    };
    const Case cases[] = {
        {"a drag starts a burst",
         [&] {
             Drag(bar, {bar.getWidth() / 2, y}, {bar.getWidth() - 10, y});
         },
         true},
        {"an edit 400 ms later is the same burst", [this] { Set("Burst B", 0.1f); }, false},
        {"an edit after 500 quiet ms starts another",
         [this] {
             mClock.Advance(500);
             Set("Burst A", 0.2f);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.edit();
        mClock.Advance(50);
        EXPECT_EQ(Lamp() != rest, c.flashes);
        mClock.Advance(350);
        EXPECT_EQ(Lamp(), rest) << "the flash is over";
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
