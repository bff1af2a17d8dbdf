#include "jucevelmaralib/src/Tutorials/TutoListComponent.h"

namespace Velmara::JuceVelmaraLib {

struct TutoListComponent::Group {};

TutoListComponent::TutoListComponent(const std::string& name)
    : SmartComponent(name), ISmartComponentListener(name)
{}

TutoListComponent::~TutoListComponent() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> TutoListComponent::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return std::make_unique<TutoListComponent>(creation.title);
}

void TutoListComponent::InitAfterAllGUILoaded(DeclarativeUI::SShared&) {}
void TutoListComponent::LayoutOwnedChildren() {}
void TutoListComponent::UpdateLayout() {}
void TutoListComponent::SetTutoGroup(const std::string&, const std::vector<std::string>&) {}
void TutoListComponent::SetNextButtonAsClose(bool) {}
void TutoListComponent::ComponentClicked(DeclarativeUI::SmartComponent*, const juce::MouseEvent&) {}
void TutoListComponent::ComponentDeleted(DeclarativeUI::SmartComponent*) {}
float TutoListComponent::MeasureTextHeight(const std::string&, const juce::Font&, float)
{
    return 0.0f;
}
std::vector<std::string> TutoListComponent::GetGroupNames() const
{
    return {};
}
std::vector<std::string> TutoListComponent::GetGroupTutorials(const std::string&) const
{
    return {};
}

}  // namespace Velmara::JuceVelmaraLib
