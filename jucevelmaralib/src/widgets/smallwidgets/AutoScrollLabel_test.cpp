/*
 * Checks the scroll motion by itself and then the label that uses it. The ScrollMotion tests call
 * Tick in a loop and need no GUI. The label tests build a label from XML, send it pointer events
 * and move a manual clock forward, so no real time passes. The remaining cases cover the width
 * limit at which scrolling begins and the ranges of the time attributes.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/AutoScrollLabel.h"
#include "jucevelmaralib/src/widgets/smallwidgets/testing/SmallWidgetsTest.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using testing::HasSubstr;

TEST(ScrollMotion, WaitsMovesToTheEndHoldsAndComesBack)
{
    ScrollMotion motion;
    ASSERT_TRUE(motion.Start(100, 150));
    // The overflow is the label width minus the text width: 100 - 150 = -50, also the furthest
    // offset to the left.
    EXPECT_EQ(motion.overflow, -50.0f);
    EXPECT_EQ(motion.duration, 3000.0f);
    float lowest = 0.0f;
    for (int tick = 0; tick < 200; ++tick) {
        // Clock and direction are read before Tick, which may change both, so that the offset is
        // compared with the state it came from.
        const float clock = motion.elapsed;
        const float direction = motion.direction;
        const float offset = motion.Tick();
        lowest = std::min(lowest, offset);
        // 500 is the default delay, during which the text rests at the start.
        if (clock <= 500.0f) {
            EXPECT_EQ(offset, 0.0f) << clock;
        }
        // 3500 is the delay of 500 plus the duration of 3000; from there on the text is held at
        // its end.
        if (clock >= 3500.0f) {
            EXPECT_EQ(offset, -50.0f) << clock;
        }
        if (direction < 0.0f && clock <= 500.0f) {
            EXPECT_EQ(offset, 0.0f) << "back at the start";
        }
    }
    // Shows both that the end is reached and that no tick goes beyond it.
    EXPECT_EQ(lowest, -50.0f);
    EXPECT_FALSE(ScrollMotion().Start(100, 90));
}

TEST(ScrollMotion, WithoutReverseStaysAtTheEnd)
{
    ScrollMotion motion;
    motion.reverse = false;
    motion.Start(100, 150);
    float offset = 0.0f;
    // 500 ticks are well over the 200 that already reach the end in the test above, so a motion
    // that turned back would probably show here.
    for (int tick = 0; tick < 500; ++tick)
        offset = motion.Tick();
    EXPECT_EQ(offset, -50.0f);
}

class AutoScrollLabelTest : public Testing::SmallWidgetsTest {
protected:
    // The clock is a member of this class and is destroyed before the base class is, so the labels
    // with their timers have to go first.
    ~AutoScrollLabelTest() override { DestroyComponents(); }
    AutoScrollLabel& BuildLabel(const std::string& attributes)
    {
        // Lets one test build several labels in turn, as the loops below do.
        Reset();
        EXPECT_TRUE(Build(DeclarativeUI::Testing::GuiFile(
            R"(<components><autoscroll-label title="L" x="0" y="0" w="40" h="20" )" + attributes +
            "/></components>")))
            << builder->GetLastError();
        return dynamic_cast<AutoScrollLabel&>(Component("L"));
    }

    DeclarativeUI::Testing::ManualWidgetClock clock;
};

TEST_F(AutoScrollLabelTest, AnOverflowingTextScrollsWhileThePointerRestsAndJumpsBackOnLeaving)
{
    // Without a delay the movement begins at once, and 600 is ten times the default period of 60.
    AutoScrollLabel& label = BuildLabel(R"(text="A rather long caption" scroll-delay="0")");
    ASSERT_TRUE(label.NeedsScroll());
    label.mouseEnter(Testing::LeftMouseEvent(label));
    clock.Advance(600);
    EXPECT_LT(label.GetScrollOffset(), 0.0f);
    EXPECT_LT(label.Text().GetBounds().getX(), 0.0f);
    label.mouseExit(Testing::LeftMouseEvent(label));
    EXPECT_EQ(label.GetScrollOffset(), 0.0f);
    EXPECT_EQ(label.Text().GetBounds().getX(), 0.0f);
}

TEST_F(AutoScrollLabelTest, AFittingTextNeverMoves)
{
    AutoScrollLabel& label = BuildLabel(R"(text="A" w="200")");
    EXPECT_FALSE(label.NeedsScroll());
    label.mouseEnter(Testing::LeftMouseEvent(label));
    clock.Advance(5000);
    EXPECT_EQ(label.GetScrollOffset(), 0.0f);
}

TEST_F(AutoScrollLabelTest, ScrollsOnlyWhenTheTextWithASpaceOnEachSideIsWiderThanTheLabel)
{
    struct Case {
        const char* text;
        int extraWidth;  // label width beyond the padded text's width
        bool scrolls;
    };
    // The limit is strict: a label exactly as wide as the padded text does not scroll, one pixel
    // less does. An empty text still measures as its two spaces, so it follows the same rule.
    for (const Case& c : {Case{"", 0, false}, Case{"", -1, true}, Case{"Caption", 0, false},
                          Case{"Caption", -1, true}, Case{"Caption", 1, false}}) {
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.extraWidth));
        AutoScrollLabel& label = BuildLabel(std::string("text=\"") + c.text + "\"");
        const int padded = label.Text().GetFont().getStringWidth(juce::String(" ") + c.text + " ");
        // Keeps the width set below from being negative when extraWidth is -1.
        ASSERT_GT(padded, 0);
        // The label is resized after it is built because the padded width depends on the font it
        // has loaded.
        label.setSize(padded + c.extraWidth, 20);
        EXPECT_EQ(label.UpdateTextWidth(), c.scrolls);
        EXPECT_EQ(label.NeedsScroll(), c.scrolls);
        EXPECT_EQ(label.GetTextWidth(), padded);
    }
}

TEST_F(AutoScrollLabelTest, OutOfRangeTimesKeepTheirDefaultsWithAWarning)
{
    struct Case {
        const char* attributes;
        float period;
        float delay;
        const char* warning;
    };
    // 5 is under the lowest period of 10, 2000 over the highest of 1000, and 3000 over the highest
    // delay of 2000. The last case is accepted, with a delay exactly at its lower limit, and so
    // names no warning.
    for (const Case& c : {Case{R"(scroll-period="5")", 60, 500,
                               "Scroll Period for component : L is out of range. Using default value of 60"},
                          Case{R"(scroll-period="2000")", 60, 500,
                               "Scroll Period for component : L is out of range. Using default value of 60"},
                          Case{R"(scroll-delay="3000")", 60, 500,
                               "Scroll Delay for component : L is out of range. Using default value of 500"},
                          Case{R"(scroll-period="100" scroll-delay="0")", 100, 0, nullptr}}) {
        SCOPED_TRACE(c.attributes);
        const AutoScrollLabel& label = BuildLabel(c.attributes);
        EXPECT_EQ(label.GetMotion().period, c.period);
        EXPECT_EQ(label.GetMotion().delay, c.delay);
        if (c.warning != nullptr) {
            EXPECT_THAT(Lines(c.warning), testing::Not(testing::IsEmpty()));
        }
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
