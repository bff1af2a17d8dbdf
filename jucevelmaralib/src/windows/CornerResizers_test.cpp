/*
 * Drives the grips with made-up mouse events and compares the parent's bounds with sizes worked
 * out by hand. Attach puts a grip into the fixture's parent in the order that loading needs, and
 * Drag plays a press and one move without a release. Scale and display bottom are set by the
 * tests, so the results don't depend on the screen of the machine. The choice of a resolution is
 * checked on its own, through the static function.
 */
#include "jucevelmaralib/src/windows/CornerResizers.h"
#include "jucevelmaralib/src/windows/testing/WindowsTestSupport.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::SmartComponent;
using DeclarativeUI::Test::XmlFixture;

// A press at the corner and a drag by (dx, dy).
juce::MouseEvent DragBy(juce::Component& component, float dx, float dy)
{
    // The press stays at 5, 5 and only the current position moves, so DragOffset returns exactly
    // dx, dy.
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), {5.0f + dx, 5.0f + dy},
                            juce::ModifierKeys::leftButtonModifier, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &component,
                            &component, juce::Time(), {5.0f, 5.0f}, juce::Time(), 1, true);
}

// A 500 x 400 parent with a 20 x 20 corner; the displays end far below.
class CornerTest : public DeclarativeUI::Testing::SmartComponentTest {
protected:
    template <typename Corner>
    Corner& Attach(std::unique_ptr<Corner> made)
    {
        parent.setSize(500, 400);
        made->setBounds(480, 380, 20, 20);
        made->SetDisplayBottom([] { return 100000; });
        made->SetScaleProvider(&scale);
        parent.addAndMakeVisible(made.get());
        // The reference is taken before ownership moves to the parent and is valid until the
        // parent deletes the child.
        auto& corner = *made;
        parent.AddOwnedChild(std::move(made));
        // Has to follow the sizing and the adding to the parent, since it reads the parent's width
        // and registers as its listener.
        corner.UpdateAfterChildrenLoading();
        return corner;
    }

    template <typename Corner>
    juce::Rectangle<int> Drag(Corner& corner, float dx, float dy)
    {
        // The press must come first, as it stores the start size and sets the limits.
        corner.mouseDown(DragBy(corner, 0, 0));
        corner.mouseDrag(DragBy(corner, dx, dy));
        return parent.getBounds();
    }

    SmartComponent parent{"parent"};
    DeclarativeUI::Testing::FixedScale scale{1.0f};
};

TEST_F(CornerTest, TheScaleCornerKeepsTheRatioBetweenTheMinimumScaleAndTheUnscaledSize)
{
    scale.factor = 0.5f;
    auto& corner =
        Attach(std::make_unique<ScaleCornerComponent>("Corner", nullptr, std::vector<std::string>{}, 0.25f));
    EXPECT_EQ(corner.GetBaseWidth(), 500.0f);
    EXPECT_EQ(Drag(corner, -1000, -1000), juce::Rectangle<int>(0, 0, 250, 200));
    // The limits are derived from the size at the press, so each drag has to start from 500 x 400
    // again.
    parent.setSize(500, 400);
    EXPECT_EQ(Drag(corner, 1000, 1000), juce::Rectangle<int>(0, 0, 1000, 800));
    parent.setSize(500, 400);
    // The request is 600 x 410; at the ratio 1.25 a width of 600 needs a height of 480.
    EXPECT_EQ(Drag(corner, 100, 10), juce::Rectangle<int>(0, 0, 600, 480));
}

TEST_F(CornerTest, TheDisplaysLimitTheHeight)
{
    auto& corner =
        Attach(std::make_unique<ScaleCornerComponent>("Corner", nullptr, std::vector<std::string>{}, 0.25f));
    // The parent's top is at 0, so the room is 300, less than even its starting height of 400.
    corner.SetDisplayBottom([] { return 300; });
    EXPECT_EQ(Drag(corner, 0, 50).getHeight(), 300);
}

TEST_F(CornerTest, TheCornerFollowsTheParentsCorner)
{
    auto& corner = Attach(std::make_unique<ResizableCornerComponent>(
        "Corner", ResizableCornerComponent::Mode::free, 0, 0, 0x3fffffff));
    // No call to the grip is made here; it moves only because it listens to the parent.
    parent.setSize(700, 650);
    EXPECT_EQ(corner.getBounds().getBottomRight(), juce::Point<int>(700, 650));
}

TEST_F(CornerTest, ModesOfTheResizableCorner)
{
    using Mode = ResizableCornerComponent::Mode;
    // Each case drags by 60, 30. In uniform mode 560 x 430 is corrected to 560 / 1.25 = 448 high.
    const struct {
        Mode mode;
        juce::Rectangle<int> after;
    } cases[] = {
        {Mode::free, {0, 0, 560, 430}},
        {Mode::vertical, {0, 0, 500, 430}},
        {Mode::horizontal, {0, 0, 560, 400}},
        {Mode::uniform, {0, 0, 560, 448}},
    };
    for (const auto& c : cases) {
        parent.setBounds(0, 0, 500, 400);
        auto& corner = Attach(std::make_unique<ResizableCornerComponent>("Corner", c.mode, 0, 0, 0x3fffffff));
        EXPECT_EQ(Drag(corner, 60, 30), c.after) << static_cast<int>(c.mode);
        // Removes the grip so that the next case has the parent to itself.
        parent.DeleteOwnedChild(&corner);
    }
}

TEST_F(CornerTest, TheLimitsOfTheXmlAreScaled)
{
    scale.factor = 2.0f;
    XmlFixture xml(R"(<resizablecornercomponent resize-min-width="100" resize-min-height="20*5"
                                                resize-max-height="250"/>)");
    auto& corner = Attach(ResizableCornerComponent::Create(xml.Root(), "Corner", xml.shared));
    // Both minimums are 100 at scale 1, one of them through the expression, so scale 2 gives 200 x
    // 200.
    EXPECT_EQ(Drag(corner, -1000, -1000), juce::Rectangle<int>(0, 0, 200, 200));
    // Twice 250 gives 500. The width has no maximum, so only the height is compared.
    EXPECT_EQ(Drag(corner, 1000, 1000).getHeight(), 500);
}

TEST(ScaleCornerResolution, TheClosestDeclaredResolutionWinsAndTheFirstOnATie)
{
    const std::vector<DeclarativeUI::ResolutionEntry> resolutions = {
        {"100%", "100", 1000, 800}, {"75%", "75", 750, 600}, {"50%", "50", 500, 400}};
    // The entries stand for 1.0, 0.75 and 0.5 of the base width. The tie at 0.625 is exact,
    // because all these fractions are exact in binary.
    EXPECT_EQ(ScaleCornerComponent::ClosestResolution(resolutions, 1000.0f, 0.9f), 0u);
    EXPECT_EQ(ScaleCornerComponent::ClosestResolution(resolutions, 1000.0f, 0.625f), 1u);
    EXPECT_EQ(ScaleCornerComponent::ClosestResolution(resolutions, 1000.0f, 0.1f), 2u);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
