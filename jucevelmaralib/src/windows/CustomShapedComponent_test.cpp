/*
 * Checks the custom shape by building it from small XML snippets and looking at its outline,
 * pixels and background shape. Build creates the component and gives it a size; a test then sets
 * the radius if it needs one and calls UpdateAfterChildrenLoading, because the outline is built
 * from the size and radius found at that moment. Segments turns the resulting JUCE path into a
 * list whose elements can be compared by index.
 */
#include "jucevelmaralib/src/windows/CustomShapedComponent.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::ErrorOf;
using DeclarativeUI::Test::XmlFixture;

// One element of a path: its kind and its points.
struct Segment {
    juce::Path::Iterator::PathElementType type;
    std::vector<juce::Point<float>> points;
};

// A start or a line yields one point, a quadratic curve two and a cubic three, the last being the
// end point. A closing element also gets an entry, so it counts in the list's size, but its point
// carries no meaning.
std::vector<Segment> Segments(const juce::Path& path)
{
    std::vector<Segment> segments;
    juce::Path::Iterator it(path);
    while (it.next()) {
        Segment s{it.elementType, {{it.x1, it.y1}}};
        if (it.elementType == juce::Path::Iterator::quadraticTo ||
            it.elementType == juce::Path::Iterator::cubicTo)
            s.points.emplace_back(it.x2, it.y2);
        if (it.elementType == juce::Path::Iterator::cubicTo)
            s.points.emplace_back(it.x3, it.y3);
        segments.push_back(s);
    }
    return segments;
}

class CustomShapeTest : public DeclarativeUI::Testing::SmartComponentTest {
protected:
    // Replaces the fixture held by the test, so a second Build in the same test drops the XML of
    // the first. The element's tag name plays no part, which is why the snippets can use a short
    // one.
    std::unique_ptr<CustomShapedComponent> Build(const std::string& element, int width, int height)
    {
        xml = std::make_unique<XmlFixture>(element);
        auto shape = CustomShapedComponent::Create(xml->Root(), "Shape", xml->shared);
        shape->setSize(width, height);
        return shape;
    }

    std::unique_ptr<XmlFixture> xml;
};

// Four right-angled corners, closed by default, with points meant for a size of 100 by 50.
const char* const kRectangle = R"(<custom-shaped-component cubic-rounded-corners="true">
    <point x="0" y="0"/><point x="100" y="0"/><point x="100" y="50"/><point x="0" y="50"/>
</custom-shaped-component>)";

TEST_F(CustomShapeTest, BadShapesAreRefused)
{
    // The first case has two points, enough for a line but not for the closed outline that is the
    // default. The last one lacks an x on its second point, which fails while the points are read,
    // before they are counted.
    const struct {
        const char* element;
        const char* message;
    } cases[] = {
        {R"(<s><point x="0" y="0"/><point x="5" y="5"/></s>)",
         "CustomShapedComponent Shape needs at least 2 points to be drawn, 3 points if closed"},
        {R"(<s closed-shape="false"><point x="0" y="0"/></s>)",
         "CustomShapedComponent Shape needs at least 2 points to be drawn, 3 points if closed"},
        {R"(<s closed-shape="false" end-cap-style="flat"><point x="0" y="0"/><point x="5" y="5"/></s>)",
         "CustomShapedComponent Shape has invalid end-cap-style : flat"},
        {R"(<s><point x="0" y="0"/><point y="5"/><point x="5" y="5"/></s>)",
         "Shape: Attribute (x) required not defined"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf([&] { Build(c.element, 10, 10); }), c.message) << c.element;
}

TEST_F(CustomShapeTest, EndCapsApplyToOpenShapesOnly)
{
    auto open = Build(R"(<s closed-shape="false" end-cap-style="rounded">
        <point x="0" y="0"/><point x="10" y="0"/></s>)",
                      10, 10);
    EXPECT_EQ(open->GetEndCapStyle(), CustomShapedComponent::kRounded);
    // The same attribute on a closed shape is skipped without an error.
    auto closed = Build(R"(<s end-cap-style="rounded">
        <point x="0" y="0"/><point x="10" y="0"/><point x="10" y="10"/></s>)",
                        10, 10);
    EXPECT_EQ(closed->GetEndCapStyle(), CustomShapedComponent::kButt);
}

TEST_F(CustomShapeTest, CubicCornersPutTheirControlPointsFourAndAHalfPixelsFromTheCorner)
{
    auto shape = Build(kRectangle, 100, 50);
    shape->SetRoundedCornersSize(10.0f);
    shape->UpdateAfterChildrenLoading();
    const auto segments = Segments(shape->GetScaledOutline());
    // One start, four cubics, the three lines between them and the closing element make nine.
    ASSERT_GE(segments.size(), 9u);
    EXPECT_EQ(segments[0].points[0], juce::Point<float>(0, 10));  // starts on the left edge
    ASSERT_EQ(segments[1].type, juce::Path::Iterator::cubicTo);
    // The control points lie at 0.45 of the radius from the corner: 0.45 * 10 = 4.5.
    EXPECT_EQ(segments[1].points, (std::vector<juce::Point<float>>{{0, 4.5f}, {4.5f, 0}, {10, 0}}));
    // The top edge runs to one radius before the right corner: 100 - 10 = 90.
    EXPECT_EQ(segments[2].points[0], juce::Point<float>(90, 0));
    const auto& topRight = segments[3].points;
    EXPECT_EQ(topRight, (std::vector<juce::Point<float>>{{95.5f, 0}, {100, 4.5f}, {100, 10}}));
    int cubics = 0;
    for (const Segment& s : segments)
        cubics += s.type == juce::Path::Iterator::cubicTo ? 1 : 0;
    EXPECT_EQ(cubics, 4);
}

TEST_F(CustomShapeTest, AnOpenShapeKeepsItsEndsSharp)
{
    auto shape = Build(R"(<s closed-shape="false" cubic-rounded-corners="true">
        <point x="0" y="0"/><point x="100" y="0"/><point x="100" y="50"/></s>)",
                       100, 50);
    shape->SetRoundedCornersSize(10.0f);
    shape->UpdateAfterChildrenLoading();
    const auto segments = Segments(shape->GetScaledOutline());
    // The start, a line to (90, 0), one cubic around the middle point and a line to the last
    // point; an open path has no closing element.
    ASSERT_EQ(segments.size(), 4u);
    EXPECT_EQ(segments[0].points[0], juce::Point<float>(0, 0));
    EXPECT_EQ(segments[1].points[0], juce::Point<float>(90, 0));
    EXPECT_EQ(segments[2].type, juce::Path::Iterator::cubicTo);
    EXPECT_EQ(segments[3].points[0], juce::Point<float>(100, 50));
}

TEST_F(CustomShapeTest, ResizingStretchesTheShape)
{
    auto shape = Build(R"(<s><point x="10" y="0"/><point x="20" y="10"/><point x="0" y="10"/></s>)", 20, 10);
    shape->UpdateAfterChildrenLoading();
    // At 20 by 10 the points became the fractions (0.5, 0), (1, 1) and (0, 1). At 40 by 10 they
    // give (20, 0), (40, 10) and (0, 10), without building the unit outline again.
    shape->setSize(40, 10);
    EXPECT_EQ(shape->GetScaledOutline().getBounds(), juce::Rectangle<float>(0, 0, 40, 10));
}

TEST_F(CustomShapeTest, AClosedShapePaintsItsInsideOnly)
{
    auto shape = Build(R"(<s><point x="0" y="0"/><point x="40" y="0"/><point x="0" y="40"/></s>)", 40, 40);
    shape->UpdateAfterChildrenLoading();
    shape->SetFillColour(juce::Colours::red);
    juce::Image image(juce::Image::ARGB, 40, 40, true);
    {
        // The Graphics ends with this block, so the drawing is complete before pixels are read.
        juce::Graphics g(image);
        shape->Draw(g);
    }
    // The slanted edge is the line x + y = 40: (5, 5) lies inside it and (35, 35) beyond it, where
    // the clip must leave the cleared image untouched.
    EXPECT_EQ(image.getPixelAt(5, 5), juce::Colours::red);
    EXPECT_EQ(image.getPixelAt(35, 35).getAlpha(), 0);
}

TEST_F(CustomShapeTest, AThinBorderOfAnOpenShapeStrokesAtLeastATenth)
{
    auto shape = Build(R"(<s closed-shape="false"><point x="0" y="5"/><point x="10" y="5"/></s>)", 10, 10);
    shape->UpdateAfterChildrenLoading();
    EXPECT_TRUE(shape->GetBackgroundShape().path.isEmpty());  // no border: nothing
    shape->SetBorder(true);
    shape->Border().SetThickness(0.05f);
    // The line is horizontal, so the height of the stroked area is the thickness itself: 0.05
    // raised to 0.1.
    EXPECT_NEAR(shape->GetBackgroundShape().bounds.getHeight(), 0.1f, 0.01f);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
