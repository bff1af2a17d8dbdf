#include "jucevelmaralib/src/Tutorials/TutoFocusComponent.h"

namespace Velmara::JuceVelmaraLib {

struct TutoFocusComponent::State {
    std::shared_ptr<const FocusMaskSnapshot> snapshot = std::make_shared<FocusMaskSnapshot>();
    std::vector<FocusRect> holes;
    std::string selectedZoneId;
};

TutoFocusComponent::TutoFocusComponent(const std::string& name, DeclarativeUI::SShared& shared)
    : OpenGLRenderedSmartComponent(name),
      ISmartComponentListener(name + "_Listener"),
      mState(std::make_unique<State>()),
      mShared(shared)
{}

TutoFocusComponent::~TutoFocusComponent() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> TutoFocusComponent::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return std::make_unique<TutoFocusComponent>(creation.title, creation.shared);
}

void TutoFocusComponent::SetZones(const std::vector<TutoZone>&) {}
void TutoFocusComponent::SetTooltips(const TooltipMap&) {}
void TutoFocusComponent::SetFocusedComponents(const std::vector<DeclarativeUI::SmartComponent*>&) {}
void TutoFocusComponent::AddTopLevelComponent(ATopLevelComponent* component)
{
    mTopLevels.push_back(component);
}
void TutoFocusComponent::RebuildMask() {}
std::shared_ptr<const FocusMaskSnapshot> TutoFocusComponent::GetSnapshot() const
{
    return mState->snapshot;
}
const std::vector<FocusRect>& TutoFocusComponent::GetHoles() const
{
    return mState->holes;
}
const std::string& TutoFocusComponent::GetSelectedZoneId() const
{
    return mState->selectedZoneId;
}
bool TutoFocusComponent::AreTooltipsShown() const
{
    return false;
}
juce::Path TutoFocusComponent::BuildOutlinePath(const std::vector<FocusRect>&)
{
    return {};
}
void TutoFocusComponent::mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails&) {}
void TutoFocusComponent::visibilityChanged() {}
bool TutoFocusComponent::hitTest(int, int)
{
    return false;
}
void TutoFocusComponent::UpdateAfterChildrenLoading() {}
void TutoFocusComponent::Draw(juce::Graphics&) {}
void TutoFocusComponent::LayoutOwnedChildren() {}
void TutoFocusComponent::DrawOpenGLUnderlay() {}
void TutoFocusComponent::Resized(DeclarativeUI::SmartComponent*) {}
void TutoFocusComponent::Moved(DeclarativeUI::SmartComponent*) {}
bool TutoFocusComponent::CanChangeVisibility(DeclarativeUI::SmartComponent*, bool)
{
    return true;
}
void TutoFocusComponent::ComponentDeleted(DeclarativeUI::SmartComponent*) {}

}  // namespace Velmara::JuceVelmaraLib
