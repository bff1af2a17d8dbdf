/*
 * Checks the patch panel from outside: components are built from XML, driven by synthetic mouse
 * events, model changes, slots and a manual clock, and judged by the parameter values, cable
 * geometry and menu texts that result. The fixture's layout is fixed, so drop points can be given
 * as plain manager coordinates. Menu tests use a derived fixture whose presenter answers each
 * popup with a preset id. The last tests drive a cable or its style directly, without a manager.
 */
#include "jucevelmaralib/src/widgets/Pads/CableManager.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"
#include "jucevelmaralib/src/widgets/Pads/Cable.h"
#include "jucevelmaralib/src/widgets/Pads/PadComponents.h"
#include "jucevelmaralib/src/widgets/SmallEditors/CableJacks.h"
#include "jucevelmaralib/src/widgets/SmallEditors/testing/SelectionWidgetsTest.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::MouseAt;

constexpr int kFirstInput = 71;  // three inputs, 71..73
// With four items, index k is held as the normalised value k / 3: LFO is 1/3, ENV 2/3 and OSC 1.
// The tests give their values in that form.
const std::vector<std::string> kItems{"None", "LFO", "ENV", "OSC"};

// Three inputs (20 x 20 at x 20, y 20 / 80 / 140) over parameters with the items None, LFO, ENV and
// OSC, none-index 0; an output per item at x 340, y 20 / 80 / 140 / 200, coloured red (None), green
// (LFO), blue (ENV) and white (OSC).
class CableManagerTest : public Testing::SelectionWidgetsTest {
protected:
    CableManagerTest()
    {
        // The parameters are in the model before a test builds its manager, which requires them to
        // be discrete. The names reappear as headers of the input menus.
        for (int i = 0; i < 3; ++i) {
            model.AddTexts(kFirstInput + i, kItems);
            model.parameters[kFirstInput + i].name = "Input " + std::to_string(i + 1);
        }
    }
    // Runs before the fixture's own members are destroyed, so the components and their timers are
    // gone while the clock still exists.
    ~CableManagerTest() override { DestroyComponents(); }
    void RegisterMore(Testing::ModelBuilder& more) override { RegisterPadComponents(more.GetFactory()); }

    static std::string Params(int count = 3)
    {
        std::string list;
        for (int i = 0; i < count; ++i)
            list += R"(<multiple_params param=")" + std::to_string(kFirstInput + i) + R"("/>)";
        return list;
    }
    // Titles count from 1 while the indices count from 0. The jack centres, used as drop points
    // below, are (30, 30), (30, 90) and (30, 150).
    static std::string Inputs(int count = 3)
    {
        std::string jacks;
        for (int i = 0; i < count; ++i)
            jacks += R"(<cableinput title="Patch In )" + std::to_string(i + 1) + R"(" x="20" y=")" +
                     std::to_string(20 + 60 * i) + R"(" w="20" h="20" param=")" +
                     std::to_string(kFirstInput + i) + R"("/>)";
        return jacks;
    }
    // One jack per target, so a shorter list leaves later outputs out. With the default list,
    // "Patch Out 3" targets ENV, index 2, and has its centre at (350, 150).
    static std::string Outputs(const std::vector<std::string>& targets = kItems)
    {
        const char* colours[] = {"ffff0000", "ff00ff00", "ff0000ff", "ffffffff"};
        std::string jacks;
        for (std::size_t k = 0; k < targets.size(); ++k)
            jacks += R"(<cableoutput title="Patch Out )" + std::to_string(k + 1) + R"(" x="340" y=")" +
                     std::to_string(20 + 60 * k) + R"(" w="20" h="20" out-target=")" + targets[k] +
                     R"(" cable-color=")" + colours[k % 4] + R"("/>)";
        return jacks;
    }
    static std::string Manager(
        const std::string& attributes = R"(nb-inputs="3" nb-outputs="4" none-index="0")",
        const std::string& children = Params() + Inputs() + Outputs())
    {
        return R"(<cablemanager title="Patch" x="0" y="0" w="400" h="300" )" + attributes + ">" + children +
               "</cablemanager>";
    }
    CableManager& BuildManager(const std::string& xml = Manager())
    {
        EXPECT_TRUE(BuildComponents(xml));
        return Built<CableManager>("Patch");
    }
    DeclarativeUI::SmartComponent& Jack(const std::string& name) { return Component("Patch " + name); }
    // A press on the jack, dragged to (x, y) of the manager and released there.
    void DragTo(const std::string& from, int x, int y)
    {
        DeclarativeUI::SmartComponent& jack = Jack(from);
        // Mouse events are relative to the jack. For "In 1" at (20, 20), a drop at (350, 150)
        // becomes (330, 130).
        const auto at = juce::Point<int>(x, y) - jack.getPosition();
        const auto fx = static_cast<float>(at.x);
        const auto fy = static_cast<float>(at.y);
        // The first drag event starts the gesture and the second takes the branch that moves the
        // cable's end, so both paths of MouseDragged run before the release.
        jack.mouseDrag(MouseAt(jack, 10, 12, 10, 10));
        jack.mouseDrag(MouseAt(jack, fx, fy, 10, 10));
        jack.mouseUp(MouseAt(jack, fx, fy, 10, 10));
    }
    void RightClick(const std::string& jack)
    {
        // The click is delivered by the release, with the right button still among the modifiers,
        // which is what ComponentClicked tests for.
        Jack(jack).mouseUp(MouseAt(Jack(jack), 5, 5, juce::ModifierKeys::rightButtonModifier));
    }
    // Shown on the desktop, with the pointer parked away from it: the cables give way to the
    // pointer, which an earlier test on the same display may have left over the window.
    void Show()
    {
        root->setVisible(true);
        // A component without a parent counts as showing only once it is on the desktop, and
        // VisibilityChanged ignores hidden jacks until the manager is showing.
        root->addToDesktop(0);
        const juce::Point<int> away =
            juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->totalArea.getBottomRight() -
            juce::Point<int>(1, 1);
        juce::Desktop::setMousePosition(away);
        ASSERT_FALSE(root->getScreenBounds().expanded(100).contains(away)) << "the display is too small";
    }
    float Value(int input) const { return model.parameters.at(kFirstInput + input).value; }

    DeclarativeUI::Testing::ManualWidgetClock clock;
};

// Each case upsets the setup in one way and expects the build to fail with its own message. An
// output's target must be an item whose index is below nb-outputs: with two outputs LFO (1) fits,
// so a missing second jack is what gets reported, while OSC (3) is refused for its index.
TEST_F(CableManagerTest, ConfigurationErrorsFailTheBuild)
{
    model.Add(80);  // continuous
    const struct {
        std::string xml;
        std::string message;
    } cases[] = {
        {Manager(R"(nb-inputs="2" nb-outputs="4" none-index="0")"),
         "Cable Manager - The number of cable inputs does not match the number of parameters"},
        {Manager(R"(nb-outputs="4" none-index="0")"), "Attribute (nb-inputs) required not defined"},
        {Manager(R"(nb-inputs="0" nb-outputs="1" none-index="0")", Outputs({"LFO"})),
         "Cable Manager - Cable outputs need at least one cable input, whose parameter lists their targets"},
        {Manager(R"(nb-inputs="1" nb-outputs="4" none-index="0")", R"(<multiple_params param="80"/>)"),
         "should be discrete"},
        {Manager(R"(nb-inputs="3" nb-outputs="4" none-index="0")", Params() + Inputs(2) + Outputs()),
         "Cable Manager - Cable input not found: Patch In 3"},
        {Manager(R"(nb-inputs="2" nb-outputs="3" none-index="0")",
                 Params(2) + Inputs(1) +
                     R"(<cableinput title="Patch In 2" x="0" y="0" w="9" h="9" param="73"/>)" + Outputs()),
         "Cable Manager - Param id for cable input: Patch In 2 not found in the cable manager param list"},
        {Manager(R"(nb-inputs="3" nb-outputs="2" none-index="0")", Params() + Inputs() + Outputs({"LFO"})),
         "Cable Manager - Cable output not found: Patch Out 2"},
        {Manager(R"(nb-inputs="3" nb-outputs="1" none-index="0")", Params() + Inputs() + Outputs({"VCA"})),
         "Cable Manager - Target : VCA, for cable ouput: Patch Out 1 not found in the cable manager out "
         "target list"},
        {Manager(R"(nb-inputs="3" nb-outputs="2" none-index="0")",
                 Params() + Inputs() + Outputs({"LFO", "OSC"})),
         "Cable Manager - Target : OSC, for cable ouput: Patch Out 2 is item 3, past the 2 outputs"},
        {Manager(R"(nb-inputs="3" nb-outputs="4" none-index="0" gravity="heavy")"),
         "Cable Manager - Attribute gravity is not a number: heavy"},
    };
    for (const auto& c : cases)
        EXPECT_THAT(BuildError(c.xml), HasSubstr(c.message)) << c.message;
}

TEST_F(CableManagerTest, ReadsItsSimulationAttributes)
{
    const CableManager& manager =
        BuildManager(Manager(R"(nb-inputs="3" nb-outputs="4" none-index="0" gravity="250" mass="0.5" )"
                             R"(finger_active="0" finger_strength="30")"));
    EXPECT_EQ(manager.GetPhysics().gravity, 250);
    EXPECT_EQ(manager.GetPhysics().mass, 0.5);
    EXPECT_FALSE(manager.GetPhysics().fingerActive);
    EXPECT_EQ(manager.GetPhysics().fingerStrength, 30);
}

TEST_F(CableManagerTest, DragsBetweenJacksPatchTheInputs)
{
    // The drop points are jack centres except (200, 250), which lies on no jack. Out 3 is ENV, so
    // the first case ends at 2/3; Out 4 is OSC, so In 3 ends at 1. A picked-up cable carries its
    // index 1 to In 2 and leaves In 1 at 0; dropped on nothing, it is simply lost. An input
    // dropped on an input connects neither.
    const struct {
        const char* what;
        float before[3];
        const char* from;
        juce::Point<int> to;
        float after[3];
    } cases[] = {
        {"unconnected input onto an output", {0, 0, 0}, "In 1", {350, 150}, {2.0f / 3, 0, 0}},
        {"output onto an input", {0, 0, 0}, "Out 4", {30, 150}, {0, 0, 1}},
        {"picked up and dropped on another input", {1.0f / 3, 0, 0}, "In 1", {30, 90}, {0, 1.0f / 3, 0}},
        {"picked up and dropped elsewhere", {1.0f / 3, 0, 0}, "In 1", {200, 250}, {0, 0, 0}},
        {"unconnected input dropped on an input", {0, 0, 0}, "In 1", {30, 90}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        // The previous case's drag has changed the model, so all three values are set again before
        // the next build.
        for (int i = 0; i < 3; ++i)
            model.parameters[kFirstInput + i].value = c.before[i];
        CableManager& manager = BuildManager();
        DragTo(c.from, c.to.x, c.to.y);
        EXPECT_THAT((std::vector<float>{Value(0), Value(1), Value(2)}),
                    ElementsAre(::testing::FloatEq(c.after[0]), ::testing::FloatEq(c.after[1]),
                                ::testing::FloatEq(c.after[2])))
            << c.what;
        EXPECT_EQ(manager.GetDragMode(), CableManager::DragMode::none) << c.what;
        EXPECT_FALSE(manager.GetCurrentCable().GetStyle().isVisible()) << c.what;
    }
}

TEST_F(CableManagerTest, ADropDrawsTheCableInTheOutputsColour)
{
    CableManager& manager = BuildManager();
    // The point is the centre of Out 2, which targets LFO and is green.
    DragTo("In 1", 350, 90);
    const CableStyle& style = manager.GetCable(0).GetStyle();
    EXPECT_TRUE(style.isVisible());
    EXPECT_FLOAT_EQ(Value(0), 1.0f / 3);
    // The top of the ramp is lightened towards white, so red and blue need not be 0 for a green
    // cable; they are only expected to be equal.
    EXPECT_GT(style.GetRampColour(255).getGreen(), 200);
    EXPECT_EQ(style.GetRampColour(255).getRed(), style.GetRampColour(255).getBlue());
    const std::pair<int, int> start = style.GetScreenPoints().front();
    EXPECT_EQ(start, std::make_pair(30, 30)) << "from the input's centre";
    EXPECT_EQ(style.GetScreenPoints().back(), std::make_pair(350, 90)) << "to the output's";
    EXPECT_EQ(style.GetThickness(), 20) << "as wide as the inputs";
}

TEST_F(CableManagerTest, DuringADragTheTargetsLightUpAndTheCableFollowsThePointer)
{
    CableManager& manager = BuildManager();
    std::vector<int> heights;
    Testing::ConnectSignal<void(int)>(manager, "ComponentDraggedY", [&](int y) { heights.push_back(y); });
    DeclarativeUI::SmartComponent& input = Jack("In 2");
    input.mouseDrag(MouseAt(input, 12, 12, 10, 10));
    input.mouseDrag(MouseAt(input, 200, 40, 10, 10));
    // In 2 is at index 0, the none-index. Out 1 sits at that index and lends the cable its red,
    // yet the drag counts as one from an unconnected input, so the outputs light up and the other
    // inputs do not.
    EXPECT_EQ(manager.GetDragMode(), CableManager::DragMode::fromUnconnectedInput);
    EXPECT_TRUE(Jack("Out 1").HasBorder());
    EXPECT_FALSE(Jack("In 1").HasBorder());
    EXPECT_TRUE(manager.GetCurrentCable().GetStyle().isVisible());
    // In 2 is at (20, 80), so the second event at (200, 40) is (220, 120) in the manager, and the
    // first, at height 12, gives 92.
    EXPECT_EQ(manager.GetCurrentCable().GetSimulation().GetPoints().back().x, 220);
    EXPECT_THAT(heights, ElementsAre(92, 120)) << "in the manager";
    EXPECT_GT(manager.GetCurrentCable().GetStyle().GetRampColour(255).getRed(), 200) << "None's colour";
    // No jack lies at (220, 120), so nothing is connected, but the highlight must go all the same.
    input.mouseUp(MouseAt(input, 200, 40, 10, 10));
    EXPECT_FALSE(Jack("Out 1").HasBorder());
}

TEST_F(CableManagerTest, ACableFromAnIndexWithoutOutputIsStillVisible)
{
    // No output targets None here, so index 0 has no jack to take a colour from and the cable
    // falls back to a grey, seen as equal red and blue.
    CableManager& manager =
        BuildManager(Manager(R"(nb-inputs="3" nb-outputs="4" none-index="0")",
                             Params() + Inputs() + Outputs({"LFO", "LFO", "ENV", "OSC"})));
    DeclarativeUI::SmartComponent& input = Jack("In 1");
    input.mouseDrag(MouseAt(input, 200, 40, 10, 10));
    const juce::Colour colour = manager.GetCurrentCable().GetStyle().GetRampColour(255);
    EXPECT_TRUE(colour.isOpaque());
    EXPECT_EQ(colour.getRed(), colour.getBlue());
    input.mouseUp(MouseAt(input, 200, 40, 10, 10));
}

TEST_F(CableManagerTest, CablesFollowTheParametersAndHiddenJacks)
{
    CableManager& manager = BuildManager();
    // Needed before any jack is hidden: while the manager is not showing, hiding one would leave
    // the values alone.
    Show();
    model.Set(kFirstInput, 1.0f / 3);
    model.Set(kFirstInput + 1, 1.0f / 3);
    model.Set(kFirstInput + 2, 1.0f);
    EXPECT_TRUE(manager.GetCable(0).GetStyle().isVisible());
    EXPECT_TRUE(manager.GetCable(2).GetStyle().isVisible());
    // Out 2 is index 1 and feeds the first two inputs, so both return to 0. In 3 is at index 3 and
    // must keep its value.
    Jack("Out 2").setVisible(false);
    EXPECT_EQ(Value(0), 0);
    EXPECT_EQ(Value(1), 0);
    EXPECT_FALSE(manager.GetCable(0).GetStyle().isVisible());
    EXPECT_FLOAT_EQ(Value(2), 1.0f) << "patched to another output";
    Jack("In 3").setVisible(false);
    EXPECT_EQ(Value(2), 0);
}

TEST_F(CableManagerTest, TheTimerLetsShownCablesSagAndSettledOnesStayPut)
{
    model.parameters[kFirstInput].value = 1.0f / 3;
    CableManager& manager = BuildManager();
    Show();
    const auto middle = [&] { return manager.GetCable(0).GetStyle().GetScreenPoints()[20].second; };
    // Taken before the clock moves, when the cable has not been stepped and still runs straight
    // between its jacks.
    const int straight = middle();
    // One second is 40 ticks of 25 ms. Heights grow downwards, so a sagging cable has a larger
    // value.
    clock.Advance(1000);
    EXPECT_GT(middle(), straight + 5);
    // Another 2400 ticks let the swinging die down; after that, 40 more must not move a single
    // screen point.
    clock.Advance(60'000);
    const std::vector<std::pair<int, int>> settled = manager.GetCable(0).GetStyle().GetScreenPoints();
    clock.Advance(1000);
    EXPECT_EQ(manager.GetCable(0).GetStyle().GetScreenPoints(), settled);
    EXPECT_EQ(manager.GetCable(1).GetStyle().GetScreenPoints().front(), std::make_pair(0, 0))
        << "a hidden cable is not stepped";
}

class CableManagerMenuTest : public CableManagerTest {
protected:
    // The numbers in an input group are input indices, so "Voices" holds the first two inputs. In
    // an output group they are item indices, so "Modulators" holds LFO and ENV. "Bad" has no
    // display-order, and the menus expected below do not list it.
    static std::string WithMenus()
    {
        return Manager(
            R"(nb-inputs="3" nb-outputs="4" none-index="0")",
            Params() + Inputs() + Outputs() +
                R"(<input-submenu title="Voices" display-order="0_1"/><input-submenu title="Extra" )"
                R"(display-order="2"/><output-submenu title="Modulators" display-order="1_2"/>)"
                R"(<output-submenu title="Sources" display-order="3"/><output-submenu title="Bad"/>)");
    }

    // Answers every menu with `answer`, keeping its top-level texts ("(off) " before a disabled one,
    // "---" for a separator).
    int answer = 0;
    int menusShown = 0;
    std::vector<std::string> shown;
    Testing::ScopedMenuPresenter presenter{[this](juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
        ++menusShown;
        // Only the most recent menu is kept; menusShown counts them all.
        shown.clear();
        for (juce::PopupMenu::MenuItemIterator entries(menu); entries.next();) {
            const juce::PopupMenu::Item& item = entries.getItem();
            shown.push_back(item.isSeparator ? "---"
                                             : (item.isEnabled ? "" : "(off) ") + item.text.toStdString());
        }
        return answer;
    }};
};

TEST_F(CableManagerMenuTest, AnOutputsMenuPatchesAndRemovesItsInputs)
{
    model.parameters[kFirstInput].value = 1.0f / 3;
    model.parameters[kFirstInput + 2].value = 1.0f / 3;
    BuildManager(WithMenus());
    // Out 2 feeds the first and third inputs, and the single action must clear both.
    answer = kRemoveConnectionId;
    RightClick("Out 2");
    EXPECT_THAT(shown, ElementsAre("LFO", "Voices", "Extra", "---", "Remove Connections"));
    EXPECT_EQ(Value(0), 0);
    EXPECT_EQ(Value(2), 0);
    // In an output's menu the id is kFirstChoiceId plus the input index, so 1 is the second input.
    // Out 3 is index 2, hence 2/3.
    answer = kFirstChoiceId + 1;  // input 2
    RightClick("Out 3");
    EXPECT_FLOAT_EQ(Value(1), 2.0f / 3);
}

TEST_F(CableManagerMenuTest, AnInputsMenuRepatchesIt)
{
    model.parameters[kFirstInput].value = 2.0f / 3;
    BuildManager(WithMenus());
    // In an input's menu the offset is the item index instead: 3 is OSC, which moves the input
    // from 2/3 to 1.
    answer = kFirstChoiceId + 3;
    RightClick("In 1");
    EXPECT_THAT(shown, ElementsAre("Input 1", "Modulators", "Sources", "---", "Remove Connection"));
    EXPECT_FLOAT_EQ(Value(0), 1.0f);
}

TEST_F(CableManagerMenuTest, RemoveConnectionWritesTheManagersNoneIndex)
{
    model.parameters[kFirstInput].value = 1.0f;
    BuildManager(WithMenus());
    answer = kRemoveConnectionId;
    RightClick("In 1");
    // The jack sets no none-index of its own, so the manager's 0 is used. Comparing the list of
    // writes also shows that exactly one value was written.
    EXPECT_EQ(model.Writes(kFirstInput), std::vector<float>{0.0f}) << "not -1 / 3";
}

TEST_F(CableManagerMenuTest, BypassIsOfferedToAnUnconnectedInputWithABypassIndex)
{
    // Without submenu children the menu is just its header, a separator and the action. The input
    // is at index 0, so the bypass is offered in place of a removal, and choosing it connects item
    // 3, the value 1.
    BuildManager(Manager(R"(nb-inputs="1" nb-outputs="4" none-index="0")",
                         Params(1) +
                             R"(<cableinput title="Patch In 1" x="20" y="20" w="20" h="20" param="71" )"
                             R"(bypass-index="3"/>)" +
                             Outputs()));
    answer = kBypassConnectionId;
    RightClick("In 1");
    EXPECT_THAT(shown, ElementsAre("Input 1", "---", "Bypass Default Connection"));
    EXPECT_FLOAT_EQ(Value(0), 1.0f);
}

TEST_F(CableManagerMenuTest, SlotsGreyOutGroups)
{
    CableManager& manager = BuildManager(WithMenus());
    using DeclarativeUI::Testing::CallSlot;
    // The arguments are the group's index and the enabled flag, so this greys "Voices", the first
    // input group.
    CallSlot<void(int, int)>(manager, "SetInputSubMenuEnabled", 0, 0);
    CallSlot<void(int, int)>(manager, "SetInputSubMenuEnabled", 2, 0);  // no third group: nothing
    CallSlot<void(int, int)>(manager, "SetOutputSubMenuEnabled", 1, 0);
    RightClick("Out 2");
    // Nothing is patched, so there is no removal to offer and the separator is gone with it.
    EXPECT_THAT(shown, ElementsAre("LFO", "(off) Voices", "Extra"));
    RightClick("In 1");
    EXPECT_THAT(shown, ElementsAre("Input 1", "Modulators", "(off) Sources"));
}

// A left release still reaches MouseUp, but without a drag it patches nothing, and
// ComponentClicked returns before building a menu.
TEST_F(CableManagerMenuTest, ALeftClickOpensNoMenu)
{
    BuildManager(WithMenus());
    Jack("Out 1").mouseUp(MouseAt(Jack("Out 1"), 5, 5));
    EXPECT_EQ(menusShown, 0);
}

// Output groups index the four items and input groups the three inputs, so 3 is out of range only
// for an input group. "0_1_2_3" is refused although each of its indices names an item.
TEST_F(CableManagerTest, DisplayOrdersAreChecked)
{
    const struct {
        const char* element;
        const char* order;
        const char* message;
    } cases[] = {
        {"output-submenu", "0_7",
         "display-order 0_7 attribute on component Patch out of order for indexParam 7"},
        {"output-submenu", "0_1_2_3", "display-order 0_1_2_3 attribute on component Patch not well formed"},
        {"input-submenu", "0_3",
         "display-order 0_3 attribute on component Patch out of order for indexParam 3"},
        {"input-submenu", "0_1_2_0_1", "not well formed (idxVstX_idxVstY_...)"},
        {"input-submenu", "0_x", "display-order 0_x attribute on component Patch not well formed"},
    };
    for (const auto& c : cases)
        EXPECT_THAT(BuildError(Manager(R"(nb-inputs="3" nb-outputs="4" none-index="0")",
                                       Params() + Inputs() + Outputs() + "<" + c.element +
                                           R"( title="G" display-order=")" + c.order + R"("/>)")),
                    HasSubstr(c.message))
            << c.order;
}

TEST_F(CableManagerTest, ACableRestsAtEightyPercentAndFadesUnderALingeringPointer)
{
    CablePhysics physics;
    // Turned off so that the pointer does not push the cable. The fade below happens all the same,
    // so it does not depend on this flag.
    physics.fingerActive = false;
    physics.gravity = 0;  // the cable stays on its line, under the pointer
    Cable cable("Cable", {0, 100}, {200, 100}, physics);
    const auto alpha = [&] { return cable.GetStyle().getAlpha(); };
    cable.Step(1000);
    EXPECT_NEAR(alpha(), 0.8f, 0.005f);
    // Set after the cable was built and still expected to take effect, so the cable works on this
    // very object. The point is 10 pixels below the line.
    physics.fingerX = 100;
    physics.fingerY = 110;
    // The step at 1300 comes 300 ms after the previous one, which is not enough to start the fade;
    // at 1325 the alpha has dropped by 0.1. JUCE stores alpha in 8 bits, steps of about 0.004,
    // hence the tolerance.
    cable.Step(1300);
    EXPECT_NEAR(alpha(), 0.8f, 0.005f) << "not yet 300 ms near";
    cable.Step(1325);
    EXPECT_NEAR(alpha(), 0.7f, 0.005f);
}

// The bounds are the box around the points widened by 10 pixels on each side: x from 100 to 300
// and y from 50 to 80 give (90, 40) with size 220 x 50. In the second case the edges drift by 3,
// 4, 5 and 0 pixels, so the old box stays.
TEST_F(CableManagerTest, TheStyleFollowsTheCablesBoxOnlyWhenAnEdgeDriftsByMoreThanFivePixels)
{
    CablePhysics physics;
    CableSimulation line{physics};
    CableStyle style("Cable");
    const struct {
        juce::Point<int> from, to;
        juce::Rectangle<int> bounds;
    } cases[] = {
        {{100, 50}, {300, 80}, {90, 40, 220, 50}},
        {{103, 54}, {305, 80}, {90, 40, 220, 50}},  // edges within 5 px: stays
        {{100, 50}, {306, 80}, {90, 40, 226, 50}},  // the right edge 6 px out: follows
    };
    // The cases depend on their order, since one style is kept throughout and each drift is
    // measured from the bounds it already has.
    for (const auto& c : cases) {
        line.Reset(c.from.x, c.from.y, c.to.x, c.to.y);
        style.SetPoints(line.GetPoints());
        EXPECT_EQ(style.getBounds(), c.bounds) << c.to.x;
    }
    // Screen points stay in the coordinates passed in, not relative to the style's own corner at
    // (90, 40).
    EXPECT_EQ(style.GetScreenPoints().front(), std::make_pair(100, 50));
}

TEST_F(CableManagerTest, TheStyleShadesItsColourFromDarkToLight)
{
    CableStyle style("Cable");
    style.SetColour(juce::Colour(0xff808080));
    // The ramp starts at half the colour, 0x80 becoming 0x40, ends at white for this grey and
    // brightens in between.
    EXPECT_EQ(style.GetRampColour(0), juce::Colour(0xff404040));
    EXPECT_EQ(style.GetRampColour(255), juce::Colour(0xffffffff));
    EXPECT_LT(style.GetRampColour(100).getRed(), style.GetRampColour(200).getRed());
    EXPECT_TRUE(style.GetRampColour(128).isOpaque());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
