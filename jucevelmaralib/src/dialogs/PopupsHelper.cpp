#include "jucevelmaralib/src/dialogs/PopupsHelper.h"

#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/dialogs/ProgressBarPopup.h"

#include "declarativecore/SShared.h"

namespace Velmara::JuceVelmaraLib {

PopupsHelper::PopupsHelper(std::string prefix) : mPrefix(std::move(prefix)) {}

PopupsHelper::~PopupsHelper() = default;

void PopupsHelper::Init(DeclarativeUI::SShared& shared)
{
    mMessagePopup = dynamic_cast<MessagePopup*>(shared.FindComponent(kMessagePopupName));
    auto* textInput = dynamic_cast<IMessagePopup*>(shared.FindComponent("TextInputPopup"));
    mTextInputPopup = textInput != nullptr && textInput->GetPopupClassName() == "TextInputPopup" ? textInput
                                                                                                 : nullptr;
    mProgressPopup = dynamic_cast<ProgressBarPopup*>(shared.FindComponent(mPrefix + "ProgressBarPopup"));
}

void PopupsHelper::ShowInfoMessage(const std::string& title, const std::string& message)
{
    if (mMessagePopup == nullptr)
        return;
    mMessagePopup->SetPopupType(IMessagePopup::Info);
    mMessagePopup->SetTitle(title);
    mMessagePopup->SetMessage(message);
    mMessagePopup->SetButton(
        0, "Ok", [] { return true; }, true, true);
    mMessagePopup->Show();
}

}  // namespace Velmara::JuceVelmaraLib
