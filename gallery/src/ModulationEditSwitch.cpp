#include "gallery/src/ModulationEditSwitch.h"

#include "jucevelmaralib/src/widgets/sliders/ModulationManagerDest.h"

#include <functional>

namespace Velmara::Gallery {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

constexpr const char* kOnText = "Modulation edit: on";
constexpr const char* kOffText = "Modulation edit: off";

// The outermost SmartComponent above the component: the page's root.
juce::Component& PageRoot(juce::Component& component)
{
    juce::Component* root = &component;
    while (dynamic_cast<SmartComponent*>(root->getParentComponent()) != nullptr)
        root = root->getParentComponent();
    return *root;
}

int SwitchDestinations(juce::Component& component, bool on)
{
    int reached = 0;
    if (auto* destination = dynamic_cast<JuceVelmaraLib::ModulationManagerDest*>(&component)) {
        destination->SetEditMode(on);
        ++reached;
    }
    for (juce::Component* child : component.getChildren())
        reached += SwitchDestinations(*child, on);
    return reached;
}

}  // namespace

ModulationEditSwitch::ModulationEditSwitch(const std::string& name) : SmartComponent(name) {}

void ModulationEditSwitch::UpdateAfterChildrenLoading()
{
    SmartComponent::UpdateAfterChildrenLoading();
    SetText(mEditing ? kOnText : kOffText);
}

std::unique_ptr<SmartComponent> ModulationEditSwitch::Create(
    const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation)
{
    return std::make_unique<ModulationEditSwitch>(creation.title);
}

void ModulationEditSwitch::mouseUp(const juce::MouseEvent& e)
{
    SmartComponent::mouseUp(e);
    if (contains(e.getPosition()))
        SetEditing(!mEditing);
}

int ModulationEditSwitch::SetEditing(bool on)
{
    mEditing = on;
    SetText(on ? kOnText : kOffText);
    const int reached = SwitchDestinations(PageRoot(*this), on);
    repaint();
    return reached;
}

}  // namespace Velmara::Gallery
