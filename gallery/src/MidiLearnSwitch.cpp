/*
 * Turns MIDI learn on and off by a click and shows the state. The state is kept in the builder's
 * manager, not here, so the text and the next toggle both start from what the manager reports.
 */
#include "gallery/src/MidiLearnSwitch.h"

#include "gallery/src/GalleryPageRoot.h"
#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"

namespace Velmara::Gallery {
namespace {

constexpr const char* kLearnOnText = "MIDI learn: on";
constexpr const char* kLearnOffText = "MIDI learn: off";

// Every bound parameter below the component reads its assignment again, and is repainted.
void ReadAssignments(juce::Component& component)
{
    // A component without this interface is passed over, but its children are still visited.
    if (auto* view = dynamic_cast<JuceVelmaraLib::DeclarativeUI::IViewControlled*>(&component))
        for (const JuceVelmaraLib::DeclarativeUI::ParamEntry& entry : view->GetParams())
            view->GetMidiAssignable(entry.paramId).ReadAssignment(entry.controller.get(), entry.paramId);
    for (juce::Component* child : component.getChildren())
        ReadAssignments(*child);
}

}  // namespace

MidiLearnSwitch::MidiLearnSwitch(const std::string& name, JuceVelmaraLib::IMidiAssignmentManager* manager)
    : SmartComponent(name), mManager(manager)
{}

std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> MidiLearnSwitch::Create(
    const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation)
{
    // The manager is borrowed and may be null; it has to outlive the switch.
    return std::make_unique<MidiLearnSwitch>(creation.title, creation.builder.GetMidiAssignmentManager());
}

void MidiLearnSwitch::UpdateAfterChildrenLoading()
{
    SmartComponent::UpdateAfterChildrenLoading();
    // Asking the manager lets a switch built while learning is already on start with the "on"
    // text.
    SetText(IsLearning() ? kLearnOnText : kLearnOffText);
}

void MidiLearnSwitch::mouseUp(const juce::MouseEvent& e)
{
    SmartComponent::mouseUp(e);
    // A press released outside the switch changes nothing.
    if (contains(e.getPosition()))
        SetLearning(!IsLearning());
}

bool MidiLearnSwitch::IsLearning() const
{
    return mManager != nullptr && mManager->IsMidiLearnEnabled();
}

void MidiLearnSwitch::SetLearning(bool on)
{
    // Without a manager a click leaves the text at "off".
    if (mManager == nullptr)
        return;
    juce::Component& page = PageRoot(*this);
    // Read before the mode goes on, so that learning does not start with stale slots.
    if (on)
        ReadAssignments(page);
    mManager->SetMidiLearnEnabled(on);
    SetText(on ? kLearnOnText : kLearnOffText);
    // The learn colours are drawn by other widgets, so repainting the switch alone would leave
    // them as they were.
    page.repaint();
}

}  // namespace Velmara::Gallery
