/*
 * Builds filter screens from XML text, changes them through model parameters, simulated drags and
 * slots, then reads back getters, recorded parameter writes and painted pixels. The id list is
 * positional: entry 0 is the shown cutoff, 1 the edited cutoff, 2 the shown resonance, 3 the
 * edited resonance, and later entries depend on the screen. Curves are rebuilt lazily, so tests
 * that look at an adaptive axis call GetCurve first to bring it up to date.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/filterScreen/BiquadScreens.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/filterScreen/ClusterFilterScreen.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/filterScreen/EffectScreens.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/testing/ShapeScreenFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::HasSubstr;

// Supplies the four parameters common to the screens. Tests add further ids to the model before
// building the screen that lists them.
class FilterScreenTest : public Testing::ShapeScreenFixture {
protected:
    FilterScreenTest()
    {
        // All four start at 0.5, the value from which the drag test counts its expected results.
        for (int id = 1; id <= 4; ++id)
            model.Add(id, 0, 0.5f);
    }
    // A screen named F of 200 x 100 over the positional ids.
    template <typename Screen>
    Screen& Build(const std::string& element, std::initializer_list<int> ids,
                  const std::string& attributes = "")
    {
        // This has to be EXPECT, not ASSERT, because a fatal assertion returns without a value and
        // cannot stand in a function that returns a reference. A second Build in the same test
        // reuses the title F, and the tests then work with the newer reference alone.
        EXPECT_TRUE(BuildComponents("<" + element + R"( title="F" x="0" y="0" w="200" h="100" )" +
                                    attributes + ">" + Params(ids) + "</" + element + ">"));
        return Built<Screen>("F");
    }
    // The normalised cutoff of `hz` on the built-in range.
    static float CutoffAt(float hz) { return MakeExponentialRange(20.0f, 20000.0f, 6.0f).ToNormalised(hz); }
};

TEST_F(FilterScreenTest, TheShownCutoffAndResonanceFollowTheirParameters)
{
    // Without default-cutoff-mapping the cutoff would use the parameter's own range, and the
    // values from CutoffAt would not come out in Hz.
    auto& screen =
        Build<MultiModeBiquadScreen>("filterscreen_multimode", {1, 2, 3, 4}, R"(default-cutoff-mapping="1")");
    model.Set(1, CutoffAt(1000.0f));
    EXPECT_NEAR(screen.GetCutoff(), 1000.0f, 0.5f);
    // Copied on purpose: GetCurve returns a reference to the screen's own points, which the next
    // rebuild overwrites.
    const std::vector<juce::Point<float>> before = screen.GetCurve();
    model.Set(1, CutoffAt(4000.0f));
    EXPECT_NE(screen.GetCurve(), before);
    model.Set(3, 0.25f);
    EXPECT_FLOAT_EQ(screen.GetResonance(), 0.25f);
    // Ids 2 and 4 are the edit entries. A drag writes them, but the curve follows ids 1 and 3.
    model.Set(2, 0.9f);
    model.Set(4, 0.9f);
    EXPECT_NEAR(screen.GetCutoff(), 4000.0f, 2.0f) << "the edit entries are not shown";
    EXPECT_FLOAT_EQ(screen.GetResonance(), 0.25f);
}

// A width of 200 gives 400 points whose x is the point index, so x counts half pixels and ends at
// 399.
TEST_F(FilterScreenTest, TheCurveHasTwoPointsPerPixelOverTheFrequencyAxis)
{
    auto& screen =
        Build<SevFilterScreen>("filterscreen_sev", {1, 2, 3, 4}, R"(freq-min="100" freq-max="10000")");
    ASSERT_EQ(screen.GetFrequencyGrid().size(), 400u);
    EXPECT_FLOAT_EQ(screen.GetFrequencyGrid().front(), 100.0f);
    EXPECT_LT(screen.GetFrequencyGrid().back(), 10000.0f);
    EXPECT_EQ(screen.GetCurve().size(), 400u);
    EXPECT_FLOAT_EQ(screen.GetCurve()[399].x, 399.0f);
}

TEST_F(FilterScreenTest, AListOfOnlyTheShownEntriesTakesItsRangesFromThem)
{
    // An id of -1 leaves its position unbound while keeping the later ids in place. With no edit
    // entry the range comes from the shown entry instead.
    auto& screen = Build<RageFilterScreen>("filterscreen_rage", {1, -1, 3});
    EXPECT_EQ(screen.Entry(IFilterScreen::kCutoffEdit), -1);
    EXPECT_EQ(screen.Entry(IFilterScreen::kResonanceEdit), -1) << "beyond the list";
    EXPECT_FLOAT_EQ(screen.GetCutoffRange().mMax, 1.0f) << "entry 0's own range";
    auto& fixed =
        Build<RageFilterScreen>("filterscreen_rage", {1, -1, 3}, R"(default-cutoff-mapping="true")");
    EXPECT_FLOAT_EQ(fixed.GetCutoffRange().mMax, 20000.0f);
}

TEST_F(FilterScreenTest, DragsPastTheDeadZoneWriteTheEditEntries)
{
    auto& screen = Build<RageFilterScreen>("filterscreen_rage", {1, 2, 3, 4});
    // The dead zone is measured per axis: 12 pixels each way stays inside it, although the
    // diagonal distance is about 17.
    DragThrough(screen, 100, 50, {{112, 38}, {88, 62}});
    EXPECT_TRUE(model.Writes(2).empty() && model.Writes(4).empty()) << "15 pixels or less";
    // The first point leaves the dead zone on both axes at once, 16 across and 20 up, and the
    // horizontal axis is taken. That exit adds nothing to the value, so the write of 0.6 is 0.5
    // plus the 75 pixels from 116 to 191.
    DragThrough(screen, 100, 50, {{116, 30}, {191, 30}});
    ASSERT_EQ(model.Writes(2).size(), 2u) << "the horizontal exit wins";
    EXPECT_NEAR(model.Writes(2).back(), 0.6f, 1e-5f) << "75 pixels of 750";
    // Moving up raises the value: 30 pixels after the exit give 0.5 + 30/750 = 0.54.
    DragThrough(screen, 100, 50, {{100, 30}, {100, 0}});
    EXPECT_NEAR(model.Writes(4).back(), 0.54f, 1e-5f);
    EXPECT_TRUE(model.Writes(1).empty() && model.Writes(3).empty()) << "the shown entries stay";
}

TEST_F(FilterScreenTest, TheAdaptiveAxisFollowsThePeakAfterAResonanceChange)
{
    auto& screen = Build<MultiModeBiquadScreen>(
        "filterscreen_multimode", {1, 2, 3, 4},
        R"(mode="eBP12" with-q="1" adaptative-y-axis="1" dB-scale-max="-2" default-cutoff-mapping="1")");
    // The top becomes the peak plus 3, so 0 dB gives 3. At Q 0.25 the peak of -6 dB would give -3,
    // which is below the base of -2, so the base is used.
    model.Set(3, 1.0f);  // Q 1: the band-pass peaks at 0 dB
    screen.GetCurve();
    EXPECT_NEAR(screen.GetDbAxis().mMax, 3.0f, 0.01f);
    model.Set(3, 0.25f);  // Q 0.25: -6 dB
    screen.GetCurve();
    EXPECT_FLOAT_EQ(screen.GetDbAxis().mMax, -2.0f) << "back to the base maximum";
}

TEST_F(FilterScreenTest, AResponseThatIsNotFiniteIsDrawnOnTheZeroLine)
{
    auto& screen =
        Build<MultiModeBiquadScreen>("filterscreen_multimode", {1, 2, 3, 4}, R"(dB-scale-min="-40")");
    // The axis runs from -40 to 60, which puts 0 dB at 40 of the 100 pixels; every point has to
    // sit there.
    model.Set(1, 0.0f);  // a cutoff of 0 Hz on the linear range divides by zero
    const float zero = screen.GetDbAxis().ToNormalised(0.0f) * 100.0f;
    for (const juce::Point<float>& point : screen.GetCurve())
        ASSERT_FLOAT_EQ(point.y, zero);
}

// The mode can come from entry 4 or, with slotModeOnly, from the SetMode slot alone. Mode 1 is in
// force until one of them changes it.
TEST_F(FilterScreenTest, TheMultiModeScreenTakesItsModeFromTheParameterOrTheSlot)
{
    model.Add(5, 17, 0.0f);
    auto& screen = Build<MultiModeBiquadScreen>("filterscreen_multimode", {1, 2, 3, 4, 5});
    EXPECT_EQ(screen.GetModeIndex(), 1);
    model.Set(5, 15.0f / 17.0f);
    EXPECT_EQ(screen.GetKind(), BiquadKind::AllPass);
    EXPECT_EQ(screen.GetSlope(), 1);
    screen.GetCurve();
    EXPECT_TRUE(screen.ShowsPhase());

    auto& slotted =
        Build<MultiModeBiquadScreen>("filterscreen_multimode", {1, 2, 3, 4, 5}, R"(slotModeOnly="1")");
    model.Set(5, 0.0f);
    EXPECT_EQ(slotted.GetModeIndex(), 1) << "entry 4 is ignored";
    CallSlot<void(const std::string&)>(slotted, "SetMode", std::string("eHP24"));
    EXPECT_EQ(slotted.GetKind(), BiquadKind::HighPass);
    EXPECT_EQ(slotted.GetSlope(), 1);
    // An unknown name passed to the slot leaves the last mode, index 6 for eHP24. The same mistake
    // in the XML attribute makes the build fail instead.
    CallSlot<void(const std::string&)>(slotted, "SetMode", std::string("eNothing"));
    EXPECT_EQ(slotted.GetModeIndex(), 6);
}

TEST_F(FilterScreenTest, AnUnknownModeAttributeFailsTheBuild)
{
    EXPECT_THAT(BuildError(R"(<filterscreen_multimode title="F" x="0" y="0" w="20" h="10" mode="eLP48"/>)"),
                HasSubstr("Unknown filter mode eLP48"));
}

TEST_F(FilterScreenTest, TheSevModeSplitsAtTheBandPassOutput)
{
    model.Add(5, 0, 0.1f);
    auto& screen = Build<SevFilterScreen>("filterscreen_sev", {1, 2, 3, 4, 5});
    model.Set(5, 0.1f);
    EXPECT_TRUE(screen.IsBandPass());
    // 0.175 already belongs to the morphing side and is its zero point; the top of the parameter
    // gives a morph of 1. The slot's notch sits halfway, at 0.5.
    model.Set(5, 0.175f);
    EXPECT_FALSE(screen.IsBandPass());
    EXPECT_FLOAT_EQ(screen.GetMorph(), 0.0f);
    model.Set(5, 1.0f);
    EXPECT_NEAR(screen.GetMorph(), 1.0f, 1e-5f);
    auto& slotted = Build<SevFilterScreen>("filterscreen_sev", {1, 2, 3, 4});
    CallSlot<void(const std::string&)>(slotted, "SetMode", std::string("notch"));
    EXPECT_FLOAT_EQ(slotted.GetMorph(), 0.5f);
}

TEST_F(FilterScreenTest, TheSurgeonDragsItsWidthOnlyInTheNotchAndBandModes)
{
    model.Add(5, 4, 0.0f);
    model.Add(6, 0, 1.0f);
    model.Add(7, 0, 0.5f);
    auto& screen = Build<SurgeonFilterScreen>("filterscreen_surgeon", {1, 2, 3, 4, 5, 6, 7});
    // In the first mode there is no vertical target, shown by the id -1, so an upward drag writes
    // neither the resonance nor the width.
    EXPECT_EQ(screen.GetVerticalDragParamId(), -1);
    DragThrough(screen, 100, 50, {{100, 30}, {100, 0}});
    EXPECT_TRUE(model.Writes(4).empty() && model.Writes(7).empty());
    // One width parameter, still at 0.5, reads as 50 in the notch mode and as 200 in the band
    // mode.
    model.Set(5, 0.5f);  // eNotch
    EXPECT_FLOAT_EQ(screen.GetWidth(), 50.0f);
    model.Set(5, 0.75f);  // eBP
    EXPECT_FLOAT_EQ(screen.GetWidth(), 200.0f);
    DragThrough(screen, 100, 50, {{100, 30}, {100, 0}});
    EXPECT_EQ(model.Writes(7).size(), 2u);
}

TEST_F(FilterScreenTest, TheClusterKeepsItsOwnAxisAndCountsUpToFive)
{
    model.Add(5, 7, 0.0f);
    model.Add(6, 0, 1.0f);
    model.Add(7, 5, 0.0f);
    auto& screen =
        Build<ClusterFilterScreen>("filterscreen_cluster", {1, 2, 3, 4, 5, 6, 7}, R"(adaptative-y-axis="1")");
    // The cluster's axis depends on its mode and ignores the adaptive attribute: ePeak9 stays at
    // -1 to 5.
    model.Set(5, 0.0f);
    model.Set(7, 0.99f);
    EXPECT_EQ(screen.GetCount(), 5);
    screen.GetCurve();
    EXPECT_FLOAT_EQ(screen.GetDbAxis().mMin, -1.0f) << "ePeak9";
    EXPECT_FLOAT_EQ(screen.GetDbAxis().mMax, 5.0f) << "not adaptive";
}

// The two -1 ids fill entries 4 and 5 so that id 7 lands on entry 6, the count. Its limit is
// checked when the screen is built, not when the value changes.
TEST_F(FilterScreenTest, AClusterCountOfMoreThanFiveItemsFailsTheBuild)
{
    model.Add(7, 6, 0.0f);
    EXPECT_THAT(BuildError(R"(<filterscreen_cluster title="F" x="0" y="0" w="20" h="10">)" +
                           Params({1, 2, 3, 4, -1, -1, 7}) + "</filterscreen_cluster>"),
                HasSubstr("at most 5"));
}

// Index 4 of the parameter means 8 stages. The slot takes the stage number directly, so it can
// also set an odd number such as 5.
TEST_F(FilterScreenTest, ThePhaserDoublesItsStageIndexAndTheSlotTakesTheNumber)
{
    model.Add(5, 4, 0.0f);
    auto& screen = Build<PhaserFilterScreen>("filterscreen_phaser", {1, 2, 3, 4, 5});
    model.Set(5, 0.8f);
    EXPECT_EQ(screen.GetStages(), 8);
    auto& slotted = Build<PhaserFilterScreen>("filterscreen_phaser", {1, 2, 3, 4});
    CallSlot<void(int)>(slotted, "SetOrder", 5);
    EXPECT_EQ(slotted.GetStages(), 5);
}

TEST_F(FilterScreenTest, TheCombWithQReadsTheFeedbackUpTo099)
{
    for (int id = 5; id <= 9; ++id)
        model.Add(id, id == 9 ? 2 : 0, 0.0f);
    auto& screen = Build<CombFilterScreen>("filterscreen_comb", {1, 2, 3, 4, 5, 6, 7, 8, 9}, R"(with-q="1")");
    model.Set(7, 1.0f);
    EXPECT_FLOAT_EQ(screen.GetFeedback(), 0.99f);
    EXPECT_EQ(screen.GetHorizontalDragParamId(), 6);
    EXPECT_EQ(screen.GetVerticalDragParamId(), 8);
}

TEST_F(FilterScreenTest, TheRageDriveIsLimited)
{
    model.Add(5, 0, 0.0f);
    auto& screen = Build<RageFilterScreen>("filterscreen_rage", {1, 2, 3, 4, 5});
    model.Set(5, 0.0f);
    EXPECT_FLOAT_EQ(screen.GetDrive(), 0.001f);
    model.Set(5, 1.0f);
    EXPECT_FLOAT_EQ(screen.GetDrive(), 0.99f);
}

TEST_F(FilterScreenTest, TheCurveIsPaintedInTheForegroundColourOverTheZeroLine)
{
    auto& screen = Build<RageFilterScreen>("filterscreen_rage", {1, 2, 3, 4},
                                           R"(fg-color="ff00ff00" bg-color="ffff0000" line-thickness="3")"
                                           R"( default-cutoff-mapping="1")");
    juce::Image image(juce::Image::ARGB, 200, 100, true);
    {
        // The inner scope ends the Graphics object before the pixels are read.
        juce::Graphics g(image);
        screen.paintEntireComponent(g, false);
    }
    // Point 200 belongs to pixel column 100. Curve heights count upwards from the bottom, image
    // rows downwards from the top, hence 100 - y.
    const juce::Point<float> middle = screen.GetCurve()[200];
    ASSERT_GT(middle.y, 0.0f);
    EXPECT_EQ(image.getPixelAt(100, 100 - static_cast<int>(std::lround(middle.y))).getGreen(), 255);
    // On the axis from -80 to 60, 0 dB lies at 80/140 of the height, 57 after truncation, so the
    // line is expected in row 43. The last column is used because the curve must not cover the
    // line there.
    const int zero = 100 - static_cast<int>(screen.GetDbAxis().ToNormalised(0.0f) * 100.0f);
    EXPECT_EQ(image.getPixelAt(199, zero).getRed(), 255) << "the zero line in the background colour";
}

TEST_F(FilterScreenTest, TheFillTakesTheAlphaColourUntilItDoesNotParse)
{
    auto& screen =
        Build<RageFilterScreen>("filterscreen_rage", {1, 2, 3, 4},
                                R"(fg-color="ff00ff00" alpha-color="ffff0000" default-cutoff-mapping="1")");
    // Each call paints a fresh image, so no colour is left over from an earlier fill. Column 20
    // matches curve point 40, and row 70 must lie below the curve, which the assertion checks
    // first.
    const auto fillAt = [&] {
        juce::Image image(juce::Image::ARGB, 200, 100, true);
        juce::Graphics g(image);
        screen.paintEntireComponent(g, false);
        return image.getPixelAt(20, 70);
    };
    ASSERT_LT(100.0f - screen.GetCurve()[40].y, 60.0f) << "the pixel lies under the curve";
    EXPECT_GT(fillAt().getRed(), fillAt().getGreen());
    CallSlot<void(const std::string&)>(screen, "SetAlphaColor", std::string("not a colour"));
    EXPECT_GT(fillAt().getGreen(), fillAt().getRed()) << "the foreground colour";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
