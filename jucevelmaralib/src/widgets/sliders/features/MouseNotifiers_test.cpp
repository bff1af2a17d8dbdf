/*
 * Drives sliders of the "mouseupnotifier" and "mousedownparam" types with made-up mouse events and
 * checks what reaches the titled parameter. The generator numbers parameters from 1 in list order,
 * so the main one is 1 and the children follow. Each test sets up parameter 1 before the build,
 * then reads the recorded writes and gestures. Most cases run on a reversed slider too, where the
 * stored values must come out in parameter space.
 */
#include "jucevelmaralib/src/widgets/sliders/features/MouseNotifiers.h"

#include "jucevelmaralib/src/widgets/sliders/SliderCompositions.h"
#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::ErrorOf;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::IsEmpty;

class MouseNotifierTest : public Testing::SliderTest {
protected:
    // The type selects the feature under test and the children supply the titled parameters.
    ISlider& Make(const std::string& type, const std::string& attributes, const std::string& children)
    {
        return Build(R"(<slider param="p" type=")" + type + R"(" )" + attributes + ">" + children +
                     "</slider>");
    }
    static void Drag(ISlider& slider, float fromY, float toY)
    {
        slider.mouseDown(EventAt(slider, {10, fromY}, {10, fromY}));
        slider.mouseDrag(EventAt(slider, {10, toY}, {10, fromY}));
        slider.mouseUp(EventAt(slider, {10, toY}, {10, fromY}));
    }
};

TEST_F(MouseNotifierTest, AMissingTitledParameterIsRefused)
{
    EXPECT_EQ(ErrorOf([&] { Make("mouseupnotifier", "", ""); }),
              "(T) WithNotifyOnMouseUp requires a multiple-param with title \"secondary\" ");
    // A child is present but under another title, so it is the title that counts and not the
    // number of parameters.
    EXPECT_EQ(
        ErrorOf([&] { Make("mousedownparam", "", R"(<multiple_params title="secondary" param="a"/>)"); }),
        "(T) WithMouseDownParam requires a multiple-param with title \"mouse-down-param\" ");
}

TEST_F(MouseNotifierTest, TheReleaseCopiesTheValueOnceAndEndsTheGesture)
{
    struct Case {
        const char* attributes;
        float from;
        float to;
        float pixels;
    };
    // A drag of 125 pixels up adds 0.5 to the displayed value. Plain, 0.2 becomes 0.7; reversed, a
    // stored 0.8 is displayed as 0.2, moves to 0.7 and is stored as 0.3.
    const Case cases[] = {
        {R"(automatic-reset-ms="100")", 0.2f, 0.7f, 125.0f},
        {R"(reverse="1")", 0.8f, 0.3f, 125.0f},
        {"", 0.4f, 0.4f, 0.0f},  // a click copies too
    };
    for (const Case& c : cases) {
        generator.setups[1].value = c.from;
        ISlider& slider =
            Make("mouseupnotifier", c.attributes, R"(<multiple_params title="secondary" param="a"/>)");
        Testing::SliderParameter& main = *generator.made[1];
        Testing::SliderParameter& secondary = *generator.made[2];
        slider.mouseDown(EventAt(slider, {10, 150}, {10, 150}));
        slider.mouseDrag(EventAt(slider, {10, 150 - c.pixels}, {10, 150}));
        // The drag has already moved the main value, yet nothing may be copied before the release.
        EXPECT_THAT(secondary.writes, IsEmpty()) << c.attributes;
        slider.mouseUp(EventAt(slider, {10, 150 - c.pixels}, {10, 150}));
        // Exactly one write is accepted, so copying at each drag step would fail as well.
        EXPECT_THAT(secondary.writes, ElementsAre(FloatNear(c.to, 1e-6f))) << c.attributes;
        EXPECT_FLOAT_EQ(main.value, c.to) << c.attributes;
        // A second "end" would mean that the slider ran its own release after the feature's.
        EXPECT_THAT(main.gestures, ElementsAre("begin", "end")) << c.attributes;
        // The first case sets an automatic reset, which would start with the slider's own release;
        // the feature's release takes its place.
        EXPECT_FALSE(slider.mResetTimer.isTimerRunning()) << "the release is the feature's";
    }
}

TEST_F(MouseNotifierTest, ADoubleClickCopiesTheDefaultAndResets)
{
    for (const char* attributes : {"", R"(reverse="1")"}) {
        // The setup outlives the loop pass, so it is cleared before the second slider is built.
        generator.setups[1] = {};
        generator.setups[1].value = 0.9f;
        generator.setups[1].defaultValue = 0.25f;
        ISlider& slider =
            Make("mouseupnotifier", attributes, R"(<multiple_params title="secondary" param="a"/>)");
        slider.mouseDoubleClick(EventAt(slider, {10, 50}, {10, 50}));
        // Both passes expect 0.25: reversing changes the displayed default to 0.75 but not the
        // value stored.
        EXPECT_THAT(generator.made[2]->writes, ElementsAre(0.25f)) << attributes;
        // The hook lets the double-click through, so the slider still resets its main parameter.
        EXPECT_EQ(generator.made[1]->value, 0.25f) << attributes;
    }
}

TEST_F(MouseNotifierTest, TheMouseDownParameterIsOneWhileTheButtonIsDown)
{
    // The titled parameter is the third of the list; a reversed slider writes the same values.
    for (const char* attributes : {"", R"(reverse="1")"}) {
        generator.setups[1].value = 0.5f;
        ISlider& slider = Make("mousedownparam", attributes,
                               R"(<multiple_params title="other" param="a"/>
                                  <multiple_params title="mouse-down-param" param="b"/>)");
        Testing::SliderParameter& down = *generator.made[3];
        slider.mouseDown(EventAt(slider, {10, 50}, {10, 50}));
        // The press alone writes the 1, before any movement.
        EXPECT_THAT(down.writes, ElementsAre(1.0f)) << attributes;
        slider.mouseDrag(EventAt(slider, {10, 40}, {10, 50}));
        slider.mouseUp(EventAt(slider, {10, 40}, {10, 50}));
        // The drag in between adds no write; only the press and the release do.
        EXPECT_THAT(down.writes, ElementsAre(1.0f, 0.0f)) << attributes;
        // The parameter under the other title stays untouched, so the index comes from the title
        // and not from the position.
        EXPECT_THAT(generator.made[2]->writes, IsEmpty()) << attributes;
        EXPECT_NE(generator.made[1]->value, 0.5f) << "the drag still moves the value";
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
