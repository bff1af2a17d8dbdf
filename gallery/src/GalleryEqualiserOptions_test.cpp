// The equaliser and curve view options page: its captions show whole; the equaliser without a grid
// leaves its top bare where its gridded twin draws lines, and with its Q inverted draws the same
// peak narrower; the curve view's "Active" switch, pressed with the X server's pointer, hides the
// tracked line while the remanence trail stays, which fades step by step; each tracked position,
// moved with its bar under the X server's pointer, lights the line it passed over, which fades out
// as the gallery reports the position tick by tick.
#include "gallery/src/FakeLevelDriver.h"
#include "gallery/src/model/ParameterHost.h"
#include "gallery/src/testing/GalleryClockedPointerTest.h"
#include "gallery/src/testing/PlacedText.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/CurveSmallView.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

// The page's curve has 48 points; its trail runs back from point 30 to point 12.
constexpr int kCurvePoints = 48;
constexpr int kTrailFrom = 12;
constexpr int kTrailTo = 30;

class GalleryEqualiserOptionsTest : public GalleryClockedPointerTest {
protected:
    void SetUp() override
    {
        GalleryClockedPointerTest::SetUp();
        ShowPageTitled(OpenWithPointer(), "Equaliser and curve view options");
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    juce::Image Picture(const char* title)
    {
        juce::Component& component = PageComponent(title);
        return component.createComponentSnapshot(component.getLocalBounds());
    }
    juce::Colour Accent()
    {
        const std::optional<juce::Colour> accent = JuceVelmaraLib::AColour::FindColourConstant(
            mView->GetPage()->GetBuilder().GetShared(), "COLOR_ACCENT");
        EXPECT_TRUE(accent.has_value());
        return accent.value_or(juce::Colours::transparentBlack);
    }
    // The pixels of the rows [top, bottom) of the picture that show anything.
    static int InkedPixels(const juce::Image& picture, int top, int bottom, int left = 0, int right = -1)
    {
        if (right < 0)
            right = picture.getWidth();
        int inked = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                inked += picture.getPixelAt(x, y).getAlpha() > 0 ? 1 : 0;
        return inked;
    }
    // The columns of the picture that show the curve's colour more than 20 pixels above its middle:
    // the width of the raised peak.
    int PeakColumns(const juce::Image& picture)
    {
        const juce::Colour accent = Accent();
        int columns = 0;
        for (int x = 0; x < picture.getWidth(); ++x)
            for (int y = 0; y < picture.getHeight() / 2 - 20; ++y)
                if (JuceVelmaraLib::Testing::LargestColourDifference(picture.getPixelAt(x, y), accent) <=
                    48) {
                    ++columns;
                    break;
                }
        return columns;
    }
};

TEST_F(GalleryEqualiserOptionsTest, EachCaptionShowsItsWholeText)
{
    for (const char* title :
         {"Plain EQ Caption", "Inverted EQ Caption", "Curve Caption", "Backwards Caption", "Still Caption"})
        EXPECT_TRUE(ShowsWholeText(PageWidget<JuceVelmaraLib::DeclarativeUI::SmartComponent>(title)))
            << title;
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryEqualiserOptionsTest, WithoutAGridTheTopOfTheEqualiserIsBare)
{
    const juce::Image gridded = Picture("Plain EQ");
    const juce::Image bare = Picture("Inverted EQ");
    EXPECT_GT(InkedPixels(gridded, 0, gridded.getHeight() / 4), 0) << "the grid's lines";
    EXPECT_EQ(InkedPixels(bare, 0, bare.getHeight() / 4), 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryEqualiserOptionsTest, AnInvertedQDrawsTheSamePeakNarrower)
{
    // The peak's normalised Q is 0.3: inverted, it is read as 0.7, a higher Q.
    const int plain = PeakColumns(Picture("Plain EQ"));
    const int inverted = PeakColumns(Picture("Inverted EQ"));
    EXPECT_GT(inverted, 0);
    EXPECT_LT(inverted * 4, plain * 3) << "plain " << plain << ", inverted " << inverted;
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryEqualiserOptionsTest, ActiveOffHidesTheTrackedLineAndLeavesTheTrail)
{
    const auto inkAtPoints = [this](int from, int to) {
        const juce::Image picture = Picture("Trail View");
        const int width = picture.getWidth();
        return InkedPixels(picture, 0, picture.getHeight(), from * width / kCurvePoints,
                           to * width / kCurvePoints);
    };
    const int beyondTrail = kTrailTo + 6;
    ASSERT_GT(inkAtPoints(beyondTrail, kCurvePoints - 2), 0) << "the line";

    ClickOn(PageComponent("Active Button"));
    ASSERT_EQ(Host().GetPlain(*Host().FindId("Curve Active")), 0.0);
    EXPECT_EQ(inkAtPoints(beyondTrail, kCurvePoints - 2), 0) << "the line is hidden";
    EXPECT_GT(inkAtPoints(kTrailFrom + 1, kTrailTo - 1), 0) << "the trail stays";

    ClickOn(PageComponent("Active Button"));
    EXPECT_GT(inkAtPoints(beyondTrail, kCurvePoints - 2), 0) << "the line is back";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The picture's pixels that belong to the points [from, to) of the curve.
struct CurvePointColumns {
    int from = 0;
    int to = 0;
};

// What the view shows in each pixel of the columns, against the alpha of the same pixel of a path
// stroked fully opaque: every pixel should show the opaque one's alpha scaled by `alpha` / 255,
// within two steps of rounding, and, where it shows enough to tell, the colour. The count of pixels
// whose alpha is off, of those in another colour, and of pixels the opaque stroke inks.
struct CurveAlphaMatch {
    int off = 0;
    int otherColour = 0;
    int inked = 0;
};

// The path stroked in opaque white on a clear picture of the view's size.
juce::Image OpaqueStroke(const juce::Component& view, const juce::Path& path,
                         const juce::PathStrokeType& stroke)
{
    juce::Image image(juce::Image::ARGB, view.getWidth(), view.getHeight(), true);
    juce::Graphics g(image);
    g.setColour(juce::Colours::white);
    g.strokePath(path, stroke);
    return image;
}

CurveAlphaMatch MatchCurveAlpha(const juce::Image& shown, const juce::Image& opaque, CurvePointColumns points,
                                juce::Colour colour, int alpha)
{
    CurveAlphaMatch match;
    const int width = shown.getWidth();
    for (int x = points.from * width / kCurvePoints; x < points.to * width / kCurvePoints; ++x)
        for (int y = 0; y < shown.getHeight(); ++y) {
            const int full = opaque.getPixelAt(x, y).getAlpha();
            match.inked += full > 0 ? 1 : 0;
            const int expected = juce::roundToInt(full * alpha / 255.0);
            const juce::Colour pixel = shown.getPixelAt(x, y);
            match.off += std::abs(pixel.getAlpha() - expected) > 2 ? 1 : 0;
            if (pixel.getAlpha() >= 64)
                match.otherColour += JuceVelmaraLib::Testing::LargestColourDifference(
                                         pixel, colour.withAlpha(pixel.getAlpha())) > 2
                                         ? 1
                                         : 0;
        }
    return match;
}

// A view whose tracked position its bar moves, one way.
struct TrackedView {
    const char* view;
    const char* bar;
    const char* parameter;
    int direction;  // +1: the value 99 .. 101 is the position -1 .. 1 moving forwards; -1: -101 .. -99
    // The points its bar's drag passes over, clear of the remanence trail, which is drawn over
    // points 12 to 30, and of where the position starts and ends.
    std::vector<CurvePointColumns> passed;
};

// Each tracked position starts at its end of the line (the value 99, point 0, moving forwards;
// -99, the last point, moving backwards). Reported for 100 ticks, it leaves the line aged out but
// where it stands; dragged on with its bar it passes over the points up to its new place, which
// the line then shows fully opaque; every later report ages them by one (alpha 255 - round(2.55 a)
// at age a), while the new place stays drawn and the points never passed over stay aged out.
TEST_F(GalleryEqualiserOptionsTest, TheTrackedPositionMovedByItsBarLightsTheLineItPassedWhichFadesTickByTick)
{
    const juce::Colour accent = Accent();
    const auto report = [this](int ticks) {
        mClock.Advance(static_cast<std::uint32_t>(ticks * FakeLevelDriver::kTickMs));
    };
    report(100);
    const TrackedView forwards{"Trail View",
                               "Tracking Bar",
                               "Curve Tracking",
                               1,
                               {{2, kTrailFrom - 1}, {kTrailTo + 2, kTrailTo + 8}}};
    const TrackedView backwards{"Backwards View", "Backwards Bar", "Curve Back Tracking", -1, {{9, 45}}};
    for (const TrackedView& tracked : {forwards, backwards}) {
        SCOPED_TRACE(tracked.view);
        auto& view = PageWidget<JuceVelmaraLib::CurveSmallView>(tracked.view);
        const juce::Image opaque = OpaqueStroke(view, view.GetCurvePath(), juce::PathStrokeType(1.0f));
        {
            const juce::Image aged = Picture(tracked.view);
            for (const CurvePointColumns points : tracked.passed) {
                const CurveAlphaMatch match = MatchCurveAlpha(aged, opaque, points, accent, 0);
                EXPECT_GT(match.inked, 0);
                EXPECT_EQ(match.off, 0) << "points " << points.from << " to " << points.to << " aged out";
            }
        }

        // 220 pixels at the bar's 0.004 a pixel: 0.88 of the way, about 41 points on.
        juce::Component& bar = PageComponent(tracked.bar);
        const int middle = bar.getHeight() / 2;
        const int from = tracked.direction > 0 ? 1 : bar.getWidth() - 1;
        DragOn(bar, {from, middle}, {from + tracked.direction * 220, middle}, 1);
        const double value = Host().GetPlain(*Host().FindId(tracked.parameter));
        const double t = value - 100.0 * tracked.direction;
        const int place = static_cast<int>(std::lround((t + 1.0) * (kCurvePoints - 1) * 0.5));
        ASSERT_EQ(place, tracked.direction > 0 ? 41 : 6) << "tracking value " << value;
        const CurvePointColumns never = tracked.direction > 0 ? CurvePointColumns{place + 2, kCurvePoints}
                                                              : CurvePointColumns{0, place - 1};

        struct Case {
            int ticks;  // reports since the last picture
            int alpha;  // of the points passed over
        };
        for (const Case& step : {Case{0, 255}, Case{20, 204}, Case{20, 153}, Case{60, 0}, Case{30, 0}}) {
            report(step.ticks);
            const juce::Image shown = Picture(tracked.view);
            for (const CurvePointColumns points : tracked.passed) {
                const CurveAlphaMatch match = MatchCurveAlpha(shown, opaque, points, accent, step.alpha);
                EXPECT_EQ(match.otherColour, 0) << "points " << points.from << " to " << points.to;
                EXPECT_EQ(match.off, 0) << "points " << points.from << " to " << points.to << " after "
                                        << step.ticks << " more ticks, alpha " << step.alpha;
            }
            EXPECT_EQ(MatchCurveAlpha(shown, opaque, never, accent, 0).off, 0) << "never passed over";
            EXPECT_GT(InkedPixels(shown, 0, shown.getHeight(), place * shown.getWidth() / kCurvePoints,
                                  (place + 1) * shown.getWidth() / kCurvePoints),
                      0)
                << "the new place stays drawn";
        }
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// A tracked position between -1 and 1 stands still: every report leaves the whole line fully
// opaque, wherever its bar moves it.
TEST_F(GalleryEqualiserOptionsTest, AStillTrackedPositionLeavesTheWholeLineOpaqueWhereverItStands)
{
    auto& view = PageWidget<JuceVelmaraLib::CurveSmallView>("Still View");
    const juce::Image opaque = OpaqueStroke(view, view.GetCurvePath(), juce::PathStrokeType(1.0f));
    const auto expectOpaque = [&](const char* when) {
        const CurveAlphaMatch match =
            MatchCurveAlpha(Picture("Still View"), opaque, {1, kCurvePoints - 1}, Accent(), 255);
        EXPECT_GT(match.inked, 0) << when;
        EXPECT_EQ(match.off, 0) << when;
        EXPECT_EQ(match.otherColour, 0) << when;
    };
    mClock.Advance(100 * FakeLevelDriver::kTickMs);
    expectOpaque("after 100 reports");

    juce::Component& bar = PageComponent("Still Bar");
    const juce::Point<int> middle = bar.getLocalBounds().getCentre();
    DragOn(bar, middle, middle + juce::Point<int>(110, 0), 1);
    EXPECT_NEAR(Host().GetPlain(*Host().FindId("Curve Still Tracking")), 0.88, 1e-3) << "0.44 of the way on";
    mClock.Advance(60 * FakeLevelDriver::kTickMs);
    expectOpaque("moved and reported 60 times");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The trail of the page's moving position runs back from point 30 in three history steps of six
// points, each drawn 0.8 times as opaque as the one before (255, then 204, 163, 130), in the curve's
// colour lightened towards white (each of red, green and blue c as 255 - (255 - c) x 5/7). With the
// tracked line hidden it is all the view shows.
TEST_F(GalleryEqualiserOptionsTest, TheTrailFadesStepByStepInTheCurvesColourLightened)
{
    ClickOn(PageComponent("Active Button"));
    ASSERT_EQ(Host().GetPlain(*Host().FindId("Curve Active")), 0.0);
    auto& view = PageWidget<JuceVelmaraLib::CurveSmallView>("Trail View");
    ASSERT_EQ(view.GetRemanencePaths().size(), 4u) << "four steps of history";
    const juce::Image shown = Picture("Trail View");

    const juce::Colour accent = Accent();
    const auto lightened = [](juce::uint8 c) {
        return static_cast<juce::uint8>(255.0f - static_cast<float>(255 - c) * 0.71428573f);
    };
    const juce::Colour trail(lightened(accent.getRed()), lightened(accent.getGreen()),
                             lightened(accent.getBlue()));
    struct Case {
        std::size_t step;
        CurvePointColumns points;  // clear of the steps' meeting points
        int alpha;
    };
    for (const Case& step : {Case{1, {25, 29}, 204}, Case{2, {19, 23}, 163}, Case{3, {13, 17}, 130}}) {
        const juce::Image opaque = OpaqueStroke(
            view, view.GetRemanencePaths()[step.step],
            juce::PathStrokeType(1.5f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
        const CurveAlphaMatch match = MatchCurveAlpha(shown, opaque, step.points, trail, step.alpha);
        EXPECT_GT(match.inked, 0) << "step " << step.step;
        EXPECT_EQ(match.off, 0) << "step " << step.step << ", alpha " << step.alpha;
        EXPECT_EQ(match.otherColour, 0) << "step " << step.step << " in " << trail.toDisplayString(false);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
