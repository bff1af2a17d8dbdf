/*
 * Builds small layout descriptions and checks the JUCE bounds they give to the container and its
 * children. The tests go through BuildLayout, which wraps options and items in a layout over
 * container C; most then change a size or a visibility and read the rectangles again. No test asks
 * for a new layout explicitly, so the reactions to setSize and setVisible are under test as well.
 * Descriptions that must be refused are checked through the builder's last error.
 */
#include "jucevelmaralib/src/actions/Layout/Layout.h"
#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"

#include <gmock/gmock.h>

#include <string>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::HasSubstr;

// A container C holding A, B and D (heights 10, 20, 30, widths 30, 30, 40) and a grandchild G.
constexpr const char* kLayoutComponents = R"(
    <smartcomponent title="C" x="0" y="0" w="100" h="100">
      <smartcomponent title="A" x="0" y="0" w="30" h="10"/>
      <smartcomponent title="B" x="0" y="0" w="30" h="20"/>
      <smartcomponent title="D" x="0" y="0" w="40" h="30"><smartcomponent title="G" x="0" y="0" w="5" h="5"/></smartcomponent>
    </smartcomponent>)";

class LayoutTest : public UIActionsTest {
protected:
    // The options land inside the opening layout tag as attributes and the items between the tags.
    // An empty options string therefore tests the defaults, which give a vertical layout.
    bool BuildLayout(const std::string& options, const std::string& items)
    {
        return BuildWith(kLayoutComponents,
                         R"(<layout title="L" component="C" )" + options + ">" + items + "</layout>");
    }
    juce::Rectangle<int> Bounds(const std::string& name) { return Component(name).getBounds(); }
};

// No item here sets a length, a ratio or a bound, so differences between the tests that use it
// come from the layout's own options.
constexpr const char* kThreeItems =
    R"(<smartcomponent title="A"/><smartcomponent title="B"/><smartcomponent title="D"/>)";

TEST_F(LayoutTest, AColumnStacksItsItemsAndFitsTheContainer)
{
    ASSERT_TRUE(BuildLayout("", kThreeItems)) << builder->GetLastError();
    // The heights add up to 10 + 20 + 30 = 60, so the container shrinks from its declared 100,
    // while the items are widened to its full 100.
    EXPECT_EQ(Component("C").getHeight(), 60);
    EXPECT_EQ(Bounds("A"), juce::Rectangle<int>(0, 0, 100, 10));
    EXPECT_EQ(Bounds("B"), juce::Rectangle<int>(0, 10, 100, 20));
    EXPECT_EQ(Bounds("D"), juce::Rectangle<int>(0, 30, 100, 30));

    // Hiding B takes its 20 out of the column: D moves up from 30 to 10 and the container drops
    // from 60 to 40. Showing it again has to restore both values.
    Component("B").setVisible(false);
    EXPECT_EQ(Bounds("D").getY(), 10);
    EXPECT_EQ(Component("C").getHeight(), 40);
    Component("B").setVisible(true);
    EXPECT_EQ(Bounds("D").getY(), 30);
    EXPECT_EQ(Component("C").getHeight(), 60);
}

TEST_F(LayoutTest, WithoutListeningAHiddenItemKeepsItsRoom)
{
    ASSERT_TRUE(BuildLayout(R"(listen-comps="0")", kThreeItems)) << builder->GetLastError();
    // With listen-comps at 0 the positions from the build stay in force, so D remains at 10 + 20 =
    // 30 although B is hidden.
    Component("B").setVisible(false);
    EXPECT_EQ(Bounds("D").getY(), 30);
    EXPECT_EQ(Component("C").getHeight(), 60);
}

TEST_F(LayoutTest, FlexibleItemsShareWhatTheFixedOnesLeave)
{
    ASSERT_TRUE(BuildLayout(R"(horizontal="1")",
                            R"(<smartcomponent title="A"/><smartcomponent title="B"/>
                               <smartcomponent title="D" fixed-length="1"/>)"))
        << builder->GetLastError();
    EXPECT_EQ(Component("C").getWidth(), 100);
    // D keeps its width of 40, which leaves 160 - 40 = 120, or 60 each for A and B. The
    // container's height of 30 replaces the items' own heights.
    Component("C").setSize(160, 30);
    EXPECT_EQ(Bounds("A"), juce::Rectangle<int>(0, 0, 60, 30));
    EXPECT_EQ(Bounds("B"), juce::Rectangle<int>(60, 0, 60, 30));
    EXPECT_EQ(Bounds("D"), juce::Rectangle<int>(120, 0, 40, 30));
}

TEST_F(LayoutTest, AKeepRatioItemFollowsTheContainersCrossSize)
{
    ASSERT_TRUE(BuildLayout(R"(horizontal="1")",
                            R"(<smartcomponent title="A" keep-ratio="1"/><smartcomponent title="B"/>)"))
        << builder->GetLastError();
    EXPECT_EQ(Bounds("A"), juce::Rectangle<int>(0, 0, 300, 100)) << "30 x 10 stretched to the height of 100";
    // At a height of 20 the 30 x 10 ratio gives A a width of 60, which leaves 100 - 60 = 40 for B.
    Component("C").setSize(100, 20);
    EXPECT_EQ(Bounds("A"), juce::Rectangle<int>(0, 0, 60, 20));
    EXPECT_EQ(Bounds("B"), juce::Rectangle<int>(60, 0, 40, 20)) << "the rest";
}

TEST_F(LayoutTest, LengthBoundsHoldWhenTheContainerChanges)
{
    // Without a bound A would get half the width, as B does. So 20 of 40 is raised to 50, 200 of
    // 400 is cut to 80, and 80 of 160 already satisfies the minimum of 50.
    const struct {
        const char* bound;
        int width;
        int expected;
    } cases[] = {
        {R"(min-length="50")", 40, 50},
        {R"(max-length="80")", 400, 80},
        {R"(min-length="50")", 160, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bound);
        Restart();
        ASSERT_TRUE(BuildLayout(R"(horizontal="1")", std::string(R"(<smartcomponent title="A" )") + c.bound +
                                                         R"(/><smartcomponent title="B"/>)"))
            << builder->GetLastError();
        Component("C").setSize(c.width, 30);
        EXPECT_EQ(Component("A").getWidth(), c.expected);
    }
}

TEST_F(LayoutTest, BadDescriptionsAreRefused)
{
    // G does exist, but as a child of D, so its case shows that the search for items stops at the
    // container's direct children.
    const struct {
        const char* options;
        const char* items;
        const char* error;
    } cases[] = {
        {"", R"(<smartcomponent title="A" keep-ratio="1" fixed-length="1"/>)",
         R"(Layout item  A: can't have both "keep-ratio" and ("fixed-length" or "min-length"))"},
        {"", R"(<smartcomponent title="G"/>)",
         "The layout child component G has not been found. Must be a DIRECT child of layout component C"},
        {"", R"(<item title="A"/>)", "[LAYOUT] Unknown node item"},
        {"", R"(<smartcomponent title="A" fixed-width="1"/>)",
         "Can't have items with fixed-width in a vertical layout."},
        {R"(horizontal="1")", R"(<smartcomponent title="A" min-height="3"/>)",
         "Can't have items with min-height in an horizontal layout."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        Restart();
        EXPECT_FALSE(BuildLayout(c.options, c.items));
        EXPECT_THAT(builder->GetLastError(), HasSubstr(c.error));
    }
    // An unknown container needs its own BuildWith call, because BuildLayout has C fixed as the
    // component.
    Restart();
    EXPECT_FALSE(BuildWith(kLayoutComponents, R"(<layout title="L" component="Nothing"/>)"));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("The layout component Nothing has not been found."));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
