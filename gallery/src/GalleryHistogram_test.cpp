// The histogram of the sequencers and envelopes page under the X server's pointer: its tool
// buttons choose what a drag across the bars does, its series buttons load the harmonic presets,
// "Animate" plays the rise of the bars (on a clock the test moves) and the restriction buttons lock
// the harmonics outside their family. Each step is read back from the page's parameters and from
// the bars the display shows.
#include "gallery/src/testing/GalleryClockedPointerTest.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/SmallEditors/Histogram.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

constexpr int kBars = 16;
constexpr int kHeight = 180;  // the histogram's height on the page, at 100 %
constexpr float kBarWidth = 440.0f / kBars;

// The series of 16 harmonics whose harmonic k (from 1) is level(k).
template <typename Level>
std::vector<float> Series(Level level)
{
    std::vector<float> values;
    for (int k = 1; k <= kBars; ++k)
        values.push_back(level(k));
    return values;
}

std::vector<float> Sawtooth()
{
    return Series([](int k) { return 1.0f / static_cast<float>(k); });
}

std::vector<int> EveryHarmonic()
{
    std::vector<int> harmonics(kBars);
    std::iota(harmonics.begin(), harmonics.end(), 1);
    return harmonics;
}

std::vector<float> Scaled(std::vector<float> values, float factor)
{
    for (float& value : values)
        value *= factor;
    return values;
}

using JuceVelmaraLib::Testing::LargestColourDifference;

class GalleryHistogramTest : public GalleryClockedPointerTest {
protected:
    void OpenPage()
    {
        ShowPageTitled(OpenWithPointer(), "Sequencers and envelopes");
        const std::optional<juce::Colour> accent = JuceVelmaraLib::AColour::FindColourConstant(
            mView->GetPage()->GetBuilder().GetShared(), "COLOR_ACCENT");
        ASSERT_TRUE(accent.has_value());
        mAccent = *accent;
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    JuceVelmaraLib::Histogram& HistogramView()
    {
        return dynamic_cast<JuceVelmaraLib::Histogram&>(PageComponent("Histogram"));
    }
    std::vector<float> Harmonics()
    {
        std::vector<float> values;
        for (int k = 1; k <= kBars; ++k)
            values.push_back(Host().GetNormalised(*Host().FindId("Harmonic " + std::to_string(k))));
        return values;
    }
    void RealClick(const std::string& title) { ClickOn(PageComponent(title)); }
    // The histogram's point in the middle of the bar of that harmonic (from 1), at that level.
    static juce::Point<int> At(int harmonic, float level)
    {
        return {juce::roundToInt((static_cast<float>(harmonic) - 0.5f) * kBarWidth),
                juce::roundToInt((1.0f - level) * static_cast<float>(kHeight))};
    }
    // A press and a release of that button of the pointer (1 left, 3 right).
    void Button(unsigned int button, bool down)
    {
        down ? mPointer.Press(button) : mPointer.Release(button);
        EXPECT_TRUE(mPointer.RunUntil([&] { return mEvents.Down() == down; })) << mPointer.State();
    }

    // Where the bars the display shows differ from bars at those values: each bar's top within a
    // pixel of (1 - value) x height, in the bar colour below it and in its faint slot above it. Empty
    // when they agree.
    std::string BarsDifferFrom(const std::vector<float>& values)
    {
        const juce::Image shown = mScreen.Grab(HistogramView());
        if (!shown.isValid())
            return "the display cannot be read";
        for (int bar = 0; bar < kBars; ++bar) {
            const int x = juce::roundToInt(static_cast<float>(bar) * kBarWidth) + 13;
            const int top = juce::roundToInt((1.0f - values[static_cast<std::size_t>(bar)]) * kHeight);
            const std::string where = "bar " + std::to_string(bar) + " at top " + std::to_string(top);
            if (top + 1 < kHeight - 1 && LargestColourDifference(shown.getPixelAt(x, top + 1), mAccent) > 2)
                return where + ": no bar colour below the top";
            if (top - 2 >= 0 && LargestColourDifference(shown.getPixelAt(x, top - 2), mAccent) < 32)
                return where + ": bar colour above the top";
        }
        return {};
    }
    // Runs the message loop until the display shows bars at those values.
    void ExpectBarsShown(const std::vector<float>& values)
    {
        std::string difference;
        EXPECT_TRUE(mPointer.RunUntil([&] { return (difference = BarsDifferFrom(values)).empty(); }))
            << difference;
    }
    const JuceVelmaraLib::Testing::ScreenPixels mScreen;
    juce::Colour mAccent;
};

struct SeriesCase {
    const char* button;
    std::vector<float> harmonics;
};

TEST_F(GalleryHistogramTest, TheSeriesButtonsLoadTheirHarmonicsIntoEveryBar)
{
    const auto odd = [](float (*level)(int)) {
        return Series([level](int k) { return k % 2 == 1 ? level(k) : 0.0f; });
    };
    const std::vector<SeriesCase> cases = {
        {"Histogram Sine", Series([](int k) { return k == 1 ? 1.0f : 0.0f; })},
        {"Histogram Sawtooth", Sawtooth()},
        {"Histogram Square", odd([](int k) { return 1.0f / static_cast<float>(k); })},
        {"Histogram Triangle", odd([](int k) { return 1.0f / static_cast<float>(k * k); })},
        {"Histogram Phases", Series([](int k) { return k % 4 == 3 ? 0.5f : 0.0f; })},
        {"Histogram Reset", std::vector<float>(kBars, 0.0f)},
    };
    OpenPage();
    for (const SeriesCase& c : cases) {
        SCOPED_TRACE(c.button);
        RealClick(c.button);
        const std::vector<float> harmonics = Harmonics();
        for (std::size_t i = 0; i < harmonics.size(); ++i)
            EXPECT_FLOAT_EQ(harmonics[i], c.harmonics[i]) << "harmonic " << i + 1;
        ExpectBarsShown(c.harmonics);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryHistogramTest, AnimatePlaysTheRiseOfTheBarsWithoutTouchingTheirParameters)
{
    OpenPage();
    RealClick("Histogram Sawtooth");
    ExpectBarsShown(Sawtooth());

    RealClick("Histogram Animate");
    ExpectBarsShown(std::vector<float>(kBars, 0.0f));
    mClock.Advance(6 * 50);  // half way: eased to a half
    ExpectBarsShown(Scaled(Sawtooth(), 0.5f));
    RealClick("Histogram Animate");
    mClock.Advance(50);  // the rise goes on: 1 - 8 x 0.4^4 of the way
    ExpectBarsShown(Scaled(Sawtooth(), 0.7952f));
    EXPECT_EQ(Harmonics(), Sawtooth()) << "the rise is only drawn";
    mClock.Advance(4 * 50);
    ExpectBarsShown(Sawtooth());
    EXPECT_FALSE(HistogramView().IsAnimating()) << "every bar arrived at the eleventh tick";

    RealClick("Histogram Animate");
    ExpectBarsShown(std::vector<float>(kBars, 0.0f));  // a second play starts from the base again
    mClock.Advance(11 * 50);
    ExpectBarsShown(Sawtooth());
    EXPECT_EQ(Harmonics(), Sawtooth());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryHistogramTest, TheToolButtonsChooseWhatADragAcrossTheBarsDoes)
{
    OpenPage();
    const std::vector<float> before = Harmonics();
    RealClick("Histogram Erase");
    DragOn(HistogramView(), At(3, 0.5f), At(5, 0.5f), 2);
    for (int harmonic = 3; harmonic <= 5; ++harmonic)
        EXPECT_EQ(Harmonics()[static_cast<std::size_t>(harmonic - 1)], 0.0f) << harmonic;
    EXPECT_EQ(Harmonics()[1], before[1]) << "the bars not passed stay";
    EXPECT_EQ(Harmonics()[5], before[5]);

    RealClick("Histogram Pencil");
    DragOn(HistogramView(), At(4, 0.75f), At(4, 0.75f), 1);
    EXPECT_NEAR(Harmonics()[3], 0.75f, 0.01f);
    EXPECT_EQ(Harmonics()[2], 0.0f);

    RealClick("Histogram Line");
    DragOn(HistogramView(), At(9, 0.1f), At(12, 0.7f), 1);
    EXPECT_NEAR(Harmonics()[8], 0.1f, 0.01f);
    EXPECT_NEAR(Harmonics()[9], 0.3f, 0.01f) << "on the line from the press";
    EXPECT_NEAR(Harmonics()[10], 0.5f, 0.01f);
    EXPECT_NEAR(Harmonics()[11], 0.7f, 0.01f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryHistogramTest, TheScaleToolScalesEveryBarThatIsNotEmptyByTheMoveUp)
{
    OpenPage();
    RealClick("Histogram Square");
    RealClick("Histogram Scale");
    // Half the height up: every bar that is not empty times 1.5, at most full.
    DragOn(HistogramView(), At(6, 0.25f), At(6, 0.75f), 1);
    const std::vector<float> harmonics = Harmonics();
    for (int k = 1; k <= kBars; ++k)
        EXPECT_FLOAT_EQ(harmonics[static_cast<std::size_t>(k - 1)],
                        k % 2 == 1 ? std::min(1.0f, 1.5f / static_cast<float>(k)) : 0.0f)
            << "harmonic " << k;
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryHistogramTest, ByButtonErasesWithTheRightButtonAndPaintsWithTheLeft)
{
    OpenPage();
    RealClick("Histogram Sawtooth");
    RealClick("Histogram By Button");
    PointAt(HistogramView(), At(3, 0.9f));
    Button(3, true);
    PointAt(HistogramView(), At(5, 0.9f));
    Button(3, false);
    PointAt(HistogramView(), At(8, 0.75f));
    Button(1, true);
    Button(1, false);

    std::vector<float> expected = Sawtooth();
    expected[2] = expected[3] = expected[4] = 0.0f;
    expected[7] = 0.75f;
    const std::vector<float> harmonics = Harmonics();
    for (std::size_t i = 0; i < harmonics.size(); ++i)
        EXPECT_NEAR(harmonics[i], expected[i], 1e-6f) << "harmonic " << i + 1;
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

struct RestrictionCase {
    const char* name;
    const char* button;
    std::vector<int> editable;  // the harmonics, from 1
};

class GalleryHistogramRestrictionTest : public GalleryHistogramTest,
                                        public ::testing::WithParamInterface<RestrictionCase> {};

TEST_P(GalleryHistogramRestrictionTest, ADragEditsOnlyTheHarmonicsOfTheFamilyChosen)
{
    const RestrictionCase& c = GetParam();
    OpenPage();
    RealClick("Histogram Sawtooth");
    RealClick("Histogram Odd");  // a restriction before: the button replaces it
    RealClick(c.button);
    DragOn(HistogramView(), At(1, 0.9f), At(kBars, 0.9f), kBars - 1);

    const std::vector<float> harmonics = Harmonics();
    const std::vector<float> sawtooth = Sawtooth();
    // The display shows the drag once the last editable bar stands at 0.9 there.
    juce::Image shown;
    const juce::Point<int> lastEdited = At(c.editable.back(), 0.85f);
    ASSERT_TRUE(mPointer.RunUntil([&] {
        shown = mScreen.Grab(HistogramView());
        return shown.isValid() &&
               LargestColourDifference(shown.getPixelAt(lastEdited.x, lastEdited.y), mAccent) <= 3;
    })) << mPointer.State();
    // Above a bar at 0.9: its faint slot; a locked bar is drawn at half opacity over it.
    const juce::Colour slot = shown.getPixelAt(At(kBars, 0.0f).x, 4);
    const juce::Colour locked = slot.overlaidWith(mAccent.withAlpha(static_cast<juce::uint8>(128)));
    for (int k = 1; k <= kBars; ++k) {
        SCOPED_TRACE("harmonic " + std::to_string(k));
        const bool editable = std::find(c.editable.begin(), c.editable.end(), k) != c.editable.end();
        EXPECT_FLOAT_EQ(harmonics[static_cast<std::size_t>(k - 1)],
                        editable ? 0.9f : sawtooth[static_cast<std::size_t>(k - 1)]);
        const juce::Point<int> low = At(k, 0.01f);
        EXPECT_LE(LargestColourDifference(shown.getPixelAt(low.x, low.y), editable ? mAccent : locked), 3);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Families, GalleryHistogramRestrictionTest,
    ::testing::Values(RestrictionCase{"All", "Histogram All", EveryHarmonic()},
                      RestrictionCase{"Odd", "Histogram Odd", {1, 3, 5, 7, 9, 11, 13, 15}},
                      RestrictionCase{"Even", "Histogram Even", {2, 4, 6, 8, 10, 12, 14, 16}},
                      RestrictionCase{"OctavesOfOne", "Histogram Octaves Of One", {1, 2, 4, 8, 16}},
                      RestrictionCase{"OctavesOfThree", "Histogram Octaves Of Three", {3, 6, 12}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Velmara::Gallery::Testing
