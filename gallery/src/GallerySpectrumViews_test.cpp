// The spectrum views page under the X server's pointer: each spectrum draws its tones the way its
// display mode says, the equaliser spectrum's force-filter and simple-hp-lp points follow the
// pointer, and the graduation scales run from the top down and from the right.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"
#include "gallery/src/testing/InkColumns.h"

#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"
#include "jucevelmaralib/src/graphics/testing/ImagePixels.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/EQSpectrum.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/Spectrum.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/SpectrumAnalysis.h"
#include "jucevelmaralib/src/widgets/smallwidgets/GraduationComponent.h"
#include "jucevelmaralib/src/widgets/smallwidgets/GraduationMarks.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::EQSpectrum;
using JuceVelmaraLib::Spectrum;

constexpr float kTone = 3300.0f;    // one of the "tones" stream's two
constexpr float kQuiet = 17500.0f;  // far above both, between grid lines
constexpr std::uint32_t kBlue = 0xff36c5f0;
constexpr std::uint32_t kOrange = 0xffffb347;
constexpr std::uint32_t kLegend = 0xffffe4c4;  // the filter labels' default colour
constexpr std::uint32_t kGreen = 0xff46ffc6;   // the outline of the outlined spectrum's second stream

// The display tests move the clock until a spectrum has data, paint it into an image and probe
// pixels in columns that the spectrum's own frequency mapping gives. The filter tests start from
// control points instead, converted to widget coordinates, and compare the parameters before and
// after a drag.
class GallerySpectrumViewsTest : public GalleryPointerTest {
protected:
    GallerySpectrumViewsTest() : GalleryPointerTest("Spectrum views") {}

    // The reference cast throws std::bad_cast when the titled component is of another type, so the
    // tests need no null checks.
    template <typename Widget>
    Widget& Shown(const std::string& title)
    {
        return dynamic_cast<Widget&>(PageComponent(title));
    }
    // Moves the widgets' clock until the spectrum has analysed its stream, then paints it.
    juce::Image PictureWithData(Spectrum& spectrum)
    {
        // EXPECT rather than ASSERT, as the fatal macros return without a value and cannot be used
        // in a function that returns an image. A spectrum that never gets data is therefore
        // reported here and still painted.
        EXPECT_TRUE(RunUntil([&] {
            mClock.Advance(spectrum.GetPullPeriod());
            return spectrum.GetAnalysis().HasData(0);
        })) << spectrum.getName();
        return spectrum.createComponentSnapshot(spectrum.getLocalBounds());
    }
    // Whether the picture's pixel shows the colour: nearer to it than the panel behind the curves is.
    bool Tinted(const juce::Image& picture, int x, int y, std::uint32_t colour)
    {
        const juce::Colour panel = *JuceVelmaraLib::AColour::FindColourConstant(
            mView->GetPage()->GetBuilder().GetShared(), "COLOR_PANEL");
        const juce::PixelARGB wanted = juce::Colour(colour).getPixelARGB();
        const JuceVelmaraLib::Testing::ImagePixels pixels(picture);
        // The margin of 32 keeps a faint blend from counting as the colour. If the panel lies 150
        // away from the wanted colour, a pixel has to be nearer than 118; a bare panel pixel can
        // never pass, as 150 + 32 is not below 150.
        return JuceVelmaraLib::Testing::LargestColourDifference(pixels.At(x, y).getPixelARGB(), wanted) + 32 <
               JuceVelmaraLib::Testing::LargestColourDifference(panel.getPixelARGB(), wanted);
    }
    // The column of the tone, and one far above both tones.
    static int ToneColumn(const Spectrum& spectrum)
    {
        return juce::roundToInt(spectrum.FrequencyToPosition(kTone));
    }
    static int QuietColumn(const Spectrum& spectrum)
    {
        return juce::roundToInt(spectrum.FrequencyToPosition(kQuiet));
    }
    double Plain(const std::string& name) { return Host().GetPlain(Host().FindId(name).value()); }
    // The pointer's position on the widget of a control point (given up from the bottom edge).
    static juce::Point<int> OnWidget(const juce::Component& widget, juce::Point<float> point)
    {
        // Control points measure y upwards and widgets measure it downwards: in a widget 200 high,
        // a point at y 150.7 lands on row 200 - 150 = 50. Dropping the fractions can shift a
        // coordinate by up to a pixel, which the drag tests have to tolerate.
        return {static_cast<int>(point.x), widget.getHeight() - static_cast<int>(point.y)};
    }
};

TEST_F(GallerySpectrumViewsTest, TheGradientPaintsTheTonesColumnWholeAndLeavesQuietColumnsEmpty)
{
    auto& spectrum = Shown<Spectrum>("Gradient Spectrum");
    const juce::Image picture = PictureWithData(spectrum);
    // Below the frequency labels, the column is tinted from the top to the bottom edge.
    for (const int y : {spectrum.getHeight() / 3, spectrum.getHeight() / 2, spectrum.getHeight() - 3}) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(Tinted(picture, ToneColumn(spectrum), y, kBlue));
        // The same row in a quiet column must stay clear, which shows that the tint comes from the
        // tone and not from a fill across the whole display.
        EXPECT_FALSE(Tinted(picture, QuietColumn(spectrum), y, kBlue));
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySpectrumViewsTest, TheFlippedOutlinesRunAlongTheTopWhereTheSpectrumIsQuiet)
{
    auto& spectrum = Shown<Spectrum>("Outlined Spectrum");
    const juce::Image picture = PictureWithData(spectrum);
    const int quiet = QuietColumn(spectrum);
    const int bottom = spectrum.getHeight() - 1;
    // Either stream's colour counts. The check at the top is thus met by one outline, while the
    // one at the bottom fails if either outline appears there.
    const auto outlined = [&](int y) {
        return Tinted(picture, quiet, y, kOrange) || Tinted(picture, quiet, y, kGreen);
    };
    // Two rows are accepted because a line along the edge may be smoothed into the second one.
    EXPECT_TRUE(outlined(0) || outlined(1));
    EXPECT_FALSE(outlined(bottom) || outlined(bottom - 1));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySpectrumViewsTest, TheToneButtonsHideTheSecondStreamAndShowItAgain)
{
    auto& spectrum = Shown<Spectrum>("Outlined Spectrum");
    const int tone = juce::roundToInt(spectrum.FrequencyToPosition(110.0f));
    // Whether the second stream's outline crosses the tone's column: pixels of about its colour.
    const auto toneOutlined = [&] {
        const juce::Image picture = spectrum.createComponentSnapshot(spectrum.getLocalBounds());
        // Three columns are searched, as the right bound is exclusive: for a tone at column 100
        // these are 99 to 101. When nothing matches, first comes back greater than last.
        const auto [first, last] =
            InkColumns(picture, juce::Colour(kGreen), 0, picture.getHeight(), tone - 1, tone + 2);
        return first <= last;
    };
    // Waits for stream 1, the one the buttons switch; PictureWithData would not do here, as it
    // waits for stream 0.
    const auto analysed = [&] {
        return RunUntil([&] {
            mClock.Advance(spectrum.GetPullPeriod());
            return spectrum.GetAnalysis().HasData(1);
        });
    };
    ASSERT_TRUE(analysed());
    EXPECT_TRUE(toneOutlined());

    ASSERT_TRUE(PointerClick(PageComponent("Hide Tone"))) << PointerState();
    // The analysis and the picture are both checked: the flag must change for the second stream
    // alone, and its outline must vanish without the clock moving on.
    EXPECT_FALSE(spectrum.GetAnalysis().IsDisplayed(1));
    EXPECT_TRUE(spectrum.GetAnalysis().IsDisplayed(0));
    EXPECT_FALSE(toneOutlined());

    ASSERT_TRUE(PointerClick(PageComponent("Show Tone"))) << PointerState();
    EXPECT_TRUE(spectrum.GetAnalysis().IsDisplayed(1));
    // Waits for data again before painting, so that the outline looked for below is not missed
    // merely because the stream has yet to be analysed after its return.
    ASSERT_TRUE(analysed());
    EXPECT_TRUE(toneOutlined());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySpectrumViewsTest, TheGradientFilledCurveStandsOnTheBottomUnderTheTone)
{
    auto& spectrum = Shown<Spectrum>("Filled Spectrum");
    const juce::Image picture = PictureWithData(spectrum);
    // Tint at half height and again near the bottom edge means that the area under the curve is
    // filled, where a mere outline would mark one height. The quiet column is checked at half
    // height, since a low curve may still stand on the bottom there.
    EXPECT_TRUE(Tinted(picture, ToneColumn(spectrum), spectrum.getHeight() / 2, kOrange));
    EXPECT_TRUE(Tinted(picture, ToneColumn(spectrum), spectrum.getHeight() - 3, kOrange));
    EXPECT_FALSE(Tinted(picture, QuietColumn(spectrum), spectrum.getHeight() / 2, kOrange));
    EXPECT_LT(spectrum.GetMinDb(), spectrum.GetMaxDb()) << "the automatic range found its levels";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySpectrumViewsTest, AForceFilterPointDraggedFollowsThePointerInFrequencyAndResonance)
{
    auto& spectrum = Shown<EQSpectrum>("Filter Spectrum");
    // The mode decides what the indices of ControlPoints mean: here point 0 is the low-pass,
    // whereas in SimpleHpLp it is the high-pass and the low-pass is point 1.
    ASSERT_EQ(spectrum.GetMode(), EQSpectrum::Mode::ForceFilter);
    const juce::Point<int> from = OnWidget(spectrum, spectrum.ControlPoints()[0]);  // the low-pass
    // Moves 80 pixels left and 30 down in widget coordinates, so both the frequency and the
    // resonance have to fall.
    const juce::Point<int> to = from + juce::Point<int>(-80, 30);
    const double frequency = Plain("Low Pass Freq");
    const float resonance = Value("Low Pass Res");

    DragPointer(spectrum, from, to);

    EXPECT_LT(Plain("Low Pass Freq"), frequency);
    EXPECT_LT(Value("Low Pass Res"), resonance) << "the point went down";
    // The point is read again from the spectrum, which closes the circle: the pointer changed the
    // parameters and the point must follow them to where the pointer stopped. The tolerance of 2
    // covers the fractions dropped in both conversions.
    const juce::Point<int> now = OnWidget(spectrum, spectrum.ControlPoints()[0]);
    EXPECT_NEAR(now.x, to.x, 2);
    EXPECT_NEAR(now.y, to.y, 2);
    EXPECT_EQ(spectrum.GetSelectedPoint(), -1) << "released";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySpectrumViewsTest, TheFilterDbLabelsShowTheirWholeTextsAtTheRightEdge)
{
    auto& spectrum = Shown<EQSpectrum>("Filter Spectrum");
    const juce::Image shown = ScreenPicture(spectrum);
    ASSERT_TRUE(shown.isValid());
    const juce::Font font = spectrum.Text().GetFont();
    const float size = spectrum.Text().GetFontSize();
    const float height = static_cast<float>(spectrum.getHeight());
    const int width = spectrum.getWidth();
    int whole = 0;
    for (const int level : spectrum.LabelLevels()) {
        // The page's filter range: 20 dB at the top, -30 dB at the bottom.
        const float y = (20.0f - static_cast<float>(level)) / 50.0f * height;
        // Leaves out levels too close to the top edge for a whole label. The lowest level checked,
        // -24, gives (20 + 24) / 50 = 0.88 of the height, and 12 gives 0.16.
        if (y <= 1.1f * size)
            continue;
        const std::string label = std::to_string(level) + "dB";
        SCOPED_TRACE(label);
        // The outline's bounds give the width of the drawn ink without the blank space around the
        // glyphs, which is what the coloured columns on the screen can be compared with.
        juce::GlyphArrangement glyphs;
        glyphs.addLineOfText(font, label, 0.0f, 0.0f);
        juce::Path outline;
        glyphs.createPath(outline);
        // From a little before where the whole text would start (the curve's points lie further left).
        const int from = width - static_cast<int>(std::ceil(outline.getBounds().getWidth())) - 8;
        // Searches a strip one font size high, centred on the level's height. The right bound is
        // the widget's width, one past its last column.
        const auto [first, last] = InkColumns(shown, juce::Colour(kLegend), static_cast<int>(y - 0.5f * size),
                                              static_cast<int>(size), from, width);
        ASSERT_LE(first, last) << "no label shows";
        // Both ends are inclusive, hence the added one: columns 180 to 199 are 20 wide. A label
        // cut off at the edge would come out narrower than its outline.
        EXPECT_NEAR(last - first + 1, outline.getBounds().getWidth(), 3.0)
            << "from " << first << " to " << last;
        EXPECT_GE(last, width - 3) << "at the right edge";
        ++whole;
    }
    // Without this count the test would pass when LabelLevels is empty or when every level was
    // skipped.
    EXPECT_EQ(whole, 4) << "12dB, 0dB, -12dB and -24dB";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySpectrumViewsTest, TheHighPassPointDraggedPastTheLowPassStopsAtItsFrequency)
{
    auto& spectrum = Shown<EQSpectrum>("Band Spectrum");
    ASSERT_EQ(spectrum.GetMode(), EQSpectrum::Mode::SimpleHpLp);
    const juce::Point<int> highPass = OnWidget(spectrum, spectrum.ControlPoints()[0]);
    const juce::Point<int> lowPass = OnWidget(spectrum, spectrum.ControlPoints()[1]);
    // Makes sure that the points start far enough apart for the drag to run to the right and
    // really cross the low-pass.
    ASSERT_LT(highPass.x + 60, lowPass.x);

    DragPointer(spectrum, highPass, {lowPass.x + 40, highPass.y});

    // The pointer ends 40 pixels beyond the low-pass, yet the two frequencies must be equal. The
    // next check rules out that they met because the low-pass was pushed along.
    EXPECT_DOUBLE_EQ(Plain("Band High Pass"), Plain("Band Low Pass"));
    EXPECT_NEAR(Plain("Band Low Pass"), 5000.0, 1e-3) << "the low pass stays";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySpectrumViewsTest, TheScalesRunFromTheTopDownAndFromTheRight)
{
    const auto& gain = Shown<JuceVelmaraLib::GraduationComponent>("Gain Scale");
    const auto& gains = gain.GetMarks().graduations;
    // With three marks or more, the first, the second and the last are different ones, so front()
    // and back() are valid and an inner mark exists.
    ASSERT_GE(gains.size(), 3u);
    EXPECT_FLOAT_EQ(gains.front().value, -24.0f) << "the parameter's range";
    // Positions count from the top, so the lowest gain comes first: in a scale 200 high, -24 sits
    // at 8 and 24 at 192.
    EXPECT_FLOAT_EQ(gains.front().position, 8.0f) << "at the top, past the padding";
    EXPECT_FLOAT_EQ(gains.back().value, 24.0f);
    EXPECT_FLOAT_EQ(gains.back().position, static_cast<float>(gain.getHeight() - 8));

    const auto& frequency = Shown<JuceVelmaraLib::GraduationComponent>("Frequency Scale");
    const auto& frequencies = frequency.GetMarks().graduations;
    ASSERT_GE(frequencies.size(), 3u);
    EXPECT_FLOAT_EQ(frequencies.front().value, 20.0f);
    // This scale is reversed: at a width of 400, 20 Hz sits at 384 and 20 kHz at 16.
    EXPECT_FLOAT_EQ(frequencies.front().position, static_cast<float>(frequency.getWidth() - 16))
        << "the lowest at the right";
    EXPECT_FLOAT_EQ(frequencies.back().value, 20000.0f);
    EXPECT_FLOAT_EQ(frequencies.back().position, 16.0f);
    // On the exponential mapping 2 kHz, a tenth of the range, lies almost halfway from the right.
    EXPECT_FLOAT_EQ(frequencies[1].value, 2000.0f);
    // The bounds tell the mapping from its neighbours. At a width of 400 they allow 200 to 240,
    // whereas a linear scale would put 2 kHz near 348 and a plain logarithmic one, two of three
    // decades along, near 139.
    EXPECT_GT(frequencies[1].position, 0.5f * static_cast<float>(frequency.getWidth()));
    EXPECT_LT(frequencies[1].position, 0.6f * static_cast<float>(frequency.getWidth()));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
