/*
 * Checks the circle geometry on its own, then drives the vocal filter control through its factory
 * function with fake parameters. The fixture puts a 100 x 100 control on the desktop, because the
 * control reads its parameters only while showing. Tests that need starting values fill
 * generator.setups before calling Make(), then look at the knob, the recorded parameter writes or
 * the rendered pixels.
 */
#include "jucevelmaralib/src/widgets/Pads/VocalFilterComponentXY.h"

#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/widgets/Pads/XYGeometry.h"
#include "jucevelmaralib/src/widgets/classicsliders/testing/ClassicSliderTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

TEST(XYGeometryTest, PointsOutsideTheInscribedCircleArePulledOntoIt)
{
    struct Case {
        const char* what;
        XYPointF point;
        XYPointF pulled;
    };
    // The corner of the 100 x 100 area lies 70.7 from the centre and the radius is 50, so the
    // pulled point is 50 - 35.36 = 14.64 on both axes.
    const float onDiagonal = 50.0f - 50.0f / std::sqrt(2.0f);
    for (const Case& c :
         {Case{"inside", {40, 60}, {40, 60}}, Case{"top-left corner", {0, 0}, {onDiagonal, onDiagonal}},
          Case{"far right", {400, 50}, {100, 50}}}) {
        const XYPointF pulled = PullIntoCircle(c.point, 100, 100);
        EXPECT_NEAR(pulled.x, c.pulled.x, 1e-4) << c.what;
        EXPECT_NEAR(pulled.y, c.pulled.y, 1e-4) << c.what;
    }
    // Zero width gives a squared radius of 0, which must return the centre (0, 50) before anything
    // is divided by it.
    const XYPointF empty = PullIntoCircle({5, 5}, 0, 100);
    EXPECT_TRUE(std::isfinite(empty.x) && std::isfinite(empty.y));
}

class VocalFilterTest : public Testing::ClassicSliderTest {
protected:
    // Takes the control off the desktop while it still exists; the members are destroyed only
    // after this body.
    ~VocalFilterTest() override
    {
        if (filter)
            filter->removeFromDesktop();
    }
    // A 100 x 100 control on X "p" (id 1) and Y "a" (id 2), shown on the desktop.
    VocalFilterComponentXY& Make()
    {
        XmlNode& node =
            Element(R"(<vocalfilter><multiple_params param="p"/><multiple_params param="a"/></vocalfilter>)");
        auto made = VocalFilterComponentXY::Create({node, "vocalfilter", "Vocal", shared, builder});
        filter.reset(dynamic_cast<VocalFilterComponentXY*>(made.release()));
        filter->setSize(100, 100);
        // Must follow setSize, so that the reference height is 100 and the control draws at scale
        // 1.
        filter->UpdateAfterChildrenLoading();
        filter->setVisible(true);
        filter->addToDesktop(0);
        // Must come after the control is visible and on the desktop: this pass loads the parameter
        // values into the knob, and does nothing while isShowing() is false.
        filter->LayoutOwnedChildren();
        return *filter;
    }
    Testing::SliderParameter& X() { return *generator.made.at(1); }
    Testing::SliderParameter& Y() { return *generator.made.at(2); }

    DeclarativeUI::Testing::PoseAsStandaloneApplication standalone;
    DeclarativeUI::Testing::TestBuilder builder{nullptr};
    std::unique_ptr<VocalFilterComponentXY> filter;
};

TEST_F(VocalFilterTest, ADragToACornerPutsTheKnobOnTheCircleOnTheDiagonal)
{
    VocalFilterComponentXY& control = Make();
    Drag(control, {50, 50}, {{100, 100}});
    // The corner is pulled to 85.36 of 100 pixels, a fraction of 0.8536; Y, counted from the
    // bottom, becomes 0.1464.
    const float onDiagonal = 0.5f + 0.5f / std::sqrt(2.0f);
    EXPECT_NEAR(control.GetKnobX(), onDiagonal, 1e-4);
    EXPECT_NEAR(control.GetKnobY(), onDiagonal, 1e-4);
    EXPECT_NEAR(X().value, onDiagonal, 1e-4);
    EXPECT_NEAR(Y().value, 1.0f - onDiagonal, 1e-4) << "Y runs from the bottom";
}

TEST_F(VocalFilterTest, ADragWithoutAPressChangesNothing)
{
    VocalFilterComponentXY& control = Make();
    // Calls the handler directly with no mouseDown before it, so the pressed flag is still false.
    control.mouseDrag(EventAt(control, {10, 10}, {10, 10}));
    EXPECT_TRUE(X().writes.empty());
    // The member starts at 0.5, so 0 shows that the layout pass in Make() has read the parameter.
    EXPECT_EQ(control.GetKnobX(), 0.0f) << "still where the parameters put it";
}

TEST_F(VocalFilterTest, InitCurrentXYMovesACentredKnobOnce)
{
    generator.setups[1].value = 0.5f;
    generator.setups[2].value = 0.5f;
    VocalFilterComponentXY& control = Make();
    DeclarativeUI::SignalSlotEntry slot;
    ASSERT_TRUE(control.GetSlot(slot, "initcurrentxy"));
    // any_cast needs the exact stored type and throws boost::bad_any_cast for another signature.
    const auto init = boost::any_cast<std::function<void()>>(slot.value);
    init();
    EXPECT_FLOAT_EQ(control.GetKnobX(), 0.6f);
    EXPECT_FLOAT_EQ(control.GetKnobY(), 0.6f);
    EXPECT_FLOAT_EQ(Y().value, 0.4f);
    init();
    EXPECT_EQ(X().writes.size(), 1u) << "a second call does nothing";
}

TEST_F(VocalFilterTest, ResettingAlsoResetsParameterBoundChildren)
{
    generator.setups[1] = Setup(0.9f, 0.2f);
    generator.setups[3] = Setup(0.9f, 0.3f);
    VocalFilterComponentXY& control = Make();
    XmlNode& node =
        Element(R"(<vocalfilter><multiple_params param="b"/><multiple_params param="q"/></vocalfilter>)");
    auto child = VocalFilterComponentXY::Create({node, "vocalfilter", "Child", shared, builder});
    // Has to come before the move below, which leaves the local pointer null. The reset loop walks
    // the owned children, so AddOwnedChild is the call that matters to this test.
    control.addChildComponent(*child);
    control.AddOwnedChild(std::move(child));
    control.ResetAllParams(false);
    EXPECT_EQ(X().value, 0.2f);
    EXPECT_EQ(generator.made.at(3)->value, 0.3f);
}

TEST_F(VocalFilterTest, AKnobAtTheCentreDrawsOnlyTheKnob)
{
    generator.setups[1].value = 0.5f;
    generator.setups[2].value = 0.5f;
    VocalFilterComponentXY& control = Make();
    control.Foreground().SetColour(Testing::kRed);
    const juce::Image image = Testing::Render(control);
    EXPECT_EQ(image.getPixelAt(50, 50).getAlpha(), 204);
    EXPECT_NEAR(image.getPixelAt(50, 50).getRed(), 255, 2) << "premultiplied";
    // The 24 pixel knob covers 38 to 62 on both axes, so (50, 30) could be coloured only by a ring
    // or its disc.
    EXPECT_EQ(image.getPixelAt(50, 30).getAlpha(), 0) << "no ring beyond the knob";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
