// The equaliser spectrum settings page under the X server's pointer: the force-eq display keeps the
// pressed point in its edited band parameter, edits a band's Q with the right button and resets
// only the gain on a double click, its labels, points and curve take the page's and the slots'
// colours and ranges; the simple-hp-lp display's selected point takes its fill and border colours
// and describes its frequency in the description line and the popup; the feedbacks are filled between from
// the start and fade in.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"
#include "gallery/src/testing/InkColumns.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"
#include "jucevelmaralib/src/graphics/testing/ImagePixels.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/EQSpectrum.h"
#include "jucevelmaralib/src/widgets/MessageManager/MessageManager.h"
#include "jucevelmaralib/src/widgets/Tooltips/TooltipComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::EQSpectrum;

constexpr std::uint32_t kEqLegend = 0xffffffff;
constexpr std::uint32_t kEqGreen = 0xff40ff80;
constexpr std::uint32_t kEqPink = 0xffff60c0;
constexpr std::uint32_t kEqRed = 0xffff3030;
constexpr std::uint32_t kEqCurve = 0xffffb347;

class GalleryEqSpectrumSettingsTest : public GalleryPointerTest {
protected:
    GalleryEqSpectrumSettingsTest() : GalleryPointerTest("Equaliser spectrum settings") {}

    EQSpectrum& Shown(const std::string& title) { return PageWidget<EQSpectrum>(title); }
    // The pointer's position on the widget of a control point (given up from the bottom edge).
    static juce::Point<int> OnWidget(const juce::Component& widget, juce::Point<float> point)
    {
        return {static_cast<int>(point.x), widget.getHeight() - static_cast<int>(point.y)};
    }
    juce::Point<int> Point(EQSpectrum& spectrum, std::size_t index)
    {
        return OnWidget(spectrum, spectrum.ControlPoints()[index]);
    }
    double Plain(const std::string& name) { return Host().GetPlain(Host().FindId(name).value()); }
    // Lets the widget's timer tick until the picture satisfies the condition.
    bool PictureUntil(EQSpectrum& spectrum, const std::function<bool(const juce::Image&)>& condition)
    {
        return RunUntil([&] {
            mClock.Advance(spectrum.GetPullPeriod());
            return condition(spectrum.createComponentSnapshot(spectrum.getLocalBounds()));
        });
    }
    // Lets the widget's timer tick until one pixel shows the colour. Each picture is a paint, which
    // steps the fades; a picture of that pixel alone keeps each step cheap on a loaded machine.
    bool PixelUntil(EQSpectrum& spectrum, juce::Point<int> at, juce::Colour colour)
    {
        return RunUntil([&] {
            mClock.Advance(spectrum.GetPullPeriod());
            const juce::Image picture = spectrum.createComponentSnapshot({at.x, at.y, 1, 1});
            return JuceVelmaraLib::Testing::LargestColourDifference(picture.getPixelAt(0, 0).getPixelARGB(),
                                                                    colour.getPixelARGB()) <= 4;
        });
    }
    static bool HasInkAround(const juce::Image& picture, juce::Colour colour, juce::Point<int> at, int radius)
    {
        const auto [first, last] =
            InkColumns(picture, colour, at.y - radius, 2 * radius + 1, at.x - radius, at.x + radius + 1);
        return first <= last;
    }
};

TEST_F(GalleryEqSpectrumSettingsTest, TheEditedBandFollowsThePressAndTheRightButtonAndDoubleClickEditTheBand)
{
    EQSpectrum& equaliser = Shown("Edited Equaliser");
    EXPECT_EQ(Value("Edited Band"), 0.0f);
    // Left press on the bell: the edited band; a right drag up: its Q, its gain and frequency kept.
    const juce::Point<int> bell = Point(equaliser, 1);
    const float q = Value("Edited Bell Q");
    const double gain = Plain("Edited Bell Gain");
    DragPointer(equaliser, bell, bell + juce::Point<int>(0, -40), 4, 3);
    EXPECT_EQ(Value("Edited Band"), 0.5f) << "the bell, the second of three";
    EXPECT_EQ(equaliser.GetEditedBand(), 1);
    EXPECT_NE(Value("Edited Bell Q"), q);
    EXPECT_DOUBLE_EQ(Plain("Edited Bell Gain"), gain);

    // The low shelf dragged, then double-clicked: its gain back to 4 dB, its frequency where it went.
    const juce::Point<int> low = Point(equaliser, 0);
    DragPointer(equaliser, low, low + juce::Point<int>(30, -30));
    EXPECT_EQ(Value("Edited Band"), 0.0f);
    const double frequency = Plain("Edited Low Freq");
    ASSERT_GT(frequency, 130.0);
    ASSERT_NE(Plain("Edited Low Gain"), 4.0);
    PointerTo(equaliser, Point(equaliser, 0));
    DoubleClickPointer();
    EXPECT_TRUE(RunUntil([&] { return std::abs(Plain("Edited Low Gain") - 4.0) < 1e-3; }))
        << Plain("Edited Low Gain");
    EXPECT_DOUBLE_EQ(Plain("Edited Low Freq"), frequency) << "\"reset-frequency\" 0";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryEqSpectrumSettingsTest, TheLabelsPointsAndCurveTakeThePagesColoursAndRangeThenTheSlots)
{
    EQSpectrum& equaliser = Shown("Edited Equaliser");
    const int font = static_cast<int>(equaliser.Text().GetFontSize());
    const int width = equaliser.getWidth();
    const int height = equaliser.getHeight();
    // The high shelf's double circle: its outer ring 14 pixels right of its centre.
    const auto ring = [&] { return Point(equaliser, 2) + juce::Point<int>(14, 0); };
    const auto curve = [&](const juce::Image& picture, std::uint32_t colour) {
        return InkColumns(picture, juce::Colour(colour), 0, height, 0, width - 3 * font).first < width;
    };
    struct Case {
        const char* button;
        std::uint32_t points;
        std::uint32_t curve;
        float range;  // the filter range, -range to range dB
        std::vector<int> levels;
    };
    for (const Case& state : {Case{nullptr, kEqGreen, kEqCurve, 12.0f, {6, 0, -6}},
                              Case{"Pink Points", kEqPink, kEqCurve, 12.0f, {6, 0, -6}},
                              Case{"Red Curve", kEqPink, kEqRed, 12.0f, {6, 0, -6}},
                              Case{"Wide Range", kEqPink, kEqRed, 24.0f, {18, 12, 6, 0, -6, -12, -18}}}) {
        SCOPED_TRACE(state.button != nullptr ? state.button : "as the page opens");
        if (state.button != nullptr) {
            ASSERT_TRUE(PointerClick(PageComponent(state.button))) << PointerState();
        }
        EXPECT_TRUE(PictureUntil(equaliser, [&](const juce::Image& picture) {
            return HasInkAround(picture, juce::Colour(state.points), ring(), 2) &&
                   curve(picture, state.curve);
        }));
        std::vector<int> centres;
        EXPECT_TRUE(RunUntil([&] {
            centres =
                InkRowCentres(ScreenPicture(equaliser), juce::Colour(kEqLegend), 0, width - 3 * font, width);
            return centres.size() == state.levels.size();
        })) << ::testing::PrintToString(centres);
        for (std::size_t i = 0; i < centres.size(); ++i)
            EXPECT_NEAR(centres[i],
                        (state.range - static_cast<float>(state.levels[i])) / (2.0f * state.range) * height,
                        3.0f)
                << state.levels[i] << "dB";
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryEqSpectrumSettingsTest, ThePressedSimpleCircleTakesItsSelectedColoursAndDescribesItsFrequency)
{
    EQSpectrum& band = Shown("Simple Band");
    auto& description =
        PageWidget<JuceVelmaraLib::DeclarativeUI::SmartComponent>("Toolbar_bottom_Description");
    const juce::Point<int> lowPass = Point(band, 1);
    // The disc of 16 pixels in the fill colour, ringed in the border colour.
    const auto selected = [&](juce::Colour ring) {
        return [=](const juce::Image& picture) {
            return HasInkAround(picture, juce::Colour(kEqPink), lowPass, 4) &&
                   HasInkAround(picture, ring, lowPass + juce::Point<int>(16, 0), 2);
        };
    };
    const juce::Colour green(kEqGreen);
    EXPECT_FALSE(selected(green)(band.createComponentSnapshot(band.getLocalBounds())));

    PointerTo(band, lowPass);
    ClickPointer();
    EXPECT_EQ(band.GetEditedBand(), 1);
    EXPECT_TRUE(PictureUntil(band, selected(green)));
    // Dragged, it describes the low-pass frequency it sets in the page's description line.
    DragPointer(band, lowPass, lowPass + juce::Point<int>(-20, 0));
    const std::string frequency = std::to_string(juce::roundToInt(Plain("Simple Low Pass"))) + " Hz";
    ASSERT_NE(frequency, "5000 Hz");
    EXPECT_TRUE(RunUntil([&] {
        mClock.Advance(20);
        return description.GetText().find(frequency) != std::string::npos;
    })) << description.GetText();
    // "param-tooltip-popup": the popup beside it too.
    JuceVelmaraLib::TooltipComponent& popup =
        PageWidget<JuceVelmaraLib::DeclarativeUI::MessageManager>("Message Manager").GetPopup();
    EXPECT_TRUE(RunUntil([&] {
        mClock.Advance(20);
        return popup.isShowing() && popup.GetShownText().find(frequency) != std::string::npos;
    })) << popup.GetShownText();

    // "Blue ring" recolours the ring, the pointer back on the point.
    ASSERT_TRUE(PointerClick(PageComponent("Blue Ring"))) << PointerState();
    PointerTo(band, Point(band, 1));
    const juce::Point<int> moved = Point(band, 1);
    EXPECT_TRUE(PictureUntil(band, [&](const juce::Image& picture) {
        return HasInkAround(picture, juce::Colour(0xff3080ff), moved + juce::Point<int>(16, 0), 2);
    }));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryEqSpectrumSettingsTest, TheFeedbacksAreFilledFromTheStartAndTheFillAndCurvesFadeIn)
{
    EQSpectrum& filled = Shown("Filled Spectrum");
    const juce::Colour panel = PageColour("COLOR_PANEL");
    // Between the tones and off the grid lines and labels, halfway between the curves at 8 dB and
    // -12 dB (the range -30 to 20 dB).
    const int quiet = juce::roundToInt(filled.FrequencyToPosition(1500.0f));
    const int between = juce::roundToInt((20.0f + 2.0f) / 50.0f * static_cast<float>(filled.getHeight()));
    // A row of the 8 dB curve above its middle, where no fill lies.
    const int high = juce::roundToInt((20.0f - 8.0f) / 50.0f * static_cast<float>(filled.getHeight())) - 1;
    const juce::Colour green = panel.overlaidWith(juce::Colour(0x6060e080));
    const juce::Colour red = panel.overlaidWith(juce::Colour(kEqRed));
    const juce::Colour orange(kEqCurve);
    EXPECT_TRUE(PixelUntil(filled, {quiet, between}, green)) << "\"fill-between-filters\" 1,2";

    struct Step {
        const char* button;
        int y;
        juce::Colour faded;  // at once after the click
        juce::Colour shown;  // once faded
    };
    for (const Step& step : {Step{"Red Fill", between, green, red}, Step{"Hide High", high, panel, panel},
                             Step{"Show High", high, panel, orange}}) {
        SCOPED_TRACE(step.button);
        ASSERT_TRUE(PointerClick(PageComponent(step.button))) << PointerState();
        const juce::Image first = filled.createComponentSnapshot(filled.getLocalBounds());
        const JuceVelmaraLib::Testing::ImagePixels pixels(first);
        EXPECT_LE(JuceVelmaraLib::Testing::LargestColourDifference(pixels.At(quiet, step.y).getPixelARGB(),
                                                                   step.faded.getPixelARGB()),
                  24)
            << "not faded yet: " << pixels.At(quiet, step.y).toDisplayString(true);
        EXPECT_TRUE(PixelUntil(filled, {quiet, step.y}, step.shown));
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
