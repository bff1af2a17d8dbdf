/*
 * Exercises the timed slider features against a hand-moved clock, so that a fade or fold can be
 * read at an exact millisecond. Make builds a slider from an XML element and notes the creation
 * time; At then moves the clock to a time counted from there, firing the timers that fall due.
 * Change puts a value in the model and has the slider read it, while the fold tests call the mouse
 * listener or Unfold directly. The checks read the slider's alpha and visibility, or the fader's
 * current paddings.
 */
#include "jucevelmaralib/src/widgets/sliders/features/WithAutoFade.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithAutoFoldFader.h"

#include "jucevelmaralib/src/widgets/sliders/SliderCompositions.h"
#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr float kAlphaStep = 1.0f / 255.0f;  // SetAlpha keeps 8 bits

class AutoFadeTest : public Testing::SliderTest {
protected:
    // The slider goes first, while the clock and the base fixture it was built from still exist.
    ~AutoFadeTest() override { made.reset(); }

    template <typename Mixin>
    Mixin& Make(const std::string& element)
    {
        made = CreateSlider(&Element(element), "T", nullptr, &shared, LibrarySliderTagSet());
        slider = &dynamic_cast<ISlider&>(*made);
        slider->setSize(20, 100);
        slider->setVisible(true);
        // Times given to At count from here. They must not run backwards: its unsigned difference
        // would wrap to a huge advance.
        start = clock.NowMs();
        // The reference cast throws if the element's type built a slider without this feature, so
        // a wrong tag fails at once.
        return dynamic_cast<Mixin&>(*made);
    }
    // Moves the clock to `ms` after the slider was made, firing the due timers.
    void At(std::uint32_t ms) { clock.Advance(start + ms - clock.NowMs()); }
    void Change(float value)
    {
        // Writing the model alone shows nothing; the update call below is what lets the slider
        // notice the new value.
        generator.made[1]->value = value;
        slider->UpdateViewFromModel(1);
    }
    float Alpha() const { return slider->getAlpha(); }

    DeclarativeUI::Testing::ManualWidgetClock clock;
    std::unique_ptr<DeclarativeUI::SmartComponent> made;
    ISlider* slider = nullptr;
    std::uint32_t start = 0;
};

TEST_F(AutoFadeTest, AChangeFadesInKeepsOpaqueWhileChangesComeAndFadesOutAfterTheIdleTime)
{
    Make<WithAutoFade>(R"(<slider param="p" type="autofade"/>)");
    EXPECT_EQ(Alpha(), 0.0f) << "transparent from creation; the creation update is no change";
    At(500);
    EXPECT_EQ(Alpha(), 0.0f);

    Change(0.5f);  // at 500
    struct Step {
        std::uint32_t at;
        float alpha;
    };
    // Steps come every 17 ms from the change at 500: nothing has moved at 516, 517 gives 17/100,
    // 585 gives 85/100, and 602 is past the 100 ms and so opaque.
    const Step fadeIn[] = {{516, 0.0f}, {517, 0.17f}, {534, 0.34f}, {585, 0.85f}, {602, 1.0f}};
    for (const Step& step : fadeIn) {
        At(step.at);
        EXPECT_NEAR(Alpha(), step.alpha, kAlphaStep) << step.at;
    }
    for (std::uint32_t t = 650; t <= 900; t += 50) {
        At(t);
        // The two values alternate so that each update differs from the one before and counts as a
        // change.
        Change(t % 100 == 0 ? 0.25f : 0.75f);
        EXPECT_EQ(Alpha(), 1.0f) << t;
    }
    // Idle ticks follow the opaque moment at 602 every 100 ms. The one at 902 comes 2 ms after the
    // last change, so the fade-out has to wait for 1002.
    At(1001);
    EXPECT_EQ(Alpha(), 1.0f) << "no fade-out within the idle time of the last change";
    At(1003);
    At(1020);
    EXPECT_NEAR(Alpha(), 0.83f, kAlphaStep) << "the fade-out started 102 ms after the last change";

    At(1077);  // the fade-out is at 0.25
    Change(0.5f);
    // Steps of the fade-out fell at 1019, 1036, 1053 and 1070, so 1087 is the next one. It lies 10
    // ms after the change: 0.25 + 10/100 = 0.35.
    At(1087);
    EXPECT_NEAR(Alpha(), 0.35f, kAlphaStep) << "the fade-in resumes from 0.25";
    At(1400);
    EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(AutoFadeTest, AForcedFadeInHoldsTheSliderUntilReleased)
{
    Make<WithAutoFade>(R"(<slider param="p" type="autofade" hide-when-transparent="1"/>)");
    DeclarativeUI::Testing::CallSlot<void(int)>(*slider, "SetForceFadeIn", 1);
    At(2000);
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(slider->isVisible());
    DeclarativeUI::Testing::CallSlot<void(int)>(*slider, "SetForceFadeIn", 0);
    At(2500);
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(slider->isVisible()) << "hidden at the end of the fade-out";
    Change(0.5f);
    Change(0.6f);
    EXPECT_TRUE(slider->isVisible()) << "shown when a fade-in starts";
}

TEST_F(AutoFadeTest, ZeroDurationsJumpToTheEndOfTheirFade)
{
    auto& fade =
        Make<WithAutoFade>(R"(<slider param="p" type="autofade" fade-in-time-ms="0" fade-out-time-ms="0"/>)");
    DeclarativeUI::Testing::CallSlot<void(int)>(*slider, "SetForceFadeIn", 1);
    // No time has passed and the duration is zero, so a plain elapsed/duration would be 0/0; the
    // expected result is the end of the fade.
    fade.GetFadeTimer()->timerCallback();  // the same millisecond as the fade-in's start
    EXPECT_EQ(Alpha(), 1.0f);

    DeclarativeUI::Testing::CallSlot<void(int)>(*slider, "SetForceFadeIn", 0);
    At(1000);  // the fade-out has begun and ended
    EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(AutoFadeTest, AChangeDuringAnInstantFadeOutTurnsBackToOpaque)
{
    Make<WithAutoFade>(R"(<slider param="p" type="autofade" fade-out-time-ms="0"/>)");
    Change(0.5f);
    // The next step after 202 is due at 219, so the change at 203 lands after the fade-out has
    // begun but before a step has drawn it.
    At(203);  // opaque at 102, fade-out begins at the idle tick of 202
    Change(0.7f);
    At(220);
    EXPECT_EQ(Alpha(), 1.0f);
}

TEST_F(AutoFadeTest, AFoldFaderUnfoldsOnEnterAndFoldsOnExitEased)
{
    auto& fold = Make<WithAutoFoldFader>(
        R"(<slider param="p" type="autofold" fader-size="10" fader-padding-height="4" fader-padding-width="2")"
        R"( fader-padding-fold-height="20" fader-padding-fold-width="6.5"/>)");
    EXPECT_EQ(fold.GetPaddingHeight(), 20) << "folded after reading";
    // The folded width of 6.5 loses its fraction when it becomes an integer padding.
    EXPECT_EQ(fold.GetPaddingWidth(), 6);

    const juce::MouseEvent event = EventAt(*slider, {5, 5}, {5, 5});
    fold.GetMouseListener().mouseEnter(event);
    At(250);
    EXPECT_EQ(fold.GetPaddingHeight(), 12) << "half way at half time";
    At(500);
    EXPECT_EQ(fold.GetPaddingHeight(), 4);
    EXPECT_EQ(fold.GetPaddingWidth(), 2);
    // At 500 the elapsed time still equals the duration, so that step sets the target but leaves
    // the timer running; the step at 510 stops it.
    At(510);
    EXPECT_FALSE(fold.GetFoldTimer().isTimerRunning());

    fold.GetMouseListener().mouseExit(event);
    At(630);  // 120 ms: 2 × 0.24² of the way
    // 4 + 16 × 0.1152 = 5.84, cut to 5.
    EXPECT_EQ(fold.GetPaddingHeight(), 5);
    At(760);
    EXPECT_EQ(fold.GetPaddingHeight(), 12);
    fold.GetMouseListener().mouseEnter(event);  // restarts from where the paddings are
    At(1010);
    // The second unfolding runs from 12 to 4 over a full 500 ms, so its half way is 8, not 12.
    EXPECT_EQ(fold.GetPaddingHeight(), 8);
    At(1260);
    EXPECT_EQ(fold.GetPaddingHeight(), 4);
    // The animation moves the current paddings and leaves the configured fold height as it was
    // read.
    EXPECT_EQ(slider->GetAttributeValue("fader-padding-fold-height").ToFloat(), 20.0f);
}

TEST_F(AutoFadeTest, AZeroFoldDurationJumpsToTheTarget)
{
    auto& fold = Make<WithAutoFoldFader>(
        R"(<slider param="p" type="autofold" fader-size="10" fader-padding-height="4")"
        R"( fader-padding-fold-height="20" fold-animation-duration-ms="0"/>)");
    fold.Unfold();
    fold.GetFoldTimer().timerCallback();  // the same millisecond as the start
    EXPECT_EQ(fold.GetPaddingHeight(), 4);
    EXPECT_FALSE(fold.GetFoldTimer().isTimerRunning());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
