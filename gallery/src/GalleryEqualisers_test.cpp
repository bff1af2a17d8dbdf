// The equalisers and scales page driven by mouse events through the window: a band point of the
// parametric equaliser dragged up raises its gain and dragged with the right button changes its
// Q; the multi-band equaliser's point does the same through its band's parameters; the drive bar
// turned with the X server's pointer redraws the distortion screen.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/MultiBandEQ.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/ParamEQ.h"

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::MultiBandEQ;
using JuceVelmaraLib::ParamEQ;

constexpr const char* kEqualisersPage = "Equalisers and scales";
const juce::ModifierKeys kLeftButton = juce::ModifierKeys::leftButtonModifier;
const juce::ModifierKeys kRightButton = juce::ModifierKeys::rightButtonModifier;

class GalleryEqualisersTest : public GalleryTest {
protected:
    void OpenPage() { ShowPageTitled(OpenShipped(), kEqualisersPage); }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    double Plain(const std::string& name) { return Host().GetPlain(*Host().FindId(name)); }
    // The point's centre in its equaliser's pixels.
    static juce::Point<int> CentreOf(const juce::Component& point) { return point.getBounds().getCentre(); }
};

TEST_F(GalleryEqualisersTest, ABandPointDraggedUpRaisesItsGainAndARightDragLowersItsQ)
{
    OpenPage();
    auto& eq = dynamic_cast<ParamEQ&>(PageComponent("Param EQ"));
    const double usable = eq.getHeight() - 1;
    const double frequency = Plain("EQ Peak 2 Freq");
    const juce::Image before = Snapshot();

    juce::Point<int> centre = CentreOf(eq.GetPoint(2));
    Drag(eq, centre, centre - juce::Point<int>(0, 30), kLeftButton, 3);
    EXPECT_NEAR(Plain("EQ Peak 2 Gain"), 0.35 + 30.0 / usable, 2.0 / usable);
    EXPECT_NEAR(Plain("EQ Peak 2 Freq"), frequency, 0.01) << "a vertical drag keeps the frequency";
    EXPECT_NEAR(Plain("EQ Band"), 2.0, 1e-6) << "the pressed band is selected";
    EXPECT_GT(DifferentPixels(before, Snapshot()), 100) << "the curve follows";

    centre = CentreOf(eq.GetPoint(2));
    Drag(eq, centre, centre + juce::Point<int>(0, 40), kRightButton, 4);
    EXPECT_NEAR(Plain("EQ Peak 2 Q"), 0.4 - 40.0 / usable, 1.0 / usable);
    EXPECT_NEAR(Plain("EQ Peak 2 Gain"), 0.35 + 30.0 / usable, 2.0 / usable) << "a right drag keeps the gain";
    SaveWhenAsked(kEqualisersPage);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryEqualisersTest, AMultiBandPointDraggedUpRaisesItsGainAndARightDragOfSixtyPixelsMovesItsQ)
{
    OpenPage();
    auto& eq = dynamic_cast<MultiBandEQ&>(PageComponent("Multi EQ"));
    ASSERT_EQ(eq.GetBandCount(), 3);
    const double gain = Plain("MB Mid Gain"), q = Plain("MB Mid Q");
    juce::Point<int> centre = CentreOf(eq.GetPoint(1));
    Drag(eq, centre, centre + juce::Point<int>(0, 60), kRightButton, 6);
    EXPECT_NEAR(Plain("MB Mid Q"), q - 0.1, 0.005) << "a cut band's Q falls as the pointer goes down";

    centre = CentreOf(eq.GetPoint(1));
    Drag(eq, centre, centre - juce::Point<int>(0, 40), kLeftButton, 4);
    const double step = 1.0 / (eq.getHeight() - 1);
    EXPECT_NEAR(Plain("MB Mid Gain"), gain + 40.0 * step, 3.0 * step);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Under the X server's pointer: the drive bar turned redraws the distortion screen's curve.
class GalleryDistortionTest : public GalleryPointerTest {
protected:
    GalleryDistortionTest() : GalleryPointerTest(kEqualisersPage) {}
};

TEST_F(GalleryDistortionTest, TheDriveBarTurnedRedrawsTheDistortionCurve)
{
    juce::Component& screen = PageComponent("Distortion");
    juce::Component& bar = PageComponent("Drive Bar");
    const juce::Image before = screen.createComponentSnapshot(screen.getLocalBounds());
    const float drive = Value("Drive");
    const juce::Point<int> middle = bar.getLocalBounds().getCentre();
    DragPointer(bar, middle, {bar.getWidth() - 2, middle.y});
    EXPECT_GT(Value("Drive"), drive);
    EXPECT_GT(DifferentPixels(before, screen.createComponentSnapshot(screen.getLocalBounds())), 100)
        << "a steeper curve";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
