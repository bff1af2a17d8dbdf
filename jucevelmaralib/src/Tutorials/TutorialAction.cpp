#include "jucevelmaralib/src/Tutorials/TutorialAction.h"

#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"

#include "declarativecore/SShared.h"

namespace Velmara::JuceVelmaraLib {

class PreActionSignals {};

std::unique_ptr<TutorialAction> TutorialAction::Create(const DeclarativeUI::ActionCreation& creation)
{
    return std::make_unique<TutorialAction>(creation.title, creation.shared, nullptr, std::string(),
                                            std::vector<int>{});
}

TutorialAction::TutorialAction(const std::string& title, DeclarativeUI::SShared& shared,
                               IPresetManager* presetManager, std::string tutorialsFolder,
                               const std::vector<int>& paramIds)
    : ISmartComponentListener(title),
      ActionRegistries(title),
      IViewControlled(shared.controllerGenerator, paramIds, this),
      mTitle(title),
      mShared(shared),
      mPresetManager(presetManager),
      mTutorialsFolder(std::move(tutorialsFolder))
{
}

TutorialAction::~TutorialAction() = default;

void TutorialAction::onAllGUILoaded() {}
void TutorialAction::UpdateViewFromModel(std::uint32_t) {}
bool TutorialAction::RegisterSignalOnDemand(const std::string& name)
{
    return ActionRegistries::RegisterSignalOnDemand(name);
}
bool TutorialAction::LoadTuto(int) { return false; }
bool TutorialAction::CloseTuto() { return true; }
bool TutorialAction::GoToStep(bool) { return false; }
bool TutorialAction::ExecuteAction(const TutoStep*) { return false; }
bool TutorialAction::SendPreSignal(const TutoPreSignal&) { return false; }
void TutorialAction::RequestLaunch(int) {}
void TutorialAction::LaunchByName(const std::string&) {}
int TutorialAction::GetTutoIdFromName(const std::string&, bool) const { return -1; }
std::vector<std::string> TutorialAction::GetTutoNames() const { return {}; }
std::vector<TutorialAction::TutoGroup> TutorialAction::GetTutosByCategory() const { return {}; }
void TutorialAction::ReloadTutorials(DeclarativeUI::SShared&) {}
std::string TutorialAction::GetDisplayName(const std::string& name) { return name; }

}  // namespace Velmara::JuceVelmaraLib
