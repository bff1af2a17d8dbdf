/*
 * Tests a built equaliser from the outside: the fixture fills a parameter model, assembles the
 * element text and builds the component from it, and each test then calls the editor's mouse
 * handlers, slots or drawing directly. Results are read back from two sides, the normalised values
 * in the model and the editor's bands, points and response. The response holds a y per column, not
 * decibels, so expected levels go through the gain axis. Starting values are put in the model
 * before the build, and changes after it go through Set so that the view follows.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/MultiBandEQ.h"

#include "jucevelmaralib/src/widgets/ShapeScreens/testing/ShapeScreensTest.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::HasSubstr;
using Testing::MouseAt;
using Testing::TitledParam;

// Parameter ids: the fixture adds them to the model and the element text binds them by title, so
// both sides must use the same constants.
constexpr int kEdited = 1;
constexpr int kPeakFreq = 10, kPeakGain = 11, kPeakQ = 12;
constexpr int kShelfFreq = 20, kShelfGain = 21, kShelfActive = 22;

// The normalised value of f on the default 20 .. 20000 Hz exponential mapping of order 6.
float FrequencyValue(float f)
{
    // The inverse of f = 20 + 19980 * (e^(6v) - 1) / (e^6 - 1): 20 Hz gives log(1) / 6 = 0 and
    // 20000 Hz gives log(e^6) / 6 = 1.
    return std::log(1.0f + (f - 20.0f) / 19980.0f * (std::exp(6.0f) - 1.0f)) / 6.0f;
}
// Linear over -15 .. 15 dB: 0 dB is 0.5, 6 dB is 21 / 30 = 0.7 and 15 dB is 1.
float GainValue(float db)
{
    return (db + 15.0f) / 30.0f;
}
// Linear over 0.1 .. 2.0: Q 0.7 is 0.6 / 1.9, about 0.316.
float QValue(float q)
{
    return (q - 0.1f) / 1.9f;
}

// A 1001 x 101 equaliser on the default axes: a peak at 1 kHz, +6 dB, Q 0.7, and a low shelf at
// 100 Hz, +12 dB, inactive; the edited band parameter has two values.
class MultiBandEQTest : public Testing::ShapeScreensTest {
protected:
    MultiBandEQTest()
    {
        // The value count has to equal the number of bands in the element, which is why the tests
        // that build successfully use two bands.
        model.Add(kEdited, 2, 0.0f);
        model.Add(kPeakFreq, 0, FrequencyValue(1000.0f));
        model.Add(kPeakGain, 0, GainValue(6.0f));
        model.Add(kPeakQ, 0, QValue(0.7f));
        model.Add(kShelfFreq, 0, FrequencyValue(100.0f));
        model.Add(kShelfGain, 0, GainValue(12.0f));
        model.Add(kShelfActive, 0, 0.0f);
    }
    // The type is a parameter so that a test can ask for an unknown one; the three default
    // mappings are the ones that FrequencyValue, GainValue and QValue invert.
    static std::string PeakBand(const std::string& type = "Peak")
    {
        return R"(<band type=")" + type +
               R"(" default-freq-mapping="1" default-gain-mapping="1" default-q-mapping="1">)" +
               TitledParam("Freq", kPeakFreq) + TitledParam("Gain", kPeakGain) + TitledParam("Q", kPeakQ) +
               "</band>";
    }
    // Has no Q parameter but an Active one, which lets a test switch the band on and off; the peak
    // band has none and counts as active.
    static std::string ShelfBand()
    {
        return R"(<band type="LowShelf" default-freq-mapping="1" default-gain-mapping="1">)" +
               TitledParam("Freq", kShelfFreq) + TitledParam("Gain", kShelfGain) +
               TitledParam("Active", kShelfActive) + "</band>";
    }
    // The attributes land inside the opening tag and the bands after the EditedBand parameter. A
    // size of 1001 x 101 gives 1000 and 100 pixel steps, so one pixel of height is 0.3 dB.
    static std::string Element(const std::string& bands, const std::string& attributes = "")
    {
        return R"(<multibandeq title="M" x="0" y="0" w="1001" h="101" )" + attributes + ">" +
               TitledParam("EditedBand", kEdited) + bands + "</multibandeq>";
    }
    // Uses EXPECT_TRUE because the fatal ASSERT macros need a function that returns void, and this
    // one returns a reference.
    MultiBandEQ& BuildEditor()
    {
        EXPECT_TRUE(BuildComponents(Element(PeakBand() + ShelfBand())));
        return Built<MultiBandEQ>("M");
    }
    // The column nearest to the frequency. The x serves directly as an index because the default
    // frequency padding is 0; with a margin, the margin would have to be subtracted first.
    float ResponseAt(MultiBandEQ& eq, float frequency)
    {
        const int column = static_cast<int>(std::lround(eq.GetFrequencyAxis().FrequencyToX(frequency)));
        return eq.GetResponse().at(static_cast<std::size_t>(column));
    }
    float Value(int id) { return model.parameters.at(id).value; }
};

// On this axis 6 dB is y = 30, 0 dB is 50 and 12 dB is 10. The 0.2 pixel tolerance is 0.06 dB,
// which leaves room for the peak's small remainder at 20 Hz.
TEST_F(MultiBandEQTest, APeakOfSixDbRisesSixDbAtItsFrequencyAndAnInactiveBandCountsForNothing)
{
    MultiBandEQ& eq = BuildEditor();
    EXPECT_NEAR(ResponseAt(eq, 1000.0f), eq.GetGainAxis().GainToY(6.0f), 0.2f);
    EXPECT_NEAR(ResponseAt(eq, 20.0f), eq.GetGainAxis().GainToY(0.0f), 0.2f);
    EXPECT_TRUE(eq.GetPoint(0).isVisible());
    EXPECT_FALSE(eq.GetPoint(1).isVisible());
    EXPECT_NEAR(eq.GetPoint(0).getBounds().getCentreY(), eq.GetGainAxis().GainToY(6.0f), 1.0f);

    // No refresh is requested after this, so the checks below also show that a model change alone
    // reaches the point's visibility and the curve.
    model.Set(kShelfActive, 1.0f);
    EXPECT_TRUE(eq.GetPoint(1).isVisible());
    EXPECT_NEAR(ResponseAt(eq, 20.0f), eq.GetGainAxis().GainToY(12.0f), 0.5f);
}

TEST_F(MultiBandEQTest, AFlatPeakIsTheMiddleLine)
{
    // Written straight into the model because nothing is listening yet; the build then starts from
    // this value. At 0 dB the peak's numerator and denominator are equal, so the curve is flat at
    // every frequency, hence the tight tolerance.
    model.parameters[kPeakGain].value = GainValue(0.0f);
    MultiBandEQ& eq = BuildEditor();
    for (const float f : {20.0f, 1000.0f, 20000.0f})
        EXPECT_NEAR(ResponseAt(eq, f), 50.0f, 1e-3f) << f;
}

TEST_F(MultiBandEQTest, ADragAboveTheTopGivesTheBandsHighestGain)
{
    MultiBandEQ& eq = BuildEditor();
    DraggablePoint& point = eq.GetPoint(0);
    const int x = juce::roundToInt(eq.GetFrequencyAxis().FrequencyToX(2000.0f));
    // A y of -40 lies above the component, so the gain has to be clamped to 15 dB, which is the
    // normalised value 1.
    eq.OnPointDragged(point, 0, x, -40, MouseAt(point, 5.0f, 5.0f));
    EXPECT_FLOAT_EQ(eq.GetBand(0).GetGain(), 15.0f);
    EXPECT_FLOAT_EQ(Value(kPeakGain), 1.0f);
    // The x was rounded to a whole pixel. One column is a factor of 3000^(1/1000), about 0.8 %, so
    // rounding shifts 2 kHz by up to some 8 Hz, within the 20 allowed.
    EXPECT_NEAR(eq.GetBand(0).GetFrequency(), 2000.0f, 20.0f);
    // Compares the model with the band's own frequency instead of 2000 Hz, so the pixel rounding
    // drops out and the tolerance can be tight.
    EXPECT_NEAR(Value(kPeakFreq), FrequencyValue(eq.GetBand(0).GetFrequency()), 1e-4f);
}

// The band's gain in dB and the change of its normalised Q.
class MultiBandQDrag : public MultiBandEQTest,
                       public ::testing::WithParamInterface<std::pair<float, float>> {};

TEST_P(MultiBandQDrag, ARightDragOfSixtyPixelsMovesQByOneTenthWithTheGainsSign)
{
    const auto [gain, change] = GetParam();
    model.parameters[kPeakGain].value = GainValue(gain);
    // The middle of the range leaves room for a change in both directions without reaching a
    // limit.
    model.parameters[kPeakQ].value = 0.5f;
    MultiBandEQ& eq = BuildEditor();
    DraggablePoint& point = eq.GetPoint(0);
    const juce::ModifierKeys right = juce::ModifierKeys::rightButtonModifier;
    eq.OnPointPressed(point, 0, 0, 0, MouseAt(point, 5.0f, 5.0f, right));
    // The pointer's y goes 5, 35, 65 in two steps. Each step must count only the 30 pixels since
    // the previous event, 0.05 + 0.05; measuring both from the press would give 0.05 + 0.1.
    eq.OnPointDragged(point, 0, 0, 0, MouseAt(point, 5.0f, 35.0f, 5.0f, 5.0f, right));
    eq.OnPointDragged(point, 0, 0, 0, MouseAt(point, 5.0f, 65.0f, 5.0f, 5.0f, right));
    EXPECT_NEAR(Value(kPeakQ), 0.5f + change, 1e-5f);
}

// The same downward drag raises Q for a boost and lowers it for a cut.
INSTANTIATE_TEST_SUITE_P(Gains, MultiBandQDrag,
                         ::testing::Values(std::pair{6.0f, 0.1f}, std::pair{-6.0f, -0.1f}));

TEST_F(MultiBandEQTest, ADoubleClickResetsTheGainAndKeepsTheFrequency)
{
    MultiBandEQ& eq = BuildEditor();
    const float frequency = eq.GetBand(0).GetFrequency();
    eq.OnPointDoubleClicked(eq.GetPoint(0), 0, MouseAt(eq.GetPoint(0), 5.0f, 5.0f));
    EXPECT_FLOAT_EQ(eq.GetBand(0).GetGain(), 0.0f);
    // 0 dB is the middle of the -15 .. 15 range, so the parameter must hold 0.5 as well as the
    // band 0 dB.
    EXPECT_FLOAT_EQ(Value(kPeakGain), 0.5f);
    EXPECT_NEAR(eq.GetBand(0).GetFrequency(), frequency, 0.01f);
}

TEST_F(MultiBandEQTest, PressingAPointEditsItsBand)
{
    MultiBandEQ& eq = BuildEditor();
    // The shelf starts inactive with its point hidden, so it is switched on before its point is
    // pressed.
    model.Set(kShelfActive, 1.0f);
    eq.OnPointPressed(eq.GetPoint(1), 1, 0, 0, MouseAt(eq.GetPoint(1), 5.0f, 5.0f));
    // Exactly one write: the selection must not echo back into the parameter as a second one.
    EXPECT_EQ(model.parameters[kEdited].writes.size(), 1u);
    EXPECT_TRUE(eq.GetPoint(1).IsSelected());
    EXPECT_FALSE(eq.GetPoint(0).IsSelected());
}

TEST_F(MultiBandEQTest, TheColourSlotsRecolourThePointsAndIgnoreAMalformedText)
{
    MultiBandEQ& eq = BuildEditor();
    using DeclarativeUI::Testing::CallSlot;
    // A valid colour comes first, so that the malformed text afterwards has a value different from
    // the default to leave untouched.
    CallSlot<void(const std::string&)>(eq, "SetPointsColor", std::string("ff112233"));
    EXPECT_EQ(eq.GetPoint(1).GetStyle().colour, juce::Colour(0xff112233u));
    // The editor's own point style has to follow too, not just the existing points.
    EXPECT_EQ(eq.GetPointStyle().colour, juce::Colour(0xff112233u));
    CallSlot<void(const std::string&)>(eq, "SetPointsColor", std::string("not a colour"));
    EXPECT_EQ(eq.GetPoint(0).GetStyle().colour, juce::Colour(0xff112233u));
    CallSlot<void(const std::string&)>(eq, "SetAlphaColor", std::string("zz"));
    // The malformed text is not silently dropped: it must leave a log line that names it.
    EXPECT_THAT(Lines("Malformed colour zz"), ::testing::Not(::testing::IsEmpty()));
}

TEST_F(MultiBandEQTest, CircleAlphaSetsThePointsRingAlpha)
{
    // The expected ring alpha of an opaque point colour is the factor times 255: the default 0.6
    // gives 153, 0.25 gives 64 and 1 gives 255.
    struct Case {
        const char* attributes;
        int alpha;
    };
    for (const Case& c :
         {Case{"", 153}, Case{R"(circle-alpha="0.25")", 64}, Case{R"(circle-alpha="1")", 255}}) {
        ASSERT_TRUE(BuildComponents(Element(
            PeakBand() + ShelfBand(), std::string(R"(pt-color="FF0000FF" circled-pt="1" )") + c.attributes)));
        // Each round builds a new editor, so the point is looked up again after the build instead
        // of being kept across rounds.
        DraggablePoint& point = Built<MultiBandEQ>("M").GetPoint(0);
        juce::Image image(juce::Image::ARGB, point.getWidth(), point.getHeight(), true);
        {
            // The graphics context lives in its own block so that it is finished before the pixels
            // are read.
            juce::Graphics g(image);
            point.paintEntireComponent(g, false);
        }
        // The ring crosses the middle row about 5 % of the width in; the disc starts past 25 %.
        int strongest = 0;
        for (int x = 0; x < point.getWidth() / 5; ++x)
            strongest =
                std::max(strongest, static_cast<int>(image.getPixelAt(x, point.getHeight() / 2).getAlpha()));
        // Antialiasing softens the ring, hence a tolerance of a quarter. The accepted ranges, 48
        // .. 80, 115 .. 191 and from 192, still do not overlap, so a wrong factor cannot pass as
        // another case.
        EXPECT_NEAR(strongest, c.alpha, c.alpha / 4) << c.attributes;
    }
}

TEST_F(MultiBandEQTest, BadElementsFailTheBuild)
{
    // One parameter serves all nine titles, since the band is rejected for their number and not
    // for what they are bound to.
    model.Add(30);
    std::string nine = "<band type=\"Peak\">";
    for (const char* title :
         {"Freq", "Gain", "Q", "Active", "FreqControl", "GainControl", "QControl", "Type", "Extra"})
        nine += TitledParam(title, 30);
    nine += "</band>";
    // Each case pairs an element with part of its error text, so rewording a message means
    // changing it here too. The axis cases guard the mappings: a minimum of 0 has no logarithm,
    // and equal limits would make the axis divide by zero.
    const std::pair<std::string, const char*> cases[] = {
        {Element(PeakBand(), R"(freq-mapping-min="0")"),
         "M: can not have negative values for minimum or maximum"},
        {Element(PeakBand(), R"(freq-mapping-min="100" freq-mapping-max="100")"),
         "Minimum frequency must be stricly"},
        {Element(PeakBand(), R"(gain-mapping-min="15" gain-mapping-max="15")"),
         "Minimum gain must be stricly lower"},
        {Element(PeakBand("Bell")), "[MultiBandEQ] Unknown band type : Bell."},
        {Element(R"(<band type="Peak">)" + TitledParam("Gain", kPeakGain) + "</band>"),
         "[MultiBandEQ] Unable to find mandatory parameter(s) : Freq."},
        {Element(nine), "[MultiBandEQ] Too many parameters for a band."},
        {Element(PeakBand() + PeakBand() + PeakBand()), "multibandeq M: the number of bands (3) must match "
                                                        "the number of values in the EditedBand param (2)."}};
    for (const auto& [element, message] : cases)
        EXPECT_THAT(BuildError(element), HasSubstr(message)) << message;
}

TEST_F(MultiBandEQTest, DrawsTheCurveInTheForegroundColourOverItsGrid)
{
    EXPECT_TRUE(
        BuildComponents(Element(PeakBand() + ShelfBand(), R"(fg-color="ffff0000" grid-color="ff0000ff")")));
    MultiBandEQ& eq = Built<MultiBandEQ>("M");
    juce::Image image(juce::Image::ARGB, 1001, 101, true);
    {
        juce::Graphics g(image);
        eq.Draw(g);
    }
    const int top = juce::roundToInt(eq.GetGainAxis().GainToY(6.0f));
    const int x = juce::roundToInt(eq.GetFrequencyAxis().FrequencyToX(1000.0f));
    // 1 kHz rounds to column 575 and the major grid line sits at 576, so two columns to the right
    // the curve is sampled clear of the grid line.
    EXPECT_GT(image.getPixelAt(x + 2, top).getRed(), 200);
    const int major = eq.GetColumns().majorGrid.at(0);
    // The first major line is the 100 Hz one; y = 5 lies well above the curve's highest point at y
    // = 30.
    EXPECT_GT(image.getPixelAt(major, 5).getBlue(), 200);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
