/*
 * Builds the waveform display from its XML element, bound to a parameter model, and checks its
 * state and its painted pixels. BuildDisplay sets the model up first and then loads the element,
 * so each test starts from a display that already follows its parameters. The painting tests
 * sample single pixels of an image at places where just one part, such as the line, an axis or the
 * fill, can account for the colour.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/WaveformDisplay.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/testing/ParameterWidgetsTest.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using testing::HasSubstr;

// The line and axis colours expected when the element names none; the colour test replaces both
// through attributes.
constexpr juce::uint32 kWave = 0xFF7F0000;
constexpr juce::uint32 kAxis = 0xFF000000;

// A display of 200 x 200 whose "WaveForm" is parameter 1 and "Phase" parameter 2.
class WaveformDisplayTest : public Testing::ParameterWidgetsTest {
protected:
    // The parameters go into the model before the element is built, so the display can take their
    // values while loading. Extra attributes are pasted into the opening tag and must be complete
    // name="value" pairs.
    WaveformDisplay& BuildDisplay(float waveform, float phase, const std::string& attributes = {})
    {
        model.Add(1, 0, waveform);
        model.Add(2, 0, phase);
        EXPECT_TRUE(BuildComponents(R"(<waveformdisplay title="W" x="0" y="0" w="200" h="200" )" +
                                    attributes +
                                    R"(><multiple_params title="WaveForm" param="1"/>
                                        <multiple_params title="Phase" param="2"/></waveformdisplay>)"));
        return Built<WaveformDisplay>("W");
    }
};

TEST_F(WaveformDisplayTest, ShowsItsParametersFromTheStartAndFollowsThem)
{
    WaveformDisplay& display = BuildDisplay(1.0f, 0.25f);
    EXPECT_EQ(display.GetWaveform(), 4) << "square";
    EXPECT_EQ(display.GetPhase(), 0.25f);
    // Changing the model is enough: the display is not told directly, so these checks cover the
    // binding itself.
    model.Set(1, 0.3f);
    model.Set(2, 0.5f);
    EXPECT_EQ(display.GetWaveform(), 1) << "triangle";
    EXPECT_EQ(display.GetPhase(), 0.5f);
    // Id 7 is neither of the two bound ids, so the update must leave waveform and phase as they
    // were.
    display.UpdateViewFromModel(7);
    EXPECT_EQ(display.GetWaveform(), 1) << "a parameter not bound here changes nothing";
}

// The centred square a quarter cycle late: the line on row 195 left of x = 50 and right of 150,
// on row 5 between, a translucent fill below it.
TEST_F(WaveformDisplayTest, PaintsTheGlowingLineItsFillAndTheAxes)
{
    const juce::Image image = Paint(BuildDisplay(1.0f, 0.25f));
    EXPECT_EQ(image.getPixelAt(25, 195).getARGB(), kWave) << "the line";
    EXPECT_EQ(image.getPixelAt(10, 100).getARGB(), kAxis) << "the horizontal axis";
    // Only the alpha is compared: 255 can't come from the fill, whose alpha is about 38.
    EXPECT_EQ(image.getPixelAt(100, 120).getAlpha(), 255) << "the vertical axis";
    // At x = 120 the line runs on row 5, so row 60 lies below it and shows the fill. At x = 10 the
    // line runs on row 195, so the same row lies above it and stays empty.
    const juce::Colour fill = image.getPixelAt(120, 60);
    EXPECT_NEAR(fill.getAlpha(), 38, 2) << "the fill under the line";
    EXPECT_EQ(fill.getRed(), 0x7F);
    EXPECT_EQ(image.getPixelAt(10, 60).getAlpha(), 0) << "nothing above the line";
}

TEST_F(WaveformDisplayTest, UncentredTheSquareFlipsAndThereIsNoVerticalAxis)
{
    const juce::Image image = Paint(BuildDisplay(1.0f, 0.25f, R"(centered="false")"));
    // Compared with the centred square, high and low swap: row 5 at x = 25 and row 195 at x = 100.
    // With the line that low, row 120 at x = 100 lies above it, so neither fill nor axis may
    // colour it.
    EXPECT_EQ(image.getPixelAt(25, 5).getARGB(), kWave);
    EXPECT_EQ(image.getPixelAt(100, 195).getARGB(), kWave);
    EXPECT_EQ(image.getPixelAt(100, 120).getAlpha(), 0);
}

TEST_F(WaveformDisplayTest, TheColoursAreAttributesAndTheLineWidensWithTheHeight)
{
    WaveformDisplay& display = BuildDisplay(1.0f, 0.25f, R"(wave-color="FF00FF00" axis-color="FF0000FF")");
    juce::Image image = Paint(display);
    EXPECT_EQ(image.getPixelAt(25, 195).getARGB(), 0xFF00FF00);
    EXPECT_EQ(image.getPixelAt(10, 100).getARGB(), 0xFF0000FF);
    // Six pixels centred on row 195 reach 3 pixels up, which leaves row 191 outside. The check
    // rules out just the full line colour, so a soft edge there would still pass.
    EXPECT_NE(image.getPixelAt(25, 191).getARGB(), 0xFF00FF00) << "a line 6 pixels wide misses row 191";
    // The second image is painted after the resize from the same component, so the line width has
    // to follow the current height and not the one at loading.
    display.setSize(200, 400);
    image = Paint(display);
    EXPECT_EQ(image.getPixelAt(25, 391).getARGB(), 0xFF00FF00) << "twice as wide at twice the height";
}

TEST_F(WaveformDisplayTest, EveryParameterNeedsATitle)
{
    // Parameter 1 exists, so the missing title is left as the cause of the error: one id stands
    // against no name.
    model.Add(1);
    EXPECT_THAT(BuildError(R"(<waveformdisplay title="W" x="0" y="0" w="20" h="20">
                                <multiple_params param="1"/></waveformdisplay>)"),
                HasSubstr("W: The lists of param id and param name must have the same size"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
