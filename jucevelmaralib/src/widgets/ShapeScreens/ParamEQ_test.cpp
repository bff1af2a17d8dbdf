/*
 * Builds param-eq elements from markup against a parameter model and checks both directions:
 * parameter values into point positions, visibility and curve, and simulated mouse events back
 * into parameter values. The fixture fills the model before an element exists; a test then edits
 * model.parameters ahead of the build or calls model.Set on the built editor and expects the view
 * to follow. Expected pixels rest on a scale of 60 dB over 100 pixels, with the bottom at y = 101.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/ParamEQ.h"

#include "jucevelmaralib/src/SmartComponent/testing/RecordingJuceLogger.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/testing/ShapeScreensTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::HasSubstr;
using Testing::MouseAt;

constexpr int kSelection = 19;
// Parameter ids of the bands: frequency, gain, Q (0 for shelves), switch.
constexpr int kBandIds[5][4] = {
    {1, 2, 0, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, 15}, {16, 17, 0, 18}};

// A 300 x 101 equaliser (usable height 100) over the ids 1..18, every band on at 0 dB.
class ParamEQTest : public Testing::ShapeScreensTest {
protected:
    ParamEQTest()
    {
        // A gain of 0.5 is 0 dB, so the curve starts flat and a bump comes from what the test
        // itself changes.
        for (int id = 1; id <= 18; ++id)
            model.Add(id, 0, 0.5f);
        for (const auto& band : kBandIds)
            model.parameters[band[3]].value = 1.0f;
    }
    static std::string Element(const std::string& params, const std::string& attributes = "")
    {
        // The attributes land inside the opening tag, the parameters between the tags; the title
        // is the name BuildEditor looks the component up by.
        return R"(<param-eq title="EQ" x="0" y="0" w="300" h="101" color="ff00ff00" )" + attributes + ">" +
               params + "</param-eq>";
    }
    ParamEQ& BuildEditor(const std::string& attributes = "", int count = 18)
    {
        EXPECT_TRUE(BuildComponents(Element(Params(1, count), attributes)));
        return Built<ParamEQ>("EQ");
    }
    float Value(int id) { return model.parameters.at(id).value; }
};

TEST_F(ParamEQTest, AllBandsAtZeroDbDrawTheMiddleLine)
{
    ParamEQ& eq = BuildEditor();
    const juce::Rectangle<float> bounds = eq.GetCurvePath().getBounds();
    EXPECT_FLOAT_EQ(bounds.getHeight(), 0.0f);
    EXPECT_FLOAT_EQ(bounds.getY(), 101.0f - 100.0f / 2.0f);
    EXPECT_FLOAT_EQ(bounds.getX(), 0.0f);
}

TEST_F(ParamEQTest, APeakAtFullGainSitsAtTheTopAndDrawsItsMaximumAtItsColumn)
{
    model.parameters[kBandIds[2][1]].value = 1.0f;
    ParamEQ& eq = BuildEditor();
    const juce::Rectangle<int> point = eq.GetPoint(2).getBounds();
    // The point's height follows the normalised gain, 101 - 1.0 x 100 = 1, while the curve is
    // drawn in dB, where +20 dB lies near y = 17.7. The two share a column, not a height.
    EXPECT_EQ(point.getCentreY(), 1);
    const juce::Point<float> top = Testing::TopOfPath(eq.GetCurvePath());
    EXPECT_NEAR(top.x, static_cast<float>(point.getCentreX()), 2.0f);
    // 20 pixels above the middle line are 12 dB, which leaves room for the flattening by the
    // column smoothing.
    EXPECT_LT(top.y, 51.0f - 20.0f);
}

TEST_F(ParamEQTest, AnySwitchAboveZeroShowsTheBandAndZeroHidesIt)
{
    // 0.3 tells a ceiling from rounding: the ceiling makes it 1 and shows the band, rounding would
    // make it 0.
    const std::pair<float, bool> cases[] = {{0.0f, false}, {0.3f, true}, {1.0f, true}};
    ParamEQ& eq = BuildEditor();
    for (const auto& [value, visible] : cases) {
        model.Set(kBandIds[1][3], value);
        EXPECT_EQ(eq.GetPoint(1).isVisible(), visible) << value;
    }
}

TEST_F(ParamEQTest, ABandSwitchedOffAddsNothingToTheCurve)
{
    model.parameters[kBandIds[3][1]].value = 1.0f;
    model.parameters[kBandIds[3][3]].value = 0.0f;
    ParamEQ& eq = BuildEditor();
    EXPECT_FLOAT_EQ(eq.GetCurvePath().getBounds().getHeight(), 0.0f);
}

TEST_F(ParamEQTest, ADragWritesFrequencyAndGain)
{
    ParamEQ& eq = BuildEditor();
    DraggablePoint& point = eq.GetPoint(1);
    // 1204.197 Hz is entry 4 of the frequency table, whose ten intervals span 0 .. 1, hence 0.4.
    // The x is floored to a whole pixel, so the written value may fall slightly short of it.
    const int x = static_cast<int>(eq.GetCurveBox().axis.FrequencyToX(1204.197));
    eq.OnPointDragged(point, 1, x, 26, MouseAt(point, 5.0f, 5.0f));
    EXPECT_NEAR(Value(kBandIds[1][0]), 0.4f, 0.005f);
    // y = 26 is 75 of the 100 usable pixels above the bottom, so the gain is 0.75.
    EXPECT_FLOAT_EQ(Value(kBandIds[1][1]), 0.75f);
    // Far below the box the gain has to stop at 0 instead of going negative.
    eq.OnPointDragged(point, 1, x, 500, MouseAt(point, 5.0f, 5.0f));
    EXPECT_FLOAT_EQ(Value(kBandIds[1][1]), 0.0f);
}

TEST_F(ParamEQTest, ARightDragMovesAPeaksQFromItsPressAndLeavesShelvesAlone)
{
    ParamEQ& eq = BuildEditor();
    const juce::ModifierKeys right = juce::ModifierKeys::rightButtonModifier;
    DraggablePoint& peak = eq.GetPoint(2);
    eq.OnPointPressed(peak, 2, 0, 0, MouseAt(peak, 5.0f, 5.0f, 5.0f, 5.0f, right));
    // 25 pixels down from the press at y = 5 take 0.25 off the pressed Q of 0.5, so a pixel is
    // worth 0.01.
    eq.OnPointDragged(peak, 2, 0, 0, MouseAt(peak, 5.0f, 30.0f, 5.0f, 5.0f, right));
    EXPECT_FLOAT_EQ(Value(kBandIds[2][2]), 0.25f);
    // 50 pixels above the press add 0.5 to the Q held at the press, 0.5, giving 1. Added to the
    // 0.25 just written, the same offset would give only 0.75.
    eq.OnPointDragged(peak, 2, 0, 0, MouseAt(peak, 5.0f, -45.0f, 5.0f, 5.0f, right));
    EXPECT_FLOAT_EQ(Value(kBandIds[2][2]), 1.0f);

    DraggablePoint& shelf = eq.GetPoint(0);
    eq.OnPointPressed(shelf, 0, 0, 0, MouseAt(shelf, 5.0f, 5.0f, 5.0f, 5.0f, right));
    eq.OnPointDragged(shelf, 0, 0, 0, MouseAt(shelf, 5.0f, 60.0f, 5.0f, 5.0f, right));
    // A shelf has no Q slot, so the right drag must not spill over into its frequency or gain.
    for (const int id : {kBandIds[0][0], kBandIds[0][1]})
        EXPECT_TRUE(model.Writes(id).empty()) << id;
}

TEST_F(ParamEQTest, WithInvertedQADragDownNarrowsThePeak)
{
    ParamEQ& eq = BuildEditor(R"(inverted-q="1")");
    const juce::ModifierKeys right = juce::ModifierKeys::rightButtonModifier;
    DraggablePoint& peak = eq.GetPoint(1);
    // At 0 dB the Q has no visible effect, so the band needs gain before widths can be compared.
    model.Set(kBandIds[1][1], 1.0f);
    const float before = eq.GetCurvePath().getBounds().getWidth();
    // Counts the path elements above y = 40, that is above about 6.6 dB, as a measure of the
    // peak's width.
    const auto widthAtHalf = [&eq]() {
        float count = 0.0f;
        for (juce::Path::Iterator it(eq.GetCurvePath()); it.next();)
            count += it.y1 < 40.0f ? 1.0f : 0.0f;
        return count;
    };
    const float wide = widthAtHalf();
    eq.OnPointPressed(peak, 1, 0, 0, MouseAt(peak, 5.0f, 5.0f, 5.0f, 5.0f, right));
    eq.OnPointDragged(peak, 1, 0, 0, MouseAt(peak, 5.0f, 45.0f, 5.0f, 5.0f, right));
    // 40 pixels down still lower the parameter, 0.5 - 0.4 = 0.1; the inversion acts later, in
    // PeakQ, which reads it as 0.9 and so gets a higher Q.
    EXPECT_FLOAT_EQ(Value(kBandIds[1][2]), 0.1f);
    EXPECT_LT(widthAtHalf(), wide);
    // The curve spans the whole axis whatever the Q, so its bounds cannot show the narrowing.
    EXPECT_FLOAT_EQ(eq.GetCurvePath().getBounds().getWidth(), before);
}

TEST_F(ParamEQTest, ADoubleClickResetsTheGainUnlessTheRightButtonIsDown)
{
    model.parameters[kBandIds[3][1]].value = 0.9f;
    ParamEQ& eq = BuildEditor();
    DraggablePoint& point = eq.GetPoint(3);
    eq.OnPointDoubleClicked(point, 3, MouseAt(point, 5.0f, 5.0f, juce::ModifierKeys::rightButtonModifier));
    EXPECT_FLOAT_EQ(Value(kBandIds[3][1]), 0.9f);
    eq.OnPointDoubleClicked(point, 3, MouseAt(point, 5.0f, 5.0f));
    EXPECT_FLOAT_EQ(Value(kBandIds[3][1]), 0.5f);
}

TEST_F(ParamEQTest, TheNineteenthParameterFollowsTheSelectedBand)
{
    // The selection parameter must be in the model before the element naming it as its 19th entry
    // is built.
    model.Add(kSelection, 5, 0.0f);
    EXPECT_TRUE(BuildComponents(Element(Params(1, 19))));
    ParamEQ& eq = Built<ParamEQ>("EQ");
    DraggablePoint& point = eq.GetPoint(3);
    eq.OnPointPressed(point, 3, 0, 0, MouseAt(point, 5.0f, 5.0f));
    // Band 3 is written as 3 x 0.25; in the other direction, 0.5 below reads back as band 2.
    EXPECT_FLOAT_EQ(Value(kSelection), 0.75f);
    EXPECT_TRUE(point.IsSelected());
    model.Set(kSelection, 0.5f);
    EXPECT_EQ(eq.GetSelectedBand(), 2);
    EXPECT_TRUE(eq.GetPoint(2).IsSelected());
    EXPECT_FALSE(point.IsSelected());
}

TEST_F(ParamEQTest, WithoutASelectionParameterPressingSelectsNothing)
{
    ParamEQ& eq = BuildEditor();
    eq.OnPointPressed(eq.GetPoint(3), 3, 0, 0, MouseAt(eq.GetPoint(3), 5.0f, 5.0f));
    // Band 0 is the initial selection, so the press on band 3 left it unchanged.
    EXPECT_EQ(eq.GetSelectedBand(), 0);
    EXPECT_FALSE(eq.GetPoint(3).IsSelected());
}

TEST_F(ParamEQTest, BadElementsFailTheBuild)
{
    const std::pair<std::string, const char*> cases[] = {
        {Element(Params(1, 18), R"(freq-lines="0")"), "mNumGridLines must be greater than 0. "},
        {Element(Params(1, 17)), "needs 18 parameters, has 17"},
        {Element(Params(1, 18), R"(pin-image="missing.png")"), "Can't find image missing.png for param-eq "}};
    for (const auto& [element, message] : cases)
        EXPECT_THAT(BuildError(element), HasSubstr(message)) << message;
}

TEST_F(ParamEQTest, DrawsTheGridAndTheCurveInItsColour)
{
    ParamEQ& eq = BuildEditor(R"(freq-lines="4" draw-glow="1")");
    juce::Image image(juce::Image::ARGB, 300, 101, true);
    DeclarativeUI::Testing::RecordingJuceLogger juceLog;
    {
        // The inner scope ends the Graphics before pixels are read, so drawing it may still hold
        // has reached the image.
        juce::Graphics g(image);
        eq.Draw(g);
    }
    EXPECT_EQ(juceLog.Assertions(), std::vector<std::string>{});
    EXPECT_GT(image.getPixelAt(150, 51).getGreen(), 200);
    EXPECT_EQ(image.getPixelAt(150, 51).getRed(), 0);
    // The two conversions cancel except for the inset and the floor, leaving the pixel column
    // floor(left + 74.75).
    const int gridX =
        static_cast<int>(eq.GetCurveBox().axis.FrequencyToX(eq.GetCurveBox().axis.XToFrequency(74.75)));
    // Row 5 is far above the flat curve at y = 51, so a pixel set here belongs to the grid; 8
    // columns further on the image must still be transparent.
    EXPECT_GT(image.getPixelAt(gridX, 5).getAlpha(), 0);
    EXPECT_EQ(image.getPixelAt(gridX + 8, 5).getAlpha(), 0);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
