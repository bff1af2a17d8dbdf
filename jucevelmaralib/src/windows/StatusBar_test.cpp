/*
 * Drives the progress bars without waiting for real time: timer callbacks are called by hand and
 * clocks are lambdas over a local variable. The first tests start a bar on a double they own and
 * check its text, timers, swept span and painted pixels. The bound tests go through
 * StatusGenerator, which hands out controllers the test can set, then UpdateViewFromModel passes
 * the new value to the bar. The last two tests cover the log line written by CTiming and the
 * errors of ReadRequiredFloat.
 */
#include "jucevelmaralib/src/windows/StatusBar.h"
#include "jucevelmaralib/src/windows/StatusBarComponents.h"
#include "jucevelmaralib/src/windows/StatusBarControlled.h"
#include "jucevelmaralib/src/windows/Timing.h"

#include "jucevelmaralib/src/DeclarativeUI/testing/ViewControlledTestSupport.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include "basictools/testing/LogCapture.h"
#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::ErrorOf;
using DeclarativeUI::Test::XmlFixture;

// Bars here have no parent and no window, so the tests read isVisible and timer state rather than
// anything on screen.
class StatusBarTest : public DeclarativeUI::Testing::SmartComponentTest {
protected:
    template <typename Bar>
    static void Prepare(Bar& bar)
    {
        // At a width of 200 a fraction maps to easy pixels: 0.5 ends at x 100. The bar must also
        // be visible, since polling stops on a hidden one.
        bar.setSize(200, 20);
        bar.setVisible(true);
    }
};

TEST_F(StatusBarTest, SetProgressShowsTheRoundedPercentage)
{
    // 0.005 is half a percent and rounds up to 1%, while 0.994 is 99.4 and rounds down to 99%. The
    // negative value means unknown: no text, and the polling timer runs to animate the bar.
    const struct {
        double value;
        const char* text;
        bool polling;
    } cases[] = {{0.5, "50%", false}, {0.005, "1%", false}, {0.994, "99%", false}, {-1.0, "", true}};
    for (const auto& c : cases) {
        ProgressBar bar("Bar");
        Prepare(bar);
        DeclarativeUI::Testing::CallSlot<void(double)>(bar, "SetProgress", c.value);
        EXPECT_EQ(bar.GetText(), c.text) << c.value;
        EXPECT_TRUE(bar.IsRunning());
        // A known value of the bar's own progress needs no polling; an unknown one animates.
        EXPECT_EQ(bar.IsTimerRunning(IStatusBar::kPollingTimer), c.polling) << c.value;
    }
}

TEST_F(StatusBarTest, TheStatusPrefixesThePercentageWhenAsked)
{
    ProgressBar bar("Bar");
    Prepare(bar);
    bar.SetConcatenatePercentAndStatus(true);
    // Start takes the address of the double, so the variable has to stay alive while the bar runs.
    double progress = 0.25;
    bar.Start(&progress, true, "Loading");
    EXPECT_EQ(bar.GetText(), "Loading: 25%");
    // An empty status drops the separator as well, giving "25%" and not ": 25%".
    bar.Start(&progress, true, "");
    EXPECT_EQ(bar.GetText(), "25%");
    bar.SetConcatenatePercentAndStatus(false);
    bar.Start(&progress, true, "Loading");
    EXPECT_EQ(bar.GetText(), "25%");
    // With the second argument false the percentage is left out and the status stands alone.
    bar.Start(&progress, false, "Loading");
    EXPECT_EQ(bar.GetText(), "Loading");
}

TEST_F(StatusBarTest, AWatchedValueIsPolledWhileRunningAndVisible)
{
    ProgressBar bar("Bar");
    Prepare(bar);
    bar.SetConcatenatePercentAndStatus(true);
    bar.SetStatusText("Copy");
    double progress = 0.1;
    bar.Start(&progress, true, "Copy");
    EXPECT_TRUE(bar.IsTimerRunning(IStatusBar::kPollingTimer));
    // The value changes behind the bar's back, without a new Start; the next polling tick reads it
    // through the pointer and the text goes from 10% to 42%.
    progress = 0.42;
    bar.timerCallback(IStatusBar::kPollingTimer);
    EXPECT_EQ(bar.GetText(), "Copy: 42%");
    // Hiding pauses the polling without ending the run, so showing the bar again resumes it. Stop
    // ends both.
    bar.setVisible(false);
    EXPECT_FALSE(bar.IsTimerRunning(IStatusBar::kPollingTimer));
    bar.setVisible(true);
    EXPECT_TRUE(bar.IsTimerRunning(IStatusBar::kPollingTimer));
    bar.Stop();
    EXPECT_FALSE(bar.IsRunning());
    EXPECT_FALSE(bar.IsTimerRunning(IStatusBar::kPollingTimer));
}

TEST_F(StatusBarTest, AnUnknownProgressSweepsASegmentEveryTwoSeconds)
{
    ProgressBar bar("Bar");
    Prepare(bar);
    std::int64_t now = 0;
    bar.SetClock([&] { return now; });
    double progress = -1.0;
    bar.Start(&progress, true, "");
    // The figures fit a segment 80 wide whose right end travels 280 in 2000 ms, cut to the range 0
    // to 200. At 1000 ms the right end is at 140 and the left at 60. At 2500 ms the second sweep
    // is 500 ms old: right end 70, left end -10 cut to 0. At 1999 ms the right end, 279.86, is cut
    // to 200 and the left is 199.86.
    const struct {
        std::int64_t ms;
        float from, to;
    } cases[] = {{0, 0, 0}, {1000, 60, 140}, {2000 + 500, 0, 70}, {1999, 199.86f, 200}};
    for (const auto& c : cases) {
        now = c.ms;
        const auto [from, to] = bar.BarSpan(200.0f);
        EXPECT_NEAR(from, c.from, 0.01f) << c.ms;
        EXPECT_NEAR(to, c.to, 0.01f) << c.ms;
    }
    // Once the value is known the span no longer depends on the clock: it starts at 0 and ends at
    // 0.3 * 200 = 60.
    progress = 0.3;
    EXPECT_EQ(bar.BarSpan(200.0f).first, 0.0f);
    EXPECT_FLOAT_EQ(bar.BarSpan(200.0f).second, 60.0f);
}

TEST_F(StatusBarTest, AFullyHiddenBarDrawsNothingWhileStopped)
{
    ProgressBar bar("Bar");
    Prepare(bar);
    // Red marks the empty part and blue the filled part, so one pixel tells which was painted.
    bar.SetFillColour(juce::Colours::red);
    bar.Foreground().SetColour(juce::Colours::blue);
    juce::Image image(juce::Image::ARGB, 200, 20, true);
    {
        juce::Graphics g(image);
        bar.Draw(g);
    }
    EXPECT_EQ(image.getPixelAt(100, 10), juce::Colours::red);
    bar.SetFullHide(true);
    // The first drawing left red pixels; without clearing them the alpha check below would fail
    // even if nothing was drawn.
    image.clear(image.getBounds());
    {
        juce::Graphics g(image);
        bar.Draw(g);
    }
    EXPECT_EQ(image.getPixelAt(100, 10).getAlpha(), 0);
    // SetProgress sets the bar running, which makes it paint again despite the full hide. Half of
    // 200 puts the border at x 100, between the two pixels checked.
    DeclarativeUI::Testing::CallSlot<void(double)>(bar, "SetProgress", 0.5);
    {
        juce::Graphics g(image);
        bar.Draw(g);
    }
    EXPECT_EQ(image.getPixelAt(50, 10), juce::Colours::blue);
    EXPECT_EQ(image.getPixelAt(150, 10), juce::Colours::red);
}

TEST_F(StatusBarTest, TheJuceBarLivesFromStartToStop)
{
    StatusBar bar("Bar");
    Prepare(bar);
    bar.SetCloseOnHide(true);
    double progress = 0.3;
    bar.Start(&progress, false, "Working");
    ASSERT_NE(bar.GetJuceProgressBar(), nullptr);
    // The inner bar leaves one pixel free at the top, the bottom and the right: 200 x 20 becomes
    // 199 x 18 at y 1.
    EXPECT_EQ(bar.GetJuceProgressBar()->getBounds(), juce::Rectangle<int>(0, 1, 199, 18));
    EXPECT_EQ(bar.GetJuceProgressBar()->getParentComponent(), &bar);
    // Firing the hide timer stops the bar and removes the JUCE child; the bar itself goes
    // invisible because close on hide was set.
    bar.timerCallback(IStatusBar::kHideTimer);
    EXPECT_FALSE(bar.IsRunning());
    EXPECT_EQ(bar.getNumChildComponents(), 0);
    EXPECT_FALSE(bar.isVisible());
}

// Parameters from 50 up are data parameters holding a text.
class StatusGenerator : public DeclarativeUI::IParameterControllerGenerator {
public:
    // The id decides the kind of parameter: 1 and 2 act as numbers, 50 as data.
    class Controller : public DeclarativeUI::Test::BoundController {
    public:
        using BoundController::BoundController;
        bool IsRawData() const override { return id >= 50; }
        std::string GetValueAsString() const override { return text; }
        std::string text;
    };
    IParameterController* CreateParameterController(std::uint32_t paramId, DeclarativeUI::SmartComponent*,
                                                    DeclarativeUI::IParameterView*) override
    {
        auto* controller = new Controller(static_cast<int>(paramId), {});
        // The map keeps a plain pointer so that a test can change the value later; the generator
        // never deletes it. A second controller with the same id replaces the entry.
        controllers[static_cast<int>(paramId)] = controller;
        return controller;
    }
    void ParameterControllerHook(IParameterController*, std::int32_t) override {}
    std::map<int, Controller*> controllers;
};

TEST_F(StatusBarTest, BoundParametersMustBeANumberThenData)
{
    StatusGenerator generator;
    // Parameter 50 is data, so it is refused as progress; in the next case 2 is a number, so it is
    // refused as status.
    EXPECT_EQ(ErrorOf([&] { StatusBarControlled<ProgressBar>("Bar", &generator, {50}, 1000); }),
              "StatusBar first param should be a float (Progress)");
    EXPECT_EQ(ErrorOf([&] {
                  StatusBarControlled<ProgressBar>("Bar", &generator, {1, 2}, 1000);
              }),
              "StatusBar second param should be data (Status)");
    EXPECT_THROW(StatusBarControlled<StatusBar>("Bar", &generator, {1, 2}, 1000), CException);
    EXPECT_NO_THROW(StatusBarControlled<ProgressBar>("Bar", &generator, {1, 50}, 1000));
}

TEST_F(StatusBarTest, ABoundBarFollowsItsProgressAndStatus)
{
    // Declared before the bar, so it is destroyed after it.
    StatusGenerator generator;
    StatusBarControlled<ProgressBar> bar("Bar", &generator, {1, 50}, 700);
    Prepare(bar);
    bar.SetCloseOnHide(true);
    generator.controllers[1]->value = 0.0f;
    bar.UpdateViewFromModel(1);
    EXPECT_TRUE(bar.IsTimerRunning(IStatusBar::kHideTimer));  // at 0 without status: hide soon

    // A value between the ends starts the bar and cancels the hide timer armed at 0.
    generator.controllers[1]->value = 0.5f;
    bar.UpdateViewFromModel(1);
    EXPECT_TRUE(bar.IsRunning());
    EXPECT_EQ(bar.GetText(), "50%");
    EXPECT_FALSE(bar.IsTimerRunning(IStatusBar::kHideTimer));

    generator.controllers[50]->text = "Done";
    generator.controllers[1]->value = 1.0f;
    // The status is passed on before the final value, so the text is already "Done" when the bar
    // reaches its end and arms the hide timer.
    bar.UpdateViewFromModel(50);
    bar.UpdateViewFromModel(1);
    EXPECT_EQ(bar.GetText(), "Done");
    EXPECT_TRUE(bar.IsTimerRunning(IStatusBar::kHideTimer));
    bar.timerCallback(IStatusBar::kHideTimer);
    EXPECT_FALSE(bar.IsRunning());
    EXPECT_FALSE(bar.isVisible());
}

// A firmware write posts 1.0 and no status at its end, once or after figures: the bar shows it full,
// and stays full after its hide timer, since it is not closed on hide.
TEST_F(StatusBarTest, AProgressAtItsEndShowsFullAndStaysFullOnceStopped)
{
    StatusGenerator generator;
    StatusBarControlled<ProgressBar> bar("Bar", &generator, {1}, 700);
    Prepare(bar);
    bar.SetFillColour(juce::Colours::red);
    bar.Foreground().SetColour(juce::Colours::blue);
    // Draws on a new transparent image and reads x 198 of 200, which is blue only when the fill
    // reaches almost the whole width.
    const auto shownAtTheRightEnd = [&] {
        juce::Image image(juce::Image::ARGB, 200, 20, true);
        juce::Graphics g(image);
        bar.Draw(g);
        return image.getPixelAt(198, 10);
    };
    generator.controllers[1]->value = 1.0f;
    bar.UpdateViewFromModel(1);
    EXPECT_TRUE(bar.IsRunning()) << "a jump straight to the end";
    EXPECT_EQ(shownAtTheRightEnd(), juce::Colours::blue);
    EXPECT_TRUE(bar.IsTimerRunning(IStatusBar::kHideTimer));
    bar.timerCallback(IStatusBar::kHideTimer);
    EXPECT_FALSE(bar.IsRunning());
    EXPECT_TRUE(bar.isVisible());
    EXPECT_EQ(shownAtTheRightEnd(), juce::Colours::blue);

    // The stopped bar keeps its last value, so it takes a new value of 0 to empty it.
    generator.controllers[1]->value = 0.0f;
    bar.UpdateViewFromModel(1);
    bar.timerCallback(IStatusBar::kHideTimer);
    EXPECT_EQ(shownAtTheRightEnd(), juce::Colours::red) << "back at 0 the bar is empty";
}

TEST(Timing, WritesTheElapsedTimeInItsUnit)
{
    Velmara::Testing::LogCapture log({"timing"});
    std::int64_t now = 1000;
    const auto clock = [&] { return now; };
    {
        // The line is written when the scope ends. 12,700,000 ns is 12.7 ms, cut to 12, or 12,700
        // microseconds in the second scope.
        CTiming timing("Build", ELogLevel::info, 0, "timing", clock);
        now += 12'700'000;
    }
    {
        CTiming timing("Build", ELogLevel::info, 0, "timing", clock);
        timing.SetInMilliseconds(false);
        now += 12'700'000;
    }
    {
        // Logs at debug level on a category the capture was not given, so its label must not turn
        // up.
        CTiming quiet("Hidden", ELogLevel::debug, 0, "elsewhere", clock);
    }
    EXPECT_EQ(log.LinesWith("Build : 12 ms").size(), 1u);
    EXPECT_EQ(log.LinesWith("Build : 12700 micros").size(), 1u);
    EXPECT_TRUE(log.LinesWith("Hidden").empty());
}

TEST(RequiredFloat, MissingOrTooBigValuesAreRefused)
{
    // The radius lies under its maximum of 100, the thickness is over it, and size is absent,
    // which gives one case for each outcome.
    XmlFixture xml(R"(<circularstatusbar radius="12.5" thickness="900"/>)");
    EXPECT_EQ(XMLUtils::ReadRequiredFloat(&xml.Root(), nullptr, xml.shared, "radius", "Arc", 100.0f), 12.5f);
    EXPECT_EQ(
        ErrorOf([&] { XMLUtils::ReadRequiredFloat(&xml.Root(), nullptr, xml.shared, "size", "Arc", 1.0f); }),
        "Arc: Attribute (size) required not defined");
    // An empty owner name still leaves the separator, hence the message that begins with a colon.
    EXPECT_EQ(ErrorOf([&] {
                  XMLUtils::ReadRequiredFloat(&xml.Root(), nullptr, xml.shared, "thickness", "", 100.0f);
              }),
              ": attribute thickness too big: 900.000000 (max 100.000000)");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
