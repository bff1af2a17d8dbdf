/*
 * Tests the flash timing on its own and then the whole action on two black boxes. The timing tests
 * compare tick counts and the sequence of proportions. The fixture declares the boxes and a
 * flasher in XML, starts flashes through slots or direct calls, and moves time with a manual
 * clock, so a colour can be checked after an exact number of ticks. The last test covers
 * declarations that must fail the build.
 */
#include "jucevelmaralib/src/actions/ComponentFlasher/ComponentFlasher.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Durations in ms on the first line of numbers, the tick counts expected from them on the second.
struct TicksCase {
    const char* what;
    std::uint32_t fadeInMs, holdMs, fadeOutMs;
    std::uint32_t fadeIn, hold, fadeOut;
};

TEST(FlashTimingTest, TickCountsTruncateAndTheFadeOutLastsAtLeastOneTick)
{
    // At 20 ticks per second, 99 ms is 1.98 ticks and counts as 1, 149 ms is 2.98 and counts as 2.
    // A fade-out of 10 ms is 0.2 ticks, which would be 0 but is raised to 1.
    const TicksCase cases[] = {
        {.what = "rise and hold",
         .fadeInMs = 100,
         .holdMs = 200,
         .fadeOutMs = 1000,
         .fadeIn = 2,
         .hold = 4,
         .fadeOut = 20},
        {.what = "short fade-out",
         .fadeInMs = 0,
         .holdMs = 0,
         .fadeOutMs = 10,
         .fadeIn = 0,
         .hold = 0,
         .fadeOut = 1},
        {.what = "no fade-out",
         .fadeInMs = 0,
         .holdMs = 0,
         .fadeOutMs = 0,
         .fadeIn = 0,
         .hold = 0,
         .fadeOut = 1},
        {.what = "truncated",
         .fadeInMs = 99,
         .holdMs = 149,
         .fadeOutMs = 1000,
         .fadeIn = 1,
         .hold = 2,
         .fadeOut = 20},
    };
    for (const TicksCase& c : cases) {
        const FlashTiming timing(20, c.fadeInMs, c.holdMs, c.fadeOutMs);
        EXPECT_EQ(timing.GetFadeInTicks(), c.fadeIn) << c.what;
        EXPECT_EQ(timing.GetHoldTicks(), c.hold) << c.what;
        EXPECT_EQ(timing.GetFadeOutTicks(), c.fadeOut) << c.what;
    }
}

TEST(FlashTimingTest, AFlashRisesHoldsFallsAndThenStops)
{
    // 2 ticks of rise, 4 of hold and 4 of fall.
    FlashTiming timing(20, 100, 200, 200);
    timing.Restart();
    std::vector<float> proportions{timing.Proportion()};
    while (timing.Advance())
        proportions.push_back(timing.Proportion());
    // Five values of 1 for a hold of four: the first is the last tick of the rise. Eleven values
    // come from the start plus ten successful advances; the eleventh call returns false and adds
    // nothing.
    EXPECT_THAT(proportions, ElementsAre(0.0f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f));
    EXPECT_TRUE(timing.Ended());
}

TEST(FlashTimingTest, WithoutFadeInOrHoldAFlashStartsAtFullTint)
{
    // With neither rise nor hold, the first proportion has to be 1 without any advance.
    FlashTiming timing(20, 0, 0, 1000);
    timing.Restart();
    EXPECT_EQ(timing.GetPhase(), FlashTiming::Phase::FadeOut);
    EXPECT_EQ(timing.Proportion(), 1.0f);
}

constexpr juce::uint32 kFlasherBlack = 0xFF000000;

// Boxes A and B with a black background, flashed by "F".
class ComponentFlasherTest : public UIActionsTest {
protected:
    // The body runs before the members are destroyed, so the components go while the clock still
    // exists.
    ~ComponentFlasherTest() override { DestroyComponents(); }

    bool BuildFlasher(const std::string& attributes, const std::string& children)
    {
        // The attributes land inside the opening tag and the children between the tags, so either
        // may be empty.
        return BuildWith(
            R"(<smartcomponent title="A" x="0" y="0" w="10" h="10" bg-color="FF000000"/>
                            <smartcomponent title="B" x="0" y="0" w="10" h="10" bg-color="FF000000"/>)",
            R"(<component-flasher title="F" )" + attributes + ">" + children + "</component-flasher>");
    }
    juce::Colour Background(const std::string& name)
    {
        return Component(name).GetAttributeValue("bg-color").AsColour();
    }
    ComponentFlasher& Flasher() { return Action<ComponentFlasher>("F"); }

    // Stands in for real time: at the default rate of 20, Advance(50) is one tick.
    ManualWidgetClock clock;
};

TEST_F(ComponentFlasherTest, ADefaultFlashStartsWhiteAndFadesBackOverTwentyTicks)
{
    ASSERT_TRUE(BuildFlasher("", R"(<smartcomponent title="A" flash-type="bg-color"/>)"))
        << builder->GetLastError();
    CallSlot<void()>("F", "FlashComponents");
    EXPECT_EQ(Background("A"), juce::Colours::white);
    clock.Advance(50);
    EXPECT_EQ(Background("A"),
              juce::Colour(kFlasherBlack).interpolatedWith(juce::Colours::white, 19.0f / 20.0f));
    // 1 + 19 ticks of 50 ms make up the default fade-out of 1000 ms, so the tint has just reached
    // 0.
    clock.Advance(19 * 50);
    EXPECT_EQ(Background("A"), juce::Colour(kFlasherBlack));
    EXPECT_TRUE(Flasher().IsFlashing()) << "the timer stops one tick later";
    clock.Advance(50);
    EXPECT_FALSE(Flasher().IsFlashing());
    EXPECT_EQ(Background("B"), juce::Colour(kFlasherBlack)) << "not an entry";
}

TEST_F(ComponentFlasherTest, AColourChangedByAnotherPartyDuringAFlashIsKept)
{
    ASSERT_TRUE(BuildFlasher("", R"(<smartcomponent title="A" flash-type="bg-color"/>
                                    <smartcomponent title="B" flash-type="bg-color"/>)"))
        << builder->GetLastError();
    // Both boxes turn white here. After one tick A is set to red, and the next tick finds a colour
    // it did not write and releases A.
    Flasher().FlashComponents();
    clock.Advance(50);
    Component("A").SetAttributeValue("bg-color", AttributeValue(juce::Colours::red));
    clock.Advance(50 * 5);
    EXPECT_EQ(Background("A"), juce::Colours::red);
    // Six ticks in, B is still at 14 / 20 of the tint.
    EXPECT_NE(Background("B"), juce::Colour(kFlasherBlack)) << "B still fades";
    Flasher().FinishFlash();
    EXPECT_EQ(Background("B"), juce::Colour(kFlasherBlack));
}

TEST_F(ComponentFlasherTest, ASecondFlashRestartsFromTheRestingColour)
{
    // Each fade of 100 ms lasts two ticks, so after 100 ms the rise is complete and A is fully
    // white.
    ASSERT_TRUE(BuildFlasher(R"(fade-in="100" fade-out="100")",
                             R"(<smartcomponent title="A" flash-type="bg-color"/>)"))
        << builder->GetLastError();
    Flasher().FlashComponents();
    clock.Advance(100);
    EXPECT_EQ(Background("A"), juce::Colours::white);
    // Started while A is white. The black has to be restored before the resting colour is read, or
    // the second flash would rise from white to white.
    Flasher().FlashComponents();
    EXPECT_EQ(Background("A"), juce::Colour(kFlasherBlack)) << "a fade-in starts at the resting colour";
    clock.Advance(50);
    EXPECT_EQ(Background("A"), juce::Colour(kFlasherBlack).interpolatedWith(juce::Colours::white, 0.5f));
}

TEST_F(ComponentFlasherTest, AChildColourWithHalfAlphaTintsAtMostHalfway)
{
    // The action's colour is opaque, so B gets the full tint. A brings its own colour with alpha
    // 80 hex, which is 128 of 255.
    ASSERT_TRUE(BuildFlasher(R"(flash-color="FF00FF00")",
                             R"(<smartcomponent title="A" flash-type="bg-color" flash-color="80FF0000"/>
                                <smartcomponent title="B" flash-type="bg-color"/>)"))
        << builder->GetLastError();
    // The slot ignores its argument; 3 has no effect on the flash.
    CallSlot<void(int)>("F", "FlashComponentsInt", 3);
    EXPECT_EQ(Background("A"),
              juce::Colour(kFlasherBlack).interpolatedWith(juce::Colours::red, 128.0f / 255.0f));
    EXPECT_EQ(Background("B"), juce::Colour(0xFF00FF00)) << "the action's colour";
}

TEST_F(ComponentFlasherTest, FlashingOneComponentLeavesTheOthers)
{
    ASSERT_TRUE(BuildFlasher("", R"(<smartcomponent title="A" flash-type="bg-color"/>
                                    <smartcomponent title="B" flash-type="bg-color"/>)"))
        << builder->GetLastError();
    // A has an entry as well, but is skipped and never becomes active.
    Flasher().FlashComponent(&Component("B"));
    EXPECT_EQ(Background("A"), juce::Colour(kFlasherBlack));
    EXPECT_EQ(Background("B"), juce::Colours::white);
}

struct FlasherErrorCase {
    const char* attributes;
    const char* child;
    const char* message;
};

TEST_F(ComponentFlasherTest, ABadDeclarationFailsTheBuild)
{
    // The cases fail at different stages: finding the component, finding the attribute, checking
    // its type and reading a required attribute. The last has no child, since the constructor
    // throws before children are read.
    const FlasherErrorCase cases[] = {
        {"", R"(<smartcomponent title="Z" flash-type="bg-color"/>)",
         "[ComponentFlasher] Unknown component Z"},
        {"", R"(<smartcomponent title="A" flash-type="fg"/>)",
         "[ComponentFlasher] Unknown flash-type in component-flasher F: fg"},
        {"", R"(<smartcomponent title="A" flash-type="title"/>)",
         "[ComponentFlasher] Attribute title for SmartComponent A is not a color or is read only"},
        {"", R"(<smartcomponent title="A"/>)", "Attribute (flash-type) required not defined"},
        {R"(refresh-rate="0")", "", "refresh-rate must be at least 1"},
    };
    for (const FlasherErrorCase& c : cases) {
        // A fresh start per case, so each message comes from its own build.
        Restart();
        EXPECT_FALSE(BuildFlasher(c.attributes, c.child)) << c.message;
        EXPECT_THAT(builder->GetLastError(), HasSubstr(c.message));
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
