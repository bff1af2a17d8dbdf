/*
 * Puts the modulation destinations of a page in or out of edit mode for one amount parameter. A
 * click flips the flag, walks the component tree from the page root to collect the destinations,
 * and selects or clears the source on all of them together.
 */
#include "gallery/src/ModulationEditSwitch.h"

#include "gallery/src/GalleryPageRoot.h"
#include "jucevelmaralib/src/widgets/sliders/ModulationEditGroup.h"
#include "jucevelmaralib/src/widgets/sliders/ModulationManagerDest.h"

#include "declarativecore/XMLUtils.h"

namespace Velmara::Gallery {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

constexpr const char* kOnText = "Modulation edit: on";
constexpr const char* kOffText = "Modulation edit: off";

void AddDestinations(juce::Component& component, JuceVelmaraLib::ModulationEditGroup& group)
{
    // The cast is only a test of type. The walk goes on below a match, so a destination nested in
    // another is collected too.
    if (dynamic_cast<JuceVelmaraLib::ModulationManagerDest*>(&component) != nullptr)
        group.AddDestination(component);
    for (juce::Component* child : component.getChildren())
        AddDestinations(*child, group);
}

}  // namespace

ModulationEditSwitch::ModulationEditSwitch(const std::string& name, int amountParamId)
    : SmartComponent(name), mAmountParamId(amountParamId)
{}

void ModulationEditSwitch::UpdateAfterChildrenLoading()
{
    SmartComponent::UpdateAfterChildrenLoading();
    SetText(mEditing ? kOnText : kOffText);
}

std::unique_ptr<SmartComponent> ModulationEditSwitch::Create(
    const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation)
{
    const std::string amount = JuceVelmaraLib::XMLUtils::GetRequiredStringAttribute(
        creation.shared, "amount-param", &creation.node, nullptr, creation.title);
    // The name is resolved to its id once, here; clicks use only the id.
    const auto id = static_cast<int>(creation.shared.GetParamIdByName(amount, creation.title));
    return std::make_unique<ModulationEditSwitch>(creation.title, id);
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
    // Built anew for each call, so destinations added or removed since the last click are
    // accounted for and no component pointers are kept in the switch.
    JuceVelmaraLib::ModulationEditGroup group;
    AddDestinations(PageRoot(*this), group);
    if (on)
        group.SelectSource(mAmountParamId);
    else
        group.ClearSource();
    repaint();
    // On a page with no destinations this is 0, though the flag and the text have switched all the
    // same.
    return static_cast<int>(group.GetDestinationCount());
}

}  // namespace Velmara::Gallery
