#include "jucevelmaralib/src/SmartComponent/LearnHighlight.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

constexpr juce::uint32 kNone = 0x00FFFFFF;
constexpr juce::uint32 kBlueViolet = 0xFF8A2BE2;
constexpr juce::uint32 kRed = 0xFFFF0000;

juce::Colour StateColour(const MidiAssignable& assignable, LearnState state)
{
    const juce::Colour colour(state == LearnState::ModulationAssign ? kRed : kBlueViolet);
    return colour.withAlpha(juce::jlimit(0.0f, 1.0f, assignable.GetBlinkLevel()));
}

}  // namespace

juce::Colour GetLearnHighlightColour(const MidiAssignable& assignable)
{
    const SmartComponent* widget = assignable.GetParent();
    const LearnState state = assignable.GetLearnState();
    if (widget == nullptr || !widget->isVisible() || state == LearnState::None)
        return juce::Colour(kNone);
    return StateColour(assignable, state);
}

bool PaintLearnHighlight(const MidiAssignable& assignable, juce::Graphics& g)
{
    const SmartComponent* widget = assignable.GetParent();
    const LearnState state = assignable.GetLearnState();
    if (widget == nullptr || !widget->isVisible() || !widget->ReactsToMouse() || state == LearnState::None)
        return false;
    if (state == LearnState::MidiLearn || state == LearnState::ModulationAssign) {
        g.setColour(juce::Colours::black);
        g.drawRoundedRectangle(1.0f, 1.0f, static_cast<float>(widget->getWidth() - 2),
                               static_cast<float>(widget->getHeight() - 2), 1.0f, 2.0f);
    }
    g.setColour(StateColour(assignable, state));
    return true;
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
