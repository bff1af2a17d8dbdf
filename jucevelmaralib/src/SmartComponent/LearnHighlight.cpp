/*
 * Works out the highlight colour for a widget's parameter and leaves it set on a graphics context.
 * Both public functions pass through the same gate, ShowsHighlight, and read the assignment and
 * the modes afresh at each call. No state is kept between calls.
 */
#include "jucevelmaralib/src/SmartComponent/LearnHighlight.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

constexpr juce::uint32 kNone = 0x00FFFFFF;
// Half opacity: 127.5 rounded half to even.
constexpr juce::uint32 kLearnAlpha = 128u << 24;
// The alpha sits in the top byte, so this comes to 0x808A2BE2.
constexpr juce::uint32 kBlueViolet = kLearnAlpha | 0x8A2BE2;
constexpr juce::uint32 kRed = kLearnAlpha | 0xFF0000;

// A widget disabled itself or through a parent shows no highlight unless it reacts while disabled.
bool ShowsHighlight(const MidiAssignable& assignable)
{
    const SmartComponent* widget = assignable.GetParent();
    return widget != nullptr && widget->ReactsToMouse() && assignable.GetModes().Any();
}

juce::uint32 AssignedOrNot(bool assigned)
{
    return assigned ? kRed : kBlueViolet;
}

}  // namespace

juce::Colour GetLearnHighlightColour(const MidiAssignable& assignable)
{
    if (!ShowsHighlight(assignable))
        return juce::Colour(kNone);
    const MidiAssignment& assignment = assignable.GetAssignment();
    const AssignmentModes modes = assignable.GetModes();
    juce::uint32 colour = kNone;
    // The three checks run from lowest to highest priority and each may overwrite the one before.
    // With MIDI learn and macro assignment both on and the parameter eligible for both, controller
    // 7 first gives red, then a missing macro turns it blue-violet.
    if (assignment.modulationAssignable && modes.modulationAssign != 0)
        colour = AssignedOrNot(assignment.firstModulationAssigned || assignment.secondModulationAssigned);
    // -1 means no controller; 0 counts as an assigned one.
    if (assignment.assignable && modes.midiLearn)
        colour = AssignedOrNot(assignment.controllerNumber != -1);
    if (assignment.macroAssignable && modes.macroAssign)
        colour = AssignedOrNot(assignment.macroAssigned);
    return juce::Colour(colour);
}

bool PaintLearnHighlight(const MidiAssignable& assignable, juce::Graphics& g)
{
    if (!assignable.HasManager() || !ShowsHighlight(assignable))
        return false;
    const MidiAssignment& assignment = assignable.GetAssignment();
    if (assignment.selectedForAssignment || assignment.firstModulationAssigned) {
        // ShowsHighlight has answered true, so the parent is not null here.
        const SmartComponent& widget = *assignable.GetParent();
        g.setColour(juce::Colours::black);
        // The 2-pixel line is centred on a rectangle inset by 1, so it covers the outermost 2
        // pixels: a 20 x 10 widget gets an 18 x 8 rectangle at (1, 1).
        g.drawRoundedRectangle(1.0f, 1.0f, static_cast<float>(widget.getWidth() - 2),
                               static_cast<float>(widget.getHeight() - 2), 1.0f, 2.0f);
    }
    // Must come after the outline, which leaves black set on the context.
    g.setColour(GetLearnHighlightColour(assignable));
    return true;
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
