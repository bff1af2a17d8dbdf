/*
 * Tests the older velocity curve editor between mouse events and the parameter model. The geometry
 * is chosen for easy numbers: corners range over 200 x 100 pixels, so a parameter value converts
 * to a pixel position without rounding. Tests check both ways, from a press or drag to the written
 * parameters, and from a model change to the points' positions.
 */
#include "jucevelmaralib/src/widgets/legacy/DeprecatedVelocityCurveEditor.h"

#include "jucevelmaralib/src/widgets/legacy/testing/LegacyWidgetsTest.h"

#include "jucevelmaralib/src/widgets/EnvelopeEditors/VelocityCurveEditor.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::MouseAt;

constexpr int kCount = 129;
// Each point takes two ids, x then y: 130 and 131 for point 0, 132 and 133 for point 1, up to 136
// and 137 for point 3.
constexpr int kFirstPair = 130;

// "velocitycurveeditor" 240 x 140 (40-pixel points: corners over 200 x 100) over the feedback
// parameters 1..128, the count 129 (five items) and four pairs from 130.
class DeprecatedVelocityCurveEditorTest : public Testing::LegacyWidgetsTest {
protected:
    DeprecatedVelocityCurveEditorTest()
    {
        for (int id = 1; id < kFirstPair + 8; ++id)
            model.Add(id, id == kCount ? 5 : 0);
        // Point 0 keeps (0, 0), the bottom left, and point 1 gets (1, 1), the top right.
        model.parameters[kFirstPair + 2].value = 1.0f;  // a diagonal stored
        model.parameters[kFirstPair + 3].value = 1.0f;
    }
    static std::string Element()
    {
        return R"(<velocitycurveeditor title="V" x="0" y="0" w="240" h="140">)" +
               Testing::VelocityParams(1, 8) + "</velocitycurveeditor>";
    }
    DeprecatedVelocityCurveEditor& BuildEditor()
    {
        EXPECT_TRUE(BuildLegacy(Element()));
        return Built<DeprecatedVelocityCurveEditor>("V");
    }
};

TEST_F(DeprecatedVelocityCurveEditorTest, OnlyTheOlderProductInCompatibilityModeGetsTheOlderEditor)
{
    struct Case {
        const char* what;
        std::string product;
        std::uint32_t flags;
        bool older;
    };
    // Only the product name and the flag together select the older editor; the other two rows each
    // lack one of them.
    const Case cases[] = {
        {"both", DeclarativeUI::UIBuilder::kCompatibilityProductName,
         DeclarativeUI::UIBuilder::kCompatibilityMode, true},
        {"no flag", DeclarativeUI::UIBuilder::kCompatibilityProductName, 0, false},
        {"another product", "Tessaro Center", DeclarativeUI::UIBuilder::kCompatibilityMode, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(BuildLegacy(Element(), c.product, c.flags)) << c.what;
        DeclarativeUI::SmartComponent& built = Built<DeclarativeUI::SmartComponent>("V");
        EXPECT_EQ(dynamic_cast<DeprecatedVelocityCurveEditor*>(&built) != nullptr, c.older) << c.what;
        EXPECT_EQ(dynamic_cast<VelocityCurveEditor*>(&built) != nullptr, !c.older) << c.what;
    }
}

TEST_F(DeprecatedVelocityCurveEditorTest, ItStartsAtTheCornersAndAPressAddsAPointUnderThePointer)
{
    DeprecatedVelocityCurveEditor& editor = BuildEditor();
    ASSERT_EQ(editor.GetPointCount(), 2);
    EXPECT_EQ(editor.GetPoint(0).getPosition(), juce::Point<int>(0, 100));
    EXPECT_EQ(editor.GetPoint(1).getPosition(), juce::Point<int>(200, 0));
    // The point is 40 pixels wide, so centring it on (120, 70) puts its corner at (100, 50). That
    // lies between the two end points, which makes it point 1.
    editor.mouseDown(MouseAt(editor, 120, 70));
    ASSERT_EQ(editor.GetPointCount(), 3);
    EXPECT_EQ(editor.GetPoint(1).getBounds(), juce::Rectangle<int>(100, 50, 40, 40))
        << "centred on the press";
    EXPECT_TRUE(editor.IsModified());
    // x is 100 / 200 and y is 1 - 50 / 100, both 0.5.
    EXPECT_FLOAT_EQ(model.parameters[kFirstPair + 2].value, 0.5f) << "unrounded corner / 200";
    EXPECT_FLOAT_EQ(model.parameters[kFirstPair + 3].value, 0.5f);
    // Three points out of four pairs.
    EXPECT_FLOAT_EQ(model.parameters[kCount].value, 0.75f);
}

TEST_F(DeprecatedVelocityCurveEditorTest, ADraggedPointStopsAtTheFarCorner)
{
    DeprecatedVelocityCurveEditor& editor = BuildEditor();
    editor.mouseDown(MouseAt(editor, 120, 70));
    auto& point = editor.GetPoint(1);
    // Positions in these events are relative to the point, so (20, 20) is its centre.
    point.mouseDown(MouseAt(point, 20, 20));
    // 380 pixels down from 50 would put the corner at 430; it stops at 140 - 40 = 100, where y is
    // 1 - 100 / 100 = 0.
    point.mouseDrag(MouseAt(point, 20, 400, 20, 20));
    EXPECT_EQ(point.getPosition(), juce::Point<int>(100, 100)) << "height - size at most";
    EXPECT_FLOAT_EQ(model.parameters[kFirstPair + 3].value, 0.0f);
}

TEST_F(DeprecatedVelocityCurveEditorTest, ANewCountResetsAndThePairsPlaceTheAddedPoints)
{
    DeprecatedVelocityCurveEditor& editor = BuildEditor();
    model.parameters[kFirstPair + 2].value = 0.25f;
    model.parameters[kFirstPair + 3].value = 0.5f;
    // Five items are numbered 0 to 4, and 0.7 * 4 = 2.8 is nearest to item 3.
    model.Set(kCount, 0.7f);  // item 3
    ASSERT_EQ(editor.GetPointCount(), 3);
    EXPECT_EQ(editor.GetPoint(2).getPosition(), juce::Point<int>(200, 100)) << "added at the bottom right";
    // Id 134 is the x of point 2. Its y, id 135, is still 0, so the point moves to the middle and
    // stays at the bottom.
    model.Set(kFirstPair + 4, 0.5f);
    EXPECT_EQ(editor.GetPoint(2).getPosition(), juce::Point<int>(100, 100));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
