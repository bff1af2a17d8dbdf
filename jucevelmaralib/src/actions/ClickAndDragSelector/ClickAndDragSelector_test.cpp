/*
 * Drives a row of four controls through whole mouse gestures and checks which of them the selector
 * hands the drag to. The fixture turns a control template into a layout, then a gesture sends its
 * press, moves and release to S0 alone, so a change in S1 to S3 has to come from the selector. The
 * tests read the outcome from parameters, toggle states and log lines. Each layout is built after
 * a Reset, which lets one test run through several control types or faulty declarations.
 */
#include "jucevelmaralib/src/actions/ClickAndDragSelector/ClickAndDragSelector.h"
#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"
#include "jucevelmaralib/src/widgets/classicsliders/ClassicSlider.h"
#include "jucevelmaralib/src/widgets/classicsliders/ClassicSliderComponents.h"
#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/Sliders.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Velmara::JuceVelmaraLib::Testing::MouseAt;

void RegisterSelectorWidgets(ComponentFactory& factory)
{
    RegisterButtonsComponents(factory);
    RegisterSliderComponents(factory);
    RegisterClassicSliderComponents(factory);
}

// One element of a row: its name, x and parameter are filled in.
struct Family {
    const char* what;
    // A printf-style format with three integers in a fixed order: title number, x and parameter.
    // BuildRow passes exactly these, so a new family must keep the order.
    const char* element;
};

// The tests pick by index: 0 and 1 are the faders, 2 the buttons. A height of 100 lets a pointer's
// y be read as a percentage from the top.
const Family kFamilies[] = {
    {"classic faders", R"(<knob title="S%d" x="%d" y="0" w="20" h="100" param="%d" style="kVerticalFader"
                           fader-cursor-size="10"/>)"},
    {"framework faders", R"(<slider title="S%d" x="%d" y="0" w="20" h="100" param="%d" type="fader"
                             fader-size="10"/>)"},
    {"buttons", R"(<button title="S%d" x="%d" y="0" w="20" h="100" param="%d" istrigonmousedown="1"/>)"},
};

class ClickAndDragSelectorTest : public StateBuilderTest<RegisterSelectorWidgets> {
protected:
    ClickAndDragSelectorTest() { RegisterUIActions(builder->GetActionFactory()); }

    // Four controls S0..S3 side by side in "Row" (20 pixels apart), parameters 1..4, all managed.
    bool BuildRow(const Family& family)
    {
        // The constructor's registration is repeated after Reset, so the build that follows does
        // not depend on it having survived.
        Reset();
        RegisterUIActions(builder->GetActionFactory());
        std::string row;
        // For i = 2 this gives S2 at x = 40 with parameter 3; four widths of 20 fill the 80 pixels
        // of "Row".
        for (int i = 0; i < 4; ++i)
            row += juce::String::formatted(family.element, i, 20 * i, i + 1).toStdString();
        return Build(GuiFile(R"(<components><smartcomponent x="0" y="0" w="80" h="100" title="Row">)" + row +
                             R"(</smartcomponent></components><actions><click_and_drag_selector title="CD"
                             parent-name="Row"><child component="S0"/><child component="S1"/>
                             <child component="S2"/><child component="S3"/></click_and_drag_selector></actions>)"));
    }
    SmartComponent& Control(int index) { return Component("S" + std::to_string(index)); }
    // A gesture from S0 through the points of the row, with the modifiers.
    void Gesture(juce::Point<float> press, const std::vector<juce::Point<float>>& moves,
                 juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
    {
        // Positions are relative to S0, which sits at the row's origin, so they equal row
        // coordinates: x = 30 is over S1, 50 over S2 and 70 over S3.
        SmartComponent& source = Control(0);
        source.mouseDown(MouseAt(source, press.x, press.y, press.x, press.y, mods));
        juce::Point<float> last = press;
        for (const juce::Point<float> move : moves) {
            source.mouseDrag(MouseAt(source, move.x, move.y, press.x, press.y, mods));
            last = move;
        }
        // The release happens at the last move, or at the press point when there were no moves.
        source.mouseUp(MouseAt(source, last.x, last.y, press.x, press.y, mods));
    }
    // Classic and framework faders share no type used here, so the classic one is tried by pointer
    // first. The reference cast then throws std::bad_cast for a control that is neither, which
    // fails the test.
    bool DragIgnored(int index)
    {
        if (auto* legacy = dynamic_cast<Slider*>(&Control(index)))
            return legacy->IsDragIgnored();
        return dynamic_cast<ISlider&>(Control(index)).IsDragIgnored();
    }
    bool On(int index) { return dynamic_cast<ButtonBase&>(Control(index)).GetToggleState(); }
};

TEST_F(ClickAndDragSelectorTest, ADragAcrossFadersPressesEachOneUnderThePointer)
{
    for (const Family& family : {kFamilies[0], kFamilies[1]}) {
        SCOPED_TRACE(family.what);
        ASSERT_TRUE(BuildRow(family)) << builder->GetLastError();
        // Across at the press height, up on S1, on S2, then above the row over S3.
        Gesture({10, 80}, {{30, 80}, {30, 30}, {50, 50}, {70, -20}});
        // The expected values follow 1 - y / 100 for the last y over each fader: S0 at 80 gives
        // 0.2, S1 at 30 gives 0.7, S2 at 50 gives 0.5. S3 gets y = -20, above its top, and must
        // stop at 1.
        for (const auto& [index, value] : {std::pair{0, 0.2f}, {1, 0.7f}, {2, 0.5f}, {3, 1.0f}}) {
            SCOPED_TRACE(index);
            EXPECT_NEAR(Param(index + 1).value, value, 0.011f);  // S0 ignored its own drag once handed over
            // Equal counts mean that a fader left during the drag had its parameter gesture closed
            // too, not just the last one.
            EXPECT_EQ(Param(index + 1).gesturesBegun, Param(index + 1).gesturesEnded);
            EXPECT_FALSE(DragIgnored(index));
        }
        EXPECT_FLOAT_EQ(
            builder->GetShared().GetRequiredComponentListenerAs<ClickAndDragSelector>("CD")->GetButtonState(),
            -1.0f);
    }
}

TEST_F(ClickAndDragSelectorTest, WithShiftTheDragStaysOnTheCurrentSlider)
{
    for (const Family& family : {kFamilies[0], kFamilies[1]}) {
        SCOPED_TRACE(family.what);
        ASSERT_TRUE(BuildRow(family)) << builder->GetLastError();
        // The first move stays inside S0, so its own drag is under way before the pointer crosses
        // to the x of S1 and S2.
        Gesture({10, 80}, {{10, 79}, {30, 30}, {50, 30}},
                juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::shiftModifier);
        for (int id : {2, 3, 4})
            EXPECT_TRUE(Param(id).valuesSet.empty()) << id;
        EXPECT_GT(Param(1).value, 0.2f);  // S0 followed the pointer itself
    }
}

TEST_F(ClickAndDragSelectorTest, ButtonsTakeTheStateOfTheFirstOneAndTheNextGestureStartsAfresh)
{
    ASSERT_TRUE(BuildRow(kFamilies[2])) << builder->GetLastError();
    // S2 is on before the gesture starts, so taking over the state of S0 changes nothing there.
    dynamic_cast<ButtonBase&>(Control(2)).SetToggleState(true);
    Gesture({10, 50}, {{30, 50}, {50, 50}, {70, 50}});
    EXPECT_TRUE(On(0) && On(1) && On(2) && On(3));
    // Two lines for three buttons crossed: S2 already had the state and logs nothing.
    EXPECT_THAT(Lines("Drag on button"), ElementsAre(HasSubstr("S0->S1"), HasSubstr("S0->S3")));
    // The moves jump from x = 30 to x = 70. Only buttons under a reported position are switched,
    // so S2 keeps its state.
    Gesture({10, 50}, {{30, 50}, {70, 50}});  // S0 turns off
    EXPECT_FALSE(On(0) || On(1) || On(3));
    EXPECT_TRUE(On(2));  // not passed over
}

// One control of each fader type is checked straight after the build, with no gesture needed.
TEST_F(ClickAndDragSelectorTest, ManagedSlidersLoseTheirCursorLockedDrag)
{
    ASSERT_TRUE(BuildRow(kFamilies[0])) << builder->GetLastError();
    EXPECT_FALSE(dynamic_cast<Slider&>(Control(0)).IsUnboundedDrag());
    ASSERT_TRUE(BuildRow(kFamilies[1])) << builder->GetLastError();
    EXPECT_FALSE(dynamic_cast<ISlider&>(Control(3)).IsUnboundedDrag());
}

TEST_F(ClickAndDragSelectorTest, ConfigurationFaultsFailTheBuild)
{
    // "Late" lacks the trigger on mouse-down, "In" is valid, and "Out" exists but lies outside
    // "Row", so it shows that children are looked up within the parent only.
    constexpr const char* kComponents = R"(<smartcomponent x="0" y="0" w="80" h="100" title="Row">
        <button title="Late" x="0" y="0" w="20" h="20"/><button title="In" x="20" y="0" w="20" h="20"
        istrigonmousedown="1"/></smartcomponent><button title="Out" x="0" y="0" w="20" h="20" istrigonmousedown="1"/>)";
    const struct {
        const char* actions;
        const char* message;
    } cases[] = {
        {R"(<click_and_drag_selector title="CD" parent-name="Nope"/>)",
         "Parentcomponent Nope not found for ClickAndDragSelector CD"},
        {R"(<click_and_drag_selector title="CD" parent-name="Row"><c component="Gone"/></click_and_drag_selector>)",
         "Child component Gone not found for ClickAndDragSelector CD"},
        {R"(<click_and_drag_selector title="CD" parent-name="Row"><c component="Out"/></click_and_drag_selector>)",
         "Child component Out not found for ClickAndDragSelector CD"},
        {R"(<click_and_drag_selector title="CD" parent-name="Row"><c component="In"/><c component="Late"/>
            </click_and_drag_selector>)",
         R"(Button Late should be istrigonmousedown="1" to be used on ClickAndDragSelector)"},
        {R"(<click_and_drag_selector title="CD" parent-name="Row"><c/></click_and_drag_selector>)",
         "Attribute (component) required not defined"},
    };
    // Building from scratch each time keeps the message of one case from satisfying the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.actions);
        Reset();
        RegisterUIActions(builder->GetActionFactory());
        EXPECT_FALSE(Build(GuiFile(std::string("<components>") + kComponents + "</components><actions>" +
                                   c.actions + "</actions>")));
        EXPECT_THAT(builder->GetLastError(), HasSubstr(c.message));
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
