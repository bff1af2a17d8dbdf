/*
 * Checks the highlight's colour, its outline and the conditions that suppress it, by painting onto
 * a small image and reading pixels back. The tests set the assignment and modes on a fake manager,
 * then call the fixture's Paint, which attaches the assignable, draws the highlight and reports
 * the answer. The colour is also asked for directly, so both public functions are held to the same
 * cases.
 */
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
        // The same size as the image in Paint, so the outline runs along the image's edge.
        widget.setSize(20, 10);
        widget.setVisible(true);
    }

    // Paints the highlight over white and fills the widget with the colour it leaves set.
    juce::Image Paint(bool& answer)
    {
        // Repeated at each call, so the assignable is attached after the test has put its latest
        // values into the fakes.
        assignable.Init(&manager, &widget, &controller, 1);
        juce::Image image(juce::Image::ARGB, 20, 10, true);
        juce::Graphics g(image);
        g.fillAll(juce::Colours::white);
        answer = PaintLearnHighlight(assignable, g);
        // Covers x 5 to 14 and y 3 to 6, clear of the 2-pixel outline. Pixel (10, 5) therefore
        // shows the highlight colour and pixel (1, 5) the outline.
        if (answer)
            g.fillRect(5, 3, 10, 4);
        return image;
    }

    DeclarativeUI::Test::FakeAssignmentManager manager;
    DeclarativeUI::Test::FakeParameterController controller{{}};
    SmartComponent widget{"W"};
    // Declared last, so it is destroyed before the manager, widget and controller whose addresses
    // Init was given.
    MidiAssignable assignable;
};

TEST_F(LearnHighlight, RedForAnAssignedParameterBlueVioletForOneThatCanStillBeLearned)
{
    struct Case {
        const char* what;
        MidiAssignment assignment;
        AssignmentModes modes;
        juce::uint32 colour;
    };
    // Spelled out here because the implementation keeps its constants in an unnamed namespace;
    // 0x80 is the half-opaque alpha, 128 of 255.
    constexpr juce::uint32 kRed = 0x80FF0000;
    constexpr juce::uint32 kBlueViolet = 0x808A2BE2;
    constexpr juce::uint32 kNone = 0x00FFFFFF;
    // In the two precedence rows the losing kind has an assignment and the winning kind has none.
    // The losing kind alone would give red, so the expected blue-violet can come only from the
    // winner. Eligibility for MIDI learn is not set in the rows; it depends on the fake
    // controller, as the next test shows.
    const Case cases[] = {
        {"no CC slot", {}, {.midiLearn = true}, kBlueViolet},
        {"a CC slot", {.channel = 0, .controllerNumber = 7}, {.midiLearn = true}, kRed},
        {"modulation, unassigned", {.modulationAssignable = true}, {.modulationAssign = 1}, kBlueViolet},
        {"modulation, assigned in the second mode",
         {.modulationAssignable = true, .secondModulationAssigned = true},
         {.modulationAssign = 2},
         kRed},
        {"macro, assigned", {.macroAssignable = true, .macroAssigned = true}, {.macroAssign = true}, kRed},
        {"MIDI learn wins over modulation",
         {.modulationAssignable = true, .firstModulationAssigned = true},
         {.midiLearn = true, .modulationAssign = 1},
         kBlueViolet},
        {"macro wins over MIDI learn",
         {.controllerNumber = 7, .macroAssignable = true},
         {.midiLearn = true, .macroAssign = true},
         kBlueViolet},
        {"a mode the parameter is not eligible for", {}, {.macroAssign = true}, kNone},
        {"no mode", {.controllerNumber = 7}, {}, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        manager.assignment = c.assignment;
        manager.modes = c.modes;
        bool painted = false;
        const juce::Image image = Paint(painted);
        EXPECT_EQ(GetLearnHighlightColour(assignable).getARGB(), c.colour);
        // The answer follows the modes, not the colour: in the row with a mode the parameter is
        // not eligible for, painting answers true but the colour is transparent, so the pixel
        // below stays white.
        EXPECT_EQ(painted, c.modes.Any());
        // The colour is the one left set on the context.
        EXPECT_EQ(image.getPixelAt(10, 5) != juce::Colours::white, painted && c.colour != kNone);
    }
}

TEST_F(LearnHighlight, CcLearnNeedsAControllerThatSaysTheParameterIsMidiAssignable)
{
    manager.modes.midiLearn = true;
    // The manager's assignment keeps its defaults throughout, so this flag is the only thing that
    // differs between the two paints.
    controller.mMidiAssignable = false;
    bool painted = false;
    Paint(painted);
    EXPECT_EQ(GetLearnHighlightColour(assignable).getARGB(), 0x00FFFFFFu);
    controller.mMidiAssignable = true;
    Paint(painted);
    EXPECT_EQ(GetLearnHighlightColour(assignable).getARGB(), 0x808A2BE2u);
}

TEST_F(LearnHighlight, TheOutlineMarksTheLearnTargetAndAFirstModeModulationAssignment)
{
    struct Case {
        const char* what;
        MidiAssignment assignment;
        bool outline;
    };
    const Case cases[] = {
        {"learning only", {}, false},
        {"the learn target", {.selectedForAssignment = true}, true},
        {"assigned in the first modulation mode", {.firstModulationAssigned = true}, true},
        {"assigned in the second modulation mode", {.secondModulationAssigned = true}, false},
    };
    // On for each case so that painting gets past the gate; the outline itself does not depend on
    // which mode is on.
    manager.modes.midiLearn = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        manager.assignment = c.assignment;
        bool painted = false;
        const juce::Image image = Paint(painted);
        ASSERT_TRUE(painted);
        // Halfway down the left edge, within the line's 2 pixels and away from the rounded corners
        // and the later fill, so the pixel is either full black or the white background.
        EXPECT_EQ(image.getPixelAt(1, 5).getARGB(), c.outline ? 0xFF000000 : 0xFFFFFFFF);
    }
}

TEST_F(LearnHighlight, NothingOnADisabledWidgetUnlessItReactsWhileDisabledNorWithoutAManager)
{
    manager.modes.midiLearn = true;
    SmartComponent parent("Parent");
    parent.addChildComponent(widget);
    // Disables the widget only through its parent; its own enabled flag stays set.
    parent.setEnabled(false);
    // Starts as true, so the check proves that painting answered false.
    bool painted = true;
    Paint(painted);
    EXPECT_FALSE(painted);
    EXPECT_EQ(GetLearnHighlightColour(assignable).getARGB(), 0x00FFFFFFu);

    widget.SetAttributeValue("react-to-mouse-when-disabled", true);
    Paint(painted);
    EXPECT_TRUE(painted);
    EXPECT_EQ(GetLearnHighlightColour(assignable).getARGB(), 0x808A2BE2u);
    // From here the widget has no disabled parent, so the missing manager alone accounts for the
    // false answer below.
    parent.removeChildComponent(&widget);

    MidiAssignable unmanaged;
    unmanaged.Init(nullptr, &widget, &controller, 1);
    juce::Image image(juce::Image::ARGB, 20, 10, true);
    juce::Graphics g(image);
    EXPECT_FALSE(PaintLearnHighlight(unmanaged, g));
    // GetLearnHighlightColour does not check for a manager itself, so transparent has to come from
    // the modes or the assignment that an unmanaged assignable reports.
    EXPECT_EQ(GetLearnHighlightColour(unmanaged).getARGB(), 0x00FFFFFFu);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
