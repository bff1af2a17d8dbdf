#include "jucevelmaralib/src/widgets/SmallEditors/Histogram.h"
#include "jucevelmaralib/src/widgets/SmallEditors/testing/SmallEditorsTest.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::CallSlot;
using Testing::MouseAt;

// Eight bars of 10 x 100 pixels over parameters 1..8.
class HistogramTest : public Testing::SmallEditorsTest {
protected:
    ~HistogramTest() override { DestroyComponents(); }  // before the clock goes
    // `adjust` changes the parameters before the build.
    Histogram& BuildHistogram(const std::string& attributes = "", const std::function<void()>& adjust = {})
    {
        for (int id = 1; id <= 8; ++id)
            model.Add(id, 0, 0.0f);
        if (adjust)
            adjust();
        return BuildOne<Histogram>(R"(<histogram title="H" x="0" y="0" w="80" h="100" bars-count="8" )" +
                                       attributes + ">" + ParamList(1, 8) + "</histogram>",
                                   "H");
    }
    // Presses bar `bar` at value v and drags to bar `to` at value w.
    static void Stroke(Histogram& histogram, int bar, float v, int to, float w)
    {
        const juce::Point<float> press{10.0f * static_cast<float>(bar) + 5.0f, 100.0f * (1.0f - v)};
        const juce::Point<float> end{10.0f * static_cast<float>(to) + 5.0f, 100.0f * (1.0f - w)};
        histogram.mouseDown(MouseAt(histogram, press.x, press.y));
        histogram.mouseDrag(MouseAt(histogram, end.x, end.y, press.x, press.y));
        histogram.mouseUp(MouseAt(histogram, end.x, end.y, press.x, press.y));
    }

    DeclarativeUI::Testing::ManualWidgetClock clock;
};

TEST_F(HistogramTest, ADifferentNumberOfParametersThanBarsFailsTheBuild)
{
    for (int id = 1; id <= 15; ++id)
        model.Add(id, 0, 0.0f);
    EXPECT_THAT(
        BuildError(R"(<histogram title="H" x="0" y="0" w="80" h="100">)" + ParamList(1, 15) + "</histogram>"),
        testing::HasSubstr("Histogram: The number of bars is different from the number of parameters"));
}

TEST_F(HistogramTest, RestrictionThreeLeavesOnlyThePowersOfTwoEditable)
{
    Histogram& histogram = BuildHistogram();
    CallSlot<void(int)>(histogram, "SwitchRestriction", 3);
    for (int bar = 0; bar < 8; ++bar)
        Stroke(histogram, bar, 0.5f, bar, 0.5f);
    for (int bar = 0; bar < 8; ++bar) {
        const bool open = bar == 0 || bar == 1 || bar == 3 || bar == 7;
        EXPECT_EQ(model.Writes(bar + 1).empty(), !open) << bar;
    }
}

TEST_F(HistogramTest, TheLineToolDrawsAStraightLineFromThePress)
{
    Histogram& histogram = BuildHistogram();
    CallSlot<void(int)>(histogram, "SwitchTool", 1);
    Stroke(histogram, 2, 0.2f, 6, 0.6f);
    const float line[] = {0.0f, 0.0f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.0f};
    for (int bar = 0; bar < 8; ++bar) {
        EXPECT_NEAR(model.parameters[bar + 1].value, line[bar], 1e-5f) << bar;
        EXPECT_NEAR(histogram.GetShownValues()[static_cast<std::size_t>(bar)], line[bar], 1e-5f) << bar;
    }
}

TEST_F(HistogramTest, TheTooltipNamesTheHarmonicAndItsLevel)
{
    Histogram& histogram = BuildHistogram();
    model.Set(5, 0.25f);
    histogram.mouseMove(MouseAt(histogram, 45.0f, 50.0f));
    EXPECT_EQ(histogram.GetTooltip(), "Harmonic 5 Level: 0.250");
    Histogram& named = BuildHistogram(R"(tooltip-text="Phase")", [this] {
        model.AddTexts(3, {"zero", "half", "full"}, 0.5f);
    });
    named.mouseMove(MouseAt(named, 25.0f, 50.0f));
    EXPECT_EQ(named.GetTooltip(), "Harmonic 3 Phase: half");
}

TEST_F(HistogramTest, TheRiseAnimationShowsTheBarsGrowingWithoutWritingThem)
{
    Histogram& histogram = BuildHistogram();
    model.Set(1, 1.0f);
    int triggered = 0;
    DeclarativeUI::SignalSlotEntry entry;
    ASSERT_TRUE(histogram.GetSignal(entry, "AnimationTriggered"));
    boost::any_cast<boost::signals2::signal<void()>*>(entry.value)->connect([&] { ++triggered; });
    CallSlot<void()>(histogram, "Animate");
    EXPECT_EQ(histogram.GetShownValues()[0], 0.0f);
    clock.Advance(150);
    const float midway = histogram.GetShownValues()[0];
    CallSlot<void()>(histogram, "Animate");  // while running: nothing
    EXPECT_EQ(histogram.GetShownValues()[0], midway);
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 1.0f);
    clock.Advance(11 * 50);
    EXPECT_FALSE(histogram.IsAnimating());
    EXPECT_EQ(histogram.GetShownValues()[0], 1.0f);
    EXPECT_EQ(triggered, 1);
    EXPECT_TRUE(model.Writes(1).empty());
}

TEST_F(HistogramTest, AFullBarFillsTheHeightAndTheBaseLineLiesOnTheBottomRow)
{
    Histogram& histogram = BuildHistogram(R"(fg-color="ffff0000")");
    model.Set(1, 1.0f);
    const juce::Image image = Paint(histogram);
    EXPECT_EQ(image.getPixelAt(5, 0), juce::Colour(0xffff0000));
    EXPECT_EQ(image.getPixelAt(15, 99), juce::Colour(0xffff0000)) << "the base line";
    EXPECT_EQ(image.getPixelAt(15, 50).getAlpha(), 26) << "an empty bar's faint slot";
}

TEST_F(HistogramTest, ADoubleClickResetsTheBarAndAHistogramWithoutBarsIgnoresTheMouse)
{
    Histogram& histogram = BuildHistogram();
    model.Set(4, 0.8f);
    histogram.mouseDoubleClick(MouseAt(histogram, 35.0f, 10.0f));
    EXPECT_EQ(model.parameters[4].value, 0.0f);
    Histogram& empty =
        BuildOne<Histogram>(R"(<histogram title="E" x="0" y="0" w="80" h="100" bars-count="0"/>)", "E");
    empty.mouseDown(MouseAt(empty, 5.0f, 5.0f));
    empty.mouseDrag(MouseAt(empty, 50.0f, 5.0f, 5.0f, 5.0f));
    empty.mouseUp(MouseAt(empty, 50.0f, 5.0f));
    EXPECT_TRUE(empty.GetShownValues().empty());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
