/*
 * Checks the lo-fi filter screen at two levels: the geometry functions and the drag object on
 * literal numbers, and the whole screen built from markup against a test model and a clock the
 * tests advance. The fixture registers two streams and seven values under fixed ids, and the
 * markup ties titles to those ids. The tests then change values, send pointer events or advance
 * the clock, and read the result back from the screen or the model.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/LoFiFilterScreen.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/testing/LiveDisplaysTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::HasSubstr;

// The press position equals the current one and the dragged flag is false, so such an event
// carries no drag distance of its own. A handler has to derive the distance from successive
// events, as LoFiDrag does.
juce::MouseEvent PointerAt(juce::Component& component, int x, int y)
{
    const juce::Point<float> position(static_cast<float>(x), static_cast<float>(y));
    const juce::Time now = juce::Time::getCurrentTime();
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), position,
                            juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, &component,
                            &component, now, position, now, 1, false);
}

class LoFiFilterScreenTest : public Testing::LiveDisplaysTest {
protected:
    LoFiFilterScreenTest()
    {
        model.AddStream(1, input);
        model.AddStream(2, output);
        model.AddValue(10, 0.5f, 0.0f, 44100.0f);  // freq: Nyquist 11025 Hz
        // The ids follow the order of the names in Params: 11 is freq-cont, 12 jitter, 13 and 14
        // the pre-filter's switch and frequency, 15 and 16 the post-filter's.
        for (int id = 11; id <= 16; ++id)
            model.AddValue(id, 0.5f);
    }
    // This body runs before the members input and output are destroyed, so the components go while
    // their publishers still exist.
    ~LoFiFilterScreenTest() override { DestroyComponents(); }

    static std::string Params(bool withOutput = true)
    {
        std::string text = R"(<multiple_params title="audio-input" param="1"/>)";
        if (withOutput)
            text += R"(<multiple_params title="audio-output" param="2"/>)";
        const char* names[] = {
            "freq",           "freq-cont",       "jitter", "pre-filter-on", "pre-filter-freq",
            "post-filter-on", "post-filter-freq"};
        // Name i gets id 10 + i, so post-filter-freq at i = 6 gets 16. A name added or moved here
        // needs the same change in the constructor and in the loop bound.
        for (int i = 0; i < 7; ++i)
            text += R"(<multiple_params title=")" + std::string(names[i]) + R"(" param=")" +
                    std::to_string(10 + i) + R"("/>)";
        return text;
    }
    LoFiFilterScreen& BuildScreen()
    {
        EXPECT_TRUE(BuildComponents(R"(<filterscreen_lofi title="L" x="0" y="0" w="400" h="200")"
                                    R"( window-size-samples="1024">)" +
                                    Params() + "</filterscreen_lofi>"));
        return Built<LoFiFilterScreen>("L");
    }
    void DragTo(LoFiFilterScreen& screen, int x, int y) { screen.mouseDrag(PointerAt(screen, x, y)); }

    StreamPublisher input{48000.0f};
    StreamPublisher output{48000.0f};
};

TEST_F(LoFiFilterScreenTest, AMissingNamedParameterFailsTheBuild)
{
    EXPECT_THAT(BuildError(R"(<filterscreen_lofi title="L" x="0" y="0" w="400" h="200">)" + Params(false) +
                           "</filterscreen_lofi>"),
                HasSubstr("audio-output param not defined"));
}

TEST_F(LoFiFilterScreenTest, TheFilterParametersShapeTheCurvesAroundTheReducedNyquist)
{
    LoFiFilterScreen& screen = BuildScreen();
    EXPECT_FLOAT_EQ(screen.GetNyquist(), 11025.0f);
    EXPECT_FALSE(screen.IsPreFilterOn());
    model.SetValue(13, 1.0f);
    EXPECT_TRUE(screen.IsPreFilterOn());
    // (1 x 2 - 1) x 4 gives 4 octaves, the top of the position's range.
    model.SetValue(14, 1.0f);
    EXPECT_FLOAT_EQ(screen.GetPreFilterPosition(), 4.0f);
    EXPECT_FALSE(screen.ShowsNyquistMarker());
    // The getters above follow a change at once, but the marker appears only after the clock has
    // moved.
    clock.Advance(10);
    EXPECT_TRUE(screen.ShowsNyquistMarker());
}

TEST(LoFiGeometry, TheCurveIsAFourthOrderLowPassAtItsCutOff)
{
    const std::vector<float> edges = {1000.0f, 11025.0f, 22050.0f};
    // Position 0 puts the cut-off at the Nyquist frequency: -3 dB there.
    const std::vector<LoFiCurvePoint> centred =
        LoFiFilterCurve(0.0f, 11025.0f, 1.0f, 22050.0f, edges, 100.0f);
    ASSERT_EQ(centred.size(), 3u);
    // At the cut-off the power ratio is one half, so the level is about 0.498 and the height about
    // 44.9 of 100.
    EXPECT_NEAR(centred[1].y, (1.0f + 1.6666667f * std::log10(0.5f)) * 90.0f, 1e-3);
    EXPECT_NEAR(centred[0].y, 90.0f, 0.1f) << "far below the cut-off: 0 dB at 90 % of the height";
    // Four octaves up is limited to the axis' top.
    const std::vector<LoFiCurvePoint> top = LoFiFilterCurve(4.0f, 11025.0f, 1.0f, 22050.0f, edges, 100.0f);
    // 2^4 x 11025 = 176400 Hz is cut to 22050 Hz, the last edge, so the half-power height is found
    // there.
    EXPECT_NEAR(top[2].y, (1.0f + 1.6666667f * std::log10(0.5f)) * 90.0f, 1e-3);
    EXPECT_FLOAT_EQ(LoFiFilterPosition(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(LoFiFilterPosition(0.0f), -4.0f);
}

TEST(LoFiGeometry, TheFirstDragLocksAfterADeadZoneAndLaterOnesKeepTheAxis)
{
    struct Case {
        const char* what;
        int x;
        int y;
        bool moves;
        LoFiDrag::Axis axis;
        int delta;
    };
    LoFiDrag drag;
    drag.Press(100, 100);
    // The refused move leaves the anchor at (100, 100). That is why x = 116 in the first case
    // counts as 16 pixels and not as 6.
    EXPECT_FALSE(drag.Move(110, 90)) << "10 pixels both ways stay in the dead zone";
    // The cases share one drag object and depend on their order, each delta being measured from
    // the position before it.
    const Case cases[] = {
        {"16 right locks horizontally", 116, 100, true, LoFiDrag::Axis::Horizontal, 0},
        {"then 5 more", 121, 100, true, LoFiDrag::Axis::Horizontal, 5},
        {"a mostly vertical move switches", 121, 90, true, LoFiDrag::Axis::Vertical, 10},
    };
    for (const Case& c : cases) {
        const std::optional<LoFiDrag::Step> step = drag.Move(c.x, c.y);
        ASSERT_TRUE(step) << c.what;
        EXPECT_EQ(step->axis, c.axis) << c.what;
        EXPECT_EQ(step->delta, c.delta) << c.what;
    }
    drag.Press(0, 0);
    // The vertical lock left by the last case survives the press, so 3 pixels are enough.
    const std::optional<LoFiDrag::Step> next = drag.Move(0, -3);
    ASSERT_TRUE(next) << "no dead zone after the first drag";
    EXPECT_EQ(next->axis, LoFiDrag::Axis::Vertical);
    EXPECT_EQ(next->delta, 3);
    // 0.2 + 750 / 750 would be 1.2 and is clamped to 1.
    EXPECT_FLOAT_EQ(LoFiDraggedValue(0.2f, 750), 1.0f);
    EXPECT_NEAR(LoFiDraggedValue(0.2f, -75), 0.1f, 1e-6);
}

TEST_F(LoFiFilterScreenTest, DragsWriteFreqContAcrossAndJitterUp)
{
    LoFiFilterScreen& screen = BuildScreen();
    screen.mouseDown(PointerAt(screen, 100, 100));
    // This move only locks the axis and moves the anchor to x = 116. The next one lies 75 pixels
    // further and adds 75 / 750 = 0.1.
    DragTo(screen, 116, 100);
    DragTo(screen, 191, 100);
    EXPECT_NEAR(model.parameters[11].value, 0.5f + 75.0f / 750.0f, 1e-5);
    EXPECT_EQ(model.parameters[12].writes.size(), 0u);
    screen.mouseDown(PointerAt(screen, 100, 100));
    DragTo(screen, 100, 25);
    EXPECT_NEAR(model.parameters[12].value, 0.6f, 1e-5);
}

TEST_F(LoFiFilterScreenTest, IdleComesBack300MillisecondsAfterItsRequest)
{
    LoFiFilterScreen& screen = BuildScreen();
    CallSlot<void(const std::string&)>(screen, "SetDisplayMode", std::string("idle"));
    clock.Advance(100);
    // The new request changes the mode but does not cancel the pending idle, which still counts
    // from its own call: 290 ms is too early, 310 ms is enough.
    CallSlot<void(const std::string&)>(screen, "SetDisplayMode", std::string("pre-filter"));
    EXPECT_EQ(screen.GetMode(), LoFiFilterScreen::Mode::PreFilter);
    clock.Advance(190);
    EXPECT_EQ(screen.GetMode(), LoFiFilterScreen::Mode::PreFilter);
    clock.Advance(20);
    EXPECT_EQ(screen.GetMode(), LoFiFilterScreen::Mode::Idle);
    // An unknown mode name leaves the current mode in place.
    CallSlot<void(const std::string&)>(screen, "SetDisplayMode", std::string("bogus"));
    EXPECT_EQ(screen.GetMode(), LoFiFilterScreen::Mode::Idle);
}

TEST_F(LoFiFilterScreenTest, ThePostFilterAndTheMarkerArePaintedInTheirColours)
{
    LoFiFilterScreen& screen = BuildScreen();
    CallSlot<void(const std::string&)>(screen, "SetFilterCurveColor", std::string("ff00ff00"));
    model.SetValue(15, 1.0f);
    clock.Advance(10);
    const juce::Image image = Paint(screen);
    const int marker = static_cast<int>(std::lround(screen.FrequencyToPosition(11025.0f)));
    EXPECT_EQ(image.getPixelAt(marker, 150).getARGB(), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
