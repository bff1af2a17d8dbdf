/*
 * Builds a relative-positionner from XML over a fixed set of components, then compares the
 * target's bounds and visibility with literal strings. The cases cover the placement arithmetic,
 * the choice between conditions, adapted visibility, the deletion of a watched component and the
 * messages of rejected configurations.
 */
#include "jucevelmaralib/src/actions/RelativePositionner/RelativePositionner.h"
#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::HasSubstr;

// The target T (20 x 10), the references R (100, 100, 50 x 40) and S (0, 200, 30 x 30), and the
// enabling components G1 and G2.
constexpr const char* kRelativeComponents = R"(
    <smartcomponent x="0" y="0" w="20" h="10" title="T"/>
    <smartcomponent x="100" y="100" w="50" h="40" title="R"/><smartcomponent x="0" y="200" w="30" h="30" title="S"/>
    <smartcomponent x="0" y="0" w="5" h="5" title="G1"/><smartcomponent x="0" y="0" w="5" h="5" title="G2"/>)";

class RelativePositionnerTest : public UIActionsTest {
protected:
    // The title RP and the target T are fixed here; the error messages and the slot call below
    // rely on that title.
    bool BuildPositionner(const std::string& attributes, const std::string& children = "")
    {
        return BuildWith(kRelativeComponents, R"(<relative-positionner title="RP" comp="T" )" + attributes +
                                                  ">" + children + "</relative-positionner>");
    }
    // Gives "x y w h", with " hidden" appended for an invisible component, so one comparison
    // checks both.
    std::string Bounds(const std::string& name)
    {
        return Component(name).getBounds().toString().toStdString() +
               (Component(name).isVisible() ? "" : " hidden");
    }
};

TEST_F(RelativePositionnerTest, TheTargetTouchesTheSideShiftedByAFractionOfItsOwnSize)
{
    // T starts at (0, 0), and a side changes one axis only. Bottom with 0.5: y = 140 + 5 = 145.
    // Right with -0.5: x = 150 - 10 = 140, while adapt_size takes y 100 and height 40 from R.
    const struct {
        const char* attributes;
        const char* bounds;
    } cases[] = {
        {R"(reference_comp="R")", "0 90 20 10"},
        {R"(reference_comp="R" direction="top" adapt_size="true")", "100 90 50 10"},
        {R"(reference_comp="R" direction="bottom" offset="0.5")", "0 145 20 10"},
        {R"(reference_comp="R" direction="left" offset="0.26")", "85 0 20 10"},  // 5.2 rounds to 5
        {R"(reference_comp="R" direction="right" offset="-0.5" adapt_size="1")", "140 100 20 40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        Restart();
        ASSERT_TRUE(BuildPositionner(c.attributes)) << builder->GetLastError();
        EXPECT_EQ(Bounds("T"), c.bounds);
    }
}

TEST_F(RelativePositionnerTest, TheFirstConditionWhoseComponentIsVisibleWinsAndFollowsChanges)
{
    ASSERT_TRUE(BuildPositionner("", R"(<condition reference_comp="R" if_comp="G1" direction="bottom"/>
        <condition reference_comp="S" if_comp="G2" direction="right"/>)"))
        << builder->GetLastError();
    EXPECT_EQ(Bounds("T"), "0 140 20 10");  // both visible: the first
    // The second condition takes over: x becomes the right edge of S, 0 + 30. The y of 140 is left
    // from the first placement, as a right side sets only x.
    Component("G1").setVisible(false);
    EXPECT_EQ(Bounds("T"), "30 140 20 10");
    Component("S").setTopLeftPosition(10, 220);
    EXPECT_EQ(Bounds("T"), "40 140 20 10");
    Component("G2").setVisible(false);  // none applies: the target stays
    Component("S").setTopLeftPosition(0, 0);
    EXPECT_EQ(Bounds("T"), "40 140 20 10");
}

TEST_F(RelativePositionnerTest, AdaptedVisibilityHidesTheTargetWhichThenStaysWhereItWas)
{
    ASSERT_TRUE(BuildPositionner(R"(reference_comp="R" direction="bottom")")) << builder->GetLastError();
    // adapt_visibility is on by default, so hiding R hides T.
    Component("R").setVisible(false);
    EXPECT_EQ(Bounds("T"), "0 140 20 10 hidden");
    // R moves while T is hidden, so T keeps y 140. Showing R again places T at its new bottom
    // edge, 0 + 40.
    Component("R").setTopLeftPosition(100, 0);
    EXPECT_EQ(Bounds("T"), "0 140 20 10 hidden");
    Component("R").setVisible(true);
    EXPECT_EQ(Bounds("T"), "0 40 20 10");
}

TEST_F(RelativePositionnerTest, AfterAWatchedComponentIsDeletedNothingMoves)
{
    ASSERT_TRUE(BuildPositionner("", R"(<condition reference_comp="R" if_comp="G1"/>)"))
        << builder->GetLastError();
    // G1 only enables the condition, yet its deletion ends all placement. Otherwise the slot call
    // would put T at y 90, above R.
    root->DeleteOwnedChild(&Component("G1"));
    Component("T").setTopLeftPosition(1, 1);
    CallSlot<void()>("RP", "reposition");
    EXPECT_EQ(Bounds("T"), "1 1 20 10");
}

TEST_F(RelativePositionnerTest, ConfigurationFaultsFailTheBuild)
{
    const struct {
        const char* attributes;
        const char* message;
    } cases[] = {
        {R"(reference_comp="R" direction="Top")", "Direction Top unknown for Positionner RP"},
        {R"(offset="0.5")", "reference_comp is mandatory for repositionner RP"},
        {R"(reference_comp="Q")", "Component Q not found for Positionner RP"},
        {R"(reference_comp="R" if_comp="H")", "Component H not found for Positionner RP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        Restart();
        EXPECT_FALSE(BuildPositionner(c.attributes));
        EXPECT_THAT(builder->GetLastError(), HasSubstr(c.message));
    }
    Restart();
    // Written out in full because BuildPositionner fixes the target to T.
    EXPECT_FALSE(BuildWith(kRelativeComponents, R"(<relative-positionner title="RP" comp="U"/>)"));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("Component U not found for Positionner RP"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
