#include "jucevelmaralib/src/SmartComponent/LearnHighlight.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include "jucevelmaralib/src/DeclarativeUI/testing/AssignmentManagerTestSupport.h"

#include "declarativecore/testing/ParameterControllerTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
namespace {

class LearnHighlight : public Testing::SmartComponentTest {
protected:
    LearnHighlight()
    {
        widget.setSize(20, 10);
        widget.setVisible(true);
    }

    // Paints the highlight over white and fills the widget with the colour it leaves set.
    juce::Image Paint(bool& answer)
    {
        assignable.Init(&manager, &widget, &controller, 1);
        juce::Image image(juce::Image::ARGB, 20, 10, true);
        juce::Graphics g(image);
        g.fillAll(juce::Colours::white);
        answer = PaintLearnHighlight(assignable, g);
        if (answer)
            g.fillRect(5, 3, 10, 4);
        return image;
    }

    DeclarativeUI::Test::FakeAssignmentManager manager;
    DeclarativeUI::Test::FakeParameterController controller{{}};
    SmartComponent widget{"W"};
    MidiAssignable assignable;
};

TEST_F(LearnHighlight, ColourAndOutlineFollowTheLearnState)
{
    struct Case {
        MidiAssignment assignment;
        AssignmentModes modes;
        juce::uint32 colour;  // full alpha
        bool outline;
    };
    const Case cases[] = {
        {{.assignable = true}, {.midiLearn = true}, 0xFF8A2BE2, true},
        {{.modulationAssignable = true}, {.modulationAssign = 2}, 0xFFFF0000, true},
        {{.macroAssignable = true}, {.macroAssign = true}, 0xFF8A2BE2, false},
    };
    for (const Case& c : cases) {
        manager.assignment = c.assignment;
        manager.modes = c.modes;
        bool painted = false;
        const juce::Image image = Paint(painted);
        ASSERT_TRUE(painted);
        EXPECT_EQ(GetLearnHighlightColour(assignable).getARGB(), c.colour);
        EXPECT_EQ(image.getPixelAt(10, 5).getARGB(), c.colour);
        EXPECT_EQ(image.getPixelAt(1, 5).getARGB(), c.outline ? 0xFF000000 : 0xFFFFFFFF);
    }
}

TEST_F(LearnHighlight, AlphaFollowsTheBlinkLevel)
{
    manager.assignment.assignable = true;
    manager.modes = {.midiLearn = true, .blinkLevel = 0.5f};
    assignable.Init(&manager, &widget, &controller, 1);
    EXPECT_EQ(GetLearnHighlightColour(assignable).getAlpha(), 128);
}

TEST_F(LearnHighlight, NothingOutsideLearnStatesOrOnAHiddenOrInactiveWidget)
{
    manager.assignment.assignable = true;
    bool painted = true;
    Paint(painted);
    EXPECT_FALSE(painted);
    EXPECT_EQ(GetLearnHighlightColour(assignable).getARGB(), 0x00FFFFFFu);

    manager.modes.midiLearn = true;
    widget.setEnabled(false);
    Paint(painted);
    EXPECT_FALSE(painted);
    EXPECT_NE(GetLearnHighlightColour(assignable).getAlpha(), 0);

    widget.setEnabled(true);
    widget.setVisible(false);
    Paint(painted);
    EXPECT_FALSE(painted);
    EXPECT_EQ(GetLearnHighlightColour(assignable).getARGB(), 0x00FFFFFFu);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
