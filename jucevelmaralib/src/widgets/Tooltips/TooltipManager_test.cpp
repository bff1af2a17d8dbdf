/*
 * Drives the text and parameter tooltip managers with hand-made mouse events and a hand-advanced
 * clock, then checks what reached the display. A typical test registers a widget with a manager,
 * calls a mouse handler or ShowTooltip, and reads the recorded texts, popup items or hide count;
 * one test uses a real bubble instead of the recording display. Parameter values come from a
 * shared model, so a change there has to show up at the next poll. The managers are locals of the
 * test bodies and so are destroyed before the fixture's display and widgets.
 */
#include "jucevelmaralib/src/widgets/Tooltips/TextTooltipManager.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/widgets/Tooltips/AttributedTooltip.h"
#include "jucevelmaralib/src/widgets/Tooltips/ParamTextDisplay.h"
#include "jucevelmaralib/src/widgets/Tooltips/Tooltip.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/FakeMessageDisplay.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ParameterModel.h"

#include "basictools/testing/LogCapture.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::ParamTooltipManager;
using DeclarativeUI::SmartComponent;
using DeclarativeUI::TextTooltipManager;
using testing::ElementsAre;
using Testing::LeftMouseEvent;

class TooltipManagerTest : public testing::Test {
protected:
    TooltipManagerTest()
    {
        widget.setSize(40, 20);
        widget.SetAttributeValue("tooltip", AttributeValue(std::string("Mute the input")));
    }

    // Members are built in this order and destroyed in reverse: JUCE is up before the first widget
    // and outlives the last, and the model exists before knob is given its address.
    DeclarativeUI::Testing::PoseAsStandaloneApplication standalone;
    juce::ScopedJuceInitialiser_GUI juce;
    DeclarativeUI::Testing::ManualWidgetClock clock;
    // Filled here because CreateParameterController returns null for an id the model does not
    // hold, so parameter 1 has to exist before knob is built.
    Testing::ParameterModel model = [] {
        Testing::ParameterModel gain;
        gain.Add(1, 0, 0.5f);
        return gain;
    }();
    Testing::FakeMessageDisplay display;
    SmartComponent widget{"Mute"};
    ParamTextDisplay knob{"Knob", &model, 1};
};

TEST_F(TooltipManagerTest, ATextTooltipReachesTheDescriptionLineWhileHovered)
{
    TextTooltipManager manager(&display);
    manager.AddComponent(&widget, &widget);
    manager.MouseEntered(&widget, LeftMouseEvent(widget));
    EXPECT_EQ(display.description.GetText(), "Mute the input");
    EXPECT_EQ(display.description.GetName(), "Toolbar_bottom_Description");

    clock.Advance(100);
    // One text comes from the entry and two from the polls that fall within the 100 ms.
    EXPECT_THAT(display.texts, ElementsAre("Mute the input", "Mute the input", "Mute the input"));
    manager.MouseExited(&widget, LeftMouseEvent(widget));
    EXPECT_EQ(display.description.GetText(), "");
    clock.Advance(100);
    // Hiding blanks the line without adding to texts, so a count still at 3 shows that the exit
    // ended the polling.
    EXPECT_EQ(display.texts.size(), 3u);
}

TEST_F(TooltipManagerTest, TextPopupsStartTheDelayOfTheWidget)
{
    display.textPopupActive = true;
    widget.SetAttributeValue("tooltip-delay-ms", AttributeValue(1000));
    TextTooltipManager manager(&display);
    manager.AddComponent(&widget, &widget);
    manager.MouseEntered(&widget, LeftMouseEvent(widget));
    EXPECT_TRUE(display.allowed);
    EXPECT_EQ(display.source, &widget);
    EXPECT_EQ(display.delayMs, 1000);
    // The item is there right after the entry: the display merely records the delay and does not
    // wait for it.
    ASSERT_EQ(display.items.size(), 1u);
    EXPECT_EQ(display.items[0].text, "Mute the input");

    // This widget was not added to the manager, so entering it withdraws the permission given for
    // the first one.
    SmartComponent other("Other");
    manager.MouseEntered(&other, LeftMouseEvent(other));
    EXPECT_FALSE(display.allowed);
}

TEST_F(TooltipManagerTest, ADraggedKnobShowsItsValueAtEveryPoll)
{
    struct Case {
        int mode;
        const char* text;
    };
    // Mode 0 gives the name alone; mode 2 adds the value text and then the short name in brackets.
    for (const Case c : {Case{0, "Gain"}, Case{2, "Gain: 0.50 dB [Gain]"}}) {
        display.mode = c.mode;
        display.texts.clear();
        ParamTooltipManager manager(&display);
        manager.AddComponent(&knob, &knob);
        manager.MouseDragged(&knob, LeftMouseEvent(knob));
        // A drag shows nothing by itself here; the text arrives with the next poll, 50 ms later.
        EXPECT_TRUE(display.texts.empty());
        clock.Advance(50);
        model.Set(1, 0.75f);
        clock.Advance(50);
        if (c.mode == 2)
            EXPECT_THAT(display.texts, ElementsAre(c.text, "Gain: 0.75 dB [Gain]"));
        else
            EXPECT_THAT(display.texts, ElementsAre(c.text, c.text));
        // The model outlives the loop pass, so the value goes back to 0.5 for a second case that
        // expects "0.50 dB".
        model.Set(1, 0.5f);
    }
}

TEST_F(TooltipManagerTest, TheFirstRegistrationWinsAndADeletedWidgetLeaves)
{
    ParamTooltipManager manager(&display);
    auto doomed = std::make_unique<ParamTextDisplay>("Doomed", &model, 1);
    manager.AddComponent(doomed.get(), doomed.get());
    // A second registration of the same widget with another source is ignored, so FindSource still
    // gives the first.
    manager.AddComponent(doomed.get(), &knob);
    EXPECT_EQ(manager.FindSource(doomed.get()), doomed.get());
    manager.MouseEntered(doomed.get(), LeftMouseEvent(*doomed));
    EXPECT_EQ(manager.GetCurrent(), doomed.get());
    doomed.reset();
    EXPECT_EQ(manager.GetCurrent(), nullptr);
    EXPECT_FALSE(manager.IsPolling());
    // Time runs on after the deletion so that a poll still pending would reach for the destroyed
    // widget here.
    clock.Advance(200);
}

TEST_F(TooltipManagerTest, ADisabledManagerShowsNothingButStillHides)
{
    ParamTooltipManager manager(&display);
    manager.AddComponent(&knob, &knob);
    manager.SetEnabled(false);
    manager.MouseEntered(&knob, LeftMouseEvent(knob));
    EXPECT_TRUE(display.texts.empty());
    // Hiding does not depend on the enabled state, so a tooltip shown before the manager was
    // disabled can still be taken down.
    manager.MouseExited(&knob, LeftMouseEvent(knob));
    EXPECT_EQ(display.hides, 1);
}

TEST_F(TooltipManagerTest, AnInactivePopupShowsAndHidesNothing)
{
    display.popupActive = false;
    ParamTooltipManager manager(&display);
    // The knob has its show flag set, otherwise this call would reach HideAll and count one hide.
    manager.ShowTooltip(&knob);
    EXPECT_TRUE(display.texts.empty());
    EXPECT_EQ(display.hides, 0);
}

TEST_F(TooltipManagerTest, TheBubbleFadesOutAfterTheMouseLeaves)
{
    Tooltip bubble;
    TextTooltipManager manager(&bubble);
    manager.AddComponent(&widget, &widget);
    manager.MouseEntered(&widget, LeftMouseEvent(widget));
    EXPECT_EQ(bubble.GetText(), "Mute the input");
    EXPECT_TRUE(bubble.isVisible());
    manager.MouseExited(&widget, LeftMouseEvent(widget));
    EXPECT_EQ(bubble.GetHideTime(), clock.NowMs() + 50);
    // 77 ms is past the 50 ms hide time, so the bubble has begun to go.
    clock.Advance(77);
    EXPECT_FALSE(bubble.isVisible());
    // The fade belongs to the desktop's shared animator and ShowTooltip put the bubble on the
    // desktop, so both are undone before the local bubble is destroyed.
    juce::Desktop::getInstance().getAnimator().cancelAllAnimations(false);
    bubble.removeFromDesktop();
}

// A widget whose tooltip is a rich text: the popup items carry it while it has attributes.
class RichTextDisplay : public ParamTextDisplay, public AttributedTooltip {
public:
    using ParamTextDisplay::ParamTextDisplay;
};

TEST_F(TooltipManagerTest, APopupCarriesTheWidgetsRichTextWhileItHasOne)
{
    RichTextDisplay rich("Rich", &model, 1);
    rich.SetTooltipFlags({.show = true, .popup = true, .description = true});
    ParamTooltipManager manager(&display);
    manager.AddComponent(&rich, &rich);
    manager.ShowTooltip(&rich);
    ASSERT_EQ(display.items.size(), 1u);
    EXPECT_EQ(display.items[0].attributed.getNumAttributes(), 0) << "none set: the value text shows";
    EXPECT_EQ(display.items[0].text, "0.50 dB");

    juce::AttributedString text;
    text.append("LFO", juce::Colours::black);
    text.append(" @", juce::Colour(0xff3fa9f5));
    rich.SetAttributedTooltip(text);
    // The display replaces its items at each call, so there is still one item, now with the rich
    // text.
    manager.ShowTooltip(&rich);
    ASSERT_EQ(display.items.size(), 1u);
    EXPECT_EQ(display.items[0].attributed.getText(), "LFO @");
    // Two appended runs in different colours make two attributes; the assertion stops the test
    // before index 1 is read from a shorter list.
    ASSERT_EQ(display.items[0].attributed.getNumAttributes(), 2);
    EXPECT_EQ(display.items[0].attributed.getAttribute(1).colour, juce::Colour(0xff3fa9f5));
    EXPECT_EQ(display.items[0].text, "0.50 dB") << "the value text stays for the description line";
}

TEST_F(TooltipManagerTest, ParamTextDisplayShowsTheValueText)
{
    EXPECT_EQ(knob.GetText(), "0.50 dB");
    // Set stores the value and notifies the bound views, so the text follows without a tooltip
    // manager.
    model.Set(1, 0.25f);
    EXPECT_EQ(knob.GetText(), "0.25 dB");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
