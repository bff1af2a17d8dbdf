/*
 * Builds equaliser spectrums from XML against a fake model and checks their parameter binding,
 * curves, dragging, tooltip, fades and labels. The fixture registers one stream, a block of
 * normalised values and two 300-value curves, and the helpers compose the XML that refers to them
 * by id. Tests set model values, then send mouse events, call slots or advance the clock, and read
 * the result from the component or back from the model. The curve functions and the fade are also
 * tested directly, without a component.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/EQSpectrum.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/testing/LiveDisplaysTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::HasSubstr;

// Makes a single left-button event at a position relative to the component, y down from the top.
// The same position serves as the place of the press, so the event itself carries no drag
// distance; the component works that out from its own stored positions.
juce::MouseEvent MouseAt(juce::Component& component, int x, int y)
{
    const juce::Point<float> position(static_cast<float>(x), static_cast<float>(y));
    const juce::Time now = juce::Time::getCurrentTime();
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), position,
                            juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, &component,
                            &component, now, position, now, 1, false);
}

// The title matters in the forced modes, which find a parameter's role by its name, whereas
// feedback mode goes by order. It is inserted unescaped, so it must not contain XML special
// characters.
std::string Param(const std::string& title, int id)
{
    return R"(<multiple_params title=")" + title + R"(" param=")" + std::to_string(id) + R"("/>)";
}

class EQSpectrumTest : public Testing::LiveDisplaysTest {
protected:
    EQSpectrumTest()
    {
        model.AddStream(1, stream);
        // Every id from 20 to 39 starts at 0.5 of 20 .. 20000, which is 10010. The three gain ids
        // are added again afterwards with a range of -12 .. 12, where 0.5 means 0 dB, so an
        // untouched force-eq is flat.
        for (int id = 20; id < 40; ++id)
            model.AddValue(id, 0.5f, 20.0f, 20000.0f);
        for (const int gain : {21, 24, 27})
            model.AddValue(gain, 0.5f, -12.0f, 12.0f);
        model.AddValue(40, 0.0f, 0.0f, 1000.0f, "Width");
        // The curves have 300 values to match the 300 pixel width that Element gives the
        // component.
        model.AddFloats(41, std::vector<float>(300, 0.0f));
        model.AddFloats(42, std::vector<float>(300, 80.0f));
    }
    // The components go in the destructor's body, before the fixture's own members, such as the
    // stream, are destroyed.
    ~EQSpectrumTest() override { DestroyComponents(); }

    std::string Element(const std::string& attributes, const std::string& children) const
    {
        return R"(<eq_spectrum title="E" x="0" y="0" w="300" h="200" window-size-samples="1024" )" +
               attributes + ">" + children + "</eq_spectrum>";
    }
    EQSpectrum& BuildEq(const std::string& attributes, const std::string& children)
    {
        EXPECT_TRUE(BuildComponents(Element(attributes, children)));
        return Built<EQSpectrum>("E");
    }
    // The high pass is id 30 and the low pass id 31. Both start at 0.5, so their points coincide
    // unless a test moves one.
    static std::string SimpleParams()
    {
        return Param("Spectrum Stream 1", 1) + Param("High Pass Frequency", 30) +
               Param("Low Pass Frequency", 31);
    }

    StreamPublisher stream{48000.0f};
};

TEST_F(EQSpectrumTest, ParameterListsThatDoNotFitTheModeFailWithTheirReason)
{
    // The nine bands in full. The missing-band case cuts off the last one by searching for the
    // final opening tag.
    const std::string eqBands =
        Param("Low Shelf Frequency", 20) + Param("Low Shelf Gain", 21) + Param("Low Shelf Curve", 22) +
        Param("Bell Frequency", 23) + Param("Bell Gain", 24) + Param("Bell Q", 25) +
        Param("High Shelf Frequency", 26) + Param("High Shelf Gain", 27) + Param("High Shelf Curve", 28);
    struct Case {
        const char* what;
        std::string attributes;
        std::string children;
        const char* error;
    };
    // Some cases fail on the number of parameters and others on a name. Feedback needs one more
    // parameter for the width, and an edited band needs an eleventh beside one stream and nine
    // bands. The missing-band case has three streams and eight bands, so its count of 11 is right
    // for two streams and only the names can fail.
    const Case cases[] = {
        {"feedback short", R"(nb-spectrum-streams="1" filter-curve-type="feedback" nb-filter-feedbacks="2")",
         Param("s", 1) + Param("a", 41) + Param("b", 42),
         "E: not enough stream/feedback parameters provided. nb-spectrum-streams = 1 . nb-filter-feedbacks = "
         "2"},
        {"force-eq short with an edited band",
         R"(nb-spectrum-streams="1" filter-curve-type="force-eq" edited-band-param="true")",
         Param("Spectrum Stream 1", 1) + eqBands,
         "E: not enough spectrum stream + force EQ parameters provided."},
        {"a stream without a number", R"(nb-spectrum-streams="1" filter-curve-type="force-eq")",
         Param("Spectrum Stream", 1) + eqBands, "E: unknown parameter for force-eq mode."},
        {"a stream past the streams", R"(nb-spectrum-streams="1" filter-curve-type="force-eq")",
         Param("Spectrum Stream 2", 1) + eqBands, "E: unknown parameter for force-eq mode."},
        {"a missing band", R"(nb-spectrum-streams="2" filter-curve-type="force-eq")",
         Param("Spectrum Stream 1", 1) + Param("Spectrum Stream 1 ", 1) + Param("Spectrum Stream 2", 1) +
             eqBands.substr(0, eqBands.rfind("<multiple_params")),
         "E: unknown parameter for force-eq mode."},
        {"an edited band in simple mode", R"(nb-spectrum-streams="1" filter-curve-type="simple-hp-lp")",
         SimpleParams() + Param("Edited_Band", 32), "E: unknown parameter for simple-hp-lp mode."},
        {"no stream count", R"(filter-curve-type="feedback")", Param("s", 1), "nb-spectrum-streams"},
    };
    for (const Case& c : cases)
        EXPECT_THAT(BuildError(Element(c.attributes, c.children)), HasSubstr(c.error)) << c.what;
}

TEST_F(EQSpectrumTest, FeedbackCurvesComeFromTheirDataAndTheLastParameterGetsTheWidth)
{
    EQSpectrum& eq =
        BuildEq(R"(nb-spectrum-streams="1" filter-curve-type="feedback" nb-filter-feedbacks="2")",
                Param("s", 1) + Param("a", 41) + Param("b", 42) + Param("w", 40));
    EXPECT_FLOAT_EQ(model.parameters[40].value, 0.3f) << "300 pixels of 0 .. 1000";
    // The first curve averages -6 dB and counts as valid. The second averages 80 dB, past the
    // limit of 60, so its data arrives but it is marked as no curve.
    model.SetFloats(41, std::vector<float>(300, -6.0f));
    model.SetFloats(42, std::vector<float>(300, 80.0f));
    EXPECT_EQ(eq.GetCurve(0).size(), 300u);
    EXPECT_TRUE(eq.IsValid(0));
    EXPECT_FALSE(eq.IsValid(1)) << "a mean of 60 dB or more is no curve";
}

TEST_F(EQSpectrumTest, AFlatEqualiserGivesAFlatZeroCurve)
{
    const std::vector<float> frequencies = {20.0f, 100.0f, 1000.0f, 10000.0f};
    EXPECT_THAT(ForceEqCurve({}, frequencies), Each(FloatNear(0.0f, 1e-4f)));
    // Only the low shelf has a gain here, so the result at its own frequency is its half gain plus
    // the trimming bell: 5 - 9 = -4 dB.
    ForceEqBands shelf;
    shelf.lowGain = 10.0f;
    shelf.lowCurve = 1.0f;
    // The shelf gives half its gain at its frequency, the trimming bell -0.9 of it.
    EXPECT_NEAR(ForceEqCurve(shelf, {shelf.lowFrequency})[0], 5.0f - 9.0f, 1e-3);
    EXPECT_NEAR(BellQ(0.0f), 0.1f, 1e-6);
    EXPECT_NEAR(BellQ(1.0f), 12.0f, 1e-4);
    EXPECT_THAT(ForceFilterCurve({}, frequencies), Each(0.0f)) << "both filters open";
    // The active flag has to be set along with the frequency, since default bands leave both
    // filters open. The expected level is 20 * log10(0.5), about -6 dB.
    ForceFilterBands lowPass{.lowPassFrequency = 1000.0f, .lowPassActive = true};
    EXPECT_NEAR(ForceFilterCurve(lowPass, {1000.0f})[0], 20.0f * std::log10(0.5f), 1e-2)
        << "Q 0.5 at the cut-off";
}

TEST_F(EQSpectrumTest, TheForcedCurveIsComputedOnTheNextTick)
{
    EQSpectrum& eq = BuildEq(R"(nb-spectrum-streams="1" filter-curve-type="force-eq")",
                             Param("Spectrum Stream 1", 1) + Param("Low Shelf Frequency", 20) +
                                 Param("Low Shelf Gain", 21) + Param("Low Shelf Curve", 22) +
                                 Param("Bell Frequency", 23) + Param("Bell Gain", 24) + Param("Bell Q", 25) +
                                 Param("High Shelf Frequency", 26) + Param("High Shelf Gain", 27) +
                                 Param("High Shelf Curve", 28));
    clock.Advance(10);
    ASSERT_EQ(eq.GetCurve(0).size(), 300u);
    EXPECT_THAT(eq.GetCurve(0), Each(FloatNear(0.0f, 1e-3f))) << "every gain at 0 dB";
    // Setting the value does not yet give the new curve; it is read only after the clock has moved
    // on and the component has ticked.
    model.SetValue(24, 1.0f);
    clock.Advance(10);
    const float peak = *std::max_element(eq.GetCurve(0).begin(), eq.GetCurve(0).end());
    // The tolerance is wide because the curve is sampled once per pixel column, and no column need
    // fall exactly on the bell's centre.
    EXPECT_NEAR(peak, 12.0f, 0.5f) << "the bell at +12 dB";
    EXPECT_EQ(eq.ControlPoints().size(), 3u);
}

TEST_F(EQSpectrumTest, TheHighPassPointStopsAtTheLowPassFrequency)
{
    // 0.1 and 0.3 stand for 2018 and 6014 Hz. The points must lie well apart, because the hit test
    // asks the low-pass point first and would otherwise select that one.
    model.parameters[30].value = 0.1f;
    model.parameters[31].value = 0.3f;
    EQSpectrum& eq = BuildEq(R"(nb-spectrum-streams="1" filter-curve-type="simple-hp-lp")", SimpleParams());
    const juce::Point<float> high = eq.ControlPoints()[0];
    const int x = static_cast<int>(high.x);
    // Control points count y up and mouse events count it down: 0.8 of 200 is 160, so the press
    // goes to y 40.
    const int y = 200 - static_cast<int>(high.y);
    eq.mouseDown(MouseAt(eq, x, y));
    ASSERT_EQ(eq.GetSelectedPoint(), 0);
    // x = 290 lies far beyond the low-pass point, so the high pass is held at the low pass's 0.3.
    eq.mouseDrag(MouseAt(eq, 290, y));
    EXPECT_NEAR(model.parameters[30].value, 0.3f, 1e-4);
    eq.mouseUp(MouseAt(eq, 290, y));
    EXPECT_EQ(eq.GetSelectedPoint(), -1);
}

TEST_F(EQSpectrumTest, TheTooltipOfTheHighAndLowPassNamesThePressedPointsFrequency)
{
    model.parameters[31].value = 0.5f;
    model.parameters[31].unit = "Hz";
    EQSpectrum& eq = BuildEq(R"(nb-spectrum-streams="1" filter-curve-type="simple-hp-lp")", SimpleParams());
    EXPECT_TRUE(eq.GetTooltipFlags().popup);
    // The list starts with one entry to show that the call empties it when no point has been
    // pressed.
    std::vector<DeclarativeUI::ParameterDescription> descriptions(1);
    eq.DescribeParameterWithValue(descriptions);
    EXPECT_TRUE(descriptions.empty()) << "no point pressed yet";
    const juce::Point<float> low = eq.ControlPoints()[1];
    // Both points are at 0.5 and lie on top of each other, so this press also relies on the
    // low-pass point being tried first. The tooltip then shows 20 + 0.5 * 19980 = 10010.
    eq.mouseDown(MouseAt(eq, static_cast<int>(low.x), 200 - static_cast<int>(low.y)));
    ASSERT_EQ(eq.GetEditedBand(), 1);
    eq.DescribeParameterWithValue(descriptions);
    ASSERT_EQ(descriptions.size(), 1u);
    EXPECT_EQ(descriptions[0].valueText, "10010 Hz");
    EXPECT_EQ(descriptions[0].colour, 0x00FFFFFFu);
    eq.DescribeParameter(descriptions);
    ASSERT_EQ(descriptions.size(), 1u);
    EXPECT_EQ(descriptions[0].shortName, "Level");
}

TEST_F(EQSpectrumTest, HidingAFilterIsImmediateAndShowingFadesItIn)
{
    EQSpectrum::Fade fade;
    fade.steps = 4;
    fade.Reset(juce::Colour(0xFFFF0000u).withAlpha(0.0f));
    fade.FadeTo(juce::Colour(0xFFFF0000u));
    std::vector<int> alphas;
    // Four steps take five advances, because the start at step 0 is a frame of its own. Running
    // turns false only after the target has been reached, which ends the loop.
    while (fade.Running()) {
        fade.Advance();
        alphas.push_back(fade.current.getAlpha());
    }
    // InQuad: t^2 at steps 0/4 .. 4/4.
    EXPECT_THAT(alphas, ElementsAre(0, 15, 63, 142, 255)) << ::testing::PrintToString(alphas);
    EQSpectrum& eq = BuildEq(R"(nb-spectrum-streams="1" filter-curve-type="simple-hp-lp")", SimpleParams());
    // Slots count filters from 1, while IsFilterDisplayed counts from 0, so filter 1 here is index
    // 0 below.
    CallSlot<void(int, int)>(eq, "DisplayFilter", 1, 0);
    EXPECT_FALSE(eq.IsFilterDisplayed(0));
    CallSlot<void(int, int)>(eq, "DisplayFilter", 1, 1);
    EXPECT_TRUE(eq.IsFilterDisplayed(0));
    CallSlot<void(const std::string&, int)>(eq, "FillBetweenFilters", std::string("1,2"), 1);
    // Adding the reversed pair must not create a second entry, and removing it in reversed order
    // must delete the one stored as "1,2".
    CallSlot<void(const std::string&, int)>(eq, "FillBetweenFilters", std::string("2,1"), 1);
    EXPECT_EQ(eq.GetFillPairs().size(), 1u) << "a pair matches in either order";
    CallSlot<void(const std::string&, int)>(eq, "FillBetweenFilters", std::string("2,1"), 0);
    EXPECT_TRUE(eq.GetFillPairs().empty());
}

TEST_F(EQSpectrumTest, TheLabelsSkipTheRangeEnds)
{
    EQSpectrum& eq = BuildEq(R"(nb-spectrum-streams="1" filter-curve-type="simple-hp-lp")", SimpleParams());
    // With the default range of -30 .. 20 dB the labels are multiples of 12, from the highest
    // down; 24 and -36 would lie outside.
    EXPECT_THAT(eq.LabelLevels(), ElementsAre(12, 0, -12, -24));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
