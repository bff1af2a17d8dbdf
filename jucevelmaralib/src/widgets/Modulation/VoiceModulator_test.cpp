/*
 * Checks which voice light goes on for a parameter change, how long it lasts and what puts it out
 * earlier. The widget and its children are built from markup and put on the desktop, values are
 * set in the model, and time passes only through the manual clock. The tests look at both the lit
 * flags and the actual foreground colours, since the two are kept separately.
 */
#include "jucevelmaralib/src/widgets/Modulation/VoiceModulator.h"

#include "jucevelmaralib/src/widgets/Modulation/ModulationWidgetComponents.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ModelBuilderTest.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

// Both constants repeat colours written as text in Build(), fg-color and active-color, and have to
// change with them.
constexpr std::uint32_t kIdle = 0xff101010u;
constexpr std::uint32_t kActive = 0xffffcc00u;

// Voice lights on a root shown on the desktop, with the widget clock in the test's hands.
class VoiceModulatorTest : public Testing::ModelBuilderTest {
protected:
    VoiceModulatorTest()
    {
        model.Add(10);
        // Four consecutive ids for multi mode, so that id - 20 is the child's index; parameter 10
        // serves single mode.
        for (int id = 20; id < 24; ++id)
            model.Add(id);
    }
    // Destroys the widgets while the clock still exists, because their destructor stops a timer.
    ~VoiceModulatorTest() override { DestroyComponents(); }
    void RegisterElements(Testing::ModelBuilder& builder) override
    {
        RegisterModulationWidgetComponents(builder.GetFactory());
    }

    // The widget with `count` children over the given parameter attributes, made showing.
    VoiceModulator& Build(int count, const std::string& parameters, const std::string& body = "")
    {
        std::string children;
        // The children stand side by side, 10 wide, so the 80 of the row holds up to eight. The
        // title with the index is what ColourOf looks up.
        for (int k = 0; k < count; ++k)
            children += "<smartcomponent title=\"Voice " + std::to_string(k) + "\" x=\"" +
                        std::to_string(10 * k) + "\" y=\"0\" w=\"10\" h=\"10\" fg-color=\"ff101010\"/>";
        auto& widget = BuildOne<VoiceModulator>(
            R"(<voicemodulator title="Voices" x="0" y="0" w="80" h="10" )" + parameters +
                R"( active-color="ffffcc00">)" + body + children + "</voicemodulator>",
            "Voices");
        // Without a desktop window isShowing() is false and the widget would ignore every change.
        root->addToDesktop(0);
        root->setVisible(true);
        return widget;
    }
    std::uint32_t ColourOf(int child)
    {
        return Component("Voice " + std::to_string(child)).Foreground().GetColour().getARGB();
    }
    std::vector<int> LitChildren(const VoiceModulator& widget, int count)
    {
        std::vector<int> lit;
        for (int k = 0; k < count; ++k)
            if (widget.IsLit(static_cast<std::size_t>(k)))
                lit.push_back(k);
        return lit;
    }

    DeclarativeUI::Testing::ManualWidgetClock clock;
};

TEST(VoiceChildOfValueTest, RoundsHalvesAwayFromZeroAmongTheChildren)
{
    struct Case {
        float value;
        std::size_t count, child;
    };
    // 0.49 of 3 children is 0.49 * 2 = 0.98, rounded to 1. A single child takes any value, and a
    // count of 0 must return 0 rather than divide by it.
    for (const Case& c : {Case{0.5f, 8, 4}, Case{1.0f, 8, 7}, Case{0.0f, 8, 0}, Case{0.49f, 3, 1},
                          Case{0.7f, 1, 0}, Case{0.3f, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.value) + " of " + std::to_string(c.count));
        EXPECT_EQ(VoiceChildOfValue(c.value, c.count), c.child);
    }
}

// The second value moves the light from child 4 to child 7 and starts the 300 ms afresh, so it
// still burns at 299 and goes out at 300.
TEST_F(VoiceModulatorTest, ASingleValueLightsItsChildFor300Ms)
{
    VoiceModulator& widget = Build(8, R"(param="10")");
    EXPECT_FALSE(widget.IsMultiMode());
    EXPECT_EQ(ColourOf(4), kIdle);
    model.Set(10, 0.5f);
    EXPECT_EQ(LitChildren(widget, 8), std::vector<int>{4});
    EXPECT_EQ(ColourOf(4), kActive);
    model.Set(10, 1.0f);
    EXPECT_EQ(LitChildren(widget, 8), std::vector<int>{7}) << "the earlier light goes out";
    EXPECT_EQ(ColourOf(4), kIdle);
    clock.Advance(299);
    EXPECT_EQ(ColourOf(7), kActive);
    clock.Advance(1);
    EXPECT_EQ(LitChildren(widget, 8), std::vector<int>{});
    EXPECT_EQ(ColourOf(7), kIdle);
}

// Lit at 0, child 2 would go out at 300, but its change at 200 moves that to 500, so it still
// burns at 400. The change of child 1 leaves the timer alone, and the last 100 ms reach 500.
TEST_F(VoiceModulatorTest, AVoiceParameterReachingOneLightsItsChildAndTheCurrentOneStaysLit)
{
    VoiceModulator& widget = Build(4, "",
                                   R"(<multiple_params param="20"/><multiple_params param="21"/>)"
                                   R"(<multiple_params param="22"/><multiple_params param="23"/>)");
    ASSERT_TRUE(widget.IsMultiMode());
    model.Set(22, 1.0f);
    EXPECT_EQ(LitChildren(widget, 4), std::vector<int>{2});
    clock.Advance(200);
    model.Set(22, 0.0f);
    clock.Advance(200);
    EXPECT_EQ(ColourOf(2), kActive) << "the current child's timer started again";
    model.Set(21, 0.3f);
    EXPECT_EQ(LitChildren(widget, 4), std::vector<int>{2}) << "a change of another voice shows nothing";
    EXPECT_EQ(ColourOf(1), kIdle);
    clock.Advance(100);
    EXPECT_EQ(LitChildren(widget, 4), std::vector<int>{});
}

// Lighting child 3 makes it the current one without putting child 0 out, so two are lit. Child 0
// then goes out as soon as its value drops, with no time passing.
TEST_F(VoiceModulatorTest, AVoiceDroppingWhileAnotherIsCurrentGoesOut)
{
    VoiceModulator& widget = Build(4, "",
                                   R"(<multiple_params param="20"/><multiple_params param="21"/>)"
                                   R"(<multiple_params param="22"/><multiple_params param="23"/>)");
    model.Set(20, 1.0f);
    model.Set(23, 1.0f);
    EXPECT_EQ(LitChildren(widget, 4), (std::vector<int>{0, 3}));
    model.Set(20, 0.0f);
    EXPECT_EQ(LitChildren(widget, 4), std::vector<int>{3});
    EXPECT_EQ(ColourOf(0), kIdle);
}

TEST_F(VoiceModulatorTest, AHiddenOrEmptyWidgetIgnoresChanges)
{
    VoiceModulator& hidden = Build(8, R"(param="10")");
    hidden.setVisible(false);
    model.Set(10, 0.5f);
    EXPECT_EQ(LitChildren(hidden, 8), std::vector<int>{});
    EXPECT_EQ(ColourOf(4), kIdle);
    VoiceModulator& empty = Build(0, R"(param="10")");
    model.Set(10, 1.0f);
    // The current child keeps its initial -1, which shows that the change was dropped before any
    // child was looked up.
    EXPECT_EQ(empty.GetCurrentChild(), -1);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
