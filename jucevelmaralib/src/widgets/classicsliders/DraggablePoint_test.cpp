/*
 * Checks a point by feeding it synthetic mouse events and comparing what it reports to its owner,
 * where it sits and what it paints. The owner records the reported centres and does not move the
 * point, so one press can serve several drags. Make replaces the point while the owner, with its
 * style, lives on for the whole test, so attributes read earlier can carry over into later reads.
 * A style therefore has to be read before Make, and animation advances when a test steps the
 * clock.
 */
#include "jucevelmaralib/src/widgets/classicsliders/DraggablePoint.h"

#include "jucevelmaralib/src/widgets/classicsliders/testing/ClassicSliderTestSupport.h"

#include "basictools/core/CException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace Velmara::JuceVelmaraLib {
namespace {

// A 200 x 100 owner that records what its point reports.
class RecordingOwner : public DeclarativeUI::SmartComponent, public DraggablePoint::Owner {
public:
    // The size matters to the numbers below: centres are clamped to 0..200 by 0..100 and
    // normalised by the same two lengths.
    RecordingOwner() : SmartComponent("owner") { setSize(200, 100); }
    void OnPointDragged(DraggablePoint&, int, int x, int y, const juce::MouseEvent&) override
    {
        dragged = {x, y};
    }
    void OnPointPressed(DraggablePoint&, int, int x, int y, const juce::MouseEvent&) override
    {
        pressed = {x, y};
    }
    void OnPointReleased(DraggablePoint&, int, int x, int y, const juce::MouseEvent&) override
    {
        released = {x, y};
    }
    void OnPointHoverStart(DraggablePoint&, int, const juce::MouseEvent&) override { ++hoverStarts; }

    // Clamped centres are not negative, so (-1, -1) shows that no report has arrived.
    juce::Point<int> dragged{-1, -1};
    juce::Point<int> pressed{-1, -1};
    juce::Point<int> released{-1, -1};
    int hoverStarts = 0;
};

class DraggablePointTest : public Testing::ClassicSliderTest {
protected:
    // The default size of 26 is scale 1, with 13 pixels on either side of the centre. Calling this
    // again destroys the previous point, and references to it dangle from then on.
    DraggablePoint& Make(int size = 26, juce::Point<float> centre = {20.0f, 50.0f})
    {
        point = std::make_unique<DraggablePoint>(owner, 3, size, "Point 3", centre.x, centre.y);
        owner.addAndMakeVisible(*point);
        return *point;
    }
    // Colours and the shape that the attributes leave out keep the values of the previous call, so
    // a table of cases should name each colour it depends on.
    void ReadStyle(const std::string& attributes)
    {
        owner.GetStyleFromXML(&Element("<editor " + attributes + "/>"), shared);
    }
    void Enter() { point->mouseEnter(EventAt(*point, {13.0f, 13.0f}, {13.0f, 13.0f})); }
    void Exit() { point->mouseExit(EventAt(*point, {40.0f, 13.0f}, {40.0f, 13.0f})); }
    // The colour painted at the point's centre.
    juce::Colour Centre() { return Testing::Render(*point).getPixelAt(13, 13); }

    // The point keeps a reference to its owner, so the owner is declared first and outlives it.
    RecordingOwner owner;
    std::unique_ptr<DraggablePoint> point;
};

TEST_F(DraggablePointTest, DragsReportTheCentreClampedToTheOwnerAndCtrlMovesAQuarter)
{
    struct Case {
        const char* what;
        juce::Point<float> to;
        juce::ModifierKeys mods;
        juce::Point<int> reported;
    };
    const juce::ModifierKeys ctrl(juce::ModifierKeys::ctrlModifier);
    const Case cases[] = {
        {"a plain drag", {53.0f, 3.0f}, {}, {60, 40}},
        {"Ctrl turns 40 pixels into 10", {53.0f, 13.0f}, ctrl, {30, 50}},
        {"past the left edge", {-37.0f, 13.0f}, {}, {0, 50}},
        {"back from past the edge", {-7.0f, 13.0f}, {}, {0, 50}},
        {"back inside", {3.0f, 13.0f}, {}, {10, 50}},
        {"below the bottom", {13.0f, 213.0f}, {}, {20, 100}},
    };
    // With the centre at (20, 50) and the press at (13, 13), each expected value is the centre
    // plus the offset from the press. The first case moves by (40, -10), which gives (60, 40).
    Make();
    point->mouseDown(EventAt(*point, {13.0f, 13.0f}, {13.0f, 13.0f}));
    EXPECT_EQ(owner.pressed, juce::Point<int>(20, 50));
    // The cases share one press and none moves the point, so offsets do not add up. Coming back
    // from 50 to 20 pixels left still reports 0, as 20 - 20 is 0, and 10 pixels left reports 10.
    for (const Case& c : cases) {
        point->mouseDrag(EventAt(*point, c.to, {13.0f, 13.0f}, c.mods));
        EXPECT_EQ(owner.dragged, c.reported) << c.what;
    }
    // The release event lies where the press was, so the reported x of 0 must come from the
    // point's current centre of -30, clamped.
    point->SetCentre(-30, 50);
    point->mouseUp(EventAt(*point, {13.0f, 13.0f}, {13.0f, 13.0f}));
    EXPECT_EQ(owner.released, juce::Point<int>(0, 50)) << "a release reports the clamped centre";
}

TEST_F(DraggablePointTest, TheCentreIsPlacedByTheWidthAndNormalisedByTheOwner)
{
    Make();
    EXPECT_EQ(point->getBounds(), juce::Rectangle<int>(7, 37, 26, 26));
    EXPECT_EQ(point->GetNormalisedCentre(), juce::Point<float>(0.1f, 0.5f));
    // Half the width is 13, so x becomes 101 - 13 = 88 and the normalised x becomes 101 / 200 =
    // 0.505. The other axis must stay as it was.
    point->SetCentreX(101);
    EXPECT_EQ(point->getPosition(), juce::Point<int>(88, 37));
    point->SetCentreY(25);
    EXPECT_EQ(point->getPosition(), juce::Point<int>(88, 12));
    EXPECT_EQ(point->GetNormalisedCentre(), juce::Point<float>(0.505f, 0.25f));
    // The left edge is -0.5 - 13 = -13.5 and the top is 10.7 - 13 = -2.3. Rounding down would give
    // (-14, -3) instead.
    point->SetCentrePosition(-0.5f, 10.7f);
    EXPECT_EQ(point->getPosition(), juce::Point<int>(-13, -2)) << "truncated toward zero";
}

TEST_F(DraggablePointTest, AHoveredPointGrowsOnePixelPerTickUpToItsHoverSizeAndShrinksBack)
{
    Make();
    EXPECT_FLOAT_EQ(point->GetDiameter(), 10.4f);
    EXPECT_FALSE(point->IsAnimating());
    Enter();
    EXPECT_EQ(owner.hoverStarts, 1);
    // Five ticks of 20 ms add 5 pixels to 10.4. A sixth would reach 16.4, so it stops at 15.6 and
    // ends the animation.
    clock.Advance(100);
    EXPECT_FLOAT_EQ(point->GetDiameter(), 15.4f) << "after 5 ticks";
    EXPECT_TRUE(point->IsAnimating());
    clock.Advance(20);
    EXPECT_FLOAT_EQ(point->GetDiameter(), 15.6f) << "capped on the 6th";
    EXPECT_FALSE(point->IsAnimating());

    Exit();
    clock.Advance(120);
    EXPECT_FLOAT_EQ(point->GetDiameter(), 10.4f);
    EXPECT_FALSE(point->IsAnimating());

    Enter();
    // Two ticks bring the diameter to 12.4 before the exit. Four more finish the growth and six
    // shrink it back, 200 ms in all, so 300 ms leaves room to spare.
    clock.Advance(40);
    Exit();
    clock.Advance(300);
    EXPECT_FLOAT_EQ(point->GetDiameter(), 10.4f) << "a growth interrupted by leaving completes, then shrinks";
    EXPECT_FALSE(point->IsAnimating());

    // Twice the size is scale 2, and the resting diameter follows at once, without a clock step.
    point->setSize(52, 52);
    EXPECT_FLOAT_EQ(point->GetDiameter(), 20.8f) << "a point scaled by its owner";
}

TEST_F(DraggablePointTest, TheStyleIsReadFromTheElementWithItsDefaults)
{
    ReadStyle(R"(pt-shape="square" pt-color="FF112233" pt-shadow-x="0.2" circled-pt="1")");
    DraggablePoint::Style style = owner.GetPointStyle();
    EXPECT_EQ(style.shape, DraggablePoint::Shape::Square);
    EXPECT_EQ(style.colour, juce::Colour(0xFF112233u));
    EXPECT_TRUE(style.ring);
    EXPECT_FLOAT_EQ(style.shadowX, 0.2f);
    EXPECT_FLOAT_EQ(style.shadowSize, 1.5f) << "the XML default";
    EXPECT_EQ(style.fillColour.getARGB(), DraggablePoint::kUnsetColour);

    // This second read goes to the same owner, which is what tells kept values (shape and colour)
    // from those that fall back to a default (the ring flag).
    ReadStyle(R"(pt-shape="triangle")");
    EXPECT_EQ(owner.GetPointStyle().shape, DraggablePoint::Shape::Square)
        << "an unknown shape keeps the last";
    EXPECT_EQ(owner.GetPointStyle().colour, juce::Colour(0xFF112233u)) << "an absent colour is kept";
    EXPECT_FALSE(owner.GetPointStyle().ring) << "an absent flag is false";

    EXPECT_THROW(ReadStyle(R"(pt-color="nocolour")"), CException);
}

TEST_F(DraggablePointTest, WithoutAFillColourTheDiscTakesTheOutlineColour)
{
    struct Case {
        const char* attributes;
        bool hovered;
        juce::uint32 drawn;
    };
    // Alpha 0x4C is 76 at rest and 0x99 is 153 when hovered; with "pt-fill" the colour's own alpha
    // of 0x80 stays. The second case spells out the unset colour, which must act like a missing
    // attribute.
    const Case cases[] = {
        {R"(pt-color="FF0000FF")", false, 0x4C0000FFu},
        {R"(pt-color="FF0000FF" pt-fill-color="00FFFFFF")", true, 0x990000FFu},
        {R"(pt-color="FF0000FF" pt-fill-color="FF00FF00")", false, 0x4C00FF00u},
        {R"(pt-color="FF0000FF" pt-fill-color="8000FF00" pt-fill="1")", false, 0x8000FF00u},
    };
    for (const Case& c : cases) {
        ReadStyle(c.attributes);
        Make();
        if (c.hovered)
            Enter();
        EXPECT_EQ(point->GetDrawnFillColour().getARGB(), c.drawn) << c.attributes;
        const juce::Colour centre = Centre();
        EXPECT_EQ(centre.getAlpha(), juce::Colour(c.drawn).getAlpha()) << c.attributes;
        // Blue gets a tolerance because pixels are stored multiplied by their alpha, and reading
        // them back at a low alpha loses precision.
        EXPECT_NEAR(centre.getBlue(), juce::Colour(c.drawn).getBlue(), 3) << c.attributes;
    }
}

TEST_F(DraggablePointTest, ASquarePointFillsItsCornersAndACircleLeavesThemClear)
{
    struct Case {
        const char* attributes;
        bool corner;
    };
    for (const Case& c : {Case{R"(pt-shape="square")", true}, Case{R"(pt-shape="circle")", false}}) {
        ReadStyle(std::string(R"(pt-color="FF0000FF" )") + c.attributes);
        Make();
        // The 10.4-pixel shape spans 7.8 .. 18.2 of the 26-pixel point.
        const juce::Image image = Testing::Render(*point);
        // Pixel (8, 8) has its middle about 6.4 pixels from the centre, beyond the circle's radius
        // of 5.2 but within the square. The resting fill has alpha 76, so the 255 comes from the
        // outline. Pixel (6, 6) is outside both shapes.
        EXPECT_EQ(image.getPixelAt(8, 8).getAlpha() == 255, c.corner) << c.attributes;
        EXPECT_EQ(image.getPixelAt(6, 6).getAlpha(), 0) << c.attributes;
    }
}

TEST_F(DraggablePointTest, APointShownOnHoverIsInvisibleUntilTheMouseEntersButStillTakesClicks)
{
    ReadStyle(R"(pt-color="FF0000FF" display-pt-on-hover="1")");
    Make();
    EXPECT_EQ(Centre().getAlpha(), 0);
    // Hit testing must not depend on visibility, or the pointer could not enter the point to make
    // it appear.
    EXPECT_TRUE(point->hitTest(1, 1));
    Enter();
    EXPECT_GT(Centre().getAlpha(), 0);
}

TEST_F(DraggablePointTest, TheOuterRingShowsOnACircledOrSustainPointInItsAlphaFactorOfTheOutline)
{
    struct Case {
        const char* attributes;
        bool sustain;
        int alpha;
        float ringAlpha = -1.0f;  // below 0: the factor left at its 0.6
    };
    // Expected alphas are the factor times the outline's alpha: 0.6 * 255 = 153 and 0.2 * 255 =
    // 51. A square point gets no ring even with the sustain mark.
    const Case cases[] = {{R"(pt-color="FF0000FF")", false, 0},
                          {R"(pt-color="FF0000FF" circled-pt="1")", false, 153},
                          {R"(pt-color="FF0000FF")", true, 153},
                          {R"(pt-color="FF0000FF" circled-pt="1")", false, 255, 1.0f},
                          {R"(pt-color="FF0000FF" circled-pt="1")", false, 51, 0.2f},
                          {R"(pt-color="800000FF")", true, 0, 0.0f},
                          {R"(pt-color="FF0000FF" pt-shape="square")", true, 0}};
    for (const Case& c : cases) {
        ReadStyle(c.attributes);
        Make();
        point->SetSustainMark(c.sustain);
        if (c.ringAlpha >= 0.0f)
            point->SetRingAlpha(c.ringAlpha);
        // The ring's diameter is 23.4 around the centre 13: it passes through x = 1.3.
        const juce::Image image = Testing::Render(*point);
        // The thin ring is antialiased over neighbouring columns, so the strongest of three is
        // compared, within a third of the expected alpha. Where 0 is expected the tolerance is 0
        // too.
        int strongest = 0;
        for (int x = 0; x < 3; ++x)
            strongest = std::max(strongest, static_cast<int>(image.getPixelAt(x, 13).getAlpha()));
        EXPECT_NEAR(strongest, c.alpha, c.alpha / 3)
            << c.attributes << " sustain " << c.sustain << " ring alpha " << c.ringAlpha;
    }
}

TEST_F(DraggablePointTest, ThePointsOfADisabledOwnerIgnoreTheMouse)
{
    Make();
    // A JUCE component counts as disabled when its parent is, so the point itself needs no call.
    owner.setEnabled(false);
    EXPECT_FALSE(point->hitTest(13, 13));
    owner.SetAttributeValue("react-to-mouse-when-disabled", true);
    EXPECT_TRUE(point->hitTest(13, 13)) << "the owner's element says its points react";
    // The owner's flag is cleared first so that the point's own flag is tested alone.
    owner.SetAttributeValue("react-to-mouse-when-disabled", false);
    point->SetAttributeValue("react-to-mouse-when-disabled", true);
    EXPECT_TRUE(point->hitTest(13, 13)) << "as the point's own flag does";
    owner.setEnabled(true);
    EXPECT_TRUE(point->hitTest(0, 0)) << "the whole square reacts";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
