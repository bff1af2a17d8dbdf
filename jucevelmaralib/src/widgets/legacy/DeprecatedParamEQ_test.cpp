/*
 * Exercises the older four-band equaliser on a UI built from XML text over a parameter model. The
 * fixture fills the model and assembles the element; the tests then build it, act on it with
 * synthetic mouse events or model changes, and compare the parameters written, the curve geometry
 * or the pixels drawn. A value stored straight into the model before the build is picked up while
 * the editor loads, whereas model.Set afterwards reaches the editor already built. Failing
 * elements are judged by the builder's last error.
 */
#include "jucevelmaralib/src/widgets/legacy/DeprecatedParamEQ.h"

#include "jucevelmaralib/src/widgets/ShapeScreens/ParamEQ.h"
#include "jucevelmaralib/src/widgets/legacy/testing/LegacyWidgetsTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::HasSubstr;
using Testing::MouseAt;

// Parameter ids of the four bands: frequency, gain, Q (0 for shelves), switch.
constexpr int kBandIds[4][4] = {{1, 2, 0, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 0, 14}};

// A 335 x 115 older equaliser over the ids 1..14, every band on at 0 dB, at its own frequency.
class DeprecatedParamEQTest : public Testing::LegacyWidgetsTest {
protected:
    DeprecatedParamEQTest()
    {
        // The older editor needs only 14 parameters; ids 15 to 18 exist for the test that builds
        // the current editor from the same element. A gain of 0.5 is the middle of its range, 0
        // dB.
        for (int id = 1; id <= 18; ++id)
            model.Add(id, 0, 0.5f);
        // Ascending and at least 0.2 apart, so that a press on one marker has a single nearest
        // band while all gains are equal.
        const float frequencies[] = {0.1f, 0.3f, 0.6f, 0.9f};
        for (int b = 0; b < 4; ++b) {
            model.parameters[kBandIds[b][0]].value = frequencies[b];
            model.parameters[kBandIds[b][3]].value = 1.0f;
        }
    }
    // The attributes go inside the opening tag after the fixed ones, and the parameters get the
    // ids 1 to count, in the order that kBandIds relies on.
    static std::string Element(const std::string& attributes = "", int count = 14)
    {
        std::string params;
        for (int id = 1; id <= count; ++id)
            params += R"(<multiple_params title="p)" + std::to_string(id) + R"(" param=")" +
                      std::to_string(id) + R"("/>)";
        return R"(<param-eq title="EQ" x="0" y="0" w="335" h="115" color="ffffffff" )" + attributes + ">" +
               params + "</param-eq>";
    }
    // The reference is to the component of the latest build, so a test that builds several times
    // has to take what it needs before building again.
    DeprecatedParamEQ& BuildEditor(const std::string& attributes = "")
    {
        EXPECT_TRUE(BuildLegacy(Element(attributes)));
        return Built<DeprecatedParamEQ>("EQ");
    }
    std::string LegacyError(const std::string& element)
    {
        EXPECT_FALSE(BuildLegacy(element));
        return builder->GetLastError();
    }
    float Value(int id) { return model.parameters.at(id).value; }
};

TEST_F(DeprecatedParamEQTest, TheOlderEditorIsBuiltOnlyForTheOlderProductInCompatibilityMode)
{
    EXPECT_TRUE(BuildLegacy(Element()));
    EXPECT_NE(dynamic_cast<DeprecatedParamEQ*>(&Component("EQ")), nullptr);
    // Each row meets just one of the two conditions, the product name or the flag, and either one
    // alone must lead to the current editor.
    const std::pair<std::string, std::uint32_t> others[] = {
        {"Another product", DeclarativeUI::UIBuilder::kCompatibilityMode},
        {DeclarativeUI::UIBuilder::kCompatibilityProductName, 0}};
    for (const auto& [product, flags] : others) {
        EXPECT_TRUE(BuildLegacy(Element("", 18), product, flags));
        EXPECT_NE(dynamic_cast<ParamEQ*>(&Component("EQ")), nullptr) << product;
    }
}

TEST_F(DeprecatedParamEQTest, WithoutASpanTheMappingsAreThoseOfTheCurrentEditor)
{
    DeprecatedParamEQ& eq = BuildEditor();
    const ParamEq::FrequencyTable full(12.0f, 20000.0f);
    for (const float v : {0.0f, 0.25f, 0.8f, 1.0f})
        EXPECT_FLOAT_EQ(eq.GetTable().NormalisedToFrequency(v), full.NormalisedToFrequency(v)) << v;
    // 20000 / 12 is 1666.67, and the expected ratio is its whole part.
    EXPECT_EQ(eq.GetCurveBox().axis.Ratio(), 1666);
}

TEST_F(DeprecatedParamEQTest, ABandsRangeSpansItsWholeParameter)
{
    model.parameters[kBandIds[1][0]].value = 0.0f;
    // The attributes count bands from 1 and the code from 0, so "min2" and "max2" belong to band
    // 1. Its frequency parameter then runs from 100 Hz at 0 to 1000 Hz at 1, instead of over the
    // full 12 to 20000 Hz.
    DeprecatedParamEQ& eq = BuildEditor(R"(min2="100" max2="1000")");
    EXPECT_FLOAT_EQ(ParamEq::DisplayFrequency(eq.GetBand(1), eq.GetTable()), 100.0f);
    model.Set(kBandIds[1][0], 1.0f);
    EXPECT_FLOAT_EQ(ParamEq::DisplayFrequency(eq.GetBand(1), eq.GetTable()), 1000.0f);
}

TEST_F(DeprecatedParamEQTest, APressOnAMarkerGrabsItAndADragWritesFrequencyAndGain)
{
    DeprecatedParamEQ& eq = BuildEditor();
    // Copied before the press, because the drag moves the marker and the later events still need
    // the place where it was grabbed.
    const juce::Point<int> marker = eq.GetMarker(2);
    eq.mouseDown(MouseAt(eq, static_cast<float>(marker.x), static_cast<float>(marker.y)));
    EXPECT_EQ(eq.GetGrabbedBand(), 2);
    const ParamEq::CurveBox box = eq.GetCurveBox();
    // The second pair of coordinates is where the press began. The pointer goes straight up to the
    // top of the curve box, which stands for the highest gain, 1.0.
    eq.mouseDrag(MouseAt(eq, static_cast<float>(marker.x), box.topY, static_cast<float>(marker.x),
                         static_cast<float>(marker.y)));
    EXPECT_FLOAT_EQ(Value(kBandIds[2][1]), 1.0f);
    // The marker sits on a whole pixel, so reading its x back gives a frequency near 0.6 and not
    // exactly 0.6.
    EXPECT_NEAR(Value(kBandIds[2][0]), 0.6f, 0.01f);
    eq.mouseUp(MouseAt(eq, static_cast<float>(marker.x), box.topY));
    EXPECT_EQ(eq.GetGrabbedBand(), -1);
}

TEST_F(DeprecatedParamEQTest, APressFarFromEveryMarkerWritesNothing)
{
    DeprecatedParamEQ& eq = BuildEditor();
    const juce::Point<int> marker = eq.GetMarker(2);
    // 20 pixels below the marker lies beyond the grab limit, so even the nearest band is not taken
    // and no parameter may receive a write.
    eq.mouseDown(MouseAt(eq, static_cast<float>(marker.x), static_cast<float>(marker.y) + 20.0f));
    EXPECT_EQ(eq.GetGrabbedBand(), -1);
    for (int id = 1; id <= 14; ++id)
        EXPECT_TRUE(model.Writes(id).empty()) << id;
}

TEST_F(DeprecatedParamEQTest, ARightPressKeepsTheQAndARightDragOfTheUsableHeightLowersItByOne)
{
    // Band 1 is a peak; the shelves have no Q parameter, which kBandIds marks with 0.
    model.parameters[kBandIds[1][2]].value = 0.7f;
    DeprecatedParamEQ& eq = BuildEditor();
    const juce::Point<float> marker = eq.GetMarker(1).toFloat();
    const juce::ModifierKeys right = juce::ModifierKeys::rightButtonModifier;
    eq.mouseDown(MouseAt(eq, marker.x, marker.y, right));
    // The press itself writes once, and it must write the stored Q, so that a right click without
    // a drag leaves the sound as it was.
    ASSERT_EQ(model.Writes(kBandIds[1][2]).size(), 1u);
    EXPECT_FLOAT_EQ(Value(kBandIds[1][2]), 0.7f);
    // Dragging down by the whole usable height takes 1 off the Q: 0.7 - 1 is -0.3, which ends at
    // the lower limit 0. The gain must stay unwritten although the pointer moved vertically.
    eq.mouseDrag(MouseAt(eq, marker.x, marker.y + eq.GetCurveBox().usableHeight, marker.x, marker.y, right));
    EXPECT_FLOAT_EQ(Value(kBandIds[1][2]), 0.0f);
    EXPECT_TRUE(model.Writes(kBandIds[1][1]).empty());
}

TEST_F(DeprecatedParamEQTest, WithoutTheGridThereIsNoLabelRoom)
{
    // Without the grid the axis starts at 0 and spans 335 - 1 = 334 pixels. With it, 35 pixels on
    // the left and 14 at the bottom (115 - 101) are kept free, and the top edge is at 6, half the
    // point size of 12. The remaining numbers only complete the aggregate and are not compared.
    const std::pair<std::string, ParamEq::CurveBox> cases[] = {
        {R"(draw-grid="0")", {{12, 20000, 0.0f, 334.0f}, 1.0f, 115.0f, 114.0f, 40.0f}},
        {R"(point-size="12")", {{12, 20000, 35.0f, 288.0f}, 6.0f, 101.0f, 95.0f, 40.0f}}};
    for (const auto& [attributes, expected] : cases) {
        const ParamEq::CurveBox box = BuildEditor(attributes).GetCurveBox();
        EXPECT_FLOAT_EQ(box.axis.left, expected.axis.left) << attributes;
        EXPECT_FLOAT_EQ(box.axis.usableWidth, expected.axis.usableWidth) << attributes;
        EXPECT_FLOAT_EQ(box.topY, expected.topY) << attributes;
        EXPECT_FLOAT_EQ(box.bottomY, expected.bottomY) << attributes;
    }
}

TEST_F(DeprecatedParamEQTest, BadElementsFailTheBuild)
{
    // One end of the span without the other, a span with equal ends, no frequency lines, and one
    // parameter short of the 14 required.
    const std::pair<std::string, const char*> cases[] = {
        {Element(R"(min-freq="100")"), "One of the attributes (freq-min or freq-max) is not defined"},
        {Element(R"(min-freq="1000" max-freq="1000")"), "\"min-freq\" must be above 0"},
        {Element(R"(freq-lines="0")"), "\"freq-lines\" must be greater than 0"},
        {Element("", 13), "needs 14 parameters, has 13"}};
    for (const auto& [element, message] : cases)
        EXPECT_THAT(LegacyError(element), HasSubstr(message)) << message;
}

TEST_F(DeprecatedParamEQTest, DrawsItsNumberedMarkersInTheCurveColour)
{
    DeprecatedParamEQ& eq = BuildEditor();
    // Starts fully transparent, so an opaque pixel can only come from the editor's drawing.
    juce::Image image(juce::Image::ARGB, 335, 115, true);
    {
        // The inner scope destroys the Graphics before the pixels are read.
        juce::Graphics g(image);
        eq.Draw(g);
    }
    const juce::Point<int> marker = eq.GetMarker(3);
    EXPECT_EQ(image.getPixelAt(marker.x, marker.y).getAlpha(), 255);
    model.Set(kBandIds[3][3], 0.0f);
    // Without clearing, the opaque marker of the first drawing would still be there and hide the
    // change.
    image.clear(image.getBounds());
    {
        juce::Graphics g(image);
        eq.Draw(g);
    }
    // With its switch at 0 the band's marker is no longer opaque here; the offset of 3 pixels
    // moves the sample off the marker's centre.
    EXPECT_LT(image.getPixelAt(marker.x + 3, marker.y + 3).getAlpha(), 255);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
