/*
 * Checks the positionner by building a panel with two components, applying layouts through the
 * slot or a parameter, and comparing the resulting positions as text. The fixture supplies the
 * panel, the layouts and a default item list, and a test may replace the list or add options to
 * the opening tag. One test constructs the class directly to feed it fractions that are awkward to
 * get from markup. The last one goes through the faults that must stop a build, each with its
 * message.
 */
#include "jucevelmaralib/src/actions/Positionner/Positionner.h"
#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"

#include <gmock/gmock.h>

#include <limits>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::HasSubstr;

// A panel of 200 x 100 holding A (10, 20, 20 x 10) and B (60, 30, 20 x 10).
constexpr const char* kPanel = R"(<smartcomponent x="0" y="0" w="200" h="100" title="Panel">
    <smartcomponent x="10" y="20" w="20" h="10" title="A"/><smartcomponent x="60" y="30" w="20" h="10" title="B"/>
    </smartcomponent>)";

// "wide" puts A at half the width and hides B centred at 50; "narrow" puts A at the left edge.
constexpr const char* kLayouts = R"(
    <layout name="wide"><component name="A" x="PW / 2" y="10"/><component name="B" center-x="50" hide="true"/></layout>
    <layout name="narrow"><component name="A" x="0"/><component name="B"/></layout>
    <layout name="unused"><component name="A" x="5"/></layout>)";

class PositionnerTest : public UIActionsTest {
protected:
    // The default list has three items for two layouts, with "wide" at 0 and 2, and leaves
    // "unused" out. Because the layouts are written before the items, a test can pass further
    // "layout" nodes in the items text.
    bool BuildPositionner(const std::string& options, const std::string& items = R"(
        <layouts><item name="wide"/><item name="narrow"/><item name="wide"/></layouts>)")
    {
        return BuildWith(kPanel, R"(<positionner title="P" parent="Panel" )" + options + ">" + kLayouts +
                                     items + "</positionner>");
    }
    // "x,y" of the component, with "hidden" when it is not visible.
    std::string Place(const std::string& name)
    {
        SmartComponent& component = Component(name);
        return std::to_string(component.getX()) + "," + std::to_string(component.getY()) +
               (component.isVisible() ? "" : " hidden");
    }
};

TEST_F(PositionnerTest, TheSlotAppliesTheLayoutOfTheItemAndOtherIndexesChangeNothing)
{
    ASSERT_TRUE(BuildPositionner("")) << builder->GetLastError();
    EXPECT_EQ(Place("A"), "10,20");  // nothing is applied on load
    CallSlot<void(int)>("P", "UseLayout", 0);
    // PW / 2 is 100, a fraction of 0.5, and 0.5 * 200 gives 100 again; y is 10 / 100 * 100 = 10.
    EXPECT_EQ(Place("A"), "100,10");
    // The centre 50 minus half the width of 20 gives 40. With no y given, 30 is kept.
    EXPECT_EQ(Place("B"), "40,30 hidden");
    CallSlot<void(int)>("P", "UseLayout", 1);
    EXPECT_EQ(Place("A"), "0,20");  // y from the build-time position
    // "narrow" gives B neither a position nor "hide", so it returns to its build-time place and is
    // visible again.
    EXPECT_EQ(Place("B"), "60,30");
    // Index 3 is the first past the list. The positions of "narrow" must survive each of these
    // calls.
    for (int index : {-1, 3, 42}) {
        SCOPED_TRACE(index);
        CallSlot<void(int)>("P", "UseLayout", index);
        EXPECT_EQ(Place("A"), "0,20");
        EXPECT_EQ(Place("B"), "60,30");
    }
    CallSlot<void(int)>("P", "UseLayout", 2);  // a second item naming "wide"
    EXPECT_EQ(Place("A"), "100,10");
}

TEST_F(PositionnerTest, PositionsAreFractionsOfTheParentWhenApplied)
{
    ASSERT_TRUE(BuildPositionner("")) << builder->GetLastError();
    // The fractions date from 200 x 100: A's y is 20 / 100 * 300 = 60, and B goes to 60 / 200 *
    // 400 = 120 and 30 / 100 * 300 = 90.
    Component("Panel").setSize(400, 300);
    CallSlot<void(int)>("P", "UseLayout", 1);
    EXPECT_EQ(Place("A"), "0,60");
    EXPECT_EQ(Place("B"), "120,90");
}

TEST_F(PositionnerTest, ADeletedComponentIsLeftOut)
{
    ASSERT_TRUE(BuildPositionner("")) << builder->GetLastError();
    // "wide" still has an entry for B, so applying it must skip that one and place A.
    Component("Panel").DeleteOwnedChild(&Component("B"));
    CallSlot<void(int)>("P", "UseLayout", 0);
    EXPECT_EQ(Place("A"), "100,10");
}

// A parent without size at build time gives fractions that are not finite: they place at 0.
TEST_F(PositionnerTest, FractionsThatAreNotFinitePlaceAtTheOrigin)
{
    ASSERT_TRUE(BuildPositionner("")) << builder->GetLastError();
    const float infinite = std::numeric_limits<float>::infinity();
    const PositionnerEntry entry{"A", &Component("A"), infinite, std::numeric_limits<float>::quiet_NaN(),
                                 true};
    // The build above only supplies a real component A with a parent. The null parent is allowed,
    // because placing uses the component's own parent.
    Positionner positionner("Flat", {PositionnerLayout{"one", {entry}}}, {"one"}, nullptr);
    positionner.UseLayout(0);
    EXPECT_EQ(Place("A"), "0,0");
}

TEST_F(PositionnerTest, TheControlledFormFollowsTheParameterAndTheParentSize)
{
    Param(4).items = 3;
    // With three items, 0.5 is index 1, which names "narrow".
    Param(4).value = 0.5f;
    ASSERT_TRUE(BuildPositionner(R"(param="4")")) << builder->GetLastError();
    EXPECT_EQ(Place("A"), "0,20");  // applied once the interface is built
    Param(4).value = 0.0f;
    // The update is called by hand after the value is written. Index 0 is "wide".
    Action<PositionnerControlled>("P").UpdateViewFromModel(4);
    EXPECT_EQ(Place("A"), "100,10");
    // Resizing the panel is enough to reapply "wide": A goes to 0.5 * 400 = 200 and 0.1 * 200 =
    // 20, B to 0.2 * 400 = 80 and 0.3 * 200 = 60.
    Component("Panel").setSize(400, 200);
    EXPECT_EQ(Place("A"), "200,20");
    EXPECT_EQ(Place("B"), "80,60 hidden");
}

TEST_F(PositionnerTest, ConfigurationFaultsFailTheBuild)
{
    const auto layouts = [](const std::string& text) { return "<layouts>" + text + "</layouts>"; };
    // Each row holds the options and items for one build and a part of the expected message. The
    // usual layouts are always present, so one more "wide" is already a duplicate.
    const struct {
        const char* what;
        std::string options;
        std::string items;
        std::string message;
    } cases[] = {
        {"three items, two layouts", R"(param="4")", layouts(R"(<item name="wide"/><item name="narrow"/>)"),
         "[Positionner] P : expected 3 layouts children"},
        {"continuous parameter", R"(param="5")", layouts(R"(<item name="wide"/>)"),
         "[Positionner] P : associated parameter should be discrete"},
        {"item without layout", "", layouts(R"(<item name="tall"/>)"),
         "[Positionner] P - layout tall not found"},
        {"no list", "", "", "Node (layouts) required not defined"},
        {"twice the same layout", "", R"(<layout name="wide"/>)" + layouts(R"(<item name="wide"/>)"),
         "[Positionner] P - layout wide already found"},
        {"twice the same component", "",
         R"(<layout name="twice"><component name="A"/><component name="A" x="1"/></layout>)" + layouts(""),
         "[Positionner] P - layout twice - component A already found"},
        {"unknown component", "", R"(<layout name="lost"><component name="C"/></layout>)" + layouts(""),
         "Component C not found for Positionner P"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh state, so an error left by the previous row cannot satisfy
        // this one; the item count is then set again before the build.
        Restart();
        Param(4).items = 3;
        EXPECT_FALSE(BuildPositionner(c.options, c.items));
        EXPECT_THAT(builder->GetLastError(), HasSubstr(c.message));
    }
    Restart();
    // The parent is looked up before any layout is read, so the empty list plays no part in this
    // failure.
    EXPECT_FALSE(BuildWith(kPanel, R"(<positionner title="P" parent="Nope"><layouts/></positionner>)"));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("P: Component Nope not found."));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
