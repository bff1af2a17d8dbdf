// The filter screen settings page under the X server's pointer: the buttons set the modes and the
// stages of screens without a parameter for them, a screen shows its own frequency range and fill,
// and the multi-band equaliser its own axes, inset, fill and circles, recoloured by its buttons;
// the scales draw no text, or short sub-ticks kept apart.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"
#include "gallery/src/testing/InkColumns.h"

#include "jucevelmaralib/src/graphics/testing/ImagePixels.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/MultiBandEQ.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/filterScreen/BiquadScreens.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/filterScreen/EffectScreens.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/filterScreen/FilterResponses.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/filterScreen/IFilterScreen.h"
#include "jucevelmaralib/src/widgets/smallwidgets/GraduationComponent.h"
#include "jucevelmaralib/src/widgets/smallwidgets/GraduationMarks.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::BiquadKind;
using JuceVelmaraLib::IFilterScreen;
using JuceVelmaraLib::MultiBandEQ;

// Each test finds its widgets on the one page by title, acts on them with the pointer, and judges
// the result by widget state or by pixels of a fresh snapshot. A test that clicks takes its
// "before" state first, so that a later match can only come from the click. Each ends by expecting
// an empty Errors() list.
class GalleryFilterScreenSettingsTest : public GalleryPointerTest {
protected:
    GalleryFilterScreenSettingsTest() : GalleryPointerTest("Filter screen settings") {}

    // Draws the component into an image of its own, so pixel positions are the component's local
    // coordinates and can be compared with its width, height and child bounds.
    static juce::Image Picture(juce::Component& component)
    {
        return component.createComponentSnapshot(component.getLocalBounds());
    }
    // Whether the pixel is mostly of the one channel: red (0), green (1).
    static bool Mostly(const juce::Image& picture, juce::Point<int> at, int channel, int least)
    {
        const juce::Colour colour = JuceVelmaraLib::Testing::ImagePixels(picture).At(at.x, at.y);
        const int red = colour.getRed(), green = colour.getGreen();
        // The other channel must stay under half, in whole numbers: red 150 passes with green 74
        // but not with 75. Blue is not looked at, and any channel but 0 is tested as green.
        return channel == 0 ? red >= least && green < red / 2 : green >= least && red < green / 2;
    }
};

TEST_F(GalleryFilterScreenSettingsTest, TheButtonsSetTheModesAndStagesOfScreensWithoutTheirParameters)
{
    struct Case {
        const char* button;
        const char* screen;
        // May be null; then only the change of the picture is tested.
        std::function<bool(IFilterScreen&)> holds;
    };
    const std::vector<Case> cases{
        {"Multi High Pass", "Multi Slot Screen",
         [](IFilterScreen& screen) {
             // The cast is to a reference, so a screen of another type throws instead of being
             // read wrongly.
             const auto& multi = dynamic_cast<JuceVelmaraLib::MultiModeBiquadScreen&>(screen);
             return multi.GetModeIndex() == 6 && multi.GetKind() == BiquadKind::HighPass;
         }},
        {"Surgeon Notch", "Surgeon Slot Screen",
         [](IFilterScreen& screen) {
             return dynamic_cast<JuceVelmaraLib::SurgeonFilterScreen&>(screen).GetModeIndex() == 2;
         }},
        {"Cluster Band Pass", "Cluster Slot Screen", nullptr},
        {"Sev Band Pass", "Sev Slot Screen", nullptr},
        {"Rk20 High Pass", "Rk20 Slot Screen", nullptr},
        {"Phaser Eight Stages", "Phaser Slot Screen",
         [](IFilterScreen& screen) {
             return dynamic_cast<JuceVelmaraLib::PhaserFilterScreen&>(screen).GetStages() == 8;
         }},
    };
    for (const Case& slot : cases) {
        SCOPED_TRACE(slot.button);
        auto& screen = PageWidget<IFilterScreen>(slot.screen);
        if (slot.holds) {
            // A mode that already held would make the check after the click prove nothing. The
            // assertion ends the whole test, so later cases don't run.
            ASSERT_FALSE(slot.holds(screen)) << "set already";
        }
        const juce::Image before = Picture(screen);
        ASSERT_TRUE(PointerClick(PageComponent(slot.button))) << PointerState();
        // The second picture is taken at once, without RunUntil, so the new curve must be there
        // when PointerClick returns.
        EXPECT_GT(DifferentPixels(before, Picture(screen)), 100) << "the screen draws its new curve";
        if (slot.holds) {
            EXPECT_TRUE(slot.holds(screen));
        }
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryFilterScreenSettingsTest, TheFramedScreenShowsItsOwnRangeAndFillThenTheSlotsFill)
{
    auto& screen = PageWidget<IFilterScreen>("Framed Screen");
    // The position below counts 1000 Hz as the left edge, so the grid has to start there. On the
    // logarithmic axis 2000 Hz would lie at log10(2) / log10(4) = 0.5 of the width.
    ASSERT_FLOAT_EQ(screen.GetFrequencyGrid().front(), 1000.0f);
    // The band pass peaks at its cutoff: a fifth of the way across 1 to 4 kHz.
    const float position = std::log10(screen.GetCutoff() / 1000.0f) / std::log10(4.0f);
    const juce::Colour line = PageColour("COLOR_ACCENT");
    const juce::Image picture = Picture(screen);
    // The middle of the columns where the curve's ink reaches highest.
    int peakRow = picture.getHeight(), peakFirst = -1, peakLast = -1;
    // Walks each column from the top and stops at its first inked pixel, so only the upper edge of
    // the curve counts.
    for (int x = 0; x < picture.getWidth(); ++x)
        for (int y = 0; y < picture.getHeight(); ++y)
            if (InkColumns(picture, line, y, 1, x, x + 1).first == x) {
                // A higher row restarts the run, and the next test then sets its end to the same
                // column. If column 39 has ink at row 13 and columns 40 to 44 at row 12, the run
                // is 40 to 44 and its middle 42.
                if (y < peakRow)
                    peakRow = y, peakFirst = x;
                if (y == peakRow)
                    peakLast = x;
                break;
            }
    const int peakColumn = (peakFirst + peakLast) / 2;
    EXPECT_NEAR(peakColumn, position * static_cast<float>(screen.getWidth()), 4.0f);
    // Under the peak the fill shows its colour near whole ("pretty-alpha-amount" 1).
    const juce::Point<int> under{peakColumn, peakRow + 10};
    EXPECT_TRUE(Mostly(picture, under, 0, 140))
        << JuceVelmaraLib::Testing::ImagePixels(picture).At(under.x, under.y).toDisplayString(true);
    ASSERT_TRUE(PointerClick(PageComponent("Framed Green Fill"))) << PointerState();
    // Takes a new picture on each try, as the repaint may come after the click. The point is the
    // one found before the click, so the curve must not move with the colour.
    EXPECT_TRUE(RunUntil([&] { return Mostly(Picture(screen), under, 1, 140); }));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryFilterScreenSettingsTest, TheEqualiserShowsItsAxesInsetFillAndCirclesThenTheSlotsColours)
{
    auto& eq = PageWidget<MultiBandEQ>("Framed EQ");
    const int width = eq.getWidth(), height = eq.getHeight();
    constexpr int kInset = 20;
    // The decade lines of 50 Hz to 5 kHz inside the inset: 100 Hz and 1 kHz.
    const juce::Image picture = Picture(eq);
    const juce::Colour grid = PageColour("COLOR_BORDER");
    const JuceVelmaraLib::Testing::ImagePixels pixels(picture);
    for (const float frequency : {100.0f, 1000.0f}) {
        SCOPED_TRACE(frequency);
        // The range spans two decades, log10(5000 / 50) = 2, hence the division. With a width of
        // 241 the span is 200 pixels: 100 Hz falls at 20 + 30 = 50 and 1 kHz at 20 + 130 = 150.
        const int x = kInset + juce::roundToInt(static_cast<float>(width - 1 - 2 * kInset) *
                                                std::log10(frequency / 50.0f) / 2.0f);
        // The grid colour lies near the panel's: the columns of about its very colour.
        std::vector<int> lines;
        for (int column = x - 3; column <= x + 3; ++column)
            if (JuceVelmaraLib::Testing::LargestColourDifference(pixels.At(column, height - 4).getPixelARGB(),
                                                                 grid.getPixelARGB()) <= 6)
                lines.push_back(column);
        // Exactly one of the seven columns may match, so the line is one pixel wide. Stopping here
        // also keeps front() from being called on an empty vector.
        ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
        EXPECT_NEAR(lines.front(), x, 1);
    }
    // The low shelf's +3 dB a quarter of the way down on -6 to 6 dB.
    const juce::Point<int> low = eq.GetPoint(0).getBounds().getCentre();
    // Rows grow downwards from 6 dB: (6 - 3) / 12 = 1/4.
    EXPECT_NEAR(low.y, (height - 1) / 4, 1);
    EXPECT_EQ(eq.GetPoint(0).GetStyle().borderThickness, 4.0f) << "circle-thickness";
    // The fill under the low shelf's plateau, left of its point: red, then green.
    const juce::Point<int> under{kInset + 8, low.y + 8};
    EXPECT_TRUE(Mostly(picture, under, 0, 110))
        << JuceVelmaraLib::Testing::ImagePixels(picture).At(under.x, under.y).toDisplayString(true);
    ASSERT_TRUE(PointerClick(PageComponent("Framed EQ Green Fill"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return Mostly(Picture(eq), under, 1, 110); }));

    // Written out rather than read with PageColour, so it must change together with the colour the
    // button sets.
    const juce::Colour pink(0xffff60c0);
    const auto pinkPoint = [&] {
        const juce::Image shown = Picture(eq);
        // Searches the 13 by 13 pixels centred on the point; with low.y 50 these are rows 44 to
        // 56. Without ink, first comes out greater than last.
        const auto [first, last] = InkColumns(shown, pink, low.y - 6, 13, low.x - 6, low.x + 7);
        return first <= last;
    };
    EXPECT_FALSE(pinkPoint());
    ASSERT_TRUE(PointerClick(PageComponent("Framed EQ Pink Points"))) << PointerState();
    EXPECT_TRUE(RunUntil(pinkPoint));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryFilterScreenSettingsTest, TheScalesDrawNoTextOrShortSubTicksAtLeastTwelvePixelsApart)
{
    auto& bare = PageWidget<JuceVelmaraLib::GraduationComponent>("Bare Scale");
    auto& fine = PageWidget<JuceVelmaraLib::GraduationComponent>("Fine Scale");
    const juce::Colour text = PageColour("COLOR_TEXT");
    const juce::Colour tick(0xff40ff80);
    const auto inked = [](const juce::Image& picture, juce::Colour colour, int row) {
        return InkColumns(picture, colour, row, 1, 0, picture.getWidth());
    };
    const juce::Image barePicture = Picture(bare), finePicture = Picture(fine);
    const auto none = InkColumns(barePicture, text, 0, barePicture.getHeight(), 0, barePicture.getWidth());
    EXPECT_GT(none.first, none.second) << "\"draw-text\" 0";
    const auto labels = InkColumns(finePicture, text, 0, finePicture.getHeight(), 0, finePicture.getWidth());
    // The same search must find text here, which shows that the empty result for the bare scale
    // does not come from a wrong colour.
    EXPECT_LE(labels.first, labels.second) << "the labelled scale beside it";

    // Ticks 12 pixels long, sub-ticks 3 ("graduation-line-width", "sub-graduation-line-width").
    for (const auto& graduation : fine.GetMarks().graduations) {
        // Positions are fractional and the cast drops the fraction: a tick at 37.6 is looked for
        // in row 37.
        const auto [first, last] = inked(finePicture, tick, static_cast<int>(graduation.position));
        // Both ends are inclusive: columns 20 to 31 make 12.
        EXPECT_EQ(last - first + 1, 12) << graduation.value;
    }
    const std::vector<float>& subs = fine.GetMarks().subGraduations;
    // An empty list would let the loop below pass without testing anything.
    ASSERT_FALSE(subs.empty());
    for (std::size_t i = 0; i < subs.size(); ++i) {
        const auto [first, last] = inked(finePicture, tick, static_cast<int>(subs[i]));
        EXPECT_EQ(last - first + 1, 3) << subs[i];
        if (i > 0) {
            // Needs the positions in ascending order, and the comparison is strict: 30 and 43
            // pass, 30 and 42 do not.
            EXPECT_GT(subs[i] - subs[i - 1], 12.0f) << "\"sub-graduation-min-distance\" 12";
        }
    }
    // Shows that the minimum distance really dropped sub-ticks on the fine scale.
    EXPECT_LT(subs.size(), bare.GetMarks().subGraduations.size()) << "the bare scale keeps every sub-tick";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryFilterScreenSettingsTest, TheHeldLfoDrawsNoPureSampleAndHoldAndTakesDragsWhileDisabled)
{
    juce::Component& screen = PageComponent("Held LFO");
    const juce::Colour curve = PageColour("COLOR_ACCENT");
    const auto drawn = [&] {
        const juce::Image picture = Picture(screen);
        const auto [first, last] = InkColumns(picture, curve, 0, picture.getHeight(), 0, picture.getWidth());
        return first <= last;
    };
    EXPECT_FALSE(drawn()) << "\"draw-snh\" 0: the pure sample-and-hold is not drawn";
    juce::Component& bar = PageComponent("Held Shape Bar");
    const int y = bar.getHeight() / 2;
    DragPointer(bar, {bar.getWidth() - 2, y}, {bar.getWidth() / 2, y});
    // Besides proving that the first drag worked, this leaves room above the value for the upward
    // drag at the end to raise it.
    ASSERT_LT(Value("Held Shape"), 0.9f);
    EXPECT_TRUE(RunUntil(drawn)) << "half a sine";

    // Disabled, it still takes a drag upwards ("react-to-mouse-when-disabled").
    ASSERT_TRUE(PointerClick(PageComponent("Held LFO Disabled"))) << PointerState();
    // Without this the drag below would say nothing about a disabled screen.
    ASSERT_FALSE(screen.isEnabled());
    const float shape = Value("Held Shape");
    const juce::Point<int> centre = screen.getLocalBounds().getCentre();
    // Rows grow downwards, so subtracting 60 from y moves the pointer up.
    DragPointer(screen, centre, centre - juce::Point<int>(0, 60), 6);
    EXPECT_GT(Value("Held Shape"), shape);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
