// The spectrum settings page under the X server's pointer: the label and line colours over the
// page's own frequency range and dB steps, the slots its buttons call, the bare unclipped display
// and the gradient's alpha mapping and tilt centre, read from the displays' pixels.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"
#include "gallery/src/testing/InkColumns.h"

#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"
#include "jucevelmaralib/src/graphics/testing/ImagePixels.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/Spectrum.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/SpectrumAnalysis.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::Spectrum;

constexpr std::uint32_t kSettingsFrequencyLabels = 0xffffd040;  // "grid-highlight-color"
constexpr std::uint32_t kSettingsMajorLines = 0xff40ff80;       // "bold-lines-highlight-color"
constexpr std::uint32_t kSettingsDbLabels = 0xffff8040;         // "amplitude-labels-color"
constexpr std::uint32_t kSettingsGrid = 0xff4f4f4f;             // the dB lines
constexpr std::uint32_t kSettingsRed = 0xffff3030;
constexpr std::uint32_t kSettingsWhite = 0xffffffff;
constexpr std::uint32_t kSettingsOrange = 0xffffb347;  // the bare display's curve
constexpr std::uint32_t kSettingsBlue = 0xff36c5f0;    // the mapped display's columns

class GallerySpectrumSettingsTest : public GalleryPointerTest {
protected:
    GallerySpectrumSettingsTest() : GalleryPointerTest("Spectrum settings") {}

    Spectrum& Shown(const std::string& title) { return PageWidget<Spectrum>(title); }
    // Moves the widgets' clock until the spectrum has analysed its first streams.
    void Analysed(Spectrum& spectrum, std::size_t streams = 1)
    {
        ASSERT_TRUE(RunUntil([&] {
            mClock.Advance(spectrum.GetPullPeriod());
            for (std::size_t stream = 0; stream < streams; ++stream)
                if (!spectrum.GetAnalysis().HasData(stream))
                    return false;
            return true;
        })) << spectrum.getName();
    }
    static juce::Image Picture(Spectrum& spectrum)
    {
        return spectrum.createComponentSnapshot(spectrum.getLocalBounds());
    }
    static bool HasInk(const juce::Image& picture, std::uint32_t colour, int top, int height, int left,
                       int right)
    {
        const auto [first, last] = InkColumns(picture, juce::Colour(colour), top, height, left, right);
        return first <= last;
    }
};

TEST_F(GallerySpectrumSettingsTest, TheLabelsAndMajorLinesTakeTheirColoursOverThePagesRangeAndDbSteps)
{
    Spectrum& spectrum = Shown("Labelled Spectrum");
    Analysed(spectrum);
    const int font = static_cast<int>(spectrum.Text().GetFontSize());
    const int height = spectrum.getHeight();
    // 100 Hz to 10 kHz on the log axis: 1 kHz halfway.
    const int kilohertz = juce::roundToInt(spectrum.FrequencyToPosition(1000.0f));
    EXPECT_NEAR(kilohertz, static_cast<int>(spectrum.GetAnalysis().GetPointCount() - 1) / 2, 1);

    const juce::Image picture = ScreenPicture(spectrum);
    ASSERT_TRUE(picture.isValid());
    const auto [labelFirst, labelLast] =
        InkColumns(picture, juce::Colour(kSettingsFrequencyLabels), 0, font, kilohertz - 50, kilohertz + 50);
    ASSERT_LE(labelFirst, labelLast) << "the 1kHz label";
    EXPECT_NEAR((labelFirst + labelLast) / 2, kilohertz, 3);
    EXPECT_TRUE(
        HasInk(picture, kSettingsMajorLines, font + 2, height - font - 4, kilohertz - 1, kilohertz + 3));

    // The dB labels at every 20 dB of the range, without its ends; "-60 to 0 dB" narrows the range.
    struct Range {
        const char* button;
        int bottom;
        std::vector<int> levels;
    };
    for (const Range& range :
         {Range{nullptr, -120, {-20, -40, -60, -80, -100}}, Range{"Narrow Range", -60, {-20, -40}}}) {
        SCOPED_TRACE(range.bottom);
        if (range.button != nullptr) {
            ASSERT_TRUE(PointerClick(PageComponent(range.button))) << PointerState();
        }
        std::vector<int> centres;
        ASSERT_TRUE(RunUntil([&] {
            centres =
                InkRowCentres(ScreenPicture(spectrum), juce::Colour(kSettingsDbLabels), font, 0, 3 * font);
            return centres.size() == range.levels.size();
        })) << ::testing::PrintToString(centres);
        for (std::size_t i = 0; i < centres.size(); ++i)
            EXPECT_NEAR(centres[i], -range.levels[i] * height / -range.bottom, 3) << range.levels[i] << "dB";
    }
    EXPECT_EQ(spectrum.GetMinDb(), -60.0f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySpectrumSettingsTest, TheSlotButtonsRecolourTheFillsAndTheOutline)
{
    struct Case {
        const char* button;
        const char* spectrum;
        std::size_t streams;
        std::uint32_t colour;
    };
    for (const Case& recolour : {Case{"Red Fill", "Labelled Spectrum", 1, kSettingsRed},
                                 Case{"Red Second", "Streams Spectrum", 2, kSettingsRed},
                                 Case{"White Outline", "Streams Spectrum", 2, kSettingsWhite}}) {
        SCOPED_TRACE(recolour.button);
        Spectrum& spectrum = Shown(recolour.spectrum);
        Analysed(spectrum, recolour.streams);
        const auto coloured = [&] {
            const juce::Image picture = Picture(spectrum);
            return HasInk(picture, recolour.colour, 0, picture.getHeight(), 0, picture.getWidth());
        };
        EXPECT_FALSE(coloured());
        ASSERT_TRUE(PointerClick(PageComponent(recolour.button))) << PointerState();
        EXPECT_TRUE(coloured());
    }
    // The first stream keeps its fill when the second is recoloured.
    EXPECT_EQ(Shown("Streams Spectrum").GetColourBands(0).front().colour, 0x6036c5f0u);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySpectrumSettingsTest, TheBareDisplayHasNoLabelsNorFrequencyLinesAndLetsItsCurveFallBelow)
{
    Spectrum& spectrum = Shown("Bare Spectrum");
    Analysed(spectrum);
    const juce::Image picture = Picture(spectrum);
    const int font = static_cast<int>(spectrum.Text().GetFontSize());
    // Only the panel and the dB lines in the labels' strips (the top band, the left strip), and only
    // the panel in a row between two dB lines (-12 and -24 dB) but where the tones' peaks cross it:
    // no frequency lines.
    const juce::Colour panel = PageColour("COLOR_PANEL");
    const auto tone = [&](float frequency) {
        return juce::roundToInt(spectrum.FrequencyToPosition(frequency));
    };
    // Whether every pixel of the area but the peaks' lies between the panel's colour and the other.
    const auto onlyPanelOr = [&](juce::Rectangle<int> area, std::uint32_t other) {
        const JuceVelmaraLib::Testing::ImagePixels pixels(picture);
        const juce::Colour line(other);
        const auto between = [](juce::uint8 value, juce::uint8 one, juce::uint8 two) {
            return value + 6 >= std::min(one, two) && value <= std::max(one, two) + 6;
        };
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x) {
                const juce::Colour shown = pixels.At(x, y);
                const bool peak = std::abs(x - tone(220.0f)) <= 10 || std::abs(x - tone(3300.0f)) <= 10;
                if (!peak && !(between(shown.getRed(), panel.getRed(), line.getRed()) &&
                               between(shown.getGreen(), panel.getGreen(), line.getGreen()) &&
                               between(shown.getBlue(), panel.getBlue(), line.getBlue())))
                    return ::testing::AssertionFailure() << juce::Point<int>(x, y).toString();
            }
        return ::testing::AssertionSuccess();
    };
    EXPECT_TRUE(onlyPanelOr({0, 0, picture.getWidth(), font}, kSettingsGrid));
    EXPECT_TRUE(onlyPanelOr({0, 0, 3 * font, picture.getHeight()}, kSettingsGrid));
    EXPECT_TRUE(onlyPanelOr({0, spectrum.getHeight() * 3 / 10, picture.getWidth(), 1}, panel.getARGB()));
    // Far above both tones the levels lie below -60 dB: an unclipped curve runs under the bottom edge.
    const int quiet = juce::roundToInt(spectrum.FrequencyToPosition(17500.0f));
    ASSERT_LT(spectrum.GetAnalysis().GetLevels(0)[static_cast<std::size_t>(quiet)], -70.0f);
    EXPECT_FALSE(HasInk(picture, kSettingsOrange, 0, picture.getHeight(), quiet - 2, quiet + 3));
    EXPECT_TRUE(
        HasInk(picture, kSettingsOrange, 0, picture.getHeight(), tone(3300.0f) - 2, tone(3300.0f) + 3))
        << "the tone's peak";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The analysis timings change only how fast the curves move: their frame steps and averaging.
TEST_F(GallerySpectrumSettingsTest, TheTimingsOfThePageSetTheHopsTheAveragingAndThePullPeriod)
{
    struct Case {
        const char* spectrum;
        unsigned hop;
        float averageMs;
        int pullPeriod;
    };
    for (const Case& timing : {Case{"Streams Spectrum", 1024, 200.0f, 20},  // a quarter of 4096
                               Case{"Bare Spectrum", 480, 70.0f, 10}}) {    // 10 ms at 48 kHz
        SCOPED_TRACE(timing.spectrum);
        Spectrum& spectrum = Shown(timing.spectrum);
        Analysed(spectrum);
        EXPECT_EQ(spectrum.GetAnalysis().GetHop(), timing.hop);
        const float hopMs = static_cast<float>(timing.hop) / 48.0f;
        EXPECT_NEAR(spectrum.GetAnalysis().GetAveraging(), 1.0f - std::exp(-2.2f * hopMs / timing.averageMs),
                    1e-5f);
        EXPECT_EQ(spectrum.GetPullPeriod(), timing.pullPeriod);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySpectrumSettingsTest, TheGradientColumnsFollowTheSteeperAlphaMappingAndTheTiltCentre)
{
    Spectrum& spectrum = Shown("Mapped Spectrum");
    Analysed(spectrum);
    // The 220 Hz tone's loudest column.
    const std::vector<float>& levels = spectrum.GetAnalysis().GetLevels(0);
    const auto near = static_cast<std::size_t>(juce::roundToInt(spectrum.FrequencyToPosition(220.0f)));
    const auto loudest = std::max_element(levels.begin() + static_cast<long>(near) - 2,
                                          levels.begin() + static_cast<long>(near) + 3);
    const int tone = static_cast<int>(loudest - levels.begin());
    const float level = *loudest;
    // The tone of amplitude 0.5 (-6 dB), raised 0.4 dB a little above 200 Hz (6.6 dB lowered about
    // the default 1 kHz).
    EXPECT_NEAR(level, -6.0f, 3.0f);
    const float share = (level + 90.0f) / 90.0f;
    const float mapped = (std::exp(8.0f * share) - 1.0f) / (std::exp(8.0f) - 1.0f);
    const juce::Colour expected = PageColour("COLOR_PANEL")
                                      .overlaidWith(juce::Colour(kSettingsBlue)
                                                        .withAlpha(static_cast<juce::uint8>(std::min(
                                                            255, juce::roundToInt(255.0f * mapped)))));
    const juce::Image picture = Picture(spectrum);
    const JuceVelmaraLib::Testing::ImagePixels pixels(picture);
    EXPECT_LE(JuceVelmaraLib::Testing::LargestColourDifference(
                  pixels.At(tone, spectrum.getHeight() / 2).getPixelARGB(), expected.getPixelARGB()),
              4)
        << "share " << share << " mapped " << mapped;
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
