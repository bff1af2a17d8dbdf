/*
 * Builds headers from XML and checks which point counts are accepted and how the edit box opens
 * and closes. Listener methods are called directly with made-up mouse events, so no real input is
 * needed.
 */
#include "tscc/src/gui/routing/MatrixHeaderTextBox.h"

#include "tscc/src/gui/routing/testing/RoutingTestSupport.h"

#include "jucevelmaralib/src/widgets/TextBoxes/TextBoxControlled.h"

#include <gmock/gmock.h>

namespace Velmara::Tessaro::Testing {
namespace {

using ::testing::HasSubstr;

class MatrixHeaderTest : public RoutingBuilderTest {
protected:
    MatrixHeaderTest() { params.Add("Name", 0.0f, 0.0f, 4); }

    bool BuildHeader(const std::string& attributes, const std::string& points)
    {
        return BuildComponents(
            R"(<matrixheadertextbox title="H" x="10" y="20" w="100" h="20" param="Name" data-type="dec" editable="1" )" +
            attributes + ">" + points + "</matrixheadertextbox>");
    }
};

// A triangle along the top and left edges of the header.
constexpr const char* kTriangle = R"(<point x="0" y="0"/><point x="100" y="0"/><point x="0" y="20"/>)";

TEST_F(MatrixHeaderTest, TooFewPointsForTheShapeAreRefused)
{
    // One point is too few for an open line, and two are too few for a closed shape.
    const struct {
        const char* attributes;
        const char* points;
    } cases[] = {
        {R"(closed-shape="0")", R"(<point x="0" y="0"/>)"},
        {R"(closed-shape="1")", R"(<point x="0" y="0"/><point x="10" y="0"/>)"},
    };
    for (const auto& c : cases) {
        Reset();
        EXPECT_FALSE(BuildHeader(c.attributes, c.points)) << c.attributes;
        EXPECT_THAT(
            builder->GetLastError(),
            HasSubstr("CustomShapedComponent H needs at least 2 points to be drawn, 3 points if closed"));
    }
    // Two points are enough once the shape is open, which shows that the limit depends on
    // closed-shape.
    Reset();
    EXPECT_TRUE(BuildHeader(R"(closed-shape="0")", R"(<point x="0" y="0"/><point x="10" y="0"/>)"))
        << builder->GetLastError();
}

TEST_F(MatrixHeaderTest, AClickInsideTheOutlineOpensTheEditBoxAtTheClickOverEverything)
{
    ASSERT_TRUE(BuildHeader(R"(textbox-w="80" textbox-h="16")", kTriangle)) << builder->GetLastError();
    auto& header = dynamic_cast<MatrixHeaderTextBox&>(Component("H"));
    JuceVelmaraLib::TextBoxControlled* box = header.GetEditBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParentComponent(), root.get());
    EXPECT_FALSE(box->isVisible());

    // Inside the header's rectangle but beyond the triangle's slanted edge: 80/100 + 15/20 = 1.55,
    // and points inside stay below 1.
    header.ComponentClicked(&header, MouseEventOf(header, {80.0f, 15.0f}, {80.0f, 15.0f}, false));
    EXPECT_FALSE(box->isVisible());

    // Here 10/100 + 5/20 = 0.35, so the click is inside the triangle.
    header.ComponentClicked(&header, MouseEventOf(header, {10.0f, 5.0f}, {10.0f, 5.0f}, false));
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->isAlwaysOnTop());
    // The header lies at (10, 20) and the click at (10, 5) within it, which gives (20, 25); the
    // size comes from textbox-w and textbox-h.
    EXPECT_EQ(box->getBounds(), juce::Rectangle<int>(20, 25, 80, 16));
    EXPECT_TRUE(box->IsEditing());

    header.TextChanged(box, true);
    EXPECT_FALSE(box->isVisible());
}

}  // namespace
}  // namespace Velmara::Tessaro::Testing
