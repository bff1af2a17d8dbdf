/*
 * Checks a two-axis joystick from its markup to the values it writes: which image frame a position
 * selects, how drags and double clicks change X and Y, how the frame count is read, and how both
 * axes are described as text. Starting values and defaults go into the generator's setups before
 * Make, which creates the widget with its two parameters. X() and Y() then give the parameters
 * made for the newest joystick.
 */
#include "jucevelmaralib/src/widgets/classicsliders/Joystick.h"

#include "jucevelmaralib/src/widgets/classicsliders/testing/ClassicSliderTestSupport.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::IsEmpty;

class JoystickTest : public Testing::ClassicSliderTest {
protected:
    // A joystick on "p" (X, id 1) and "a" (Y, id 2).
    std::unique_ptr<Joystick> Make(const std::string& attributes = "")
    {
        auto joystick = Joystick::Create(&Element("<joystick " + attributes +
                                                  "><multiple_params param=\"p\"/><multiple_params "
                                                  "param=\"a\"/></joystick>"),
                                         "J", nullptr, &shared);
        joystick->setSize(100, 100);
        return joystick;
    }
    Testing::SliderParameter& X() { return *generator.made.at(1); }
    Testing::SliderParameter& Y() { return *generator.made.at(2); }
};

TEST_F(JoystickTest, TheGridFrameFollowsThePosition)
{
    struct Case {
        int frames;
        bool rotate;
        float x;
        float y;
        int frame;
    };
    // Frames count from 1, row by row from the top left of a square grid. 9 and 10 frames both
    // give 3 by 3, so x = 1, y = 0 is column 2 of row 2: 1 + 2 + 3 * 2 = 9. Rotated, the middles
    // of the edges take the place of the corners: x = 1, y = 0.5 becomes column 2 of row 0, frame
    // 3. Counts of 1 and 0 both give frame 1.
    for (const Case& c : {Case{9, false, 0, 1, 1}, Case{9, false, 1, 1, 3}, Case{9, false, 0.5f, 0.5f, 5},
                          Case{9, false, 0, 0, 7}, Case{9, false, 1, 0, 9}, Case{9, true, 0.5f, 0, 1},
                          Case{9, true, 1, 0.5f, 3}, Case{9, true, 0.5f, 0.5f, 5}, Case{9, true, 0, 0.5f, 7},
                          Case{9, true, 0.5f, 1, 9}, Case{10, false, 1, 0, 9}, Case{10, false, 1, 1, 3},
                          Case{1, false, 1, 0, 1}, Case{0, true, 1, 0, 1}}) {
        generator.setups[1].value = c.x;
        generator.setups[2].value = c.y;
        auto joystick = Make("image-nb=\"" + std::to_string(c.frames) + "\"");
        joystick->SetImageNb(c.frames);
        joystick->SetRotate(c.rotate);
        EXPECT_EQ(joystick->GetFrameIndex(c.x, c.y), c.frame)
            << c.frames << (c.rotate ? " rotated" : "") << " at " << c.x << ", " << c.y;
    }
}

TEST_F(JoystickTest, DragsMoveBothAxesFromThePressValues)
{
    struct Case {
        juce::Point<float> to;
        juce::ModifierKeys mods;
        float x;
        float y;
    };
    const juce::ModifierKeys ctrl(juce::ModifierKeys::ctrlModifier);
    // A drag of 250 pixels covers the full range, or 4000 with Ctrl: 50 / 250 adds 0.2 and 50 /
    // 4000 adds 0.0125.
    for (const Case& c : {Case{{100, 0}, {}, 0.7f, 0.7f},          // 50 px right and up of 250
                          Case{{100, 0}, ctrl, 0.5125f, 0.5125f},  // of 4000
                          Case{{100, 50}, {}, 0.7f, 0.5f},         // an unmoved axis stays
                          Case{{50, 50}, {}, 0.5f, 0.5f}}) {
        generator.setups[1].value = 0.5f;
        generator.setups[2].value = 0.5f;
        auto joystick = Make();
        Drag(*joystick, {50, 50}, {{c.to}}, c.mods);
        EXPECT_NEAR(X().value, c.x, 1e-6) << c.to.toString();
        EXPECT_NEAR(Y().value, c.y, 1e-6) << c.to.toString();
        // Press and release bracket exactly one gesture, even when the pointer has not moved.
        EXPECT_EQ(X().gestures, (std::vector<std::string>{"begin", "end"}));
    }

    auto joystick = Make("rotate=\"true\"");
    Drag(*joystick, {50, 50}, {{50, 50}});
    EXPECT_NEAR(X().value, 0.5f, 1e-6) << "a rotated pad that has not moved";
    EXPECT_NEAR(Y().value, 0.5f, 1e-6);
    // Out and back within one drag: the value has to follow the distance from the press point,
    // because adding up steps that were limited at the edge would not return to 0.5.
    Drag(*joystick, {50, 50}, {{2000, 2000}, {50, 50}});
    EXPECT_NEAR(X().value, 0.5f, 1e-6) << "back at the press point from beyond the edge";
    EXPECT_NEAR(Y().value, 0.5f, 1e-6);
}

TEST_F(JoystickTest, ADoubleClickCentresResettableParameters)
{
    // The second argument is the default. It is 0 here, so the 0.5 expected further down is the
    // centre and not the default, and the double click with Ctrl held changes nothing.
    generator.setups[1] = Setup(0.2f, 0.0f);
    generator.setups[2] = Setup(0.9f, 0.0f);
    auto joystick = Make();
    joystick->mouseDoubleClick(EventAt(*joystick, {5, 5}, {5, 5}, juce::ModifierKeys::ctrlModifier));
    EXPECT_EQ(X().value, 0.2f);
    EXPECT_EQ(Y().value, 0.9f);
    joystick->mouseDoubleClick(EventAt(*joystick, {5, 5}, {5, 5}));
    EXPECT_EQ(X().value, 0.5f);
    EXPECT_EQ(Y().value, 0.5f);

    // One parameter that cannot be reset holds back the other too: X is resettable and still gets
    // no write. X() now means the parameter made for the second joystick, not the one written
    // above.
    generator.setups[2].resetable = false;
    auto locked = Make();
    locked->mouseDoubleClick(EventAt(*locked, {5, 5}, {5, 5}));
    EXPECT_THAT(X().writes, IsEmpty());
}

TEST_F(JoystickTest, RefusesAnElementWithFewerThanTwoParameters)
{
    EXPECT_EQ(DeclarativeUI::Test::ErrorOf(
                  [&] { Joystick::Create(&Element(R"(<joystick param="p"/>)"), "J", nullptr, &shared); }),
              "J: a joystick needs two parameters, X and Y");
}

TEST_F(JoystickTest, TheFileNamesFrameCountWinsOverImageNb)
{
    EXPECT_EQ(
        Joystick::ReadJoystickAttributes(&Element(R"(<joystick image="pad_16.png" image-nb="9"/>)"), shared)
            .imageNb,
        16);
    EXPECT_EQ(
        Joystick::ReadJoystickAttributes(&Element(R"(<joystick image="pad.png" image-nb="9"/>)"), shared)
            .imageNb,
        9);
    // The part after the underscore is no number, so the name yields no frame count and image-nb
    // becomes mandatory.
    EXPECT_EQ(DeclarativeUI::Test::ErrorOf([&] {
                  Joystick::ReadJoystickAttributes(&Element(R"(<joystick image="pad_x.png"/>)"), shared);
              }),
              "Attribute (image-nb) required not defined");
    // The name supplies the count 4, so creation gets past the frame count and fails on the image
    // itself.
    EXPECT_EQ(DeclarativeUI::Test::ErrorOf([&] { Make(R"(image="gone_4.png")"); }),
              "Can't find image gone_4.png for joystick J");
}

TEST_F(JoystickTest, DescribesBothAxesInOneEntry)
{
    generator.setups[1].value = 0.25f;
    generator.setups[2].value = 0.75f;
    auto joystick = Make(R"(mapping-min="0" mapping-max="10" mapping-precision="1")");
    std::vector<DeclarativeUI::ParameterDescription> descriptions;
    joystick->DescribeParameterWithValue(descriptions);
    ASSERT_EQ(descriptions.size(), 1u);
    // 0.25 and 0.75 map onto 0..10 as 2.5 and 7.5. The joint text has three decimals despite the
    // mapping precision of 1, which the text of the single axis does follow.
    EXPECT_EQ(descriptions[0].valueText, "X:2.500, Y:7.500");
    std::string text;
    joystick->GetParamValueAsString(text, 1);
    EXPECT_EQ(text, "7.5");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
