/*
 * Checks how a range selector turns horizontal pixels into two normalized values and mouse
 * gestures into parameter writes. The first two tests call the axis and grab functions directly
 * with plain numbers. The others build a selector from XML through the shared fixture, over a
 * model whose parameter 1 is the start and parameter 2 the stop, send it mouse events and read
 * back what the model recorded. The widget is 101 pixels wide, so its value span is 100 pixels and
 * x 25 stands for 0.25.
 */
#include "jucevelmaralib/src/widgets/Keyboard/RangeSelector.h"

#include "jucevelmaralib/src/DeclarativeUI/IDrawableComponent.h"
#include "jucevelmaralib/src/widgets/Keyboard/testing/KeyboardTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(RangeAxis, ValuesMapOntoTheChildWidthAndBack)
{
    // The last pixel stands for 1.0, so the divisor is width - 1: 10 + 0.25 * 100 gives 35, and x
    // 60 gives (60 - 10) / 100 = 0.5.
    const RangeAxis axis{10, 101};
    EXPECT_EQ(axis.XOf(0.25f), 35.0f);
    struct Case {
        int x;
        double value;
    };
    // Points left of the child or beyond its right edge clamp to 0 and 1.
    for (const Case& c : {Case{10, 0.0}, Case{60, 0.5}, Case{0, 0.0}, Case{500, 1.0}})
        EXPECT_DOUBLE_EQ(axis.ValueAt(c.x), c.value) << c.x;
    // A width of 1 leaves a span of 0; the axis must answer 0 there and not divide by it.
    EXPECT_EQ((RangeAxis{0, 1}).ValueAt(30), 0.0);
}

TEST(RangeAxis, APressNearTheTopGrabsTheStartFirst)
{
    struct Case {
        int x;
        int y;
        RangeEnd grabbed;
    };
    // With a tolerance of 10 the limits differ per direction: y 10 still grabs and y 11 does not,
    // while a handle exactly 10 pixels away in x (35 against 25) is missed and one 9 away (34) is
    // taken.
    const Case cases[] = {{27, 0, RangeEnd::Start}, {73, 10, RangeEnd::Stop}, {25, 11, RangeEnd::None},
                          {50, 0, RangeEnd::None},  {35, 5, RangeEnd::None},  {34, 5, RangeEnd::Start}};
    for (const Case& c : cases)
        EXPECT_EQ(GrabbedEnd(c.x, c.y, 25.0f, 75.0f, 10), c.grabbed) << c.x << "," << c.y;
    // x 50 is 5 pixels from both handles, and the start wins the tie.
    EXPECT_EQ(GrabbedEnd(50, 0, 45.0f, 55.0f, 10), RangeEnd::Start);
    // A drag that crosses the other end switches to that end: 0.1 lies below the start at 0.25, so
    // a held stop becomes the start. A value between both ends, such as 0.5, keeps the held one.
    EXPECT_EQ(DraggedEnd(RangeEnd::Stop, 0.1, 0.25f, 0.75f), RangeEnd::Start);
    EXPECT_EQ(DraggedEnd(RangeEnd::Start, 0.9, 0.25f, 0.75f), RangeEnd::Stop);
    EXPECT_EQ(DraggedEnd(RangeEnd::Start, 0.5, 0.25f, 0.75f), RangeEnd::Start);
}

class RangeSelectorTest : public Testing::KeyboardsTest {
protected:
    // Parameters have to be in the model before the build, because the build looks up their ids
    // and checks their values. Ids 0 and 3 are spare ones that a test can name as split
    // parameters.
    RangeSelector& BuildSelector(float start, float stop, const std::string& attributes = {})
    {
        for (int id : {0, 3})
            model.Add(id);
        model.Add(1, 0, start);
        model.Add(2, 0, stop);
        return BuildOne<RangeSelector>(Element(attributes), "R");
    }
    // The extra attributes land inside the start tag, after the space that ends the first literal.
    static std::string Element(const std::string& attributes)
    {
        return R"(<rangeselector title="R" x="0" y="0" w="101" h="40" param-id-start="1" param-id-stop="2" )" +
               attributes + R"(><component title="R_Child" x="0" y="0" w="101" h="40"/></rangeselector>)";
    }
    // The press is at y 2, inside the grab zone, but the drags run at y 20, below it: the height
    // matters for the press and not for the moves that follow.
    static void DragFrom(RangeSelector& selector, float fromX, std::initializer_list<float> xs)
    {
        selector.mouseDown(Testing::MouseAt(selector, fromX, 2.0f));
        for (const float x : xs)
            selector.mouseDrag(Testing::MouseAt(selector, x, 20.0f, fromX, 2.0f));
        selector.mouseUp(Testing::MouseAt(selector, 0.0f, 0.0f));
    }
};

TEST_F(RangeSelectorTest, DraggingTheStopPastTheStartCarriesTheStartOn)
{
    RangeSelector& selector = BuildSelector(0.25f, 0.75f);
    // x 50 writes 0.5 to the stop. x 10 is 0.1, below the start at 0.25, so from there on the
    // start gets the values and the stop stays at 0.5.
    DragFrom(selector, 75.0f, {50.0f, 10.0f, 5.0f});
    EXPECT_THAT(model.Writes(2), ElementsAre(0.5f));
    EXPECT_THAT(model.Writes(1), ElementsAre(0.1f, 0.05f));
    // The change of ends in mid-drag must not leave a gesture open on the start parameter after
    // the release.
    EXPECT_EQ(model.parameters[1].openGestures, 0);
    EXPECT_FALSE(selector.IsDragging());
}

TEST_F(RangeSelectorTest, APressBelowTheHandlesOrAwayFromThemGrabsNothing)
{
    RangeSelector& selector = BuildSelector(0.25f, 0.75f);
    // Right above the start handle in x, but one pixel below the zone of 10.
    selector.mouseDown(Testing::MouseAt(selector, 25.0f, 11.0f));
    selector.mouseDrag(Testing::MouseAt(selector, 40.0f, 11.0f));
    // At the top, but 25 pixels from either handle.
    selector.mouseDown(Testing::MouseAt(selector, 50.0f, 0.0f));
    selector.mouseDrag(Testing::MouseAt(selector, 60.0f, 0.0f));
    EXPECT_TRUE(model.Writes(1).empty());
    EXPECT_TRUE(model.Writes(2).empty());
}

TEST_F(RangeSelectorTest, OnlyTheSplitParametersGivenAreCopiedIntoTheEnds)
{
    BuildSelector(0.25f, 0.75f);
    // Without split attributes parameter 0 is an ordinary parameter and its change must not reach
    // the stop.
    model.Set(0, 0.9f);
    EXPECT_TRUE(model.Writes(2).empty());
    // Builds a second selector with both split attributes: parameter 3 now feeds the stop and
    // parameter 0 the start.
    BuildSelector(0.25f, 0.75f, R"(split-param-stop="3" split-param-start="0")");
    model.Set(3, 0.9f);
    model.Set(0, 0.1f);
    EXPECT_THAT(model.Writes(2), ElementsAre(0.9f));
    EXPECT_THAT(model.Writes(1), ElementsAre(0.1f));
}

TEST_F(RangeSelectorTest, OutsideTheZoneIsShadedAndTheToleranceFollowsTheScale)
{
    RangeSelector& selector = BuildSelector(0.25f, 0.75f);
    // The image starts fully transparent, so an alpha of 0 at x 50 proves that nothing was painted
    // between the ends at 25 and 75.
    juce::Image image(juce::Image::ARGB, 101, 40, true);
    juce::Graphics g(image);
    selector.paintEntireComponent(g, false);
    EXPECT_EQ(image.getPixelAt(10, 30).getAlpha(), 128);
    EXPECT_EQ(image.getPixelAt(50, 30).getAlpha(), 0);
    EXPECT_EQ(image.getPixelAt(90, 30).getAlpha(), 128);
    // Doubling the width doubles the tolerance from 10 to 20 pixels. The layout is called by hand
    // so the check does not depend on the resize triggering it.
    selector.setSize(202, 40);
    selector.LayoutOwnedChildren();
    EXPECT_EQ(selector.GetGrabTolerance(), 20);
}

// A child the user draws on, as a curve editor is.
class DrawableChild : public DeclarativeUI::SmartComponent, public DeclarativeUI::IDrawableComponent {
public:
    using SmartComponent::SmartComponent;
};

TEST_F(RangeSelectorTest, HoldingAHandleTurnsADrawableChildsOwnEditingOffUntilTheRelease)
{
    // Has to be set before BuildOne, which needs the factory to know "drawable-child" when it
    // meets that element.
    registerTestComponents = [](DeclarativeUI::ComponentFactory& factory) {
        factory.Register("drawable-child", [](const DeclarativeUI::ComponentCreation& creation) {
            return std::make_unique<DrawableChild>(creation.title);
        });
    };
    for (int id : {0, 3})
        model.Add(id);
    model.Add(1, 0, 0.25f);
    model.Add(2, 0, 0.75f);
    auto& selector = BuildOne<RangeSelector>(
        R"(<rangeselector title="R" x="0" y="0" w="101" h="40" param-id-start="1" param-id-stop="2">)"
        R"(<drawable-child title="R_Child" x="0" y="0" w="101" h="40"/></rangeselector>)",
        "R");
    // A cast to a reference throws if the child has another type, so a wrong setup cannot pass
    // unnoticed.
    auto& child = dynamic_cast<DrawableChild&>(*selector.FindOwnedChild("R_Child"));
    selector.mouseDown(Testing::MouseAt(selector, 50.0f, 2.0f));
    EXPECT_TRUE(child.IsDrawingAllowed()) << "a press away from the handles";
    selector.mouseUp(Testing::MouseAt(selector, 50.0f, 2.0f));

    // x 75 is the stop handle; the child's drawing stays off through the drag and comes back with
    // the release.
    selector.mouseDown(Testing::MouseAt(selector, 75.0f, 2.0f));
    EXPECT_FALSE(child.IsDrawingAllowed());
    selector.mouseDrag(Testing::MouseAt(selector, 80.0f, 20.0f, 75.0f, 2.0f));
    EXPECT_FALSE(child.IsDrawingAllowed());
    selector.mouseUp(Testing::MouseAt(selector, 80.0f, 20.0f));
    EXPECT_TRUE(child.IsDrawingAllowed());
}

TEST_F(RangeSelectorTest, BuildErrors)
{
    struct Case {
        float start;
        float stop;
        std::string element;
        const char* message;
    };
    // Each row breaks one rule. The second keeps its ends in order (1.5 before 2.0), so the range
    // check is what fails there, and the value appears with six decimals.
    const Case cases[] = {
        {0.8f, 0.2f, Element(""), "Value param 2 is lower than value param 1"},
        {1.5f, 2.0f, Element(""), "Param Value should be normalized 1.500000"},
        {0.2f, 0.5f,
         R"(<rangeselector title="R" x="0" y="0" w="101" h="40" param-id-start="1" param-id-stop="2"/>)",
         "Midi Zone should have a keyboard child name R_Child"},
        {0.2f, 0.5f, R"(<rangeselector title="R" x="0" y="0" w="101" h="40" param-id-start="1"/>)",
         "Attribute (param-id-stop) required not defined"},
        {0.2f, 0.5f,
         R"(<rangeselector title="R" x="0" y="0" w="101" h="40" param-id-start="1" param-id-stop="Nope">)"
         R"(<component title="R_Child" x="0" y="0" w="101" h="40"/></rangeselector>)",
         "Parameter name \"Nope\" not found for component R"},
    };
    // The values are set again for each row, as the first two messages depend on them.
    for (const Case& c : cases) {
        model.Add(1, 0, c.start);
        model.Add(2, 0, c.stop);
        EXPECT_FALSE(BuildElements(c.element)) << c.message;
        EXPECT_THAT(builder->GetLastError(), HasSubstr(c.message));
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
