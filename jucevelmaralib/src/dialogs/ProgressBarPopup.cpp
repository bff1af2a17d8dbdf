#include "jucevelmaralib/src/dialogs/ProgressBarPopup.h"

#include "basictools/core/CException.h"

namespace Velmara::JuceVelmaraLib {

ProgressBarPopup::ProgressBarPopup(const std::string& name) : PopupComponent(name, kTopLevelFlags) {}

std::unique_ptr<DeclarativeUI::SmartComponent> ProgressBarPopup::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    auto popup = std::make_unique<ProgressBarPopup>(creation.title);
    popup->InitFromNode(creation.node, creation.title, creation.shared);
    return popup;
}

void ProgressBarPopup::UpdateAfterChildrenLoading()
{
    PopupComponent::UpdateAfterChildrenLoading();
    LoadMandatoryComponents();
    mProgressBar = dynamic_cast<IStatusBar*>(FindOwnedChild(GetName() + " ProgressBar", true));
    if (mProgressBar == nullptr)
        throw CException("Missing mandatory ProgressBar in ProgressBarPopup",
                         "Velmara::JuceVelmaraLib::ProgressBarPopup::UpdateAfterChildrenLoading", __LINE__);
    SetButton(
        0, "Cancel", [this] { return OnCancel(); }, true, false);
}

bool ProgressBarPopup::OnCancel()
{
    mCancelled = true;
    if (mCancelCallback)
        mCancelCallback();
    Hide();
    return true;
}

}  // namespace Velmara::JuceVelmaraLib
