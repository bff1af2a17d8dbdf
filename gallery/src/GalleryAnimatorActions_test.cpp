// The animators page on the widget clock, driven through the window: Slide glides the knob to the
// other end and back, the card plays its two steps forwards and backwards (at once while Jump is
// on, held where it is by Stop; during the stand-in tour only the tour's own request plays), Count
// plays the strip at the chosen speed, in the chosen direction and with the chosen pictures (again
// after it played, under the X server's pointer), the badge waits for Play (one play swallowed
// after Cancel, none while Animate is off), the level follows a sine and the first edit of a burst
// flashes the lamp.
#include "gallery/src/testing/GalleryPageTest.h"
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryRealClicks.h"

#include "jucevelmaralib/src/actions/Animation/Animation.h"
#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"
#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryAnimatorActionsTest : public GalleryPageTest {
protected:
    GalleryAnimatorActionsTest() : GalleryPageTest("Animators") {}
    // A click of the X server's pointer on the page's component of that title.
    void RealClick(const std::string& title) { EXPECT_TRUE(mReal.Click(PageComponent(title))); }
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
    // How many pixels of the counter differ from the picture (counted from 0) of the strip, as the
    // animation draws a frame: stretched over the whole button.
    int CounterDiffersFrom(const char* strip, int picture)
    {
        juce::Component& counter = PageComponent("Counter");
        const juce::Image& frame = JuceVelmaraLib::VelmaraImageManager::GetInstance()->GetImageFromStrip(
            std::string("images/__SIZE__/") + strip + ".png", picture + 1);
        juce::Image expected(juce::Image::ARGB, counter.getWidth(), counter.getHeight(), true);
        juce::Graphics(expected).drawImage(frame, counter.getLocalBounds().toFloat());
        return DifferentPixels(Picture("Counter"), expected);
    }
    // Chooses the item of that text in the combobox's menu, opened by a click.
    void Choose(const std::string& combobox, const std::string& text)
    {
        const JuceVelmaraLib::Testing::ScopedMenuPresenter presenter(
            [text](juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
                for (juce::PopupMenu::MenuItemIterator entries(menu); entries.next();)
                    if (entries.getItem().text.toStdString() == text)
                        return entries.getItem().itemID;
                return 0;
            });
        RealClick(combobox);
    }
    // The badge's opacity as the byte the component keeps.
    int BadgeOpacity() { return juce::roundToInt(PageComponent("Badge").getAlpha() * 255.0f); }

    // One step of a play of the counter: what the hand does, how long the clock then runs, and the
    // picture of the strip the counter then shows.
    struct CounterStep {
        const char* what;
        std::function<void()> input;
        int afterMs;
        const char* strip;
        int picture;
    };
    void Play(std::span<const CounterStep> steps)
    {
        for (const CounterStep& step : steps) {
            SCOPED_TRACE(step.what);
            step.input();
            mClock.Advance(step.afterMs);
            EXPECT_EQ(CounterDiffersFrom(step.strip, step.picture), 0) << step.strip << " " << step.picture;
        }
    }

    GalleryRealClicks mReal;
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
    RealClick("Drawer Slide");
    for (const Step& step : {Step{150, [far](int x) { return x > 0 && x < far; }, "on its way"},
                             Step{250, [far](int x) { return x == far; }, "at the far end"}}) {
        mClock.Advance(step.afterMs);
        EXPECT_TRUE(step.at(knob.getX())) << step.what << ": " << knob.getX();
    }
    RealClick("Drawer Slide");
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
        RealClick(c.click);
        mClock.Advance(c.afterMs);
        EXPECT_EQ(Card(), c.drawn);
    }
    RealClick("Card Move");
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
    RealClick("Counter");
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

TEST_F(GalleryAnimatorActionsTest, StopHoldsTheCardWhereItIsDrawn)
{
    const juce::Rectangle<int> start = Stage(0.0f, 0.0f, 0.25f, 0.375f);
    RealClick("Card Move");
    mClock.Advance(100);
    const juce::Rectangle<int> halfWay = Card();
    ASSERT_GT(halfWay.getX(), start.getX());
    RealClick("Card Stop");
    mClock.Advance(500);
    EXPECT_EQ(Card(), halfWay) << "the rest of the steps is dropped";
    EXPECT_FLOAT_EQ(Value("Card Position"), 1.0f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// 650 ms over 14 frames: a frame every 50 ms at the normal speed.
TEST_F(GalleryAnimatorActionsTest, CountPlaysAtTheSpeedChosenBesideIt)
{
    const auto choose = [this](const char* speed) {
        return [this, speed] { Choose("Counter Speed Combo", speed); };
    };
    const auto nothing = [] {};
    const CounterStep steps[] = {
        {"Count shows the first picture", [this] { RealClick("Counter"); }, 0, "digits_14", 0},
        {"the next after 50 ms", nothing, 50, "digits_14", 1},
        {"Double: the next after 25 ms", choose("Double"), 25, "digits_14", 2},
        {"and again", nothing, 25, "digits_14", 3},
        {"Paused: the picture stays", choose("Paused"), 500, "digits_14", 3},
        {"Half: the next at once", choose("Half"), 0, "digits_14", 4},
        {"then none for 99 ms", nothing, 99, "digits_14", 4},
        {"and one at 100 ms", nothing, 1, "digits_14", 5},
    };
    Play(steps);
    EXPECT_FLOAT_EQ(Value("Counter Speed"), 1.0f / 3.0f) << "Half";
    EXPECT_TRUE(mView->GetReadoutText().contains("Counter Speed: Half")) << mView->GetReadoutText();
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryAnimatorActionsTest, ReverseTurnsTheStripAroundBeforeAndDuringAPlay)
{
    auto& strip = *dynamic_cast<JuceVelmaraLib::Animation*>(
        mView->GetPage()->GetBuilder().FindComponentListener("Counter Strip"));
    RealClick("Counter Reverse");
    EXPECT_FLOAT_EQ(Value("Counter Reversed"), 1.0f);
    EXPECT_TRUE(mView->GetReadoutText().contains("Counter Reversed: On")) << mView->GetReadoutText();
    EXPECT_FALSE(strip.IsPlaying()) << "reversed while idle: nothing plays yet";
    const auto nothing = [] {};
    const CounterStep steps[] = {
        {"Count plays from the last picture", [this] { RealClick("Counter"); }, 0, "digits_14", 13},
        {"backwards", nothing, 50, "digits_14", 12},
        {"and on", nothing, 50, "digits_14", 11},
        {"Reverse off: forwards from the mirrored frame", [this] { RealClick("Counter Reverse"); }, 50,
         "digits_14", 10},
        {"and on", nothing, 50, "digits_14", 11},
    };
    Play(steps);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryAnimatorActionsTest, TheStripButtonsChangeThePicturesAtOnce)
{
    const CounterStep steps[] = {
        {"Knob: the knob's first picture at rest", [this] { RealClick("Counter Knob"); }, 0, "knob_31", 0},
        {"Count plays the knob's pictures", [this] { RealClick("Counter"); }, 50, "knob_31", 1},
        {"Digits: the digit of the next frame at once", [this] { RealClick("Counter Digits"); }, 0,
         "digits_14", 2},
        {"the play goes on in digits", [] {}, 100, "digits_14", 3},
    };
    Play(steps);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// 500 ms over 11 frames, fading in: the opacity grows by a tenth every 50 ms, and the play ends
// 50 ms after the last frame.
TEST_F(GalleryAnimatorActionsTest, TheBadgeWaitsForPlayOnceCancelledSkipsOnePlayAndShowsAtOnceUnanimated)
{
    // The names are copied: an initializer list's array lives only as long as the call's expression.
    const auto click = [this](std::initializer_list<const char*> names) {
        return [this, buttons = std::vector<const char*>(names)] {
            for (const char* button : buttons)
                RealClick(button);
        };
    };
    struct Case {
        const char* what;
        std::function<void()> input;
        int afterMs;
        bool visible;
        int opacity;
        bool playing;  // the lamp between the strip's "AnimationStarted" and "AnimationEnded"
    };
    const Case cases[] = {
        {"Show waits for Play", click({"Badge Show"}), 500, false, 255, false},
        {"Play plays the badge in from transparent", click({"Badge Play"}), 0, true, 0, true},
        {"half-way", click({}), 250, true, 128, true},
        {"faded in, the play over", click({}), 300, true, 255, false},
        {"Hide hides at once", click({"Badge Hide"}), 0, false, 255, false},
        {"after Cancel one play is swallowed", click({"Badge Cancel", "Badge Show", "Badge Play"}), 500,
         false, 255, false},
        {"the next Play plays", click({"Badge Play"}), 0, true, 0, true},
        {"faded in again", click({}), 550, true, 255, false},
        {"Reset takes a Cancel back",
         click({"Badge Hide", "Badge Cancel", "Badge Reset", "Badge Show", "Badge Play"}), 0, true, 0, true},
        {"and the play goes on to its end", click({}), 550, true, 255, false},
        {"Animate off: Show shows at once", click({"Badge Hide", "Badge Animate", "Badge Show"}), 0, true,
         255, false},
        {"and Play plays nothing", click({"Badge Play"}), 250, true, 255, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.input();
        mClock.Advance(c.afterMs);
        EXPECT_EQ(PageComponent("Badge").isVisible(), c.visible);
        EXPECT_EQ(BadgeOpacity(), c.opacity);
        EXPECT_EQ(PageComponent("Badge Playing").isVisible(), c.playing);
    }
    EXPECT_FLOAT_EQ(Value("Badge Animated"), 0.0f);
    EXPECT_TRUE(mView->GetReadoutText().contains("Badge Animated: Off")) << mView->GetReadoutText();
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
        ClickPointer();
        EXPECT_FLOAT_EQ(Value("Counter Run"), 1.0f);
        EXPECT_TRUE(strip.IsPlaying());
        mClock.Advance(50);
        EXPECT_EQ(strip.GetStep(), 2);
        mClock.Advance(700);
        EXPECT_FALSE(strip.IsPlaying());
        EXPECT_TRUE(counter.isShowing()) << "the button stays after its strip";
        ClickPointer();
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
