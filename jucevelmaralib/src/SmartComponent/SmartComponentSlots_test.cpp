/*
 * Checks the signals and slots a SmartComponent offers by name, and the name conversion that ties
 * a slot such as SetFixedSize to the attribute fixed-size. A test asks for a signal or slot by its
 * text name, triggers it, and then reads the result back through a getter, an attribute value, a
 * recorded journal or the captured log. Small subclasses stand in for widgets where the plain
 * component is not enough: one adds a constant attribute, the other records mouse events. The main
 * slot test is a table of call and check pairs, run on a new component per row.
 */
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include "basictools/testing/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
namespace {

using Testing::CallSlot;
using ::testing::ElementsAre;

// GoogleTest builds a new fixture for each test, so a signal or slot registered on demand in one
// test does not exist yet in the next.
class SmartComponentSlots : public Testing::SmartComponentTest {
protected:
    SmartComponent component{"widget"};
    // Declared after component, so it is constructed later and destroyed earlier than the
    // component it observes.
    Velmara::Testing::LogCapture log{{"gui", "internal"}};
};

// A run of capitals is one word, and its last capital opens the next word when a small letter
// follows: MyURLText splits into My, URL and Text and gives my-url-text. A digit stays with the
// word before it, so Bg2Image gives bg2-image.
TEST(CamelCaseToAttributeName, KeepsRunsOfCapitalsTogether)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"BgImage", "bg-image"},
        {"URL", "url"},
        {"MyURLText", "my-url-text"},
        {"XPosition", "x-position"},
        {"HoverColor", "hover-color"},
        {"Bg2Image", "bg2-image"},
    };
    for (const auto& [camel, attribute] : cases)
        EXPECT_EQ(CamelCaseToAttributeName(camel), attribute) << camel;
}

// RegisterSignalOnDemand reports whether the name could be registered, and GetSignal must then
// find that signal. The name outside the list shows that registration can also be refused.
TEST_F(SmartComponentSlots, EveryBuiltInSignalIsCreatedOnFirstRequestOnly)
{
    const char* names[] = {"ComponentChanged",  "MouseDown",         "MouseDownVoid",
                           "MouseUpVoid",       "MouseClick",        "MouseDoubleClickVoid",
                           "MouseHover",        "IsVisible",         "IsNotVisible",
                           "VisibilityChanged", "SwitchToVisible",   "SwitchToNotVisible",
                           "IsShown",           "EnablementChanged", "HeightChanged",
                           "WidthChanged",      "ComponentDraggedY", "TextChanged",
                           "TextChangedVoid",   "NewTooltipMessage"};
    for (const char* name : names) {
        EXPECT_TRUE(component.RegisterSignalOnDemand(name)) << name;
        // Declared inside the loop, so an entry filled for the previous name cannot carry over to
        // this one.
        SignalSlotEntry entry;
        EXPECT_TRUE(component.GetSignal(entry, name)) << name;
    }
    EXPECT_FALSE(component.RegisterSignalOnDemand("NoSuchSignal"));
}

// Pins the order of the two signals sent by one resize.
TEST_F(SmartComponentSlots, LayoutEmitsHeightThenWidth)
{
    std::vector<std::string> journal;
    // Recording starts with the width, the reverse of the expected order, so the journal's order
    // must come from the emission and not from the order of registration.
    Testing::RecordSignal<void(int)>(component, "WidthChanged", journal);
    Testing::RecordSignal<void(int)>(component, "HeightChanged", journal);
    component.setSize(30, 20);
    EXPECT_THAT(journal, ElementsAre("HeightChanged(20)", "WidthChanged(30)"));
}

// One row of the slot table: call brings the component into the starting state it needs and
// triggers the slot, and holds tells whether the effect is there.
struct SlotCase {
    const char* name;
    std::function<void(SmartComponent&)> call;
    std::function<bool(SmartComponent&)> holds;
};

// Runs the built-in slots with their exact signatures. The template argument of CallSlot has to
// spell the slot's signature, as in void(int) or void(const std::string&).
TEST_F(SmartComponentSlots, BuiltInSlots)
{
    using C = SmartComponent;
    // The colour the text arguments stand for, alpha first. The rows use it both as ff112233 and
    // with a leading 0x, and both spellings must give this value.
    const juce::Colour colour(0xff112233);
    // The switch slots differ in direction: CloseOrOpen with 0 leaves the component visible, while
    // OpenOrClose with -1 hides it. For the mouse slot -1 turns interception off and 0 leaves it
    // on. SetAlpha takes a byte, so 128 reads back as 128 / 255, about 0.502.
    const SlotCase cases[] = {
        {"SetHeight", [](C& c) { CallSlot<void(int)>(c, "SetHeight", 30); },
         [](C& c) { return c.getHeight() == 30; }},
        {"SetWidth", [](C& c) { CallSlot<void(int)>(c, "SetWidth", 40); },
         [](C& c) { return c.getWidth() == 40; }},
        {"OpenOrCloseVoid on hidden",
         [](C& c) {
             // The loop below shows the component before the call, so it has to be hidden here for
             // the toggle to have something to open.
             c.setVisible(false);
             CallSlot<void()>(c, "OpenOrCloseVoid");
         },
         [](C& c) { return c.isVisible(); }},
        {"OpenOrCloseVoid on visible", [](C& c) { CallSlot<void()>(c, "OpenOrCloseVoid"); },
         [](C& c) { return !c.isVisible(); }},
        {"CloseComponent",
         [](C& c) { CallSlot<void(const std::string&)>(c, "CloseComponent", std::string("x")); },
         [](C& c) { return !c.isVisible(); }},
        {"CloseOrOpen 0", [](C& c) { CallSlot<void(int)>(c, "CloseOrOpen", 0); },
         [](C& c) { return c.isVisible(); }},
        {"OpenOrClose -1", [](C& c) { CallSlot<void(int)>(c, "OpenOrClose", -1); },
         [](C& c) { return !c.isVisible(); }},
        {"SetAlpha 128", [](C& c) { CallSlot<void(int)>(c, "SetAlpha", 128); },
         [](C& c) { return c.getAlpha() == 128.0f / 255.0f; }},
        {"SetNotInterceptMouseClickAllowClickOnChildren -1",
         [](C& c) { CallSlot<void(int)>(c, "SetNotInterceptMouseClickAllowClickOnChildren", -1); },
         [](C& c) { return !c.GetAttributeValue("intercept-mouse").ToBool(); }},
        {"SetNotInterceptMouseClickAllowClickOnChildren 0",
         [](C& c) { CallSlot<void(int)>(c, "SetNotInterceptMouseClickAllowClickOnChildren", 0); },
         [](C& c) { return c.GetAttributeValue("intercept-mouse").ToBool(); }},
        {"SetBackgroundColor",
         [](C& c) { CallSlot<void(const std::string&)>(c, "SetBackgroundColor", std::string("ff112233")); },
         [colour](C& c) { return c.Background().GetColour() == colour; }},
        {"SetForegroundColor",
         [](C& c) { CallSlot<void(const std::string&)>(c, "SetForegroundColor", std::string("0xff112233")); },
         [colour](C& c) { return c.Foreground().GetColour() == colour; }},
        {"SetBorderColor",
         [](C& c) { CallSlot<void(const std::string&)>(c, "SetBorderColor", std::string("ff112233")); },
         [colour](C& c) { return c.Border().GetColour() == colour; }},
        {"SetTextColor",
         [](C& c) { CallSlot<void(const std::string&)>(c, "SetTextColor", std::string("ff112233")); },
         [colour](C& c) { return c.Text().GetTextColour() == colour; }},
        {"SetTextDisableColor",
         [](C& c) { CallSlot<void(const std::string&)>(c, "SetTextDisableColor", std::string("ff112233")); },
         [colour](C& c) { return c.DisabledDrawable().Text().GetTextColour() == colour; }},
        {"SetTextUpperCase",
         [](C& c) { CallSlot<void(const std::string&)>(c, "SetTextUpperCase", std::string("ab1")); },
         [](C& c) { return c.GetText() == "AB1"; }},
        {"SetDisabled", [](C& c) { CallSlot<void(int)>(c, "SetDisabled", 1); },
         [](C& c) { return !c.isEnabled(); }},
        {"SetEnabledVoid",
         [](C& c) {
             // Disabled first, so that the check can pass only if the slot enables the component
             // again.
             c.setEnabled(false);
             CallSlot<void()>(c, "SetEnabledVoid");
         },
         [](C& c) { return c.isEnabled(); }},
        {"SetUnderlined", [](C& c) { CallSlot<void(int)>(c, "SetUnderlined", 1); },
         [](C& c) { return c.Text().GetUnderline(); }},
        {"DisplayBorder", [](C& c) { CallSlot<void(int)>(c, "DisplayBorder", 1); },
         [](C& c) { return c.HasBorder(); }},
        {"SetAttributeInt",
         [](C& c) { CallSlot<void(const std::string&, int)>(c, "SetAttributeInt", std::string("x"), 7); },
         [](C& c) { return c.getX() == 7; }},
        {"SetAttributeDouble",
         [](C& c) {
             // 2.5 is exact in float as well as in double, so the check may compare with ==
             // whichever of the two holds the margin.
             CallSlot<void(const std::string&, double)>(c, "SetAttributeDouble",
                                                        std::string("bg-image-margin-x"), 2.5);
         },
         [](C& c) { return c.GetAttributeValue("bg-image-margin-x").ToDouble() == 2.5; }},
        {"SetAttributeStr",
         [](C& c) {
             // The value goes in under the attribute name url and is read back through GetLink,
             // which proves that the row reaches the component's link.
             CallSlot<void(const std::string&, const std::string&)>(c, "SetAttributeStr", std::string("url"),
                                                                    std::string("https://a.b"));
         },
         [](C& c) { return c.GetLink() == "https://a.b"; }},
        {"SetAttributeColor",
         [](C& c) {
             // The colour is passed as text, so this slot has two string parameters and has to
             // turn the second into a colour itself.
             CallSlot<void(const std::string&, const std::string&)>(
                 c, "SetAttributeColor", std::string("bg-color"), std::string("ff112233"));
         },
         [colour](C& c) { return c.Background().GetColour() == colour; }},
        {"SetAttributeInt on an unknown name is ignored",
         [](C& c) {
             // No attribute has this name. The check looks at x because the same slot with the
             // name x would have moved the component to 7.
             CallSlot<void(const std::string&, int)>(c, "SetAttributeInt", std::string("nothing"), 7);
         },
         [](C& c) { return c.getX() == 0; }},
        {"SetTooltip", [](C& c) { CallSlot<void(const std::string&)>(c, "SetTooltip", std::string("tip")); },
         [](C& c) { return c.GetAttributeValue("tooltip").AsString() == "tip"; }},
        {"SetFlex", [](C& c) { CallSlot<void(int)>(c, "SetFlex", 3); },
         [](C& c) { return c.GetAttributeValue("flex").ToInt() == 3; }},
        {"SetHoverColorRGB keeps the alpha",
         [](C& c) {
             // The starting alpha 80 differs from the ff in the argument. The RGB slot takes
             // ff0000 from the text and keeps 80, which gives 80ff0000.
             c.SetAttributeValue("hover-color", juce::Colour(0x80123456));
             CallSlot<void(const std::string&)>(c, "SetHoverColorRGB", std::string("ffff0000"));
         },
         [](C& c) { return c.GetAttributeValue("hover-color").AsColour() == juce::Colour(0x80ff0000); }},
        {"SetHoverColor takes the alpha",
         [](C& c) {
             // Same start and same argument as the RGB row, but here the alpha of the text wins as
             // well, which gives ffff0000.
             c.SetAttributeValue("hover-color", juce::Colour(0x80123456));
             CallSlot<void(const std::string&)>(c, "SetHoverColor", std::string("ffff0000"));
         },
         [](C& c) { return c.GetAttributeValue("hover-color").AsColour() == juce::Colour(0xffff0000); }},
    };
    for (const SlotCase& slot : cases) {
        SCOPED_TRACE(slot.name);
        // A new component per row keeps one slot's effect out of the next check, so rows can be
        // added or moved freely.
        C fresh("fresh");
        // Shown up front because the closing rows need a visible component to hide.
        fresh.setVisible(true);
        slot.call(fresh);
        EXPECT_TRUE(slot.holds(fresh));
    }
}

// The names probe the edges of the name matching: the bare prefix, a prefix with an unknown
// attribute, a name without the prefix, and RGB followed by one more character.
TEST_F(SmartComponentSlots, UnknownSetNamesAreNotSlots)
{
    for (const char* name : {"Set", "SetNoSuchThing", "NoSuchSlot", "SetTitleRGB2"})
        EXPECT_FALSE(component.RegisterSlotOnDemand(name)) << name;
}

// A widget with a read-only row, as a widget's constant attribute is.
class WidgetWithConstant : public SmartComponent {
public:
    using SmartComponent::SmartComponent;
    const AttributeTable& GetAttributesTable() const override
    {
        // Built once, on the first call, and then shared by all instances of this class. The
        // lambda captures this just to reach the base class table, so nothing that belongs to a
        // single instance may go in.
        static const AttributeTable table = [this] {
            AttributeTable built(SmartComponent::GetAttributesTable(), "withconstant");
            built.AddConstantAttribute("fixed-size", AttributeValue(std::int64_t{7}));
            return built;
        }();
        return table;
    }
};

// Covers both ways to a constant attribute: a slot of its own, which must not be created, and the
// general slot that takes the attribute name as an argument.
TEST_F(SmartComponentSlots, AReadOnlyAttributeGetsNoSlotAndIsNotSetByName)
{
    WidgetWithConstant widget{"constant"};
    EXPECT_FALSE(widget.RegisterSlotOnDemand("SetFixedSize"));
    EXPECT_THAT(log.LinesWith("read only"),
                ElementsAre(::testing::HasSubstr(
                    "Slot SetFixedSize: attribute 'fixed-size' is read only in component 'constant'")));
    // This slot exists, so the refusal has to happen while it runs: the value stays 7 and a second
    // line is logged.
    CallSlot<void(const std::string&, int)>(widget, "SetAttributeInt", std::string("fixed-size"), 3);
    EXPECT_EQ(widget.GetAttributeValue("fixed-size").ToInt(), 7);
    EXPECT_EQ(log.LinesWith("read only").size(), 2u);
    // The newest line belongs to the second attempt. Its wording differs from the first in that
    // the component name has no quotes, so the two texts cannot share one constant.
    EXPECT_THAT(log.LinesWith("read only").back(),
                ::testing::HasSubstr(
                    "Slot SetAttributeInt: attribute 'fixed-size' is read only in component constant"));
}

// A widget that reads where the simulated presses and hovers land, as a zoomable view does.
class PressWatcher : public SmartComponent {
public:
    using SmartComponent::SmartComponent;
    std::vector<std::string> journal;

    // The four overrides do not call the base class, so an event leaves a journal entry and sets
    // off none of the base handling.
    void mouseDown(const juce::MouseEvent& e) override { Note("down", e); }
    void mouseUp(const juce::MouseEvent& e) override { Note("up", e); }
    void mouseEnter(const juce::MouseEvent& e) override { Note("enter", e); }
    void mouseExit(const juce::MouseEvent& e) override { Note("exit", e); }

private:
    // Writes the screen position only if the event names this widget as both its current and its
    // original component, and "elsewhere" otherwise. A simulated event with a wrong target
    // therefore fails the text comparison.
    void Note(const std::string& what, const juce::MouseEvent& e)
    {
        const bool ours = e.eventComponent == this && e.originalComponent == this;
        journal.push_back(what +
                          (ours ? " at " + e.getScreenPosition().toString().toStdString() : " elsewhere"));
    }
};

TEST_F(SmartComponentSlots, SimulatedPressesAndHoversLandOnTheWidgetAtItsOrigin)
{
    // Declared before the watcher and so destroyed after it. The parent is on no desktop and sits
    // at (0, 0), which makes the watcher's screen position equal to its position in the parent.
    juce::Component parent;
    PressWatcher watcher{"watched"};
    parent.addAndMakeVisible(watcher);
    // With these bounds the origin is (30, 20) and the centre would be (35, 25), so the expected
    // texts tell the two apart.
    watcher.setBounds(30, 20, 10, 10);
    CallSlot<void()>(watcher, "SimulateMouseClick");
    // The argument chooses the event: 1 gives an enter and 0 an exit.
    CallSlot<void(int)>(watcher, "SimulateMouseHover", 1);
    CallSlot<void(int)>(watcher, "SimulateMouseHover", 0);
    EXPECT_THAT(watcher.journal,
                ElementsAre("down at 30, 20", "up at 30, 20", "enter at 30, 20", "exit at 30, 20"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
